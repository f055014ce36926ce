#pragma once

#include "sites/StandInSites.h"
#include "support/RealApp.h"

#include <QTemporaryDir>

/// The stand-in sites on free ports, and room for the storage of any number of devices.
class Journey : public testing::Test
{
protected:
    Journey()
    {
        sites.emplace(folder.filePath("sites"));
        EXPECT_TRUE(sites->listenOnFreePorts());
        addresses = sites->addresses();
    }

    /// Each system stands for a device with a storage of its own; "ios" is a phone.
    LaunchOptions device(const QString &os) const
    {
        const bool phone = os == "ios";
        return {.storage = folder.filePath(os),
                .os = os,
                .size = phone ? QSize(375, 667) : QSize(1024, 768),
                .dpi = phone ? 163 : 96,
                .sites = addresses};
    }

    /// A loopback address under the name of another site, as the engine of these tests knows it.
    static QString elsewhere(QString address) { return address.replace("127.0.0.1", "elsewhere.test"); }

    QTemporaryDir folder;
    std::optional<StandInSites> sites;
    Sites addresses;
};
