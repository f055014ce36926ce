#pragma once

#include "components/AlertMsg.h"
#include "components/Screen.h"
#include "store/download/FileTransfer.h"

/// The list of the books that were favourites at start-up. No page shows it.
class brelo_favorite : public Screen
{
    Q_OBJECT
    BRELO_QML_TYPE(FavoritesScreen)
    BRELO_CONTROL(favorite_selectBtn, "Select")
    BRELO_CONTROL(favorite_synchroBtn, "Sync")
    BRELO_CONTROL(favorite_deleteBtn, "Delete")
    BRELO_CONTROL(favorite_downloadBtn, "Download")
    BRELO_PROPERTY(QVariantList, main_favorite, setRows)
    BRELO_PROPERTY(bool, selectState, setSelectState, false)
    BRELO_PROPERTY(double, itemHeight, setItemHeight, 0)
    BRELO_PROPERTY(double, GroupFavoriteWidth, setGroupFavoriteWidth, 0)

public:
    struct AlertOptions {
        bool question = false;
        /// Without a dispatcher, the events and the labels stay as an earlier call left them.
        AlertMsg::Events events;
        std::optional<QString> yesLabel, noLabel;
    };

    explicit brelo_favorite(QObject *owner);

    void resized() override;

    void AlertShow(const QString &title, const QString &text, const AlertOptions &options);
    /// Fetches an archive and unpacks it into the book's favourites folder, giving up a running download.
    void downloadFile(const QString &address, const QString &contentID);

    AlertMsg alert{this, m_app.popups()};

private:
    void favorite_creationCompleteHandler();
    void transferFinished(bool arrived);
    bool unpack() const;
    QString archive() const;

    FileTransfer m_transfer{m_app.http(), m_app.clock()};
    std::optional<QString> m_destination;
};
