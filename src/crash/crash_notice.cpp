/*
 * Builds the short crash notice for stderr and picks the product name that both the notice and the
 * report use. The notice puts product, kind and details on one line, then a second line that names
 * the report path or says it could not be written there. Kind and details pass through
 * FoldLineBreaks, so a multi-line message cannot split that first line.
 */
#include "crash/crash_notice.h"

#include "crash/crash_state.h"
#include "platform/app_identity.h"
#include "platform/text.h"

namespace wn::crash {

std::wstring FoldLineBreaks(std::wstring_view value) {
    std::wstring folded;
    folded.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != L'\r' && value[i] != L'\n') {
            folded += value[i];
            continue;
        }
        // A whole run of CR and LF yields one blank, because the loop below skips the rest of the
        // run. For example, "a\r\n\nb" becomes "a b".
        folded += L' ';
        while (i + 1 < value.size() && (value[i + 1] == L'\r' || value[i + 1] == L'\n')) ++i;
    }
    return folded;
}

std::string FormatCrashNotice(std::wstring_view product, const CrashInfo& info, bool written,
                              std::wstring_view reportPath) {
    std::string notice = platform::WideToUtf8(product) + " crashed: " + platform::WideToUtf8(FoldLineBreaks(info.kind));
    // Empty details leave out the comma as well, so the line ends right after the kind.
    if (!info.details.empty()) notice += ", " + platform::WideToUtf8(FoldLineBreaks(info.details));
    notice += "\n";
    notice += written ? "Crash report" : "Crash report could not be written to";
    notice += ": " + platform::WideToUtf8(reportPath) + "\n";
    return notice;
}

std::wstring CrashProductName() {
    const CrashSnapshot* snapshot = CurrentCrashSnapshot();
    return snapshot != nullptr && !snapshot->options.productName.empty() ? snapshot->options.productName
                                                                         : platform::AppIdentity::Current().displayName;
}

}  // namespace wn::crash
