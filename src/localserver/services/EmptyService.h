/*
 * Answers every request with 404; the listener adds the error page.
 */
#pragma once

#include "localserver/services/IService.h"

/// Finds nothing.
class EmptyService : public IService
{
public:
    void doService(const HttpRequest &, HttpResponse &response) override { response.setStatusCode(404); }
};
