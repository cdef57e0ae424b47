#pragma once
// Help pages on editing: playback, effects and export.
// The stored bodies, before the shortcut wording is rewritten for the platform; used only by BuildHelpBook.

#include <string>

namespace wn::catalog {

std::wstring PlaybackMarkdown();
std::wstring EffectsMarkdown();
std::wstring ExportMarkdown();

}  // namespace wn::catalog
