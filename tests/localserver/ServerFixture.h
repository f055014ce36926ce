#pragma once

#include "localserver/ServerHost.h"
#include "localserver/rest/RestService.h"
#include "localserver/server/HttpListener.h"
#include "platform/PeerSocket.h"
#include "support/StoreFixture.h"

#include <QTcpSocket>

/// Notes what the server asks of the application.
class RecordingHost : public ServerHost
{
public:
    QStringList calls;
    std::function<void()> duringCall = [] {};

    void pageSelect(const QString &pageId) override { note("page " + pageId); }
    void callOnlinePage(const QString &call) override { note(call); }
    QString readerLocation() const override { return "http://localhost:8081/reader/?book=b#p3"; }
    void openOutside(const QString &address) override { note("open " + address); }
    void getSyncDB2Func() override { note("getSyncDB2Func"); }
    void updateSyncDB() override { note("updateSyncDB"); }
    void updateSettingCognitoID() override { note("updateSettingCognitoID"); }
    void swvEventTestLog() override { note("swvEventTestLog"); }

private:
    void note(const QString &call)
    {
        calls << call;
        duringCall();
    }
};

struct Reply {
    int status = 0; ///< 0: the connection was closed instead
    QByteArray head, body;

    /// Null when the reply has no such header.
    QByteArray header(const QByteArray &name) const;
};

/// A client that speaks raw bytes.
class Client
{
public:
    explicit Client(quint16 port);

    /// Returns once the server has had its turn to read the bytes.
    void send(const QByteArray &bytes);
    Reply receive(bool withBody = true);
    Reply ask(const QByteArray &request);
    /// Takes in at least `size` bytes, and keeps them for receive.
    void take(qsizetype size);
    /// Waits for the server to close the connection; false when more bytes came first.
    bool closesWithoutMore();

    QTcpSocket socket;

private:
    bool await(const std::function<bool()> &enough);

    QByteArray m_received;
};

/// The bytes of a request; each of `headers` ends in CR LF.
QByteArray request(const QByteArray &target, const QByteArray &headers = {},
                   const QByteArray &method = "GET");

/// The application's server over a fresh storage folder, listening on a free port, on a system whose
/// endpoints reply with bodies.
class ServerFixture : public StoreFixture
{
protected:
    ServerFixture();

    Client connect() { return Client(listener.localPort()); }
    Reply get(const QByteArray &target, const QByteArray &headers = {});
    /// Writes a file of the document root and gives its path.
    QString addFile(const QString &name, const QByteArray &content);
    QStringList takeCalls() { return std::exchange(host.calls, {}); }

    RecordingHost host;
    QByteArray pageMark = "localPageMark";
    RestService service{storage, host, clock, PageCheck(pageMark)};
    quint16 pickedPort = 0;
    HttpListener listener{host, clock, {}, [this] { return pickedPort; }};
};
