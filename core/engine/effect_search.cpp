#include "core/engine/effect_search.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/i18n/format_num.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/solver/brent.hpp"
#include "core/numeric/solver/objective.hpp"

namespace sorvelt::engine {

namespace {

using i18n::Arg;

constexpr std::string_view label = "detectable_effect";
constexpr double first_step = 1e-9;
constexpr double widest = 1e15;
constexpr int max_halvings = 60;

ComputeError unreached(std::string detail) {
    return ComputeError::no_solution(std::string(label), std::move(detail));
}

bool refuses_effect(const ComputeError& error) {
    return std::holds_alternative<ComputeError::InvalidParameter>(error.kind);
}

// g(d) = power at null + d − target, over one copy of the values whose effect
// entry each evaluation overwrites. The last two values are kept by the
// departure's bits: Brent's method asks again for the two ends of the
// bracket the doubling has just evaluated, and the first step repeats the
// probe next to the null, so the method is not asked twice for one power.
class EffectObjective {
public:
    EffectObjective(const Evaluation& at, double target, const IdMap<double>& sizes, double null)
        : values_(at.nums),
          at_{at.kernel, values_, at.choices, at.vectors, at.effect_scale, at.analysis,
              at.simulation, at.cancel},
          sizes_(sizes),
          target_(target),
          null_(null) {
        const std::string_view id = at.kernel.effect_param();
        auto slot = values_.find(id);
        if (slot == values_.end()) slot = values_.emplace(std::string(id), null).first;
        effect_ = &slot->second;
    }

    std::expected<double, ComputeError> operator()(double departure) {
        for (const Kept& k : kept_)
            if (k.valid && std::bit_cast<std::uint64_t>(k.departure) ==
                               std::bit_cast<std::uint64_t>(departure))
                return k.value;
        *effect_ = null_ + departure;
        const auto power = power_at(at_, sizes_);
        if (!power) return power;
        kept_[1] = kept_[0];
        kept_[0] = Kept{true, departure, *power - target_};
        return kept_[0].value;
    }

private:
    struct Kept {
        bool valid = false;
        double departure = 0;
        double value = 0;
    };
    std::array<Kept, 2> kept_;
    IdMap<double> values_;
    Evaluation at_;
    const IdMap<double>& sizes_;
    double* effect_;
    double target_;
    double null_;
};

// The crossing of the target between departures lo and hi (both ≥ 0) along
// s, lo on the side of the first step (above the target when y1_above).
//
// Brent's method also stops when its bracket is narrower than 1e-9, which is
// no precision at all for an effect of that order (a tolerance interval's
// margin at 2^53 observations): its root can then fall short of the target
// by far more than the 1e-12 it allows in the power, or overshoot it. Such a
// root is refined by halving between it and the bracket's end across the
// target, until the power is within 1e-12 of the target or no double lies
// between; the end that reaches the target is returned then, so no effect is
// reported at a power short of its target by more than 1e-12.
std::expected<double, ComputeError> crossing(EffectObjective& g, double null, double s, double lo,
                                             double hi, bool y1_above) {
    constexpr double power_tolerance = 1e-12;
    struct Tried {
        double departure;
        double value;
    };
    std::vector<Tried> tried;
    auto along = [&](double d) {
        auto value = g(s * d);
        if (value) tried.push_back({d, *value});
        return value;
    };
    const auto root = solver::brent(along, label, lo, hi);
    if (!root) return root;
    const auto at_root = std::find_if(tried.rbegin(), tried.rend(),
                                      [&](const Tried& t) { return t.departure == *root; });
    if (at_root == tried.rend() || std::abs(at_root->value) < power_tolerance) {
        return null + s * *root;
    }

    double short_end = at_root->value < 0 ? *root : (y1_above ? hi : lo);
    double reaching_end = at_root->value > 0 ? *root : (y1_above ? lo : hi);
    for (;;) {
        const double mid = short_end + (reaching_end - short_end) / 2;
        if (mid == short_end || mid == reaching_end) break;
        const auto value = g(s * mid);
        if (!value) return value;
        if (std::abs(*value) < power_tolerance) return null + s * mid;
        (*value > 0 ? reaching_end : short_end) = mid;
    }
    return null + s * reaching_end;
}

ComputeError exhausted(double edge, double target, double power) {
    return unreached(i18n::render(
        "core.effect.exhausted",
        "no effect up to {edge}, the largest this design admits in that direction, reaches the "
        "target power {goal} at this size (the power there is {power}); a larger sample would be "
        "needed",
        {{"edge", Arg::num(edge)}, {"goal", Arg::num(target)}, {"power", Arg::num(power)}}));
}

// One step of the search outward from the null: the departure and the
// objective there.
struct Step {
    double departure;
    double value;
};

// A power that rises and falls again as the effect grows (an odds ratio whose
// study variance grows without bound as a risk nears 1) can pass the target
// between two doubling steps and be back below it at both. Before the search
// gives up, this looks for the peak between the neighbours of the step
// closest to the target, by golden-section search; a peak past the target
// brackets the smallest effect that reaches it with the step on its left.
// Nothing when no peak crosses or the method refuses an effect on the way.
std::optional<std::expected<double, ComputeError>> across_a_peak(EffectObjective& g, double null,
                                                                 double s,
                                                                 const std::vector<Step>& steps,
                                                                 bool y1_above) {
    const double toward = y1_above ? -1.0 : 1.0;
    std::size_t best = 0;
    for (std::size_t i = 1; i < steps.size(); ++i)
        if (toward * steps[i].value > toward * steps[best].value) best = i;
    if (best == 0 || best + 1 >= steps.size()) return std::nullopt;
    const double left = steps[best - 1].departure;
    double a = left;
    double b = steps[best + 1].departure;
    constexpr double golden = 0.6180339887498949;
    // The objective at x, or the way out: a crossing brackets the effect with
    // the step on the left, a refusal ends the look.
    std::optional<std::expected<double, ComputeError>> found;
    const auto at = [&](double x) -> std::optional<double> {
        const auto y = g(s * x);
        if (!y) return std::nullopt;
        if (*y == 0 || (*y > 0) != y1_above) {
            found = crossing(g, null, s, left, x, y1_above);
            return std::nullopt;
        }
        return *y;
    };
    // Each narrowing keeps one interior point and evaluates one new one.
    double x1 = b - golden * (b - a);
    double x2 = a + golden * (b - a);
    std::optional<double> y1 = at(x1);
    if (!y1) return found;
    std::optional<double> y2 = at(x2);
    if (!y2) return found;
    for (int i = 0; i < 100 && b - a > 1e-12 * b; ++i) {
        if (toward * *y1 > toward * *y2) {
            b = x2;
            x2 = x1;
            y2 = y1;
            x1 = b - golden * (b - a);
            y1 = at(x1);
            if (!y1) return found;
        } else {
            a = x1;
            x1 = x2;
            y1 = y2;
            x2 = a + golden * (b - a);
            y2 = at(x2);
            if (!y2) return found;
        }
    }
    return std::nullopt;
}

ComputeError all_reach(double target, double power) {
    return unreached(i18n::render(
        "core.effect.all-reach",
        "every effect this design admits in that direction, down to the smallest, reaches the "
        "target power {goal} at this size (the power there is already {power}), so there is no "
        "smallest one; a smaller sample would answer the question",
        {{"goal", Arg::num(target)}, {"power", Arg::num(power)}}));
}

}  // namespace

EffectPlan effect_search(std::span<const ParamSpec> params, const Method& kernel,
                         Direction direction, const IdMap<double>& nums) {
    EffectPlan plan;
    const EffectNull null = kernel.effect_null_at(nums).value_or(EffectNull{0.0});
    plan.null = null.value;
    const std::string_view id = kernel.effect_param();
    const auto spec = std::find_if(params.begin(), params.end(),
                                   [&](const ParamSpec& p) { return p.id == id; });
    if (spec != params.end()) {
        const auto& kind = spec->param_type.kind;
        const Bounds* bounds = nullptr;
        if (const auto* real = std::get_if<ParamType::Real>(&kind)) bounds = &real->bounds;
        if (const auto* integer = std::get_if<ParamType::Integer>(&kind)) bounds = &integer->bounds;
        if (bounds && bounds->min) {
            plan.has_min = true;
            plan.room_below = plan.null - *bounds->min;
            plan.probe = plan.null > *bounds->min;
        }
        if (bounds && bounds->max) {
            plan.has_max = true;
            plan.room_above = *bounds->max - plan.null;
        }
    }
    plan.sign = null.above ? 1.0 : -1.0;
    if (plan.probe && direction == Direction::lower_better) plan.sign = -plan.sign;
    return plan;
}

std::expected<double, ComputeError> solve_effect(const Evaluation& at, double target_power,
                                                 const IdMap<double>& sizes,
                                                 const EffectPlan& plan) {
    EffectObjective g(at, target_power, sizes, plan.null);

    double factor = 1.0;
    if (plan.probe) {
        const auto probed = g(first_step * plan.sign);
        if (!probed) return probed;
        const double y0 = *probed;
        const std::string target = format_num(target_power);
        const std::string at_zero = format_num(y0 + target_power);
        switch (at.analysis.frame.kind) {
        case FrameKind::superiority_margin:
        case FrameKind::non_inferiority:
            // Next to the null the power already exceeds the target: the
            // smallest effect reaching it lies the other way.
            if (y0 > 0) factor = -1.0;
            break;
        case FrameKind::equality:
            if (y0 >= 0) {
                return std::unexpected(unreached(i18n::render(
                    "core.effect.no-smallest",
                    "the target power {target} is not above the power at no effect, {at_zero} "
                    "(the significance level): every effect is detected at least that often, so "
                    "there is no smallest one",
                    {{"target", Arg::from(target)}, {"at_zero", Arg::from(at_zero)}})));
            }
            break;
        case FrameKind::equivalence:
            if (y0 < 0) {
                return std::unexpected(unreached(i18n::render(
                    "core.effect.equivalence-short",
                    "at a true difference of zero the equivalence power is {at_zero}, below the "
                    "target {target}: no true difference reaches the target at this size, and a "
                    "larger sample or a wider margin would be needed",
                    {{"at_zero", Arg::from(at_zero)}, {"target", Arg::from(target)}})));
            }
            break;
        }
    }
    const double s = plan.sign * factor;

    double room = s > 0 ? (plan.has_max ? plan.room_above : widest)
                        : (plan.has_min ? plan.room_below : widest);
    room = std::min(room, widest);
    if (!(room > first_step)) {
        const std::string direction =
            s > 0 ? i18n::render("core.effect.direction.above", "above")
                  : i18n::render("core.effect.direction.below", "below");
        return std::unexpected(unreached(i18n::render(
            "core.effect.bound-at-null",
            "the effect cannot move {direction} its null of {null}: the parameter's bound sits "
            "there",
            {{"direction", Arg::from(direction)}, {"null", Arg::num(plan.null)}})));
    }

    const auto first = g(first_step * s);
    if (!first) return first;
    if (const auto checked = solver::finite(label, *first, first_step); !checked) return checked;
    const bool y1_above = *first > 0;
    if (*first == 0) return plan.null + first_step * s;
    auto crosses = [&](double v) { return v == 0 || (v > 0) != y1_above; };

    double prev = first_step;
    double last_value = *first;
    std::vector<Step> steps{{first_step, *first}};
    double t = std::min(2 * first_step, room);
    double lo = 0.0;
    double hi = 0.0;
    for (;;) {
        const auto value = g(t * s);
        if (!value) {
            if (!refuses_effect(value.error())) return value;
            lo = prev;
            hi = t;
            break;
        }
        if (const auto checked = solver::finite(label, *value, t); !checked) return checked;
        if (crosses(*value)) return crossing(g, plan.null, s, prev, t, y1_above);
        steps.push_back({t, *value});
        if (t >= room) {
            if (auto found = across_a_peak(g, plan.null, s, steps, y1_above)) return *found;
            // Above the target from the first step to the last: every
            // effect reaches it, and no larger sample is needed.
            if (y1_above) return std::unexpected(all_reach(target_power, *first + target_power));
            return std::unexpected(
                exhausted(plan.null + s * t, target_power, *value + target_power));
        }
        last_value = *value;
        prev = t;
        t = std::min(2 * t, room);
    }

    // The method refuses effects beyond some edge in (lo, hi]: close in on it.
    for (int halving = 0; halving < max_halvings; ++halving) {
        const double mid = (lo + hi) / 2;
        if (!(lo < mid && mid < hi)) break;
        const auto value = g(mid * s);
        if (!value) {
            if (!refuses_effect(value.error())) return value;
            hi = mid;
            continue;
        }
        if (const auto checked = solver::finite(label, *value, mid); !checked) return checked;
        if (crosses(*value)) return crossing(g, plan.null, s, lo, mid, y1_above);
        last_value = *value;
        lo = mid;
    }
    if (y1_above) return std::unexpected(all_reach(target_power, *first + target_power));
    return std::unexpected(exhausted(plan.null + s * lo, target_power, last_value + target_power));
}

}  // namespace sorvelt::engine
