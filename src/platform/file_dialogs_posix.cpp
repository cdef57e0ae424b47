/*
 * Has no native dialogs here: no service is made, and the reason says so when a place for it is
 * given.
 */
#include "platform/file_dialogs.h"

namespace wn::platform {

std::unique_ptr<DialogService> CreateDialogService(void*, std::string* reason) {
    if (reason != nullptr) *reason = "native file dialogs are not available on this platform";
    return nullptr;
}

}  // namespace wn::platform
