/*
 * Explains a power that stays near alpha even at the top sizes by finding one entered input that
 * is holding it down. Each eligible input in turn goes back to its default with everything else
 * kept, and the power is computed again at those same sizes. The first input in schema order whose
 * default reaches the goal is named in the refusal; otherwise the result is empty.
 */
#include "core/engine/starved_power.hpp"

#include <string>
#include <variant>
#include <vector>

#include "core/engine/assumption_rows.hpp"
#include "core/engine/canonicalise.hpp"
#include "core/engine/power_diagnosis.hpp"
#include "core/i18n/arg.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::engine {
namespace {

using i18n::Arg;

// Only an entered, ungrouped numeric or vector input with a default can be tried. Size axes, the
// effect, alpha and the target power are left out.
bool candidate(const ParamSpec& spec, const StarvedSearch& s) {
    if (!s.raw.values.contains(spec.id) || !spec.default_value || spec.group) return false;
    if (spec.source.axis_id() != nullptr || spec.id == s.at.kernel.effect_param()) return false;
    if (spec.id == "alpha" || spec.id == "power_target") return false;
    return spec.param_type.if_vector() != nullptr ||
           std::holds_alternative<ParamType::Real>(spec.param_type.kind) ||
           std::holds_alternative<ParamType::Integer>(spec.param_type.kind);
}

// A number, or a list, as the rows show it.
std::string shown(const IdMap<double>& nums, const IdMap<std::vector<double>>& vectors,
                  std::string_view id) {
    // A list takes precedence over a number under the same id, and an id found in neither gives an
    // empty string.
    if (const auto list = vectors.find(id); list != vectors.end())
        return vector_display(list->second);
    const auto x = nums.find(id);
    return x == nums.end() ? std::string() : i18n::quoted_number(x->second);
}

}  // namespace

std::optional<ComputeError> starved_power(const StarvedSearch& s) {
    // An effect whose position is unknown stops here too: the message states that it is off the
    // compared value.
    if (effect_on_null(s.at) != false) return std::nullopt;
    const double alpha = s.at.analysis.alpha;
    // The slack absorbs rounding: with alpha 0.05 a top power up to about 0.05000005 still counts
    // as stuck at the level, while one below 0.025 does not.
    const double level = 1.000001 * alpha + 1e-12;
    const auto at_top = power_at(s.at, s.sizes_at_top);
    if (!at_top || *at_top > level || *at_top < 0.5 * alpha) return std::nullopt;
    for (const ParamSpec& spec : s.schema.params) {
        if (!candidate(spec, s)) continue;
        RawValues without = s.raw;
        without.values.erase(spec.id);
        const auto defaulted = canonicalise(s.schema, s.kernel, without, false, s.target);
        if (!defaulted) continue;
        // Starting from the evaluated values and replacing just this id keeps any other difference
        // in the canonicalised set out of the comparison.
        IdMap<double> nums = s.at.nums;
        IdMap<std::vector<double>> vectors = s.at.vectors;
        if (const auto x = defaulted->values.nums.find(spec.id); x != defaulted->values.nums.end())
            nums.insert_or_assign(spec.id, x->second);
        if (const auto l = defaulted->values.vectors.find(spec.id);
            l != defaulted->values.vectors.end())
            vectors.insert_or_assign(spec.id, l->second);
        const Evaluation at{s.at.kernel,       nums,          s.at.choices,    vectors,
                            s.at.effect_scale, s.at.analysis, s.at.simulation, s.at.cancel,
                            nullptr,           s.at.repeated};
        const auto power = power_at(at, s.sizes_at_top);
        // Negating >= makes a NaN power count as a miss.
        if (!power || !(*power >= s.goal)) continue;
        return ComputeError::no_solution(
            std::string(s.failure_name),
            i18n::render("core.solve.unreached.starved",
                         "the power stays at the significance level {alpha} at every size up to "
                         "{beyond}, so no size reaches the target power {goal}: the effect entered "
                         "is not the value the test compares against, but with \u201c{input}\u201d "
                         "at {value} no study of that size detects it; at its default, {default}, "
                         "one would. Check \u201c{input}\u201d",
                         {{"alpha", Arg::num(alpha)},
                          {"beyond", Arg::from(sized_beyond_words(s.top, s.at_limit, false,
                                                                  along_axis(s.axis_label)))},
                          {"goal", Arg::entered(s.goal)},
                          {"input", Arg::from(field_label(spec.label))},
                          {"value", Arg::from(shown(s.at.nums, s.at.vectors, spec.id))},
                          {"default", Arg::from(shown(nums, vectors, spec.id))}}));
    }
    // Inputs are reset one at a time, so a shortfall that needs two of them changed together ends
    // here.
    return std::nullopt;
}

}  // namespace sorvelt::engine
