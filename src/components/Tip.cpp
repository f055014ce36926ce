#include "components/Tip.h"

#include <algorithm>

namespace {

constexpr double gap = 6;
constexpr double margin = 4;

/// `box` moved as little as it takes to lie within `area` with a margin, where it fits.
QRectF within(QRectF box, const QRectF &area)
{
    const QRectF room = area.adjusted(margin, margin, -margin, -margin);
    box.moveLeft(std::clamp(box.left(), room.left(), std::max(room.left(), room.right() - box.width())));
    box.moveTop(std::clamp(box.top(), room.top(), std::max(room.top(), room.bottom() - box.height())));
    return box;
}

} // namespace

void Tip::show(const QString &text, const QRectF &anchor, const QList<QRectF> &neighbours,
               const QRectF &bounds)
{
    m_showing.stop();
    setShown(false);
    setText(text);
    m_anchor = anchor;
    m_neighbours = neighbours;
    m_bounds = bounds;
    if (!text.isEmpty())
        m_showing.start(delay, [this] { setShown(true); });
}

QPointF Tip::place(const QRectF &anchor, const QSizeF &size, const QRectF &bounds,
                   const QList<QRectF> &neighbours, const QSizeF &window)
{
    const QPointF middle = anchor.center() - QPointF(size.width(), size.height()) / 2;
    const QRectF sides[] = {
        {{middle.x(), anchor.top() - gap - size.height()}, size},
        {{middle.x(), anchor.bottom() + gap}, size},
        {{anchor.left() - gap - size.width(), middle.y()}, size},
        {{anchor.right() + gap, middle.y()}, size},
    };
    const QRectF room = bounds.adjusted(margin, margin, -margin, -margin);
    const auto covers = [&](const QRectF &box, const QRectF &other) { return box.intersects(other); };
    const QRectF *sparing = nullptr;
    for (const QRectF &side : sides) {
        const QRectF box = within(side, bounds);
        if (!room.contains(box) || covers(box, anchor))
            continue;
        if (std::none_of(neighbours.begin(), neighbours.end(),
                         [&](const QRectF &n) { return covers(box, n); }))
            return within(box, QRectF({}, window)).topLeft();
        if (!sparing)
            sparing = &side;
    }
    return within(within(sparing ? *sparing : sides[0], bounds), QRectF({}, window)).topLeft();
}
