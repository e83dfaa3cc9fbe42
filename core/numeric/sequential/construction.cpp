// Group-sequential boundary construction: one efficacy search (and one
// futility search) per look inside a search for the design drift.
#include "core/numeric/sequential/construction.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/i18n/carried_digits.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/sequential/recursive_integration.hpp"
#include "core/numeric/sequential/seeded_root.hpp"
#include "core/numeric/solver/brent.hpp"

namespace sorvelt::sequential {
namespace {

using i18n::Arg;

const double inf = INFINITY;

// The searches run over z in [−8, 12] one-sided, [0, 12] two-sided (on |Z|),
// and [−12, efficacy bound] for futility.
constexpr double z_top = 12.0;
constexpr double one_sided_floor = -8.0;
constexpr double futility_floor = -12.0;

// The largest design drift a futility design's search widens its range to:
// every look's statistic is then far beyond any bound the searches place
// (12 in z), so no futility stop is left and the power is 1.
constexpr double widest_drift = 64.0;

// An allotment at or below this spends nothing: the look does not stop for it.
constexpr double negligible = 1e-12;

// The step from a bound's seed to the second point of its seeded search
// where the Newton step would leave the search's range: the bounds at two
// nearby trial drifts differ by about the drifts' difference.
constexpr double bound_seed_step = 1e-3;

// A seed for a bound's search, the first of these that lies strictly inside
// the search's range: the same look's bound at the nearest drift tried, then
// the bound of the look before in the construction under way (a spending
// function's bounds move smoothly from look to look). Either is read only
// where given.
std::optional<double> seed_for(const std::vector<double>* nearby,
                               const std::vector<double>* under_way, std::size_t look,
                               double low, double high) {
    auto inside = [&](double z) { return z > low && z < high; };
    if (nearby != nullptr && inside((*nearby)[look])) return (*nearby)[look];
    if (under_way != nullptr && look > 0 && inside((*under_way)[look - 1]))
        return (*under_way)[look - 1];
    return std::nullopt;
}

// The factor that makes a bound's search stop relative to its allotment. The
// search stops once |f| < 1e-12; with f the difference from the allotment
// times the power of two that brings the allotment into [1, 2), that is once
// the probability spent is within 1e-12 of the allotment relative to it. A
// power of two scales every value exactly, so Brent's iterates are those of
// the unscaled difference: only the stop comes later, where an absolute 1e-12
// would have stopped a search on a small allotment with the bound still far
// from its root (0.03 in z for an allotment of 3e-12).
double relative_to(double allotment) {
    return std::ldexp(1.0, -std::ilogb(allotment));
}

// The factor that makes an efficacy bound's search stop relative to the
// smaller of its allotment and `spent_within`: a binding futility design
// within 2^-10 of the level places its efficacy bounds anew at each trial
// drift, and the level they spend (α, to 1e-12 of each allotment: 1.2e-14 at
// a one-sided 0.05 over five looks) moves by a share of the target's excess
// from one drift to the next; the drift's search then met a level above the
// target at the low end of its range (2e-14 above 1.0588 %, refused with a
// solver's text) and the inflation jumped (1.965 at 1e-12 above 0.05 where
// it is 2.0135). Stopping relative to the excess places them to the
// rounding of their probabilities instead.
double spent_scale(double allotment, double spent_within) {
    return relative_to(std::min(allotment, spent_within));
}

// What the construction at one drift gives.
struct Construction {
    std::vector<double> efficacy;
    std::vector<double> futility;
    std::vector<std::string> notes;
    // With futility, the power at the construction's drift: the paths it
    // carries under that drift are those the design's power walks, so their
    // crossings of the efficacy bounds give Boundaries::power's very double.
    double power = 0.0;
};

std::string efficacy_floor_note(std::size_t look) {
    return i18n::render("core.sequential.note.efficacy-floor",
                        "look {look}: the path that continues under the null has less mass than "
                        "the alpha allotted to this look, so the efficacy boundary is set at the "
                        "lowest value searched",
                        {{"look", Arg::integer(static_cast<std::int64_t>(look))}});
}

std::string futility_meets_efficacy_note(std::size_t look) {
    return i18n::render(
        "core.sequential.note.futility-meets-efficacy",
        "look {look}: the type II error allotted to this look exceeds what the continuing path "
        "can spend below the efficacy boundary, so the futility boundary meets the efficacy "
        "boundary and the trial cannot continue past this look",
        {{"look", Arg::integer(static_cast<std::int64_t>(look))}});
}

// f(z) for a bound's search, with the two values at the ends of its range
// kept: they decide whether the search runs at all, and Brent's method then
// starts from the same two points.
template <class F>
class EndsKept {
public:
    EndsKept(F f, double low, double high) : f_(std::move(f)), low_(low), high_(high) {}
    double at_low() { return low_value_ ? *low_value_ : *(low_value_ = f_(low_)); }
    double at_high() { return high_value_ ? *high_value_ : *(high_value_ = f_(high_)); }
    double operator()(double z) {
        if (z == low_) return at_low();
        if (z == high_) return at_high();
        return f_(z);
    }

private:
    F f_;
    double low_;
    double high_;
    std::optional<double> low_value_;
    std::optional<double> high_value_;
};

// The efficacy bound of one look from the paths still running under the null
// (nullptr at the first look): the null probability of stopping above z (and
// below −z in a two-sided design) spends the allotment a.
std::expected<double, ComputeError> efficacy_bound(const BoundarySpec& spec, double a,
                                                   const Layer* null_before, double s, double d,
                                                   std::size_t look,
                                                   std::vector<std::string>& notes,
                                                   double spent_within = inf,
                                                   const std::vector<double>* nearby = nullptr,
                                                   const std::vector<double>* under_way = nullptr) {
    const double z_floor = spec.two_sided ? 0.0 : one_sided_floor;
    if (a <= negligible) return inf;
    auto above_under_null = [&](double z) {
        const double lower = spec.two_sided ? -z * s : -inf;
        const Crossing p = cross(null_before, 0.0, 0.0, d, lower, z * s);
        return (spec.two_sided ? p.above + p.below : p.above) - a;
    };
    const std::string label = i18n::render("core.sequential.solving.efficacy", "efficacy boundary");
    const double scale = spent_scale(a, spent_within);
    // A root found near the seed lies strictly inside the range, so the
    // probability spent falls across the allotment there: neither end case
    // below applies.
    if (const auto seed = seed_for(nearby, under_way, look, z_floor, z_top);
        seed && null_before != nullptr) {
        // The probability above z·s falls at the score's density there
        // (and that below −z·s at the density at −z·s).
        auto slope = [&](double z) {
            double density = density_at(null_before, 0.0, 0.0, d, z * s);
            if (spec.two_sided) density += density_at(null_before, 0.0, 0.0, d, -z * s);
            return -density * s * scale;
        };
        const auto near = seeded_root([&](double z) { return above_under_null(z) * scale; }, label,
                                      *seed, bound_seed_step, z_floor, z_top, slope);
        if (!near) return std::unexpected(near.error());
        if (*near) return **near;
    }
    EndsKept spent(above_under_null, z_floor, z_top);
    if (spent.at_low() <= 0) {
        notes.push_back(efficacy_floor_note(look + 1));
        return z_floor;
    }
    if (spent.at_high() >= 0) return inf;
    // At the first look the null statistic is one standard normal: the bound
    // is the upper a-quantile (a/2 in each tail of a two-sided design).
    if (null_before == nullptr) return -dist::norm_quantile(spec.two_sided ? a / 2 : a);
    return solver::brent([&](double z) { return spent(z) * scale; }, label, z_floor, z_top);
}

// What the paths under the null give when futility never truncates them
// (no futility, or futility that does not bind): the efficacy bounds, the
// notes of each look and the layer carried past each look but the last. They
// do not depend on the drift, so a search over the drift builds them once.
struct NullPaths {
    std::vector<double> efficacy;
    std::vector<std::vector<std::string>> notes;
    std::vector<Layer> layers;
};

std::expected<NullPaths, ComputeError> null_paths(const BoundarySpec& spec,
                                                  const std::vector<double>& alpha_allotted) {
    const std::size_t looks = spec.fractions.size();
    NullPaths out;
    out.notes.resize(looks);
    out.layers.reserve(looks);
    const Layer* before = nullptr;
    double t_before = 0.0;
    for (std::size_t k = 0; k < looks; ++k) {
        const double t = spec.fractions[k];
        const double s = std::sqrt(t);
        const double d = std::sqrt(t - t_before);
        const auto e = efficacy_bound(spec, alpha_allotted[k], before, s, d, k, out.notes[k]);
        if (!e) return std::unexpected(e.error());
        out.efficacy.push_back(*e);
        if (k + 1 == looks) break;
        const double upper = std::isfinite(*e) ? *e * s : inf;
        const double next_d = std::sqrt(spec.fractions[k + 1] - t);
        out.layers.push_back(
            layer(before, 0.0, s, 0.0, d, next_d, spec.two_sided ? -upper : -inf, upper));
        before = &out.layers.back();
        t_before = t;
    }
    return out;
}

// The construction at drift θ: look by look, the efficacy bound from the
// paths still running under the null, then the futility bound from those
// still running under θ, then both layers carried to the next look. With
// `known` (futility that does not bind) the null side is taken from it. With
// `nearby`, the construction at a nearby drift, each bound's search starts
// from that construction's bound at the same look; with futility, the
// searches start from the bound of the look before where there is none.
// Each efficacy bound spends its allotment to within 1e-12 of the smaller of
// the allotment and `spent_within`, relative to it (spent_scale).
std::expected<Construction, ComputeError> build(const BoundarySpec& spec,
                                                const std::vector<double>& alpha_allotted,
                                                const std::vector<double>& beta_allotted,
                                                double theta, const NullPaths* known = nullptr,
                                                const Construction* nearby = nullptr,
                                                double spent_within = inf) {
    const std::size_t looks = spec.fractions.size();
    const bool with_futility = spec.futility != FutilityRule::none;

    Construction out;
    out.efficacy.assign(looks, inf);
    out.futility.assign(looks, -inf);

    Layer null_layer;
    Layer alternative_layer;
    const Layer* null_before = nullptr;
    const Layer* alternative_before = nullptr;
    double t_before = 0.0;
    double mean_before = 0.0;

    for (std::size_t k = 0; k < looks; ++k) {
        const double t = spec.fractions[k];
        const double s = std::sqrt(t);
        const double d = std::sqrt(t - t_before);

        double& e = out.efficacy[k];
        if (known != nullptr) {
            e = known->efficacy[k];
            out.notes.insert(out.notes.end(), known->notes[k].begin(), known->notes[k].end());
        } else {
            const auto bound = efficacy_bound(
                spec, alpha_allotted[k], null_before, s, d, k, out.notes, spent_within,
                nearby ? &nearby->efficacy : nullptr, with_futility ? &out.efficacy : nullptr);
            if (!bound) return std::unexpected(bound.error());
            e = *bound;
        }

        // Futility: the probability under θ of stopping below z at this look.
        // The score's mean as a walk at the drifts look_drifts gives takes it.
        const double mean = theta * s * s;
        const double step_mean = mean - mean_before;
        const double upper = std::isfinite(e) ? e * s : inf;
        if (with_futility) {
            const Crossing p = cross(alternative_before, mean, step_mean, d,
                                     spec.two_sided ? -upper : -inf, upper);
            out.power += p.above;
            out.power += spec.two_sided ? p.below : 0.0;
            double& f = out.futility[k];
            if (k + 1 == looks) {
                f = e;
                break;
            }
            const double b = beta_allotted[k];
            if (b > negligible) {
                const double top = std::isfinite(e) ? e : z_top;
                // Only the mass below is asked for: the efficacy limit does
                // not change it.
                auto below_under_drift = [&](double z) {
                    return cross(alternative_before, mean, step_mean, d, z * s, inf).below - b;
                };
                const double scale = relative_to(b);
                const std::string label =
                    i18n::render("core.sequential.solving.futility", "futility boundary");
                // As for efficacy, a root found near the seed settles the
                // end cases.
                std::optional<double> near;
                if (const auto seed = seed_for(nearby ? &nearby->futility : nullptr,
                                               &out.futility, k, futility_floor, top);
                    seed && alternative_before != nullptr) {
                    auto slope = [&](double z) {
                        return density_at(alternative_before, mean, step_mean, d, z * s) * s *
                               scale;
                    };
                    const auto found = seeded_root(
                        [&](double z) { return below_under_drift(z) * scale; }, label, *seed,
                        bound_seed_step, futility_floor, top, slope);
                    if (!found) return std::unexpected(found.error());
                    near = *found;
                }
                EndsKept spent(below_under_drift, futility_floor, top);
                if (near) {
                    f = *near;
                } else if (spent.at_high() <= 0) {
                    f = top;
                    out.notes.push_back(futility_meets_efficacy_note(k + 1));
                } else if (spent.at_low() >= 0) {
                    f = -inf;
                } else if (alternative_before == nullptr) {
                    // At the first look the score is one normal of mean θ·t_1
                    // and standard deviation √t_1: the bound is its b-quantile
                    // on the z scale, kept under the efficacy bound.
                    f = std::min((mean + d * dist::norm_quantile(b)) / s, top);
                } else {
                    const auto root = solver::brent([&](double z) { return spent(z) * scale; },
                                                    label, futility_floor, top);
                    if (!root) return std::unexpected(root.error());
                    f = *root;
                }
            }
        }
        if (k + 1 == looks) break;

        // Carry the running paths to the next look. Futility truncates the
        // null paths only when it binds; it always truncates those under θ.
        double null_lower = -inf;
        double alternative_lower = -inf;
        if (spec.two_sided) {
            null_lower = alternative_lower = -upper;
        } else if (with_futility) {
            const double f = out.futility[k];
            alternative_lower = std::isfinite(f) ? f * s : -inf;
            if (spec.futility == FutilityRule::binding) null_lower = alternative_lower;
        }
        const double next_d = std::sqrt(spec.fractions[k + 1] - t);
        if (known != nullptr) {
            null_before = &known->layers[k];
        } else {
            null_layer = layer(null_before, 0.0, s, 0.0, d, next_d, null_lower, upper);
            null_before = &null_layer;
        }
        if (with_futility) {
            alternative_layer =
                layer(alternative_before, mean, s, step_mean, d, next_d, alternative_lower, upper);
            alternative_before = &alternative_layer;
        }
        t_before = t;
        mean_before = mean;
    }
    return out;
}

// The record of a construction at drift θ.
Boundaries assemble(const BoundarySpec& spec, Construction construction,
                    const std::vector<double>& alpha_allotted,
                    const std::vector<double>& beta_allotted, double theta, double fixed_drift) {
    Boundaries out;
    out.fractions.assign(spec.fractions.begin(), spec.fractions.end());
    out.efficacy = std::move(construction.efficacy);
    out.alpha_spent = alpha_allotted;
    out.beta_spent = beta_allotted;
    out.notes = std::move(construction.notes);
    if (spec.futility != FutilityRule::none) out.futility = std::move(construction.futility);
    out.drift = theta;
    out.fixed_drift = fixed_drift;
    out.two_sided = spec.two_sided;
    out.futility_rule = spec.futility;
    return out;
}

// A target power a hair above the level is reached at a drift near 0, where
// the power differs from α by little more than the target does. The searches
// for the fixed and the design drifts stop once the power is within 1e-12 of
// the target (solver::brent), which is then far from their root: 1e-11 above
// a two-sided 0.05, the fixed drift was 10% off and the design drift's
// bracket held no root; 1.1e-12 above, the design drift stopped at the low
// end of its range, an inflation of 0.998. Where the excess of the target
// over the level is below 2^-10 their objectives are multiplied by the power
// of two that brings the excess into [1, 2), so that they stop within 1e-12
// of the excess relative to it; a power of two scales every value exactly, so
// Brent's iterates are those of the unscaled search and only its stop comes
// later. From 2^-10 up, 1e-12 is within 1e-9 of the excess and nothing is
// scaled.
double near_level_scale(double excess) {
    return excess < 0x1p-10 ? relative_to(excess) : 1.0;
}

// The drift of the fixed-sample test (drift_from_power), its two-sided root
// search's objective multiplied by scale.
double fixed_test_drift(bool two_sided, double power, double alpha, double scale) {
    const double p = std::min(power, 0.999999999999999);
    if (!two_sided)
        return dist::norm_quantile(std::max(p, 1e-300)) + dist::norm_upper_quantile(alpha);
    if (alpha >= p) return 0.0;
    const double c = dist::norm_upper_quantile(alpha / 2);
    const auto excess = [&](double x) { return dist::norm_cdf(x - c) + dist::norm_cdf(-x - c) - p; };
    // A power within the rounding of the level (0.05000000000000004 for a
    // target of 0.05 passed as 1 − β) is reached at no drift: the search
    // would find no sign change, and its upper end, the one-tailed drift,
    // is 0.315 there.
    if (excess(0.0) >= 0) return 0.0;
    const double hi = std::max(c + dist::norm_quantile(p), 1e-9);
    const auto root = solver::brent([&](double x) { return excess(x) * scale; }, "drift", 0.0, hi);
    return root ? *root : hi;
}

// The level the bounds spend: their power at no drift, which differs from α
// by their rounding.
double level_spent(const Boundaries& bounds) {
    return bounds.power(std::vector<double>(bounds.looks(), 0.0));
}

// The drift of the fixed design the inflation compares with, near the level:
// the fixed-sample test at the level the bounds spend, reaching `reached`.
// Near the level the bounds' rounding is a share of the target's excess that
// grows as the excess shrinks, and would pass into the inflation at nominal
// α. None where that level is not a probability or no drift above 0 reaches
// `reached`.
std::optional<double> fixed_drift_at(bool two_sided, double reached, double level) {
    if (!(level > 0 && level < 1)) return std::nullopt;
    const double drift =
        fixed_test_drift(two_sided, reached, level, near_level_scale(reached - level));
    if (!(drift > 0)) return std::nullopt;
    return drift;
}

double times(double value, double scale) {
    return value * scale;
}

std::expected<double, ComputeError> times(std::expected<double, ComputeError> value,
                                          double scale) {
    if (value) *value *= scale;
    return value;
}

// The design drift between lo and hi where power_short (the power at a drift
// less the target) changes sign, by solver::brent. Near the level
// (excess_scale above 1, near_level_scale) the drift is searched in units of
// the fixed drift, which near a one-sided level is itself below Brent's 1e-9
// in x (1e-10 for a target 1e-11 above α, where the bracket stopped at once at
// its low end, an inflation of 0.998), and power_short is multiplied by
// excess_scale. The ends of the range are asked for as the very doubles
// given, whose powers the caller has seen (a futility design's power at a
// drift one unit in the last place away is another construction's), and the
// drift returned is the very double power_short was last asked for there.
template <class F>
std::expected<double, ComputeError> drift_root(F& power_short, const std::string& label, double lo,
                                               double hi, double unit, double excess_scale) {
    if (!(excess_scale > 1)) return solver::brent(power_short, label, lo, hi);
    const double lo_share = lo / unit;
    const double hi_share = hi / unit;
    const auto drift = [&](double u) { return u == lo_share ? lo : u == hi_share ? hi : u * unit; };
    const auto share = solver::brent(
        [&](double u) { return times(power_short(drift(u)), excess_scale); }, label, lo_share,
        hi_share);
    if (!share) return share;
    return drift(*share);
}

// The normal quantile of a probability, kept finite at 0 and 1.
double probit(double p) {
    return dist::norm_quantile(std::clamp(p, 0x1p-1000, 1 - 0x1p-53));
}

ComputeError refusal(const char* param_id, std::string reason) {
    return ComputeError::invalid_parameter(param_id, std::move(reason));
}

// The top of a design drift's search, from top up: 2.5 times the fixed
// drift holds the drift of every published design, but futility stops take
// power from every drift, most from the smallest (a target just above the
// level, 0.0500000001 one-sided, has a fixed drift of 2.4e-9 and a
// non-binding design drift of 4e-3), and looks that spend the level while
// little information is in hand need a drift many times the fixed one. The
// top is doubled while the power there is still short of the target, up to
// widest_drift; a design still short there is refused, on its label, in
// words. power_short is the power at a drift less the target.
template <class F>
std::expected<double, ComputeError> widened_top(F& power_short, double top,
                                                const std::string& label, double target) {
    auto short_at_top = solver::evaluate(power_short, label, top);
    while (short_at_top && *short_at_top < 0 && top < widest_drift) {
        top = std::min(2 * top, widest_drift);
        short_at_top = solver::evaluate(power_short, label, top);
    }
    if (!short_at_top) return std::unexpected(short_at_top.error());
    if (*short_at_top < 0) {
        return std::unexpected(ComputeError::no_solution(
            label,
            i18n::render("core.sequential.refusal.drift-out-of-reach",
                         "the design's power is still {power} at a drift of {drift} (the mean of "
                         "the final statistic), short of the target power {goal}: its looks spend "
                         "the level while too little information is in hand. Spend more of it at "
                         "the later looks",
                         {{"power", i18n::Arg::apart(*short_at_top + target, target)},
                          {"drift", i18n::Arg::num(top)},
                          {"goal", i18n::Arg::carried(target, 1e-12)}})));
    }
    return top;
}

// The closest two looks can be, as a share of the information at the later
// one: the recursive integration splits a layer into panels of at most 32
// standard deviations of the narrower step beside it, across at most the 17
// standard deviations of the score that carry its paths, and at this share
// that takes 17/(32·√2e-5) = 119 panels, within Layer::most_panels.
constexpr double closest_share = 2e-5;

// x rounded up to three significant digits: a spacing that a refusal asks
// for, which its digits must not fall short of.
double up_to_three_digits(double x) {
    const double unit = std::pow(10.0, std::floor(std::log10(x)) - 2);
    return std::ceil(x / unit) * unit;
}

// Rising fractions whose looks are no closer than closest_share of the
// information at the later look of each pair.
std::expected<void, ComputeError> spaced_apart(std::span<const double> t) {
    for (std::size_t k = 1; k < t.size(); ++k) {
        const double gap = t[k] - t[k - 1];
        if (gap >= closest_share * t[k]) continue;
        return std::unexpected(refusal(
            "information_fractions",
            i18n::render("core.sequential.refusal.looks-too-close",
                         "looks {earlier} and {later}, at information fractions {first} and "
                         "{second}, are {gap} apart: the integration over the looks follows two "
                         "looks no closer than 0.002% of the information at the later one, "
                         "{closest} here. Move them at least that far apart, or make them one "
                         "look",
                         {{"earlier", Arg::integer(static_cast<std::int64_t>(k))},
                          {"later", Arg::integer(static_cast<std::int64_t>(k + 1))},
                          {"first", Arg::entered(t[k - 1])},
                          {"second", Arg::entered(t[k])},
                          {"gap", Arg::carried(gap, 1e-9)},
                          {"closest", Arg::num(up_to_three_digits(closest_share * t[k]))}})));
    }
    return {};
}

// The checks of the inputs, in the order their refusals take precedence.
std::expected<void, ComputeError> check(const BoundarySpec& spec) {
    const std::span<const double> t = spec.fractions;
    if (t.empty()) {
        return std::unexpected(refusal(
            "information_fractions",
            i18n::render("core.sequential.refusal.no-look", "a design needs at least one look")));
    }
    double previous = 0.0;
    for (const double f : t) {
        // Written so that a NaN fails too.
        if (!(std::isfinite(f) && f > previous && f <= 1)) {
            return std::unexpected(
                refusal("information_fractions",
                        i18n::render("core.sequential.refusal.fractions-rise",
                                     "information fractions must rise strictly from above 0 to "
                                     "exactly 1 at the last look")));
        }
        previous = f;
    }
    if (std::abs(t.back() - 1) > 1e-12) {
        return std::unexpected(
            refusal("information_fractions",
                    i18n::render("core.sequential.refusal.last-fraction",
                                 "the last look's information fraction must be 1")));
    }
    if (auto spaced = spaced_apart(t); !spaced) return spaced;
    if (!(spec.alpha > 0 && spec.alpha < 1)) {
        return std::unexpected(refusal(
            "alpha", i18n::render("core.sequential.refusal.alpha",
                                  "the significance level must lie strictly between 0 and 1")));
    }
    if (!(spec.beta > 0 && spec.beta < 1)) {
        return std::unexpected(refusal(
            "power_target", i18n::render("core.sequential.refusal.power",
                                         "the target power must lie strictly between 0 and 1")));
    }
    if (auto vetted = check_custom(spec.alpha_spending, t.size(), "alpha_spend"); !vetted)
        return vetted;
    if (spec.futility != FutilityRule::none) {
        if (spec.beta_spending == nullptr)
            return std::unexpected(ComputeError::missing_parameter("beta_spending"));
        if (auto vetted = check_custom(*spec.beta_spending, t.size(), "beta_spend"); !vetted)
            return vetted;
        if (const double power = 1 - spec.beta; met_without_drift(power, spec.alpha)) {
            // The target as entered: 1 − β is read back to its rounding,
            // whose four units in the last place of 1 are no digit of it.
            const double rounding = 0x1p-50 / power;
            const i18n::Arg target = i18n::Arg::carried(power, rounding);
            if (i18n::shortest_within(power, rounding) <= spec.alpha) {
                return std::unexpected(refusal(
                    "power_target",
                    i18n::render("core.sequential.refusal.futility-at-level",
                                 "futility boundaries spend the type II error, 1 − the target "
                                 "power, under the drift at which the design reaches that power, "
                                 "and a target power of {power}, at or below the significance "
                                 "level {alpha}, is reached with no effect at all. Enter a target "
                                 "power above the level, or switch futility off",
                                 {{"power", target}, {"alpha", i18n::Arg::num(spec.alpha)}})));
            }
            // Above the level, within 1e-12 of it: 0.01058800000001 is not
            // "at or below 0.010588".
            return std::unexpected(refusal(
                "power_target",
                i18n::render("core.sequential.refusal.futility-within-rounding",
                             "futility boundaries spend the type II error, 1 − the target power, "
                             "under the drift at which the design reaches that power, and a target "
                             "power of {power} lies within the rounding of the significance level "
                             "{alpha}: to that rounding it is reached with no effect at all. Enter "
                             "a target power further above the level, or switch futility off",
                             {{"power", target}, {"alpha", i18n::Arg::num(spec.alpha)}})));
        }
    }
    return {};
}

}  // namespace

bool met_without_drift(double power, double alpha) {
    return power <= alpha * (1 + 1e-12);
}

double drift_from_power(bool two_sided, double power, double alpha) {
    return fixed_test_drift(two_sided, power, alpha, 1.0);
}

std::expected<Boundaries, ComputeError> boundaries(const BoundarySpec& spec) {
    if (auto checked = check(spec); !checked) return std::unexpected(checked.error());

    const std::size_t looks = spec.fractions.size();
    std::vector<double> alpha_allotted;
    if (spec.two_sided) {
        // Each tail gets the one-sided allotment of α/2.
        alpha_allotted = increments(spec.alpha_spending, spec.fractions, spec.alpha / 2);
        for (double& a : alpha_allotted)
            a *= 2;
    } else {
        alpha_allotted = increments(spec.alpha_spending, spec.fractions, spec.alpha);
    }
    std::vector<double> beta_allotted;
    if (spec.beta_spending != nullptr)
        beta_allotted = increments(*spec.beta_spending, spec.fractions, spec.beta);

    const double power = 1 - spec.beta;
    const bool with_futility = spec.futility != FutilityRule::none;
    // Without futility (check refuses it here) the bounds do not depend on
    // the drift; a target that no effect is needed for has neither a design
    // drift nor a fixed drift, and nothing is inflated.
    const auto without_drift = [&]() -> std::expected<Boundaries, ComputeError> {
        auto built = build(spec, alpha_allotted, beta_allotted, 0.0);
        if (!built) return std::unexpected(built.error());
        return assemble(spec, std::move(*built), alpha_allotted, beta_allotted, 0.0, 0.0);
    };
    if (met_without_drift(power, spec.alpha)) return without_drift();
    const double nominal_scale = near_level_scale(power - spec.alpha);
    double fixed_drift = fixed_test_drift(spec.two_sided, power, spec.alpha, nominal_scale);
    // The design drift is searched from the fixed drift up, doubling the top
    // of its range: it needs a fixed drift above 0 to start from.
    if (!(fixed_drift > 0)) return without_drift();

    if (looks == 1 && !with_futility) {
        auto built = build(spec, alpha_allotted, beta_allotted, fixed_drift);
        if (!built) return std::unexpected(built.error());
        return assemble(spec, std::move(*built), alpha_allotted, beta_allotted, fixed_drift,
                        fixed_drift);
    }

    const std::string label =
        i18n::render("core.sequential.solving.drift", "group-sequential design drift");
    std::expected<double, ComputeError> theta;
    if (with_futility) {
        // The futility bounds move with the drift: every trial drift builds
        // them afresh. Unless futility binds, the null side does not move and
        // is built once. The root is one of the drifts tried, whose
        // construction is kept. Each trial's bounds are searched from the
        // previous trial's, and its power is read off its own construction.
        std::optional<NullPaths> fixed_null;
        if (spec.futility == FutilityRule::non_binding) {
            auto paths = null_paths(spec, alpha_allotted);
            if (!paths) return std::unexpected(paths.error());
            fixed_null = std::move(*paths);
        }
        const NullPaths* known = fixed_null ? &*fixed_null : nullptr;
        const bool binding_near_level =
            spec.futility == FutilityRule::binding && nominal_scale > 1;
        const double spent_within = binding_near_level ? power - spec.alpha : inf;
        std::vector<std::pair<double, Construction>> tried;
        auto power_short = [&](double x) -> std::expected<double, ComputeError> {
            const Construction* nearby = nullptr;
            double distance = inf;
            for (const auto& [y, construction] : tried) {
                if (std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y))
                    return construction.power - power;
                if (std::abs(x - y) < distance) {
                    distance = std::abs(x - y);
                    nearby = &construction;
                }
            }
            auto built =
                build(spec, alpha_allotted, beta_allotted, x, known, nearby, spent_within);
            if (!built) return std::unexpected(built.error());
            const double reached = built->power;
            tried.emplace_back(x, std::move(*built));
            return reached - power;
        };
        // The search starts in a bracket from the range's low end to a drift
        // past where the power would reach its target if, as for a fixed
        // design, its normal quantile rose one for one with the drift: one
        // and a half times that step, and 1% of the fixed drift more, hold
        // the drift of every published futility design. The rest of the
        // range is searched only when the power there still falls short.
        const double low = 0.999 * fixed_drift;
        const double high = 2.5 * fixed_drift;
        const auto short_at_low = solver::evaluate(power_short, label, low);
        if (!short_at_low) return std::unexpected(short_at_low.error());
        const double gap = probit(power) - probit(*short_at_low + power);
        const double likely = std::clamp(low + 1.5 * gap + 0.01 * fixed_drift,
                                         1.01 * low, high);
        const auto short_at_likely = power_short(likely);
        if (!short_at_likely) return std::unexpected(short_at_likely.error());
        if (*short_at_likely > 0) {
            theta = drift_root(power_short, label, low, likely, fixed_drift, nominal_scale);
        } else {
            const auto top = widened_top(power_short, high, label, power);
            if (!top) return std::unexpected(top.error());
            theta = drift_root(power_short, label, likely, *top, fixed_drift, nominal_scale);
        }
        if (!theta) return std::unexpected(theta.error());
        for (auto& [x, construction] : tried) {
            if (std::bit_cast<std::uint64_t>(x) != std::bit_cast<std::uint64_t>(*theta)) continue;
            const double reached = construction.power;
            Boundaries out = assemble(spec, std::move(construction), alpha_allotted,
                                      beta_allotted, *theta, fixed_drift);
            // Binding futility bounds move the level they spend with the
            // drift, each trial's by the rounding of its own bounds: the
            // fixed design is taken at this construction's level and at the
            // power it reaches, within that rounding of the target.
            if (binding_near_level) {
                if (const auto at_level = fixed_drift_at(spec.two_sided, reached, level_spent(out)))
                    out.fixed_drift = *at_level;
            }
            return out;
        }
    } else {
        // Without futility the bounds do not depend on the drift: build once
        // and only walk it at each trial drift.
        auto built = build(spec, alpha_allotted, beta_allotted, fixed_drift);
        if (!built) return std::unexpected(built.error());
        Boundaries fixed_bounds = assemble(spec, std::move(*built), alpha_allotted,
                                           beta_allotted, fixed_drift, fixed_drift);
        // Near the level the fixed design the inflation compares with is
        // taken at the level these bounds spend (1.4e-15 off α at a
        // two-sided 0.05, three looks: at nominal α the inflation was 1.0066
        // for 1e-13 above α, against 1.0208 from 1e-8 up), and the drift is
        // searched relative to the target's excess over that level.
        double excess_scale = 1.0;
        if (nominal_scale > 1) {
            const double level = level_spent(fixed_bounds);
            const auto at_level = fixed_drift_at(spec.two_sided, power, level);
            if (!at_level) return without_drift();
            fixed_drift = *at_level;
            fixed_bounds.fixed_drift = fixed_drift;
            excess_scale = near_level_scale(power - level);
        }
        const auto power_short = [&](double x) {
            return fixed_bounds.power(look_drifts(spec.fractions, x)) - power;
        };
        const auto top = widened_top(power_short, 2.5 * fixed_drift, label, power);
        if (!top) return std::unexpected(top.error());
        theta = drift_root(power_short, label, 0.999 * fixed_drift, *top, fixed_drift,
                           excess_scale);
        if (!theta) return std::unexpected(theta.error());
        Boundaries out = fixed_bounds;
        out.drift = *theta;
        return out;
    }
    if (!theta) return std::unexpected(theta.error());
    auto built = build(spec, alpha_allotted, beta_allotted, *theta);
    if (!built) return std::unexpected(built.error());
    return assemble(spec, std::move(*built), alpha_allotted, beta_allotted, *theta, fixed_drift);
}

}  // namespace sorvelt::sequential
