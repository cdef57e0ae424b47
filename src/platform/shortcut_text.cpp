/*
 * Rewrites shortcut text for one keyboard style: modifier words written for the other style are
 * replaced first, then the placeholders are filled with that style's words.
 */
#include "platform/shortcut_text.h"

namespace wn::platform {

namespace {

// Replaces every occurrence, resuming after the inserted text so it is never matched again.
void ReplaceAll(std::wstring& text, std::wstring_view find, std::wstring_view replacement) {
    // The search resumes after the inserted text, so a replacement that itself contains find is
    // not replaced again and the loop ends.
    std::size_t at = text.find(find);
    while (at != std::wstring::npos) {
        text.replace(at, find.size(), replacement);
        at = text.find(find, at + replacement.size());
    }
}

}  // namespace

std::wstring NormalizeShortcutModifiers(std::wstring_view text, ShortcutStyle style) {
    std::wstring out(text);
    // Example: "Ctrl+Alt+K" becomes "Cmd+Option+K".
    if (style == ShortcutStyle::Mac) {
        ReplaceAll(out, L"Command+", L"Cmd+");
        ReplaceAll(out, L"Control+", L"Cmd+");
        ReplaceAll(out, L"Ctrl+", L"Cmd+");
        ReplaceAll(out, L"Alt+", L"Option+");
    } else {
        ReplaceAll(out, L"Command+", L"Ctrl+");
        ReplaceAll(out, L"Cmd+", L"Ctrl+");
        ReplaceAll(out, L"Option+", L"Alt+");
    }
    return out;
}

std::wstring ShortcutDisplayText(std::wstring_view text, ShortcutStyle style) {
    const bool mac = style == ShortcutStyle::Mac;
    // Normalizing before filling leaves the inserted words untouched; for Mac, "{Primary}+Alt+S"
    // becomes "{Primary}+Option+S" and then "Cmd+Option+S".
    std::wstring out = NormalizeShortcutModifiers(text, style);
    ReplaceAll(out, L"{Primary}", mac ? L"Cmd" : L"Ctrl");
    ReplaceAll(out, L"{Alternate}", mac ? L"Option" : L"Alt");
    ReplaceAll(out, L"{Shift}", L"Shift");
    return out;
}

}  // namespace wn::platform
