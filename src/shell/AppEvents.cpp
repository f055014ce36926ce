#include "shell/AppEvents.h"

#include "components/parva/AllScreens.h"
#include "shell/ServerControl.h"
#include "shell/ShellLog.h"
#include "shell/UrlSchemeHandler.h"
#include "shell/WebViewManager.h"
#include "store/SharedData.h"
#include "store/SqliteBrelo.h"

namespace {

constexpr auto resizeDelay = 200ms;

void onExit()
{
    SharedData::setOnExitStatus(true);
    shellLog().info("onExit");
}

void onKeyDown(Lifecycle::Key key, bool &consumed)
{
    consumed = key == Lifecycle::Key::Home;
    shellLog().info("onKeyDown", key == Lifecycle::Key::Back ? "back" : consumed ? "home" : "menu");
}

} // namespace

void AppEvents::subscribe()
{
    connect(&m_lifecycle, &Lifecycle::networkChanged, this, &AppEvents::onNetworkChange);
    connect(&m_lifecycle, &Lifecycle::deactivated, this, &AppEvents::onDeactivate);
    connect(&m_lifecycle, &Lifecycle::activated, this, &AppEvents::onActivate);
    connect(&m_lifecycle, &Lifecycle::exiting, this, onExit);
    connect(&m_lifecycle, &Lifecycle::keyDown, this, onKeyDown);
    connect(&m_lifecycle, &Lifecycle::orientationChanged, this, &AppEvents::onOrientationChange);
    checkForOrientationChange();
}

void AppEvents::onResize()
{
    for (Screen *screen : m_app.screens().all())
        screen->resized();
    m_app.clock().after(resizeDelay, this, [this] {
        setComponentSize();
        m_app.screens().login().brelo_login_resizeHandler();
    });
}

void AppEvents::onNetworkChange()
{
    m_app.networkMonitor();
}

void AppEvents::onDeactivate()
{
    m_server.stopWatchdog();
    SqliteBrelo::getInstance().updateShareddataAll();
    m_app.screens().mybook().rollBackDownload();
}

void AppEvents::onActivate()
{
    m_app.screens().viewMode().appendLog("onActivate IN\n");
    checkForOrientationChange();
    if (!m_urlScheme.onInvokeByUrlscheme())
        m_server.listen();
    m_server.httpTryExecution();
    m_app.screens().mybook().resumeDownloads();
}

void AppEvents::checkForOrientationChange()
{
    if (SharedData::getDeviceType() == "smartPhone")
        m_lifecycle.lockOrientation();
}

void AppEvents::setComponentSize()
{
    m_webViews.layOut();
    m_app.screens().footer().initScreen();
}
