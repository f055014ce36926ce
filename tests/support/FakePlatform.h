#pragma once

#include "platform/Clipboard.h"
#include "platform/Lifecycle.h"
#include "platform/UrlOpener.h"
#include "platform/WebView.h"

#include <QStringList>

/// A web view without pages: it notes what it is told, and the test says how each load ends.
class ScriptedWebView : public WebView
{
public:
    using WebView::WebView;

    QStringList loads;
    QStringList scripts;
    QString address;
    bool hasHistory = false;
    int historySteps = 0; ///< forward less back

    /// A navigation that the page shown starts, or else `page`, or a frame when that is empty; true when the
    /// application cancelled it.
    bool navigate(const QString &location, const std::optional<QString> &page = {})
    {
        if (page && page->isEmpty())
            return interceptNavigation({Navigation::FrameStep, location, {}});
        return interceptNavigation({Navigation::PageStep, location, {page.value_or(address)}});
    }
    /// A server on the way answers with a redirect to `location`.
    bool redirect(const QString &location, const QStringList &way)
    {
        return interceptNavigation({Navigation::Redirect, location, way});
    }
    /// The page shown asks for a new window.
    bool openWindow(const QString &location)
    {
        return interceptNavigation({Navigation::NewWindow, location, {address}});
    }
    /// Whether any of it lies within a window of this height.
    bool isShown(int windowHeight = 768) const
    {
        return !viewPort().isEmpty() && viewPort().top() < windowHeight;
    }

    bool loadURL(const QString &url) override
    {
        loads << url;
        address = url;
        return !url.isEmpty();
    }
    QString location() const override { return address; }
    bool isHistoryBackEnabled() const override { return hasHistory; }
    bool isHistoryForwardEnabled() const override { return hasHistory; }
    void historyBack() override { --historySteps; }
    void historyForward() override { ++historySteps; }
    void clearHistory() override { hasHistory = false; }
    void reload() override { loads << address; }

private:
    void runScript(const QString &script) override { scripts << script; }
};

class ScriptedWebViews : public QObject, public WebViewFactory
{
public:
    bool cookiesCleared = false;
    bool storageCleared = false;

    WebView *create(Kind) override { return new ScriptedWebView(this); }
    void clearCookies() override { cookiesCleared = true; }
    void clearStorage() override { storageCleared = true; }
};

class FakeLifecycle : public Lifecycle
{
public:
    bool exited = false;
    bool orientationLocked = false;

    void exit() override { exited = true; }
    void lockOrientation() override { orientationLocked = true; }
};

class FakeClipboard : public Clipboard
{
public:
    QString text;

    void setText(const QString &newText) override { text = newText; }
};

class FakeUrlOpener : public UrlOpener
{
public:
    QStringList opened;

private:
    void handOver(const QString &address) override { opened << address; }
};
