#pragma once
// The help page on the timeline.
// The stored bodies, before the shortcut wording is rewritten for the platform; used only by BuildHelpBook.

#include <string>

namespace wn::catalog {

std::wstring TimelineMarkdown();

}  // namespace wn::catalog
