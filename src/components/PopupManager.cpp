/*
 * Serves the open popups to QML as a list model, the latest last, and works out their stacking
 * state again after each insertion or removal.
 */
#include "components/PopupManager.h"

int PopupManager::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_open.size());
}

QVariant PopupManager::data(const QModelIndex &index, int) const
{
    return QVariant::fromValue(m_open.value(index.row()));
}

QHash<int, QByteArray> PopupManager::roleNames() const
{
    return {{Qt::UserRole, "popup"}};
}

void PopupManager::add(Popup *popup)
{
    // Opening a popup that is already open keeps its place in the stack.
    if (m_open.contains(popup))
        return;
    beginInsertRows({}, rowCount(), rowCount());
    m_open.append(popup);
    endInsertRows();
    restack();
}

void PopupManager::remove(Popup *popup)
{
    const int row = int(m_open.indexOf(popup));
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    m_open.removeAt(row);
    endRemoveRows();
    restack();
}

void PopupManager::restack()
{
    // Walks from the top down. With a modeless popup at the bottom, a modal one above it and a
    // modeless one on top, only the bottom one ends up covered.
    bool modalAbove = false;
    for (auto popup = m_open.crbegin(); popup != m_open.crend(); ++popup) {
        (*popup)->setActive(*popup == top());
        (*popup)->setCovered(modalAbove);
        // Updated after setCovered(), so that a modal popup does not cover itself.
        modalAbove |= (*popup)->modal();
    }
    setBlocking(modalAbove);
}
