#pragma once

class HttpRequest;
class HttpResponse;
class QTcpSocket;

/// A complete request with its fresh response. Valid only while the notice is being delivered.
struct HandleEvent {
    QTcpSocket *socket;
    const HttpRequest &request;
    HttpResponse &response;
};
