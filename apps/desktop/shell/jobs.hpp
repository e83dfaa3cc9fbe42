#pragma once
// The running background computations: the job table that cancel_compute
// reaches, and the hooks through which a job's computation reports progress
// and learns that it is to stop.
//
// The front end names each computation with a job id of its own choosing.
// A job's entry exists from the moment its arguments have been read until
// its pool work has ended; the answer goes out after the entry is removed,
// so a front end holding the answer can no longer cancel that job.
//
// Two computations started under one id while both run are kept apart:
// each has an entry and a flag of its own, a cancel under the id reaches
// both, and each one's end removes only its own entry. A job that no
// cancel could reach would run on to its end, and the program's end would
// wait for it.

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

// The flag a caller may hand to start, to stop the job itself.
using CancelFlag = std::shared_ptr<std::atomic<bool>>;

// One lock over the running jobs by job id (compared exactly); the lock is
// held for one insertion, removal or lookup-and-set, never while work runs.
class Table {
public:
    // A job entered under job_id beside any other running under that id.
    // Its flag is own_flag when the caller holds one to stop the job
    // without its id (the preview server does when its client goes away),
    // else a fresh one, false.
    Job start(const std::string& job_id, std::string method_id, CancelFlag own_flag = nullptr);

    // Removes this job's own entry; the others under job_id stay,
    // cancellable.
    void finish(const std::string& job_id, const Job& job);

    // Sets the flag of every job under job_id, one atomic store each. An id
    // the table does not hold (never started, finished, mistyped) changes
    // nothing. True when a job was found.
    bool cancel(std::string_view job_id);

    // Sets every entered job's flag, and the flag of every job started
    // from now on: the program is ending.
    void cancel_all();

    // Whether a job is entered under job_id, and how many are.
    bool holds(std::string_view job_id) const;
    std::size_t count(std::string_view job_id) const;
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::multimap<std::string, Job, std::less<>> entries_;
    bool ending_ = false;
};

// The hooks a computation borrows for one job: each progress record written
// as its compact JSON and sent on the channel, a record that cannot be
// written or delivered dropped without a word (progress is advisory and
// never stops the work); the cancel query reads the job's flag. Both may be
// called from any thread, also at once.
ProgressHooks hooks(const Job& job, std::shared_ptr<Channel> progress);

}  // namespace sorvelt::shell::jobs
