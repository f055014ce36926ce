/*
 * Shows QML in a real window and drives it with Qt's test events. The constructor hands metrics,
 * tip and popups to the engine and waits until the window is active; `show` then builds an item
 * from text or a file, replaces the previous one and renders a frame. Lookups and gestures go by
 * object name, and a gesture aims at the middle of the item's box. Whatever the QML refers to by
 * name must go through `expose` before `show`.
 */
#include "look/Stage.h"

#include "components/Metrics.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QTest>

Stage::Stage(const LayoutMetrics &metrics, QSize size) : WindowDriver(m_view)
{
    Metrics::provide(*m_view.engine(), metrics);
    Tip::provide(*m_view.engine(), tip);
    m_view.engine()->addImportPath("qrc:/");
    popups.setObjectName("popups");
    expose(popups);
    m_view.resize(size);
    m_view.show();
    m_view.requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&m_view));
    // Parks the pointer on the last pixel of the window, (374, 666) by default, away from the
    // items that a test watches for hover.
    QTest::mouseMove(&m_view, {size.width() - 1, size.height() - 1});
}

void Stage::expose(QObject &object)
{
    // The name is read once, here, and the engine does not take ownership: the object must be
    // named already and must outlive its use in QML.
    m_view.rootContext()->setContextProperty(object.objectName(), &object);
}

QQuickItem *Stage::show(const QString &qml)
{
    QQmlComponent component(m_view.engine());
    component.setData("import Brelo; import QtQuick; " + qml.toUtf8(), QUrl("qrc:/stage.qml"));
    return show(component);
}

QQuickItem *Stage::show(const QUrl &file)
{
    QQmlComponent component(m_view.engine(), file);
    return show(component);
}

QQuickItem *Stage::show(QQmlComponent &component)
{
    if (!component.isReady())
        throw std::runtime_error(component.errorString().toStdString());
    // The parent is passed as an initial property so that bindings such as `anchors.fill: parent`
    // find it from the start. The old item is destroyed only after the new one was created.
    m_root.reset(qobject_cast<QQuickItem *>(
        component.createWithInitialProperties({{"parent", QVariant::fromValue(m_view.contentItem())}})));
    frame();
    return m_root.get();
}

QQuickItem *Stage::item(const QString &name) const
{
    if (QQuickItem *found = findEvenHidden(name).value(0))
        return found;
    throw std::runtime_error("no item is named " + name.toStdString());
}

QRectF Stage::box(const QString &name) const
{
    return item(name)->mapRectToScene({QPointF(), item(name)->size()});
}

QString Stage::focusName() const
{
    return m_view.activeFocusItem() ? m_view.activeFocusItem()->objectName() : QString();
}

QPoint Stage::middleOf(const QString &name)
{
    // A frame is rendered first, so that pending layout changes are in the position read next.
    frame();
    return box(name).center().toPoint();
}

void Stage::hover(const QString &name)
{
    QTest::mouseMove(&m_view, middleOf(name));
}

void Stage::hold(const QString &name)
{
    QTest::mousePress(&m_view, Qt::LeftButton, {}, middleOf(name));
}

void Stage::release(const QString &name)
{
    QTest::mouseRelease(&m_view, Qt::LeftButton, {}, middleOf(name));
}

void Stage::doubleClick(const QString &name)
{
    QTest::mouseDClick(&m_view, Qt::LeftButton, {}, middleOf(name));
}

void Stage::tap(const QString &name)
{
    static QPointingDevice *const screen = QTest::createTouchDevice();
    const QPoint point = middleOf(name);
    QTest::touchEvent(&m_view, screen).press(0, point);
    QTest::touchEvent(&m_view, screen).release(0, point);
    frame();
}

void Stage::drag(const QString &name, QPoint by)
{
    const QPoint from = middleOf(name);
    QTest::mousePress(&m_view, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(&m_view, from + by * step / 5);
    QTest::mouseRelease(&m_view, Qt::LeftButton, {}, from + by);
}
