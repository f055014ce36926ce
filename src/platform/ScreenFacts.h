#pragma once

#include <QSize>
#include <QString>

/// What the platform reports about the device, once, before the layout is built.
struct ScreenFacts {
    /// Begins with "Mac" or "Windows" on those systems.
    QString osDescription;
    /// The runtime's version text; begins with "IOS" on that system.
    QString versionText;
    /// The application's area at start, in pixels.
    QSize area;
    /// The whole screen, in pixels.
    QSize resolution;
    double dpi = 96;

    /// The density rounded to one of the classes 160, 240 and 320.
    int densityClass() const { return dpi < 200 ? 160 : dpi < 280 ? 240 : 320; }
};
