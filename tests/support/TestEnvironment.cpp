/*
 * Lets tests run without a display, wait while Qt's event loop turns, search files for texts and
 * print Qt values in failure messages. `await` is `waitFor` with an exception in place of false.
 */
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QTimer>

void useHeadlessPlatform()
{
    // Being set is enough; the value is not looked at.
    if (qEnvironmentVariableIsSet("BRELO_TEST_WINDOWS"))
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
}

QStringList filesHolding(const QString &folder, const QStringList &texts)
{
    QStringList found;
    for (QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // Texts are compared as UTF-8, and a file that holds two of them is listed twice.
        for (const QString &text : texts)
            if (bytes.contains(text.toUtf8()))
                found << QDir(folder).relativeFilePath(file.fileName()) + ": " + text;
    }
    found.sort();
    return found;
}

bool waitFor(const std::function<bool()> &condition, std::chrono::milliseconds patience)
{
    // Qt Test's own wait sleeps between turns of the loop, which slows the web engine to a crawl.
    for (const QDeadlineTimer deadline(patience); !condition();) {
        // Checked after the condition, so one that already holds succeeds even with no patience.
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        QTimer::singleShot(2, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        // The short inner loop can leave a deleteLater requested outside it pending, so those are
        // carried out here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void await(const QString &what, const std::function<bool()> &condition)
{
    if (!waitFor(condition))
        throw std::runtime_error("waited in vain for " + what.toStdString());
}

// googletest finds these by the namespace of the argument, so they stay in the global one, like
// Qt's classes.
void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << QDebug::toString(bytes.left(400)).toStdString();
}

void PrintTo(const QVariant &value, std::ostream *out)
{
    *out << QDebug::toString(value).toStdString();
}
