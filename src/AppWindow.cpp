/*
 * Prepares the QML engine of a window and loads three root items into it: the splash picture in
 * the constructor, then the stage and the tip view in buildScreens(). Each goes through create(),
 * which throws when no item comes out. In the other direction, changes of the window's size are
 * passed on to the application object.
 */
#include "AppWindow.h"

#include "BreloBook.h"
#include "components/Metrics.h"
#include "components/parva/shelf/CoverProvider.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(BreloPlugin)

AppWindow::AppWindow(QQuickView &window, BreloBook &app) : m_window(window), m_app(app)
{
    window.setTitle("Brelo");
    // The minimum is capped by the application's own size: an area of 300 by 600 gives a minimum
    // of 300 by 320, so the resize that follows is not forced wider.
    window.setMinimumSize(QSize(320, 320).boundedTo(app.size().toSize()));
    window.resize(app.size().toSize());
    // The engine gets its import path, image provider, metrics and tip before the first create(),
    // because QML may ask for them while it loads.
    window.engine()->addImportPath("qrc:/");
    window.engine()->addImageProvider(CoverProvider::name, new CoverProvider);
    Metrics::provide(*window.engine(), app.metrics());
    Tip::provide(*window.engine(), app.tip());
    m_splash = create("parva/brelo_SplashScreenImage.qml",
                      {{"control", QVariant::fromValue(&app.screens().splash)}});

    const auto followWindow = [this] { m_app.resize(m_window.size()); };
    connect(&window, &QWindow::widthChanged, this, followWindow);
    connect(&window, &QWindow::heightChanged, this, followWindow);
}

AppWindow::~AppWindow() = default;

void AppWindow::buildScreens()
{
    m_stage = create("parva/Stage.qml", {{"screens", QVariant::fromValue(&m_app.screens())},
                                         {"popups", QVariant::fromValue(&m_app.popups())}});
    // Both items are children of the content item, as stackBefore() requires.
    m_stage->stackBefore(m_splash.get());
    // Above the web views, which lie above the stage.
    m_tip = create("TipView.qml", {});
    m_tip->setZ(2);
}

std::unique_ptr<QQuickItem> AppWindow::create(const QString &file, const QVariantMap &properties)
{
    QQmlComponent component(m_window.engine(), QUrl("qrc:/Brelo/components/" + file));
    std::unique_ptr<QQuickItem> item(
        qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties)));
    if (!item)
        throw std::runtime_error(component.errorString().trimmed().toStdString());
    // This sets the visual parent alone; the returned pointer stays the owner.
    item->setParentItem(m_window.contentItem());
    return item;
}
