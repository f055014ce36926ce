#pragma once

#include "platform/Clock.h"

#include <QNetworkAccessManager>

#include <optional>

/// The application's own HTTP requests. Only http and https addresses are fetched; redirects are followed,
/// but never from https to http.
class HttpClient
{
public:
    /// Whether a redirect may lead to this address.
    using MayLeadTo = std::function<bool(const QString &address)>;

    explicit HttpClient(Clock &clock) : m_clock(clock) {}

    /// Starts a GET whose reply the caller reads as it arrives. The reply is a child of `owner`.
    /// Null when the address is not a web address. A redirect that `mayLeadTo` refuses ends the reply with
    /// an error.
    QNetworkReply *open(const QString &address, QObject *owner, const MayLeadTo &mayLeadTo = {});

    /// Fetches a small resource whole. `done` runs later, with nothing for a refused address, an error
    /// status, a broken or oversized reply or a time-out. It does not run once `owner` is gone.
    void get(const QString &address, QObject *owner, std::function<void(std::optional<QByteArray>)> done);

    /// Tells whether the address gives any HTTP answer in time.
    void probe(const QString &address, Clock::Duration patience, QObject *owner,
               std::function<void(bool)> done);

private:
    QNetworkReply *request(const QString &address, Clock::Duration patience, QObject *owner,
                           const std::function<void(QNetworkReply *)> &finished);

    Clock &m_clock;
    std::optional<QNetworkAccessManager> m_network;
};
