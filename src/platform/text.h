#pragma once
// UTF-8 <-> UTF-16 conversion: never fails, bad sequences become U+FFFD.
// Wide strings hold UTF-16 code units on every platform (one unit per wchar_t).

#include <cstddef>
#include <string>
#include <string_view>

namespace wn::platform {

std::string WideToUtf8(std::wstring_view text);
std::wstring Utf8ToWide(std::string_view text);

// The length of the well-formed UTF-8 sequence at text[index] (1 for ASCII, up to 4), or 0 when the
// bytes there are ill-formed: a stray continuation byte, a lead byte without its continuation bytes,
// an overlong form, an encoded surrogate or a value beyond U+10FFFF. index is below text.size().
inline std::size_t Utf8SequenceLength(std::string_view text, std::size_t index) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data()) + index;
    const std::size_t left = text.size() - index;
    const unsigned lead = p[0];
    if (lead < 0x80) return 1;
    if (lead < 0xC2) return 0;  // a continuation byte, or C0 and C1, which only start overlong forms
    auto continues = [p](std::size_t k) { return (p[k] & 0xC0) == 0x80; };
    if (lead < 0xE0) return left >= 2 && continues(1) ? 2 : 0;
    if (lead < 0xF0) {
        if (left < 3 || !continues(1) || !continues(2)) return 0;
        if (lead == 0xE0 && p[1] < 0xA0) return 0;   // overlong
        if (lead == 0xED && p[1] >= 0xA0) return 0;  // D800-DFFF
        return 3;
    }
    if (lead < 0xF5) {
        if (left < 4 || !continues(1) || !continues(2) || !continues(3)) return 0;
        if (lead == 0xF0 && p[1] < 0x90) return 0;   // overlong
        if (lead == 0xF4 && p[1] >= 0x90) return 0;  // beyond U+10FFFF
        return 4;
    }
    return 0;
}

// The text with each ill-formed sequence replaced by U+FFFD, one for every byte it consumes, as
// Utf8ToWide reads it; valid text comes back unchanged.
std::string ValidUtf8(std::string_view text);

}  // namespace wn::platform
