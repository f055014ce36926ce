/*
 * Fills in the application's name and version, looks up layout sizes, and gathers the shared
 * values into one map. The values are static, so the whole program sees the same set, and a
 * snapshot shows them as they are at the moment of the call.
 */
#include "store/SharedData.h"

#include "platform/AppDescriptor.h"

#include <QHash>

void SharedData::setQuindoVerion()
{
    // The whole map is replaced, so calling this again leaves no stale entry.
    s_values.QuindoVerion = {{"appName", AppDescriptor::id()}, {"appVerNo", AppDescriptor::versionNumber()}};
}

// The key must carry its device suffix: "setHdHeightInch_t" gives 0.0833333 * 1536 / 264, about
// 0.485 inches, and "setHdHeightInch_s" gives 0.099 * 1334 / 326, about 0.405. Entries without a
// formula are returned as they stand. The table is built once, at the first call.
double SharedData::getQuindoBaseSize(const QString &key)
{
    // Tablet sizes ("_t") are fractions of a 1536-pixel side at 264 dpi, phone sizes ("_s") of a 1334- or
    // 750-pixel side at 326 dpi.
    static const QHash<QString, double> sizes{
        {"setHdHeightInch_t", 0.0833333 * 1536 / 264},
        {"setHdHeightInch_s", 0.099 * 1334 / 326},
        {"setHdButtonHeightInch_t", 0.1992},
        {"setHdButtonHeightInch_s", 0.1992},
        {"setHdRightSpaceInch_t", 0.0205 * 1536 / 264},
        {"setHdRightSpaceInch_s", 0.036 * 750 / 326},
        {"setHdGapSpaceInch_t", 0.456},
        {"setHdGapSpaceInch_s", 0.2788},
        {"setHdLeftSpaceInch_t", 0.032 * 1536 / 264},
        {"setHdLeftSpaceInch_s", 0.036 * 750 / 326},
        {"setFtHeightInch_t", 0.0644531 * 1536 / 264},
        {"setFtHeightInch_s", 0.0742 * 1334 / 326},
        {"setFtButtonHeightInch_t", 0.054 * 1536 / 264},
        {"setFtButtonHeightInch_s", 0.064 * 1334 / 326},
        {"setFtBottomSpaceInch_t", 0.0033 * 1536 / 264},
        {"setFtBottomSpaceInch_s", 0.0037 * 1334 / 326},
        {"setFtGapSpaceInch_t", 0.1074 * 1536 / 264},
        {"setFtGapSpaceInch_s", 0.1074 * 750 / 326},
        {"setFtRightSpaceInch_t", 0.0205 * 1536 / 264},
        {"setFtRightSpaceInch_s", 0.0613 * 750 / 326},
        {"gapDevice", 10},
        {"deviceInch", 6},
    };
    // An unknown key gives NaN rather than 0, which could pass for a real size. NaN is unequal
    // even to itself, so test for it with `qIsNaN`.
    return sizes.value(key, qQNaN());
}

// Each key is also a column of the `shareddata` table, so a new value needs an entry in both
// places. The order here does not matter, as the map sorts by key.
QVariantMap SharedData::snapshot()
{
    // A null text becomes an invalid QVariant, which stands for NULL in a `Row`; a QVariant made
    // from a null QString would still be valid. A text that was set to "" stays an empty text.
    const auto text = [](const QString &value) { return value.isNull() ? QVariant() : QVariant(value); };
    return {
        {"getEpubDownLoading", getEpubDownLoading()},
        {"getModalForcedOn", getModalForcedOn()},
        {"getNetStatus", getNetStatus()},
        {"getNoActivate", getNoActivate()},
        {"getOnExitStatus", getOnExitStatus()},
        {"getTransition", getTransition()},
        {"getUpdateBadgeInfo", getUpdateBadgeInfo()},
        {"getUpdateEpubList", getUpdateEpubList()},
        {"getIsMacOS", getIsMacOS()},
        {"getBreloWebPage", text(getBreloWebPage())},
        {"getBreloWebTitle", text(getBreloWebTitle())},
        {"getContentID", text(getContentID())},
        {"getCurPrivateStorage", text(getCurPrivateStorage())},
        {"getDeviceOS", text(getDeviceOS())},
        {"getDeviceType", text(getDeviceType())},
        {"getDownloadBadge", text(getDownloadBadge())},
        {"getDownloadEpubDirName", text(getDownloadEpubDirName())},
        {"getDownloadEpubFileName", text(getDownloadEpubFileName())},
        {"getDownloadPath", text(getDownloadPath())},
        {"getDownloadUnzipStatus", text(getDownloadUnzipStatus())},
        {"getEbookPageView", text(getEbookPageView())},
        {"getEpubBookName", text(getEpubBookName())},
        {"getEpubPageLocation", text(getEpubPageLocation())},
        {"getEpubReaderName", text(getEpubReaderName())},
        {"getExtractPathCore", text(getExtractPathCore())},
        {"getLogHistory", text(getLogHistory())},
        {"getNextChangeViewPage", text(getNextChangeViewPage())},
        {"getPageTYPE", text(getPageTYPE())},
        {"getReturnBadgeInfoPage", text(getReturnBadgeInfoPage())},
        {"getReturnPage", text(getReturnPage())},
        {"getRootdir", text(getRootdir())},
        {"getSceneXml", text(getSceneXml())},
        {"getTestID", text(getTestID())},
        {"getUrlScheme", text(getUrlScheme())},
    };
}
