// zorv: the command-line companion of the Zorvane editor.

#include "cli/application.h"
#include "cli/run_cli.h"
#include "crash/crash_reporting.h"
#include "platform/environment.h"
#include "platform/product_info.h"
#include "platform/text.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

int Run(std::vector<std::string> args) {
    const int code = wn::cli::RunCli(args, wn::cli::CliStreams{std::cin, std::cout, std::cerr});
    // A crash another thread is reporting decides how the process ends, before anything is torn down.
    wn::crash::HoldForClaimedCrash();
    return code;
}

void StartUp() {
    wn::platform::SetConsoleOutputUtf8();
    wn::platform::MirrorEnvironmentPrefix(wn::platform::kProductInfo);
    wn::cli::InitializeApplication();
}

}  // namespace

#ifdef _WIN32
// Arguments arrive as UTF-16 so that non-ASCII paths and texts survive whatever the ANSI code page is.
int wmain(int argc, wchar_t** argv) {
    StartUp();
    std::vector<std::string> args;
    if (argc > 1) args.reserve(static_cast<std::size_t>(argc - 1));
    for (int i = 1; i < argc; ++i) args.push_back(wn::platform::WideToUtf8(argv[i]));
    return Run(std::move(args));
}
#else
int main(int argc, char** argv) {
    StartUp();
    std::vector<std::string> args;
    if (argc > 1) args.reserve(static_cast<std::size_t>(argc - 1));
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Run(std::move(args));
}
#endif
