// libFuzzer target for the JSON parser: any bytes must either parse or fail with a message, and what
// parses must write out and read back to the same value.

#include "platform/json.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using wn::platform::Json;

// Equal up to the number kind: a double with an integral value (also -0.0) is written without a
// fraction and reads back as an integer.
bool SameValue(const Json& a, const Json& b) {
    if (a.IsNumber() && b.IsNumber()) {
        if (a.IsInteger() && b.IsInteger()) return a == b;
        return a.AsDouble() == b.AsDouble();
    }
    if (a.GetKind() != b.GetKind()) return false;
    if (a.IsArray()) {
        if (a.Size() != b.Size()) return false;
        for (std::size_t i = 0; i < a.Size(); ++i) {
            if (!SameValue(a.At(i), b.At(i))) return false;
        }
        return true;
    }
    if (a.IsObject()) {
        if (a.Size() != b.Size()) return false;
        for (const auto& [key, value] : a.AsObject()) {
            if (!b.Contains(key) || !SameValue(value, b.Get(key))) return false;
        }
        return true;
    }
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool rejectDuplicates = size > 0 && (data[0] & 1) != 0;
    Json value;
    std::string error;
    if (!Json::Parse(text, &value, {}, {}, rejectDuplicates, &error)) {
        if (error.find(" at byte ") == std::string::npos) std::abort();
        return 0;
    }
    for (int indent : {0, 2}) {
        Json again;
        if (!Json::Parse(value.Dump(indent), &again, &error)) std::abort();
        if (!SameValue(value, again)) std::abort();
        // Written text of a value read back is a fixed point.
        Json third;
        if (!Json::Parse(again.Dump(indent), &third, &error) || third.Dump(indent) != again.Dump(indent)) std::abort();
    }
    // The hooks must not change the result when they allow everything.
    Json hooked;
    const Json::CancelHook never = [] { return false; };
    const Json::AdmissionHook always = [](std::uint64_t) { return true; };
    if (!Json::Parse(text, &hooked, never, always, rejectDuplicates, &error)) std::abort();
    if (hooked.Dump() != value.Dump()) std::abort();
    return 0;
}
