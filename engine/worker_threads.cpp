/*
 * Sizes a group of threads and runs one callable on them, the caller serving as thread 0; a
 * refused start ends the launching and the work goes on with fewer.
 */
#include "engine/worker_threads.h"

#include <algorithm>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

unsigned WorkerThreadCount(unsigned requested, std::size_t items) {
    const unsigned threads = requested != 0 ? requested : std::max(1u, std::thread::hardware_concurrency());
    // Eight threads for 3 items give 3; no items still give 1.
    return static_cast<unsigned>(std::min<std::size_t>(threads, std::max<std::size_t>(items, 1)));
}

std::jthread StartThread(std::function<void()> body) {
    return std::jthread(std::move(body));
}

void RunOnWorkerThreads(unsigned threads, const std::function<void(unsigned)>& work,
                        const ThreadStarter& start) {
    std::vector<std::jthread> helpers;
    for (unsigned t = 1; t < threads; ++t) {
        try {
            // Reserved inside the try so that running out of memory is caught too.
            helpers.reserve(threads - 1);
            helpers.push_back(start([&work, t] { work(t); }));
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the ones running and this one share the work
        } catch (const std::bad_alloc&) {
            break;
        }
    }
    work(0);
}  // the helpers join here
