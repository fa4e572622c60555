/*
 * Sizes pillars in the background while the receiver's thread stays free. One thread starts the
 * workers, which draw indices from a shared atomic counter until none is left or the cancel flag
 * is set. Answers, and last the final call, are queued to the thread the job lives in.
 */
#include "building_window/sizing_job.h"

#include <QMetaObject>

#include "engine/worker_threads.h"

SizingJob::SizingJob(std::vector<SizingPillar> pillars, SizingSettings settings,
                     std::function<void(std::size_t, const PillarSizing&)> sized, std::function<void()> done,
                     QObject* parent)
    : QObject(parent),
      m_pillars(std::move(pillars)),
      m_settings(std::move(settings)),
      m_sized(std::move(sized)),
      m_done(std::move(done)) {
    m_thread = std::jthread([this] {
        std::atomic<std::size_t> next{0};
        RunOnWorkerThreads(WorkerThreadCount(0, m_pillars.size()), [this, &next](unsigned) {
            for (std::size_t p = next++; p < m_pillars.size() && !m_cancel; p = next++) {
                PillarSizing sizing = SizePillar(m_pillars[p], m_settings, &m_cancel);
                if (sizing.status == SizingStatus::Cancelled) {
                    return;
                }
                // Delivered on the window's thread; dropped if the job is gone by then.
                QMetaObject::invokeMethod(
                    this, [this, p, sizing = std::move(sizing)] { m_sized(p, sizing); },
                    Qt::QueuedConnection);
            }
        });
        QMetaObject::invokeMethod(
            this, [this] { m_done(); }, Qt::QueuedConnection);
    });
}

SizingJob::~SizingJob() {
    // The flag goes first to keep the wait short; the join must precede the members' destruction,
    // as workers still read them.
    m_cancel = true;
    if (m_thread.joinable()) {
        m_thread.join();
    }
}
