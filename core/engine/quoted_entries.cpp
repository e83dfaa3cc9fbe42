#include "core/engine/quoted_entries.hpp"

#include <cstdint>
#include <span>
#include <vector>

#include "core/i18n/carried_digits.hpp"

namespace sorvelt::engine {
namespace {

// A share (a probability), or the precision target, which a text writes as
// a percentage where it is a relative error or margin ("to within 12.5% of
// its true value").
bool is_share(const EffectiveSchema& schema, std::string_view id) {
    if (id == "half_width_target") return true;
    const ParamSpec* spec = schema.param(id);
    return spec != nullptr && spec->scale.dimension() == Dimension::probability;
}

// The forms a text writes a share in besides its own: its percentage, its
// complement (the chance a target power leaves, "the 0.876543211 at most
// asked for") and its complement's percentage, each read within what the
// arithmetic leaves of the entry's digits: two units in the last place of
// 100·p, and of 1 − p as much of 1 as of p (1 − 0.999999999 keeps the
// absolute error of 1).
void push_share_forms(std::vector<i18n::EnteredNumber>& into, std::span<const double> shares) {
    constexpr double rounding = 2 * i18n::conversion_rounding;
    for (const double p : shares) {
        if (!(p > 0 && p < 1)) continue;
        into.push_back({100 * p, rounding});
        into.push_back({1 - p, rounding / (1 - p)});
        into.push_back({100 * (1 - p), rounding / (1 - p)});
    }
}

}  // namespace

i18n::EnteredNumbers quoting_entries(const EffectiveSchema& schema, const Canonicalised& canonical,
                                     const RawValues& raw) {
    std::vector<double> as_typed;
    std::vector<double> converted;
    std::vector<i18n::EnteredNumber> share_forms;
    std::vector<double> defaults;
    // A default may be worked out from another (a median from a hazard),
    // and is quoted as any computed number is: as itself, never as an entry
    // it lies within 1e-12 of (a level of 0.05 beside a target power of
    // 0.05000000000001).
    for (const auto& [id, x] : canonical.as_entered) {
        if (canonical.defaulted_ids.contains(id)) {
            defaults.push_back(x);
            continue;
        }
        const auto typed = raw.values.find(id);
        const double* real = typed == raw.values.end() ? nullptr : typed->second.if_real();
        const std::int64_t* whole =
            typed == raw.values.end() ? nullptr : typed->second.if_integer();
        const bool as_held = (real != nullptr && *real == x) ||
                             (whole != nullptr && static_cast<double>(*whole) == x);
        (as_held ? as_typed : converted).push_back(x);
        if (is_share(schema, id)) push_share_forms(share_forms, std::span(&x, 1));
    }
    for (const auto& [id, list] : canonical.values.vectors) {
        if (canonical.defaulted_ids.contains(id)) continue;
        const auto typed = raw.values.find(id);
        const auto* entered = typed == raw.values.end() ? nullptr : typed->second.if_vector();
        std::vector<double>& into = entered != nullptr && *entered == list ? as_typed : converted;
        into.insert(into.end(), list.begin(), list.end());
        if (is_share(schema, id)) push_share_forms(share_forms, list);
    }
    return i18n::EnteredNumbers(std::move(as_typed), std::move(converted), std::move(share_forms),
                                std::move(defaults));
}

}  // namespace sorvelt::engine
