/*
 * Where no crash dialog is built, the probe returns 77 at once and writes neither a report nor an
 * output file.
 */
#include "crash_dialog_probe.h"

namespace wn::crash::testing {

int RunCrashDialogProbe(const std::string&, const std::string&) {
    return 77;
}

}  // namespace wn::crash::testing
