/*
 * Prepares data, server and event handling behind the splash, then opens the first page once both
 * the timer and the first probe have called `stopWaiting`, in whichever order.
 */
#include "shell/Startup.h"

#include "components/parva/Screens.h"
#include "components/parva/navigation/PageRouter.h"
#include "components/parva/navigation/brelo_FtPageChange.h"
#include "shell/AppEvents.h"
#include "shell/LocalData.h"
#include "shell/Reachability.h"
#include "shell/ServerControl.h"
#include "shell/ShellLog.h"
#include "shell/UrlSchemeHandler.h"
#include "store/SharedData.h"

namespace {

constexpr auto splashTime = 1000ms;

} // namespace

void Startup::group1_creationCompleteHandler()
{
    m_app.clock().after(splashTime, this, [this] { stopWaiting(); });
    m_app.screens().footer().light("FtMyBookBtn");
    m_localData.initDataAll();
    startPrepare();
}

void Startup::startPrepare()
{
    m_server.preListen();
    m_server.listen();
    m_server.httpTryExecution();
    m_events.subscribe();
    SharedData::setQuindoVerion();
    networkMonitor2();
}

/// The first probe, for which the first page waits.
void Startup::networkMonitor2()
{
    m_reachability.networkMonitor([this] { stopWaiting(); });
}

void Startup::stopWaiting()
{
    // The count goes 2, 1, 0, so the second call opens the first page and a later one would do
    // nothing.
    if (--m_awaited == 0)
        startBrelo();
}

void Startup::startBrelo()
{
    m_app.screens().footer().initScreen();
    m_app.router().pageSelect(SharedData::getLoginStatus() ? "FtMyBookBtn" : "FtLoginScreen");
    m_app.screens().splash.setVisible(false);
    shellLog().info("startBrelo");
    // Comes last, since invocations held until now may select a page of their own, which the first
    // page must not replace.
    m_urlScheme.begin();
}
