#include "link/wake_signal.h"

#include <windows.h>

namespace wn::link::detail {

namespace {

HANDLE Event(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

}  // namespace

// One manual-reset event: it stays signalled until the worker clears it.
WakeSignal::WakeSignal()
    : waitHandle_(reinterpret_cast<std::intptr_t>(CreateEventW(nullptr, TRUE, FALSE, nullptr))),
      signalHandle_(waitHandle_) {}

WakeSignal::~WakeSignal() {
    if (Valid()) CloseHandle(Event(waitHandle_));
}

bool WakeSignal::Valid() const {
    return waitHandle_ != 0;
}

void WakeSignal::Signal() {
    if (Valid()) SetEvent(Event(signalHandle_));
}

void WakeSignal::Clear() {
    if (Valid()) ResetEvent(Event(waitHandle_));
}

}  // namespace wn::link::detail
