#pragma once

#include "components/MessagePopup.h"

/// A progress window that leaves the screen usable. All of them show the same text, and each goes when it is
/// closed.
class AlertTemp : public MessagePopup
{
public:
    ~AlertTemp() override { s_windows.removeOne(this); }

    /// Opens one more window.
    static AlertTemp &show(QObject *owner, PopupManager &manager);
    static void setTxt(const QString &text);
    static QString progressStr() { return s_progressStr; }

private:
    AlertTemp(QObject *owner, PopupManager &manager);

    static inline QString s_progressStr;
    static inline QList<AlertTemp *> s_windows;
};
