#pragma once

#include "support/TestApp.h"
#include "support/WindowDriver.h"

/// The application under test, with a driver for its window.
class AppFixture : public testing::Test, protected TestApp
{
protected:
    /// Shows the application in a real window, which `window` then drives.
    void openWindow();
    /// Stores an identity, as an earlier login would have.
    void logIn(const QString &loginType = "google");
    /// Asks the loopback server for a target such as "/testlog?{...}" and gives the whole reply.
    QByteArray request(const QString &target);

    /// The names of the screens that are shown, without the footer.
    QStringList shown() const;

    std::unique_ptr<WindowDriver> window;

private:
    void end() override;
};
