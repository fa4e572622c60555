#pragma once
// "Dimensionar" off the window's thread: the pillars handed out to the cores one at a time, each one's
// answer delivered to the window's thread as it finishes, and a cancel that keeps the pillars done.

#include <QObject>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "engine/sizing.h"

class SizingJob : public QObject {
    Q_OBJECT
public:
    // `sized` runs on the receiver's thread for each pillar done (its index into `pillars`), `done` once
    // after the last, cancelled or not.
    SizingJob(std::vector<SizingPillar> pillars, SizingSettings settings,
              std::function<void(std::size_t, const PillarSizing&)> sized, std::function<void()> done,
              QObject* parent);
    ~SizingJob() override;  // cancels and waits for the workers

    void cancel() { m_cancel = true; }

private:
    std::vector<SizingPillar> m_pillars;
    SizingSettings m_settings;
    std::function<void(std::size_t, const PillarSizing&)> m_sized;
    std::function<void()> m_done;
    std::atomic<bool> m_cancel{false};
    std::jthread m_thread;
};
