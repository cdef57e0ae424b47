#pragma once
// Where every control of the crash dialog goes, in pixels, for a DPI, a work area and the widths
// of the button captions: the dialog's arithmetic apart from the window system.

#include <array>

namespace wn::crash {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

// The buttons in flow order: Copy Details, Copy Crash Logs, Save Crash Logs, Open Report Folder, Get Help.
constexpr std::array<int, 5> kCrashDialogFlowIds = {100, 104, 103, 101, 102};
constexpr int kCrashDialogCloseId = 2;

struct CrashDialogLayoutInput {
    int dpi = 96;
    bool workAreaKnown = false;
    PixelRect workArea;
    std::array<int, 5> captionWidths{};  // in flow order; measured with the dialog's font
    int closeCaptionWidth = 0;
    bool hasHelp = false;
    // How far the window reaches beyond its client area on each side, at this DPI.
    int frameLeft = 0;
    int frameTop = 0;
    int frameRight = 0;
    int frameBottom = 0;
};

struct CrashDialogLayout {
    PixelRect window;  // in screen coordinates
    int clientWidth = 0;
    int clientHeight = 0;
    PixelRect icon;
    PixelRect headline;
    PixelRect message;
    PixelRect details;
    std::array<PixelRect, 5> buttons{};  // flow order; Get Help stays empty without a help target
    PixelRect close;
    int rows = 0;
};

// n scaled from 96 DPI, rounded as MulDiv rounds.
int ScaleForDpi(int n, int dpi);
CrashDialogLayout LayoutCrashDialogControls(const CrashDialogLayoutInput& input);

}  // namespace wn::crash
