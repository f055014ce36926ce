/*
 * Lists the reader launch paths and the login and logout pages; entries are picked by position, so
 * `Google`, index 2, must stay third in both page lists, and each launch list must follow
 * `getEpubReader`.
 */
#include "store/BreloData.h"

QStringList BreloData::getEpubReaderwebIOLaunch()
{
    return {"/mainreader/simpleviewer.html?epub=../epub_content/", "/iosreader/indexBrelo04.html?",
            "/sparereader/i/index.html?book="};
}

QStringList BreloData::getEpubReaderFileIOLaunch()
{
    return {"mainreaderjsStart.html", "iosreaderStart.html", "dummy.html"};
}

QStringList BreloData::getAuthLoginSite()
{
    return {"loginemail.html", "loginWithFacebook.html", "googleoauthlogin.html", "twitterlogin.html"};
}

QStringList BreloData::getAuthLogoutSite()
{
    return {"logoutemail.html", "logoutFacebook.html", "logoutGoogle.html", "twitterlogout.html"};
}
