/*
 * Holds the stored bodies of the Keyboard and Third-Party Licenses reference pages. Each opens
 * with a level-1 heading equal to the title BuildHelpBook assigns.
 */
#include "catalog/help_pages_reference.h"

namespace wn::catalog {

// Key names such as Ctrl+Alt+K and Ctrl+wheel are written in Windows words and rewritten later by
// BuildHelpBook. The table is fixed text, so it does not follow remapped keys the way the F1 list
// it describes does.
std::wstring ShortcutsMarkdown() {
    return L"# Keyboard\n"
           L"\n"
           L"Every command is in the menus, in Quick Commands and in **Help > Keyboard Shortcuts** (F1), which lists "
           L"the keys as they are now, including any you have remapped. **Help > Customize Keyboard Shortcuts...** "
           L"(`Ctrl+Alt+K`) changes bindings and refuses a key that is already taken.\n"
           L"\n"
           L"## Worth memorizing\n"
           L"\n"
           L"| Key | Action |\n"
           L"| --- | --- |\n"
           L"| Space | Play / Pause |\n"
           L"| J K L | Shuttle |\n"
           L"| Enter | Render previews, or play from start |\n"
           L"| I / O | Mark In / Out |\n"
           L"| S | Snap |\n"
           L"| V C Y U H | Tools |\n"
           L"| Ctrl+Z / Ctrl+Y | Undo / Redo |\n"
           L"| Ctrl+S | Save |\n"
           L"| Ctrl+M | Export Media |\n"
           L"| Ctrl+wheel | Zoom the Timeline |\n"
           L"| F1 | Keyboard Shortcuts |\n"
           L"| F8 | Toggle Large Pointer |\n"
           L"| F9 | Put Popped Out Panel Back |\n"
           L"| F10 | Pop Out Panel Under Pointer |\n"
           L"| F11 | Full Screen |\n"
           L"| Shift+1-9 | Focus a panel |\n";
}

// Points readers to the notice files installed with the application and carries one attribution
// line.
std::wstring ThirdPartyLicensesMarkdown() {
    return L"# Third-Party Licenses\n"
           L"\n"
           L"Notices and license texts of other parties are installed with the application.\n"
           L"\n"
           L"OpenH264 Video Codec provided by Cisco Systems, Inc.\n";
}

}  // namespace wn::catalog
