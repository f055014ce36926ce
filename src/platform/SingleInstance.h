#pragma once

#include <QLocalServer>
#include <QLockFile>

/// Keeps to one process per storage folder; a later one hands its URL to the first.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Outcome { First, HandedOver, Unanswered };

    explicit SingleInstance(const QString &storageFolder);

    /// Makes this process the first, which receives what later ones hand over; or passes a URL, which may be
    /// empty, to the one that is.
    Outcome claimOrHandOver(const QString &url);

signals:
    void received(const QString &url);

private:
    bool claim();
    bool handOver(const QString &url) const;
    void accept();

    QLockFile m_lock;
    QString m_name;
    QLocalServer m_server;
};
