/*
 * Connects the web views, followed links and lifecycle events to the members that answer them. A
 * followed link goes to the URL scheme handler first and reaches the marker bridge only when that
 * returns false. The shared state points at this object from the initialization of the metrics
 * until the destructor.
 */
#include "BreloBook.h"

#include "components/parva/records/brelo_record.h"
#include "platform/UrlOpener.h"
#include "shell/AnswerScoring.h"
#include "shell/DeviceSetup.h"
#include "store/SharedData.h"

BreloBook::BreloBook(Platform platform) : m_platform(std::move(platform))
{
    // The port test is a callback, so it asks for the server's present state and not for the state
    // at construction.
    m_platform.webViews.markLocalPageRequests(
        PageCheck::markHeader.toByteArray(), m_server.pageMark(),
        [this](int port) { return m_server.listening() && m_server.port() == port; });
    m_webViews.interceptNavigations([this](const WebView::Navigation &navigation) {
        return m_urlScheme.onLinkFollowed(navigation.location) || m_markers.onLocationChange(navigation);
    });
    m_webViews.showTipsIn(m_tip);
    // With m_events as context the connection ends before m_urlScheme is destroyed, since m_events
    // is declared later.
    QObject::connect(&m_platform.lifecycle, &Lifecycle::invoked, &m_events,
                     [this](const QString &url) { m_urlScheme.onInvokeEvent(url); });
}

BreloBook::~BreloBook()
{
    // The destructor's body runs before the members go, so none of them can fetch a half-destroyed
    // application from the shared state.
    SharedData::setAppRoot(nullptr);
}

void BreloBook::resize(QSizeF size)
{
    // The new size is stored before onResize() runs, so size() is already up to date there; an
    // unchanged size raises nothing.
    if (std::exchange(m_size, size) != size)
        m_events.onResize();
}

/// Runs before any screen exists: each of them takes the application object from the shared state.
LayoutMetrics BreloBook::application1_preinitializeHandler()
{
    SharedData::setAppRoot(this);
    SharedData::setPageTYPE("nativeScreen");
    SharedData::setNextChangeViewPage("");
    return DeviceSetup::classify(m_platform.screen);
}

void BreloBook::openOutside(const QString &address)
{
    m_platform.urlOpener.openForPage(address);
}

void BreloBook::swvEventTestLog()
{
    m_screens.record().answersReported(AnswerScoring::swvEventTestLog());
}
