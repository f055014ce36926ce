#pragma once

#include "components/Control.h"

/// A tile of the badge shelf. It only names its pictures; they are decoded when a view asks for them.
class BadgeTile : public QObject
{
    Q_OBJECT
    BRELO_QML_TYPE(BadgeTile)
    Q_PROPERTY(QString BookTitle MEMBER BookTitle CONSTANT)
    Q_PROPERTY(QString SubTitle MEMBER SubTitle CONSTANT)
    Q_PROPERTY(bool series READ isSeries CONSTANT)
    BRELO_CONTROL(thumb_Btn)
    BRELO_CONTROL(thumb_chkBox)

public:
    enum Kind { Single, Series };

    BadgeTile(QObject *owner, Kind kind);

    QString contentID;
    QString SeriesId;
    QString BookTitle;
    QString SubTitle;

    /// Takes files or web addresses: one for a single badge, up to four for a series.
    void initScreen(const QStringList &paths) { m_badgeIconPaths = paths; }
    bool isSeries() const { return m_kind == Series; }
    Q_INVOKABLE QVariantList pictures() const;
    void toggle() { thumb_chkBox.setSelected(!thumb_chkBox.selected()); }

private:
    Kind m_kind;
    QStringList m_badgeIconPaths;
};
