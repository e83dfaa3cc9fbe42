#include "core/engine/effect_search.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/engine/effect_dependents.hpp"
#include "core/engine/power_diagnosis.hpp"
#include "core/i18n/carried_digits.hpp"
#include "core/numeric/solver/brent.hpp"
#include "core/numeric/solver/objective.hpp"

namespace sorvelt::engine {

namespace {

constexpr std::string_view label = "detectable_effect";
constexpr double first_step = 1e-9;
// A design whose own scale is finer than the first step is searched from a
// step nearer the null by this factor, or by its square, and so on.
constexpr double finer = 1e-3;
// The walk from the first step goes as far as this; beyond it, only a power
// still moving there goes on (farther_out), as far as farthest, half the
// largest double, so that the null plus any departure stays finite.
constexpr double widest = 1e15;
constexpr double farthest = std::numeric_limits<double>::max() / 2;
// The walk doubles the departure this many times at once while the power
// stays on the first step's side, and, beyond widest, as many as leap while
// the power has not left its value next to the null.
constexpr double coarse = 16;
constexpr double leap = 0x1p16;
// Beyond widest, a power still moving after this many coarse steps (a factor
// of 4e9) goes on by leap.
constexpr int creep = 8;
// Beyond widest, a power that moves towards the target by no more than this
// over a step has stopped moving.
constexpr double settled = 1e-9;
constexpr int max_halvings = 60;
// How near the target a crossing's power is taken as on it, as Brent's
// method takes it.
constexpr double power_tolerance = 1e-12;
// A power this much above the last one evaluated is a peak it falls from.
constexpr double peak_margin = 1e-6;

// The method answers no power beyond this effect: it refuses the effect as
// invalid, or cannot compute the power there (a likelihood whose maximum it
// does not find). Either marks the edge of the effects the search can use.
bool edge_of_effects(const ComputeError& error) {
    return std::holds_alternative<ComputeError::InvalidParameter>(error.kind) ||
           std::holds_alternative<ComputeError::NoSolution>(error.kind);
}

// g(d) = power at null + d − target, over one copy of the values whose effect
// entry each evaluation overwrites. The last four values are kept by the
// departure's bits: Brent's method asks again for the two ends of the
// bracket the doubling has just evaluated, the first step repeats the probe
// next to the null, and the walk's finer doublings end on the coarse step
// they refine, so the method is not asked twice for one power.
class EffectObjective {
public:
    EffectObjective(const Evaluation& at, double target, const IdMap<double>& sizes, double null)
        : values_(at.nums),
          at_{at.kernel,   values_,       at.choices, at.vectors,    at.effect_scale,
              at.analysis, at.simulation, at.cancel,  at.dependents, at.repeated},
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
        if (at_.dependents != nullptr) {
            if (auto moved = at_.dependents->update(values_); !moved)
                return std::unexpected(std::move(moved).error());
        }
        const auto power = power_at(at_, sizes_);
        if (!power) return power;
        std::shift_right(kept_.begin(), kept_.end(), 1);
        kept_[0] = Kept{true, departure, *power - target_};
        return kept_[0].value;
    }

private:
    struct Kept {
        bool valid = false;
        double departure = 0;
        double value = 0;
    };
    std::array<Kept, 4> kept_;
    IdMap<double> values_;
    Evaluation at_;
    const IdMap<double>& sizes_;
    double* effect_;
    double target_;
    double null_;
};

// What a crossing is solved in: departures in unit and the objective in
// span. Both are 1 where the search starts at its first step. Where it starts
// nearer the null, unit is the nearest departure found past the crossing and
// span the power's change from the start to there, so that Brent's 1e-9 in
// the departure and 1e-12 in the objective are as fine against the design's
// own scale, and against the power's rise to the target, as they are against
// a scale of 1 and a rise from the level to 1: a target 1e-11 above the level
// is reached to 1e-12 of that rise, not to 1e-12 of the power, though never
// to less than 16 roundings of the target, which no power is computed
// closer than.
struct Measures {
    double unit = 1.0;
    double span = 1.0;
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
                                             double hi, bool y1_above, Measures in) {
    struct Tried {
        double departure;
        double value;
    };
    std::vector<Tried> tried;
    const auto at = [&](double x) -> std::expected<double, ComputeError> {
        const auto value = g(s * (x * in.unit));
        if (!value) return value;
        return *value / in.span;
    };
    auto along = [&](double x) {
        auto value = at(x);
        if (value) tried.push_back({x, *value});
        return value;
    };
    lo /= in.unit;
    hi /= in.unit;
    const auto root = solver::brent(along, label, lo, hi);
    if (!root) return root;
    const auto at_root = std::find_if(tried.rbegin(), tried.rend(),
                                      [&](const Tried& t) { return t.departure == *root; });
    if (at_root == tried.rend() || std::abs(at_root->value) < power_tolerance) {
        return null + s * (*root * in.unit);
    }

    double short_end = at_root->value < 0 ? *root : (y1_above ? hi : lo);
    double reaching_end = at_root->value > 0 ? *root : (y1_above ? lo : hi);
    for (;;) {
        const double mid = short_end + (reaching_end - short_end) / 2;
        if (mid == short_end || mid == reaching_end) break;
        const auto value = at(mid);
        if (!value) return value;
        if (std::abs(*value) < power_tolerance) return null + s * (mid * in.unit);
        (*value > 0 ? reaching_end : short_end) = mid;
    }
    return null + s * (reaching_end * in.unit);
}

// One step of the search outward from the null: the departure and the
// objective there.
struct Step {
    double departure;
    double value;
};

// Where stepping towards the null from a first step past the crossing
// ended: the nearest step tried that is still past it, the first step back
// on the null's side of the target (the search's start), or the objective at
// a step where a target at the level met a power that holds the level.
struct Nearer {
    Step past;
    std::optional<Step> back;
    std::optional<double> at_level;
};

// Steps from first towards the null along s, a thousandth of the departure
// at a time, until the objective is back on the null's side of the target
// (above it when held_at_null), or a step no longer moves the effect, or the
// power no longer moves short of 0 or 1 (it is then the power at the null to
// its rounding, where a power of 1 may only have yet to fall), or the method
// answers no power. A cancellation or another error of the method ends the
// search. target is the objective's.
std::expected<Nearer, ComputeError> step_nearer(EffectObjective& g, double null, double s,
                                                double target, Step first, bool held_at_null,
                                                const std::function<bool(double)>& holds_level) {
    Nearer out{first, std::nullopt, std::nullopt};
    for (double d = first.departure * finer; null + s * d != null; d *= finer) {
        const auto value = g(d * s);
        if (!value && !edge_of_effects(value.error())) return std::unexpected(value.error());
        if (!value || !std::isfinite(*value)) break;
        if (holds_level(*value)) {
            out.at_level = *value;
            break;
        }
        if (*value == 0 || (*value > 0) == held_at_null) {
            out.back = Step{d, *value};
            break;
        }
        if (*value == out.past.value && *value != 1.0 - target && *value != 0.0 - target) break;
        out.past = {d, *value};
    }
    return out;
}

// Beyond widest a crossing is solved in units of its bracket's lower end, so
// that Brent's 1e-9 in the departure is 1e-9 of the effect; short of it, in
// the measures the search started with.
Measures measures_from(double lo, Measures in) {
    return lo >= widest ? Measures{lo, 1.0} : in;
}

// How the walk beyond widest ended: the target crossed between lo and hi; the
// method's edge between lo, answered, and hi, refused or answered with no
// finite power; the power stopped moving towards the target (a plateau, or a
// peak it falls from); or at reach, the farthest departure the search may
// take, the power still moving there (moved) or never having left its value
// next to the null.
struct Farther {
    enum class End { crossed, edge, stopped, reach } end;
    double lo = 0;
    double hi = 0;
    bool moved = false;
};

// The walk that reached widest without crossing the target (steps, in order
// of the departure) goes on only where the power there still moves towards
// the target, or has not yet left its value next to the null: a design whose
// own scale lies beyond widest (a standard deviation of 2e16, in femtograms).
// It multiplies the departure by leap at a time while the power has not left
// that value, and by coarse once it has; a leap that crosses the target or
// leaves that value sends the walk back to the step before, by coarse from
// there, and across the coarse step that crosses it goes back by doublings.
// A design's power moves from its value next to the null to the target, or
// to where it settles, within a few coarse steps; one that never leaves that
// value reaches the farthest departure in 61 leaps. Each step kept is added
// to steps. A cancellation or another error of the method ends the search.
std::expected<Farther, ComputeError> farther_out(EffectObjective& g, double s, double reach,
                                                 bool y1_above, std::vector<Step>& steps) {
    const double toward = y1_above ? -1.0 : 1.0;
    const double near_null = steps.front().value;
    const auto unmoved = [&](double value) { return std::abs(value - near_null) <= peak_margin; };
    bool still = std::ranges::all_of(steps, unmoved, &Step::value);
    if (!still && !(steps.size() > 1 &&
                    toward * (steps.back().value - steps[steps.size() - 2].value) > settled))
        return Farther{Farther::End::stopped};
    double stride = still ? leap : coarse;
    int creeping = 0;
    for (;;) {
        const double prev = steps.back().departure;
        if (prev >= reach) return Farther{Farther::End::reach, prev, prev, !still};
        const double t = prev > reach / stride ? reach : prev * stride;
        const auto value = g(s * t);
        if (!value && !edge_of_effects(value.error())) return std::unexpected(value.error());
        if (!value || !std::isfinite(*value)) return Farther{Farther::End::edge, prev, t};
        const bool crossed = *value == 0 || (*value > 0) != y1_above;
        if (stride == leap && (crossed || (still && !unmoved(*value)))) {
            stride = coarse;
            continue;
        }
        if (crossed) {
            if (stride == 2) return Farther{Farther::End::crossed, prev, t};
            stride = 2;
            continue;
        }
        const double before = steps.back().value;
        steps.push_back({t, *value});
        // Across a coarse step that crosses, the walk goes on to the crossing.
        if (stride == 2 || (still && unmoved(*value))) continue;
        still = false;
        if (toward * (*value - before) <= settled) return Farther{Farther::End::stopped};
        if (stride == coarse && ++creeping == creep) stride = leap;
    }
}

// A power that rises and falls again as the effect grows (an odds ratio whose
// study variance grows without bound as a risk nears 1) can pass the target
// between two doubling steps and be back below it at both. Before the search
// gives up, this looks for the peak between the neighbours of the highest
// step, by golden-section search: a peak past the target brackets the
// smallest effect that reaches it with the step on its left; otherwise the
// highest power found, and where, is what the refusal names. An error on the
// way ends the look, a cancellation the search.
struct Peak {
    std::optional<std::expected<double, ComputeError>> crossing;
    Step highest;
};

std::expected<Peak, ComputeError> across_a_peak(EffectObjective& g, double null, double s,
                                                const std::vector<Step>& steps, bool y1_above,
                                                Measures in) {
    // From above the target, the dip towards it.
    const double toward = y1_above ? -1.0 : 1.0;
    std::size_t best = 0;
    for (std::size_t i = 1; i < steps.size(); ++i)
        if (toward * steps[i].value > toward * steps[best].value) best = i;
    Peak out{std::nullopt, steps[best]};
    if (best == 0 || best + 1 >= steps.size()) return out;
    const double left = steps[best - 1].departure;
    // Beyond widest the neighbours lie a coarse step or a leap apart, and
    // the peak is looked for along the logarithm of the departure.
    const bool logarithmic = left >= widest;
    const auto departure = [&](double u) { return logarithmic ? std::exp(u) : u; };
    double a = logarithmic ? std::log(left) : left;
    double b = logarithmic ? std::log(steps[best + 1].departure) : steps[best + 1].departure;
    constexpr double golden = 0.6180339887498949;
    std::optional<ComputeError> failed;
    const auto at = [&](double u) -> std::optional<double> {
        const double x = departure(u);
        const auto y = g(s * x);
        if (!y) {
            failed = y.error();
            return std::nullopt;
        }
        if (*y == 0 || (*y > 0) != y1_above) {
            out.crossing = crossing(g, null, s, left, x, y1_above, measures_from(left, in));
            return std::nullopt;
        }
        if (toward * *y > toward * out.highest.value) out.highest = {x, *y};
        return *y;
    };
    const auto stopped = [&]() -> std::expected<Peak, ComputeError> {
        if (failed && std::holds_alternative<ComputeError::Cancelled>(failed->kind))
            return std::unexpected(*failed);
        return out;
    };
    // Each narrowing keeps one interior point and evaluates one new one.
    double x1 = b - golden * (b - a);
    double x2 = a + golden * (b - a);
    std::optional<double> y1 = at(x1);
    if (!y1) return stopped();
    std::optional<double> y2 = at(x2);
    if (!y2) return stopped();
    for (int i = 0; i < 100 && b - a > 1e-12 * (logarithmic ? 1.0 : b); ++i) {
        if (toward * *y1 > toward * *y2) {
            b = x2;
            x2 = x1;
            y2 = y1;
            x1 = b - golden * (b - a);
            y1 = at(x1);
            if (!y1) return stopped();
        } else {
            a = x1;
            x1 = x2;
            y1 = y2;
            x2 = a + golden * (b - a);
            y2 = at(x2);
            if (!y2) return stopped();
        }
    }
    return out;
}

ShownEffect shown(const ShowEffect& show, double effect) {
    return show ? show(effect) : ShownEffect{std::string(), effect};
}

// Below the target from the first step to the last (steps, in order of the
// departure): the crossing past a peak between them, or the refusal naming
// the highest power and where, or the edge where the power still rises and
// why the search stopped there.
// refused is the departure beyond the last step where the method answered
// no power, when the search closed in on that edge.
std::expected<double, ComputeError> short_of_target(EffectObjective& g, const EffectPlan& plan,
                                                    double s, Measures in,
                                                    const std::vector<Step>& steps, double goal,
                                                    EffectSeen::Edge edge, const ShowEffect& show,
                                                    std::optional<double> refused = {}) {
    const auto peak = across_a_peak(g, plan.null, s, steps, false, in);
    if (!peak) return std::unexpected(peak.error());
    if (peak->crossing) return *peak->crossing;
    const Step& first = steps.front();
    const Step& last = steps.back();
    const Step& highest = peak->highest.value > last.value + peak_margin ? peak->highest : last;
    // No effect does better than the one next to the null: the design cannot
    // tell an effect from none at this size, wherever the search stopped.
    if (peak->highest.value <= first.value + peak_margin)
        return std::unexpected(effect_no_rise(goal, first.value + goal, shown(show, plan.null)));
    // The edge is quoted as it stands: a parameter's bound itself, and the
    // limit the search closed in on as the shortest decimal between the last
    // effect admitted and the first refused (0, not 3.46945e-18).
    ShownEffect at_last = shown(show, plan.null + s * last.departure);
    if (edge == EffectSeen::Edge::bound) {
        at_last = shown(show, s > 0 ? plan.maximum : plan.minimum);
    } else if (refused) {
        const ShownEffect beyond = shown(show, plan.null + s * *refused);
        at_last.value = i18n::shortest_between(at_last.value, beyond.value);
        // A limit within a rounding of the null's size from 0 is 0: a hazard
        // ratio of 5.55112e-17 is where 1 − ratio rounds to 1.
        const double scale = std::fabs(shown(show, plan.null).value);
        if (std::fabs(at_last.value) <= 8 * std::numeric_limits<double>::epsilon() * scale)
            at_last.value = 0;
    }
    return std::unexpected(effect_unreached(
        EffectSeen{goal, highest.value + goal, shown(show, plan.null + s * highest.departure),
                   last.value + goal, std::move(at_last), edge}));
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
            plan.minimum = *bounds->min;
            plan.room_below = plan.null - *bounds->min;
            plan.probe = plan.null > *bounds->min;
        }
        if (bounds && bounds->max) {
            plan.has_max = true;
            plan.maximum = *bounds->max;
            plan.room_above = *bounds->max - plan.null;
        }
    }
    plan.sign = null.above ? 1.0 : -1.0;
    if (plan.probe && direction == Direction::lower_better) plan.sign = -plan.sign;
    return plan;
}

std::expected<double, ComputeError> solve_effect(const Evaluation& at, double target_power,
                                                 const IdMap<double>& sizes, const EffectPlan& plan,
                                                 const ShowEffect& show) {
    EffectObjective g(at, target_power, sizes, plan.null);

    // A first step the method refuses as invalid (a control rate of
    // 0.999999999 under a rate of 1) means the values entered leave the effect
    // less room than that: that is the refusal, not the method's words about
    // an effect the user never entered. The direction is named as the field
    // the effect is shown in moves (a hazard reduction above 0 is a hazard
    // ratio below 1). A refusal of the significance level (one below what
    // the method's law is computed at) is not the effect's: it is the
    // answer, as under the other targets; so is a refusal the method gives
    // at the null itself, which no effect moves (two of MaxCombo's weights
    // alike). Any other error ends the search as it is.
    const auto refused_first = [&](const ComputeError& error, double sign) {
        const auto* invalid = std::get_if<ComputeError::InvalidParameter>(&error.kind);
        if (invalid == nullptr || invalid->param_id == "alpha") return std::unexpected(error);
        if (const auto unmoved = g(0.0); !unmoved && unmoved.error() == error)
            return std::unexpected(error);
        const ShownEffect at_null = shown(show, plan.null);
        const bool above = shown(show, plan.null + sign * first_step).value > at_null.value;
        return std::unexpected(effect_no_room(above, at_null));
    };
    // A target at or below the level, to the rounding of the goal, is met
    // with no effect at all by a test whose power next to the null holds its
    // level: there is no smallest effect, on whichever side of the target
    // the rounding of that power falls (0.05 against 0.05000000000000004
    // or 0.04999999999999993 at a target of 0.05).
    const bool goal_at_level = target_power <= at.analysis.alpha * (1 + 1e-12);
    const auto met_at_null = [&](double power) {
        return goal_at_level && holds_the_level(power, at.analysis.alpha);
    };
    // The objective at no effect, where the method answers a finite power
    // there; a cancellation ends the search.
    const auto at_null = [&]() -> std::expected<std::optional<double>, ComputeError> {
        const auto value = g(0.0);
        if (!value && std::holds_alternative<ComputeError::Cancelled>(value.error().kind))
            return std::unexpected(value.error());
        if (!value || !std::isfinite(*value)) return std::nullopt;
        return *value;
    };
    // There is no smallest effect: the refusal quotes the power at no effect
    // as computed there, or, where the method answers none at the null
    // itself, as computed next to it, where it holds the level.
    const auto no_smallest_quoting = [&](double power) {
        return std::unexpected(
            effect_no_smallest(target_power, power, at.analysis.alpha, shown(show, plan.null)));
    };
    const auto no_smallest = [&](double next_to_null) -> std::expected<double, ComputeError> {
        const auto null_value = at_null();
        if (!null_value) return std::unexpected(null_value.error());
        return no_smallest_quoting(null_value->value_or(next_to_null) + target_power);
    };
    const bool equality = at.analysis.frame.kind == FrameKind::equality;
    double factor = 1.0;
    if (plan.probe) {
        const auto probed = g(first_step * plan.sign);
        if (!probed) return refused_first(probed.error(), plan.sign);
        const double y0 = *probed;
        switch (at.analysis.frame.kind) {
        case FrameKind::superiority_margin:
        case FrameKind::non_inferiority:
            // Next to the null the power already exceeds the target: the
            // smallest effect reaching it lies the other way, unless the
            // power at the null itself falls short of the target, where a
            // margin nearer the null than the first step (5e-10) puts the
            // crossing between them, searched nearer the null below.
            if (y0 > 0) {
                if (const auto null_value = g(0.0); !(null_value && *null_value < 0))
                    factor = -1.0;
            }
            break;
        case FrameKind::equality:
            if (met_at_null(y0 + target_power)) return no_smallest(y0);
            break;
        case FrameKind::equivalence:
            break;
        }
    }
    const double s = plan.sign * factor;

    const bool bounded = s > 0 ? plan.has_max : plan.has_min;
    // The walk goes as far as room; a power still moving there goes on as
    // far as reach.
    const double bound_room = bounded ? (s > 0 ? plan.room_above : plan.room_below) : farthest;
    const double reach = std::min(bound_room, farthest);
    const double room = std::min(reach, widest);
    if (!(room > first_step)) return std::unexpected(effect_bound_at_null(s > 0, plan.null));

    const auto first = g(first_step * s);
    if (!first) return refused_first(first.error(), s);
    if (const auto checked = solver::finite(label, *first, first_step); !checked) return checked;
    // A search that starts at the null's bound, with no probe, meets such a
    // target at its first step.
    if (!plan.probe && equality && met_at_null(*first + target_power)) return no_smallest(*first);
    if (*first == 0) return plan.null + first_step * s;

    // Next to the null the power lies below the target, where the search
    // looks for the smallest effect that raises it to the target, or above
    // it, where it looks for the largest effect that still holds it (an
    // equivalence, or a margin that the null already passes).
    const bool held_at_null = at.analysis.frame.kind == FrameKind::equivalence || factor < 0;
    Step start{first_step, *first};
    Measures in;
    if ((*first > 0) != held_at_null) {
        // The first step may already lie past the crossing: the design's own
        // scale (a standard deviation of 1e-9, a power 4e-10 above the level
        // at 1e-9) finer than the step. Only a power at no effect, as
        // computed there, past the target too leaves no effect to find. A
        // search from the null's bound, with no probe, takes the first step
        // as past only where the power at the bound, if the method answers
        // it, lies on the other side of the target: next to a bound that is
        // no null (a hazard ratio of 0) the power need not hold the level.
        const auto null_value = at_null();
        if (!null_value) return std::unexpected(null_value.error());
        const std::optional<double> at_zero = *null_value;
        if (plan.probe || !at_zero || (*at_zero > 0) != (*first > 0)) {
            if (at_zero) {
                const double power = *at_zero + target_power;
                if (!held_at_null && (*at_zero >= 0 || (equality && met_at_null(power))))
                    return no_smallest_quoting(power);
                if (held_at_null && *at_zero < 0 &&
                    at.analysis.frame.kind == FrameKind::equivalence)
                    return std::unexpected(effect_equivalence_short(target_power, power));
            }
            // Otherwise the search starts nearer the null, where the power is
            // back on the null's side of the target.
            const auto nearer =
                step_nearer(g, plan.null, s, target_power, start, held_at_null,
                            [&](double v) { return equality && met_at_null(v + target_power); });
            if (!nearer) return std::unexpected(nearer.error());
            if (nearer->at_level)
                return no_smallest_quoting(at_zero.value_or(*nearer->at_level) + target_power);
            if (nearer->back) {
                // The crossing is solved in the nearest departure past it,
                // and in the power's change from there to the start, never
                // finer than 16 roundings of the target.
                const double finest =
                    16 * std::numeric_limits<double>::epsilon() * target_power / power_tolerance;
                start = *nearer->back;
                in = {nearer->past.departure,
                      std::clamp(std::abs(nearer->past.value - start.value), finest, 1.0)};
            } else if (plan.probe) {
                // Down to the nearest effect stepped to, every effect tried is
                // past the crossing: each reaches the target, or the crossing
                // lies between the null and the nearest. From a bound, the
                // search goes on from the first step as it would have.
                const Step& past = nearer->past;
                if (!held_at_null)
                    return std::unexpected(
                        effect_all_reach(target_power, past.value + target_power));
                return crossing(g, plan.null, s, 0.0, past.departure, true, {past.departure, 1.0});
            }
        }
    }
    const bool y1_above = start.value > 0;
    auto crosses = [&](double v) { return v == 0 || (v > 0) != y1_above; };
    // Above the target from the first step to the last: every effect
    // reaches it, and no larger sample is needed.
    const auto all_reach = [&] {
        return std::unexpected(effect_all_reach(target_power, start.value + target_power));
    };

    // The walk doubles the departure from the first step. While the power
    // stays on the first step's side it takes four doublings at a time; at
    // the first coarse step that crosses the target it goes back to the step
    // before and doubles one at a time from there, so that Brent's method
    // starts from the single doubling a one-at-a-time walk finds the
    // crossing in. A coarse step the method refuses or answers with no finite
    // power, or the end of the room reached without a crossing, sends the
    // walk back to the start one doubling at a time: the method's edge, a
    // power that peaks between coarse steps and the highest power a refusal
    // names are then looked for among every doubling, as before.
    double stride = coarse;
    double prev = start.departure;
    std::vector<Step> steps{start};
    double t = std::min(stride * start.departure, room);
    double lo = 0.0;
    double hi = 0.0;
    for (;;) {
        const auto value = g(t * s);
        if (stride == coarse) {
            if (!value && !edge_of_effects(value.error())) return value;
            const bool crossed = value && std::isfinite(*value) && crosses(*value);
            if (crossed || !value || !std::isfinite(*value) || t >= room) {
                if (!crossed) {
                    prev = start.departure;
                    steps.resize(1);
                }
                stride = 2;
                t = std::min(2 * prev, room);
                continue;
            }
            steps.push_back({t, *value});
            prev = t;
            t = std::min(stride * t, room);
            continue;
        }
        if (!value) {
            if (!edge_of_effects(value.error())) return value;
            lo = prev;
            hi = t;
            break;
        }
        if (const auto checked = solver::finite(label, *value, t); !checked) return checked;
        if (crosses(*value)) return crossing(g, plan.null, s, prev, t, y1_above, in);
        steps.push_back({t, *value});
        if (t >= room) {
            // A bound short of 1e15 is the parameter's own.
            auto edge =
                bounded && room < widest ? EffectSeen::Edge::bound : EffectSeen::Edge::none;
            if (reach > room) {
                const auto far = farther_out(g, s, reach, y1_above, steps);
                if (!far) return std::unexpected(far.error());
                if (far->end == Farther::End::crossed)
                    return crossing(g, plan.null, s, far->lo, far->hi, y1_above,
                                    measures_from(far->lo, in));
                if (far->end == Farther::End::edge) {
                    lo = far->lo;
                    hi = far->hi;
                    break;
                }
                // At reach the power still moves: the field's bound, or the
                // farthest the search can go.
                if (far->end == Farther::End::reach && far->moved)
                    edge = bounded && reach == bound_room ? EffectSeen::Edge::bound
                                                          : EffectSeen::Edge::range;
            }
            if (y1_above) {
                const auto dip = across_a_peak(g, plan.null, s, steps, true, in);
                if (!dip) return std::unexpected(dip.error());
                if (dip->crossing) return *dip->crossing;
                return all_reach();
            }
            return short_of_target(g, plan, s, in, steps, target_power, edge, show);
        }
        prev = t;
        t = std::min(stride * t, room);
    }

    // The method answers no power beyond some edge in (lo, hi]: close in on it.
    for (int halving = 0; halving < max_halvings; ++halving) {
        const double mid = (lo + hi) / 2;
        if (!(lo < mid && mid < hi)) break;
        const auto value = g(mid * s);
        if (!value) {
            if (!edge_of_effects(value.error())) return value;
            hi = mid;
            continue;
        }
        // Beyond widest a power the method cannot compute finitely (its
        // arithmetic overflowing) is its edge too.
        if (!std::isfinite(*value) && mid > widest) {
            hi = mid;
            continue;
        }
        if (const auto checked = solver::finite(label, *value, mid); !checked) return checked;
        if (crosses(*value))
            return crossing(g, plan.null, s, lo, mid, y1_above, measures_from(lo, in));
        steps.push_back({mid, *value});
        lo = mid;
    }
    if (y1_above) return all_reach();
    return short_of_target(g, plan, s, in, steps, target_power, EffectSeen::Edge::method, show, hi);
}

}  // namespace sorvelt::engine
