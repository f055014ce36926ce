/*
 * Builds the list of favourites once, while the screen is constructed, and fetches one book
 * archive at a time. downloadFile() chooses the destination and starts the transfer, whose end
 * leads through transferFinished() to unpack(). The archive and its unpacked copy share one
 * staging folder, which is removed after every attempt, whether it worked or not.
 */
#include "components/parva/shelf/brelo_favorite.h"

#include "components/AlertTemp.h"
#include "components/LayoutMetrics.h"
#include "components/Modal.h"
#include "components/parva/shelf/brelo_favorite_listItem.h"
#include "platform/Logger.h"
#include "platform/TextCodecs.h"
#include "store/SqliteBrelo.h"
#include "store/StorageLayout.h"
#include "store/download/Unpack.h"

#include <QDir>

brelo_favorite::brelo_favorite(QObject *owner) : Screen(owner, "brelo_favorite")
{
    favorite_selectBtn.onClick(this, [] { Logger::plain().debug("favorite_selectBtn_clickHandler"); });
    connect(&m_transfer, &FileTransfer::progressed, this, [](double percentage) {
        AlertTemp::setTxt("Download: " + FileTransfer::percentText(percentage));
        Modal::setTxt(FileTransfer::percentText(percentage));
    });
    connect(&m_transfer, &FileTransfer::finished, this, &brelo_favorite::transferFinished);
    favorite_creationCompleteHandler();
}

void brelo_favorite::resized()
{
    setGroupFavoriteWidth(m_app.size().width());
    setItemHeight((m_app.size().height() - m_app.metrics().setHdHeight - m_app.metrics().setFtHeight) / 10);
}

void brelo_favorite::favorite_creationCompleteHandler()
{
    // Named with its class because this runs inside the constructor, where a virtual call would
    // not reach an override in a subclass.
    brelo_favorite::resized();
    SqliteBrelo &db = SqliteBrelo::getInstance();
    const Rows favorites = db.getFavoriteAll();
    if (favorites.isEmpty())
        return;

    // The optional tells two cases apart: a book the shelf does not list gives no value, and a
    // listed one with an empty bookID still gives a value. Should a contentID occur in several
    // rows, the last one read wins.
    QHash<QString, std::optional<QString>> listedBookIDs;
    for (const Row &book : db.getHistoryAll())
        listedBookIDs[Text::asText(book["contentID"])] = Text::asText(book["bookID"]);
    QVariantList rows;
    for (const Row &favorite : favorites) {
        const auto listedBookID = listedBookIDs.value(Text::asText(favorite["contentID"]));
        rows << QVariant::fromValue(new brelo_favorite_listItem(*this, m_app, favorite, listedBookID));
    }
    setRows(rows);
}

void brelo_favorite::AlertShow(const QString &title, const QString &text, const AlertOptions &options)
{
    alert.titleWin.setText(title);
    alert.labelText.setText(text);
    if (options.events._disp) {
        alert.events = options.events;
        alert.setLabel(options.yesLabel.value_or(alert.btn_yes.text()),
                       options.noLabel.value_or(alert.btn_no.text()));
    }
    if (options.question)
        alert.disable_ok();
    else
        alert.enable_ok();
    alert.open();
}

void brelo_favorite::downloadFile(const QString &address, const QString &contentID)
{
    // All downloads write to the same archive() path, so the running one has to end before the
    // destination changes and the next one starts.
    m_transfer.stop();
    m_destination = m_app.storage().favoriteFolder(contentID);
    AlertTemp::setTxt("Download: 0%");
    AlertTemp::show(this, m_app.popups());
    // Without a folder for the book nothing is fetched, and the attempt ends as a failed transfer
    // would, with the same message and the same clearing up.
    if (m_destination)
        m_transfer.start(address, archive());
    else
        transferFinished(false);
}

void brelo_favorite::transferFinished(bool arrived)
{
    Modal::closeMe();
    // unpack() dereferences m_destination. It is tried only for an archive that has arrived, and a
    // transfer is started only when there is a destination.
    if (!arrived || !unpack())
        AlertShow("エラー", "ファイルが壊れている可能性があります。", {});
    QDir(m_app.storage().favoriteStaging()).removeRecursively();
}

/// Unpacks beside the archive first, so that a broken one leaves an earlier copy of the book alone.
bool brelo_favorite::unpack() const
{
    const QString staged = m_app.storage().favoriteStaging() + "/book";
    const auto report = [](int percentage) {
        AlertTemp::setTxt("Unzip: " + FileTransfer::percentText(percentage));
    };
    // Each step needs the one before it, and the chain stops at the first that fails. Leftovers
    // are cleared so that they cannot mix with the new files. The rename needs an existing parent
    // folder and a free target name, so the earlier copy is removed just before it.
    return QDir(staged).removeRecursively() && !unpackArchive(archive(), staged, report) &&
           QDir().mkpath(m_app.storage().favoritesRoot()) && QDir(*m_destination).removeRecursively() &&
           QDir().rename(staged, *m_destination);
}

QString brelo_favorite::archive() const
{
    return m_app.storage().favoriteStaging() + "/archive";
}
