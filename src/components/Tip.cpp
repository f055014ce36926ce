#include "components/Tip.h"

#include <algorithm>

namespace {

constexpr double gap = 6;
constexpr double margin = 4;

} // namespace

void Tip::show(const QString &text, const QRectF &anchor)
{
    m_showing.stop();
    setShown(false);
    setText(text);
    setAnchor(anchor);
    if (!text.isEmpty())
        m_showing.start(delay, [this] { setShown(true); });
}

QPointF Tip::place(const QRectF &anchor, const QSizeF &size, const QSizeF &area)
{
    const double above = anchor.top() - gap - size.height();
    const double below = anchor.bottom() + gap;
    double y = above;
    if (above < margin)
        y = below + size.height() <= area.height() - margin || anchor.top() < area.height() - anchor.bottom()
                ? below
                : above;
    const double x = anchor.center().x() - size.width() / 2;
    const auto inside = [](double value, double extent, double room) {
        return std::clamp(value, margin, std::max(margin, room - margin - extent));
    };
    return {inside(x, size.width(), area.width()), inside(y, size.height(), area.height())};
}
