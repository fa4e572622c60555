#pragma once
// A batch of independent jobs spread over every core, their outputs handed on in the order of the jobs,
// with a count of the jobs done on the terminal while it runs.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>

struct BatchItem {
    QByteArray output;  // what the job contributes to the batch's output
    QString error;      // empty when the job succeeded
};

// How many finished items per thread may wait for the writer.
inline constexpr std::size_t kItemsAheadPerThread = 4;

// Runs job(0) … job(count − 1) on up to `threads` threads, the calling one among them (0: one per core;
// fewer when the system starts no more). write(i, item) runs on the calling thread, in index order, as
// soon as the item and every item before it are done; no job starts more than kItemsAheadPerThread ×
// threads items ahead of the one being written. When `progress` is set, "done / total" is kept up to
// date on standard error.
void RunBatch(std::size_t count, const std::function<BatchItem(std::size_t)>& job,
              const std::function<void(std::size_t, const BatchItem&)>& write, bool progress,
              unsigned threads = 0);
