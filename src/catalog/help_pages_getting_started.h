#pragma once
// Help pages for getting started: welcome, workspace, project and media.
// The stored bodies, before the shortcut wording is rewritten for the platform; used only by BuildHelpBook.

#include <string>

namespace wn::catalog {

std::wstring WelcomeMarkdown();
std::wstring WorkspaceMarkdown();
std::wstring ProjectAndMediaMarkdown();

}  // namespace wn::catalog
