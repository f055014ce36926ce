#pragma once

#include "components/Screen.h"

/// The list of favourite books. No page shows it.
class brelo_favorite : public Screen
{
    Q_OBJECT
    BRELO_QML_TYPE(FavoritesScreen)

public:
    explicit brelo_favorite(QObject *owner) : Screen(owner, "brelo_favorite") {}
};
