/*
 * Registers the application identity first, then sets up crash reporting with the product file
 * version, the compile date and time as the build, and no dialog.
 */
#include "cli/application.h"

#include "crash/crash_reporting.h"
#include "platform/app_identity.h"
#include "platform/product_info.h"
#include "platform/text.h"

namespace wn::cli {

void InitializeApplication() {
    platform::RegisterApplication();
    crash::CrashReportingOptions options;
    options.version = platform::Utf8ToWide(platform::kProductInfo.fileVersion);
    options.build = platform::Utf8ToWide(__DATE__ " " __TIME__);
    options.showDialog = false;
    crash::ConfigureCrashReporting(std::move(options));
}

}  // namespace wn::cli
