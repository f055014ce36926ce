#pragma once

#include "components/MessagePopup.h"

/// A modal notice or question that reports the answer as a named event.
class AlertMsg : public MessagePopup
{
public:
    /// Where the answers go, and under which names. An answer without a name is not reported.
    struct Events {
        std::function<void(const QString &name)> _disp;
        std::optional<QString> _resName; ///< for yes
        std::optional<QString> _errName; ///< for no
    };

    AlertMsg(QObject *owner, PopupManager &manager) : MessagePopup(owner, "AlertMsg", manager, Modal) {}

    void setYLabel(const QString &label = {}) { btn_yes.setText(label); }
    void setNLabel(const QString &label = {}) { btn_no.setText(label); }
    void setLabel(const QString &yes = {}, const QString &no = {});

    void yesIdo() override { answer(events._resName); }
    void noIdont() override { answer(events._errName); }

    Events events;

private:
    void answer(std::optional<QString> name);
};
