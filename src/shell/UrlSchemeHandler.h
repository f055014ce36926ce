#pragma once

#include <QStringList>
#include <QVariant>

class AppRoot;
class Lifecycle;

/// Performs the URLs of the application's own scheme: a method name and a query of parameters.
class UrlSchemeHandler
{
public:
    UrlSchemeHandler(AppRoot &app, Lifecycle &lifecycle) : m_app(app), m_lifecycle(lifecycle) {}

    /// An invocation that arrives before `begin` waits for it.
    void onInvokeEvent(const QString &url);
    void begin();

    /// Performs a link that was followed inside a web view; false when it is not of the scheme.
    bool onLinkFollowed(const QString &location);

    /// Whether any invocation has been handled since the start.
    bool onInvokeByUrlscheme() const { return !_invokedArguments.isEmpty(); }

private:
    struct Method;
    static const Method methods[];

    bool compareArguments(const QString &url);
    void downloadEpub(const QVariantMap &invokeParams);
    void navigateURLFunc(const QVariantMap &invokeParams);
    void setOnlineSwvURL(const QVariantMap &invokeParams);
    void setOfflineSwvURL(const QVariantMap &invokeParams);

    AppRoot &m_app;
    Lifecycle &m_lifecycle;
    bool m_begun = false;
    QStringList m_waiting;
    QString _invokedArguments;
};
