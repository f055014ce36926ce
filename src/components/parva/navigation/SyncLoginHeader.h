#pragma once

#include "components/Screen.h"
#include "components/SyncRun.h"

/// The strip above the login page of a sync. That page covers the footer and the sync popup, so the way out
/// is here.
class SyncLoginHeader : public Screen
{
    Q_OBJECT
    BRELO_QML_TYPE(SyncLoginHeader)
    BRELO_CONTROL(syncLogin_cancelBtn, "CANCEL")

public:
    explicit SyncLoginHeader(QObject *owner) : Screen(owner, "syncLoginHeader")
    {
        syncLogin_cancelBtn.onClick(this, [this] { m_app.sync().rootSyncCancelPageSelect(); });
    }
};
