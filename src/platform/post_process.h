#pragma once
// The host's hook that rewrites user-visible failure texts.

#include <string>

namespace wn::platform {

// Rewrites a user-visible failure text through the host's hook; without one the text is returned as is.
std::string PostProcessUtf8(std::string text);
// The installed hook (null when none): it rewrites a wide text in place.
using PostProcessHookFunction = void (*)(std::wstring& text);
PostProcessHookFunction CurrentPostProcessHook();

}  // namespace wn::platform
