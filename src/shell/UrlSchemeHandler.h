#pragma once

#include <QStringList>
#include <QVariant>

#include <optional>

class AppRoot;
class Lifecycle;
class TrustedPages;

/// Performs the URLs of the application's own scheme: a method name and a query of parameters.
class UrlSchemeHandler
{
public:
    UrlSchemeHandler(AppRoot &app, Lifecycle &lifecycle, const TrustedPages &trusted)
        : m_app(app), m_lifecycle(lifecycle), m_trusted(trusted)
    {}

    /// An invocation that arrives before `begin` waits for it.
    void onInvokeEvent(const QString &url);
    void begin();

    /// Performs a link that was followed inside a web view in sight; false when it is not of the scheme.
    bool onLinkFollowed(const QString &location);

    /// Whether any invocation has been handled since the start.
    bool onInvokeByUrlscheme() const { return !_invokedArguments.isEmpty(); }

private:
    struct Method;
    static const Method methods[];

    bool compareArguments(const QString &url);
    std::optional<QString> pageAddress(const QVariantMap &parameters) const;
    void downloadEpub(const QVariantMap &invokeParams);
    void navigateURLFunc(const QVariantMap &invokeParams);
    void setOnlineSwvURL(const QVariantMap &invokeParams);
    void setOfflineSwvURL(const QVariantMap &invokeParams);

    AppRoot &m_app;
    Lifecycle &m_lifecycle;
    const TrustedPages &m_trusted;
    bool m_begun = false;
    QStringList m_waiting;
    QString _invokedArguments;
};
