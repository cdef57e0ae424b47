/*
 * Checks the help book from BuildHelpBook against a fixed table of thirteen pages. The table gives
 * each page's id, section, title, designed body length and level-2 headings. Lines splits a body
 * on newlines, and LevelTwoHeadings uses it to collect "## " lines while skipping fenced code
 * blocks. The other tests keep the text to Windows shortcut wording, with no leftover placeholder
 * tokens and no UTF-16 unit at or above 0xD800. They also require every build to yield identical
 * ids and bodies.
 */
#include "catalog/help_book.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace wn::catalog {
namespace {

struct ExpectedPage {
    const char* id;
    const wchar_t* section;
    const wchar_t* title;
    std::size_t storedLength;              // UTF-16 units of the body as designed
    std::vector<const wchar_t*> headings;  // level-2 headings in order
};

const std::vector<ExpectedPage>& ExpectedBook() {
    // Built once on first use and shared by reference across tests.
    static const std::vector<ExpectedPage> book = {
        {"getting-started", L"Getting Started", L"Welcome", 999, {L"First session", L"Where things live"}},
        {"workspace", L"Getting Started", L"The Workspace", 1046, {}},
        {"project-and-media",
         L"Getting Started",
         L"Projects and Media",
         1058,
         {L"Import", L"Optimized media", L"Sequences"}},
        {"timeline",
         L"Editing",
         L"Timeline",
         8821,
         {L"Tools", L"Edits", L"Cut, copy, and paste", L"Audio clips", L"Narrate", L"Capture", L"Edit Audio",
          L"Normalize Loudness", L"Duck Under", L"Text to Speech", L"Animate from Audio", L"Captions and guides",
          L"Range"}},
        {"playback", L"Editing", L"Playback", 588, {L"Enter", L"Program and Source"}},
        {"effects",
         L"Editing",
         L"Effects, Looks, and Graphics",
         7398,
         {L"Favorites and repeating", L"Kinetic Moves", L"Transform", L"Place as Overlay", L"Graphics",
          L"Animated Backdrops"}},
        {"export", L"Delivery", L"Export", 1308, {}},
        {"mcp",
         L"Automation",
         L"MCP and CLI",
         5189,
         {L"Configure a client", L"How a call reaches the editor", L"Start with the guide", L"Semantic verification",
          L"Follow Agent's Work"}},
        {"agent-workflows",
         L"Automation",
         L"Choosing Agent Tools",
         2341,
         {L"Reliable operating loop", L"Prefer the intent-level command", L"Exact time and identity"}},
        {"agent-creative",
         L"Automation",
         L"Graphics and Music",
         6418,
         {L"Graphics", L"Custom Lottie graphics", L"Visual catalog", L"Beats and music visuals", L"Read the result"}},
        {"agent-trailers",
         L"Automation",
         L"Quick Cuts and Trailers",
         4086,
         {L"Quick-cut trailer", L"Dialogue-first short", L"Beat-driven promo", L"Music visualizer", L"Captions"}},
        {"shortcuts", L"Reference", L"Keyboard", 826, {L"Worth memorizing"}},
        {"third-party-licenses", L"Reference", L"Third-Party Licenses", 143, {}},
    };
    return book;
}

std::vector<std::wstring> Lines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Level-2 headings outside fenced code blocks.
std::vector<std::wstring> LevelTwoHeadings(const std::wstring& markdown) {
    std::vector<std::wstring> headings;
    bool inFence = false;
    for (const std::wstring& line : Lines(markdown)) {
        // The fence is toggled before the heading check, so headings between a pair of ``` lines
        // are skipped. "### " lines never match, because the third character is not a space.
        if (line.rfind(L"```", 0) == 0) inFence = !inFence;
        if (!inFence && line.rfind(L"## ", 0) == 0) headings.push_back(line.substr(3));
    }
    return headings;
}

TEST(HelpBook, HasThirteenPagesInBookOrderWithTheirHeadings) {
    const std::vector<HelpPage> pages = BuildHelpBook();
    const auto& expected = ExpectedBook();
    ASSERT_EQ(pages.size(), expected.size());
    std::set<std::string> ids;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(pages[i].id, expected[i].id);
        EXPECT_EQ(pages[i].section, expected[i].section);
        EXPECT_EQ(pages[i].title, expected[i].title);
        EXPECT_TRUE(ids.insert(pages[i].id).second) << "duplicate id";
        // Ids may hold only lowercase ASCII letters, digits and hyphens.
        for (char c : pages[i].id) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-');
        EXPECT_EQ(Lines(pages[i].markdown).front(), L"# " + pages[i].title);
        std::vector<std::wstring> wanted(expected[i].headings.begin(), expected[i].headings.end());
        EXPECT_EQ(LevelTwoHeadings(pages[i].markdown), wanted);
        // The bodies are written to about their designed lengths.
        const double ratio =
            static_cast<double>(pages[i].markdown.size()) / static_cast<double>(expected[i].storedLength);
        EXPECT_GT(ratio, 0.8);
        EXPECT_LT(ratio, 1.2);
    }
}

TEST(HelpBook, UsesWindowsShortcutWordingOnly) {
    for (const HelpPage& page : BuildHelpBook()) {
        SCOPED_TRACE(page.id);
        for (const wchar_t* leftover : {L"{Primary}", L"{Alternate}", L"{Shift}", L"Cmd+", L"Command+", L"Option+"})
            EXPECT_EQ(page.markdown.find(leftover), std::wstring::npos) << "found a leftover shortcut word";
        // Rejects every unit from 0xD800 up, which rules out surrogate pairs and so any character
        // outside the Basic Multilingual Plane.
        for (wchar_t unit : page.markdown) EXPECT_LT(static_cast<unsigned>(unit), 0xD800u);
    }
    const std::vector<HelpPage> pages = BuildHelpBook();
    // Index 3 is the timeline page and index 11 the keyboard page, by the order in ExpectedBook.
    const std::wstring& timeline = pages[3].markdown;
    EXPECT_NE(timeline.find(L"Hold Alt while dragging"), std::wstring::npos);
    EXPECT_NE(timeline.find(L"add Ctrl for the finest"), std::wstring::npos);
    EXPECT_NE(timeline.find(L"**Ctrl+Alt+X** (Ripple Cut)"), std::wstring::npos);
    EXPECT_NE(pages[11].markdown.find(L"| Ctrl+Z / Ctrl+Y | Undo / Redo |"), std::wstring::npos);
}

TEST(HelpBook, EveryCallBuildsTheSameBook) {
    const std::vector<HelpPage> first = BuildHelpBook();
    // Only id and markdown are compared between the two builds.
    const std::vector<HelpPage> second = BuildHelpBook();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].id, second[i].id);
        EXPECT_EQ(first[i].markdown, second[i].markdown);
    }
}

}  // namespace
}  // namespace wn::catalog
