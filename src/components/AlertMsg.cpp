#include "components/AlertMsg.h"

void AlertMsg::setLabel(const QString &yes, const QString &no)
{
    setYLabel(yes);
    setNLabel(no);
}

void AlertMsg::answer(std::optional<QString> name)
{
    // A copy, because the listener may hand this popup other events while it runs.
    if (const auto dispatch = events._disp; dispatch && name)
        dispatch(*name);
    close();
}
