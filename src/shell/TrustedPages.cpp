#include "shell/TrustedPages.h"

#include "platform/Addresses.h"
#include "shell/ServerControl.h"
#include "store/BreloData.h"
#include "store/StorageLayout.h"

#include <QDir>
#include <QUrl>

bool TrustedPages::trusts(const QString &address) const
{
    const QUrl url(address);
    if (url.isLocalFile()) {
        // A file of the storage's document root, however its path is written; nothing beside it.
        const QString path = QDir::cleanPath(url.toLocalFile());
        return path.startsWith(m_storage.docRoot() + '/');
    }
    if (url.scheme() == u"http" && Address::isLoopbackHost(url.host()) && m_server.isOwnPort(url.port(80)))
        return Address::isWeb(address);
    return BreloData::sites().holdPage(address);
}
