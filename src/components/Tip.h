#pragma once

#include "components/Observable.h"
#include "platform/Clock.h"

#include <QRectF>

/// The one tip of the window: a short text that names what the pointer rests on, beside it.
class Tip : public QObject
{
    Q_OBJECT
    BRELO_QML_TYPE(TipModel)
    BRELO_PROPERTY(QString, text, setText)
    BRELO_PROPERTY(bool, shown, setShown, false)

public:
    /// How long the pointer rests before the tip shows.
    static constexpr auto delay = 1000ms;

    explicit Tip(Clock &clock) : m_showing(clock) {}

    /// In the window's coordinates: what the tip names, the controls around it and the part of the window
    /// where it stands if it can. An empty text hides the tip at once.
    void show(const QString &text, const QRectF &anchor, const QList<QRectF> &neighbours = {},
              const QRectF &bounds = {});

    /// Where the tip, of this size, stands in a window of this size.
    Q_INVOKABLE QPointF place(const QSizeF &size, const QSizeF &window) const
    {
        return place(m_anchor, size, m_bounds.isEmpty() ? QRectF({}, window) : m_bounds & QRectF({}, window),
                     m_neighbours, window);
    }
    /// Above the anchor, centred, else below it, else to its left or its right: the first of these that lies
    /// within `bounds` and covers neither the anchor nor a neighbour. Failing that, the first that spares the
    /// anchor, and in the end the place above; always inside the window.
    static QPointF place(const QRectF &anchor, const QSizeF &size, const QRectF &bounds,
                         const QList<QRectF> &neighbours, const QSizeF &window);

private:
    Timer m_showing;
    QRectF m_anchor, m_bounds;
    QList<QRectF> m_neighbours;
};
