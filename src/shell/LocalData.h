#pragma once

#include "platform/Clock.h"

#include <QString>

class AppRoot;
class CloudSync;
class WebViewManager;

/// What the application keeps on the device as a whole: its set-up on the first run, and its reset.
class LocalData
{
public:
    LocalData(AppRoot &app, WebViewManager &webViews, CloudSync &sync, QString installFolder);

    /// Completes the storage folder and the two single rows, and derives the logged-in status.
    /// Throws std::runtime_error when the first run cannot be completed.
    void initDataAll();
    void reinitializeAll();

    /// The login type as it was just before the last reset.
    const QString &loginType() const { return m_loginType; }

private:
    void finishInterruptedReset();
    void removeLearnerFiles();
    void initRows();
    void copyShippedFiles();
    void copyFromApdToApsForAndroid(const QString &folder);

    AppRoot &m_app;
    WebViewManager &m_webViews;
    CloudSync &m_sync;
    QString m_installFolder;
    QString m_loginType;
    Timer m_resetSettling;
};
