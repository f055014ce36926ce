/*
 * Starts the application in a real window and offers a learner's steps as methods. Each step acts
 * through `window`, `site` or `reader` and then waits for the visible outcome, so the next step
 * can start from a settled screen. Most steps rely on the screen that an earlier one has reached:
 * turnPage and leaveBook need an open book.
 */
#include "support/RealApp.h"

#include "components/StatusPopup.h"
#include "store/BreloData.h"
#include "store/SharedData.h"

// The function that builds the Platform runs before `app` is constructed, so the sites and the
// storage folder are ready by then. It hands over members by name, which must therefore be
// declared before `app` in the class.
RealApp::RealApp(const LaunchOptions &options)
    : m_webViews(m_view, StorageLayout(options.storage).webProfile()), app([&] {
          SharedData::restoreStartValues();
          BreloData::useSites(options.sites);
          QDir().mkpath(options.storage);
          m_keyStore.available = false; // so that the key outlives this run, in its file
          // Port 0 lets the system choose a free one, so runs at the same time don't collide.
          return Platform{.storageFolder = options.storage,
                          .installFolder = INSTALL_FOLDER,
                          .screen = options.applyTo({.area = {1024, 768}}),
                          .pickPort = [] { return quint16(0); },
                          .clock = m_clock,
                          .webViews = m_webViews,
                          .lifecycle = m_lifecycle,
                          .clipboard = m_clipboard,
                          .urlOpener = urlOpener,
                          .keyStore = m_keyStore};
      }())
{
    m_view.show();
    m_view.requestActivate();
    app.start();
    content.buildScreens();
    await("the first page", [this] { return !app.screens().splash.visible(); });
}

void RealApp::awaitText(const QString &path, const QString &text)
{
    await(path + " reads " + text, [&] { return window.textOf(path) == text; });
}

void RealApp::awaitShown(const QString &path)
{
    await(path, [&] { return window.shows(path); });
}

void RealApp::dismiss(const QString &text)
{
    // Looked up anew at each try, because another popup, or none, may be on top at first. The last
    // one found is then clicked and watched.
    StatusPopup *popup = nullptr;
    await("the popup " + text, [&] {
        popup = qobject_cast<StatusPopup *>(app.popups().top());
        return popup && popup->alertText.text() == text;
    });
    window.click(popup->alertTextButtonId.objectName());
    // Without this wait the next click could meet a popup that is still open.
    await("the popup to close", [&] { return !popup->isPopUp(); });
}

void RealApp::logIn(const QString &button, const QString &name, const QString &email)
{
    window.click(button);
    site.fill("#name", name);
    site.fill("#email", email);
    site.click("#submit");
    awaitShown("brelo_mybook");
}

void RealApp::download(const QString &contentID)
{
    window.click("FtLibraryBtn");
    // The click waits for the button to appear, which also covers the loading of the library page.
    site.click("#get-" + contentID);
    dismiss("Completed!!");
}

void RealApp::openBook(const QString &contentID)
{
    window.click(contentID + "/thumb_Btn");
    awaitReader();
}

void RealApp::awaitReader()
{
    await("the reader", [this] { return readerIsAtRest(); });
}

bool RealApp::readerIsAtRest()
{
    // A view that is shown again holds its last page until the new load has begun.
    const QString location = app.webViews().offlineSwv().location();
    // The location needs its fragment, the stage must have finished its work, and page and view
    // must agree on the address. The cheap test comes first, as each of the others runs a script
    // that may take up to two seconds.
    return location.contains('#') && reader.has("body[data-state=ready] #stage[aria-busy=false]") &&
           reader.evaluate("location.href").toString() == location;
}

void RealApp::turnPage()
{
    // Read before the click, since a quick turn would otherwise already be in it and the wait
    // would see no change. There must be a page to turn to.
    const QString before = app.webViews().offlineSwv().location();
    reader.click("#next");
    await("the next page",
          [&] { return app.webViews().offlineSwv().location() != before && readerIsAtRest(); });
}

void RealApp::leaveBook()
{
    reader.click("#to-shelf");
    awaitShown("brelo_mybook");
}

void RealApp::sync()
{
    window.click("FtMyBookBtn");
    window.click("mybook_synchroBtn");
    dismiss("Synchronized");
}

void RealApp::logOut()
{
    window.click("FtSettingBtn");
    window.click("BtnLogout");
    window.click("yesBtn");
    // The popup comes after the confirmation and is closed before the login screen is awaited.
    dismiss("Initialized");
    awaitShown("brelo_login");
}
