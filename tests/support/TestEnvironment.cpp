#include "support/TestEnvironment.h"

#include <QTest>

void useHeadlessPlatform()
{
    if (qEnvironmentVariableIsSet("BRELO_TEST_WINDOWS"))
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
}

bool waitFor(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, 30'000);
}

void await(const QString &what, const std::function<bool()> &condition)
{
    if (!waitFor(condition))
        throw std::runtime_error("waited in vain for " + what.toStdString());
}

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
