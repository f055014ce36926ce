#pragma once

#include <QQuickPaintedItem>

/// Clockwise from 12 o'clock: the share of right answers, that of wrong ones, and the rest in the background
/// colour.
class ScoreRing : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double outerRadius MEMBER m_outerRadius NOTIFY changed)
    Q_PROPERTY(double rightSweep MEMBER m_rightSweep NOTIFY changed)
    Q_PROPERTY(double wrongSweep MEMBER m_wrongSweep NOTIFY changed)
    Q_PROPERTY(QColor rightColor MEMBER m_rightColor NOTIFY changed)
    Q_PROPERTY(QColor wrongColor MEMBER m_wrongColor NOTIFY changed)
    Q_PROPERTY(QColor background MEMBER m_background NOTIFY changed)

public:
    explicit ScoreRing(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

signals:
    void changed();

private:
    double m_outerRadius = 0;
    double m_rightSweep = 0;
    double m_wrongSweep = 0;
    QColor m_rightColor;
    QColor m_wrongColor;
    QColor m_background;
};
