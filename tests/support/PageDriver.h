#pragma once

#include "support/WindowDriver.h"

/// Drives the page in one of the real web views with real clicks and keys. A selector also finds the elements
/// of the chapter that the reader shows.
class PageDriver
{
public:
    /// `name` is "onlineSwv" or "offlineSwv".
    PageDriver(WindowDriver &window, QString name) : m_window(window), m_name(std::move(name)) {}

    /// The value of a JavaScript expression; invalid while the view is hidden or when the page goes away
    /// first.
    QVariant evaluate(const QString &expression) const;
    /// The same for an expression about `element`; invalid when the selector finds none.
    QVariant evaluate(const QString &selector, const QString &expression) const;
    /// Waits until the view is shown and its page has the element.
    void awaitElement(const QString &selector) const;
    bool has(const QString &selector) const;
    QString textOf(const QString &selector) const;
    /// A colour of the element's style as the page computes it, such as "color" or "backgroundColor".
    QColor colourOf(const QString &selector, const QString &property) const;

    /// The middle of the element in the window, when it is on the page that is shown.
    std::optional<QPointF> placeOf(const QString &selector) const;
    /// Waits for the element and clicks it.
    void click(const QString &selector);
    void fill(const QString &selector, const QString &text);

private:
    WindowDriver &m_window;
    QString m_name;
};
