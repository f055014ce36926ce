#pragma once

#include "support/TestEnvironment.h"

#include <QQuickItem>
#include <QQuickView>

/// Whether a picture in the item, such as a cover, is still being decoded.
bool awaitsPictures(const QQuickItem *item);

/// Drives a real window by objectName, as a learner's hand would. A QML warning fails the test, and a failed
/// test leaves a screenshot in the build's screenshots folder.
class WindowDriver
{
public:
    explicit WindowDriver(QQuickView &window);
    ~WindowDriver();
    Q_DISABLE_COPY_MOVE(WindowDriver)

    /// The visible items of a name, from back to front. "outer/inner" looks only inside `outer`.
    QList<QQuickItem *> findAll(const QString &path) const;
    QList<QQuickItem *> findEvenHidden(const QString &path) const;
    /// The frontmost of the visible ones, or null.
    QQuickItem *find(const QString &path) const;
    bool shows(const QString &path) const { return find(path) != nullptr; }
    /// The property "text" of that item; empty when it is not shown.
    QString textOf(const QString &path) const;
    /// Where that item lies in the window; empty when it is not shown.
    QRectF box(const QString &path) const;

    /// Waits for the item, scrolls it into view and clicks its middle.
    void click(const QString &path);
    void moveTo(QPointF position);
    void clickAt(QPointF position);
    void press(Qt::Key key);
    void type(const QString &text);

    /// Draws a frame, so that every layout is up to date, and gives its picture.
    QImage frame();
    /// The same once every picture has been decoded.
    QImage finishedFrame();
    /// Saves the window as screenshots/<name>.png.
    void screenshot(const QString &name);

private:
    QQuickView &m_window;
    QMetaObject::Connection m_warnings;
};
