#pragma once
// The exit codes of the command line, shared by every command.

namespace wn::cli {

enum CliExitCode : int {
    kExitOk = 0,
    kExitBadArguments = 2,
    kExitCallFailed = 3,
    kExitEditorNotRunning = 4,
    kExitRefused = 5,
    kExitOutputFailed = 6,  // standard output could not be written; any command
};

}  // namespace wn::cli
