/*
 * Computes the pixel rectangle of each crash-dialog control from the input alone, with no
 * window-system calls. Every 96-DPI size goes through ScaleForDpi, the client area is capped by
 * the work area, and the flow buttons wrap into rows that leave room for Close on the right.
 */
#include "crash/crash_dialog_layout.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace wn::crash {

// Rounds half away from zero as MulDiv does: 3 at 120 DPI is 360/96 = 3.75 and becomes 4, and -3
// becomes -4.
int ScaleForDpi(int n, int dpi) {
    const std::int64_t product = static_cast<std::int64_t>(n) * dpi;
    const std::int64_t half = product >= 0 ? 48 : -48;
    return static_cast<int>((product + half) / 96);
}

CrashDialogLayout LayoutCrashDialogControls(const CrashDialogLayoutInput& in) {
    const auto S = [&](int n) { return ScaleForDpi(n, in.dpi); };
    CrashDialogLayout layout;

    std::array<int, 5> widths{};
    for (std::size_t i = 0; i < widths.size(); ++i) {
        // Get Help gets width 0 without a help target; the row loop skips it, so its rect stays
        // empty.
        const bool present = kCrashDialogFlowIds[i] != 102 || in.hasHelp;
        widths[i] = present ? std::max(S(96), in.captionWidths[i] + S(28)) : 0;
    }
    const int closeWidth = std::max(S(96), in.closeCaptionWidth + S(28));

    // With no known work area a 1280 by 800 area at the origin is assumed; at 96 DPI 90% of that
    // exceeds the caps, so the client is 960 by 680.
    const PixelRect work = in.workAreaKnown ? in.workArea : PixelRect{0, 0, S(1280), S(800)};
    const int W = std::min(S(960), work.width * 9 / 10);
    const int H = std::min(S(680), work.height * 9 / 10);
    layout.clientWidth = W;
    layout.clientHeight = H;
    const int windowWidth = W + in.frameLeft + in.frameRight;
    const int windowHeight = H + in.frameTop + in.frameBottom;
    layout.window = {work.x + (work.width - windowWidth) / 2, work.y + (work.height - windowHeight) / 2, windowWidth,
                     windowHeight};

    const int m = S(16);
    const int bh = S(30);
    const int g = S(8);
    layout.icon = {m, m, S(32), S(32)};
    const int x = m + S(32) + S(16);
    layout.headline = {x, m + S(2), W - x - m, S(22)};
    layout.message = {x, m + S(28), W - x - m, S(44)};

    // Rows of buttons, each as wide as fits beside Close.
    const int limit = (W - 2 * m) - closeWidth - g;
    std::vector<std::vector<std::size_t>> rows;
    int rowWidth = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (widths[i] == 0) continue;
        // A button starts a new row when it would pass the limit, and the first button of a row is
        // placed even if it alone is wider. With a limit of 464 and five 120-pixel buttons, three
        // fit (376), and the fourth would reach 504, so it wraps.
        if (rows.empty() || rowWidth + g + widths[i] > limit) {
            rows.push_back({i});
            rowWidth = widths[i];
        } else {
            rows.back().push_back(i);
            rowWidth += g + widths[i];
        }
    }
    const int R = static_cast<int>(rows.size());
    layout.rows = R;
    // The rows stack up from the bottom, so the last row's top works out to H - bh - m, the same
    // top as Close.
    const int firstRowTop = H - g * (R - 1) - R * bh - m;
    layout.details = {m, m + S(80), W - 2 * m, firstRowTop - (m + S(80)) - g};
    int top = firstRowTop;
    for (const auto& row : rows) {
        int left = m;
        for (std::size_t i : row) {
            layout.buttons[i] = {left, top, widths[i], bh};
            left += widths[i] + g;
        }
        top += bh + g;
    }
    layout.close = {W - m - closeWidth, H - bh - m, closeWidth, bh};
    return layout;
}

}  // namespace wn::crash
