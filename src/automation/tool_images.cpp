#include "automation/tool_images.h"

#include <fstream>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/failure.h"
#include "platform/path_text.h"

namespace wn::automation {

using platform::Fail;
using platform::Json;

namespace {

std::string BaseName(std::string_view tool) {
    std::string base;
    base.reserve(tool.size());
    for (unsigned char c : tool) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                          c == '-';
        base.push_back(keep ? static_cast<char>(c) : '_');
    }
    return base.empty() ? std::string("tool-image") : base;
}

const char* Extension(const std::string& mimeType) {
    if (mimeType == "image/png") return "png";
    if (mimeType == "image/jpeg") return "jpg";
    return "bin";
}

bool WriteImageBytes(const std::filesystem::path& temporary, const std::vector<std::uint8_t>& data) {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    return static_cast<bool>(out);
}

}  // namespace

bool SaveToolImages(std::string_view tool, const std::vector<ToolImage>& images,
                    const std::filesystem::path& outputDirectory, Json* savedPaths, std::string* error) {
    if (!savedPaths) return false;
    *savedPaths = Json::MakeArray();
    if (images.empty()) return true;
    std::error_code failure;
    std::filesystem::create_directories(outputDirectory, failure);
    if (failure || !std::filesystem::is_directory(outputDirectory, failure)) {
        return Fail(error, "the image output directory could not be created");
    }
    const std::string base = BaseName(tool);
    for (std::size_t n = 1; n <= images.size(); ++n) {
        const ToolImage& image = images[n - 1];
        const std::string extension = Extension(image.mimeType);
        std::filesystem::path candidate = outputDirectory / platform::PathFromUtf8(base + "-" + std::to_string(n) + "." + extension);
        for (std::uint64_t k = 2;; ++k) {
            std::error_code query;
            const auto status = std::filesystem::status(candidate, query);
            if (status.type() == std::filesystem::file_type::not_found) break;
            if (query && status.type() != std::filesystem::file_type::not_found) {
                return Fail(error, "an image output path could not be inspected");
            }
            candidate = outputDirectory / platform::PathFromUtf8(base + "-" + std::to_string(n) + "-" + std::to_string(k) +
                                                                 "." + extension);
        }
        const bool written = platform::AtomicPublishFile(
            candidate, [&image](const std::filesystem::path& temporary) { return WriteImageBytes(temporary, image.data); });
        if (!written) {
            return Fail(error, "an image result could not be written");
        }
        savedPaths->PushBack(platform::PathToUtf8(candidate));
    }
    return true;
}

}  // namespace wn::automation
