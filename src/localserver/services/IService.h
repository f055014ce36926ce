#pragma once

#include "localserver/server/HttpRequest.h"
#include "localserver/server/HttpResponse.h"

/// What answers the requests that have passed the listener's checks.
class IService
{
public:
    virtual ~IService() = default;

    /// Fills the response, and leaves the writing to the listener. A std::exception is answered with 500.
    virtual void doService(const HttpRequest &request, HttpResponse &response) = 0;
};
