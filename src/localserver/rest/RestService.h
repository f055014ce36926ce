#pragma once

#include "localserver/rest/PageCheck.h"
#include "localserver/rest/RestController.h"
#include "localserver/services/FileService.h"

/// The application's service: the local API, and behind it the files of the document root. Both answer only
/// the pages that the page check allows: a book's page, framed or opened by another site, would run as a page
/// of this server, and a cover found at a port would give the port away.
class RestService : public FileService
{
public:
    RestService(const StorageLayout &storage, ServerHost &host, Clock &clock, PageCheck pages = PageCheck())
        : FileService(storage.docRoot()), m_pages(std::move(pages)), m_controller(storage, host, clock)
    {}

    bool admits(const HttpRequest &request) const override;

    void doService(const HttpRequest &request, HttpResponse &response) override
    {
        if (!m_controller.handleService(request, response))
            FileService::doService(request, response);
    }

private:
    PageCheck m_pages;
    RestController m_controller;
};
