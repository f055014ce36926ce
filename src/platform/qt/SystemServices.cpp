#include "platform/qt/SystemServices.h"

#include "platform/AppDescriptor.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

#include <qt6keychain/keychain.h>

namespace {

constexpr QLatin1String keyName("token-key");

} // namespace

ScreenFacts systemScreenFacts()
{
    const QString product = QSysInfo::productType();
    const QString system = product == "macos"     ? "Mac"
                           : product == "windows" ? "Windows"
                                                  : QSysInfo::kernelType();
    const bool fillsScreen = product == "ios" || product == "android";
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Some displays report no size, or a wildly wrong one.
    const double dpi = screen->physicalDotsPerInch();
    return {.osDescription = system + ' ' + QSysInfo::productVersion(),
            .versionText = product.toUpper() + ' ' + qVersion(),
            .area = fillsScreen ? screen->availableSize() : QSize(1024, 768),
            .resolution = screen->size(),
            .dpi = dpi >= 72 && dpi <= 700 ? dpi : screen->logicalDotsPerInch()};
}

QString systemInstallFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/brelo");
}

void SystemClipboard::setText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

void SystemUrlOpener::handOver(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address));
}

void SystemKeyStore::read(std::function<void(Answer, const QByteArray &)> done)
{
    auto *job = new QKeychain::ReadPasswordJob(AppDescriptor::id(), qApp);
    job->setKey(keyName);
    QObject::connect(job, &QKeychain::Job::finished, job, [job, done = std::move(done)] {
        if (job->error() == QKeychain::NoError)
            done(Answer::Found, job->binaryData());
        else
            done(job->error() == QKeychain::EntryNotFound ? Answer::NotFound : Answer::Unavailable, {});
    });
    job->start();
}

void SystemKeyStore::write(const QByteArray &key, std::function<void(bool)> done)
{
    auto *job = new QKeychain::WritePasswordJob(AppDescriptor::id(), qApp);
    job->setKey(keyName);
    job->setBinaryData(key);
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [job, done = std::move(done)] { done(job->error() == QKeychain::NoError); });
    job->start();
}
