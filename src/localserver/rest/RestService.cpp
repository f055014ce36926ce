#include "localserver/rest/RestService.h"

#include "platform/Addresses.h"
#include "platform/Logger.h"

bool RestService::admits(const HttpRequest &request) const
{
    if (m_pages.allows(request))
        return true;
    const QString origin = request.header("origin");
    const QString page = origin.isNull() ? Address::origin(request.header("referer")) : origin;
    // A file's path is the page's own text, and stays out of the log.
    if (const QString endpoint = RestController::endpointOf(request); !endpoint.isEmpty())
        Logger::plain().warn("The API refused", endpoint, "to the page of", page);
    else
        Logger::plain().warn("The server refused a file to the page of", page);
    return false;
}
