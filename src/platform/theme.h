#pragma once
// The framework's default user-interface theme (a dark palette, two font families and a set of metrics)
// and the name of the theme in use. Nothing in this program draws with the theme; crash reports print
// the theme name.

#include <array>
#include <string>
#include <string_view>

namespace wn::platform {

struct ThemeColor {
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
    float alpha = 1.0f;
};

struct ThemeDefaults {
    ThemeDefaults();

    std::array<ThemeColor, 99> colors;
    std::wstring_view uiFontFamily;
    std::wstring_view monoFontFamily;
    std::array<float, 34> metrics;
    std::array<ThemeColor, 8> overlayColors;
    bool overlaysEnabled = false;
    std::array<float, 24> layoutValues;
    bool compactLayout = false;
    ThemeColor canvasColor;
    bool highContrast = false;
    std::array<float, 8> reserved;
};

// The process-wide theme, built during static initialisation, and the untouched copy made right after it.
const ThemeDefaults& CurrentTheme();
const ThemeDefaults& BaselineTheme();

// Name of the theme in use: "dark" unless a host changes it.
std::string& ThemeSetting();

}  // namespace wn::platform
