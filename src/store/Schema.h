/*
 * Describes the database as plain data: for each table a name and the SQL text of its columns,
 * from which the tables can be created in a loop. Code elsewhere refers to the columns by their
 * text, as the queries on `history` do, so a renamed column compiles but fails when a statement
 * runs. The column names of `shareddata` are the keys of `SharedData::snapshot`, and the two must
 * change together.
 */
#pragma once

// Both members point to string literals, which live as long as the program, so nothing has to be
// freed and the whole array can be constant.
struct TableSchema {
    // The table's name as statements spell it; `BookFiles.cpp`, for example, selects from
    // `history`.
    const char *name;
    // The column definitions, separated by commas and without brackets or `seqNum`. None of the
    // lists declares a column unique, so the database itself accepts several rows for one
    // `contentID`. NULL rules differ between tables: `history` takes a row without `bookID` or
    // `TitleName`, while `favorite` refuses it, so such a row cannot be copied over unchanged.
    const char *columns;
};

/// The nine tables in their order of creation. Each also begins with the row id `seqNum`.
inline constexpr TableSchema databaseSchema[] = {
    {"history",
     "rootPath TEXT NULL, DeleteFlag INTEGER, SyncCount INTEGER, LastModifiedDate TEXT NULL, contentID TEXT "
     "NOT NULL, bookIconImage BLOB, bookIconPath TEXT NULL, bookIconSeriesPath TEXT NULL, downloadPath TEXT, "
     "activityType TEXT NOT NULL, bookID TEXT NULL, TitleName TEXT NULL, ChapName TEXT NULL, ChapID INTEGER "
     "NULL, downloadDate TEXT, SeriesId TEXT, createDate TEXT NOT NULL"},
    {"favorite",
     "rootPath TEXT NOT NULL, sceneXml TEXT NOT NULL, itemXml TEXT NOT NULL, contentID TEXT NOT NULL, "
     "bookIconPath TEXT NOT NULL, bookIconSeriesPath TEXT NOT NULL, downloadPath TEXT, activityType TEXT NOT "
     "NULL, bookID TEXT NOT NULL, TitleName TEXT NOT NULL, ChapName TEXT NOT NULL, ChapID INTEGER NOT NULL, "
     "downloadDate TEXT, SeriesId TEXT, createDate TEXT NOT NULL"},
    {"activityLog", "contentID TEXT NOT NULL, sortNum INTEGER, QIType TEXT NOT NULL, Q2Num TEXT NOT NULL, "
                    "selectedHistory TEXT, highStatus TEXT, latestStatus TEXT, confStatus TEXT, tryNum "
                    "INTEGER, firstDate TEXT, passDate TEXT, lastDate TEXT"},
    {"testLog", "contentID TEXT NOT NULL, testID TEXT NOT NULL, sortNum INTEGER, QIType TEXT, Q2Num TEXT NOT "
                "NULL, answer TEXT, correct TEXT, result TEXT, timedur INTEGER, tryNum INTEGER, passScore "
                "INTEGER, firstDate TEXT, passDate TEXT, lastDate TEXT"},
    {"webUrlList", "webPath TEXT, subject TEXT, title TEXT, subtitle TEXT, bookID TEXT, bookIconPath TEXT, "
                   "createDate TEXT NOT NULL"},
    {"setting", "cognitoID TEXT, loginType TEXT, loginWithID TEXT, loginWithAccessToken TEXT, loginWithName "
                "TEXT, loginWithUsername TEXT, loginWithGender TEXT, loginWithPicture TEXT, loginEmail TEXT, "
                "loginToken TEXT, LibWebPath TEXT, SnsWebPath TEXT, contentID TEXT, testID TEXT, bookID "
                "TEXT, bookIconPath TEXT, createDate TEXT NOT NULL"},
    {"badge",
     "rootPath TEXT, contentID TEXT NOT NULL, testID TEXT NOT NULL, status TEXT NOT NULL, badgeInfo TEXT NOT "
     "NULL, badgeIconPath TEXT NOT NULL, badgeIconblankPath TEXT NOT NULL, badgeIconSeriesPath TEXT, bookID "
     "TEXT, criteriaPath TEXT, issuerName TEXT, issuerUrl TEXT, TitleName TEXT, ChapName TEXT, ChapID "
     "INTEGER, downloadDate TEXT, SeriesId TEXT, createDate TEXT NOT NULL"},
    {"badgeTest", "contentID TEXT, testID TEXT, result TEXT, score INTEGER, tryNum INTEGER, passScore "
                  "INTEGER, createDate TEXT NOT NULL"},
    {"shareddata",
     "getEpubDownLoading INTEGER, getModalForcedOn INTEGER, getNetStatus INTEGER, getNoActivate INTEGER, "
     "getOnExitStatus INTEGER, getTransition INTEGER, getUpdateBadgeInfo INTEGER, getUpdateEpubList INTEGER, "
     "getBreloWebPage TEXT, getBreloWebTitle TEXT, getContentID TEXT, getCurPrivateStorage TEXT, getDeviceOS "
     "TEXT, getDeviceType TEXT, getDownloadBadge TEXT, getDownloadEpubDirName TEXT, getDownloadEpubFileName "
     "TEXT, getDownloadPath TEXT, getDownloadUnzipStatus TEXT, getEbookPageView TEXT, getEpubBookName TEXT, "
     "getEpubPageLocation TEXT, getEpubReaderName TEXT, getExtractPathCore TEXT, getIsMacOS INTEGER, "
     "getLogHistory TEXT, getNextChangeViewPage TEXT, getPageTYPE TEXT, getReturnBadgeInfoPage TEXT, "
     "getReturnPage TEXT, getRootdir TEXT, getSceneXml TEXT, getTestID TEXT, getUrlScheme TEXT"},
};
