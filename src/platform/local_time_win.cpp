#include "platform/local_time.h"

#include <windows.h>

namespace wn::platform {

LocalDateTime CurrentLocalTime() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

}  // namespace wn::platform
