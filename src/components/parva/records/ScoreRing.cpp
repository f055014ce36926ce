/*
 * Paints up to three ring pieces through a GraphicsHelper, each filled and flushed before the
 * next. Any property change requests a repaint.
 */
#include "components/parva/records/ScoreRing.h"

#include "components/parva/records/GraphicsHelper.h"

namespace {

constexpr double thickness = 30;
constexpr double twelveOClock = -90;

} // namespace

ScoreRing::ScoreRing(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &ScoreRing::changed, this, [this] { update(); });
}

void ScoreRing::paint(QPainter *painter)
{
    GraphicsHelper graphics(painter);
    const auto fill = [&](const QColor &color, double sweep, double start) {
        graphics.beginFill(color);
        graphics.drawRing(boundingRect().center(), m_outerRadius, m_outerRadius - thickness, sweep, start);
        graphics.endFill();
    };
    // Starts from transparent pixels, so nothing of an earlier score stays visible.
    graphics.clear();
    // Where the answers close the ring, a background would show only as a fringe along its edges.
    if (!qFuzzyCompare(m_rightSweep + m_wrongSweep, 360))
        fill(m_background, 360, twelveOClock);
    fill(m_rightColor, m_rightSweep, twelveOClock);
    // Begins where the right share ends: a right sweep of 234 puts it at 144 degrees.
    fill(m_wrongColor, m_wrongSweep, twelveOClock + m_rightSweep);
}
