#pragma once

#include "components/LayoutMetrics.h"
#include "components/PopupManager.h"
#include "support/ManualClock.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <gmock/gmock.h>

namespace Device {
inline const LayoutMetrics desktop{46, 19, 43, 17, 17, 36, 30};
inline const LayoutMetrics tablet{77, 31, 72, 29, 29, 60, 50};
inline const LayoutMetrics phone{66, 32, 45, 13, 13, 49, 42, 0, 0, 0, 85, 10, 20};
} // namespace Device

/// A window that shows a piece of QML. Any QML warning fails the test.
class Stage
{
public:
    explicit Stage(const LayoutMetrics &metrics = Device::phone, QSize size = {375, 667});

    /// Makes an object known to the QML under its objectName.
    void expose(QObject &object);
    /// `qml` is one item, without its imports.
    QQuickItem *show(const QString &qml);
    QQuickItem *show(const QUrl &file);

    /// Throws when there is no such item.
    QQuickItem *item(const QString &name) const;
    QVariant value(const QString &name, const char *property) const { return item(name)->property(property); }
    /// In the window's coordinates.
    QRectF box(const QString &name) const;
    QString focusName() const;

    void hover(const QString &name);
    void press(const QString &name);
    void release(const QString &name);
    void click(const QString &name);
    void doubleClick(const QString &name);
    void tap(const QString &name);
    void drag(const QString &name, QPoint by);
    void key(Qt::Key key);
    /// Lays everything out and draws it. Saved as <name>.png in $BRELO_SCREENSHOTS when both are given.
    QImage picture(const QString &name = {});

    ManualClock clock;
    PopupManager popups{clock};

private:
    QQuickItem *show(QQmlComponent &component);
    QPoint middleOf(const QString &name);

    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
};
