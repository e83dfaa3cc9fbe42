/*
 * Keeps the running jobs and carries cancellation to them through shared flags. start enters a
 * job, cancel and cancel_all set flags under the same lock, and the work sees them through the
 * query that hooks builds. finish must be given the job that start returned.
 */
#include "apps/desktop/shell/jobs.hpp"

#include <algorithm>
#include <exception>

#include "apps/desktop/shell/answer.hpp"
#include "core/json/codec.hpp"

namespace sorvelt::shell::jobs {

Job Table::start(const std::string& job_id, std::string method_id, CancelFlag own_flag) {
    Job job{std::move(method_id),
            own_flag ? std::move(own_flag) : std::make_shared<std::atomic<bool>>(false)};
    const std::lock_guard lock(mutex_);
    // Checked under the lock cancel_all takes, so a job is either entered in time for its sweep or
    // starts out cancelled.
    if (ending_) job.cancel->store(true);
    entries_.emplace(job_id, job);
    return job;
}

void Table::finish(const std::string& job_id, const Job& job) {
    const std::lock_guard lock(mutex_);
    const auto [first, last] = entries_.equal_range(job_id);
    // The flag's address, not its value, tells apart jobs that share an id.
    const auto own = std::find_if(first, last, [&](const auto& entry) { return entry.second.cancel == job.cancel; });
    if (own != last) entries_.erase(own);
}

bool Table::cancel(std::string_view job_id) {
    const std::lock_guard lock(mutex_);
    const auto [first, last] = entries_.equal_range(job_id);
    // Entries stay in the table after a cancel; each leaves through its own finish.
    for (auto entry = first; entry != last; ++entry)
        entry->second.cancel->store(true);
    return first != last;
}

void Table::cancel_all() {
    const std::lock_guard lock(mutex_);
    ending_ = true;
    for (auto& [id, job] : entries_)
        job.cancel->store(true);
}

bool Table::holds(std::string_view job_id) const {
    const std::lock_guard lock(mutex_);
    return entries_.find(job_id) != entries_.end();
}

std::size_t Table::count(std::string_view job_id) const {
    const std::lock_guard lock(mutex_);
    const auto [first, last] = entries_.equal_range(job_id);
    return static_cast<std::size_t>(std::distance(first, last));
}

bool Table::empty() const {
    const std::lock_guard lock(mutex_);
    return entries_.empty();
}

ProgressHooks hooks(const Job& job, std::shared_ptr<Channel> progress) {
    ProgressHooks out;
    out.progress = [channel = std::move(progress)](const Progress& record) {
        if (!channel) return;
        try {
            channel->send(answer_json(json::to_value(record)));
        } catch (const std::exception&) {
            // A bridge whose page has gone may throw instead of answering
            // false; either way the record is dropped and the work goes on.
        }
    };
    // The query shares ownership of the flag, so it stays valid after the job's entry is removed.
    out.cancelled = [flag = job.cancel] { return flag->load(); };
    return out;
}

}  // namespace sorvelt::shell::jobs
