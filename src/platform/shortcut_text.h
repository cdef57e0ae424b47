#pragma once
// Keyboard-shortcut wording for one keyboard style: fills {Primary}, {Alternate} and {Shift}
// and rewrites modifier words written for the other style.

#include <string>
#include <string_view>

namespace wn::platform {

enum class ShortcutStyle : int { Windows = 0, Mac = 1 };

// Mac: Command+/Control+/Ctrl+ -> Cmd+, Alt+ -> Option+. Any other style: Command+/Cmd+ -> Ctrl+, Option+ -> Alt+.
std::wstring NormalizeShortcutModifiers(std::wstring_view text, ShortcutStyle style);

// NormalizeShortcutModifiers, then the placeholders: {Primary} -> Ctrl/Cmd, {Alternate} -> Alt/Option,
// {Shift} -> Shift.
std::wstring ShortcutDisplayText(std::wstring_view text, ShortcutStyle style);

}  // namespace wn::platform
