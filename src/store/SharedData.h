#pragma once

#include <QString>
#include <QVariant>

class AppRoot;

/// The values behind SharedData, with their start values. A text that starts as "" is empty; one that starts
/// without a value is unset, which only the snapshot row tells apart (as NULL).
struct SharedValues {
    // Application and device
    ::AppRoot *AppRoot = nullptr;
    QString DeviceOS;   ///< "MAC", "WINDOWS", "IOS" or "ANDROID", which stands for every other system
    QString DeviceType; ///< "smartPhone" or "tablet"
    bool IsMacOS = false;
    QVariantMap QuindoVerion;
    bool NetStatus = false;
    bool OnExitStatus = false;

    // Navigation
    QString PageTYPE = ""; ///< "nativeScreen", "onlineSwv" or "offlineSwv"
    QString ReturnPage = "";
    QString ReturnBadgeInfoPage = "";
    QString NextChangeViewPage; ///< the action that runs after the next HTTP reply
    QString UrlScheme;
    QString BreloWebPage = "";
    QString BreloWebTitle = "";
    int BackForwardDurration = 500;

    // Reader and book
    QString EpubReaderName = "";
    QString EbookPageView; ///< the page id that opens a book on this system
    QString EpubBookName = "";
    QString EpubPageLocation = ""; ///< a path on the loopback server, or a whole address
    QString ContentID = "";
    QString TestID = "";

    // Download
    QVariant QueryParams;             ///< the record of the book to download
    QString DownloadUnzipStatus = ""; ///< "Downloading", "Unzipping", "DbUpdating", "Completed" or ""
    QString DownloadEpubFileName = "";
    QString DownloadEpubDirName = "";
    QString DownloadSeriesId = ""; ///< the series that is open on the shelf
    QString DownloadBadge = "";
    QString ExtractPathCore = "";
    QString CurPrivateStorage = "";
    QString EpubMetaID = "";
    QString EpubImageCoverOriginal;
    QString EpubSourceFilePath;
    QString EpubDestinationFilePath;

    // Login, sync and tests: records as web pages sent them
    bool LoginStatus = false;
    QVariant LoginData = QVariantMap();
    QVariant UpdateSyncObj;
    QVariant TestLogObj;

    // Kept for the snapshot row
    bool EpubDownLoading = false;
    bool ModalForcedOn = false;
    bool Transition = true;
    bool UpdateEpubList = false;
    bool UpdateBadgeInfo = false;
    bool NoActivate = false;
    QString Rootdir = "";
    QString SceneXml;
    QString DownloadPath = "";
    QString LogHistory = "";
};

#define BRELO_SHARED(Name)                                                                                   \
    static auto get##Name()                                                                                  \
    {                                                                                                        \
        return s_values.Name;                                                                                \
    }                                                                                                        \
    static void set##Name(const decltype(SharedValues::Name) &value)                                         \
    {                                                                                                        \
        assign(s_values.Name, value);                                                                        \
    }

/// The one process-wide store of run-time values. Each value `X` of SharedValues has a `getX()` and a
/// `setX()`, which check nothing and notify nobody.
class SharedData
{
    static inline SharedValues s_values;

    template <typename T>
    static void assign(T &stored, const T &value)
    {
        stored = value;
    }
    static void assign(QString &stored, const QString &value)
    {
        stored = value.isNull() ? QString("") : value;
    }

public:
    BRELO_SHARED(AppRoot)
    BRELO_SHARED(DeviceOS)
    BRELO_SHARED(DeviceType)
    BRELO_SHARED(IsMacOS)
    BRELO_SHARED(NetStatus)
    BRELO_SHARED(OnExitStatus)
    BRELO_SHARED(PageTYPE)
    BRELO_SHARED(ReturnPage)
    BRELO_SHARED(ReturnBadgeInfoPage)
    BRELO_SHARED(NextChangeViewPage)
    BRELO_SHARED(UrlScheme)
    BRELO_SHARED(BreloWebPage)
    BRELO_SHARED(BreloWebTitle)
    BRELO_SHARED(BackForwardDurration)
    BRELO_SHARED(EpubReaderName)
    BRELO_SHARED(EbookPageView)
    BRELO_SHARED(EpubBookName)
    BRELO_SHARED(EpubPageLocation)
    BRELO_SHARED(ContentID)
    BRELO_SHARED(TestID)
    BRELO_SHARED(QueryParams)
    BRELO_SHARED(DownloadUnzipStatus)
    BRELO_SHARED(DownloadEpubFileName)
    BRELO_SHARED(DownloadEpubDirName)
    BRELO_SHARED(DownloadSeriesId)
    BRELO_SHARED(DownloadBadge)
    BRELO_SHARED(ExtractPathCore)
    BRELO_SHARED(CurPrivateStorage)
    BRELO_SHARED(EpubMetaID)
    BRELO_SHARED(EpubImageCoverOriginal)
    BRELO_SHARED(EpubSourceFilePath)
    BRELO_SHARED(EpubDestinationFilePath)
    BRELO_SHARED(LoginStatus)
    BRELO_SHARED(LoginData)
    BRELO_SHARED(UpdateSyncObj)
    BRELO_SHARED(TestLogObj)
    BRELO_SHARED(EpubDownLoading)
    BRELO_SHARED(ModalForcedOn)
    BRELO_SHARED(Transition)
    BRELO_SHARED(UpdateEpubList)
    BRELO_SHARED(UpdateBadgeInfo)
    BRELO_SHARED(NoActivate)
    BRELO_SHARED(Rootdir)
    BRELO_SHARED(SceneXml)
    BRELO_SHARED(DownloadPath)
    BRELO_SHARED(LogHistory)

    /// Reads the application descriptor into the record {appName, appVerNo}.
    static void setQuindoVerion();
    static QVariantMap getQuindoVerion() { return s_values.QuindoVerion; }

    /// An entry of the layout base-size table, in inches but for "gapDevice"; NaN for an unknown key.
    static double getQuindoBaseSize(const QString &key);

    /// The columns of the "shareddata" row with their present values.
    static QVariantMap snapshot();

    /// Back to the start values, for a process that starts the application more than once, as tests do.
    static void restoreStartValues() { s_values = {}; }
};

#undef BRELO_SHARED
