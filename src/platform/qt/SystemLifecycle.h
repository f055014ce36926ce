#pragma once

#include "platform/Lifecycle.h"

class QWindow;

class SystemLifecycle : public Lifecycle
{
public:
    explicit SystemLifecycle(QWindow &window);

    void exit() override;
    void lockOrientation() override;

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void setInForeground(bool inForeground);
    void watchNetwork();

    QWindow &m_window;
    bool m_inForeground = true;
};
