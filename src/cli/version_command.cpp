/*
 * Prints the product version. When the first word after the command is --json it writes one
 * compact JSON object; otherwise it writes a single text line with the display name, version and
 * build number. Both paths return the ok exit code.
 */
#include "cli/version_command.h"

#include "cli/exit_codes.h"

#include "platform/json.h"
#include "platform/product_info.h"
#include "platform/text.h"

namespace wn::cli {

int PrintVersion(const CliArgs& args, std::ostream& out) {
    using platform::Json;
    using platform::kProductInfo;
    if (args.size() >= 2 && args[1] == "--json") {
        Json version = Json::MakeObject();
        // engine_build and engine_version are filled from the same product-info fields as build
        // and version.
        version.Set("build", static_cast<std::int64_t>(kProductInfo.buildNumber));
        version.Set("engine_build", static_cast<std::int64_t>(kProductInfo.buildNumber));
        version.Set("engine_version", std::string(kProductInfo.version));
        version.Set("file_version", std::string(kProductInfo.fileVersion));
        version.Set("version", std::string(kProductInfo.version));
        out << version.Dump(0) << "\n";
        return kExitOk;
    }
    const std::string name =
        platform::ApplyTextSubstitutions(platform::WideToUtf8(kProductInfo.displayName), kProductInfo);
    out << name << " " << kProductInfo.version << " (build " << kProductInfo.buildNumber << ")\n";
    return kExitOk;
}

}  // namespace wn::cli
