#include "support/AppFixture.h"

#include "platform/Files.h"
#include "platform/LaunchOptions.h"

#include <QTcpSocket>
#include <QTest>

AppFixture::AppFixture()
{
    for (const QString &bundle : BreloData::getEpubReader())
        Files::write(installFolder.filePath("data/" + bundle + "/scripts/reader.js"), "// reader");
    QImage cover(154, 189, QImage::Format_RGB32);
    cover.fill(0xE8F5FC);
    QDir(installFolder.path()).mkpath(BreloData::getEpubCover());
    cover.save(installFolder.filePath(BreloData::getEpubCover() + BreloData::getEpubCoverFile()));
    sites.home = sites.proxy = sites.badges = web.address("");
}

AppFixture::~AppFixture()
{
    end();
}

void AppFixture::construct(const Device &device)
{
    end();
    SharedData::restoreStartValues();
    BreloData::useSites(sites);
    const LaunchOptions options{.os = device.os, .size = device.size, .dpi = device.dpi};
    app = std::make_unique<BreloBook>(Platform{.storageFolder = folder.path(),
                                               .installFolder = installFolder.path(),
                                               .screen = options.applyTo({}),
                                               .pickPort = [this] { return port; },
                                               .clock = clock,
                                               .webViews = webViews,
                                               .lifecycle = lifecycle,
                                               .clipboard = clipboard,
                                               .urlOpener = urlOpener,
                                               .keyStore = keyStore});
}

void AppFixture::launch(const Device &device)
{
    construct(device);
    app->start();
    clock.advance(1s);
    ASSERT_TRUE(waitFor([this] { return !screens().splash.visible(); }));
}

void AppFixture::openWindow()
{
    view = std::make_unique<QQuickView>();
    window = std::make_unique<WindowDriver>(*view);
    content = std::make_unique<AppWindow>(*view, *app);
    content->buildScreens();
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
}

void AppFixture::logIn(const QString &loginType)
{
    db().updateSettingCognitoID({.loginType = loginType,
                                 .loginEmail = "ann@example.org",
                                 .loginWithID = "ann",
                                 .loginWithName = "Ann Lee",
                                 .cognitoID = "id:ann",
                                 .loginToken = "secret token"});
    SharedData::setLoginStatus(true);
}

QByteArray AppFixture::request(const QString &target)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, app->server().port());
    socket.write("GET " + target.toUtf8() + " HTTP/1.1\r\nConnection: close\r\n\r\n");
    EXPECT_TRUE(waitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }));
    return socket.readAll();
}

QStringList AppFixture::shown() const
{
    QStringList names;
    for (const Screen *screen : screens().all()) {
        if (screen->visible() && screen != &screens().footer())
            names << screen->objectName();
    }
    return names;
}

void AppFixture::end()
{
    window.reset();
    content.reset();
    view.reset();
    app.reset();
}
