/*
 * Holds the application's services, screens and shell parts as direct members and is also the
 * interface through which they reach each other. As AppRoot it hands out shared services; the
 * private ServerHost overrides pass requests on to the router, the web views, the sync, the
 * identity store and the record screen. Construction runs from the platform and the metrics over
 * storage, popups and screens to the server and the parts built on it, and destruction runs in
 * reverse. Once constructed, start() hands control to the startup part.
 */
#pragma once

#include "components/AppRoot.h"
#include "components/LayoutMetrics.h"
#include "components/PopupManager.h"
#include "components/Tip.h"
#include "components/parva/Screens.h"
#include "components/parva/navigation/PageRouter.h"
#include "components/parva/navigation/rootMsgCompo.h"
#include "localserver/ServerHost.h"
#include "platform/HttpClient.h"
#include "platform/Platform.h"
#include "platform/TokenSeal.h"
#include "shell/AppEvents.h"
#include "shell/CloudSync.h"
#include "shell/IdentityStore.h"
#include "shell/LocalData.h"
#include "shell/MarkerBridge.h"
#include "shell/Reachability.h"
#include "shell/ServerControl.h"
#include "shell/Startup.h"
#include "shell/TrustedPages.h"
#include "shell/UrlSchemeHandler.h"
#include "shell/WebViewManager.h"
#include "store/SqliteBrelo.h"
#include "store/StorageLayout.h"

/// The application object: it owns the parts and wires them. The members are declared in the order in which
/// they need each other.
class BreloBook final : public AppRoot, private ServerHost
{
public:
    explicit BreloBook(Platform platform);
    ~BreloBook() override;
    Q_DISABLE_COPY_MOVE(BreloBook)

    /// Call when the splash picture has appeared. Throws std::runtime_error when the first run fails.
    void start() { m_startup.group1_creationCompleteHandler(); }
    void resize(QSizeF size);
    ServerControl &server() { return m_server; }
    Tip &tip() { return m_tip; }

    // These accessors return references to members. A part that receives this object in its
    // constructor may store it, but must not reach for a member declared after itself until
    // construction is over.
    Clock &clock() override { return m_platform.clock; }
    HttpClient &http() override { return m_http; }
    Clipboard &clipboard() override { return m_platform.clipboard; }
    UrlOpener &urlOpener() override { return m_platform.urlOpener; }
    const StorageLayout &storage() const override { return m_storage; }
    const LayoutMetrics &metrics() const override { return m_metrics; }
    QSizeF size() const override { return m_size; }
    PopupManager &popups() override { return m_popups; }
    Screens &screens() override { return m_screens; }
    PageRouter &router() override { return m_router; }
    rootMsgCompo &rootMsgCompoDlg() override { return m_rootMsgCompoDlg; }
    WebViews &webViews() override { return m_webViews; }
    SyncRun &sync() override { return m_sync; }
    QString loopbackAddress(const QString &location) override { return m_server.loopbackAddress(location); }
    bool serverListening() const override { return m_server.listening(); }
    void networkMonitor() override { m_reachability.networkMonitor(); }
    void reinitializeAll() override { m_localData.reinitializeAll(); }
    QString loginType() const override { return m_localData.loginType(); }

private:
    // Called from the initializer of m_metrics, when only m_platform and m_size exist, so it must
    // not touch any member declared further down.
    LayoutMetrics application1_preinitializeHandler();

    // The base and these overrides are private, so outside callers can use them only through a
    // ServerHost reference that this class hands out.
    void pageSelect(const QString &pageId) override { m_router.pageSelect(pageId); }
    void callOnlinePage(const QString &call) override { m_webViews.onlineSwvCallJavascript(call); }
    QString readerLocation() const override { return m_webViews.offlineLocation(); }
    void openOutside(const QString &address) override;
    void getSyncDB2Func() override { m_sync.getSyncDB2Func(); }
    void updateSyncDB() override { m_sync.updateSyncDB(); }
    void updateSettingCognitoID() override { m_identity.updateSettingCognitoID(); }
    void swvEventTestLog() override;

    // Comes first because the initializers below read its screen, clock, key store and folders.
    Platform m_platform;
    // Starts as the screen's area, so that size() has an answer before the first resize().
    QSizeF m_size = m_platform.screen.area;
    // This initializer has a side effect: it puts the application object into the shared state. It
    // must stay above m_screens, whose constructor gets no argument and relies on that.
    LayoutMetrics m_metrics = application1_preinitializeHandler();
    // The seal needs the path of its key file and the database needs the root folder, so the
    // layout precedes both.
    StorageLayout m_storage{m_platform.storageFolder};
    TokenSeal m_seal{m_platform.keyStore, m_storage.tokenKeyFile()};
    SqliteBrelo m_db{m_storage.root(), m_seal};
    HttpClient m_http{m_platform.clock};

    PopupManager m_popups{m_platform.clock};
    Tip m_tip{m_platform.clock};
    rootMsgCompo m_rootMsgCompoDlg{*this};
    Screens m_screens;
    PageRouter m_router{*this};

    ServerControl m_server{*this, m_platform.clock, m_storage, m_platform.pickPort};
    TrustedPages m_trusted{m_server, m_storage};
    WebViewManager m_webViews{*this, m_platform.webViews, m_server, m_trusted};
    // The identity store, the marker bridge and the local data are all given this object, so it
    // precedes them.
    CloudSync m_sync{*this, m_webViews};
    IdentityStore m_identity{*this, m_sync};
    MarkerBridge m_markers{*this, m_webViews, m_server, m_sync, m_trusted};
    UrlSchemeHandler m_urlScheme{*this, m_platform.lifecycle, m_trusted};
    Reachability m_reachability{*this};
    LocalData m_localData{*this, m_webViews, m_sync, m_platform.installFolder};
    AppEvents m_events{*this, m_platform.lifecycle, m_server, m_webViews, m_urlScheme};
    // Stands last because it is given five of the parts above; it is also destroyed first, so it
    // does not outlive them.
    Startup m_startup{*this, m_localData, m_server, m_events, m_reachability, m_urlScheme};
};
