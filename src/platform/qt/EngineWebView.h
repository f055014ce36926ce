#pragma once

#include "platform/WebView.h"

#include <QUrl>

class QQuickItem;
class QQuickView;
class QQuickWebEngineProfile;
class QQmlComponent;
class QWebEngineHistory;
class QWebEngineUrlRequestInterceptor;

/// Makes Qt WebEngine views in a window, above all else that it shows.
class EngineWebViewFactory : public QObject, public WebViewFactory
{
public:
    /// Must be called before the Qt application object is made.
    static void prepareEngine();

    EngineWebViewFactory(QQuickView &window, QString profileFolder);
    ~EngineWebViewFactory() override;

    WebView *create(Kind kind) override;
    void clearCookies() override;
    void clearStorage() override;
    void markLocalPageRequests(const QByteArray &header, const QByteArray &value,
                               const std::function<bool(int port)> &isServerPort) override;

    /// The engine's own item for a view; the first one starts the engine.
    QQuickItem *createItem(Kind kind, const QString &pageStyle);

private:
    QQuickWebEngineProfile *profile(Kind kind);

    QQuickView &m_window;
    QString m_profileFolder;
    std::unique_ptr<QQmlComponent> m_component;
    std::unique_ptr<QWebEngineUrlRequestInterceptor> m_marker; ///< outlives the profiles
    std::unique_ptr<QQuickWebEngineProfile> m_profiles[2];
};

/// The engine must not be re-entered from its own notices, in which the application often acts; so every
/// command waits for the next turn of the event loop. The item is made when the first page is loaded.
class EngineWebView : public WebView
{
    Q_OBJECT

public:
    EngineWebView(EngineWebViewFactory &factory, WebViewFactory::Kind kind);
    ~EngineWebView() override;

    bool loadURL(const QString &address) override;
    QString location() const override;
    QString shownPage() const override;
    bool isHistoryBackEnabled() const override;
    bool isHistoryForwardEnabled() const override;
    void historyBack() override;
    void historyForward() override;
    void clearHistory() override;
    void reload() override;
    void setViewPort(const QRectF &viewPort) override;
    /// Deletes the engine's item, and with it the page.
    void dropItem();

private slots:
    void onLoadReported(int status, const QUrl &address);
    void onNavigationAsked(QObject *asked);
    void onNewWindowAsked(QObject *asked);
    void onTipRequested(int asking, const QString &text, qreal x, qreal y);
    void onTipAsked(const QString &text, const QRectF &anchor, const QVariant &neighbours);

private:
    void runScript(const QString &script) override;
    void later(const std::function<void()> &command);
    void startRequestedLoad();
    void placeItem();

    EngineWebViewFactory &m_factory;
    WebViewFactory::Kind m_kind;
    std::unique_ptr<QQuickItem> m_item;
    QUrl m_requested;       ///< a load that has not been handed to the engine yet
    QUrl m_awaited;         ///< one that the engine has not begun yet: what ends meanwhile is an older load
    QUrl m_unfinished;      ///< the latest one, until it has ended
    QUrl m_overtaken;       ///< the one that had not ended when the latest began
    QString m_requestedFor; ///< the page that asked for the requested load as a new window
    QString m_awaitedFor;   ///< the same for the awaited one
    /// Whoever led the main frame's latest navigation, and where it goes: the server that answers it sends
    /// any redirect.
    QStringList m_way;
    bool m_wayEnded = false;   ///< the load of its last address has ended, so no server redirects it now
    bool m_wayRepeats = false; ///< its last address is that of the page that was shown when it began
};
