/*
 * Sends Qt's log messages into one string for the whole process, so two captures alive at once
 * would share their text and the first to end would empty it.
 */
#include "support/LogCapture.h"

#include <QLoggingCategory>
#include <QMutex>

namespace {

QMutex lock; // Qt's own threads log too
QString captured;

void capture(QtMsgType, const QMessageLogContext &, const QString &line)
{
    const QMutexLocker locker(&lock);
    captured += line + '\n';
}

} // namespace

LogCapture::LogCapture() : m_previous(qInstallMessageHandler(capture))
{
    // Later rules win: everything is on except Qt's own debug and info lines.
    QLoggingCategory::setFilterRules("*=true\nqt.*.debug=false\nqt.*.info=false");
}

LogCapture::~LogCapture()
{
    QLoggingCategory::setFilterRules("");
    qInstallMessageHandler(m_previous);
    captured.clear();
}

QString LogCapture::text() const
{
    const QMutexLocker locker(&lock);
    return captured;
}
