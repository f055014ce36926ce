#pragma once

#include "AppWindow.h"
#include "BreloBook.h"
#include "components/parva/AllScreens.h"
#include "support/FakePlatform.h"
#include "support/StoreFixture.h"
#include "support/TestWebServer.h"

#include <QQuickView>

/// The whole application on a manual clock and with scripted web views, for tests and benchmarks. Its files,
/// sockets and database are real. A step that fails throws.
class TestApp
{
public:
    struct Device {
        QString os = "windows";
        QSize size{1024, 768};
        double dpi = 96;
    };
    static inline const Device phone{"ios", {375, 667}, 163};

    TestApp();
    virtual ~TestApp() = default;

    /// Constructs the application, ending a running one first; nothing has started yet.
    void construct(const Device &device);
    /// Constructs and starts it, up to its first page.
    void launch(const Device &device);
    void launch() { launch({}); }
    /// Shows the application in `view`, which is made now unless the caller has made it.
    void showWindow();

    void select(const QString &pageId) { app->router().pageSelect(pageId); }
    Screens &screens() const { return app->screens(); }
    static SqliteBrelo &db() { return SqliteBrelo::getInstance(); }
    ScriptedWebView &online() const { return static_cast<ScriptedWebView &>(app->webViews().onlineSwv()); }
    ScriptedWebView &offline() const { return static_cast<ScriptedWebView &>(app->webViews().offlineSwv()); }

    QTemporaryDir folder;
    QTemporaryDir installFolder;
    StorageLayout storage{folder.path()};
    /// Plays the home site, the proxy site and the badge host.
    TestWebServer web;
    Sites sites{.account = "http://account.test", .library = "http://library.test"};
    ManualClock clock;
    ScriptedWebViews webViews;
    FakeLifecycle lifecycle;
    FakeClipboard clipboard;
    FakeUrlOpener urlOpener;
    FakeKeyStore keyStore;
    quint16 port = 0;     ///< what the server is told to listen on; 0 for any free port
    QList<quint16> ports; ///< drawn before `port`, one for each listen
    std::unique_ptr<BreloBook> app;
    std::unique_ptr<QQuickView> view;
    std::unique_ptr<AppWindow> content;

protected:
    virtual void end();
};
