/*
 * Reads one regular file whole into memory, maps each read status to a short message, then parses
 * the bytes. The cancel hook is checked before the read and passed to both the read and the
 * parser. The parser gets no admission hook and duplicate keys are allowed. On any failure out is
 * left unchanged.
 */
#include "platform/json_file.h"

#include "platform/whole_file.h"

namespace wn::platform {

bool ReadJsonFile(const std::filesystem::path& path, Json* out, const Json::CancelHook& cancel, std::uint64_t maxSize,
                  std::string* error) {
    auto fail = [error](const char* message) {
        if (error != nullptr) *error = message;
        return false;
    };
    if (cancel && cancel()) return fail("canceled");
    std::string bytes;
    switch (ReadWholeRegularFile(path, bytes, maxSize, cancel)) {
        case WholeFileStatus::Ok:
            break;
        case WholeFileStatus::NotFound:
            return fail("file not found");
        case WholeFileStatus::CannotOpen:
            return fail("cannot open file");
        case WholeFileStatus::TooLarge:
            return fail("file exceeds the read size limit");
        case WholeFileStatus::Canceled:
            return fail("canceled");
        case WholeFileStatus::ReadError:
            return fail("cannot read complete file");
    }
    // Parse errors come back as "<reason> at byte <n>" in the same error string.
    return Json::Parse(bytes, out, cancel, {}, false, error);
}

}  // namespace wn::platform
