#pragma once
// The in-app help book: thirteen Markdown pages with stable ids, compiled in so that it can be read
// while the editor is closed.

#include <string>
#include <utility>
#include <vector>

namespace wn::catalog {

struct HelpPage {
    HelpPage(std::string id, std::wstring section, std::wstring title, std::wstring markdown)
        : id(std::move(id)), section(std::move(section)), title(std::move(title)), markdown(std::move(markdown)) {}

    std::string id;        // kebab-case, UTF-8
    std::wstring section;  // groups pages in the topic list
    std::wstring title;
    std::wstring markdown;  // first line is a level-1 heading equal to the title
};

// The thirteen pages in book order, with shortcut wording rewritten for this platform.
std::vector<HelpPage> BuildHelpBook();

}  // namespace wn::catalog
