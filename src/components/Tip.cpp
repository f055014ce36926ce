/*
 * Times the window's single tip and works out where it stands. A web page reaches it through show
 * and a control through point; both end in start, which stores the geometry and begins the delay
 * anew, and place later reads that geometry once the tip's size is known. m_control records whose
 * tip it is, so that a page with nothing to name cannot take away a control's tip, and a control
 * can take away only its own. All rectangles are in scene coordinates.
 */
#include "components/Tip.h"

#include <QAccessible>
#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <optional>

namespace {

/// `box` moved as little as it takes to lie within `area` with a margin, where it fits.
QRectF within(QRectF box, const QRectF &area)
{
    const QRectF room = area.adjusted(Tip::margin, Tip::margin, -Tip::margin, -Tip::margin);
    // The upper limit is raised to the lower one because std::clamp is undefined when they cross.
    // A box 120 wide in an area 100 wide has limits 4 and -24; both become 4, so it starts at the
    // left margin and runs over on the right.
    box.moveLeft(std::clamp(box.left(), room.left(), std::max(room.left(), room.right() - box.width())));
    box.moveTop(std::clamp(box.top(), room.top(), std::max(room.top(), room.bottom() - box.height())));
    return box;
}

QRectF boxOf(const QQuickItem *item)
{
    return item->mapRectToScene(item->boundingRect());
}

/// What a tip leaves clear: the controls, and the headings, such as the title of a bar.
bool isNeighbour(QQuickItem *item)
{
    const QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
    return accessible && QList{QAccessible::Button, QAccessible::CheckBox, QAccessible::Heading}.contains(
                             accessible->role());
}

/// The shown controls and headings near `anchor`, but for those that hold it or lie within it, as a tile does
/// under its check box.
void collectNeighbours(QQuickItem *item, const QQuickItem *control, const QRectF &anchor,
                       QList<QRectF> &found)
{
    // Returning here also skips the children, so nothing inside the control itself counts as a
    // neighbour.
    if (!item->isVisible() || item == control)
        return;
    const QRectF box = boxOf(item);
    const QPointF middle = anchor.center();
    // The distance from the anchor's centre to the nearest point of the box, where an axis on
    // which they overlap adds 0. With the centre at (50, 50) and a box whose top left corner is
    // (80, 90), it is hypot(30, 40) = 50, well within reach.
    const double away = std::hypot(std::max({box.left() - middle.x(), 0.0, middle.x() - box.right()}),
                                   std::max({box.top() - middle.y(), 0.0, middle.y() - box.bottom()}));
    if (isNeighbour(item) && !box.contains(middle) && away < Tip::reach && !box.isEmpty())
        found << box;
    // Children are searched even when their parent is too far away or is no neighbour, since an
    // item may draw outside its parent.
    for (QQuickItem *child : item->childItems())
        collectNeighbours(child, control, anchor, found);
}

} // namespace

void Tip::provide(QQmlEngine &engine, Tip &tip)
{
    // The engine carries the pointer as a dynamic property, because create is static and is handed
    // nothing else to find the tip by.
    engine.setProperty("tip", QVariant::fromValue(&tip));
}

Tip *Tip::create(QQmlEngine *engine, QJSEngine *)
{
    auto *tip = engine->property("tip").value<Tip *>();
    // Without this the engine could take the tip for its own and delete it, though it belongs to
    // the C++ side.
    QJSEngine::setObjectOwnership(tip, QJSEngine::CppOwnership);
    return tip;
}

QString Tip::pageScript()
{
    static const QString script = [] {
        QFile file(":/Brelo/components/TipAnchor.js");
        if (!file.open(QIODevice::ReadOnly))
            qFatal("The tip's page script is missing");
        return QString::fromUtf8(file.readAll());
    }();
    return script;
}

void Tip::show(const QString &text, const QRectF &anchor, const QList<QRectF> &neighbours,
               const QRectF &bounds)
{
    // A page hears only of its own elements, and takes away only its own tip.
    if (text.isEmpty() && m_control)
        return;
    m_control = nullptr;
    start(text, anchor, neighbours, bounds);
}

void Tip::point(QQuickItem *control, const QString &text)
{
    if (!control || !control->window())
        return;
    QList<QRectF> neighbours;
    const QRectF anchor = boxOf(control);
    collectNeighbours(control->window()->contentItem(), control, anchor, neighbours);
    // The previous control's end must no longer clear the tip, which now belongs to another.
    disconnect(m_controlGone);
    m_control = control;
    m_controlGone = connect(control, &QObject::destroyed, this, [this] { start({}, {}, {}, {}); });
    start(text, anchor, neighbours, {});
}

void Tip::leave(QQuickItem *control)
{
    if (!control || control != m_control)
        return;
    disconnect(m_controlGone);
    m_control = nullptr;
    start({}, {}, {}, {});
}

void Tip::start(const QString &text, const QRectF &anchor, const QList<QRectF> &neighbours,
                const QRectF &bounds)
{
    // The pending timer goes first, or it would show the new text before its own delay is over.
    // Hiding before the text changes keeps a visible tip from switching its words in place. An
    // empty text stops here, with the tip hidden and no timer running.
    m_showing.stop();
    setShown(false);
    setText(text.left(longest)); // a page's title can be of any length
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
    const QRectF whole({}, window);
    std::optional<QRectF> sparing;
    // The bounds are tried in full before the whole window, so a place within them that covers a
    // neighbour wins over a clear one outside.
    for (const QRectF &area : {bounds & whole, whole}) {
        const QRectF room = area.adjusted(margin, margin, -margin, -margin);
        for (const QRectF &side : sides) {
            const QRectF box = within(side, area);
            // Moving a box inside can push it onto the anchor. For a 60 by 20 tip and an anchor at
            // (100, 2) of 40 by 20, the place above starts at y = -24, is moved to 4 and overlaps,
            // so the one below is taken, at (90, 28).
            if (!room.contains(box) || box.intersects(anchor))
                continue;
            if (std::none_of(neighbours.begin(), neighbours.end(),
                             [&](const QRectF &n) { return box.intersects(n); }))
                return box.topLeft();
            if (!sparing)
                sparing = box;
        }
        if (sparing)
            return sparing->topLeft();
    }
    // Too large to stand clear of it: where it hides the least of it.
    const auto hidden = [&](const QRectF &side) {
        const QRectF cover = within(side, whole) & anchor;
        return cover.width() * cover.height();
    };
    // Among equals min_element returns the first, so the order above, below, left, right still
    // decides.
    return within(*std::min_element(std::begin(sides), std::end(sides),
                                    [&](const QRectF &a, const QRectF &b) { return hidden(a) < hidden(b); }),
                  whole)
        .topLeft();
}
