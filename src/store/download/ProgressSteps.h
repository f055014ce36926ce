#pragma once

/// Picks the percentages that are shown: each one beyond a threshold, which then grows by one step.
class ProgressSteps
{
public:
    bool passes(double percentage)
    {
        if (percentage <= m_threshold)
            return false;
        m_threshold += step;
        return true;
    }

private:
    static constexpr double step = 10;
    double m_threshold = step;
};
