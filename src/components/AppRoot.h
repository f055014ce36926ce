#pragma once

#include <QSizeF>
#include <QString>

class Clipboard;
class Clock;
class HttpClient;
struct LayoutMetrics;
class PageRouter;
class PopupManager;
class rootMsgCompo;
class Screens;
class StorageLayout;
class SyncRun;
class UrlOpener;
class WebViews;

/// The application object as the screens see it.
class AppRoot
{
public:
    virtual ~AppRoot() = default;

    virtual Clock &clock() = 0;
    virtual HttpClient &http() = 0;
    virtual Clipboard &clipboard() = 0;
    virtual UrlOpener &urlOpener() = 0;
    virtual const StorageLayout &storage() const = 0;
    virtual const LayoutMetrics &metrics() const = 0;
    /// The application's area at this moment.
    virtual QSizeF size() const = 0;
    virtual PopupManager &popups() = 0;

    // These are not there yet while the screens are being constructed.
    virtual Screens &screens() = 0;
    virtual PageRouter &router() = 0;
    virtual rootMsgCompo &rootMsgCompoDlg() = 0;
    virtual WebViews &webViews() = 0;
    virtual SyncRun &sync() = 0;

    /// The address of a path on the loopback server. A whole address stays as it is, except that one on this
    /// server gets the present port.
    virtual QString loopbackAddress(const QString &location) = 0;
    virtual bool serverListening() const = 0;
    /// Starts a reachability probe.
    virtual void networkMonitor() = 0;
    /// The full reset: forgets the learner and their books, and ends on the page "FtLogout".
    virtual void reinitializeAll() = 0;
    /// The login type as it was just before the last reset.
    virtual QString loginType() const = 0;
};
