#pragma once

#include <QObject>
#include <QRectF>
#include <QStringList>

#include <functional>

/// A browser view that is drawn above everything else, and so is hidden by giving it an empty viewport.
class WebView : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// A navigation that a page asks the view for, with as much as the view can tell of who asks.
    struct Navigation {
        enum Kind {
            PageStep,  ///< the page shown goes elsewhere, by a link, a form or a script
            FrameStep, ///< a frame within it does: the engine does not tell whose page that is
            Redirect,  ///< a server answers a navigation of the page as a whole with another address
            NewWindow, ///< the page shown, or a frame within it, asks for a window, which opens in the view
        };
        Kind kind;
        QString location; ///< as the page wrote it
        /// Whoever leads there: the page that asked (none for a frame, nor for a load of the application's
        /// own), then each address on the way that a server answered with a redirect.
        QStringList way;
    };

    /// Asked for every navigation that a page starts itself, and for every redirect of the page as a whole;
    /// true cancels it.
    std::function<bool(const Navigation &navigation)> interceptNavigation;
    /// A style sheet that each page of the view takes on above its own, for what only the application knows.
    /// Set before the first load.
    QString pageStyle;
    /// For the page's tips: a function of the tip's text, the pointer's place and the name under which each
    /// frame leaves the element that the pointer last entered. It gives the box of the element that the tip
    /// names and those of the controls around it. Set before the first load.
    QString tipScript;

    /// Starts a load that replaces any load under way. False when the address is refused at once.
    virtual bool loadURL(const QString &address) = 0;
    void loadBlank() { loadURL("about:blank"); }

    /// Runs a "javascript:" call, as it stands, in the page.
    void call(const QString &javascriptCall);
    /// The same, but only in a page of the site that `siteAddress` belongs to. False when the view is
    /// elsewhere.
    bool callOnSite(const QString &siteAddress, const QString &javascriptCall);

    /// The address that is shown or being loaded.
    virtual QString location() const = 0;
    /// The address of the page that is shown, whatever is being loaded.
    virtual QString shownPage() const { return location(); }
    virtual bool isHistoryBackEnabled() const = 0;
    virtual bool isHistoryForwardEnabled() const = 0;
    virtual void historyBack() = 0;
    virtual void historyForward() = 0;
    virtual void clearHistory() = 0;
    virtual void reload() = 0;

    QRectF viewPort() const { return m_viewPort; }
    virtual void setViewPort(const QRectF &viewPort) { m_viewPort = viewPort; }

signals:
    void complete();
    void error();
    /// The page's tip for what the pointer rests on, beside `anchor`, its place in the view, and clear of the
    /// controls around it, `neighbours`; an empty text takes it away.
    void tipChanged(const QString &text, const QRectF &anchor, const QList<QRectF> &neighbours);

private:
    virtual void runScript(const QString &script) = 0;

    QRectF m_viewPort;
};

class WebViewFactory
{
public:
    /// The online view keeps cookies between runs; the offline view keeps nothing and may open files.
    enum Kind { Online, Offline };

    virtual ~WebViewFactory() = default;

    /// A hidden view without a page. It belongs to the factory until the caller disposes it with
    /// deleteLater().
    virtual WebView *create(Kind kind) = 0;
    virtual void clearCookies() = 0;
    /// Forgets the cookies, the cache and every other store of both kinds of view, on disk too. A view
    /// that shows a page loses it.
    virtual void clearStorage() = 0;
    /// From now on every request that a page opened from a file sends to the loopback server, at a port for
    /// which `isServerPort` holds, carries this header, which no page can read or forge; a frame of another
    /// origin within such a page sends none. A view that sends no such requests does nothing.
    virtual void markLocalPageRequests(const QByteArray &header, const QByteArray &value,
                                       const std::function<bool(int port)> &isServerPort)
    {
        Q_UNUSED(header)
        Q_UNUSED(value)
        Q_UNUSED(isServerPort)
    }
};
