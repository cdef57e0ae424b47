#pragma once
// Opens the crash dialog for a report in the folder, drives it from a second thread (every button,
// the edit text, the rectangles, the default button) and writes what it saw as JSON. Returns the
// exit code of the probe: 0 when the dialog opened and closed, 77 where there is no dialog.

#include <string>

namespace wn::crash::testing {

int RunCrashDialogProbe(const std::string& folder, const std::string& outputPath);

}  // namespace wn::crash::testing
