#pragma once

class HttpRequest;
class HttpResponse;

/// A complete request with its fresh response. Valid only while the notice is being delivered.
struct HandleEvent {
    const HttpRequest &request;
    HttpResponse &response;
};
