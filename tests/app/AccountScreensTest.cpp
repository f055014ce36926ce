#include "support/AppFixture.h"

using AccountScreens = AppFixture;

TEST_F(AccountScreens, LookRight)
{
    for (const Device &device : {Device(), phone}) {
        launch(device);
        openWindow();
        select("FtLoginScreen");
        window->screenshot("login-" + device.os);
        window->click("login_laterBtn");
        window->click("FtSettingBtn");
        window->screenshot("settings-out-" + device.os);
    }
    logIn();
    select("FtSettingBtn");
    window->screenshot("settings-in");
}
