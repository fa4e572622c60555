// The program's one rule for spreading work over threads: every item done once whatever number of
// threads the system agrees to start, down to the calling thread alone.

#include <gtest/gtest.h>

#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/worker_threads.h"

namespace {

TEST(WorkerThreads, CountIsWhatWasAskedOrOnePerCoreAndNeverMoreThanTheWork) {
    EXPECT_EQ(WorkerThreadCount(3, 100), 3u);
    EXPECT_EQ(WorkerThreadCount(8, 2), 2u);
    EXPECT_EQ(WorkerThreadCount(8, 0), 1u);
    EXPECT_EQ(WorkerThreadCount(0, 1000), std::max(1u, std::thread::hardware_concurrency()));
}

TEST(WorkerThreads, ThreadsTheSystemRefusesLeaveTheWorkToTheOthers) {
    for (const unsigned granted : {0u, 1u, 3u}) {
        constexpr std::size_t kItems = 500;
        std::vector<std::atomic<int>> done(kItems);
        std::atomic<std::size_t> next{0};
        std::atomic<unsigned> started{0};
        unsigned ran = 0;
        // Refuses every thread after the first `granted`, as a process limit would.
        const ThreadStarter start = [&](std::function<void()> body) {
            if (started++ >= granted) {
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
            }
            return std::jthread(std::move(body));
        };
        std::atomic<unsigned> workers{0};
        RunOnWorkerThreads(
            6,
            [&](unsigned) {
                ++workers;
                for (std::size_t i = next++; i < kItems; i = next++) {
                    ++done[i];
                }
            },
            start);
        ran = workers;
        EXPECT_EQ(ran, granted + 1) << granted;
        for (std::size_t i = 0; i < kItems; ++i) {
            ASSERT_EQ(done[i], 1) << "item " << i << " with " << granted << " threads granted";
        }
    }
}

}  // namespace
