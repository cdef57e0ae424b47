#pragma once
// The stored bodies of the help pages, before the shortcut wording is rewritten for the platform.
// Used only by BuildHelpBook.

#include <string>

namespace wn::catalog {

std::wstring WelcomeMarkdown();
std::wstring WorkspaceMarkdown();
std::wstring ProjectAndMediaMarkdown();
std::wstring TimelineMarkdown();
std::wstring PlaybackMarkdown();
std::wstring EffectsMarkdown();
std::wstring ExportMarkdown();
std::wstring McpMarkdown();
std::wstring AgentWorkflowsMarkdown();
std::wstring AgentCreativeMarkdown();
std::wstring AgentTrailersMarkdown();
std::wstring ShortcutsMarkdown();
std::wstring ThirdPartyLicensesMarkdown();

}  // namespace wn::catalog
