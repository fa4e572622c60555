#include "cli/batch.h"

#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

// "done / total" over the previous count, at most a few times a second: a terminal that redraws for
// every one of ten thousand files would slow the batch down.
class ProgressLine {
public:
    ProgressLine(bool shown, std::size_t total) : m_shown(shown), m_total(total) {}
    ~ProgressLine() {
        if (m_shown && m_drawn) {
            std::fputs("\n", stderr);
        }
    }
    void update(std::size_t done) {
        if (!m_shown) {
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        if (done != m_total && m_drawn && now - m_last < std::chrono::milliseconds(100)) {
            return;
        }
        m_last = now;
        m_drawn = true;
        std::fprintf(stderr, "\r%zu / %zu", done, m_total);
        std::fflush(stderr);
    }

private:
    bool m_shown;
    std::size_t m_total;
    bool m_drawn = false;
    std::chrono::steady_clock::time_point m_last;
};

}  // namespace

void RunBatch(std::size_t count, const std::function<BatchItem(std::size_t)>& job,
              const std::function<void(std::size_t, const BatchItem&)>& write, bool progress,
              unsigned threads) {
    if (threads == 0) {
        threads = unsigned(std::max(1, QThread::idealThreadCount()));
    }
    threads = unsigned(std::min<std::size_t>(threads, std::max<std::size_t>(count, 1)));

    std::vector<std::optional<BatchItem>> done(count);
    std::mutex mutex;
    std::condition_variable ready;
    std::atomic<std::size_t> next{0};

    auto run = [&](std::size_t i) {
        BatchItem item;
        try {
            item = job(i);
        } catch (const std::exception& failure) {  // a job that cannot even fail in its own words
            item.error = QString::fromLocal8Bit(failure.what());
        }
        {
            const std::lock_guard lock(mutex);
            done[i] = std::move(item);
        }
        ready.notify_all();
    };
    // The calling thread is one of the `threads`: it writes, and takes jobs itself while the next item
    // to write is not done, so no core waits idle beside a thread that only waits.
    std::vector<std::thread> workers;
    workers.reserve(threads - 1);
    for (unsigned t = 1; t < threads; ++t) {
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < count; i = next++) {
                run(i);
            }
        });
    }

    ProgressLine line(progress, count);
    for (std::size_t i = 0; i < count; ++i) {
        BatchItem item;
        for (;;) {
            {
                std::unique_lock lock(mutex);
                if (!done[i]) {
                    lock.unlock();
                    if (const std::size_t j = next++; j < count) {
                        run(j);
                        continue;
                    }
                    lock.lock();
                    ready.wait(lock, [&] { return done[i].has_value(); });
                }
                item = std::move(*done[i]);
                done[i].reset();  // its output is no longer needed once written
            }
            break;
        }
        write(i, item);
        line.update(i + 1);
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
}
