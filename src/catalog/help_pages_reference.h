#pragma once
// Reference help pages: shortcuts and third-party licences.
// The stored bodies, before the shortcut wording is rewritten for the platform; used only by BuildHelpBook.

#include <string>

namespace wn::catalog {

std::wstring ShortcutsMarkdown();
std::wstring ThirdPartyLicensesMarkdown();

}  // namespace wn::catalog
