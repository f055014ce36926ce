#pragma once

#include "localserver/rest/PageCheck.h"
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
    RestController(StorageLayout storage, ServerHost &host, Clock &clock, PageCheck pages)
        : m_storage(std::move(storage)), m_host(host), m_clock(clock), m_pages(std::move(pages))
    {}

    /// False, with the response untouched, when the first segment of the path names no endpoint. A page that
    /// may not call the API gets 403, and nothing is stored, started or left to run.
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
    PageCheck m_pages;
};
