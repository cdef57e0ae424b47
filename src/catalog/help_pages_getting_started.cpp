/*
 * Returns the stored Markdown bodies of the three getting-started pages: Welcome, The Workspace,
 * and Projects and Media. Each body is one wide string joined from adjacent literals at compile
 * time. Each opens with a level-1 heading that equals the title BuildHelpBook gives the page.
 * Shortcut names here stay in Windows words until BuildHelpBook passes the body through
 * ShortcutDisplayText.
 */
#include "catalog/help_pages_getting_started.h"

namespace wn::catalog {

std::wstring WelcomeMarkdown() {
    // Each literal ends in "\n", and a lone L"\n" makes the blank line Markdown needs between a
    // heading, a paragraph and a list. Without it, the list items would join the paragraph above.
    return
        L"# Welcome\n"
        L"\n"
        L"Zorvane is a native nonlinear editor: you cut picture and sound, grade, add titles and export a finished file, all in one window.\n"
        L"\n"
        L"## First session\n"
        L"\n"
        L"1. Choose **File > New Project** to start an empty project.\n"
        L"2. Bring in your footage with **File > Import...**, or drag files into the Project panel.\n"
        L"3. Create a sequence with **File > New Sequence...**. New sequences run at 25 fps unless you change the format.\n"
        L"4. Drag clips onto the Timeline, or mark a range in Source and use Insert or Overwrite.\n"
        L"5. Choose **File > Save** to write a `.zorv` project file.\n"
        L"\n"
        L"## Where things live\n"
        L"\n"
        L"- Projects are saved wherever you choose. Zorvane never keeps them in its application data.\n"
        L"- Settings and workspaces are in `%LOCALAPPDATA%\\Zorvane` on Windows, `~/Library/Application Support/Zorvane` on macOS and `~/.local/share/Zorvane` on Linux.\n"
        L"- Caches (audio peaks, filmstrips and optimized media) sit in the same folder on Windows and macOS, and in `~/.cache/Zorvane` on Linux. Preferences shows how much space they take and clears them.\n";
}

// The panel table needs its header row and then the `| --- | --- |` separator before any data
// rows; otherwise the lines show as plain text. It lists eleven panels. Shift+1 through Shift+9
// and Ctrl+K are shortcut words that BuildHelpBook rewrites.
std::wstring WorkspaceMarkdown() {
    // Bold text marks menu names and keys, so the rewriting in BuildHelpBook sees the same key
    // words here as in the other pages.
    return
        L"# The Workspace\n"
        L"\n"
        L"The editor is made of docked panels. Drag a panel's tab to move it; the **Window** menu brings a closed panel back, focuses it, and lists every panel.\n"
        L"\n"
        L"| Panel | What it is for |\n"
        L"| --- | --- |\n"
        L"| Project | Bins, media items and sequences |\n"
        L"| Source | One clip or nested sequence, with its own In and Out |\n"
        L"| Program | The output of the active sequence |\n"
        L"| Timeline | Tracks, clips, the playhead and the work area |\n"
        L"| Inspector | Settings of the selected clip, effect or title |\n"
        L"| Effects | Video and audio effects |\n"
        L"| Looks | Color looks |\n"
        L"| File Explorer | Folders on disk |\n"
        L"| Narrate | Record a microphone, and optionally a camera, over the open sequence |\n"
        L"| Capture | Record screens, windows, cameras, microphones, system audio, application audio and network streams |\n"
        L"| History | Undo states |\n"
        L"\n"
        L"**Shift+1** through **Shift+9** move keyboard focus through the main panels. Press **Ctrl+K** and then **Ctrl+K** again to open Quick Commands.\n"
        L"\n"
        L"A workspace remembers the dock layout. Save a workspace, reset it, or restore the factory layout from the **Window** menu.\n";
}

// Double asterisks mark menu commands such as Link Media... and Sequence Settings. The three-dot
// ellipsis is part of the command label as written on the page.
std::wstring ProjectAndMediaMarkdown() {
    // Four headings split the page: a level-1 title and three level-2 sections, each separated by
    // blank-line literals.
    return
        L"# Projects and Media\n"
        L"\n"
        L"A project holds media items, bins and sequences. When you place a media item on a sequence, Zorvane creates a clip that points at the item; the file itself stays where it is.\n"
        L"\n"
        L"## Import\n"
        L"\n"
        L"Import from the menu, by dragging from Explorer or Finder, or by dropping files on the Project panel or the Timeline. SVG files import as stills, rasterized at the size they take on the sequence; text, filters and embedded images inside an SVG are not drawn.\n"
        L"\n"
        L"If a file goes missing, its item is marked offline. Choose **Link Media...** from the Project context menu, or double-click the item, to relink it. The replacement file is probed in the background, so the interface stays responsive.\n"
        L"\n"
        L"## Optimized media\n"
        L"\n"
        L"Optimized media is an all-intra working copy that plays back smoothly. Preferences decides whether it is made automatically and at which resolution. Export always reads the imported file, never the working copy.\n"
        L"\n"
        L"## Sequences\n"
        L"\n"
        L"**Sequence Settings** sets the frame size, frame rate, sample rate and pixel aspect. Changing the frame rate snaps existing edits to the new frame grid.\n";
}

}  // namespace wn::catalog
