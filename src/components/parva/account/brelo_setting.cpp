/*
 * Fills the settings page from the database and turns its buttons into router calls, web pages, a
 * sync or a log-out. initScreen is the central step: the stored login type yields a provider or
 * none, and this decides which group of controls is shown. The log-out button's enabled state then
 * serves as the record of being logged in, which the sync button relies on. Log-out runs in timed
 * stages, from the question through a busy popup to the removal of the data.
 */
#include "components/parva/account/brelo_setting.h"

#include "components/ConfirmPopup.h"
#include "components/PictureUrl.h"
#include "components/PopupManager.h"
#include "components/WebViews.h"
#include "components/parva/Screens.h"
#include "components/parva/navigation/brelo_FtPageChange.h"
#include "platform/Clipboard.h"
#include "platform/HttpClient.h"
#include "platform/Logger.h"
#include "platform/Pictures.h"
#include "platform/TextCodecs.h"
#include "store/LoginType.h"
#include "store/SharedData.h"
#include "store/SqliteBrelo.h"

#include <QPainter>

namespace {

// Used twice after a confirmed log-out: 500 ms until the busy popup opens and 500 ms more until
// the removal starts, so a second in all.
constexpr auto logoutStepDelay = 500ms;

QString pictureAddress(const QString &loginType, SqliteBrelo &db)
{
    QString stored = db.getSettingPicture();
    if (loginType == "facebook" && stored.isEmpty())
        return "http://graph.facebook.com/" + Text::encodeURIComponent(db.getSettingLoginWithID()) +
               "/picture?type=large";
    // Addresses of this type can be stored with escaped slashes: a\/b becomes a/b. Other types are
    // returned as stored.
    return loginType == "parseTwitter" ? stored.remove('\\') : stored;
}

QImage roundPortrait(const QImage &picture)
{
    if (picture.isNull())
        return {};
    QImage portrait(192, 192, QImage::Format_ARGB32_Premultiplied);
    portrait.fill(Qt::transparent);
    QPainter painter(&portrait);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The picture becomes a brush, so the ellipse cuts it to a circle. Scaling by expanding covers
    // the whole square: 400 by 200 becomes 384 by 192, of which the left 192 columns are seen, as
    // the brush starts at the top left corner.
    painter.setBrush(
        picture.scaled(portrait.size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    painter.drawEllipse(portrait.rect());
    // Painting must end before the image is returned, while the painter still refers to it.
    painter.end();
    return portrait;
}

void loginscreen_clickHandler(const Control &indicator)
{
    Logger::plain().debug("Pressed", indicator.objectName());
}

void epubviewer_clickHandler()
{
    Logger::plain().debug("Reader", SharedData::getEpubReaderName());
}

} // namespace

brelo_setting::brelo_setting(QObject *owner) : Screen(owner, "brelo_setting")
{
    // The suffix of a button names the state in which it is shown, not what it does: the _logout
    // buttons appear while nobody is logged in, and pressing one logs in. The _login ones mark the
    // current provider, and a press is merely logged.
    setting_breloBtn_logout.onClick(this, &brelo_setting::setting_breloBtn_login_clickHandler);
    setting_facebookBtn_logout.onClick(this, &brelo_setting::setting_facebookBtn_login_clickHandler);
    setting_googleBtn_logout.onClick(this, &brelo_setting::setting_googleBtn_login_clickHandler);
    setting_createBtn_logout.onClick(this, &brelo_setting::setting_createBtn_login_clickHandler);
    termsofuse.onClick(this, &brelo_setting::termsofuse_clickHandler);
    privacypolicy.onClick(this, &brelo_setting::privacypolicy_clickHandler);
    BtnSyncnow.onClick(this, &brelo_setting::cognitoSync_sendBtn_clickHandler);
    setting_synchroBtn.onClick(this, &brelo_setting::cognitoSync_sendBtn_clickHandler);
    setting_synchroBtn.setVisible(false); // one sync button is enough
    congnitoidTxt.onClick(this, &brelo_setting::congnitoidTxt_clickHandler);
    BtnLogout.onClick(this, &brelo_setting::logout_clickHandler);
    // Starts the removal at once; only BtnLogout asks first.
    setting_removeData.onClick(this, &brelo_setting::logoutDeleteMsg_progressHandler);
    epubviewerTxt.onClick(this, epubviewer_clickHandler);
    for (Control *indicator : {&setting_breloBtn_login, &setting_facebookBtn_login, &setting_googleBtn_login})
        indicator->onClick(this, [indicator] { loginscreen_clickHandler(*indicator); });
}

void brelo_setting::initScreen()
{
    SqliteBrelo &db = SqliteBrelo::getInstance();
    const QString loginType = db.getSettingLoginType();
    const auto provider = LoginType::provider(loginType);
    // An unknown or empty login type that yields no provider counts as logged out.
    const bool loggedIn = provider.has_value();

    setting_login_hgroup.setVisible(loggedIn);
    for (Control *control : {&setting_logout_group, &setting_breloBtn_logout, &setting_facebookBtn_logout,
                             &setting_googleBtn_logout, &setting_createBtn_logout})
        control->setVisible(!loggedIn);
    setting_breloBtn_login.setVisible(provider == BreloData::Email);
    setting_facebookBtn_login.setVisible(provider == BreloData::Facebook);
    setting_googleBtn_login.setVisible(provider == BreloData::Google);

    // Must precede showPhoto, which fetches nothing while the image is hidden. An e-mail account
    // shows no photo, and its login ID stands in for the name.
    userPhotoImg.setVisible(loggedIn && provider != BreloData::Email);
    showPhoto(pictureAddress(loginType, db));
    userNameTxt.setText(provider == BreloData::Email ? db.getSettingLoginWithID()
                                                     : db.getSettingLoginWithName());
    loginEmailTxt.setText(loggedIn ? db.getSettingloginEmail() : "");
    congnitoidTxt.setText(db.getSettingCognitoID());
    epubviewerTxt.setText(SharedData::getEpubReaderName());
    // Must precede the sync button's update, which reads this state.
    BtnLogout.setEnabled(loggedIn);
    updateSyncButtonVisible();
}

void brelo_setting::updateSyncButtonVisible()
{
    BtnSyncnow.setEnabled(SharedData::getNetStatus() && BtnLogout.enabled());
}

void brelo_setting::logoutDeleteMsg_progressHandler()
{
    logoutDeleteMsg.openBusy("Initializing...", "WAIT");
    setVisible(true);
    // Waiting on the clock returns to the event loop, so the busy popup can be drawn before the
    // removal begins.
    m_app.clock().after(logoutStepDelay, this, [this] { setting_removeData_clickHandler(); });
}

void brelo_setting::loadAccountPageDirectly(const QString &pageName)
{
    QUrl address(BreloData::getParseComUrlPath() + pageName);
    address.setScheme("https");
    m_app.screens().footer().setVisible(true);
    m_app.webViews().onlineSwvLoad(address.toString());
}

QString brelo_setting::makeDynamoItem(const QList<QVariantMap> &records)
{
    QVariantList items;
    for (QVariantMap record : records) {
        // Each value is wrapped as a typed string, and an empty one is written as the word blank.
        // A record with name "Ann" and note "" becomes {"name": {"S": "Ann"}, "note": {"S":
        // "blank"}}. The loop works on a copy, so the caller's records stay as they are.
        for (QVariant &value : record)
            value = QVariantMap{{"S", Text::asText(value).isEmpty() ? "blank" : Text::asText(value)}};
        items << record;
    }
    return Text::asText(items);
}

void brelo_setting::showPhoto(const QString &address)
{
    // A new address drops the old photo at once, so one learner's picture does not stay while the
    // next one loads. With the same address the photo is kept and not fetched again.
    if (address != picturePath())
        setPhoto({});
    setPicturePath(address);
    if (!userPhotoImg.visible() || !photo().isEmpty())
        return;
    m_app.http().get(address, this, [this, address](const std::optional<QByteArray> &bytes) {
        // The address may have changed while the request was under way; a late answer for an
        // earlier one is then ignored. A failed request leaves the photo empty, so the next call
        // tries again.
        if (bytes && address == picturePath())
            setPhoto(pictureUrl(roundPortrait(Pictures::decode(*bytes))));
    });
}

void brelo_setting::openAccountPage(const QString &pageName)
{
    m_app.router().openAccountPage(pageName, "FtSettingBtn");
}

void brelo_setting::openWebLink(const QString &address, const QString &title)
{
    // The router is given only the page name; address, title and way back travel through
    // SharedData and must be set before the page is selected.
    SharedData::setBreloWebPage(address);
    SharedData::setReturnPage("FtSettingBtn");
    SharedData::setBreloWebTitle(title);
    m_app.router().pageSelect("breloWeb");
}

void brelo_setting::setting_breloBtn_login_clickHandler()
{
    // Flushed before the login page is asked for, since a flush replaces the view and whatever it
    // had loaded.
    m_app.webViews().onlineSwvFlush();
    logInWith(BreloData::Email);
}

void brelo_setting::cognitoSync_sendBtn_clickHandler()
{
    // The network may have gone since the button was last updated. It is then disabled instead of
    // starting a sync, until updateSyncButtonVisible finds the network back.
    if (SharedData::getNetStatus())
        m_app.router().startSync("FtSettingBtn");
    else
        BtnSyncnow.setEnabled(false);
}

void brelo_setting::congnitoidTxt_clickHandler()
{
    m_app.clipboard().setText(SqliteBrelo::getInstance().getSettingCognitoID());
}

void brelo_setting::logout_clickHandler()
{
    ConfirmPopup::ask(this, m_app.popups(), "localDataDelete", "Are you sure you want to Log out?", [this] {
        // Keeps the screen dimmed through the pause, when the question has closed and the busy
        // popup is not open yet.
        m_app.popups().setDimmedBetween(true);
        m_app.clock().after(logoutStepDelay, this, [this] {
            // The popup opens before the dimming is released; the other way round, the screen
            // would be undimmed for a moment.
            logoutDeleteMsg_progressHandler();
            m_app.popups().setDimmedBetween(false);
        });
    });
}
