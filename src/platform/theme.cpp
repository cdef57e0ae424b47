/*
 * Builds the process-wide default theme and keeps an unchanged copy of it. The ThemeDefaults
 * constructor copies a fixed 99-entry palette, which C turns into float colours at compile time,
 * and fills in the font names, metric tables, canvas colour and overlays. Two file-local const
 * globals hold the theme and its copy, and the accessors hand out references to them. ThemeSetting
 * keeps the theme name in a function-local static that callers may overwrite.
 */
#include "platform/theme.h"

#include <cstdint>

namespace wn::platform {

namespace {

// Unpacks a 0xRRGGBB value by shifting and masking each byte and dividing it by 255, so every
// channel lands in 0..1. For example, 0xFF8000 gives red 1.0, green 128/255 ≈ 0.502 and blue 0.0.
// Bits above the low 24 are masked away.
constexpr ThemeColor C(std::uint32_t rgb, float alpha) {
    return ThemeColor{static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                      static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// colors is copy-initialised from this array, so its size must stay 99 to match
// ThemeDefaults::colors. The trailing numbers are the entry indices. Several colours repeat at
// different indices, and alpha is below 1 only in the translucent entries.
constexpr std::array<ThemeColor, 99> kPalette{{
    C(0x0e1013, 1.0f),    // 0
    C(0x16191e, 1.0f),    // 1
    C(0x1a1e24, 1.0f),    // 2
    C(0x353c46, 1.0f),    // 3
    C(0x3f4752, 1.0f),    // 4
    C(0x4a5360, 1.0f),    // 5
    C(0x5a6472, 1.0f),    // 6
    C(0x000000, 0.0f),    // 7
    C(0x8994a1, 1.0f),    // 8
    C(0xa6b0bb, 1.0f),    // 9
    C(0xc3cbd3, 1.0f),    // 10
    C(0xdde3e8, 1.0f),    // 11
    C(0xf2ec3a, 1.0f),    // 12
    C(0x262b33, 1.0f),    // 13
    C(0x2d333c, 1.0f),    // 14
    C(0xf2ec3a, 1.0f),    // 15
    C(0x3f4752, 1.0f),    // 16
    C(0x4a5360, 1.0f),    // 17
    C(0x5a6472, 1.0f),    // 18
    C(0xe6eef2, 1.0f),    // 19
    C(0x07080a, 1.0f),    // 20
    C(0xa6b0bb, 1.0f),    // 21
    C(0xc3cbd3, 1.0f),    // 22
    C(0xdde3e8, 1.0f),    // 23
    C(0x20242b, 1.0f),    // 24
    C(0x262b33, 1.0f),    // 25
    C(0x2d333c, 1.0f),    // 26
    C(0x353c46, 1.0f),    // 27
    C(0x3f4752, 1.0f),    // 28
    C(0x4a5360, 1.0f),    // 29
    C(0x3ce57f, 1.0f),    // 30
    C(0xff9b3d, 1.0f),    // 31
    C(0xff4b3e, 1.0f),    // 32
    C(0xa6b0bb, 1.0f),    // 33
    C(0x4f9fe8, 1.0f),    // 34
    C(0xdde3e8, 1.0f),    // 35
    C(0x20242b, 1.0f),    // 36
    C(0x262b33, 1.0f),    // 37
    C(0x2d333c, 1.0f),    // 38
    C(0x353c46, 1.0f),    // 39
    C(0x3f4752, 1.0f),    // 40
    C(0x000000, 0.65f),   // 41
    C(0xf2ec3a, 1.0f),    // 42
    C(0x6d7886, 1.0f),    // 43
    C(0x8994a1, 1.0f),    // 44
    C(0xa6b0bb, 1.0f),    // 45
    C(0xc3cbd3, 1.0f),    // 46
    C(0xdde3e8, 1.0f),    // 47
    C(0x20242b, 1.0f),    // 48
    C(0x262b33, 1.0f),    // 49
    C(0x2d333c, 1.0f),    // 50
    C(0x353c46, 1.0f),    // 51
    C(0x3f4752, 1.0f),    // 52
    C(0x4a5360, 1.0f),    // 53
    C(0x5a6472, 1.0f),    // 54
    C(0xffffff, 0.045f),  // 55
    C(0x8994a1, 1.0f),    // 56
    C(0xa6b0bb, 1.0f),    // 57
    C(0xc3cbd3, 1.0f),    // 58
    C(0xdde3e8, 1.0f),    // 59
    C(0x20242b, 1.0f),    // 60
    C(0x262b33, 1.0f),    // 61
    C(0x2d333c, 1.0f),    // 62
    C(0x353c46, 1.0f),    // 63
    C(0x3f4752, 1.0f),    // 64
    C(0x4a5360, 1.0f),    // 65
    C(0x5a6472, 1.0f),    // 66
    C(0x6d7886, 1.0f),    // 67
    C(0x8994a1, 1.0f),    // 68
    C(0xa6b0bb, 1.0f),    // 69
    C(0xc3cbd3, 1.0f),    // 70
    C(0xdde3e8, 1.0f),    // 71
    C(0x20242b, 1.0f),    // 72
    C(0x262b33, 1.0f),    // 73
    C(0x2d333c, 1.0f),    // 74
    C(0x353c46, 1.0f),    // 75
    C(0x3f4752, 1.0f),    // 76
    C(0x4a5360, 1.0f),    // 77
    C(0x5a6472, 1.0f),    // 78
    C(0x6d7886, 1.0f),    // 79
    C(0x8994a1, 1.0f),    // 80
    C(0xa6b0bb, 1.0f),    // 81
    C(0xc3cbd3, 1.0f),    // 82
    C(0xdde3e8, 1.0f),    // 83
    C(0xf2ec3a, 1.0f),    // 84
    C(0xf2ec3a, 1.0f),    // 85
    C(0x2d333c, 1.0f),    // 86
    C(0x353c46, 1.0f),    // 87
    C(0x3f4752, 1.0f),    // 88
    C(0x4a5360, 1.0f),    // 89
    C(0x5a6472, 1.0f),    // 90
    C(0x6d7886, 1.0f),    // 91
    C(0x8994a1, 1.0f),    // 92
    C(0xa6b0bb, 1.0f),    // 93
    C(0xc3cbd3, 1.0f),    // 94
    C(0xf2ec3a, 1.0f),    // 95
    C(0xff4b3e, 0.42f),   // 96
    C(0xff9b3d, 0.42f),   // 97
    C(0x3ce57f, 0.42f),   // 98
}};

// The process-wide theme and its untouched copy, in this order: both live in this file so the copy
// is made after the build.
const ThemeDefaults gCurrentTheme{};
// Namespace-scope objects in one file are initialised in the order they are defined. Moving this
// line above gCurrentTheme would copy an object that is not yet built.
const ThemeDefaults gBaselineTheme = gCurrentTheme;

}  // namespace

// The braced lists hold exactly 34 metrics and 24 layout values, matching the array sizes; a
// shorter list would zero the remaining slots and a longer one would not compile. The font views
// point at string literals, which live for the whole program. reserved{} zeroes all eight floats.
ThemeDefaults::ThemeDefaults()
    : colors(kPalette),
      uiFontFamily(L"Inter"),
      monoFontFamily(L"JetBrains Mono"),
      metrics{13, 11, 15, 12, 1,  1.5f, 2, 4, 8,  12, 16, 16, 20,  24, 24, 12, 0,
              16, 4,  12, 32, 46, 0,    4, 6, 10, 28, 32, 44, 140, 26, 5,  0,  0},
      layoutValues{30,    236,   0.46f, 200, 10,  34,  60,  48,  56, 168, 6, 3,
                   0.26f, 0.35f, 0.72f, 90,  160, 340, 240, 160, 8,  140, 3, 1},
      canvasColor{0.0862745f, 0.0980392f, 0.117647f, 1.0f},
      reserved{} {
    // Sets all eight overlays to opaque black, while overlaysEnabled stays false.
    overlayColors.fill(ThemeColor{0.0f, 0.0f, 0.0f, 1.0f});
}

// Both accessors return the const globals defined above, which nothing can modify after they are
// built.
const ThemeDefaults& CurrentTheme() {
    return gCurrentTheme;
}
const ThemeDefaults& BaselineTheme() {
    return gBaselineTheme;
}

// The string is created on the first call and is returned by mutable reference, so a value a
// caller assigns is what every later call sees.
std::string& ThemeSetting() {
    static std::string setting = "dark";
    return setting;
}

}  // namespace wn::platform
