/*
 * Keeps a fill, a pen and a path for a painter that it does not own. The draw templates pass their
 * arguments to the matching point function and add the result to the path, while the other calls
 * add lines, curves or whole shapes directly. Figures drawn between two style calls share that
 * path and its odd-even fill, so where two of them overlap, the overlap stays unfilled.
 */
#pragma once

#include <QPainter>
#include <QPainterPath>

/// Draws figures made of straight segments. Angles are degrees, clockwise from 3 o'clock. What is drawn
/// reaches the target when its fill or its line style ends.
class GraphicsHelper
{
public:
    // The painter must stay active until this object is gone, since the destructor still paints on
    // it.
    explicit GraphicsHelper(QPainter *target) : target(target) {}
    ~GraphicsHelper() { flush(); }
    // A copy would hold the same pending path and paint it a second time.
    Q_DISABLE_COPY_MOVE(GraphicsHelper)

    QPainter *target;

    // The points are joined by chords, so the default 36 segments give a full circle steps of 10
    // degrees. At radius 100 a chord's middle then lies about 0.4 inside the true circle; larger
    // figures may need more segments.
    static QPolygonF getArcPoints(QPointF centre, double radius, double sweep, double start = 0,
                                  int segments = 36);
    static QPolygonF getPiePoints(QPointF centre, double radius, double sweep, double start = 0,
                                  int segments = 36);
    static QPolygonF getStarPoints(QPointF centre, double outerRadius, double innerRadius, int points,
                                   double start = 0);
    static QPolygonF getQuadPoints(QPointF a, QPointF b, QPointF c, QPointF d) { return {a, b, c, d}; }
    /// Along the outer arc, and back along the inner one.
    static QPolygonF getRingPoints(QPointF centre, double outerRadius, double innerRadius, double sweep = 360,
                                   double start = 0, int segments = 36);

    void drawLines(const QPolygonF &points, bool close = false);
    // Each takes the arguments of its point list.
    void drawArc(auto... arguments) { drawLines(getArcPoints(arguments...)); }
    // Types are deduced, so a point has to be passed as a QPointF and not as bare braces.
    // Arguments left out take the point function's defaults.
    void drawPie(auto... arguments) { drawLines(getPiePoints(arguments...), true); }
    void drawRing(auto... arguments) { drawLines(getRingPoints(arguments...), true); }
    void drawStar(auto... arguments) { drawLines(getStarPoints(arguments...), true); }
    void drawQuad(auto... arguments) { drawLines(getQuadPoints(arguments...), true); }
    void drawPolygon(QPointF a, QPointF b, QPointF c) { drawLines({a, b, c}, true); }

    // The surface's own operations. A colour carries its alpha.
    void clear();
    void beginFill(const QBrush &fill);
    // The image becomes a texture that repeats from the painter's brush origin, not from the
    // figure's corner.
    void beginBitmapFill(const QImage &bitmap) { beginFill(bitmap); }
    void beginGradientFill(const QGradient &gradient) { beginFill(gradient); }
    // An empty brush fills nothing, but figures that follow are still outlined if a line style is
    // set.
    void endFill() { beginFill({}); }
    // Thickness 0 is Qt's cosmetic pen, a line one pixel wide, and not the absence of a line;
    // `clear` removes the line style.
    void lineStyle(double thickness = 0, const QBrush &stroke = Qt::black);
    // Keeps the current pen's width, which is 1 if no line style was set before.
    void lineGradientStyle(const QGradient &gradient) { lineStyle(m_pen.widthF(), gradient); }
    void moveTo(QPointF point) { m_path.moveTo(point); }
    void lineTo(QPointF point) { m_path.lineTo(point); }
    // A quadratic curve from the current point, drawn towards `control` without passing through
    // it.
    void curveTo(QPointF control, QPointF anchor) { m_path.quadTo(control, anchor); }
    void drawRect(const QRectF &area) { m_path.addRect(area); }
    void drawCircle(QPointF centre, double radius) { m_path.addEllipse(centre, radius, radius); }
    void drawEllipse(const QRectF &area) { m_path.addEllipse(area); }
    void drawRoundRect(const QRectF &area, double radius) { m_path.addRoundedRect(area, radius, radius); }
    void drawRoundRectComplex(const QRectF &area, double topLeft, double topRight, double bottomLeft,
                              double bottomRight);

private:
    void flush();

    QPainterPath m_path;
    QBrush m_fill;
    // A default QPen is a solid black line, which would outline every figure.
    QPen m_pen = Qt::NoPen;
};
