#pragma once
// The longest time the event loop was away from the moment it is made until stop(): a 10 ms
// timer notes each gap between its ticks.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

class LoopGaps
{
public:
    LoopGaps()
    {
        m_tick.setInterval(10);
        QObject::connect(&m_tick, &QTimer::timeout,
                         [this] { m_longest = std::max(m_longest, m_since.restart()); });
        m_since.start();
        m_tick.start();
    }
    qint64 stop()
    {
        m_tick.stop();
        return m_longest;
    }

private:
    QElapsedTimer m_since;
    qint64 m_longest = 0;
    QTimer m_tick;
};
