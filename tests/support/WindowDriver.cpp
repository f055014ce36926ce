/*
 * Finds QML items by objectName, sends mouse and key events to their window and takes pictures of
 * it. Lookups walk the item tree through `collect`, and most then drop what is hidden. `click`
 * joins the parts: it waits, draws, looks up, scrolls and then clicks a point. The window must
 * outlive the driver, whose destructor still uses it.
 */
#include "support/WindowDriver.h"

#include <QQmlEngine>
#include <QTest>

namespace {

// Walks the tree depth first and uses up one name at each match. For "list/row" it looks for
// "list", then below it for "row" at any depth. The last name is kept after a match, so items
// nested in a found one are found too.
void collect(QQuickItem *item, const QStringList &names, QList<QQuickItem *> &found)
{
    const bool matches = item->objectName() == names.first();
    if (matches && names.size() == 1)
        found << item;
    for (QQuickItem *child : item->childItems())
        collect(child, matches && names.size() > 1 ? names.mid(1) : names, found);
}

void scrollIntoView(QQuickItem *item)
{
    for (QQuickItem *outer = item->parentItem(); outer; outer = outer->parentItem()) {
        if (!outer->inherits("QQuickFlickable"))
            continue;
        // Measured anew for each Flickable from the inside out, as scrolling an inner one moves
        // the item. In a height of 300, a middle at 500 is 350 off centre, so contentY grows by
        // 350.
        const QPointF middle = item->mapToItem(outer, item->boundingRect().center());
        const QPointF offset = middle - outer->boundingRect().center();
        if (middle.x() < 0 || middle.x() >= outer->width())
            outer->setProperty("contentX", outer->property("contentX").toDouble() + offset.x());
        if (middle.y() < 0 || middle.y() >= outer->height())
            outer->setProperty("contentY", outer->property("contentY").toDouble() + offset.y());
    }
}

} // namespace

bool awaitsPictures(const QQuickItem *item)
{
    constexpr int loading = 2; // Image.Loading
    return (item->inherits("QQuickImage") && item->property("status").toInt() == loading) ||
           std::ranges::any_of(item->childItems(), awaitsPictures);
}

WindowDriver::WindowDriver(QQuickView &window) : m_window(window)
{
    m_warnings =
        QObject::connect(window.engine(), &QQmlEngine::warnings, [](const QList<QQmlError> &warnings) {
            for (const QQmlError &warning : warnings)
                ADD_FAILURE() << warning.toString().toStdString();
        });
}

WindowDriver::~WindowDriver()
{
    // Comes first, so that a warning during the screenshot no longer counts as a failure.
    QObject::disconnect(m_warnings);
    const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
    // An exception still on its way out has not been recorded as a failure yet, hence the second
    // check. `test` is null when no test is running.
    if (test && (testing::Test::HasFailure() || std::uncaught_exceptions() > 0) && m_window.isVisible())
        screenshot(QString("failed-") + test->name());
}

QList<QQuickItem *> WindowDriver::findAll(const QString &path) const
{
    QList<QQuickItem *> found = findEvenHidden(path);
    // An item also counts as hidden when one of its ancestors is.
    found.removeIf([](const QQuickItem *item) { return !item->isVisible(); });
    return found;
}

QList<QQuickItem *> WindowDriver::findEvenHidden(const QString &path) const
{
    QList<QQuickItem *> found;
    collect(m_window.contentItem(), path.split('/'), found);
    return found;
}

QQuickItem *WindowDriver::find(const QString &path) const
{
    const QList<QQuickItem *> found = findAll(path);
    // With nothing found the index is -1, for which `value` gives null.
    return found.value(found.size() - 1);
}

QString WindowDriver::textOf(const QString &path) const
{
    const QQuickItem *item = find(path);
    return item ? item->property("text").toString() : QString();
}

QRectF WindowDriver::box(const QString &path) const
{
    const QQuickItem *item = find(path);
    return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
}

void WindowDriver::click(const QString &path)
{
    await(path, [&] { return shows(path); });
    frame();
    // Looked up only after the frame, since drawing it runs pending events that may replace the
    // item.
    QQuickItem *item = find(path);
    scrollIntoView(item);
    clickAt(item->mapToScene(item->boundingRect().center()));
}

void WindowDriver::moveTo(QPointF position)
{
    // A pointer that does not move is not noticed.
    QTest::mouseMove(&m_window, position.toPoint() + QPoint(1, 0));
    QTest::mouseMove(&m_window, position.toPoint());
}

void WindowDriver::clickAt(QPointF position)
{
    moveTo(position);
    QTest::mouseClick(&m_window, Qt::LeftButton, {}, position.toPoint());
}

void WindowDriver::press(Qt::Key key)
{
    QTest::keyClick(&m_window, key);
}

void WindowDriver::type(const QString &text)
{
    // Characters outside Latin-1 would not arrive as themselves.
    for (const char character : text.toLatin1())
        QTest::keyClick(&m_window, character);
}

QImage WindowDriver::frame()
{
    // Pending events run first, so that their changes are in the picture.
    QCoreApplication::processEvents();
    return m_window.grabWindow();
}

QImage WindowDriver::finishedFrame()
{
    // The first frame lets new items start loading their pictures, and the last one shows them. If
    // the wait fails, the test fails but still gets a picture.
    frame();
    EXPECT_TRUE(waitFor([this] { return !awaitsPictures(m_window.contentItem()); }));
    return frame();
}

void WindowDriver::screenshot(const QString &name)
{
    QDir().mkpath(SCREENSHOT_FOLDER);
    // Names of parameterised tests contain a slash, which would otherwise point into another
    // folder.
    finishedFrame().save(SCREENSHOT_FOLDER "/" + QString(name).replace('/', '-') + ".png");
}
