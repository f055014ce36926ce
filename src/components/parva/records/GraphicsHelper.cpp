/*
 * Gathers figures in one pending path and paints them together. The static functions only compute
 * point lists; drawLines and the header's inline calls add to `m_path`, and flush hands that path
 * to the target. A style therefore has to be set before the figures it is meant for, because
 * beginFill and lineStyle first paint what is pending in the old style.
 */
#include "components/parva/records/GraphicsHelper.h"

#include <QtMath>

namespace {

// The painter's y axis points down, so growing angles turn clockwise: with centre (0, 0) and
// radius 10, 90 degrees gives (0, 10), below the centre.
QPointF pointAt(QPointF centre, double radius, double angle)
{
    return centre + radius * QPointF(std::cos(qDegreesToRadians(angle)), std::sin(qDegreesToRadians(angle)));
}

} // namespace

// Returns `segments` + 1 points, both ends included: sweep 90 from start 180 in 36 segments steps
// by 2.5 degrees from 180 to 270. `segments` must be above zero, as it divides.
QPolygonF GraphicsHelper::getArcPoints(QPointF centre, double radius, double sweep, double start,
                                       int segments)
{
    QPolygonF arc;
    for (int k = 0; k <= segments; ++k)
        arc << pointAt(centre, radius, start + k * sweep / segments);
    return arc;
}

QPolygonF GraphicsHelper::getPiePoints(QPointF centre, double radius, double sweep, double start,
                                       int segments)
{
    return QPolygonF{centre} << getArcPoints(centre, radius, sweep, start, segments);
}

QPolygonF GraphicsHelper::getStarPoints(QPointF centre, double outerRadius, double innerRadius, int points,
                                        double start)
{
    QPolygonF star;
    // Tips and notches alternate: 5 points make 10 corners, 36 degrees apart, the first a tip at
    // `start`.
    for (int k = 0; k < 2 * points; ++k)
        star << pointAt(centre, k % 2 == 0 ? outerRadius : innerRadius, start + 180.0 * k / points);
    return star;
}

QPolygonF GraphicsHelper::getRingPoints(QPointF centre, double outerRadius, double innerRadius, double sweep,
                                        double start, int segments)
{
    QPolygonF inner = getArcPoints(centre, innerRadius, sweep, start, segments);
    // Reversed, so that the outline returns from where the outer arc ended. In the same direction,
    // the joining edge would cut across the ring.
    std::ranges::reverse(inner);
    return getArcPoints(centre, outerRadius, sweep, start, segments) << inner;
}

void GraphicsHelper::drawLines(const QPolygonF &points, bool close)
{
    m_path.addPolygon(points);
    // Closing puts the path's current point at (0, 0), so a lineTo that follows needs a moveTo
    // first.
    if (close)
        m_path.closeSubpath();
}

void GraphicsHelper::clear()
{
    // The pending path is dropped unpainted, and the styles can be reset without a flush.
    m_path.clear();
    m_fill = {};
    m_pen = Qt::NoPen;
    target->save();
    // In the normal mode a transparent fill would change nothing. The mode is restored afterwards,
    // or the next figures would erase too.
    target->setCompositionMode(QPainter::CompositionMode_Clear);
    target->fillRect(target->window(), Qt::transparent);
    target->restore();
}

void GraphicsHelper::beginFill(const QBrush &fill)
{
    flush();
    m_fill = fill;
}

void GraphicsHelper::lineStyle(double thickness, const QBrush &stroke)
{
    flush();
    m_pen = QPen(stroke, thickness);
}

void GraphicsHelper::drawRoundRectComplex(const QRectF &area, double topLeft, double topRight,
                                          double bottomLeft, double bottomRight)
{
    // The quarter arcs run clockwise from the top left, and the gaps between them become the
    // straight sides. With the area's corner at (0, 0) and `topLeft` 10, the first arc goes from
    // (0, 10) to (10, 0).
    drawLines(getArcPoints(area.topLeft() + QPointF(topLeft, topLeft), topLeft, 90, 180)
                  << getArcPoints(area.topRight() + QPointF(-topRight, topRight), topRight, 90, 270)
                  << getArcPoints(area.bottomRight() - QPointF(bottomRight, bottomRight), bottomRight, 90, 0)
                  << getArcPoints(area.bottomLeft() + QPointF(bottomLeft, -bottomLeft), bottomLeft, 90, 90),
              true);
}

void GraphicsHelper::flush()
{
    // Emptied as it is taken, so that no figure is painted twice. The stroke comes after the fill,
    // which would otherwise cover the inner half of the line.
    const QPainterPath path = std::exchange(m_path, {});
    target->fillPath(path, m_fill);
    target->strokePath(path, m_pen);
}
