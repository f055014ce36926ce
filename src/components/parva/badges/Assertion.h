#pragma once

#include <QImage>
#include <QVariantMap>

/// An Open Badges 1.0 hosted assertion: that a learner holds the badge of a book.
struct Assertion {
    QString contentID;
    QString cognitoID;
    QString loginEmail;
    QString issuedOn;

    QString classAddress() const { return hosted("-Class.json"); }
    /// The picture as a PNG file that carries the assertion. Empty for no picture.
    QByteArray bakedInto(const QImage &picture) const;
    /// The form that the badge row keeps.
    QString badgeInfo() const;

private:
    QString hosted(const QString &ending) const;
    QVariantMap fields() const;
};
