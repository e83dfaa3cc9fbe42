#pragma once
// The running background computations: the job table that cancel_compute
// reaches, and the hooks through which a job's computation reports progress
// and learns that it is to stop.
//
// The front end names each computation with a job id of its own choosing.
// A job's entry exists from the moment its arguments have been read until
// its pool work has ended; the answer goes out after the entry is removed,
// so a front end holding the answer can no longer cancel that job.

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "apps/desktop/shell/channel.hpp"
#include "core/contract/progress_hooks.hpp"

namespace sorvelt::shell::jobs {

// One running computation: its method id and its cancel flag, shared by the
// table's entry and the running work. The flag only ever goes from false to
// true.
struct Job {
    std::string method_id;
    std::shared_ptr<std::atomic<bool>> cancel;

    bool cancelled() const { return cancel->load(); }
};

// One lock over a map from job id (compared exactly) to its job; the lock is
// held for one insertion, removal or lookup-and-set, never while work runs.
class Table {
public:
    // A fresh job with its flag false, entered under job_id in place of any
    // entry with that id (the replaced job keeps running, out of reach of
    // cancel).
    Job start(const std::string& job_id, std::string method_id);

    // Removes the entry under job_id only while it is still this job's own:
    // a newer job started under the same id stays in the table, cancellable.
    void finish(const std::string& job_id, const Job& job);

    // Sets the flag of the job under job_id with one atomic store. An id the
    // table does not hold (never started, finished, mistyped) changes
    // nothing. True when a job was found.
    bool cancel(std::string_view job_id);

    // Sets every entered job's flag: the program is ending.
    void cancel_all();

    // Whether a job is entered under job_id.
    bool holds(std::string_view job_id) const;
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, Job, std::less<>> entries_;
};

// The hooks a computation borrows for one job: each progress record written
// as its compact JSON and sent on the channel, a record that cannot be
// written or delivered dropped without a word (progress is advisory and
// never stops the work); the cancel query reads the job's flag. Both may be
// called from any thread, also at once.
ProgressHooks hooks(const Job& job, std::shared_ptr<Channel> progress);

}  // namespace sorvelt::shell::jobs
