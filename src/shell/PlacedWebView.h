#pragma once

#include "platform/WebView.h"

class AppRoot;

/// A web view with its place in the window, which it keeps through a resize.
class PlacedWebView : public QObject
{
    Q_OBJECT

public:
    enum Place {
        Hidden,
        WithFooter,
        WithoutFooter,
        ParkedForSync,
        ParkedForLogout,
        Reader,
        UnderDebugHeader
    };

    PlacedWebView(AppRoot &app, WebViewFactory &factory, WebViewFactory::Kind kind);

    /// Asked for every navigation of this view and of those that replace it; true cancels it.
    std::function<bool(const WebView::Navigation &navigation)> interceptNavigation;

    WebView &view() const { return *m_view; }
    void moveTo(Place place);
    bool inSight() const
    {
        return m_place != Hidden && m_place != ParkedForSync && m_place != ParkedForLogout;
    }
    void layOut() { moveTo(m_place); }
    /// Disposes the view and makes a new, hidden one without a page.
    void flush();

signals:
    void moved();
    void complete();
    void error();
    /// The view's tip, in the window's coordinates, and the part of the window that the view covers.
    void tipChanged(const QString &text, const QRectF &anchor, const QList<QRectF> &neighbours,
                    const QRectF &bounds);

private:
    QRectF rectangle(Place place) const;

    AppRoot &m_app;
    WebViewFactory &m_factory;
    WebViewFactory::Kind m_kind;
    WebView *m_view = nullptr;
    Place m_place = Hidden;
};
