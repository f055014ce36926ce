#pragma once

#include <QString>

/// All that the loopback server asks of the application.
class ServerHost
{
public:
    virtual ~ServerHost() = default;

    virtual void pageSelect(const QString &pageId) = 0;
    /// Runs a "javascript:" call in the page of the online web view.
    virtual void callOnlinePage(const QString &call) = 0;
    /// The whole address that the offline web view shows.
    virtual QString readerLocation() const = 0;
    /// Hands an address that a page asked for to the operating system, unless a page may not have it opened.
    virtual void openOutside(const QString &address) = 0;

    /// Hands the local history rows to the sync page.
    virtual void getSyncDB2Func() = 0;
    /// Merges the records in SharedData's UpdateSyncObj.
    virtual void updateSyncDB() = 0;
    /// Stores the identity in SharedData's LoginData.
    virtual void updateSettingCognitoID() = 0;
    /// Scores the answers in SharedData's TestLogObj.
    virtual void swvEventTestLog() = 0;
};
