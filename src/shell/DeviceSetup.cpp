#include "shell/DeviceSetup.h"

#include "shell/ShellLog.h"
#include "store/SharedData.h"

#include <cmath>

namespace {

constexpr int largeResolution = 1300;

QString systemOf(const ScreenFacts &screen)
{
    const QString osWord = DeviceSetup::returnFirstWord(screen.osDescription);
    if (osWord == "Mac" || osWord == "Windows")
        return osWord.toUpper();
    return DeviceSetup::returnFirstWord(screen.versionText) == "IOS" ? "IOS" : "ANDROID";
}

bool isPhone(const ScreenFacts &screen)
{
    const double diagonal = std::hypot(screen.area.width() / screen.dpi, screen.area.height() / screen.dpi);
    return std::round(diagonal * 100) / 100 < SharedData::getQuindoBaseSize("deviceInch");
}

LayoutMetrics headerAndFooterSizes(const ScreenFacts &screen, bool phone, double density)
{
    const auto inches = [&](const QString &name) {
        return SharedData::getQuindoBaseSize(name + (phone ? "Inch_s" : "Inch_t"));
    };
    const auto pixels = [&](const QString &name) { return int(inches(name) * density); };
    const double setFtGapSpaceInch = (screen.area.width() / screen.dpi - 4 * inches("setFtHeight")) / 5;
    return {.setHdHeight = pixels("setHdHeight"),
            .setHdButtonHeight = pixels("setHdButtonHeight"),
            .setHdGapSpace = pixels("setHdGapSpace"),
            .setHdLeftSpace = pixels("setHdLeftSpace"),
            .setHdRightSpace = pixels("setHdRightSpace"),
            .setFtHeight = pixels("setFtHeight"),
            .setFtButtonHeight = pixels("setFtButtonHeight"),
            .setFtGapSpace = int(setFtGapSpaceInch * density),
            .setFtRightSpace = pixels("setFtRightSpace"),
            .densityClass = screen.densityClass()};
}

} // namespace

LayoutMetrics DeviceSetup::classify(const ScreenFacts &screen)
{
    const QString system = systemOf(screen);
    const bool desktop = system == "MAC" || system == "WINDOWS";
    const bool phone = isPhone(screen);
    const bool large =
        !desktop && std::max(screen.resolution.width(), screen.resolution.height()) > largeResolution;

    SharedData::setDeviceType(phone ? "smartPhone" : "tablet");
    SharedData::setDeviceOS(system);
    SharedData::setIsMacOS(system == "MAC");
    SharedData::setEpubReaderName(system == "IOS" ? "iosreader" : "mainreader");
    SharedData::setEbookPageView(desktop ? "FtEbookBtn" : "FtEbookBtnFileIO");

    LayoutMetrics metrics = headerAndFooterSizes(screen, phone, desktop ? screen.densityClass() : screen.dpi);
    metrics.gapDevice = large ? 20 : int(SharedData::getQuindoBaseSize("gapDevice"));
    if (system == "IOS")
        metrics.getStatusBarHeight = metrics.offlineSpace = large ? 40 : 20;
    shellLog().info("getDeviceInfo", system, "inset", metrics.getStatusBarHeight, "header",
                    metrics.setHdHeight, screen.area);
    return metrics;
}

QString DeviceSetup::returnFirstWord(const QString &text)
{
    const qsizetype blank = text.indexOf(' ');
    return blank > 0 ? text.left(blank) : text;
}
