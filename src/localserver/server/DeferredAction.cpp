#include "localserver/server/DeferredAction.h"

#include "localserver/ServerHost.h"
#include "localserver/server/HttpConnection.h"
#include "platform/Clock.h"
#include "store/SharedData.h"

namespace {

constexpr auto callDelay = 100ms;

const QHash<QString, void (ServerHost::*)()> hostCommands{
    {"sendLocalSyncData", &ServerHost::getSyncDB2Func},
    {"updateLocalSyncDB", &ServerHost::updateSyncDB},
    {"setCognitoInfo", &ServerHost::updateSettingCognitoID},
    {"testlog", &ServerHost::swvEventTestLog},
};

} // namespace

void DeferredAction::run(HttpConnection &connection)
{
    const QString action = SharedData::getNextChangeViewPage();
    if (action.isEmpty())
        return;
    if (action.contains("javascript")) {
        SharedData::setNextChangeViewPage("");
        m_clock.after(callDelay, this, [this, action] { m_host.callOnlinePage(action); });
    } else if (action.contains("breloscript")) {
        SharedData::setNextChangeViewPage("");
        runCommand(action.section("breloscript:", 1, 1), connection);
    } else {
        m_host.pageSelect(action);
        SharedData::setNextChangeViewPage("");
    }
}

void DeferredAction::runCommand(const QString &command, HttpConnection &connection)
{
    if (const auto operation = hostCommands.value(command))
        (m_host.*operation)();
    else if (command == "callUrlScheme")
        m_host.openOutside(SharedData::getUrlScheme());
    else if (command == "socketClose")
        connection.closeWhenSent();
}
