/*
 * Keeps actions sorted by due time and runs them when advance passes it.
 */
#include "support/ManualClock.h"

void ManualClock::after(Duration delay, QObject *context, Action action)
{
    m_pending.emplace(m_now + delay, Pending{context, std::move(action)});
}

void ManualClock::advance(Duration time)
{
    const Duration end = m_now + time;
    while (!m_pending.empty() && m_pending.begin()->first <= end) {
        // Taken out before it runs, since an action may call after. With m_now at its due time, a
        // follow-up within the stretch runs too.
        const auto due = m_pending.extract(m_pending.begin());
        m_now = due.key();
        if (due.mapped().context)
            due.mapped().action();
    }
    m_now = end;
}
