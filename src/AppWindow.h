#pragma once

#include <QObject>

#include <memory>

class BreloBook;
class QQuickItem;
class QQuickView;

/// Fills a window with the application's views, and tells the application the window's size.
class AppWindow : public QObject
{
public:
    /// Puts up the splash picture alone, so that the first frame comes at once.
    AppWindow(QQuickView &window, BreloBook &app);
    ~AppWindow() override;

    /// Builds the views of the screens beneath the splash picture.
    void buildScreens();

private:
    std::unique_ptr<QQuickItem> create(const QString &file, const QVariantMap &properties);

    QQuickView &m_window;
    BreloBook &m_app;
    std::unique_ptr<QQuickItem> m_splash;
    std::unique_ptr<QQuickItem> m_stage;
    std::unique_ptr<QQuickItem> m_tip;
};
