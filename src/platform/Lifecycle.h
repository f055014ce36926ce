#pragma once

#include <QObject>

/// What the operating system tells the application, and the two things that the application asks of it.
class Lifecycle : public QObject
{
    Q_OBJECT

public:
    enum class Key { Back, Home, Menu };

    /// Ends the application once the present event has been handled.
    virtual void exit() = 0;
    /// Keeps the device in its default orientation.
    virtual void lockOrientation() = 0;

signals:
    void activated();
    /// Hidden or suspended by the system, or quitting; not a mere loss of focus.
    void deactivated();
    void exiting();
    /// The application was opened with a URL of its scheme.
    void invoked(const QString &url);
    void networkChanged();
    void orientationChanged();
    /// Setting `consumed` cancels the platform's own action.
    void keyDown(Lifecycle::Key key, bool &consumed);
};
