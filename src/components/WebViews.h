#pragma once

#include <QString>

#include <functional>

class WebView;

/// Hears the end of an online load, also one that comes after its time-out. Neither runs once the load has
/// been cancelled, closed or superseded.
struct LoadListener {
    std::function<void()> loaded;
    std::function<void()> failed;
};

/// The two web views and the procedures that load pages into them.
class WebViews
{
public:
    virtual ~WebViews() = default;

    /// A flush replaces a view, so nobody keeps these.
    virtual WebView &onlineSwv() = 0;
    virtual WebView &offlineSwv() = 0;

    /// Loads a page and shows it between the header and the footer.
    virtual void onlineSwvLoad(const QString &url) = 0;
    /// Loads a blank page, then the page, and shows it below the header.
    virtual void onlineSwvLoadLogin(const QString &urlpath, const LoadListener &listener = {}) = 0;
    /// Loads a page and shows it under the web-link header, but only if it arrives in time.
    virtual void onlineSwvLoadLoginBreloWeb(const QString &urlpath) = 0;
    /// Loads a logout page out of sight and then runs `done`, whatever happens. Without a page that has
    /// loaded, the cookies are cleared instead.
    virtual void onlineSwvLoadLogout(const QString &urlpath, const std::function<void()> &done) = 0;
    /// Whether the online view holds a page of this site that did not fail to load.
    virtual bool onlineSwvHolds(const QString &site) = 0;
    virtual void onlineSwvVisible() = 0;
    virtual void onlineSwvVisibleNoFooter() = 0;
    virtual void onlineSwvUnVisible() = 0;
    /// Drops the load under way, if any, and leaves the view blank.
    virtual void onlineSwvBlank() = 0;
    virtual void onlineSwvFlush() = 0;

    virtual void offlineSwvLoad(const QString &url) = 0;
    /// Loads a reader's start page and then tells it the name of the book.
    virtual void offlineSwvLoadwithEvent(const QString &urlpath, const QString &queryparam) = 0;
    virtual void offlineSwvVisible(bool underDebugHeader = false) = 0;

    /// The start of a page change: both views go out of sight, and no load of the page that is left will show
    /// one again.
    virtual void leavePage() = 0;
};
