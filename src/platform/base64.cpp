/*
 * Encodes and decodes standard padded base64 using a 64-character alphabet and a decode table
 * built from it at compile time. Encoding emits four characters per three bytes and pads the tail
 * with '='; decoding accepts only padded text whose length is a multiple of four, and clears the
 * output on any error.
 */
#include "platform/base64.h"

namespace wn::platform {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Value of each alphabet character, -1 for every other byte.
struct DecodeTable {
    // '=' is not in the alphabet and so maps to -1; Base64Decode checks it before using the table
    // value.
    signed char value[256] = {};
    constexpr DecodeTable() {
        for (int i = 0; i < 256; ++i) value[i] = -1;
        for (int i = 0; i < 64; ++i) value[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
    }
};
constexpr DecodeTable kDecode;

}  // namespace

std::string Base64Encode(const std::uint8_t* data, std::size_t size) {
    std::string out;
    if (data == nullptr || size == 0) return out;
    // Four characters per started group of three bytes: 4 bytes reserve (4 + 2) / 3 * 4 = 8.
    out.reserve((size + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= size; i += 3) {
        // Three bytes form 24 bits, read out as four 6-bit alphabet indices from the top.
        const std::uint32_t group = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) | data[i + 2];
        out.push_back(kAlphabet[(group >> 18) & 0x3F]);
        out.push_back(kAlphabet[(group >> 12) & 0x3F]);
        out.push_back(kAlphabet[(group >> 6) & 0x3F]);
        out.push_back(kAlphabet[group & 0x3F]);
    }
    const std::size_t rest = size - i;
    // One leftover byte gives two characters and "=="; two leftover bytes give three characters
    // and "=".
    if (rest == 1) {
        const std::uint32_t group = std::uint32_t{data[i]} << 16;
        out.push_back(kAlphabet[(group >> 18) & 0x3F]);
        out.push_back(kAlphabet[(group >> 12) & 0x3F]);
        out.append("==");
    } else if (rest == 2) {
        const std::uint32_t group = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8);
        out.push_back(kAlphabet[(group >> 18) & 0x3F]);
        out.push_back(kAlphabet[(group >> 12) & 0x3F]);
        out.push_back(kAlphabet[(group >> 6) & 0x3F]);
        out.push_back('=');
    }
    return out;
}

std::string Base64EncodeBytes(const std::vector<std::uint8_t>& data) {
    return Base64Encode(data.data(), data.size());
}

bool Base64Decode(std::string_view text, std::vector<std::uint8_t>* out) {
    out->clear();
    // Empty text is valid and decodes to no bytes.
    if (text.empty()) return true;
    if (text.size() % 4 != 0) return false;
    // Padding is taken from the end only; '=' anywhere else is rejected in the loop below.
    const std::size_t pad = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    out->reserve(text.size() / 4 * 3);
    const std::size_t groups = text.size() / 4;
    for (std::size_t g = 0; g < groups; ++g) {
        const bool last = g + 1 == groups;
        std::uint32_t bits = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[g * 4 + k];
            int value = kDecode.value[static_cast<unsigned char>(c)];
            if (c == '=') {
                // '=' may stand at position 3 of the last group, or at position 2 when both last
                // characters are '='.
                const bool allowed = last && ((k == 3 && pad >= 1) || (k == 2 && pad == 2));
                if (!allowed) {
                    out->clear();
                    return false;
                }
                // A padding character contributes zero bits, so the group still shifts to a full
                // 24 bits.
                value = 0;
            } else if (value < 0) {
                out->clear();
                return false;
            }
            bits = (bits << 6) | static_cast<std::uint32_t>(value);
        }
        // The last group drops one byte per '=': "QQ==" has pad 2, so count is 1 and only the top
        // byte is kept.
        const std::size_t count = last ? 3 - pad : 3;
        out->push_back(static_cast<std::uint8_t>(bits >> 16));
        if (count >= 2) out->push_back(static_cast<std::uint8_t>(bits >> 8));
        if (count >= 3) out->push_back(static_cast<std::uint8_t>(bits));
    }
    return true;
}

}  // namespace wn::platform
