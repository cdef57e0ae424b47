#include "platform/text.h"

#include <algorithm>

namespace wn::platform {

namespace {

constexpr std::size_t kBlock = 1024;
constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        const char bytes[2] = {static_cast<char>(0xC0 | (codePoint >> 6)),
                               static_cast<char>(0x80 | (codePoint & 0x3F))};
        out.append(bytes, 2);
    } else if (codePoint <= 0xFFFF) {
        const char bytes[3] = {static_cast<char>(0xE0 | (codePoint >> 12)),
                               static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)),
                               static_cast<char>(0x80 | (codePoint & 0x3F))};
        out.append(bytes, 3);
    } else {
        const char bytes[4] = {
            static_cast<char>(0xF0 | (codePoint >> 18)), static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)),
            static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)), static_cast<char>(0x80 | (codePoint & 0x3F))};
        out.append(bytes, 4);
    }
}

// One wchar_t is one UTF-16 unit; where wchar_t is 32 bits wide it is read as its low 32 bits.
std::uint32_t UnitAt(std::wstring_view text, std::size_t index) {
    return static_cast<std::uint32_t>(text[index]);
}

// Converts the sequence that starts at index and returns the index after it.
std::size_t EncodeOne(std::wstring_view text, std::size_t index, std::string& out) {
    const std::uint32_t unit = UnitAt(text, index);
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        if (index + 1 < text.size()) {
            const std::uint32_t next = UnitAt(text, index + 1);
            if (next >= 0xDC00 && next <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
                return index + 2;
            }
        }
        AppendUtf8(out, kReplacement);
        return index + 1;
    }
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
        AppendUtf8(out, kReplacement);
        return index + 1;
    }
    // Only a 32-bit wchar_t can hold more than 16 bits; a whole code point there (as in a wide literal on
    // Linux) is kept, anything beyond Unicode is replaced.
    AppendUtf8(out, unit <= 0x10FFFF ? unit : kReplacement);
    return index + 1;
}

void AppendUtf16(std::wstring& out, char32_t codePoint) {
    if (codePoint <= 0xFFFF) {
        out.push_back(static_cast<wchar_t>(codePoint));
    } else {
        const char32_t offset = codePoint - 0x10000;
        out.push_back(static_cast<wchar_t>(0xD800 + (offset >> 10)));
        out.push_back(static_cast<wchar_t>(0xDC00 + (offset & 0x3FF)));
    }
}

// Decodes the sequence that starts at index and returns the index after it; an ill-formed
// sequence gives one U+FFFD and consumes one byte.
std::size_t DecodeOne(std::string_view text, std::size_t index, std::wstring& out) {
    const std::size_t length = Utf8SequenceLength(text, index);
    if (length == 0) {
        out.push_back(static_cast<wchar_t>(kReplacement));
        return index + 1;
    }
    static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t value = static_cast<unsigned char>(text[index]) & kLeadBits[length];
    for (std::size_t k = 1; k < length; ++k)
        value = (value << 6) | (static_cast<unsigned char>(text[index + k]) & 0x3F);
    AppendUtf16(out, value);
    return index + length;
}

}  // namespace

// Both conversions go block by block: an all-ASCII block is copied as is; any other block is decoded
// sequence by sequence, and a sequence that starts in it may end in the next one. The next block then
// starts after that sequence, so the result is the same as one pass over the whole text.
std::string WideToUtf8(std::wstring_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    std::size_t index = 0;
    while (index < text.size()) {
        const std::size_t end = std::min(text.size(), index + kBlock);
        bool ascii = true;
        for (std::size_t i = index; i < end; ++i) {
            if (UnitAt(text, i) > 0x7F) {
                ascii = false;
                break;
            }
        }
        if (ascii) {
            for (std::size_t i = index; i < end; ++i) out.push_back(static_cast<char>(text[i]));
            index = end;
            continue;
        }
        while (index < end) index = EncodeOne(text, index, out);
    }
    return out;
}

std::wstring Utf8ToWide(std::string_view text) {
    std::wstring out;
    out.reserve(text.size());
    std::size_t index = 0;
    while (index < text.size()) {
        const std::size_t end = std::min(text.size(), index + kBlock);
        bool ascii = true;
        for (std::size_t i = index; i < end; ++i) {
            if (static_cast<unsigned char>(text[i]) > 0x7F) {
                ascii = false;
                break;
            }
        }
        if (ascii) {
            for (std::size_t i = index; i < end; ++i) out.push_back(static_cast<wchar_t>(text[i]));
            index = end;
            continue;
        }
        while (index < end) index = DecodeOne(text, index, out);
    }
    return out;
}

std::string ValidUtf8(std::string_view text) {
    std::size_t index = 0;
    while (index < text.size() && static_cast<unsigned char>(text[index]) < 0x80) ++index;
    std::string out(text.substr(0, index));
    while (index < text.size()) {
        const std::size_t length = Utf8SequenceLength(text, index);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            ++index;
        } else {
            out.append(text, index, length);
            index += length;
        }
    }
    return out;
}

}  // namespace wn::platform
