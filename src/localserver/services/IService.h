#pragma once

#include "localserver/server/HttpRequest.h"
#include "localserver/server/HttpResponse.h"

/// What answers the requests that have passed the listener's checks.
class IService
{
public:
    virtual ~IService() = default;

    /// Whether the request comes from where the service answers at all. The listener refuses any other with
    /// 403, before it looks at the version, method or length and whatever the request asks for, and runs
    /// nothing after that reply.
    virtual bool admits(const HttpRequest &) const { return true; }

    /// Fills the response, and leaves the writing to the listener. A std::exception is answered with 500.
    virtual void doService(const HttpRequest &request, HttpResponse &response) = 0;
};
