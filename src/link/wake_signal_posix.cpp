/*
 * POSIX form of the wake signal, built on a non-blocking, close-on-exec pipe. Signal writes one
 * byte to the write end. Clear drains the read end until it is empty. If pipe2 fails, both handles
 * stay -1 and Valid is false.
 */
#include "link/wake_signal.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

namespace wn::link::detail {

WakeSignal::WakeSignal() : waitHandle_(-1), signalHandle_(-1) {
    int ends[2];
    if (pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0) return;
    waitHandle_ = ends[0];
    signalHandle_ = ends[1];
}

WakeSignal::~WakeSignal() {
    if (!Valid()) return;
    close(static_cast<int>(waitHandle_));
    close(static_cast<int>(signalHandle_));
}

bool WakeSignal::Valid() const {
    return waitHandle_ >= 0;
}

void WakeSignal::Signal() {
    if (!Valid()) return;
    const char byte = 1;
    // A full pipe is already signalled.
    while (write(static_cast<int>(signalHandle_), &byte, 1) < 0 && errno == EINTR) {
    }
}

void WakeSignal::Clear() {
    if (!Valid()) return;
    char bytes[64];
    for (;;) {
        const ssize_t count = read(static_cast<int>(waitHandle_), bytes, sizeof bytes);
        if (count > 0) continue;
        if (count < 0 && errno == EINTR) continue;
        // Reached on zero or when the empty non-blocking pipe reports an error, so Clear never
        // waits.
        break;
    }
}

}  // namespace wn::link::detail
