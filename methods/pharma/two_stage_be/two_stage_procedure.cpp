/*
 * Simulates two-stage crossover bioequivalence studies one at a time under a fixed decision rule.
 * Inputs are checked into a Rule, and a Procedure then computes what does not depend on the random
 * draws: stage 1's t quantiles and the largest SD at which stage 1 counts as powered. A run draws
 * stage 1, tests or stops as the scheme says, and if needed sizes stage 2, draws it and tests the
 * pooled data. Quantiles and critical SDs for the possible totals are computed on first use in a
 * cache that runs share, also across threads.
 */
#include "methods/pharma/two_stage_be/two_stage_procedure.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "core/base/saturate.hpp"
#include "core/contract/analysis.hpp"
#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/incomplete_beta.hpp"
#include "core/numeric/dist/ln_gamma.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "core/numeric/solver/brent.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::pharma::two_stage_be {
namespace {

using i18n::Arg;

constexpr double pi = 3.141592653589793;
constexpr double sqrt2 = 1.4142135623730951;
const double log_1_25 = std::log(1.25);

ComputeError level_refused(std::string_view id) {
    return inputs::refused(id, i18n::render("kernel.pharma-two-stage-be.refusal.level",
                                            "a one-sided level must lie strictly between 0 and "
                                            "0.5"));
}

// The comparison is written as a negation so that NaN is refused too. Below 0.5 the upper quantile
// is positive, which t_upper relies on; a missing value passes on the error from the lookup.
std::expected<double, ComputeError> level(const IdMap<double>& nums, std::string_view id) {
    const auto value = inputs::required(nums, id);
    if (!value) return value;
    if (!(*value > 0 && *value < 0.5)) return std::unexpected(level_refused(id));
    return value;
}

// An absolute tolerance, wide enough for rounding in a logarithm and far too narrow to confuse
// neighbouring levels such as 0.0280 and 0.0284.
bool near_value(double a, double b) {
    return std::fabs(a - b) <= 1e-9;
}

// A stage's sums: the estimate and the residual sum of squares (in units of
// the half-variance σ²) from n per sequence.
struct StageEstimate {
    double estimate;
    double rss;
};

// Draws n standard normals for each of the two sequences and reduces them to the two sums the
// tests need. The estimate has variance σ²/n, and rss divided by 2n − 2 estimates σ². With n = 1
// each sequence's squares cancel and rss is 0, so a stage 2 of one subject per sequence adds
// nothing to it.
StageEstimate draw_stage(sim::Rng& rng, std::uint64_t n, double mu, double sigma) {
    std::array<double, 2> s{0, 0};
    std::array<double, 2> q{0, 0};
    // The normals are drawn in blocks, which inverts their uniforms
    // together; the sums take them in the order drawn.
    std::array<double, 64> block;
    for (std::size_t j = 0; j < 2; ++j) {
        for (std::uint64_t i = 0; i < n; i += block.size()) {
            // The last block is cut to what is left, so exactly n normals are taken per sequence:
            // n = 150 is drawn as 64, 64 and 22.
            const std::span<double> z(block.data(), std::min<std::uint64_t>(block.size(), n - i));
            rng.normals(z);
            for (const double x : z) {
                s[j] += x;
                q[j] += x * x;
            }
        }
    }
    const double per = static_cast<double>(n);
    const double estimate = mu + sigma / sqrt2 * (s[0] / per + s[1] / per);
    // Each bracket is a sum of squares about a sequence mean, which cannot be negative in exact
    // arithmetic but can be after rounding. The floor at 0 keeps run() from taking the square root
    // of a negative number.
    const double rss =
        sigma * sigma * std::max(0.0, (q[0] - s[0] * s[0] / per) + (q[1] - s[1] * s[1] / per));
    return {estimate, rss};
}

// Two one-sided tests, read as an interval that must lie within the limits; an end exactly on a
// limit passes. One limit serves both sides because the lower ratio limit is the reciprocal of the
// upper, hence its negative on the log scale.
bool inside(double estimate, double t, double se, double limit) {
    return estimate - t * se >= -limit && estimate + t * se <= limit;
}

}  // namespace

// Held through a shared pointer, so copies of a Procedure fill and read the same entries. Its size
// is fixed at construction because a once_flag can be neither copied nor moved, which rules out
// growing the vector. Once walk_failed is set it stays set.
struct Procedure::Cache {
    explicit Cache(std::size_t n) : flags(n), entries(n) {}
    std::vector<std::once_flag> flags;
    std::vector<Entry> entries;
    std::atomic<bool> walk_failed{false};
};

std::expected<Scheme, ComputeError> scheme_from_choice(std::string_view option) {
    if (option == "potvin_b") return Scheme::method_b;
    if (option == "potvin_c") return Scheme::method_c;
    return std::unexpected(
        inputs::refused("method", i18n::render("kernel.pharma-two-stage-be.refusal.method",
                                               "`{other}` is not one of the two-stage methods",
                                               {{"other", Arg::from(option)}})));
}

// The level of the interim power, which is not always the level stage 1 is tested at. Method C
// uses the nominal alpha, but method B uses the stage-2 level: with 0.0294 and 0.0284, B tests
// stage 1 at 0.0294 and judges its power at 0.0284.
double Rule::interim_level() const {
    return scheme == Scheme::method_c ? alpha : alpha_stage_2;
}

// Checks the inputs in turn and returns the first refusal. The limit comes before the assumed
// ratio because that check needs the limit's logarithm. The true ratio and SD are not part of the
// rule; procedure_from reads them.
std::expected<Rule, ComputeError> rule_from(const IdMap<double>& nums, std::string_view method,
                                            double stage_1_per_sequence) {
    const auto scheme = scheme_from_choice(method);
    if (!scheme) return std::unexpected(scheme.error());
    if (!(std::isfinite(stage_1_per_sequence) && stage_1_per_sequence >= 2)) {
        return std::unexpected(inputs::refused(
            size_axis, i18n::render("kernel.pharma-two-stage-be.refusal.stage_1_per_sequence",
                                    "stage 1 needs at least two subjects per sequence, so that its "
                                    "within-subject variance has degrees of freedom to be "
                                    "estimated on")));
    }
    const auto limit = inputs::required(nums, "be_limit");
    if (!limit) return std::unexpected(limit.error());
    if (!(std::isfinite(*limit) && *limit > 1)) {
        return std::unexpected(inputs::refused(
            "be_limit", i18n::render("kernel.pharma-two-stage-be.refusal.be_limit",
                                     "the upper bioequivalence limit must be above 1 (1.25 for "
                                     "80–125%); the lower limit is its reciprocal")));
    }
    const double log_limit = std::log(*limit);
    const auto planning = inputs::required(nums, "planning_ratio");
    if (!planning) return std::unexpected(planning.error());
    // Strictly inside, because the distance from the assumed ratio to the nearer limit is a
    // divisor in both critical_sd and normal_total.
    if (!(*planning > 0 && std::fabs(std::log(*planning)) < log_limit)) {
        // The lower limit never reads as 1 beside an upper one above it.
        const i18n::NamedArg lower{"lower", Arg::apart(1 / *limit, 1.0)};
        const i18n::NamedArg upper{"upper", Arg::num(*limit)};
        // An assumed ratio inside the 80–125% limits every source validated
        // is refused only by limits narrower than those: theirs is the fault.
        if (*planning > 0 && std::fabs(std::log(*planning)) < std::log(1.25)) {
            // Which input gets the blame depends on the ratio. With a limit of 1.04 (log 0.0392),
            // an assumed ratio of 0.95 (|log| 0.0513) lies within 80–125%, so the limit is
            // refused; an assumed ratio of 0.70 (|log| 0.357) is refused itself.
            return std::unexpected(inputs::refused(
                "be_limit",
                i18n::render("kernel.pharma-two-stage-be.refusal.be_limit.narrow",
                             "the limits {lower} to {upper} are too narrow to hold the assumed "
                             "ratio {ratio}, at which the rule's interim power and stage-2 size "
                             "are computed",
                             {lower, upper, {"ratio", Arg::num(*planning)}})));
        }
        return std::unexpected(inputs::refused(
            "planning_ratio",
            i18n::render("kernel.pharma-two-stage-be.refusal.planning_ratio",
                         "the assumed ratio must lie strictly inside the limits {lower} to "
                         "{upper}: the rule's interim power and stage-2 size are computed at it",
                         {lower, upper})));
    }
    const auto power = inputs::required(nums, "rule_power");
    if (!power) return std::unexpected(power.error());
    if (!(*power > 0 && *power < 1)) {
        return std::unexpected(inputs::refused(
            "rule_power", i18n::render("kernel.pharma-two-stage-be.refusal.rule_power",
                                       "the rule's target power must lie strictly between 0 and "
                                       "1")));
    }
    Rule rule;
    // Rounds up to whole subjects but forgives noise just above an integer: 12.0000000001 stays
    // 12, while 12.3 becomes 13.
    rule.stage_1_per_sequence = saturate_cast<std::uint64_t>(std::ceil(stage_1_per_sequence - 1e-9));
    const auto alpha = level(nums, "alpha");
    if (!alpha) return std::unexpected(alpha.error());
    const auto alpha_1 = level(nums, "alpha_stage_1");
    if (!alpha_1) return std::unexpected(alpha_1.error());
    const auto alpha_2 = level(nums, "alpha_stage_2");
    if (!alpha_2) return std::unexpected(alpha_2.error());
    rule.alpha = *alpha;
    rule.alpha_stage_1 = *alpha_1;
    rule.alpha_stage_2 = *alpha_2;
    // The absolute value makes 0.95 and 1/0.95 the same rule from here on.
    rule.abs_log_planning_ratio = std::fabs(std::log(*planning));
    rule.rule_power = *power;
    rule.log_be_limit = log_limit;
    rule.scheme = *scheme;
    return rule;
}

// Upper quantile of Student's t for a level between 0 and 0.5. From 3 degrees of freedom up, an
// expansion in 1/df around the normal quantile gives a close start, which Newton steps then
// polish; below 3 the library quantile is used instead.
double t_upper(double alpha, double df) {
    if (df < 3) return dist::t_upper_quantile(alpha, df);
    const double z = dist::norm_upper_quantile(alpha);
    const double z2 = z * z;
    const double g1 = z * (z2 + 1) / 4;
    const double g2 = z * (5 * z2 * z2 + 16 * z2 + 3) / 96;
    const double g3 = z * (3 * z2 * z2 * z2 + 19 * z2 * z2 + 17 * z2 - 15) / 384;
    const double g4 =
        z * (79 * z2 * z2 * z2 * z2 + 776 * z2 * z2 * z2 + 1482 * z2 * z2 - 1920 * z2 - 945) /
        92160;
    double t = z + g1 / df + g2 / (df * df) + g3 / (df * df * df) + g4 / (df * df * df * df);
    const double log_norm =
        dist::ln_gamma((df + 1) / 2) - dist::ln_gamma(df / 2) - 0.5 * std::log(pi * df);
    for (int i = 0; i < 40; ++i) {
        // The tail formula holds for positive t. The tail falls as t grows, with slope minus the
        // density, so the Newton step adds (tail − alpha) / density: too large a tail pushes t up.
        // The loop ends when a step is down at rounding size, or after 40 steps with the value
        // reached.
        const double tail = 0.5 * dist::beta_inc_reg(df / 2, 0.5, df / (df + t * t));
        const double density = std::exp(log_norm - (df + 1) / 2 * std::log1p(t * t / df));
        const double step = (tail - alpha) / density;
        t += step;
        if (std::fabs(step) <= 4e-16 * t) break;
    }
    return t;
}

// Power from a central t shifted by the distances to the far and the near limit, not from a
// noncentral t. With 24 subjects, SD 0.3, assumed ratio 0.95 and t = 1.717, se is 0.0866, the
// shifted arguments are 1.45 and −0.27, and the power is about 0.52: short of a 0.80 target. For a
// large SD the difference can turn negative, which simply reads as not powered.
double shifted_power(double total, double df, double t, double far, double near, double sd) {
    const double se = sd * std::sqrt(2 / total);
    return dist::t_cdf(far / se - t, df) - dist::t_cdf(t - near / se, df);
}

// Finds the largest SD at which the shifted power still meets the target, so that a run can
// compare two numbers instead of evaluating the t distribution. It solves for x = 1/SD: both terms
// of the power rise with x, so there is a single crossing. Both distances must be positive.
std::expected<double, ComputeError> critical_sd(double total, double df, double t, double far,
                                                double near, double target) {
    const double k = std::sqrt(total / 2);
    const auto power = [&](double x) {
        return dist::t_cdf(far * k * x - t, df) - dist::t_cdf(t - near * k * x, df);
    };
    double lo = 0;
    // The bracket starts at 0, where the power is negative, and at the point where the nearer
    // limit lies t + 1 standard errors away. Doubling moves lo up to the last point that failed,
    // so the root stays between the ends.
    double hi = (t + 1) / (std::min(far, near) * k);
    bool bracketed = false;
    for (int i = 0; i < 201; ++i) {
        if (power(hi) >= target) {
            bracketed = true;
            break;
        }
        lo = hi;
        hi *= 2;
    }
    if (!bracketed) {
        return std::unexpected(ComputeError::no_solution(
            "rule_power", "the shifted power did not reach the rule's target as the SD fell"));
    }
    const auto x = solver::brent([&](double v) { return power(v) - target; }, "rule_power", lo, hi);
    if (!x) return std::unexpected(x.error());
    return 1 / *x;
}

std::uint64_t normal_total(const Rule& rule, double sd) {
    const double q = rule.abs_log_planning_ratio < 0.2 * rule.log_be_limit
                         ? (1 - rule.rule_power) / 2
                         : 1 - rule.rule_power;
    const double z_beta = dist::norm_upper_quantile(q);
    const double z_alpha = dist::norm_upper_quantile(rule.alpha_stage_2);
    const double gap = rule.log_be_limit - rule.abs_log_planning_ratio;
    const double per = std::ceil(sd * sd * (z_alpha + z_beta) * (z_alpha + z_beta) / (gap * gap));
    // Past the cap the exact count no longer matters; saturate rather than
    // overflow.
    const double n = std::min(std::max(1.0, per), 1e18);
    return std::max<std::uint64_t>(2 * saturate_cast<std::uint64_t>(n), rule.stage_1_total() + 2);
}

// Smallest total for the ordinary one-stage design at the same truth, or nothing if the true ratio
// is on or beyond a limit. Sizes per sequence are doubled from 2 until one reaches the target,
// then halved in between: lo is a size that falls short, hi one that reaches it.
std::optional<std::uint64_t> single_stage_total(double log_ratio, double sd, double log_be_limit,
                                                double alpha, double target) {
    if (std::fabs(log_ratio) >= log_be_limit) return std::nullopt;
    const Analysis analysis{Frame::equivalence(log_be_limit), alpha, Direction::higher_better};
    const auto reaches = [&](std::uint64_t n) {
        const double total = 2.0 * static_cast<double>(n);
        const double df = total - 2;
        if (!(df >= 1)) return false;
        return engine::t_frame_power(analysis, log_ratio, sd * std::sqrt(2 / total), df) >= target;
    };
    std::uint64_t n = 2;
    std::uint64_t lo = 1;
    while (!reaches(n)) {
        // Tested before doubling, so the last size tried is 8,388,608 per sequence, the first
        // power of two above this figure.
        if (n > 5000000) return std::nullopt;
        lo = n;
        n *= 2;
    }
    std::uint64_t hi = n;
    while (hi - lo >= 2) {
        const std::uint64_t mid = lo + (hi - lo) / 2;
        (reaches(mid) ? hi : lo) = mid;
    }
    return 2 * hi;
}

// Names the published setting a rule agrees with in every number it depends on, or returns
// nothing. The nominal alpha is not compared for method B, which does not use it. Method D is
// accepted over the whole range of assumed ratios from 0.90 to 0.95, and the absolute log lets
// their reciprocals match too.
std::optional<std::string_view> published(const Rule& rule) {
    if (!near_value(rule.log_be_limit, log_1_25)) return std::nullopt;
    const double r95 = std::log(1 / 0.95);
    const double r90 = std::log(1 / 0.90);
    const double theta = rule.abs_log_planning_ratio;
    const bool b = rule.scheme == Scheme::method_b;
    const bool c_at_5 = !b && near_value(rule.alpha, 0.05);
    const auto levels = [&](double a1, double a2) {
        return near_value(rule.alpha_stage_1, a1) && near_value(rule.alpha_stage_2, a2);
    };
    const bool p80 = near_value(rule.rule_power, 0.8);
    const bool p90 = near_value(rule.rule_power, 0.9);
    if (b && p80 && near_value(theta, r95) && levels(0.0294, 0.0294)) return "potvin_b";
    if (b && p90 && near_value(theta, r95) && levels(0.0294, 0.0284)) return "fuglsang_b";
    if (c_at_5 && p80 && near_value(theta, r95) && levels(0.0294, 0.0294)) return "potvin_c";
    if (c_at_5 && p80 && theta >= r95 - 1e-9 && theta <= r90 + 1e-9 && levels(0.028, 0.028)) {
        return "method_d";
    }
    if (c_at_5 && p90 && near_value(theta, r95) && levels(0.0274, 0.0274)) {
        return "fuglsang_cd_95";
    }
    if (c_at_5 && p90 && near_value(theta, r90) && levels(0.0269, 0.0269)) {
        return "fuglsang_cd_90";
    }
    return std::nullopt;
}

Procedure::Procedure(const Rule& rule, double log_ratio, double sd_log)
    : rule_(rule), log_ratio_(log_ratio), sd_log_(sd_log) {}

// The way to a usable Procedure, since the constructor only stores its arguments. The interim
// quantile has to come before the critical SD, which is computed from it.
std::expected<Procedure, ComputeError> Procedure::make(const Rule& rule, double log_ratio,
                                                       double sd_log) {
    Procedure p(rule, log_ratio, sd_log);
    const double n1 = static_cast<double>(rule.stage_1_total());
    const double df1 = n1 - 2;
    const double far = rule.log_be_limit + rule.abs_log_planning_ratio;
    const double near = rule.log_be_limit - rule.abs_log_planning_ratio;
    p.t_interim_ = t_upper(rule.interim_level(), df1);
    const auto critical = critical_sd(n1, df1, p.t_interim_, far, near, rule.rule_power);
    if (!critical) return std::unexpected(critical.error());
    p.critical_sd_ = *critical;
    // A chi-square bound on stage 1's SD estimate exceeded with probability
    // at most e⁻⁴⁰ sizes the cache.
    const double s_hi = sd_log * std::sqrt(1 + 2 * std::sqrt(40 / df1) + 80 / df1);
    const std::uint64_t n_hi = normal_total(rule, s_hi);
    const std::uint64_t three_halves = n_hi > std::numeric_limits<std::uint64_t>::max() / 3
                                           ? std::numeric_limits<std::uint64_t>::max() / 2
                                           : 3 * n_hi / 2;
    // One cell for each possible total, which rises in steps of 2, with half as much again and 64
    // subjects to spare. For stage 1 of 24, SD 0.3 and the default rule: the SD bound is 0.81, the
    // total 334, and (501 + 64 − 24) / 2 = 270 cells. The subtraction cannot wrap because
    // normal_total exceeds stage 1's total.
    const std::uint64_t span = (three_halves + 64 - rule.stage_1_total()) / 2;
    p.cells_ = static_cast<std::size_t>(std::min<std::uint64_t>(span, 65536));
    p.cache_ = std::make_shared<Cache>(p.cells_);
    p.t_nominal_ = t_upper(rule.alpha, df1);
    p.t_stage_1_ = t_upper(rule.alpha_stage_1, df1);
    return p;
}

Entry Procedure::computed_entry(std::uint64_t total) const {
    const double n = static_cast<double>(total);
    Entry e;
    // The pooled analysis has n − 3 degrees of freedom: one is lost to each sequence and one to
    // the difference between the stages.
    e.t_stage_2 = t_upper(rule_.alpha_stage_2, n - 3);
    const auto c =
        critical_sd(n, n - 3, e.t_stage_2, rule_.log_be_limit + rule_.abs_log_planning_ratio,
                    rule_.log_be_limit - rule_.abs_log_planning_ratio, rule_.rule_power);
    // A failed search is stored as NaN, which powered() reads as not powered, so the walk passes
    // over this total instead of stopping.
    e.critical_sd = c ? *c : std::numeric_limits<double>::quiet_NaN();
    return e;
}

// Needs a total at least 2 above stage 1's; that total has cell 0, the next even step cell 1. A
// total past the last cell is computed afresh on every call, with the same result. The once_flag
// makes threads that meet at a new cell wait for a single computation.
Entry Procedure::entry(std::uint64_t total) const {
    const std::uint64_t k = (total - rule_.stage_1_total() - 2) / 2;
    if (k >= cells_) return computed_entry(total);
    std::call_once(cache_->flags[k], [&] { cache_->entries[k] = computed_entry(total); });
    return cache_->entries[k];
}

bool Procedure::powered(double s, double critical, double total, double df, double t) const {
    if (std::isnan(critical)) return false;
    // The critical SD comes from a root search and is exact only to its tolerance. This close to
    // it, the power itself is evaluated, so that the error of the search does not decide the
    // outcome.
    if (std::fabs(s - critical) <= 1e-8 * critical) {
        return shifted_power(total, df, t, rule_.log_be_limit + rule_.abs_log_planning_ratio,
                             rule_.log_be_limit - rule_.abs_log_planning_ratio,
                             s) >= rule_.rule_power;
    }
    return s <= critical;
}

std::expected<std::uint64_t, ComputeError> Procedure::total(double s) const {
    return total(s, [this](std::uint64_t n) { return entry(n); });
}

// Walks from the normal guess in steps of 2, up until a total is powered, then down while the next
// smaller one is powered too. The result is powered, and either the total 2 below it is not or it
// is already the smallest that leaves one stage-2 subject per sequence. The entries come from the
// caller, so the walk can run on the cache or on another source.
std::expected<std::uint64_t, ComputeError> Procedure::total(double s,
                                                            const EntryOf& entry_of) const {
    const auto powered_at = [&](std::uint64_t n) {
        const Entry e = entry_of(n);
        const double total = static_cast<double>(n);
        return powered(s, e.critical_sd, total, total - 3, e.t_stage_2);
    };
    std::uint64_t n = normal_total(rule_, s);
    while (!powered_at(n)) {
        n += 2;
        if (n > walk_bound) return std::unexpected(walk_error());
    }
    while (n >= rule_.stage_1_total() + 4 && powered_at(n - 2))
        n -= 2;
    return n;
}

ComputeError Procedure::walk_error() const {
    return ComputeError::no_solution(
        "power",
        i18n::render("kernel.pharma-two-stage-be.refusal.walk",
                     "no stage-2 total up to {bound} subject{bound||s} reaches the rule's target "
                     "power at a stage-1 SD the simulation met, so the rule cannot be "
                     "followed",
                     {{"bound", Arg::integer(static_cast<std::int64_t>(walk_bound))}}));
}

bool Procedure::walk_failed() const {
    // Relaxed order is enough because the flag guards no other data. A failed walk does not stop
    // the simulation, so the flag is how a caller learns that some outcomes do not follow the
    // rule.
    return cache_ && cache_->walk_failed.load(std::memory_order_relaxed);
}

// One simulated study. The generator is used for stage 1 and then, if it is reached, for stage 2,
// so the number of draws differs between studies.
Outcome Procedure::run(sim::Rng& rng) const {
    const std::uint64_t n1 = rule_.stage_1_per_sequence;
    const double total_1 = static_cast<double>(rule_.stage_1_total());
    const double limit = rule_.log_be_limit;
    const StageEstimate one = draw_stage(rng, n1, log_ratio_, sd_log_);
    const double s1 = std::sqrt(one.rss / (total_1 - 2));
    const double se1 = s1 * std::sqrt(2 / total_1);
    const bool at_interim = powered(s1, critical_sd_, total_1, total_1 - 2, t_interim_);
    Outcome out{rule_.stage_1_total(), false, false};
    if (rule_.scheme == Scheme::method_c) {
        // Under method C a powered stage 1 is final: it is tested at the nominal level and the
        // study ends, pass or fail.
        if (at_interim) {
            out.concluded = inside(one.estimate, t_nominal_, se1, limit);
            return out;
        }
        if (inside(one.estimate, t_stage_1_, se1, limit)) {
            out.concluded = true;
            return out;
        }
    } else {
        if (inside(one.estimate, t_stage_1_, se1, limit)) {
            out.concluded = true;
            return out;
        }
        // Method B looks at the power after the adjusted test has failed. A stage that had enough
        // power and still failed ends the study without bioequivalence.
        if (at_interim) return out;
    }
    const auto total = this->total(s1);
    out.second_stage = true;
    // The failure is recorded in the shared flag; the outcome keeps stage 1's total and counts as
    // not concluded.
    if (!total) {
        cache_->walk_failed.store(true, std::memory_order_relaxed);
        return out;
    }
    const double n = static_cast<double>(*total);
    const double n2 = n - total_1;
    const StageEstimate two =
        draw_stage(rng, (*total - rule_.stage_1_total()) / 2, log_ratio_, sd_log_);
    const double estimate = (total_1 * one.estimate + n2 * two.estimate) / n;
    const double gap = one.estimate - two.estimate;
    // Pools three sources of variance: the residuals of both stages and the difference between
    // their estimates, scaled to one degree of freedom. With totals of 24 and 46 these have 22, 20
    // and 1, which add up to the 43 = n − 3 in the divisor.
    const double s2 = (one.rss + two.rss + gap * gap / (2 / total_1 + 2 / n2)) / (n - 3);
    const double se = std::sqrt(2 * s2 / n);
    out.total = *total;
    out.concluded = inside(estimate, entry(*total).t_stage_2, se, limit);
    return out;
}

std::expected<Procedure, ComputeError> procedure_from(const IdMap<double>& nums,
                                                      std::string_view method,
                                                      double stage_1_per_sequence) {
    const auto rule = rule_from(nums, method, stage_1_per_sequence);
    if (!rule) return std::unexpected(rule.error());
    const auto mu = inputs::required(nums, "log_ratio");
    if (!mu) return std::unexpected(mu.error());
    const auto sd = inputs::required(nums, "sd_log");
    if (!sd) return std::unexpected(sd.error());
    if (!(std::isfinite(*sd) && *sd > 0)) {
        return std::unexpected(inputs::refused(
            "sd_log", i18n::render("kernel.pharma-two-stage-be.refusal.sd_log",
                                   "the within-subject variability must be positive")));
    }
    // Asked before make() and at the true SD, as a measure of the stage-2 totals to expect. A
    // single study can still go above the cap when its own SD estimate comes out high.
    if (normal_total(*rule, *sd) > total_cap) {
        return std::unexpected(inputs::refused(
            "sd_log",
            i18n::render(
                "kernel.pharma-two-stage-be.refusal.total_cap",
                "at this variability and assumed ratio the rule would re-estimate a "
                "total of more than {cap} subject{cap||s}, and the studies are simulated one "
                "subject at a time; a single-stage design or an assumed ratio nearer 1 "
                "is the question to ask",
                {{"cap", Arg::integer(static_cast<std::int64_t>(total_cap))}})));
    }
    return Procedure::make(*rule, *mu, *sd);
}

}  // namespace sorvelt::pharma::two_stage_be
