#include "platform/post_process.h"

#include "platform/text.h"

namespace wn::platform {

namespace {
// A host may rewrite every user-visible text through this hook; this program installs none.
void (*postProcessHook)(std::wstring& text) = nullptr;
}  // namespace

PostProcessHookFunction CurrentPostProcessHook() {
    return postProcessHook;
}

std::string PostProcessUtf8(std::string text) {
    if (postProcessHook == nullptr) return text;
    std::wstring wide = Utf8ToWide(text);
    postProcessHook(wide);
    return WideToUtf8(wide);
}

}  // namespace wn::platform
