#include "apps/desktop/shell/reports/computed_result.hpp"

#include <array>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "core/i18n/lang.hpp"
#include "core/json/codec.hpp"

namespace sorvelt::shell {
namespace {

// The results of requests computed for reports, by language and request.
class Recomputed {
public:
    std::optional<ComputeResult> of(const Ulvarn& catalogue, const ComputeRequest& request,
                                    i18n::Lang lang) {
        std::string key = json::to_compact(request);
        key += lang == i18n::Lang::Fr ? "\nfr" : "\nen";
        {
            const std::lock_guard guard(lock_);
            if (const auto found = results_.find(key); found != results_.end())
                return found->second;
        }
        const auto language = i18n::scope(lang);
        auto result = catalogue.compute(request);
        std::optional<ComputeResult> answer;
        if (result) answer = std::move(*result);
        const std::lock_guard guard(lock_);
        // A handful of scenarios are reported at a time; the oldest go first.
        if (results_.size() >= kept) results_.clear();
        results_.emplace(std::move(key), answer);
        return answer;
    }

private:
    static constexpr std::size_t kept = 32;
    std::mutex lock_;
    std::map<std::string, std::optional<ComputeResult>> results_;
};

Recomputed& recomputed() {
    static Recomputed cache;
    return cache;
}

// The result with a default taken counted as a value entered: saving a
// project writes the schema's defaults into its requests, so the same
// result computed again from the saved request has them as entered, and
// none of the notes that name a default taken.
ComputeResult with_defaults_entered(ComputeResult result) {
    for (AssumptionRow& row : result.assumptions)
        if (row.role == ParamRole::default_value) row.role = ParamRole::entered;
    std::erase_if(result.warnings, [](const Warning& w) { return w.code == "default_input"; });
    return result;
}

}  // namespace

bool is_computed_result(const Ulvarn& catalogue, const ComputeResult& printed,
                        const ProjectPayload& project) {
    const project::Scenario* held = nullptr;
    for (const project::Scenario& scenario : project.scenarios) {
        if (scenario.result && scenario.result->fingerprint == printed.fingerprint) {
            held = &scenario;
            break;
        }
    }
    if (held == nullptr) return false;
    // The thread's language first, then the other one: a result may have
    // been computed in either.
    const i18n::Lang here = i18n::current();
    const std::array<i18n::Lang, 2> languages{
        here, here == i18n::Lang::Fr ? i18n::Lang::En : i18n::Lang::Fr};
    const auto computed = [&](const ComputeResult& result) {
        const ComputeResult shown = with_defaults_entered(result);
        for (const i18n::Lang lang : languages) {
            const auto fresh = recomputed().of(catalogue, held->request, lang);
            if (fresh && with_defaults_entered(*fresh) == shown) return true;
        }
        return false;
    };
    return computed(*held->result) && computed(printed);
}

}  // namespace sorvelt::shell
