// The predictive-probability design's inputs, the evaluation of an entered
// design and the search for the smallest maximum size with its final count
// and thresholds.

#include <algorithm>
#include <cmath>
#include <string>

#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/incomplete_beta.hpp"
#include "methods/phase2/binom_table.hpp"
#include "methods/phase2/design_inputs.hpp"
#include "methods/phase2/predictive_probability/predictive_probability.hpp"
#include "methods/phase2/realised_level.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::phase2::predictive_probability {
namespace {

using i18n::Arg;

// Absolute allowance on the power side only: a goal of 0.9 is met from 0.9 − 1e-12, so rounding in
// a sum of path probabilities cannot turn away a design that sits exactly on the goal.
constexpr double slack = 1e-12;

// x rounded half away from zero in thousandths (not a number giving 0).
std::int64_t thousandths(double x) {
    // Thresholds are handled as whole k and turned into k/1000 only when a plan is built, so no
    // error builds up from repeated steps. An input of 0.0004 gives 0, which search_until clamps
    // to 1.
    return saturate_cast<std::int64_t>(std::round(x * 1000.0));
}

// Compares the bounds and not θ_L: with the looks, the final count and θ_U held fixed, two values
// of θ_L that give equal bounds describe the same design.
bool same_futility(const StagePlan& a, const StagePlan& b) {
    return a.futility == b.futility;
}

// The largest thousandth k/1000, from k up to 999, whose plan keeps the
// futility bounds of `at`.
double largest_same_boundary(PpTable& table, std::span<const std::uint64_t> looks, std::int64_t r,
                             const StagePlan& at, std::int64_t k, double theta_upper) {
    // Walks up one thousandth at a time and stops at the first plan that differs, which suffices
    // because raising θ_L can only stop more paths. If 0.050 to 0.052 share their bounds and 0.053
    // does not, a start at k = 50 returns 0.052. A k of 999 returns at once.
    while (k + 1 < 1000 &&
           same_futility(
               plan_from(table, looks, r, static_cast<double>(k + 1) / 1000.0, theta_upper), at))
        ++k;
    return static_cast<double>(k) / 1000.0;
}

ComputeError no_design(std::uint64_t n_hi, double alpha, double goal, const PpInputs& in) {
    return ComputeError::no_solution(
        "sample_size",
        i18n::render("kernel.phase2-predictive-probability.refusal.no-design",
                     "no predictive-probability design with a maximum size up to {n_hi} keeps "
                     "the type I error within {alpha} with power {goal} at p₁ {p1} against p₀ "
                     "{p0}",
                     {{"n_hi", Arg::integer(static_cast<std::int64_t>(n_hi))},
                      {"alpha", Arg::real(alpha)},
                      {"goal", Arg::real(goal)},
                      {"p1", Arg::real(in.p1)},
                      {"p0", Arg::real(in.p0)}}));
}

// Why the cap was reached: a power beyond phase II, an efficacy threshold
// θ_U that leaves no room (only a real one, below 1: 1 means no efficacy
// stop), or the inputs at large.
std::string extreme_clause(double goal, double theta_upper) {
    // Tested first, so a goal of 0.995 together with θ_U = 0.995 is explained by the power and not
    // by the threshold.
    if (goal > 0.99) {
        return i18n::render("kernel.phase2-predictive-probability.clause.extreme-power",
                            "a target power of {goal} is beyond what a phase II design is sized "
                            "for",
                            {{"goal", Arg::real(goal)}});
    }
    if (theta_upper > 0.0 && theta_upper < 1.0 && (theta_upper < 0.01 || theta_upper > 0.99)) {
        return i18n::render("kernel.phase2-predictive-probability.clause.extreme-threshold",
                            "a threshold θ_U of {theta_u} leaves the design no room to decide",
                            {{"theta_u", Arg::real(theta_upper)}});
    }
    return i18n::render("kernel.phase2-predictive-probability.clause.extreme-other",
                        "the effect, the error rates or the thresholds put every design past the "
                        "cap");
}

// Unlike no_design, this reports a search cut short: n is the size being worked on when the cap
// was hit, so larger sizes were not tried and no claim is made about them.
ComputeError candidate_cap_reached(std::uint64_t n, double alpha, double goal, const PpInputs& in) {
    return ComputeError::no_solution(
        "sample_size",
        i18n::render(
            "kernel.phase2-predictive-probability.refusal.candidate-cap",
            "{cap} candidate design{cap||s} examined, up to a maximum size of {n_max}, without one "
            "that "
            "keeps the type I error within {alpha} at power {goal} for p₁ {p1} against p₀ {p0}; "
            "the search stops here rather than run for minutes, because {extreme}. Enter a power "
            "at most 0.99 and thresholds between 0.01 and 0.99, or fix the maximum size to "
            "search at that size only",
            {{"cap", Arg::integer(static_cast<std::int64_t>(candidate_cap))},
             {"n_max", Arg::integer(static_cast<std::int64_t>(n))},
             {"alpha", Arg::real(alpha)},
             {"goal", Arg::real(goal)},
             {"p1", Arg::real(in.p1)},
             {"p0", Arg::real(in.p0)},
             {"extreme", Arg::from(extreme_clause(goal, in.theta_upper))}}));
}

// Refuses zero, negative, infinite and not-a-number weights. posterior() needs both above 0, since
// a₀ alone is a beta parameter when there are no responses and b₀ alone when every patient
// responds.
std::expected<double, ComputeError> prior_weight(const IdMap<double>& nums, std::string_view id) {
    const auto w = sorvelt::inputs::required(nums, id);
    if (!w) return w;
    if (!(std::isfinite(*w) && *w > 0.0)) {
        return std::unexpected(sorvelt::inputs::refused(
            id, i18n::render("kernel.phase2-predictive-probability.refusal.prior",
                             "a beta prior's weights must be positive")));
    }
    return *w;
}

// The floor of 1 matters most for the cohort, which is the step between looks: a step of 0 would
// never advance.
std::expected<std::uint64_t, ComputeError> look_count(const IdMap<double>& nums,
                                                      std::string_view id) {
    const auto v = sorvelt::inputs::required(nums, id);
    if (!v) return std::unexpected(v.error());
    return std::max<std::uint64_t>(rounded_size(*v), 1);
}

}  // namespace

// Returns the first refusal met, in the order rates, prior weights, looks, θ_U, so later inputs
// are not examined once one fails.
std::expected<PpInputs, ComputeError> inputs(const IdMap<double>& nums) {
    const auto r = rates(nums);
    if (!r) return std::unexpected(r.error());
    const auto a0 = prior_weight(nums, "prior_responses");
    if (!a0) return std::unexpected(a0.error());
    const auto b0 = prior_weight(nums, "prior_nonresponses");
    if (!b0) return std::unexpected(b0.error());
    const auto first = look_count(nums, "first_look");
    if (!first) return std::unexpected(first.error());
    const auto cohort = look_count(nums, "cohort");
    if (!cohort) return std::unexpected(cohort.error());
    // A missing θ_U is not an error, unlike the inputs above: it stands for 1, no efficacy stop.
    const auto u = nums.find("theta_upper");
    const double theta_upper = u == nums.end() ? 1.0 : u->second;
    // Written as a negated range so that a value that is not a number is refused too; the plain
    // comparisons would both be false for it and let it through.
    if (!(theta_upper > 0.0 && theta_upper <= 1.0)) {
        return std::unexpected(sorvelt::inputs::refused(
            "theta_upper", i18n::render("kernel.phase2-predictive-probability.refusal.theta_upper",
                                        "the efficacy threshold must lie in (0, 1]; 1 means no "
                                        "efficacy stopping")));
    }
    // Filled by position, and most fields are doubles, so a swapped pair would still compile. The
    // poor rate goes in twice: as p₀ for the operating characteristics and as the reference that
    // posterior() measures against.
    return PpInputs{r->poor, r->good, *a0, *b0, r->poor, *first, *cohort, theta_upper};
}

// The posterior is beta(a₀ + x, b₀ + n − x), and this is its probability above the reference. It
// is taken as the lower tail of the mirrored distribution, which avoids subtracting from 1 and
// keeps small values accurate. With a₀ = b₀ = 1, no patients and a reference of 0.2 it gives 0.8.
// x must lie between 0 and n.
double posterior(const PpInputs& in, std::int64_t x, std::uint64_t n) {
    const double dx = static_cast<double>(x);
    return dist::beta_inc_reg(in.b0 + static_cast<double>(n) - dx, in.a0 + dx, 1.0 - in.reference);
}

// The largest number of responses that still does not lead to acceptance; more than this accepts.
// The posterior rises with x, so the first x above θ_T settles it. The result is −1 when even no
// responses would accept, and n when no outcome would.
std::int64_t final_count(const PpInputs& in, std::uint64_t n, double theta_target) {
    const auto top = static_cast<std::int64_t>(n);
    for (std::int64_t x = 0; x <= top; ++x) {
        const double post = posterior(in, x, n);
        if (!(post <= theta_target)) return x - 1;
    }
    return top;
}

// For a first look at 10, a cohort of 9 and n = 36 this gives 10, 19, 28, 36: the last step is
// shortened to end at n. The strict comparison keeps n from appearing twice, so n = 28 gives 10,
// 19, 28.
std::vector<std::uint64_t> looks(const PpInputs& in, std::uint64_t n) {
    std::vector<std::uint64_t> out;
    const std::uint64_t step = std::max<std::uint64_t>(in.cohort, 1);
    for (std::uint64_t at = in.first_look; at < n; at += step)
        out.push_back(at);
    out.push_back(n);
    return out;
}

// The order is fixed by what each step needs: θ_T and n give the final count, the count and the
// looks give the table, and the table gives the plan. The same looks and count must go to the
// table and to plan_from.
std::expected<Evaluated, ComputeError> evaluate(const PpInputs& in, std::uint64_t n_max,
                                                double theta_lower, double theta_target) {
    // Strict, so at least one interim look comes before the final one.
    if (!(in.first_look < n_max)) {
        return std::unexpected(sorvelt::inputs::refused(
            "participants",
            i18n::render(
                "kernel.phase2-predictive-probability.refusal.participants.first-look",
                "the maximum size {n_max} must exceed the first look at {first} patient{first||s}",
                {{"n_max", Arg::integer(static_cast<std::int64_t>(n_max))},
                 {"first", Arg::integer(static_cast<std::int64_t>(in.first_look))}})));
    }
    for (const auto& [id, theta] :
         {std::pair{"theta_lower", theta_lower}, std::pair{"theta_target", theta_target}}) {
        if (!(theta > 0.0 && theta < 1.0)) {
            return std::unexpected(sorvelt::inputs::refused(
                id, i18n::render("kernel.phase2-predictive-probability.refusal.threshold",
                                 "a probability threshold must lie strictly between 0 and 1")));
        }
    }
    const std::int64_t r = final_count(in, n_max, theta_target);
    const std::vector<std::uint64_t> at = looks(in, n_max);
    PpTable table(in.a0, in.b0, at, n_max, r);
    StagePlan plan = plan_from(table, at, r, theta_lower, in.theta_upper);
    const double upper =
        largest_same_boundary(table, at, r, plan, thousandths(theta_lower), in.theta_upper);
    // The plan is moved from here on, so the upper end of θ_L, which compares against it, has to
    // be computed before this line.
    Evaluated out{std::move(plan), {}, {}, r, upper};
    out.poor = out.plan.operating(in.p0);
    out.good = out.plan.operating(in.p1);
    return out;
}

// Sizes are tried in rising order, and within a size the final counts r in rising order; the first
// pair that meets both limits is returned, which makes the size the smallest. For each r the
// lowest θ_L that holds the level is used, since it stops the fewest paths and so leaves the most
// power.
std::expected<Searched, ComputeError> search_until(const PpInputs& in,
                                                   std::optional<std::uint64_t> fixed_n_max,
                                                   std::optional<double> fixed_theta_lower,
                                                   std::optional<double> fixed_theta_target,
                                                   double alpha, double goal,
                                                   const CancelHook& cancelled) {
    // The type I error, a sum of the paths that accept, keeps its digits
    // relative to a small alpha: its allowance is relative (realised_level).
    const double level = alpha * (1 + realised_level::tie);
    const double target = goal - slack;
    // Starts one past the first look, the smallest size evaluate() accepts.
    std::uint64_t lo = in.first_look + 1;
    std::uint64_t hi = enumeration_cap;
    // Narrows the range to the one fixed size. A size outside the range empties it: fixed at 8
    // with a first look at 10, lo is 11 and hi is 8, and the search is refused below.
    if (fixed_n_max) {
        lo = std::max(*fixed_n_max, lo);
        hi = std::min(*fixed_n_max, hi);
    }
    if (lo > hi) return std::unexpected(no_design(hi, alpha, goal, in));
    // Built once up to hi and shared by all sizes in the loop.
    const BinomTable good(hi, in.p1);
    std::uint64_t examined = 0;
    for (std::uint64_t n = lo; n <= hi; ++n) {
        if (cancelled()) return std::unexpected(ComputeError::cancelled());
        const std::vector<std::uint64_t> at = looks(in, n);
        std::vector<std::int64_t> counts;
        if (fixed_theta_target) {
            // An entered θ_T determines the final count, so there is a single candidate per size.
            counts.push_back(final_count(in, n, *fixed_theta_target));
        } else {
            // P(X > n) is 0: no count beyond n, whatever the target.
            const auto total = static_cast<std::int64_t>(n);
            // Keeps the counts whose chance of more than r responses at p₁, without interim looks,
            // reaches the goal. That chance falls as r grows, so the first miss ends the list. For
            // n = 10, p₁ = 0.5 and a goal of 0.9 it is 0.945 at r = 2 and 0.828 at r = 3, leaving
            // 0, 1 and 2.
            for (std::int64_t r = 0; r < total && 1.0 - good.cdf_at(n, r) >= target; ++r)
                counts.push_back(r);
        }
        std::optional<PpTable> table;
        for (const std::int64_t r : counts) {
            // A count of −1 would accept the treatment with no responses at all.
            if (r < 0) continue;
            if (cancelled()) return std::unexpected(ComputeError::cancelled());
            // Counted across all sizes and not reset per size, so the cap bounds the work of the
            // whole search.
            if (++examined > candidate_cap)
                return std::unexpected(candidate_cap_reached(n, alpha, goal, in));
            // The counts arrive in rising order, so one table per size can be raised from count to
            // count instead of being rebuilt. It depends on n and the looks, so it is not carried
            // to the next size.
            if (table && table->final_count() <= r)
                table->raise_final_count(r);
            else
                table.emplace(in.a0, in.b0, at, n, r);
            // The helpers below read the table by reference and must run only after it has been
            // set to r.
            const auto plan_at = [&](std::int64_t k) {
                return plan_from(*table, at, r, static_cast<double>(k) / 1000.0, in.theta_upper);
            };
            const auto type_one = [&](std::int64_t k) {
                return plan_at(k).operating(in.p0).reject;
            };
            const auto power = [&](std::int64_t k) { return plan_at(k).operating(in.p1).reject; };
            std::int64_t k = 0;
            if (fixed_theta_lower) {
                // Rounded to a thousandth that the evaluation accepts.
                k = std::clamp<std::int64_t>(thousandths(*fixed_theta_lower), 1, 999);
                // Leaves this size altogether: a larger r makes acceptance harder, so no later
                // count can regain the power.
                if (power(k) < target) break;
            } else {
                // 999 is the strictest futility rule on the grid. If it still exceeds the level,
                // no θ_L helps at this r, but a larger r may, hence the next count and not the
                // next size.
                if (type_one(999) > level) continue;
                // k = 1 stops the least and so has the most power on the grid; a miss here rules
                // out the larger counts as well.
                if (power(1) < target) break;
                std::int64_t low = 1;
                std::int64_t high = 999;
                while (low < high) {
                    const std::int64_t mid = (low + high) / 2;
                    if (type_one(mid) > level)
                        low = mid + 1;
                    else
                        high = mid;
                }
                k = low;
            }
            // Both limits are tested on the chosen plan because neither branch covered both: the
            // entered θ_L was checked for power only, and the bisection looked at the level only.
            const StagePlan plan = plan_at(k);
            if (plan.operating(in.p0).reject > level || plan.operating(in.p1).reject < target)
                continue;
            Searched out;
            out.n_max = n;
            out.r = r;
            out.theta_lower = static_cast<double>(k) / 1000.0;
            out.theta_lower_upper = largest_same_boundary(*table, at, r, plan, k, in.theta_upper);
            const auto total = static_cast<std::int64_t>(n);
            // The final count is r for any θ_T from posterior(r) up to, but not including,
            // posterior(r + 1). With posteriors 0.9213 and 0.9568 the thousandths run from 0.922
            // to 0.956. The 1e-9 keeps a value a rounding error above a whole thousandth from
            // being pushed to the next one.
            const double low_edge = r < 0 ? -1e-9 : 1000.0 * posterior(in, r, n) - 1e-9;
            const double high_edge =
                r + 1 > total ? 999.999999999 : 1000.0 * posterior(in, r + 1, n) - 1e-9;
            out.theta_target = fixed_theta_target ? *fixed_theta_target
                                                  : std::max(std::ceil(low_edge), 1.0) / 1000.0;
            out.theta_target_upper = std::min(std::ceil(high_edge) - 1.0, 999.0) / 1000.0;
            // No thousandth may give this count (a posterior above about
            // 0.997 at a level of a few thousandths): the posterior itself does.
            if (!fixed_theta_target && final_count(in, n, out.theta_target) != r) {
                // With posteriors 0.9973 and 0.9979 the rounded-up 0.998 would give a higher
                // count. The posterior at r works because final_count does not count equality as
                // exceeding, and the interval shrinks to that one value.
                out.theta_target = posterior(in, r, n);
                out.theta_target_upper = out.theta_target;
            }
            return out;
        }
    }
    return std::unexpected(no_design(hi, alpha, goal, in));
}

}  // namespace sorvelt::phase2::predictive_probability
