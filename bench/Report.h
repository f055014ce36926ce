#pragma once

#include <QFile>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

/// What the benchmarks share: the lines that bench/run gathers into its table, and the memory of a process.
namespace Report {

/// One row of the table.
inline void figure(const QString &what, const QString &measured, const QString &goal, bool met)
{
    std::printf("%s\t%s\t%s\t%s\n", qUtf8Printable(what), qUtf8Printable(measured), qUtf8Printable(goal),
                met ? "met" : "MISSED");
    std::fflush(stdout);
}

/// Ends a benchmark that cannot measure.
[[noreturn]] inline void fail(const QString &reason)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(reason));
    std::exit(EXIT_FAILURE);
}

inline double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// A memory line of a process's status in /proc, in MiB. Process 0 is this one.
inline double statusMiB(const QByteArray &field, qint64 pid)
{
    QFile status(QString("/proc/%1/status").arg(pid ? QString::number(pid) : "self"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.simplified().split(' ').value(1).toDouble() / 1024;
    }
    fail("No " + field + " in " + status.fileName());
}

inline double residentMiB(qint64 pid = 0)
{
    return statusMiB("VmRSS", pid);
}

/// The most that has been resident since the process started, or since resetPeak().
inline double peakMiB(qint64 pid = 0)
{
    return statusMiB("VmHWM", pid);
}

/// Lowers this process's peak to what is resident now, so that earlier work does not hide a rise. Where the
/// system does not allow it the old peak stays, so measure a rise from residentMiB().
inline void resetPeak()
{
    QFile control("/proc/self/clear_refs");
    if (control.open(QIODevice::WriteOnly))
        control.write("5");
}

} // namespace Report
