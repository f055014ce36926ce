/*
 * Builds the whole application over fakes and temporary folders, then starts, shows and ends it.
 * `launch` builds on `construct`, and `showWindow` needs an application that one of them has made.
 * The folders belong to the TestApp, so an application constructed later finds the files of the
 * one before.
 */
#include "support/TestApp.h"

#include "platform/Files.h"
#include "platform/LaunchOptions.h"

#include <QTest>

TestApp::TestApp()
{
    for (const QString &bundle : BreloData::getEpubReader())
        Files::write(installFolder.filePath("data/" + bundle + "/scripts/reader.js"), "// reader");
    QImage cover(154, 189, QImage::Format_RGB32);
    cover.fill(0xE8F5FC);
    QDir(installFolder.path()).mkpath(BreloData::getEpubCover());
    cover.save(installFolder.filePath(BreloData::getEpubCover() + BreloData::getEpubCoverFile()));
    sites.home = sites.proxy = sites.badges = web.address("");
}

void TestApp::construct(const Device &device)
{
    end();
    // Follows `end`, so that changes the old application made to the shared state do not reach the
    // new one.
    SharedData::restoreStartValues();
    BreloData::useSites(sites);
    const LaunchOptions options{.os = device.os, .size = device.size, .dpi = device.dpi};
    app = std::make_unique<BreloBook>(
        Platform{.storageFolder = folder.path(),
                 .installFolder = installFolder.path(),
                 .screen = options.applyTo({}),
                 .pickPort = [this] { return ports.isEmpty() ? port : ports.takeFirst(); },
                 .clock = clock,
                 .webViews = webViews,
                 .lifecycle = lifecycle,
                 .clipboard = clipboard,
                 .urlOpener = urlOpener,
                 .keyStore = keyStore});
}

void TestApp::launch(const Device &device)
{
    construct(device);
    app->start();
    // The clock moves by hand, so it is advanced before the real wait for the splash screen to go.
    clock.advance(1s);
    if (!waitFor([this] { return !screens().splash.visible(); }))
        throw std::runtime_error("the application did not start");
}

void TestApp::showWindow()
{
    if (!view)
        view = std::make_unique<QQuickView>();
    content = std::make_unique<AppWindow>(*view, *app);
    content->buildScreens();
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get()))
        throw std::runtime_error("the window did not appear");
}

void TestApp::end()
{
    // The AppWindow was built on the view and the application, so it goes before both.
    content.reset();
    view.reset();
    app.reset();
}
