#include "journeys/Journey.h"

class Reading : public Journey, public testing::WithParamInterface<const char *>
{};

TEST_P(Reading, ABookComesFromTheLibraryAndOpensOfflineAfterARestart)
{
    {
        RealApp brelo(device(GetParam()));
        brelo.window.click("login_laterBtn");
        brelo.download("night-sky");
        brelo.openBook("night-sky");
        brelo.turnPage();
        brelo.window.screenshot(QString("reader-") + GetParam());
        brelo.leaveBook();
    }
    sites.reset();
    RealApp brelo(device(GetParam()));
    brelo.window.click("login_laterBtn");
    brelo.openBook("night-sky");
    EXPECT_EQ(brelo.reader.textOf("#title"), "The Night Sky");
}

INSTANTIATE_TEST_SUITE_P(On, Reading, testing::Values("android", "ios", "mac", "windows"),
                         [](const auto &os) { return os.param; });
