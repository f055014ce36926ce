/*
 * Opens a book by writing its name, ID and reader address to the shared state and then selecting
 * the page. The page selection comes last, so that the page finds the new book's values.
 */
#include "components/parva/shelf/OpenBook.h"

#include "components/AppRoot.h"
#include "components/parva/navigation/PageRouter.h"
#include "platform/TextCodecs.h"
#include "store/BreloData.h"
#include "store/SharedData.h"
#include "store/SqliteBrelo.h"

namespace {

QString readerPage(const QString &reader, const QString &bookName)
{
    if (reader == "iosreader2")
        return "/iosreader2/examples/basic.html";
    // The launch addresses run parallel to the reader names, so both lists must keep the same
    // order.
    return BreloData::getEpubReaderwebIOLaunch().value(BreloData::getEpubReader().indexOf(reader)) +
           Text::encodeURIComponent(bookName);
}

} // namespace

void openBook(AppRoot &app, const QString &contentID, const QString &bookName)
{
    SharedData::setEpubBookName(bookName);
    SqliteBrelo::getInstance().updateSettingBookID(bookName);
    SharedData::setContentID(contentID);
    SharedData::setEpubPageLocation(readerPage(SharedData::getEpubReaderName(), bookName));
    app.router().pageSelect(SharedData::getEbookPageView());
}
