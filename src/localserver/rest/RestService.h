#pragma once

#include "localserver/rest/RestController.h"
#include "localserver/services/FileService.h"

/// The application's service: the local API, and behind it the files of the document root.
class RestService : public FileService
{
public:
    RestService(const StorageLayout &storage, ServerHost &host, Clock &clock, PageCheck pages = PageCheck())
        : FileService(storage.docRoot()), m_controller(storage, host, clock, std::move(pages))
    {}

    void doService(const HttpRequest &request, HttpResponse &response) override
    {
        if (!m_controller.handleService(request, response))
            FileService::doService(request, response);
    }

private:
    RestController m_controller;
};
