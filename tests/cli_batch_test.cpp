// The batch runner: every job runs once, whatever the thread count (the calling thread working too),
// outputs come in job order, and a job that throws gives its item the failure's text.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "cli/batch.h"

namespace {

TEST(Batch, EveryJobOnceAndOutputsInOrder) {
    for (unsigned threads : {1u, 2u, 3u, 8u}) {
        for (std::size_t count : {std::size_t(0), std::size_t(1), std::size_t(57)}) {
            std::vector<std::atomic<int>> runs(count);
            std::vector<std::size_t> written;
            RunBatch(
                count,
                [&](std::size_t i) {
                    ++runs[i];
                    // Uneven durations, so later jobs often finish before earlier ones.
                    std::this_thread::sleep_for(std::chrono::microseconds((i * 7919) % 300));
                    if (i % 10 == 3) {
                        throw std::runtime_error("falhou " + std::to_string(i));
                    }
                    return BatchItem{QByteArray::number(qulonglong(i)), {}};
                },
                [&](std::size_t i, const BatchItem& item) {
                    written.push_back(i);
                    if (i % 10 == 3) {
                        EXPECT_EQ(item.error, QStringLiteral("falhou %1").arg(i));
                        EXPECT_TRUE(item.output.isEmpty());
                    } else {
                        EXPECT_EQ(item.output, QByteArray::number(qulonglong(i)));
                        EXPECT_TRUE(item.error.isEmpty());
                    }
                },
                false, threads);
            ASSERT_EQ(written.size(), count) << threads << " threads";
            for (std::size_t i = 0; i < count; ++i) {
                EXPECT_EQ(written[i], i);
                EXPECT_EQ(runs[i].load(), 1) << "job " << i << ", " << threads << " threads";
            }
        }
    }
}

TEST(Batch, OneThreadRunsEverythingOnTheCallingThread) {
    const std::thread::id caller = std::this_thread::get_id();
    bool elsewhere = false;
    RunBatch(
        20,
        [&](std::size_t) {
            elsewhere |= std::this_thread::get_id() != caller;
            return BatchItem{};
        },
        [](std::size_t, const BatchItem&) {}, false, 1);
    EXPECT_FALSE(elsewhere);
}

// A slow reader of the output: the jobs started never run more than the allowed window ahead of the
// item being written, so finished outputs do not pile up in memory.
TEST(Batch, JobsRunNoFurtherAheadOfASlowWriterThanTheWindow) {
    constexpr unsigned kThreads = 3;
    constexpr std::size_t kCount = 200;
    std::atomic<std::size_t> writing{0};
    std::atomic<std::size_t> furthest{0};
    RunBatch(
        kCount,
        [&](std::size_t i) {
            const std::size_t ahead = i - std::min(i, writing.load());
            std::size_t seen = furthest.load();
            while (ahead > seen && !furthest.compare_exchange_weak(seen, ahead)) {
            }
            return BatchItem{QByteArray(64, 'x'), {}};
        },
        [&](std::size_t i, const BatchItem&) {
            writing = i;
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        },
        false, kThreads);
    EXPECT_LE(furthest.load(), kItemsAheadPerThread * kThreads);
    EXPECT_GT(furthest.load(), 0u);  // the helpers did work ahead
}

}  // namespace
