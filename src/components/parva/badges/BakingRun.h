#pragma once

#include "components/parva/badges/Assertion.h"
#include "store/Rows.h"

#include <QObject>

class AppRoot;

/// Turns one "passed" badge into a "baked" one: writes its PNG file, asks the badge host for its class and
/// its issuer, and records the issue. A run starts by itself and deletes itself; deleting it earlier ends it.
class BakingRun : public QObject
{
    Q_OBJECT

public:
    /// `badge` is the row as it stands now, with the status "passed". The run dates the assertion.
    BakingRun(QObject *owner, AppRoot &app, Row badge, QString picturePath, Assertion assertion);

    /// Whether it is still at work on the present badge of this book.
    bool isBaking(const QString &contentID) const;

private:
    void bakePicture();
    bool writeZezFile2(const QByteArray &bytes);
    void fetchJson(const QString &address, const QString &what,
                   const std::function<void(const QVariantMap &)> &next);
    void recordIssue(const QVariantMap &badgeClass, const QVariantMap &issuer);
    bool badgeIsGone() const;
    void fail(const QString &reason);
    void end();

    AppRoot &m_app;
    Row m_badge;
    QString m_picturePath;
    Assertion m_assertion;
    bool m_ended = false;
};
