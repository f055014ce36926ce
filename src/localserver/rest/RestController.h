#pragma once

#include "store/StorageLayout.h"

#include <QObject>

class Clock;
class HttpRequest;
class HttpResponse;
class ServerHost;

/// The endpoints through which web pages drive the application. Most leave a deferred action.
class RestController : public QObject
{
public:
    RestController(StorageLayout storage, ServerHost &host, Clock &clock)
        : m_storage(std::move(storage)), m_host(host), m_clock(clock)
    {}

    /// The endpoint that the first segment of the path names; empty when it names none.
    static QString endpointOf(const HttpRequest &request);

    /// False, with the response untouched, when the path names no endpoint.
    /// Throws std::invalid_argument when the query is not what the endpoint takes.
    bool handleService(const HttpRequest &request, HttpResponse &response);

private:
    struct Call;
    struct Endpoint;
    static const Endpoint *endpoint(const QString &name);

    void downloadbook(Call &call);
    void setmyfavorite(Call &call);
    void testlog(Call &call);
    void httplog(Call &call);
    void changeView(Call &call);
    void traceMessage(Call &call);
    void showTestResults(Call &call);
    void quindoVersion(Call &call);
    void badgePNG(Call &call);
    void callUrlScheme(Call &call);
    void breloWeb(Call &call);
    void setCognitoInfo(Call &call);
    void updateLocalSyncDB(Call &call);
    void callbackSync(Call &call);

    StorageLayout m_storage;
    ServerHost &m_host;
    Clock &m_clock;
};
