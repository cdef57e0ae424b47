#pragma once
// What a thread needs so that its own crash can still be reported. Every thread the program starts
// calls it first, as start-up does for the main thread.

namespace wn::platform {

// On POSIX an alternate signal stack, so that a stack overflow can still be handled; on Windows a
// stack guarantee, so that the exception filter has stack left after one. Once per thread; later
// calls do nothing.
void PrepareThreadForCrashes();

}  // namespace wn::platform
