#include "crash/crash_command_line.h"

#include "platform/windows_argument.h"

namespace wn::crash {

namespace {

bool IsBlank(wchar_t c) {
    return c == L' ' || c == L'\t';
}

// The characters a POSIX shell reads literally outside quotes (letters of other scripts included).
bool IsShellSafe(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c >= 0x80 ||
           std::wstring_view(L"@%+=:,./_-").find(c) != std::wstring_view::npos;
}

std::wstring QuotePosix(std::wstring_view argument) {
    bool safe = !argument.empty();
    for (wchar_t c : argument) safe = safe && IsShellSafe(c);
    if (safe) return std::wstring(argument);
    std::wstring quoted = L"'";
    for (wchar_t c : argument) {
        if (c == L'\'') {
            quoted += L"'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + L"'";
}

}  // namespace

std::vector<std::wstring> SplitWindowsCommandLine(std::wstring_view line) {
    std::vector<std::wstring> words;
    std::size_t i = 0;
    // The program's path knows no escapes: it ends at its closing quote, or at the first blank.
    std::wstring program;
    if (i < line.size() && line[i] == L'"') {
        for (++i; i < line.size() && line[i] != L'"'; ++i) program += line[i];
        if (i < line.size()) ++i;
    } else {
        for (; i < line.size() && !IsBlank(line[i]); ++i) program += line[i];
    }
    words.push_back(std::move(program));
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i == line.size()) return words;

    std::wstring word;
    int quotes = 0;  // 1 inside quotes; counts a run of quotes while one is read
    std::size_t backslashes = 0;
    while (i < line.size()) {
        const wchar_t c = line[i];
        if (IsBlank(c) && quotes == 0) {
            words.push_back(std::move(word));
            word.clear();
            backslashes = 0;
            while (i < line.size() && IsBlank(line[i])) ++i;
            if (i == line.size()) return words;
            continue;
        }
        if (c == L'"') {
            if (backslashes % 2 == 0) {
                // 2n backslashes and a quote: n backslashes, and the quote opens or closes.
                word.resize(word.size() - backslashes / 2);
                ++quotes;
            } else {
                // 2n+1 backslashes and a quote: n backslashes and a literal quote.
                word.resize(word.size() - backslashes / 2 - 1);
                word += L'"';
            }
            backslashes = 0;
            // In a run of quotes every third one is a literal quote, and the run ends outside.
            for (++i; i < line.size() && line[i] == L'"'; ++i) {
                if (++quotes == 3) {
                    word += L'"';
                    quotes = 0;
                }
            }
            if (quotes == 2) quotes = 0;
            continue;
        }
        backslashes = c == L'\\' ? backslashes + 1 : 0;
        word += c;
        ++i;
    }
    words.push_back(std::move(word));
    return words;
}

std::wstring QuoteArgument(std::wstring_view argument, ArgumentQuoting quoting) {
    return quoting == ArgumentQuoting::Windows ? platform::QuoteWindowsArgument(argument) : QuotePosix(argument);
}

}  // namespace wn::crash
