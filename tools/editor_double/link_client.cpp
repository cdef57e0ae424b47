// Forwards one tool call through the bridge client, as the command line will, and prints
//   {"code","images":[{"mime_type","size"}],"message","ok","saved_images","structured"}
// so script tests can drive the real client against the editor double.
//
//   zorv_link_client --tool NAME [--arguments JSON] [--connect-ms N] [--call-ms N]
//                    [--save-images DIR] [--app-folder NAME]

#include <iostream>
#include <string>

#include "automation/bridge_client.h"
#include "automation/tool_images.h"
#include "platform/app_identity.h"
#include "platform/base64.h"
#include "platform/json.h"
#include "platform/path_text.h"
#include "platform/text.h"

using wn::platform::Json;

// Reads flag pairs into a tool name, a JSON arguments object and bridge options, makes one
// CallTool through the bridge client, and prints the result as one line of JSON on stdout. Each
// returned image is listed with its MIME type, byte size and base64 data. When --save-images is
// given, the images are also written through SaveToolImages. The exit status is 2 for bad
// --arguments, otherwise 0 or 1 from result.ok.
int main(int argc, char** argv) {
    wn::platform::RegisterApplication();
    std::string tool;
    std::string argumentsText = "{}";
    std::string saveImages;
    wn::automation::BridgeOptions options;
    // Flags are read as name/value pairs, and an unknown name is skipped together with its value.
    // A trailing name with no value is ignored: with argc 4 the loop runs only at i=1.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--tool")
            tool = value;
        else if (flag == "--arguments")
            argumentsText = value;
        else if (flag == "--connect-ms")
            options.connectTimeoutMs = std::stoll(value);
        else if (flag == "--call-ms")
            options.callTimeoutMs = std::stoll(value);
        else if (flag == "--save-images")
            saveImages = value;
        else if (flag == "--app-folder")
            options.appFolder = wn::platform::Utf8ToWide(value);
    }
    Json arguments;
    // Omitting --arguments sends {}. Valid JSON that is not an object, such as [1], is still
    // rejected.
    if (!Json::Parse(argumentsText, &arguments) || !arguments.IsObject()) {
        std::cerr << "zorv_link_client: --arguments must be a JSON object\n";
        return 2;
    }
    const wn::automation::BridgeClient client(std::move(options));
    const auto result = client.CallTool(tool, arguments, nullptr);

    Json out = Json::MakeObject();
    out.Set("ok", result.ok);
    out.Set("code", result.code);
    out.Set("message", result.message);
    out.Set("structured", result.structured);
    Json images = Json::MakeArray();
    for (const auto& image : result.images) {
        Json entry = Json::MakeObject();
        entry.Set("mime_type", image.mimeType);
        entry.Set("size", static_cast<std::uint64_t>(image.data.size()));
        entry.Set("base64", wn::platform::Base64EncodeBytes(image.data));
        images.PushBack(std::move(entry));
    }
    out.Set("images", std::move(images));
    Json saved = Json::MakeArray();
    // saved_images is always present and stays empty unless a directory was given. A save failure
    // adds save_error but leaves the exit status tied to the tool call.
    if (!saveImages.empty()) {
        std::string error;
        if (!wn::automation::SaveToolImages(tool, result.images, wn::platform::PathFromUtf8(saveImages), &saved,
                                            &error)) {
            out.Set("save_error", error);
        }
    }
    out.Set("saved_images", std::move(saved));
    std::cout << out.Dump() << std::endl;
    return result.ok ? 0 : 1;
}
