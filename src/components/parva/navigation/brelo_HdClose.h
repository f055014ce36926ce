#pragma once

#include "components/Screen.h"

/// The header over the account service's pages, with nothing but a close button.
class brelo_HdClose : public Screen
{
    Q_OBJECT
    BRELO_QML_TYPE(CloseHeader)
    BRELO_CONTROL(HdClose_closeBtn)

public:
    explicit brelo_HdClose(QObject *owner);

private:
    void HdClose_closeBtn_clickHandler();
};
