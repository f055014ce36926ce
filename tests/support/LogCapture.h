#pragma once

#include <QString>
#include <QtGlobal>

/// Collects every log line, of every level, for as long as it lives.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    Q_DISABLE_COPY_MOVE(LogCapture)

    QString text() const;

private:
    QtMessageHandler m_previous;
};
