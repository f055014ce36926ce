#include "shell/PlacedWebView.h"

#include "components/AppRoot.h"
#include "components/LayoutMetrics.h"
#include "components/Tip.h"
#include "components/parva/navigation/brelo_viewMode.h"

PlacedWebView::PlacedWebView(AppRoot &app, WebViewFactory &factory, WebViewFactory::Kind kind)
    : m_app(app), m_factory(factory), m_kind(kind)
{
    flush();
}

void PlacedWebView::moveTo(Place place)
{
    m_place = place;
    m_view->setViewPort(rectangle(place));
    emit tipChanged({}, {}, {}, {}); // what it named has moved, or gone
    emit moved();
}

void PlacedWebView::flush()
{
    if (m_view) {
        moveTo(Hidden);
        m_view->disconnect();
        m_view->deleteLater(); // the flush may come from one of its own notices
    }
    m_view = m_factory.create(m_kind);
    m_view->tipScript = Tip::pageScript();
    if (m_kind == WebViewFactory::Offline) { // the reader's bar is as tall as the other headers
        const LayoutMetrics &metrics = m_app.metrics();
        m_view->pageStyle =
            QString(":root { --header-height: %1px; }").arg(metrics.setHdHeight - metrics.offlineSpace);
    }
    m_view->interceptNavigation = [self = QPointer(this),
                                   view = m_view](const WebView::Navigation &navigation) {
        return !self || self->m_view != view || self->interceptNavigation(navigation);
    };
    connect(m_view, &WebView::complete, this, &PlacedWebView::complete);
    connect(m_view, &WebView::error, this, &PlacedWebView::error);
    connect(
        m_view, &WebView::tipChanged, this,
        [this, view = m_view](const QString &text, const QRectF &anchor, const QList<QRectF> &neighbours) {
            const QRectF place = view->viewPort();
            QList<QRectF> around;
            for (const QRectF &neighbour : neighbours)
                around << neighbour.translated(place.topLeft());
            // Beyond the view lie the application's own controls, which the tip leaves clear.
            emit tipChanged(text, anchor.translated(place.topLeft()), around, place);
        });
}

QRectF PlacedWebView::rectangle(Place place) const
{
    const LayoutMetrics &metrics = m_app.metrics();
    const QSizeF area = m_app.size();
    const auto band = [&](double top, double bottom) { return QRectF(0, top, area.width(), bottom - top); };
    switch (place) {
    case WithFooter:
        return band(metrics.setHdHeight, area.height() - metrics.setFtHeight);
    case WithoutFooter:
        return band(metrics.setHdHeight, area.height());
    case ParkedForSync: // below the bottom edge, where its scripts run at full speed
        return band(area.height(), area.height() + metrics.setHdHeight);
    case ParkedForLogout:
        return band(area.height(), area.height());
    case Reader:
        return band(metrics.offlineSpace, area.height());
    case UnderDebugHeader:
        return band(metrics.setHdHeight + brelo_viewMode::logHeight, area.height());
    case Hidden:
        break;
    }
    return {};
}
