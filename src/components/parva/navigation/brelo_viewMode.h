#pragma once

#include "components/Screen.h"

/// The header above the reader's debug pages, with the on-screen log.
class brelo_viewMode : public Screen
{
    Q_OBJECT
    BRELO_QML_TYPE(DebugHeader)
    BRELO_CONTROL(titleLabel, "Debug")
    BRELO_CONTROL(titleLabel2)
    BRELO_CONTROL(viewMode_backtoMybookBtn)
    BRELO_CONTROL(viewMode_badgeBtn, "Badge")
    BRELO_CONTROL(viewMode_reloadBtn, "Copy log")
    /// Whether the loopback server was listening when a book was last opened.
    BRELO_PROPERTY(bool, localServerStatus, setLocalServerStatus, false)

public:
    explicit brelo_viewMode(QObject *owner);

    /// The height of the log under the header bar.
    static constexpr int logHeight = 96;
    Q_PROPERTY(int logHeight MEMBER logHeight CONSTANT)

    /// Makes the reader the return page; the router calls it whenever it opens a book.
    void initPage();
    void appendLog(const QString &line) { titleLabel2.setText(titleLabel2.text() + line + '\n'); }

private:
    void viewMode_badgeBtn_clickHandler();
    void localServerStatusBtn_clickHandler();
};
