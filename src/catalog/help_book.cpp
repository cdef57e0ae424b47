/*
 * Assembles the help book from the stored page bodies in a fixed order, then rewrites the shortcut
 * wording in every body for display. Each page pairs a stable id with a section, a title and a
 * Markdown body; pages with the same section string are grouped under that section in the topic
 * list. Each call builds and returns a new vector, and nothing is cached.
 */
#include "catalog/help_book.h"

#include "catalog/help_pages_agent_tasks.h"
#include "catalog/help_pages_automation.h"
#include "catalog/help_pages_editing.h"
#include "catalog/help_pages_getting_started.h"
#include "catalog/help_pages_reference.h"
#include "catalog/help_pages_timeline.h"
#include "platform/shortcut_text.h"

namespace wn::catalog {

std::vector<HelpPage> BuildHelpBook() {
    std::vector<HelpPage> pages;
    // Thirteen matches the emplace_back calls below. Adding a page without raising this number
    // only costs one reallocation.
    pages.reserve(13);
    // The call order is the book order. Ids must stay unique, and each title must equal the
    // level-1 heading that opens its body.
    pages.emplace_back("getting-started", L"Getting Started", L"Welcome", WelcomeMarkdown());
    pages.emplace_back("workspace", L"Getting Started", L"The Workspace", WorkspaceMarkdown());
    pages.emplace_back("project-and-media", L"Getting Started", L"Projects and Media", ProjectAndMediaMarkdown());
    pages.emplace_back("timeline", L"Editing", L"Timeline", TimelineMarkdown());
    pages.emplace_back("playback", L"Editing", L"Playback", PlaybackMarkdown());
    pages.emplace_back("effects", L"Editing", L"Effects, Looks, and Graphics", EffectsMarkdown());
    // Delivery is the only section with a single page.
    pages.emplace_back("export", L"Delivery", L"Export", ExportMarkdown());
    pages.emplace_back("mcp", L"Automation", L"MCP and CLI", McpMarkdown());
    pages.emplace_back("agent-workflows", L"Automation", L"Choosing Agent Tools", AgentWorkflowsMarkdown());
    pages.emplace_back("agent-creative", L"Automation", L"Graphics and Music", AgentCreativeMarkdown());
    pages.emplace_back("agent-trailers", L"Automation", L"Quick Cuts and Trailers", AgentTrailersMarkdown());
    pages.emplace_back("shortcuts", L"Reference", L"Keyboard", ShortcutsMarkdown());
    pages.emplace_back("third-party-licenses", L"Reference", L"Third-Party Licenses", ThirdPartyLicensesMarkdown());

    // The bodies name shortcuts in Windows words plus a few placeholders; this program always
    // shows the Windows keyboard.
    for (HelpPage& page : pages)
        page.markdown = platform::ShortcutDisplayText(page.markdown, platform::ShortcutStyle::Windows);
    // Each page is returned with its rewritten body, not the stored one.
    return pages;
}

}  // namespace wn::catalog
