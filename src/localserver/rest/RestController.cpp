#include "localserver/rest/RestController.h"

#include "localserver/ServerHost.h"
#include "localserver/server/HttpRequest.h"
#include "localserver/server/HttpResponse.h"
#include "localserver/utils/ParamUtil.h"
#include "platform/Addresses.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Logger.h"
#include "platform/TextCodecs.h"
#include "store/SharedData.h"
#include "store/SqliteBrelo.h"

#include <stdexcept>

namespace {

constexpr auto changeViewDelay = 200ms;

QString statement(const QString &function, const QStringList &arguments = {})
{
    return Text::javascriptCall(function, arguments) + ';';
}

QString callback(const QString &message)
{
    return statement("callbackfunc", {message});
}

/// The pairs as the text of a JSON object whose values are all texts.
QString echo(const QVariantMap &pairs)
{
    // Exactly what JSON requires of a string, so that the page may parse the inner text too.
    const auto quoted = [](const QString &text) {
        QString literal = "\"";
        for (const QChar character : text) {
            if (character == u'"' || character == u'\\')
                literal += QString('\\') + character;
            else if (character.unicode() < 0x20)
                literal +=
                    "\\u00" + QString::number(character.unicode(), 16).rightJustified(2, '0').toUpper();
            else
                literal += character;
        }
        return literal + '"';
    };
    QStringList members;
    for (const auto &[key, value] : pairs.asKeyValueRange()) {
        if (Text::isMissing(value))
            throw std::invalid_argument("A value to echo is null.");
        const QString text = Text::asText(value);
        if (key != "callback" || !Text::isFunctionName(text))
            members << quoted(key) + ':' + quoted(text);
    }
    return '{' + members.join(',') + '}';
}

Row favoriteRow(const QVariantMap &favorite)
{
    Row row{{"ChapID", Text::asInt(favorite["ChapID"])},
            {"activityType", "breloEpub"},
            {"SeriesId", ""},
            {"createDate", Text::getDateString()}};
    for (const char *key : {"rootPath", "sceneXml", "itemXml", "contentID"})
        row[key] = favorite[key];
    for (const char *key :
         {"bookIconPath", "bookIconSeriesPath", "downloadPath", "bookID", "TitleName", "ChapName"})
        row[key] = Text::asText(favorite[key], "undefined");
    return row;
}

} // namespace

/// One request to an endpoint: its query in the forms that endpoints take, and what they answer.
struct RestController::Call {
    const std::optional<QString> &query;
    std::optional<QByteArray> body;
    QString deferred; ///< empty: the deferred action stays as it is
    QString contentType = "text/html";

    QString rawQuery() const { return query.value_or(""); }
    QVariant wholeQuery() const { return query ? ParamUtil::json(*query) : QVariant(); }

    QVariant jsonPart() const
    {
        if (!query)
            throw std::invalid_argument("The request has no query.");
        return ParamUtil::jsonPart(*query);
    }

    /// The JSON part, for an endpoint that cannot do without it.
    QVariantMap object() const
    {
        const QVariant part = jsonPart();
        if (Text::isMissing(part))
            throw std::invalid_argument("The query holds no JSON object.");
        return part.toMap();
    }
};

/// What an endpoint does at once, and the reply body and deferred action that it has unless `act` changes
/// them.
struct RestController::Endpoint {
    void (RestController::*act)(Call &);
    std::optional<QByteArray> body;
    QString deferred;
};

const RestController::Endpoint *RestController::endpoint(const QString &name)
{
    using Self = RestController;
    constexpr auto success = "API Success";
    constexpr auto none = std::nullopt;
    static const QHash<QString, Endpoint> endpoints{
        {"downloadbook", {&Self::downloadbook, success}},
        {"setmyfavorite", {&Self::setmyfavorite, success, callback("setmyfavorite success")}},
        {"testlog", {&Self::testlog, success, "breloscript:testlog"}},
        {"httplog", {&Self::httplog, none, callback("httplog success")}},
        {"changeView", {&Self::changeView, success, callback("changeView success")}},
        {"loginreturn", {nullptr, success, "FtMyBookBtn"}},
        {"traceMessage", {&Self::traceMessage, success}},
        {"showTestResults", {&Self::showTestResults, success, "FtRecordBtnInitscene"}},
        {"quindoVersion", {&Self::quindoVersion, none}},
        {"badgePNG", {&Self::badgePNG, none}},
        {"callUrlScheme", {&Self::callUrlScheme, none, "breloscript:callUrlScheme"}},
        {"breloWeb", {&Self::breloWeb, none}},
        {"setCognitoInfo", {&Self::setCognitoInfo, none, "breloscript:setCognitoInfo"}},
        {"getSyncDB2", {nullptr, none, "breloscript:sendLocalSyncData"}},
        {"getRequestToken", {nullptr, none, statement("getRequestToken")}},
        {"updateLocalSyncDB", {&Self::updateLocalSyncDB, none, "breloscript:updateLocalSyncDB"}},
        {"syncEND", {nullptr, success, "FtMyBookBtn"}},
        {"backToMybook", {nullptr, success, "FtMyBookBtn"}},
        {"callbackSync", {&Self::callbackSync, none}},
        {"socketClose", {nullptr, success, "breloscript:socketClose"}},
    };
    const auto found = endpoints.find(name);
    return found == endpoints.end() ? nullptr : &*found;
}

QString RestController::endpointOf(const HttpRequest &request)
{
    const QString name = request.path().section('/', 1, 1);
    return endpoint(name) ? name : QString();
}

bool RestController::handleService(const HttpRequest &request, HttpResponse &response)
{
    const Endpoint *named = endpoint(request.path().section('/', 1, 1));
    if (!named)
        return false;

    response.addHeader("Access-Control-Allow-Origin", "*");
    // Queries carry tokens and addresses, which the engine's disk cache would keep.
    response.addHeader("Cache-Control", "no-store");
    Call call{request.queryString(), named->body, named->deferred};
    if (named->act)
        (this->*named->act)(call);
    if (!call.deferred.isEmpty())
        SharedData::setNextChangeViewPage(call.deferred);

    if (SharedData::getDeviceOS() == "ANDROID") {
        response.setStatusCode(204);
    } else if (call.body) {
        response.contentType = call.contentType;
        response.setBody(*call.body);
    }
    return true;
}

void RestController::downloadbook(Call &call)
{
    SharedData::setQueryParams(call.jsonPart());
    m_host.pageSelect("FtMyBookBtnUnDisp");
}

void RestController::setmyfavorite(Call &call)
{
    const Row row = favoriteRow(call.object());
    SqliteBrelo &db = SqliteBrelo::getInstance();
    const Rows stored =
        db.query("SELECT 1 FROM favorite WHERE contentID = :contentID", {{"contentID", row["contentID"]}});
    // The page is told, as only it can tell the learner.
    if (stored.failed() || (stored.isNull() && !db.insert("favorite", row)))
        call.deferred = callback("setmyfavorite failed");
}

void RestController::testlog(Call &call)
{
    SharedData::setTestLogObj(call.jsonPart());
}

void RestController::httplog(Call &call)
{
    call.body = Text::scriptLiteral(echo(call.object())).toUtf8();
    call.contentType = "application/json; charset=utf-8";
    m_host.callOnlinePage(callback("success"));
}

void RestController::changeView(Call &call)
{
    const QString pageId = Text::asText(call.object().value("changeView"));
    m_clock.after(changeViewDelay, this, [this, pageId] { m_host.pageSelect(pageId); });
}

void RestController::traceMessage(Call &call)
{
    Logger::plain().debug(call.rawQuery());
}

void RestController::showTestResults(Call &call)
{
    SharedData::setTestID(Text::asText(call.object().value("testID")));
    SharedData::setEpubPageLocation(m_host.readerLocation());
}

void RestController::quindoVersion(Call &call)
{
    const QVariant name = call.object().value("callbackfunc");
    if (name.typeId() == QMetaType::QString && Text::isFunctionName(name.toString()))
        call.deferred =
            statement(name.toString(), {SharedData::getQuindoVerion().value("appVerNo").toString()});
}

void RestController::badgePNG(Call &call)
{
    const QString root = m_storage.docRoot();
    const auto badge = m_storage.bakedBadge(call.rawQuery());
    const auto file = badge ? StorageLayout::served(root, badge->sliced(root.size())) : std::nullopt;
    call.body = file ? Files::read(*file).value_or("") : "";
    call.contentType = "application/octet-stream";
}

void RestController::callUrlScheme(Call &call)
{
    SharedData::setUrlScheme(Text::asText(call.object().value("scheme")));
}

void RestController::breloWeb(Call &call)
{
    const QVariantMap link = call.object();
    const QString address = Text::asText(link["urlStr"]);
    if (!Address::isWeb(address))
        return Logger::plain().warn("breloWeb refused the address", Address::withoutQuery(address));
    SharedData::setBreloWebPage(address);
    SharedData::setReturnPage(Text::asText(link.value("returnPage", "FtEbookReturn")));
    SharedData::setBreloWebTitle(Text::asText(link["headerTitle"]));
    call.deferred = "breloWeb";
}

void RestController::setCognitoInfo(Call &call)
{
    SharedData::setLoginData(call.wholeQuery());
}

void RestController::updateLocalSyncDB(Call &call)
{
    SharedData::setUpdateSyncObj(call.wholeQuery());
}

void RestController::callbackSync(Call &call)
{
    if (Text::isFunctionName(call.rawQuery()))
        call.deferred = statement(call.rawQuery());
}
