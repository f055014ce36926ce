/*
 * Probes the home address and shares the outcome with the stored network status and the sync
 * button.
 */
#include "shell/Reachability.h"

#include "components/parva/Screens.h"
#include "components/parva/shelf/brelo_mybook.h"
#include "platform/HttpClient.h"
#include "store/BreloData.h"
#include "store/SharedData.h"

void Reachability::networkMonitor(const std::function<void()> &reported)
{
    m_app.http().probe(BreloData::getHomeUrlPath(), 2s, this, [this, reported](bool reachable) {
        SharedData::setNetStatus(reachable);
        // A network that can be reached still leaves the button hidden without a login.
        m_app.screens().mybook().setSycnBtnVisible(reachable && SharedData::getLoginStatus());
        if (reported)
            reported();
    });
}
