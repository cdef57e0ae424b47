/*
 * Checks the Base64 encoder and strict decoder in wn::platform: the RFC vectors both ways, inputs
 * the decoder must refuse, tolerance of unused low bits in the last group, and a round trip of
 * random data at every length from 0 to 299.
 */
#include "platform/base64.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using wn::platform::Base64Decode;
using wn::platform::Base64Encode;
using wn::platform::Base64EncodeBytes;

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// RFC 4648, section 10.
TEST(Base64, Rfc4648Vectors) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64EncodeBytes(Bytes(plain)), encoded);
        // Prefilled so the check proves the decoder replaces the vector's contents rather than
        // appending to them.
        std::vector<std::uint8_t> out{1, 2, 3};
        EXPECT_TRUE(Base64Decode(encoded, &out)) << encoded;
        EXPECT_EQ(out, Bytes(plain));
    }
    // A null pointer with a nonzero length encodes as empty text.
    EXPECT_EQ(Base64Encode(nullptr, 5), "");
    const std::uint8_t high[] = {0xFB, 0xFF, 0xBF};
    // 0xFB 0xFF 0xBF splits into the sextets 62, 63, 62, 63, the two highest alphabet positions,
    // so this checks that they map to + and /.
    EXPECT_EQ(Base64Encode(high, 3), "+/+/");
}

TEST(Base64, StrictDecodingRefuses) {
    const char* bad[] = {"Zg=",  "Zg",   "Z",        "Zm9v Zg==", "Zm9v\nZg==", "Zm-v", "Zm_v",     "=Zm9",
                         "Z=m9", "Zm=v", "Zg==Zm9v", "Zm9=Zm9v",  "Zg=a",       "Z===", "Zm9v====", "Zm9\xC3"};
    for (const char* text : bad) {
        std::vector<std::uint8_t> out{9};
        EXPECT_FALSE(Base64Decode(text, &out)) << text;
        // A refused input clears the output instead of leaving the prefilled 9 or a partial
        // result.
        EXPECT_TRUE(out.empty()) << text;
    }
    std::vector<std::uint8_t> out{9};
    EXPECT_TRUE(Base64Decode("", &out));
    EXPECT_TRUE(out.empty());
}

TEST(Base64, UnusedLowBitsAreIgnored) {
    std::vector<std::uint8_t> clean;
    std::vector<std::uint8_t> dirty;
    ASSERT_TRUE(Base64Decode("Zg==", &clean));
    // For one byte, the second character adds only two bits: g and h differ in the lowest of its
    // other four, so both must give the same byte. 8 and 9 below differ in one of the two bits
    // left unused by a two-byte group.
    ASSERT_TRUE(Base64Decode("Zh==", &dirty));
    EXPECT_EQ(clean, dirty);
    ASSERT_TRUE(Base64Decode("Zm8=", &clean));
    ASSERT_TRUE(Base64Decode("Zm9=", &dirty));
    EXPECT_EQ(clean, dirty);
}

TEST(Base64, RoundTripOfEveryLength) {
    std::mt19937 random(7);
    for (std::size_t size = 0; size < 300; ++size) {
        std::vector<std::uint8_t> data(size);
        for (auto& byte : data) byte = static_cast<std::uint8_t>(random());
        const std::string text = Base64EncodeBytes(data);
        // Padded output length: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
        EXPECT_EQ(text.size(), (size + 2) / 3 * 4);
        std::vector<std::uint8_t> back;
        ASSERT_TRUE(Base64Decode(text, &back));
        EXPECT_EQ(back, data);
    }
}

}  // namespace
