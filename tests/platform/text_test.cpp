/*
 * Checks UTF-16 ↔ UTF-8 conversion, including how ill-formed input becomes U+FFFD, and that
 * ValidUtf8 agrees with a decode-then-encode round trip. It also checks that conversions done in
 * 1024-unit blocks match a single pass, that path helpers round-trip non-ASCII names without
 * throwing, and that post-processing with no hook leaves bytes untouched.
 */
#include "platform/text.h"
#include "platform/path_text.h"
#include "platform/post_process.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using wn::platform::Utf8ToWide;
using wn::platform::WideToUtf8;

// Builds wide text from raw unit values, so lone surrogates and NUL can be written without
// depending on how a wide literal is encoded.
std::wstring Units(std::initializer_list<unsigned> units) {
    std::wstring text;
    for (unsigned unit : units) text.push_back(static_cast<wchar_t>(unit));
    return text;
}

TEST(Text, WideToUtf8) {
    // A lone high or low surrogate becomes one U+FFFD (EF BF BD). A high surrogate followed by
    // anything but a low one yields U+FFFD and the next unit is then read on its own, as in the
    // D83D D83D DE00 row.
    const std::pair<std::wstring, std::string> cases[] = {
        {Units({}), ""},
        {Units({0x41, 0xE9, 0x20AC}), "A\xC3\xA9\xE2\x82\xAC"},
        {Units({0xD83D, 0xDE00}), "\xF0\x9F\x98\x80"},
        {Units({0xD83D}), "\xEF\xBF\xBD"},
        {Units({0xDE00}), "\xEF\xBF\xBD"},
        {Units({0xD83D, 0x41}),
         "\xEF\xBF\xBD"
         "A"},
        {Units({0xD83D, 0xD83D, 0xDE00}), "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
        {Units({0xDE00, 0xD83D}), "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {Units({0x0, 0x7F, 0x80, 0x7FF, 0x800, 0xFFFF}),
         std::string("\0\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF", 12)},
    };
    for (const auto& [wide, utf8] : cases) EXPECT_EQ(WideToUtf8(wide), utf8);
    // A wide literal holds a whole code point where wchar_t has 32 bits, a pair where it has 16.
    EXPECT_EQ(WideToUtf8(L"\U0001F600"), "\xF0\x9F\x98\x80");
}

TEST(Text, Utf8ToWide) {
    // Each byte of an ill-formed sequence becomes its own U+FFFD. That covers the overlong C0 80
    // (2), truncated E2 82 (2, then 'A' decodes), the encoded surrogate ED A0 80 (3), F4 90 80 80
    // above U+10FFFF (4) and five-byte F8 (5). Valid code points above FFFF come out as a
    // surrogate pair.
    const std::pair<std::string, std::wstring> cases[] = {
        {"", Units({})},
        {"\xC0\x80", Units({0xFFFD, 0xFFFD})},
        {"\xE2\x82", Units({0xFFFD, 0xFFFD})},
        {"\xE2\x82"
         "A",
         Units({0xFFFD, 0xFFFD, 0x41})},
        {"\xED\xA0\x80", Units({0xFFFD, 0xFFFD, 0xFFFD})},
        {"\xF4\x90\x80\x80", Units({0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD})},
        {"\xF0\x9F\x98\x80", Units({0xD83D, 0xDE00})},
        {"\xF4\x8F\xBF\xBF", Units({0xDBFF, 0xDFFF})},
        {"\xF8\x88\x80\x80\x80", Units({0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD})},
        {"\xFF"
         "a\x80",
         Units({0xFFFD, 0x61, 0xFFFD})},
        {"A\xC3\xA9\xE2\x82\xAC", Units({0x41, 0xE9, 0x20AC})},
        {std::string("\0", 1), Units({0})},
    };
    for (const auto& [utf8, wide] : cases) EXPECT_EQ(Utf8ToWide(utf8), wide);
}

// ValidUtf8 reads bytes as Utf8ToWide does: text that is UTF-8 comes back as it is, and each byte of
// an ill-formed sequence becomes U+FFFD.
TEST(Text, ValidUtf8ReplacesWhatUtf8ToWideReplaces) {
    const std::string inputs[] = {"",
                                  "plain",
                                  "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
                                  "\xC0\x80",
                                  "\xE2\x82"
                                  "A",
                                  "\xED\xA0\x80",
                                  "\xF4\x90\x80\x80",
                                  "\xF8\x88\x80\x80\x80",
                                  "\xFF"
                                  "a\x80",
                                  std::string("\0\xFE", 2),
                                  "\xEF\xBF\xBD"};
    for (const std::string& input : inputs) {
        // Encoding the decoded text back to UTF-8 is the reference: ValidUtf8 must give exactly
        // that, byte for byte.
        EXPECT_EQ(wn::platform::ValidUtf8(input), WideToUtf8(Utf8ToWide(input))) << input;
    }
    EXPECT_EQ(wn::platform::ValidUtf8("ok \xFF\xFE"), "ok \xEF\xBF\xBD\xEF\xBF\xBD");
}

// A sequence that straddles the edge of a 1024-unit block converts as it would in one pass.
TEST(Text, SequencesAcrossBlockBoundaries) {
    // Offsets 1021 to 1024 and 2047 put each sequence just before, across and just after a
    // multiple of 1024.
    for (std::size_t at : {1021u, 1022u, 1023u, 1024u, 2047u}) {
        std::string utf8(3000, 'a');
        utf8.replace(at, 2, "\xC3\xA9");
        std::wstring wide = Units({});
        wide.assign(at, L'a');
        wide.push_back(static_cast<wchar_t>(0xE9));
        // The tail length keeps the byte text at 3000, while the wide text is one unit shorter
        // because two bytes became one unit.
        wide.append(3000 - at - 2, L'a');
        EXPECT_EQ(Utf8ToWide(utf8), wide) << at;
        EXPECT_EQ(WideToUtf8(wide), utf8) << at;

        std::string four(3000, 'b');
        four.replace(at, 4, "\xF0\x9F\x98\x80");
        std::wstring fourWide(at, L'b');
        fourWide += Units({0xD83D, 0xDE00});
        fourWide.append(3000 - at - 4, L'b');
        EXPECT_EQ(Utf8ToWide(four), fourWide) << at;
        EXPECT_EQ(WideToUtf8(fourWide), four) << at;

        // A truncated sequence right before the edge, ASCII after it.
        std::string cut(3000, 'c');
        // The two bytes of a three-byte sequence are followed by 'c', which cannot continue it, so
        // each byte becomes U+FFFD.
        cut.replace(at, 2, "\xE2\x82");
        std::wstring cutWide(at, L'c');
        cutWide += Units({0xFFFD, 0xFFFD});
        cutWide.append(3000 - at - 2, L'c');
        EXPECT_EQ(Utf8ToWide(cut), cutWide) << at;

        // A high surrogate at the edge followed by ASCII, and by a low surrogate.
        std::wstring lone(3000, L'd');
        lone[at] = static_cast<wchar_t>(0xD83D);
        std::string loneUtf8(at, 'd');
        loneUtf8 += "\xEF\xBF\xBD";
        loneUtf8.append(3000 - at - 1, 'd');
        EXPECT_EQ(WideToUtf8(lone), loneUtf8) << at;
    }
    // The é of a 3000-byte text at offsets 1023 and 1024 becomes unit 1023.
    std::string text(3000, 'x');
    text.replace(1023, 2, "\xC3\xA9");
    const std::wstring wide = Utf8ToWide(text);
    // Two bytes became one unit, so 3000 bytes give 2999 units.
    ASSERT_EQ(wide.size(), 2999u);
    EXPECT_EQ(static_cast<unsigned>(wide[1023]), 0xE9u);
    EXPECT_EQ(static_cast<unsigned>(wide[1024]), static_cast<unsigned>('x'));
}

// A name mixing 2- and 4-byte sequences must survive UTF-8 → path → UTF-8, the wide route, and
// filename extraction.
TEST(Text, Paths) {
    const std::string name = "d\xC3\xA9j\xC3\xA0 \xF0\x9F\x98\x80.json";
    const auto path = wn::platform::PathFromUtf8(name);
    EXPECT_EQ(wn::platform::PathToUtf8(path), name);
    EXPECT_EQ(wn::platform::PathToWide(path), Utf8ToWide(name));
    EXPECT_EQ(wn::platform::PathToUtf8(wn::platform::PathFromWide(Utf8ToWide(name))), name);
    EXPECT_EQ(wn::platform::PathToUtf8(wn::platform::PathFromUtf8("folder/file.txt").filename()), "file.txt");
    // Ill-formed text never throws.
    EXPECT_NO_THROW(wn::platform::PathFromUtf8("\xFF\xFE"));
    EXPECT_NO_THROW(wn::platform::PathToUtf8(wn::platform::PathFromWide(Units({0xD800, 0x41}))));
}

TEST(Text, PostProcessWithoutHookKeepsBytes) {
    const std::string message = "bad \xFF\xC0 bytes \xED\xA0\x80";
    // With no hook installed, ill-formed bytes are returned as given rather than replaced with
    // U+FFFD.
    EXPECT_EQ(wn::platform::PostProcessUtf8(message), message);
    EXPECT_EQ(wn::platform::PostProcessUtf8(""), "");
}

}  // namespace
