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

// Names that another publish held at the moment: each is passed over for the next. A lock that can never
// be taken makes every name busy, so their number is bounded; a name found taken is not counted.
constexpr int kBusyNamesPerImage = 256;

std::string BaseName(std::string_view tool) {
    std::string base;
    base.reserve(tool.size());
    for (unsigned char c : tool) {
        const bool keep =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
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
    std::vector<std::filesystem::path> written;
    // A call that fails leaves no image of its own behind: no result names them.
    const auto fail = [&](const char* message) {
        for (const auto& path : written) platform::RemoveFileQuietly(path);
        *savedPaths = Json::MakeArray();
        return Fail(error, message);
    };
    for (std::size_t n = 1; n <= images.size(); ++n) {
        const ToolImage& image = images[n - 1];
        const std::string stem = base + "-" + std::to_string(n);
        const std::string extension = Extension(image.mimeType);
        const auto candidateAt = [&](std::uint64_t k) {
            return outputDirectory / platform::PathFromUtf8(k < 2 ? stem + "." + extension
                                                                  : stem + "-" + std::to_string(k) + "." + extension);
        };
        const platform::AtomicFileWriter writer = [&image](const std::filesystem::path& temporary) {
            return WriteImageBytes(temporary, image.data);
        };
        std::uint64_t k = 1;
        int busy = 0;
        for (;;) {
            std::filesystem::path candidate = candidateAt(k);
            for (;;) {
                std::error_code query;
                const auto status = std::filesystem::status(candidate, query);
                if (status.type() == std::filesystem::file_type::not_found) break;
                if (query) return fail("an image output path could not be inspected");
                k = k < 2 ? 2 : k + 1;
                candidate = candidateAt(k);
            }
            // Only ever a new file: a name another writer took in the meantime is theirs, and the next
            // free one is ours. Conflict means the name was taken; Busy that another publish holds it now.
            const auto result = platform::AtomicPublish(candidate, writer, platform::AtomicPublishMode::CreateNew);
            if (result == platform::AtomicPublishResult::Published) {
                written.push_back(candidate);
                savedPaths->PushBack(platform::PathToUtf8(candidate));
                break;
            }
            const bool taken = result == platform::AtomicPublishResult::Conflict ||
                               (result == platform::AtomicPublishResult::Busy && ++busy <= kBusyNamesPerImage);
            if (!taken) return fail("an image result could not be written");
            k = k < 2 ? 2 : k + 1;
        }
    }
    return true;
}

}  // namespace wn::automation
