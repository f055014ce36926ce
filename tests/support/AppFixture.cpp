/*
 * Adds to TestApp a window with its driver, a stored login and a bare HTTP client for the
 * application's own server.
 */
#include "support/AppFixture.h"

#include <QTcpSocket>

void AppFixture::openWindow()
{
    view = std::make_unique<QQuickView>();
    window = std::make_unique<WindowDriver>(*view);
    showWindow();
}

void AppFixture::logIn(const QString &loginType)
{
    db().updateSettingCognitoID({.loginType = loginType,
                                 .loginEmail = "ann@example.org",
                                 .loginWithID = "ann",
                                 .loginWithName = "Ann Lee",
                                 .cognitoID = "id:ann",
                                 .loginToken = "secret token"});
    SharedData::setLoginStatus(true);
}

QByteArray AppFixture::request(const QString &target)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, app->server().port());
    // The socket holds the text until it is connected. "Connection: close" has the server hang up
    // after its reply, so the unconnected state marks the end of it. A refused connection ends in
    // the same state and gives an empty reply.
    socket.write("GET " + target.toUtf8() + " HTTP/1.1\r\nConnection: close\r\n\r\n");
    EXPECT_TRUE(waitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }));
    return socket.readAll();
}

QStringList AppFixture::shown() const
{
    QStringList names;
    for (const Screen *screen : screens().all()) {
        if (screen->visible() && screen != &screens().footer())
            names << screen->objectName();
    }
    return names;
}

void AppFixture::end()
{
    // The driver was built on *view, so it goes before the base class takes the application down.
    window.reset();
    TestApp::end();
}
