#pragma once

#include "components/Screen.h"

/// The native badge shelf. No page shows it.
class brelo_badgeList : public Screen
{
    Q_OBJECT
    BRELO_QML_TYPE(BadgeListScreen)

public:
    explicit brelo_badgeList(QObject *owner) : Screen(owner, "brelo_badgeList") {}
};
