#include "cli/batch.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/worker_threads.h"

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
    threads = WorkerThreadCount(threads, count);
    // Jobs are taken no further ahead of the writer than this: a slow reader of the output must not make
    // the batch hold thousands of finished outputs (a JSON project with every section is large).
    const std::size_t window = std::size_t(threads) * kItemsAheadPerThread;

    std::vector<std::optional<BatchItem>> done(count);
    std::mutex mutex;
    std::condition_variable ready;  // an item is done
    std::condition_variable room;   // the writer moved on
    std::size_t next = 0;           // the next job to take
    std::size_t writing = 0;        // the next item to write

    // Under the lock: the next job a thread may take, if any.
    auto take = [&]() -> std::optional<std::size_t> {
        if (next >= count || next >= writing + window) {
            return std::nullopt;
        }
        return next++;
    };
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
    auto helper = [&] {
        for (;;) {
            std::optional<std::size_t> i;
            {
                std::unique_lock lock(mutex);
                room.wait(lock, [&] { return next >= count || next < writing + window; });
                i = take();
                if (!i) {
                    return;
                }
            }
            run(*i);
        }
    };
    // The calling thread is one of the `threads`: it writes, and takes jobs itself while the next item
    // to write is not done, so no core waits idle beside a thread that only waits.
    auto writer = [&] {
        ProgressLine line(progress, count);
        for (std::size_t i = 0; i < count; ++i) {
            BatchItem item;
            for (;;) {
                std::unique_lock lock(mutex);
                if (done[i]) {
                    item = std::move(*done[i]);
                    done[i].reset();  // its output is no longer needed once written
                    break;
                }
                if (const std::optional<std::size_t> j = take()) {
                    lock.unlock();
                    run(*j);
                    continue;
                }
                ready.wait(lock, [&] { return done[i].has_value(); });
            }
            write(i, item);
            {
                const std::lock_guard lock(mutex);
                writing = i + 1;
            }
            room.notify_all();
            line.update(i + 1);
        }
    };
    RunOnWorkerThreads(threads, [&](unsigned t) {
        if (t == 0) {
            writer();
        } else {
            helper();
        }
    });
}
