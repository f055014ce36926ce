#include "shell/OnlineLoad.h"

namespace {

void call(const OnlineLoad::Action &action)
{
    if (action)
        action();
}

} // namespace

void OnlineLoad::run(Plan plan)
{
    drop();
    m_plan = std::move(plan);
    onlineSwvLoadTryNum = 0;
    attempt();
}

void OnlineLoad::drop()
{
    if (m_timeOut.running())
        call(finish().dropped);
    else
        m_plan.reset();
}

void OnlineLoad::dropUnlessParked()
{
    if (m_plan && !m_plan->parked)
        drop();
}

void OnlineLoad::onComplete()
{
    if (!m_plan)
        return;
    const bool pending = m_timeOut.running();
    const Plan plan = finish();
    if (pending)
        call(plan.completed);
    call(plan.listener.loaded);
}

void OnlineLoad::onError()
{
    if (!m_plan)
        return;
    const bool pending = m_timeOut.running();
    if (pending)
        call(m_plan->erred);
    if (pending && onlineSwvLoadTryNum < m_plan->attempts) {
        attempt();
        return;
    }
    const Plan plan = finish();
    if (pending)
        call(plan.gaveUp);
    call(plan.listener.failed);
}

void OnlineLoad::attempt()
{
    ++onlineSwvLoadTryNum;
    m_timeOut.start(m_plan->timeOut, [timedOut = m_plan->timedOut] { call(timedOut); });
    if (!m_plan->start())
        onError();
}

/// Ends the load before its last callbacks run, since those may start the next one.
OnlineLoad::Plan OnlineLoad::finish()
{
    m_timeOut.stop();
    Plan plan = std::move(m_plan).value_or(Plan());
    m_plan.reset();
    return plan;
}
