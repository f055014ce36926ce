/*
 * Exposes the layout sizes to QML as properties that read the fields of a privately inherited
 * LayoutMetrics. The values travel in two steps: provide() stores them on the engine, and create()
 * copies them into the singleton. The copy is made once and the properties are constant, so values
 * provided after that do not reach the views.
 */
#pragma once

#include "components/LayoutMetrics.h"

#include <QQmlEngine>

/// The layout metrics as a QML singleton, for the views and the skins.
class Metrics : public QObject, private LayoutMetrics
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int setHdHeight MEMBER setHdHeight CONSTANT)
    Q_PROPERTY(int setHdButtonHeight MEMBER setHdButtonHeight CONSTANT)
    Q_PROPERTY(int setHdGapSpace MEMBER setHdGapSpace CONSTANT)
    Q_PROPERTY(int setHdLeftSpace MEMBER setHdLeftSpace CONSTANT)
    Q_PROPERTY(int setHdRightSpace MEMBER setHdRightSpace CONSTANT)
    Q_PROPERTY(int setFtHeight MEMBER setFtHeight CONSTANT)
    Q_PROPERTY(int setFtButtonHeight MEMBER setFtButtonHeight CONSTANT)
    Q_PROPERTY(int setFtGapSpace MEMBER setFtGapSpace CONSTANT)
    Q_PROPERTY(int setFtRightSpace MEMBER setFtRightSpace CONSTANT)
    Q_PROPERTY(int setFtBottomSpace MEMBER setFtBottomSpace CONSTANT)
    Q_PROPERTY(double originalSwfIconHeight MEMBER originalSwfIconHeight CONSTANT)
    Q_PROPERTY(int gapDevice MEMBER gapDevice CONSTANT)
    Q_PROPERTY(int getStatusBarHeight MEMBER getStatusBarHeight CONSTANT)
    Q_PROPERTY(int densityClass MEMBER densityClass CONSTANT)

public:
    /// Gives an engine its metrics, before it loads anything that reads them.
    static void provide(QQmlEngine &engine, const LayoutMetrics &metrics);
    // An engine that was given no metrics yields the defaults, for example 10 for gapDevice and 0
    // for setHdHeight.
    static Metrics *create(QQmlEngine *engine, QJSEngine *);

private:
    // There is no default constructor, so QML has to go through create().
    explicit Metrics(const LayoutMetrics &metrics) : LayoutMetrics(metrics) {}
};
