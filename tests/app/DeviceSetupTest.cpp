/*
 * Checks how the facts of a screen become a kind of device, a reader and layout sizes. describe
 * classifies the screen and joins the shared data and the returned sizes into one line, so that a
 * single comparison covers a whole case.
 */
#include "shell/DeviceSetup.h"
#include "support/StoreFixture.h"

namespace {

QString describe(const ScreenFacts &screen)
{
    // This comes before the shared data is read, so that the names below belong to the screen just
    // classified.
    const LayoutMetrics sizes = DeviceSetup::classify(screen);
    return QString("%1 %2 %3 %4 header %5 footer %6 gap %7 inset %8 spacing %9")
        .arg(SharedData::getDeviceOS(), SharedData::getDeviceType(), SharedData::getEpubReaderName(),
             SharedData::getEbookPageView())
        .arg(sizes.setHdHeight)
        .arg(sizes.setFtHeight)
        .arg(sizes.setFtGapSpace)
        .arg(sizes.getStatusBarHeight)
        .arg(sizes.gapDevice);
}

} // namespace

TEST(DeviceSetupTest, SizesAndReaderFollowTheDevice)
{
    // The first screen measures 2560 pixels from corner to corner, 9.70 inches at 264 dpi, and is
    // a tablet. The second has about 1530 pixels at 326 dpi, 4.69 inches, and is a smartPhone.
    const std::pair<ScreenFacts, const char *> cases[] = {
        {{"iPhone OS", "IOS 17", {1536, 2048}, {1536, 2048}, 264},
         "IOS tablet iosreader FtEbookBtnFileIO header 127 footer 98 gap 228 inset 40 spacing 20"},
        {{"iPhone OS", "IOS 17", {750, 1334}, {750, 1334}, 326},
         "IOS smartPhone iosreader FtEbookBtnFileIO header 132 footer 98 gap 70 inset 40 spacing 20"},
        {{" Mac", "IOS", {750, 1300}, {1300, 1300}, 326},
         "IOS smartPhone iosreader FtEbookBtnFileIO header 132 footer 98 gap 70 inset 20 spacing 10"},
        {{"Mac OS 14", "MAC", {1000, 800}, {2560, 1440}, 100},
         "MAC tablet mainreader FtEbookBtn header 77 footer 59 gap 272 inset 0 spacing 10"},
        {{"linux 12", "DEBIAN", {1000, 800}, {2560, 1440}, 100},
         "ANDROID tablet mainreader FtEbookBtnFileIO header 48 footer 37 gap 170 inset 0 spacing 20"}};
    for (const auto &[screen, expected] : cases)
        EXPECT_EQ(describe(screen), expected);
}

TEST(DeviceSetupTest, TheDiagonalIsRoundedToHundredthsOfAnInch)
{
    // Without a height the diagonal is the width. 5.994 inches becomes 5.99, and 5.996 becomes
    // 6.00, which counts as a tablet although the exact value is below 6.
    EXPECT_THAT(describe({.area = {5994, 0}, .dpi = 1000}), HasText("smartPhone"));
    EXPECT_THAT(describe({.area = {5996, 0}, .dpi = 1000}), HasText("tablet"));
}
