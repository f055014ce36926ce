#pragma once

#include "platform/Clock.h"

#include <QString>

#include <optional>

class AppRoot;
class CloudSync;
class WebViewManager;

/// What the application keeps on the device as a whole: its set-up on the first run, and its reset.
class LocalData
{
public:
    LocalData(AppRoot &app, WebViewManager &webViews, CloudSync &sync, QString installFolder);

    /// Completes the storage folder and the two single rows, and derives the logged-in status; finishes a
    /// reset that a kill cut short. Throws std::runtime_error when the first run cannot be completed.
    void initDataAll();
    /// Removes the learner's rows and then their files, and logs out. When the rows cannot be removed,
    /// nothing changes and the progress popup says so; when its mark cannot be taken back either, the popup
    /// says that the next start finishes the reset.
    void reinitializeAll();

    /// The login type as it was just before the last reset.
    const QString &loginType() const { return m_loginType; }

private:
    void finishInterruptedReset();
    static bool wipeRows(const QString &resetDate);
    static std::optional<bool> areRowsWiped(const QString &resetDate);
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
