#pragma once
// Help pages for agent tasks: creative work and trailers.
// The stored bodies, before the shortcut wording is rewritten for the platform; used only by BuildHelpBook.

#include <string>

namespace wn::catalog {

std::wstring AgentCreativeMarkdown();
std::wstring AgentTrailersMarkdown();

}  // namespace wn::catalog
