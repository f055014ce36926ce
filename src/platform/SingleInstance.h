#pragma once

#include <QLocalServer>
#include <QLockFile>

/// Keeps to one process per storage folder; a later one hands its URL to the first.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(const QString &storageFolder);

    /// True when this process is the first; it then receives what later ones hand over.
    bool claim();
    /// Passes a URL, which may be empty, to the first process. False when that does not answer.
    bool handOver(const QString &url) const;

signals:
    void received(const QString &url);

private:
    void accept();

    QLockFile m_lock;
    QString m_name;
    QLocalServer m_server;
};
