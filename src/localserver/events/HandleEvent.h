#pragma once

class HttpRequest;
class HttpResponse;
class PeerSocket;

/// A complete request with its fresh response. Valid only while the notice is being delivered.
struct HandleEvent {
    PeerSocket *socket;
    const HttpRequest &request;
    HttpResponse &response;
};
