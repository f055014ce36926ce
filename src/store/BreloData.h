#pragma once

#include "platform/Sites.h"

#include <QStringList>

/// The compiled-in configuration. Nothing here changes once the application has started.
class BreloData
{
public:
    /// The index of a provider in the lists of login and logout pages.
    enum Provider { Email, Facebook, Google, Twitter };

    static QString getLocalWebServerIPaddress() { return "127.0.0.1"; }
    /// Not positive: a random port at every listen.
    static QString getLocalWebServerPORT() { return "-1"; }

    static QString getEpubDocRoot() { return "data"; }
    static QString getEpubContentRoot() { return "data/epub_content/"; }
    static QString getEpubCover() { return "data/epub_cover/"; }
    static QString getEpubCoverFile() { return "tempbookicon.png"; }

    /// The reader bundles; the three lists share their indexes.
    static QStringList getEpubReader() { return {"mainreader", "iosreader", "sparereader"}; }
    static QStringList getEpubReaderwebIOLaunch();
    static QStringList getEpubReaderFileIOLaunch();

    /// The account service: a page's address is the base followed by its name.
    static QString getParseComUrlPath() { return s_sites.account + '/'; }
    static QStringList getAuthLoginSite();
    static QStringList getAuthLogoutSite();
    static QString getParseSingupUrlPath() { return "signup.html"; }
    static QString getParseCognitoSyncUrlPath() { return "breloCognitoSync.html"; }
    static QString getBadgeInfoSetupUrlPath() { return "badgeInfoSetup.html"; }

    static QString getLibraryUrlPath() { return s_sites.library; }
    static QString getProxyUrlPath() { return s_sites.proxy + '/'; }
    static QString getBadgeUrlPath() { return s_sites.proxy + "/badge"; }
    static QString getTermsofuseUrlPath() { return s_sites.proxy + "/termsofuse"; }
    static QString getPrivacyPolicyUrlPath() { return s_sites.proxy + "/privacypolicy"; }
    static QString getHomeUrlPath() { return s_sites.home + '/'; }
    static QString getBadgeHostUrlPath() { return s_sites.badges + '/'; }

    static const Sites &sites() { return s_sites; }
    /// Replaces the compiled-in sites; for the launch options, before start-up.
    static void useSites(Sites sites) { s_sites = std::move(sites); }

private:
    static inline Sites s_sites = Sites::compiledIn();
};
