#pragma once

/// The sizes of the headers and the footer in pixels. They are computed once, before any screen exists.
struct LayoutMetrics {
    int setHdHeight = 0; ///< the status-bar inset lies within it
    int setHdButtonHeight = 0;
    int setHdGapSpace = 0;
    int setHdLeftSpace = 0;
    int setHdRightSpace = 0;
    int setFtHeight = 0;
    int setFtButtonHeight = 0;
    int setFtGapSpace = 0;
    int setFtRightSpace = 0;
    int setFtBottomSpace = 0;
    double originalSwfIconHeight = 85; ///< the height at which the footer icons are drawn
    int gapDevice = 10;
    int getStatusBarHeight = 0;
    int offlineSpace = 0; ///< the top edge of the reader
    int densityClass = 160;
};
