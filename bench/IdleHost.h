#pragma once

#include "localserver/ServerHost.h"

/// A host for the loopback server that no page reaches.
struct IdleHost : ServerHost {
    void pageSelect(const QString &) override {}
    void callOnlinePage(const QString &) override {}
    QString readerLocation() const override { return {}; }
    void openOutside(const QString &) override {}
    void getSyncDB2Func() override {}
    void updateSyncDB() override {}
    void updateSettingCognitoID() override {}
    void swvEventTestLog() override {}
};
