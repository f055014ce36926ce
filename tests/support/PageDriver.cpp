/*
 * Reads the page by running JavaScript in the web view found by name, and acts on it through the
 * window with real pointer and key events. The other queries are built on evaluate, which waits
 * for the script's reply. click and fill repeat such queries until the page has reacted, because
 * input sent too early is lost.
 */
#include "support/PageDriver.h"

#include "platform/TextCodecs.h"

#include <QQmlEngine>
#include <QRegularExpression>

namespace {

/// An expression for the element, or for null.
QString element(const QString &selector)
{
    // The chapter's document comes before the page around it, so an element of the chapter wins
    // when both match.
    return QString("[document.querySelector('foliate-paginator')?.getContents()[0]?.doc, document]"
                   ".map(page => page?.querySelector(%1)).find(Boolean)")
        .arg(Text::scriptLiteral(selector));
}

} // namespace

QVariant PageDriver::evaluate(const QString &expression) const
{
    const QPointer<QQuickItem> view = m_window.find(m_name);
    if (!view)
        return {};
    QQmlEngine *engine = qmlEngine(view);
    // The script engine may collect a parentless object that is handed to it, unless C++ is named
    // as the owner.
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    // `done` is kept apart from `value`, because a script may well answer with undefined. A reply
    // that comes after the two seconds still has this object to write to, not a local of a call
    // that has returned.
    const QJSValue reply = engine->newObject();
    engine
        ->evaluate("(view, script, reply) => view.runJavaScript(script, value => { reply.value = value; "
                   "reply.done = true; })")
        .call({engine->newQObject(view), expression, reply});
    // A script that meets a navigation is never answered.
    const bool answered =
        waitFor([&] { return !view || reply.property("done").toBool(); }, std::chrono::seconds(2));
    return answered ? reply.property("value").toVariant() : QVariant();
}

QVariant PageDriver::evaluate(const QString &selector, const QString &expression) const
{
    return evaluate("(element => element && (" + expression + "))(" + element(selector) + ')');
}

void PageDriver::awaitElement(const QString &selector) const
{
    await(selector, [&] { return has(selector); });
}

bool PageDriver::has(const QString &selector) const
{
    return evaluate("document.readyState === 'complete' && Boolean(" + element(selector) + ')').toBool();
}

QString PageDriver::textOf(const QString &selector) const
{
    return evaluate(selector, "element.textContent").toString();
}

QColor PageDriver::colourOf(const QString &selector, const QString &property) const
{
    const QString style =
        evaluate(selector, "element.ownerDocument.defaultView.getComputedStyle(element)." + property)
            .toString();
    // "rgb(12, 34, 56)" is cut down to "12,34,56". A fourth part, the opacity, is ignored, and a
    // missing element gives black because absent parts read as 0.
    const QStringList channels = QString(style).remove(QRegularExpression("[^0-9.,]")).split(',');
    return QColor(channels.value(0).toInt(), channels.value(1).toInt(), channels.value(2).toInt());
}

std::optional<QPointF> PageDriver::placeOf(const QString &selector) const
{
    // A box inside a frame is measured from that frame, so the frame's own origin is added: a
    // frame at 40 with a box at 100, 20 wide, has its middle at 150. The result is empty when the
    // box has no width or its middle lies outside the window.
    const QVariantList point = evaluate(R"((target => {
        if (!target) return [];
        const frame = target.ownerDocument.defaultView.frameElement;
        if (!frame) target.scrollIntoView({ block: 'nearest' });
        const box = target.getBoundingClientRect(), origin = frame?.getBoundingClientRect() ?? { x: 0, y: 0 };
        const x = origin.x + box.x + box.width / 2, y = origin.y + box.y + box.height / 2;
        return box.width && x > 0 && x < innerWidth && y > 0 && y < innerHeight ? [x, y] : [];
    })()" + element(selector) + ')')
                                   .toList();
    const QQuickItem *view = m_window.find(m_name);
    if (point.isEmpty() || !view)
        return std::nullopt;
    return view->mapToScene({point[0].toDouble(), point[1].toDouble()});
}

void PageDriver::click(const QString &selector)
{
    awaitElement(selector);
    // The engine drops input until a page's first frame, so the pointer is brought over the element first.
    std::optional<QPointF> place;
    await("the pointer to reach " + selector, [&] {
        place = placeOf(selector);
        if (place)
            m_window.moveTo(*place);
        // The place is measured again after the hover test, so an element that is still moving
        // gets another round instead of a click beside it.
        return place && evaluate(selector, "element.matches(':hover')").toBool() &&
               place == placeOf(selector);
    });
    m_window.clickAt(*place);
}

void PageDriver::fill(const QString &selector, const QString &text)
{
    click(selector);
    // Keys go to whatever has the focus, so typing waits until the field has it.
    await("the focus in " + selector,
          [&] { return evaluate(selector, "element.matches(':focus')").toBool(); });
    m_window.type(text);
    // Nothing here empties the field first, so the wait ends only when the typed text is its whole
    // value.
    await(text + " in " + selector, [&] { return evaluate(selector, "element.value").toString() == text; });
}
