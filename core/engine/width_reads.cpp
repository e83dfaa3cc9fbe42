#include "core/engine/width_reads.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/engine/canonicalise.hpp"
#include "core/engine/preparation.hpp"

namespace sorvelt::engine {
namespace {

std::array<double, 2> neighbours(double x) {
    if (x == 0) return {0.1, -0.1};
    return {x * 1.1, x * 0.9};
}

// The default moved to each neighbour in turn, as a request would enter it.
std::vector<ParamValue> moved_defaults(const ParamSpec& spec) {
    std::vector<ParamValue> out;
    if (!spec.default_value) return out;
    const ParamValue& value = *spec.default_value;
    if (const auto* list = value.if_vector(); list != nullptr && !list->empty()) {
        for (const double x : neighbours(list->front())) {
            std::vector<double> moved = *list;
            moved.front() = x;
            out.push_back(ParamValue::vector(std::move(moved)));
        }
    } else if (const auto* integer = value.if_integer()) {
        out.push_back(ParamValue::integer(*integer + 1));
        out.push_back(ParamValue::integer(*integer - 1));
    } else if (const auto* real = value.if_real()) {
        for (const double x : neighbours(*real)) out.push_back(ParamValue::real(x));
    } else if (const auto* chosen = value.if_choice()) {
        if (const auto* choice = spec.param_type.if_choice()) {
            for (const ChoiceOption& option : choice->options)
                if (option.id != *chosen) out.push_back(ParamValue::choice(option.id));
        }
    }
    return out;
}

// The default carried across its range, step by step away from it on each
// side: to each finite end of its range by halving the distance left, twelve
// times (the last within 1/4096 of the distance of the end), and
// towards an open end by doubling its distance from 0 (from 1 at 0) ten
// times; a list's first element likewise, a count likewise and rounded. An
// answer that is the largest of several criteria does not move with an input
// of one that does not bind until it moves that far: an O/E ratio of 1.2
// where its default is 1, an event rate of 0.005 where it is 0.1.
std::vector<double> across_range(double x, const Bounds* bounds) {
    std::vector<double> out;
    for (const bool up : {true, false}) {
        const std::optional<double> end =
            bounds == nullptr ? std::nullopt : (up ? bounds->max : bounds->min);
        if (end && std::isfinite(*end)) {
            double share = 0.5;
            for (int step = 0; step < 12; ++step, share /= 2) out.push_back(*end - share * (*end - x));
        } else {
            double away = std::max(std::abs(x), 1.0);
            for (int step = 0; step < 10; ++step) {
                away *= 2;
                out.push_back(up ? x + away : x - away);
            }
        }
    }
    return out;
}

// The default carried across its range as a request would enter it.
std::vector<ParamValue> far_defaults(const ParamSpec& spec) {
    std::vector<ParamValue> out;
    if (!spec.default_value) return out;
    const ParamValue& value = *spec.default_value;
    const Bounds* bounds = spec.param_type.bounds();
    if (const auto* list = value.if_vector(); list != nullptr && !list->empty()) {
        for (const double x : across_range(list->front(), bounds)) {
            std::vector<double> moved = *list;
            moved.front() = x;
            out.push_back(ParamValue::vector(std::move(moved)));
        }
    } else if (const auto* integer = value.if_integer()) {
        std::vector<std::int64_t> tried = {*integer - 1, *integer, *integer + 1};
        for (const double x : across_range(static_cast<double>(*integer), bounds)) {
            if (!(std::abs(x) < 9e15)) continue;
            const auto n = static_cast<std::int64_t>(std::llround(x));
            if (std::ranges::find(tried, n) != tried.end()) continue;
            tried.push_back(n);
            out.push_back(ParamValue::integer(n));
        }
    } else if (const auto* real = value.if_real()) {
        for (const double x : across_range(*real, bounds)) out.push_back(ParamValue::real(x));
    }
    return out;
}

// Beyond the rounding of the arithmetic that converts the entries (a
// reference moved under a correlation entered as such).
bool moved_beyond_rounding(double width, double other) {
    return std::abs(other - width) > 1e-12 * std::abs(width);
}

// The half-width at the state's sizes, with the request's values moved: the
// request canonicalised and prepared again, since a moved entry may move
// others with it (a null under a correlation entered as such). One
// evaluation, no search.
std::expected<double, ComputeError> width_with(const RunState& s, const RawValues& moved) {
    auto canonical = canonicalise(s.schema, s.kernel, moved, false, s.target);
    if (!canonical) return std::unexpected(std::move(canonical).error());
    auto prepared = prepare(s.kernel, s.modifiers, s.schema, *canonical);
    if (!prepared) return std::unexpected(std::move(prepared).error());
    IdMap<double> sizes = s.sizes;
    for (const SizeAxis& axis : s.schema.size_axes) {
        const auto entered = canonical->values.nums.find(axis.id);
        if (entered != canonical->values.nums.end() && !s.exact_sizes.contains(axis.id))
            sizes.insert_or_assign(axis.id, entered->second);
    }
    const CanonicalSet& v = canonical->values;
    const Evaluation at{*prepared->running, v.nums,           v.choices,   v.vectors,
                        prepared->effect_scale, prepared->analysis, nullptr, &s.hooks.cancelled};
    return half_width_at(at, sizes);
}

bool cancelled(const ComputeError& e) { return std::holds_alternative<ComputeError::Cancelled>(e.kind); }

// The request with the default of `id` entered as `value`, in the default
// unit, whatever the request gave for it. An entry the request reads under
// none of its variants and options is left out, as the request itself takes
// it, as if it had not been entered: a default moved to an option that would
// read it (a linear predictor's beta form beside its shape β entered while
// the normal form is in force) is computed as for the request without it, so
// that the entry neither decides whether the default is read nor slows the
// answer (a shape of 6.6e307 took 1.5 s of such neighbours, 0.05 s at 2).
RawValues entered_as(const RunState& s, const std::string& id, ParamValue value) {
    RawValues moved = s.entered;
    for (const auto& [entry, reading] : s.canonical.entries.values)
        if (reading == Reading::unread) moved.values.erase(entry);
    for (const auto& [entry, reading] : s.canonical.entries.units)
        if (reading == Reading::unread) moved.units.erase(entry);
    for (const auto& [group, reading] : s.canonical.entries.variants)
        if (reading == Reading::unread) moved.variants.erase(group);
    moved.values.insert_or_assign(id, std::move(value));
    moved.units.erase(id);
    return moved;
}

// Whether the answer moves with the default of `spec` at a neighbouring
// value: a half-width that moves at the same sizes decides at once; a
// default it leaves alone, which may still move the search (a test, a
// threshold), is computed again at the first neighbour that can be.
std::expected<bool, ComputeError> moves_nearby(const RunState& s, const ParamSpec& spec,
                                               const DesignSize& size,
                                               std::optional<double> width) {
    for (ParamValue& value : moved_defaults(spec)) {
        const RawValues moved = entered_as(s, spec.id, std::move(value));
        if (width) {
            const auto at = width_with(s, moved);
            if (!at && cancelled(at.error())) return std::unexpected(at.error());
            if (at && *at != *width) return true;
        }
        const auto again = s.recompute(moved);
        if (!again) {
            if (cancelled(again.error())) return std::unexpected(again.error());
            continue;
        }
        return !(again->size == size && again->achieved.get("half_width") == width);
    }
    // An input that no neighbour leaves computable counts as read.
    return true;
}

// Whether the half-width at the same sizes moves, beyond rounding, with the
// default further away, or at a choice's other options: one evaluation each.
std::expected<bool, ComputeError> moves_far(const RunState& s, const ParamSpec& spec,
                                            double width) {
    std::vector<ParamValue> values = far_defaults(spec);
    if (spec.default_value && spec.default_value->if_choice()) values = moved_defaults(spec);
    for (ParamValue& value : values) {
        const auto at = width_with(s, entered_as(s, spec.id, std::move(value)));
        if (!at && cancelled(at.error())) return std::unexpected(at.error());
        if (at && moved_beyond_rounding(width, *at)) return true;
    }
    return false;
}

}  // namespace

std::expected<void, ComputeError> drop_defaults_the_answer_ignores(
    RunState& s, const DesignSize& size, std::optional<double> width) {
    if (!s.recompute) return {};
    std::vector<std::string> ignored;
    for (const auto& [id, reading] : s.canonical.entries.values) {
        if (reading != Reading::defaulted) continue;
        const ParamSpec* spec = s.schema.param(id);
        if (spec == nullptr || spec->source.is_core()) continue;
        const auto nearby = moves_nearby(s, *spec, size, width);
        if (!nearby) return std::unexpected(nearby.error());
        if (*nearby) continue;
        if (width) {
            const auto far = moves_far(s, *spec, *width);
            if (!far) return std::unexpected(far.error());
            if (*far) continue;
        }
        ignored.push_back(id);
    }
    for (const std::string& id : ignored)
        s.canonical.entries.values.erase(id);
    return {};
}

}  // namespace sorvelt::engine
