/*
 * Checks the crash dialog's computed layout against pixel values worked out by hand. At 96 dpi the
 * client is 960 x 680, controls sit on a 16-pixel margin with 8-pixel gaps, and buttons wrap into
 * extra rows when the work area is narrow. Every length scales linearly with dpi. Each case builds
 * its input through Wide and compares whole rectangles, so a change to any margin, gap or minimum
 * width shows up as a numeric mismatch.
 */
#include "crash/crash_dialog_layout.h"

#include <gtest/gtest.h>

namespace wn::crash {
namespace {

// Builds an input for a 1920 x 1040 work area with five caption widths, all multiplied by dpi/96;
// the frame sizes stay unscaled, so window rectangles are not expected to scale exactly with dpi.
CrashDialogLayoutInput Wide(int dpi, bool help) {
    CrashDialogLayoutInput in;
    in.dpi = dpi;
    in.workAreaKnown = true;
    in.workArea = {0, 0, 1920 * dpi / 96, 1040 * dpi / 96};
    in.captionWidths = {70 * dpi / 96, 90 * dpi / 96, 100 * dpi / 96, 110 * dpi / 96, 50 * dpi / 96};
    in.closeCaptionWidth = 30 * dpi / 96;
    in.hasHelp = help;
    in.frameLeft = in.frameRight = 3;
    in.frameTop = 26;
    in.frameBottom = 3;
    return in;
}

TEST(CrashDialogLayout, At96DotsPerInch) {
    const CrashDialogLayout layout = LayoutCrashDialogControls(Wide(96, true));
    EXPECT_EQ(layout.clientWidth, 960);
    EXPECT_EQ(layout.clientHeight, 680);
    // The window adds the frames to the client, 960 + 3 + 3 = 966 by 680 + 26 + 3 = 709, and is
    // centred in the work area.
    EXPECT_EQ(layout.window, (PixelRect{(1920 - 966) / 2, (1040 - 709) / 2, 966, 709}));
    EXPECT_EQ(layout.icon, (PixelRect{16, 16, 32, 32}));
    // Text starts right of the icon, at 16 + 32 + 16 = 64, and runs to the right margin, 960 - 64
    // - 16 = 880.
    EXPECT_EQ(layout.headline, (PixelRect{64, 18, 880, 22}));
    EXPECT_EQ(layout.message, (PixelRect{64, 44, 880, 44}));
    EXPECT_EQ(layout.rows, 1);
    // Widths: max(96, caption + 28).
    EXPECT_EQ(layout.buttons[0], (PixelRect{16, 634, 98, 30}));
    EXPECT_EQ(layout.buttons[1], (PixelRect{122, 634, 118, 30}));
    EXPECT_EQ(layout.buttons[2], (PixelRect{248, 634, 128, 30}));
    EXPECT_EQ(layout.buttons[3], (PixelRect{384, 634, 138, 30}));
    EXPECT_EQ(layout.buttons[4], (PixelRect{530, 634, 96, 30}));
    // Close is right-aligned at 960 - 16 - 96 = 848, its 30-pixel caption also lifted to the 96
    // minimum.
    EXPECT_EQ(layout.close, (PixelRect{848, 634, 96, 30}));
    // The details box starts 8 below the message (44 + 44 + 8 = 96) and stops 8 above the button
    // row.
    EXPECT_EQ(layout.details, (PixelRect{16, 96, 928, 634 - 96 - 8}));
}

TEST(CrashDialogLayout, At144EveryLengthIsOneAndAHalfTimes) {
    const CrashDialogLayout small = LayoutCrashDialogControls(Wide(96, true));
    const CrashDialogLayout large = LayoutCrashDialogControls(Wide(144, true));
    // 24 and 45 are exact, so the scaled comparisons below involve no rounding.
    EXPECT_EQ(ScaleForDpi(16, 144), 24);
    EXPECT_EQ(ScaleForDpi(30, 144), 45);
    const auto scaled = [](PixelRect r) {
        return PixelRect{r.x * 3 / 2, r.y * 3 / 2, r.width * 3 / 2, r.height * 3 / 2};
    };
    EXPECT_EQ(large.icon, scaled(small.icon));
    EXPECT_EQ(large.headline, scaled(small.headline));
    EXPECT_EQ(large.message, scaled(small.message));
    EXPECT_EQ(large.details, scaled(small.details));
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(large.buttons[i], scaled(small.buttons[i])) << i;
    EXPECT_EQ(large.close, scaled(small.close));
}

TEST(CrashDialogLayout, WithoutHelpTheButtonLeavesTheFlow) {
    const CrashDialogLayout layout = LayoutCrashDialogControls(Wide(96, false));
    // Without help the last slot stays an all-zero rectangle, and the other buttons keep their
    // places, the fourth still ending at 384 + 138 = 522.
    EXPECT_EQ(layout.buttons[4], PixelRect{});
    EXPECT_EQ(layout.buttons[3].x + layout.buttons[3].width, 522);
}

TEST(CrashDialogLayout, NarrowWorkAreaWrapsTheButtons) {
    CrashDialogLayoutInput in = Wide(96, true);
    in.workArea = {100, 50, 600, 700};
    const CrashDialogLayout wide = LayoutCrashDialogControls(Wide(96, true));
    const CrashDialogLayout narrow = LayoutCrashDialogControls(in);
    // The client is capped at nine tenths of the 600 x 700 work area: 540 x 630.
    EXPECT_EQ(narrow.clientWidth, 540);
    EXPECT_EQ(narrow.clientHeight, 630);
    // Limit: 540 - 32 - 96 - 8 = 404: 98+8+118+8+128 = 360 fits, the next does not.
    EXPECT_EQ(narrow.rows, 2);
    EXPECT_EQ(narrow.buttons[3].x, 16);
    EXPECT_EQ(narrow.buttons[3].y, narrow.buttons[0].y + 30 + 8);
    // The last row lines up with Close on the bottom margin, and the first row moves up by one row
    // height plus a gap, 38 pixels.
    EXPECT_EQ(narrow.close.y, 630 - 30 - 16);
    EXPECT_EQ(narrow.buttons[3].y + 30 + 16, 630);
    // The details box gives up one row and one gap.
    EXPECT_EQ(narrow.details.height, (630 - 30 - 16 - 96 - 8) - 38);
    EXPECT_EQ(wide.details.height, 634 - 96 - 8);
    // The 546-wide window (540 + 6) is centred inside a work area that starts at x = 100.
    EXPECT_EQ(narrow.window.x, 100 + (600 - 546) / 2);
}

TEST(CrashDialogLayout, UnknownWorkAreaFallsBackToAScaledScreen) {
    CrashDialogLayoutInput in = Wide(144, true);
    in.workAreaKnown = false;
    const CrashDialogLayout layout = LayoutCrashDialogControls(in);
    // A 1920 x 1200 area: 9/10 of it is more than the scaled 960 x 680.
    EXPECT_EQ(layout.clientWidth, 1440);
    EXPECT_EQ(layout.clientHeight, 1020);
    in.dpi = 96;
    const CrashDialogLayout plain = LayoutCrashDialogControls(in);
    // At 96 dpi the fallback area is 1280 wide and starts at x = 0.
    EXPECT_EQ(plain.window.x, (1280 - plain.window.width) / 2);
}

}  // namespace
}  // namespace wn::crash
