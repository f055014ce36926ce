/*
 * Sends GET requests for web addresses and reports through callbacks how they ended. get and probe
 * share request, which adds a time limit and frees the reply; open only starts one, and checks
 * redirects when the caller supplies a test. An owner that goes away takes its requests and their
 * callbacks along.
 */
#include "platform/HttpClient.h"

#include "platform/Addresses.h"

#include <QNetworkReply>

namespace {

constexpr auto fetchTimeOut = 15s;
constexpr qint64 largestFetch = 16 << 20;

// 0 stands for no reply or no HTTP answer.
int statusOf(const QNetworkReply *reply)
{
    return reply ? reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
}

} // namespace

QNetworkReply *HttpClient::open(const QString &address, QObject *owner, const MayLeadTo &mayLeadTo)
{
    if (!Address::isWeb(address))
        return nullptr;
    if (!m_network)
        m_network.emplace();
    QNetworkRequest request{QUrl(address)};
    // Under this policy Qt waits at a redirect until redirectAllowed is emitted, as below.
    if (mayLeadTo)
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply *reply = m_network->get(request);
    reply->setParent(owner);
    if (mayLeadTo) {
        QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, mayLeadTo](const QUrl &next) {
            const bool downgrade = reply->url().scheme() == u"https" && next.scheme() != u"https";
            if (!downgrade && mayLeadTo(next.toString()))
                emit reply->redirectAllowed();
            else
                reply->abort();
        });
    }
    return reply;
}

void HttpClient::get(const QString &address, QObject *owner,
                     std::function<void(std::optional<QByteArray>)> done)
{
    QNetworkReply *started =
        request(address, fetchTimeOut, owner, [done = std::move(done)](QNetworkReply *reply) {
            // The error is tested too, because an abort by the time or size limit can follow a
            // status of 200.
            const bool arrived = statusOf(reply) / 100 == 2 && reply->error() == QNetworkReply::NoError;
            done(arrived ? std::optional(reply->readAll()) : std::nullopt);
        });
    if (!started)
        return;
    // Nothing is read before the end, so the bytes available are the whole body so far. The abort
    // leads to finished, and done gets nothing.
    QObject::connect(started, &QNetworkReply::readyRead, started, [started] {
        if (started->bytesAvailable() > largestFetch)
            started->abort();
    });
}

void HttpClient::probe(const QString &address, Clock::Duration patience, QObject *owner,
                       std::function<void(bool)> done)
{
    // Even a 404 counts, since it shows that a server answered.
    request(address, patience, owner,
            [done = std::move(done)](QNetworkReply *reply) { done(statusOf(reply) != 0); });
}

QNetworkReply *HttpClient::request(const QString &address, Clock::Duration patience, QObject *owner,
                                   const std::function<void(QNetworkReply *)> &finished)
{
    QNetworkReply *reply = open(address, owner);
    if (!reply) {
        // Queued so that the callback comes after this call has returned, and not at all if the
        // owner is gone by then.
        QMetaObject::invokeMethod(
            owner, [finished] { finished(nullptr); }, Qt::QueuedConnection);
        return nullptr;
    }
    // The reply is the context, so the time limit goes with a reply that ends sooner.
    m_clock.after(patience, reply, [reply] { reply->abort(); });
    QObject::connect(reply, &QNetworkReply::finished, owner, [reply, finished] {
        // The callback may destroy the owner, which must not take the reply along in mid-signal.
        reply->setParent(reply->manager());
        // Deferred, because the callback below still reads the reply.
        reply->deleteLater();
        finished(reply);
    });
    return reply;
}
