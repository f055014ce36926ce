#include "look/Stage.h"

#include "components/Metrics.h"

#include <QQmlContext>
#include <QTest>

namespace {

QQuickItem *find(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = find(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

Stage::Stage(const LayoutMetrics &metrics, QSize size)
{
    Metrics::provide(m_engine, metrics);
    m_engine.addImportPath("qrc:/");
    m_engine.setOutputWarningsToStandardError(false);
    QObject::connect(&m_engine, &QQmlEngine::warnings, [](const QList<QQmlError> &warnings) {
        for (const QQmlError &warning : warnings)
            ADD_FAILURE() << warning.toString().toStdString();
    });
    popups.setObjectName("popups");
    expose(popups);
    m_window.resize(size);
    m_window.show();
    m_window.requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&m_window));
    QTest::mouseMove(&m_window, {size.width() - 1, size.height() - 1});
}

void Stage::expose(QObject &object)
{
    m_engine.rootContext()->setContextProperty(object.objectName(), &object);
}

QQuickItem *Stage::show(const QString &qml)
{
    QQmlComponent component(&m_engine);
    component.setData("import Brelo; import QtQuick; " + qml.toUtf8(), QUrl("qrc:/stage.qml"));
    return show(component);
}

QQuickItem *Stage::show(const QUrl &file)
{
    QQmlComponent component(&m_engine, file);
    return show(component);
}

QQuickItem *Stage::show(QQmlComponent &component)
{
    if (!component.isReady())
        throw std::runtime_error(component.errorString().toStdString());
    m_root.reset(qobject_cast<QQuickItem *>(
        component.createWithInitialProperties({{"parent", QVariant::fromValue(m_window.contentItem())}})));
    picture();
    return m_root.get();
}

QQuickItem *Stage::item(const QString &name) const
{
    if (QQuickItem *found = find(m_window.contentItem(), name))
        return found;
    throw std::runtime_error("no item is named " + name.toStdString());
}

QRectF Stage::box(const QString &name) const
{
    return item(name)->mapRectToScene({QPointF(), item(name)->size()});
}

QString Stage::focusName() const
{
    return m_window.activeFocusItem() ? m_window.activeFocusItem()->objectName() : QString();
}

QPoint Stage::middleOf(const QString &name)
{
    picture();
    return box(name).center().toPoint();
}

void Stage::hover(const QString &name)
{
    QTest::mouseMove(&m_window, middleOf(name));
}

void Stage::press(const QString &name)
{
    QTest::mousePress(&m_window, Qt::LeftButton, {}, middleOf(name));
}

void Stage::release(const QString &name)
{
    QTest::mouseRelease(&m_window, Qt::LeftButton, {}, middleOf(name));
}

void Stage::click(const QString &name)
{
    QTest::mouseClick(&m_window, Qt::LeftButton, {}, middleOf(name));
}

void Stage::doubleClick(const QString &name)
{
    QTest::mouseDClick(&m_window, Qt::LeftButton, {}, middleOf(name));
}

void Stage::tap(const QString &name)
{
    static QPointingDevice *const screen = QTest::createTouchDevice();
    const QPoint point = middleOf(name);
    QTest::touchEvent(&m_window, screen).press(0, point);
    QTest::touchEvent(&m_window, screen).release(0, point);
    picture();
}

void Stage::drag(const QString &name, QPoint by)
{
    const QPoint from = middleOf(name);
    QTest::mousePress(&m_window, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(&m_window, from + by * step / 5);
    QTest::mouseRelease(&m_window, Qt::LeftButton, {}, from + by);
}

void Stage::key(Qt::Key key)
{
    QTest::keyClick(&m_window, key);
}

QImage Stage::picture(const QString &name)
{
    m_window.grabWindow();
    QCoreApplication::processEvents();
    const QImage image = m_window.grabWindow();
    if (const QString folder = qEnvironmentVariable("BRELO_SCREENSHOTS");
        !name.isEmpty() && !folder.isEmpty())
        image.save(folder + '/' + name + ".png");
    return image;
}
