#pragma once

#include "components/Popup.h"

#include <QAbstractListModel>

/// The open popups from bottom to top, as the model of the popup layer. Its one role is `popup`.
class PopupManager : public QAbstractListModel
{
    Q_OBJECT
    BRELO_QML_TYPE(PopupManager)
    /// Whether a modal popup is open, so that the screens take no input.
    BRELO_PROPERTY(bool, blocking, setBlocking, false)
    /// Whether the screen stays dimmed while no popup is open, as between the log-out confirmation and its
    /// progress, which follows it after a pause.
    BRELO_PROPERTY(bool, dimmedBetween, setDimmedBetween, false)
    /// Whether a web view is in sight. It hides the popups, which then wait and leave its header usable.
    BRELO_PROPERTY(bool, buried, setBuried, false)

public:
    explicit PopupManager(Clock &clock) : m_clock(clock) {}

    Clock &clock() const { return m_clock; }
    /// Null when none is open.
    Popup *top() const { return m_open.value(m_open.size() - 1); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    friend class Popup;
    void add(Popup *popup);
    void remove(Popup *popup);
    void restack();

    Clock &m_clock;
    QList<Popup *> m_open;
};
