#include "shell/TrustedPages.h"

#include "platform/Addresses.h"
#include "shell/ServerControl.h"
#include "store/BreloData.h"
#include "store/StorageLayout.h"

#include <QDir>
#include <QUrl>

bool TrustedPages::trusts(const QString &address) const
{
    return isOwn(address) || BreloData::sites().holdPage(address);
}

bool TrustedPages::isOwn(const QString &address) const
{
    const QUrl url(address);
    if (url.isLocalFile()) {
        // A file of the storage's document root, however its path is written; nothing beside it.
        const QString path = QDir::cleanPath(url.toLocalFile());
        return path.startsWith(m_storage.docRoot() + '/');
    }
    return url.scheme() == u"http" && Address::isLoopbackHost(url.host()) &&
           m_server.isOwnPort(url.port(80)) && Address::isWeb(address);
}
