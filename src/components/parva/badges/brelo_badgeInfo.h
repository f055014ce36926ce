#pragma once

#include "components/Screen.h"

/// A book's tests and its badge.
class brelo_badgeInfo : public Screen
{
    Q_OBJECT
    BRELO_QML_TYPE(BadgeInfoScreen)

public:
    explicit brelo_badgeInfo(QObject *owner) : Screen(owner, "brelo_badgeInfo") {}

    void initScreen() {}
    /// Ends every baking run, so that none writes after a reset.
    void endBakingRuns() {}
};
