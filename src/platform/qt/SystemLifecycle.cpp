#include "platform/qt/SystemLifecycle.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QNetworkInformation>
#include <QScreen>
#include <QWindow>

SystemLifecycle::SystemLifecycle(QWindow &window) : m_window(window)
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        setInForeground(state != Qt::ApplicationHidden && state != Qt::ApplicationSuspended);
    });
    connect(qGuiApp, &QCoreApplication::aboutToQuit, this, [this] {
        emit exiting();
        setInForeground(false);
    });
    connect(window.screen(), &QScreen::primaryOrientationChanged, this, &Lifecycle::orientationChanged);
    window.installEventFilter(this);
    QMetaObject::invokeMethod(this, &SystemLifecycle::watchNetwork, Qt::QueuedConnection);
}

void SystemLifecycle::exit()
{
    QMetaObject::invokeMethod(qGuiApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void SystemLifecycle::lockOrientation()
{
    m_window.reportContentOrientationChange(m_window.screen()->nativeOrientation());
}

bool SystemLifecycle::eventFilter(QObject *, QEvent *event)
{
    static const QMap<int, Key> deviceKeys{
        {Qt::Key_Back, Key::Back}, {Qt::Key_HomePage, Key::Home}, {Qt::Key_Menu, Key::Menu}};
    bool consumed = false;
    if (event->type() == QEvent::KeyPress) {
        if (const auto key = deviceKeys.find(static_cast<QKeyEvent *>(event)->key()); key != deviceKeys.end())
            emit keyDown(*key, consumed);
    }
    return consumed;
}

void SystemLifecycle::setInForeground(bool inForeground)
{
    if (std::exchange(m_inForeground, inForeground) == inForeground)
        return;
    if (inForeground)
        emit activated();
    else
        emit deactivated();
}

void SystemLifecycle::watchNetwork()
{
    if (QNetworkInformation::loadDefaultBackend())
        connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this,
                &Lifecycle::networkChanged);
}
