#pragma once

#include "platform/TextCodecs.h"
#include "store/SqliteConnection.h"

#include <functional>

class TokenSeal;

/// The one database object. Every call is synchronous, every statement commits by itself and takes its values
/// as bound parameters; a failure is logged and gives the caller an empty result.
class SqliteBrelo
{
public:
    static constexpr QLatin1String _dbname{"brelo.db"};

    using ResultHandler = std::function<void()>;
    using ErrorHandler = std::function<void(const QString &details)>;

    struct Statement {
        QString text;
        Rows result;
    };

    /// The login identity that the setting row keeps. A member without a value is stored as NULL.
    struct Identity {
        QVariant loginType, loginEmail, loginWithID, loginWithAccessToken, loginWithName, loginWithUsername,
            loginWithGender, loginWithPicture, cognitoID, loginToken;
    };

    /// Opens the database of a storage folder and creates the tables that it lacks.
    /// Throws std::logic_error while another object exists.
    SqliteBrelo(const QString &storageFolder, TokenSeal &seal);
    ~SqliteBrelo();
    Q_DISABLE_COPY_MOVE(SqliteBrelo)

    /// The object that the application has opened.
    static SqliteBrelo &getInstance();

    /// Runs one statement and calls exactly one of the handlers. The result handler finds the rows in `stmt`,
    /// until it starts another statement.
    void execSQL(const QString &sql, const QVariantMap &values, const ResultHandler &onResult,
                 const ErrorHandler &onError = onDBError);
    static void onDBError(const QString &details);
    Statement stmt;
    bool _sqlDebug = false;

    // Short forms of execSQL. Table and column names come from the code, never from outside.
    Rows query(const QString &sql, const QVariantMap &values = {});
    bool execute(const QString &sql, const QVariantMap &values = {});
    bool insert(const QString &table, const Row &values);
    /// Writes the values into the rows whose columns equal those of `where`.
    bool update(const QString &table, const Row &values, const Row &where);
    bool remove(const QString &table, const Row &where);
    int count(const QString &table, const Row &where);
    /// Keeps all statements of `work` when it answers true and they can be committed, else none of them.
    /// Within the work of another, it is part of that one.
    bool transaction(const std::function<bool()> &work);

    // Books. A row is listed while its DeleteFlag is 0.
    bool getExistDownloadContentID(const QString &contentID);
    int getDeleteFlagByContentID(const QString &contentID);
    /// Writes a synchronised record over the row of its contentID; the download state stays.
    bool updateDownloadInfoAll(const Row &setObj);
    Rows getHistoryAll();
    Rows getSyncHistoryAll();
    Rows getHistorySeriesId();
    Rows getHistoryByContentID(const QString &contentID);
    Rows getHistoryBySeriesIdSortdate(const QString &SeriesId);
    Rows getHistoryBySeriesId(const QString &SeriesId);
    Rows getFavoriteAll();

    // Tests and badges
    Rows getTestLog(const QString &contentID, const QString &testID);
    void updateBadgeStatus(const QString &contentID, const QString &status);
    void updateBadgeInfo(const QString &contentID, const QString &status, const QString &starat_data_value,
                         const QString &issuerName, const QString &issuerUrl, const QString &criteriaPath,
                         const QString &badgeInfo);
    /// Whether the book's badge is baked.
    bool getBadgeCountByContentID(const QString &contentID);
    Rows getBadgeByContentID(const QString &contentID);
    QString getBadgeIssuedDateByContentID(const QString &contentID);
    Rows getBadgeSeriesId();
    Rows getBadgeBySeriesId(const QString &SeriesId);

    // The setting row. Its two tokens are sealed in the file; these operations take and give them plain.
    /// The empty row, unless there is one. False when the table cannot tell or take it.
    bool initSettingAll(const QString &createDate = Text::getDateString());
    Row getSettingAll(int seqNum);
    QString getSettingLoginType() { return settingText("loginType"); }
    QString getSettingCognitoID() { return settingText("cognitoID"); }
    QString getSettingloginToken() { return settingText("loginToken"); }
    QString getSettingloginEmail() { return settingText("loginEmail"); }
    QString getSettingPicture() { return settingText("loginWithPicture"); }
    QString getSettingLoginWithName() { return settingText("loginWithName"); }
    QString getSettingLoginWithID() { return settingText("loginWithID"); }
    void updateSettingBookID(const QString &bookID);
    /// Stores the identity, unless the row holds another e-mail address: a device keeps its first account.
    /// False when it could not be stored.
    bool updateSettingCognitoID(const Identity &identity);

    // The snapshot of SharedData, and the full wipe
    bool initSharedDataAll();
    void updateShareddataAll();
    /// Empties every table, all of them or none.
    bool removeAllTableData();
    /// Leaves nothing of deleted rows in the file or in its write-ahead log. Not within a transaction.
    void forgetRemovedRows();

private:
    void genTBL();
    QString settingText(const QString &column);

    static inline SqliteBrelo *instance = nullptr;
    std::unique_ptr<SqliteConnection> conn;
    bool m_inWork = false; ///< within the work of `transaction`
    TokenSeal &m_seal;
};
