#pragma once

#include "components/LayoutMetrics.h"
#include "components/PopupManager.h"
#include "components/Tip.h"
#include "support/ManualClock.h"
#include "support/WindowDriver.h"

namespace Device {
inline const LayoutMetrics desktop{46, 19, 43, 17, 17, 36, 30};
inline const LayoutMetrics tablet{77, 31, 72, 29, 29, 60, 50};
inline const LayoutMetrics phone{66, 32, 45, 13, 13, 49, 42, 0, 0, 0, 85, 10, 20};
} // namespace Device

/// A base of its own, so that the window and what it shows outlive their driver.
class StageParts
{
public:
    ManualClock clock;
    PopupManager popups{clock};
    Tip tip{clock};

protected:
    QQuickView m_view;
    std::unique_ptr<QQuickItem> m_root;
};

/// A window that shows a piece of QML, with the gestures that tell a control's states apart.
class Stage : public StageParts, public WindowDriver
{
public:
    explicit Stage(const LayoutMetrics &metrics = Device::phone, QSize size = {375, 667});

    /// Makes an object known to the QML under its objectName.
    void expose(QObject &object);
    /// `qml` is one item, without its imports.
    QQuickItem *show(const QString &qml);
    QQuickItem *show(const QUrl &file);

    /// The hindmost item of a name, shown or not. Throws when there is none.
    QQuickItem *item(const QString &name) const;
    QVariant value(const QString &name, const char *property) const { return item(name)->property(property); }
    /// In the window's coordinates.
    QRectF box(const QString &name) const;
    QString focusName() const;

    void hover(const QString &name);
    void hold(const QString &name);
    void release(const QString &name);
    void doubleClick(const QString &name);
    void tap(const QString &name);
    void drag(const QString &name, QPoint by);

private:
    QQuickItem *show(QQmlComponent &component);
    QPoint middleOf(const QString &name);
};
