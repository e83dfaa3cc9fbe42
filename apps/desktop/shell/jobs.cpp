#include "apps/desktop/shell/jobs.hpp"

#include <exception>

#include "core/json/codec.hpp"

namespace sorvelt::shell::jobs {

Job Table::start(const std::string& job_id, std::string method_id) {
    Job job{std::move(method_id), std::make_shared<std::atomic<bool>>(false)};
    const std::lock_guard lock(mutex_);
    entries_.insert_or_assign(job_id, job);
    return job;
}

void Table::finish(const std::string& job_id, const Job& job) {
    const std::lock_guard lock(mutex_);
    const auto entry = entries_.find(job_id);
    if (entry != entries_.end() && entry->second.cancel == job.cancel) entries_.erase(entry);
}

bool Table::cancel(std::string_view job_id) {
    const std::lock_guard lock(mutex_);
    const auto entry = entries_.find(job_id);
    if (entry == entries_.end()) return false;
    entry->second.cancel->store(true);
    return true;
}

void Table::cancel_all() {
    const std::lock_guard lock(mutex_);
    for (auto& [id, job] : entries_)
        job.cancel->store(true);
}

bool Table::holds(std::string_view job_id) const {
    const std::lock_guard lock(mutex_);
    return entries_.find(job_id) != entries_.end();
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
            channel->send(json::to_compact(record));
        } catch (const std::exception&) {
            // A bridge whose page has gone may throw instead of answering
            // false; either way the record is dropped and the work goes on.
        }
    };
    out.cancelled = [flag = job.cancel] { return flag->load(); };
    return out;
}

}  // namespace sorvelt::shell::jobs
