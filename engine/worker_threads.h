#pragma once
// The one rule by which the program spreads independent work over the cores (the batch of the command
// line, the design study's sweep): as many threads as asked, or one per core, never more than there is
// work for, and fewer, down to the calling thread alone, when the system refuses to start more (a
// container's process limit) rather than failing.

#include <cstddef>
#include <functional>
#include <thread>

// `requested` threads, or one per core when 0; at least one, at most `items` (when there are items).
unsigned WorkerThreadCount(unsigned requested, std::size_t items);

// Starts a thread; throws std::system_error when the system refuses (a test may refuse on purpose).
using ThreadStarter = std::function<std::jthread(std::function<void()>)>;
std::jthread StartThread(std::function<void()> body);

// Runs work(0) on the calling thread and work(1) … work(threads − 1) on threads of their own, as many of
// those as the system will start, and returns when every one has returned. Each work takes items from a
// shared source until none is left, so fewer threads only take longer. `work` must not throw.
void RunOnWorkerThreads(unsigned threads, const std::function<void(unsigned)>& work,
                        const ThreadStarter& start = StartThread);
