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
    /// What the tip names, in the window's coordinates.
    BRELO_PROPERTY(QRectF, anchor, setAnchor)

public:
    /// How long the pointer rests before the tip shows.
    static constexpr auto delay = 1000ms;

    explicit Tip(Clock &clock) : m_showing(clock) {}

    /// An empty text hides the tip at once.
    void show(const QString &text, const QRectF &anchor);
    void hide() { show({}, {}); }

    /// Where a tip of `size` stands in an area of `area` beside `anchor`: above it, centred, or below it when
    /// there is no room above; always inside the area with a margin, and never over the anchor's row while
    /// either side has room.
    Q_INVOKABLE static QPointF place(const QRectF &anchor, const QSizeF &size, const QSizeF &area);

private:
    Timer m_showing;
};
