#pragma once

#include "components/Screen.h"

/// The result of one test.
class brelo_record : public Screen
{
    Q_OBJECT
    BRELO_QML_TYPE(RecordScreen)

public:
    explicit brelo_record(QObject *owner) : Screen(owner, "brelo_record") {}

    /// The book last opened, as the router hands it in.
    QString bookStr;

    void initScreen() {}
};
