#include "core/engine/quoted_entries.hpp"

#include <cstdint>
#include <vector>

namespace sorvelt::engine {

i18n::EnteredNumbers quoting_entries(const Canonicalised& canonical, const RawValues& raw) {
    std::vector<double> as_typed;
    std::vector<double> converted;
    // A default may be worked out from another (a median from a hazard),
    // and is quoted as any computed number is.
    for (const auto& [id, x] : canonical.as_entered) {
        if (canonical.defaulted_ids.contains(id)) continue;
        const auto typed = raw.values.find(id);
        const double* real = typed == raw.values.end() ? nullptr : typed->second.if_real();
        const std::int64_t* whole =
            typed == raw.values.end() ? nullptr : typed->second.if_integer();
        const bool as_held = (real != nullptr && *real == x) ||
                             (whole != nullptr && static_cast<double>(*whole) == x);
        (as_held ? as_typed : converted).push_back(x);
    }
    for (const auto& [id, list] : canonical.values.vectors) {
        if (canonical.defaulted_ids.contains(id)) continue;
        const auto typed = raw.values.find(id);
        const auto* entered = typed == raw.values.end() ? nullptr : typed->second.if_vector();
        std::vector<double>& into = entered != nullptr && *entered == list ? as_typed : converted;
        into.insert(into.end(), list.begin(), list.end());
    }
    return i18n::EnteredNumbers(std::move(as_typed), std::move(converted));
}

}  // namespace sorvelt::engine
