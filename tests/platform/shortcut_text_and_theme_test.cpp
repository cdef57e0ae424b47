/*
 * Checks that shortcut text is rewritten for each keyboard style, and that the default theme holds
 * its expected palette, fonts and metrics. The shortcut table runs text through
 * ShortcutDisplayText, which fills placeholders and renames modifiers. NormalizeShortcutModifiers
 * is shown to rename modifiers while leaving placeholders for a later step. The theme test samples
 * chosen slots and checks every colour channel lies in 0..1.
 */
#include "platform/shortcut_text.h"
#include "platform/theme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace wn::platform {
namespace {

// One row of the table: input text, target style and the exact text expected back.
struct ShortcutCase {
    const wchar_t* text;
    ShortcutStyle style;
    const wchar_t* expected;
};

TEST(ShortcutDisplayText, RewritesPlaceholdersAndModifiersForEachStyle) {
    const ShortcutCase cases[] = {
        {L"{Primary}+{Shift}+S", ShortcutStyle::Windows, L"Ctrl+Shift+S"},
        {L"Cmd+K", ShortcutStyle::Windows, L"Ctrl+K"},
        {L"Command+K", ShortcutStyle::Windows, L"Ctrl+K"},
        {L"Option+drag", ShortcutStyle::Windows, L"Alt+drag"},
        {L"Control+X", ShortcutStyle::Windows, L"Control+X"},
        {L"{Alternate} duplicates", ShortcutStyle::Windows, L"Alt duplicates"},
        {L"Ctrl+Z", ShortcutStyle::Mac, L"Cmd+Z"},
        {L"Control+Z", ShortcutStyle::Mac, L"Cmd+Z"},
        {L"Command+Z", ShortcutStyle::Mac, L"Cmd+Z"},
        {L"Alt+drag", ShortcutStyle::Mac, L"Option+drag"},
        {L"{Alternate}", ShortcutStyle::Mac, L"Option"},
        {L"{Primary}+{Shift}+S", ShortcutStyle::Mac, L"Cmd+Shift+S"},
        // Placeholders are case-sensitive; plain text passes through.
        {L"{primary}+S", ShortcutStyle::Windows, L"{primary}+S"},
        {L"no shortcut here", ShortcutStyle::Mac, L"no shortcut here"},
        {L"", ShortcutStyle::Windows, L""},
        // Every occurrence, not just the first.
        {L"Cmd+A, Cmd+B and {Primary}/{Primary}", ShortcutStyle::Windows, L"Ctrl+A, Ctrl+B and Ctrl/Ctrl"},
        // The Mac rewrite of Ctrl+ must not be undone by a later rule, nor loop on its own output.
        {L"Ctrl+Alt+X", ShortcutStyle::Mac, L"Cmd+Option+X"},
        // Any style other than Mac behaves like Windows.
        {L"Cmd+K", static_cast<ShortcutStyle>(7), L"Ctrl+K"},
    };
    for (const ShortcutCase& c : cases) {
        // The row index is taken by pointer difference from the start of the array, so a failure
        // names which row broke.
        EXPECT_EQ(ShortcutDisplayText(c.text, c.style), c.expected)
            << "style " << static_cast<int>(c.style) << ", text index " << (&c - cases);
    }
}

TEST(NormalizeShortcutModifiers, LeavesPlaceholdersAlone) {
    // The braces stay in the output, which shows that only modifier words are renamed and
    // placeholder expansion is left to ShortcutDisplayText.
    EXPECT_EQ(NormalizeShortcutModifiers(L"{Primary}+Cmd+K", ShortcutStyle::Windows), L"{Primary}+Ctrl+K");
    EXPECT_EQ(NormalizeShortcutModifiers(L"{Alternate}+Alt+K", ShortcutStyle::Mac), L"{Alternate}+Option+K");
}

TEST(ThemeDefaults, HoldsTheDarkPaletteFontsAndMetrics) {
    const ThemeDefaults theme;
    EXPECT_EQ(theme.uiFontFamily, L"Inter");
    EXPECT_EQ(theme.monoFontFamily, L"JetBrains Mono");
    // Converts a 0–255 channel byte to the float form the theme stores; for example, 0x0e is 14,
    // giving 14 / 255 ≈ 0.0549.
    auto channel = [](int value) { return static_cast<float>(value) / 255.0f; };
    EXPECT_FLOAT_EQ(theme.colors[0].red, channel(0x0e));
    EXPECT_FLOAT_EQ(theme.colors[1].blue, channel(0x1e));
    EXPECT_FLOAT_EQ(theme.colors[12].green, channel(0xec));
    // These slots are expected to share slot 12's red channel.
    for (int slot : {15, 42, 84, 85, 95}) EXPECT_FLOAT_EQ(theme.colors[slot].red, theme.colors[12].red) << slot;
    EXPECT_FLOAT_EQ(theme.colors[7].alpha, 0.0f);
    EXPECT_FLOAT_EQ(theme.colors[41].alpha, 0.65f);
    EXPECT_FLOAT_EQ(theme.colors[55].alpha, 0.045f);
    EXPECT_FLOAT_EQ(theme.colors[55].red, 1.0f);
    EXPECT_FLOAT_EQ(theme.colors[96].red, theme.colors[32].red);
    EXPECT_FLOAT_EQ(theme.colors[97].green, theme.colors[31].green);
    EXPECT_FLOAT_EQ(theme.colors[98].alpha, 0.42f);
    EXPECT_FLOAT_EQ(theme.metrics[0], 13.0f);
    EXPECT_FLOAT_EQ(theme.metrics[5], 1.5f);
    EXPECT_FLOAT_EQ(theme.metrics[29], 140.0f);
    EXPECT_FLOAT_EQ(theme.layoutValues[2], 0.46f);
    EXPECT_FLOAT_EQ(theme.layoutValues[23], 1.0f);
    // EXPECT_NEAR with 1e-6 accepts a small difference where EXPECT_FLOAT_EQ would demand equality
    // within four units in the last place.
    EXPECT_NEAR(theme.canvasColor.red, theme.colors[1].red, 1e-6);
    EXPECT_FLOAT_EQ(theme.overlayColors[3].alpha, 1.0f);
    EXPECT_FALSE(theme.overlaysEnabled);
    // Every colour in the palette, not just the sampled slots, must have all four channels within
    // 0..1.
    for (const ThemeColor& color : theme.colors) {
        for (float v : {color.red, color.green, color.blue, color.alpha}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LE(v, 1.0f);
        }
    }
    // With no theme change applied, the baseline and current themes must agree on every metric;
    // the comparison needs == on the metrics container.
    EXPECT_EQ(BaselineTheme().metrics, CurrentTheme().metrics);
    EXPECT_EQ(ThemeSetting(), "dark");
}

}  // namespace
}  // namespace wn::platform
