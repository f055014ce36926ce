#pragma once

#include "components/Observable.h"
#include "platform/Clock.h"

#include <QPointer>
#include <QRectF>

class QQmlEngine;
class QJSEngine;
class QQuickItem;

/// The one tip of the window: a short text that names what the pointer rests on, beside it. Pages tell theirs
/// through their web views; a control of the window's own that shows only a picture tells its name.
class Tip : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Tips)
    QML_SINGLETON
    BRELO_PROPERTY(QString, text, setText)
    BRELO_PROPERTY(bool, shown, setShown, false)

public:
    /// How long the pointer rests before the tip shows.
    static constexpr auto delay = 1000ms;
    /// How close to the window's edge a tip may come, and how far it stands off what it names.
    static constexpr double margin = 4;
    static constexpr double gap = 6;
    /// The most of a text that a tip lays out: more than its lines hold, so it is still cut where they end.
    static constexpr qsizetype longest = 1024;
    /// How far around what it names a control counts as its neighbour.
    static constexpr double reach = 160;

    explicit Tip(Clock &clock) : m_showing(clock) {}

    /// Gives an engine its tip, before it loads anything that shows one.
    static void provide(QQmlEngine &engine, Tip &tip);
    static Tip *create(QQmlEngine *engine, QJSEngine *);
    /// The script that finds, in a page, the element that a tip names and the controls around it.
    static QString pageScript();

    /// In the window's coordinates: what the page's tip names, the controls around it and the part of the
    /// window where it stands if it can. An empty text takes a page's tip away, but not a control's.
    void show(const QString &text, const QRectF &anchor, const QList<QRectF> &neighbours = {},
              const QRectF &bounds = {});
    /// The pointer rests on `control`, whose tip is `text`; it stands clear of the controls around it.
    Q_INVOKABLE void point(QQuickItem *control, const QString &text);
    /// The pointer has left `control`, or pressed it: its tip goes.
    Q_INVOKABLE void leave(QQuickItem *control);

    /// Where the tip, of this size, stands in a window of this size.
    Q_INVOKABLE QPointF place(const QSizeF &size, const QSizeF &window) const
    {
        return place(m_anchor, size, m_bounds.isEmpty() ? QRectF({}, window) : m_bounds & QRectF({}, window),
                     m_neighbours, window);
    }
    /// Above the anchor, centred, else below it, else to its left or its right: the first of these that lies
    /// within `bounds` and covers neither the anchor nor a neighbour; failing that, the first within `bounds`
    /// that spares the anchor, then the same anywhere in the window, and in the end where it covers least of
    /// the anchor. Always inside the window with a margin, where it fits.
    static QPointF place(const QRectF &anchor, const QSizeF &size, const QRectF &bounds,
                         const QList<QRectF> &neighbours, const QSizeF &window);

private:
    void start(const QString &text, const QRectF &anchor, const QList<QRectF> &neighbours,
               const QRectF &bounds);

    Timer m_showing;
    QRectF m_anchor, m_bounds;
    QList<QRectF> m_neighbours;
    QPointer<QQuickItem> m_control; ///< the control whose tip this is; null for a page's
    QMetaObject::Connection m_controlGone;
};
