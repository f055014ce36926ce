#pragma once

#include "components/parva/navigation/HistoryHeader.h"

/// The header over the library site: back, forward and home.
class brelo_library : public HistoryHeader
{
    Q_OBJECT
    BRELO_QML_TYPE(SiteHeader)
    BRELO_CONTROL(libraryTitleText)
    BRELO_CONTROL(library_backBtn)
    BRELO_CONTROL(library_forwardBtn)
    BRELO_CONTROL(library_homeBtn)

public:
    explicit brelo_library(QObject *owner)
        : brelo_library(owner, "brelo_library", "Library", "FtLibraryBtnHome")
    {}

protected:
    brelo_library(QObject *owner, const QString &name, const QString &title, const QString &homePage);

private:
    void showView() override;
};
