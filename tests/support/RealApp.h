#pragma once

#include "AppWindow.h"
#include "BreloBook.h"
#include "platform/LaunchOptions.h"
#include "platform/qt/EngineWebView.h"
#include "support/FakeKeyStore.h"
#include "support/FakePlatform.h"
#include "support/PageDriver.h"

/// One run of the application in a real window, with the real web engine and the real clock, and the steps
/// that a learner takes in it. A step that cannot be taken throws.
class RealApp
{
public:
    /// Starts up to the first page.
    explicit RealApp(const LaunchOptions &options);

    /// Waits until the item shows this text.
    void awaitText(const QString &path, const QString &text);
    void awaitShown(const QString &path);
    /// Waits for a status popup to show this text, and leaves it by its button.
    void dismiss(const QString &text);

    /// From the login screen or the settings screen to the bookshelf.
    void logIn(const QString &button, const QString &name, const QString &email);
    /// From any tab, by way of the library, to the bookshelf.
    void download(const QString &contentID);
    void openBook(const QString &contentID);
    void awaitReader();
    void turnPage();
    void leaveBook();
    void sync();
    void logOut();

private:
    bool readerIsAtRest();

    QQuickView m_view;
    SystemClock m_clock;
    EngineWebViewFactory m_webViews;
    FakeLifecycle m_lifecycle;
    FakeClipboard m_clipboard;

public:
    /// What the system was asked to open.
    FakeUrlOpener urlOpener;

private:
    FakeKeyStore m_keyStore;

public:
    BreloBook app;
    AppWindow content{m_view, app};
    WindowDriver window{m_view};
    PageDriver site{window, "onlineSwv"};
    PageDriver reader{window, "offlineSwv"};
};
