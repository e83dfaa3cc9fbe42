/*
 * Turns a request about a three-stage single-arm trial into either a searched design or the
 * properties of an entered one. The search path goes through design(), which checks the rates and
 * the power goal, refuses searches that would run too long, and picks one candidate from the list
 * that candidates_until returns. The evaluation path goes through entered(), which reads sizes and
 * critical counts and has plan() check them before power() and derived_extras() ask the plan for
 * exact probabilities. Failures travel as ComputeError values, and the first one met ends the
 * call. The methods are const and share no state beyond their arguments.
 */
#include "methods/phase2/three_stage/three_stage.hpp"

#include <cmath>
#include <string>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/phase2/realised_level.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::phase2 {
namespace {

using i18n::Arg;
using three_stage::first_axis;
using three_stage::second_axis;
using three_stage::total_axis;

// A free search is refused beyond this single-stage size w².
constexpr double longest_enumeration = 170;

// The rates stay beside the plan because the plan holds only sizes and critical counts; each
// caller picks the rate at which to evaluate it.
struct Entered {
    Rates rates;
    StagePlan plan;
};

// An entered design, read in the order the power reads it.
std::expected<Entered, ComputeError> entered(const IdMap<double>& nums,
                                             const IdMap<double>& sizes) {
    // Each read returns at once on failure, so with several bad inputs only the first in this
    // order is reported.
    const auto r = rates(nums);
    if (!r) return std::unexpected(r.error());
    // The last arguments 3, 1 and 2 are the smallest positive whole numbers that can satisfy n₁ <
    // n₂ < n; the ordering itself is checked later in plan().
    const auto n = whole_size(sizes, total_axis, 3);
    if (!n) return std::unexpected(n.error());
    const auto n1 = whole_size(sizes, first_axis, 1);
    if (!n1) return std::unexpected(n1.error());
    const auto n2 = whole_size(sizes, second_axis, 2);
    if (!n2) return std::unexpected(n2.error());
    const auto r1 = whole_count(nums, "critical_count_1");
    if (!r1) return std::unexpected(r1.error());
    const auto r2 = whole_count(nums, "critical_count_2");
    if (!r2) return std::unexpected(r2.error());
    const auto r3 = whole_count(nums, "critical_count");
    if (!r3) return std::unexpected(r3.error());
    // Mind the argument order: plan() takes the first two looks before the maximum, while the
    // reads above start with the maximum.
    auto built = three_stage::plan(*n1, *n2, *n, *r1, *r2, *r3);
    if (!built) return std::unexpected(built.error());
    return Entered{*r, std::move(*built)};
}

// The size of a single-stage test of the two rates at these errors; the
// three-stage maximum runs near 1.35 times it.
double single_stage_size(Rates rates, double alpha, double beta) {
    // Normal approximation with each rate's own standard deviation. For rates 0.1 and 0.3, alpha
    // 0.05 and beta 0.2 the spread is 1.645 × 0.3 + 0.842 × 0.458 ≈ 0.879, w is 0.879 / 0.2 ≈
    // 4.40, and the size is about 19.3.
    const double spread =
        dist::norm_upper_quantile(alpha) * std::sqrt(rates.poor * (1 - rates.poor)) +
        dist::norm_upper_quantile(beta) * std::sqrt(rates.good * (1 - rates.good));
    // The difference is squared in the result, so halving it roughly quadruples the size.
    const double w = spread / (rates.good - rates.poor);
    return w * w;
}

// The refusal is attached to p_good, since a larger difference is one of the ways out it offers.
// Both sizes are rounded only for display: a single-stage size of 180 is shown with a maximum near
// 243.
ComputeError long_enumeration(Rates rates, double single) {
    return inputs::refused(
        "p_good",
        i18n::render(
            "kernel.phase2-three-stage.refusal.p_good.long-enumeration",
            "a three-stage design for p₀ {p0} against p₁ {p1} at these error rates would "
            "have a maximum size near {near}, and enumerating every three-stage design "
            "of that size takes minutes (a single-stage test already needs about "
            "{single} patient{single||s}; the enumeration's cost grows as the fourth power of the "
            "size). Simon's two-stage design sizes this in a moment, or enter a larger "
            "difference, or fix the maximum size to enumerate designs at that size only",
            {{"p0", Arg::real(rates.poor)},
             {"p1", Arg::real(rates.good)},
             {"near", Arg::real(std::round(1.35 * single))},
             {"single", Arg::real(std::round(single))}}));
}

}  // namespace

namespace three_stage {

// Sizes are checked before counts, because each count's upper bound is one of these sizes.
std::expected<StagePlan, ComputeError> plan(std::uint64_t n1, std::uint64_t n2, std::uint64_t n,
                                            std::int64_t r1, std::int64_t r2, std::int64_t r3) {
    // The message arguments take signed integers, hence the cast from the unsigned sizes.
    const auto integer = [](std::uint64_t x) { return Arg::integer(static_cast<std::int64_t>(x)); };
    // Both inequalities are strict, so every stage adds at least one participant. A failure of
    // either one is reported on the second-look size, which takes part in both.
    if (!(n1 < n2 && n2 < n)) {
        return std::unexpected(inputs::refused(
            second_axis,
            i18n::render("kernel.phase2-three-stage.refusal.participants_stage_2",
                         "the cumulative sizes must increase: first stage {n1}, "
                         "second stage {n2}, maximum {n}",
                         {{"n1", integer(n1)}, {"n2", integer(n2)}, {"n", integer(n)}})));
    }
    // One critical count with the inclusive range it must lie in; id names the input to blame.
    struct Count {
        std::string_view id;
        std::int64_t count;
        std::int64_t lower;
        std::uint64_t top;
    };
    // Each count's lower bound is the count before it, so passing the loop proves 0 ≤ r₁ ≤ r₂ ≤
    // r₃. Equal neighbours are allowed. With r₁ = 2 and r₂ = 1, the first entry passes and the
    // second is refused as below 2.
    for (const Count& c :
         {Count{"critical_count_1", r1, 0, n1}, Count{"critical_count_2", r2, r1, n2},
          Count{"critical_count", r3, r2, n}}) {
        // The size is cast so that the comparison stays signed.
        if (c.count < c.lower || c.count > static_cast<std::int64_t>(c.top)) {
            return std::unexpected(inputs::refused(
                c.id, i18n::render("kernel.phase2-three-stage.refusal.critical_count",
                                   "the critical count {count} must lie between {lower} and {top}",
                                   {{"count", Arg::integer(c.count)},
                                    {"lower", Arg::integer(c.lower)},
                                    {"top", integer(c.top)}})));
        }
    }
    // Sizes are cumulative and in look order; derived_extras() relies on that order when it
    // subtracts neighbours.
    return StagePlan::futility_only({n1, n2, n}, {r1, r2, r3});
}

}  // namespace three_stage

std::string_view ThreeStage::id() const {
    return "phase2-three-stage";
}

MethodMeta ThreeStage::metadata() const {
    return MethodMeta{
        "phase2-three-stage",
        "M12",
        "Three-stage phase II design (Chen; Ensign et al.)",
        "Finds the three-stage single-arm design — two interim looks for futility and a final "
        "decision — that keeps the type I and type II errors within their limits while "
        "minimising the expected size under the poor rate or the maximum size, by exact "
        "enumeration; Ensign's form stops the first stage only on a run of failures. Or "
        "evaluates an entered design.",
        {"three-stage", "Chen", "Ensign", "phase II", "optimal design", "minimax", "single-arm",
         "futility"},
        {"phase II", "single-arm", "binary", "exact", "multi-stage"},
        Maturity::validated,
    };
}

std::span<const std::string_view> ThreeStage::admitted_modifiers() const {
    return admitted::dropout_only;
}

// The choices are ignored: both first-stage forms and both criteria go through design().
SizeSearch ThreeStage::size_search(const IdMap<std::string>&) const {
    return SizeSearch::design;
}

std::expected<Design, ComputeError> ThreeStage::design(const PowerContext& ctx, double goal) const {
    const auto r = rates(ctx.nums);
    if (!r) return std::unexpected(r.error());
    const double beta = 1.0 - goal;
    // Written as a negated range test so that a NaN goal is refused along with goals of 0 or 1.
    if (!(beta > 0.0 && beta < 1.0)) {
        return std::unexpected(inputs::refused(
            "power_target", i18n::render("kernel.phase2-three-stage.refusal.power_target",
                                         "the target power must lie strictly between 0 and 1")));
    }
    const double alpha = ctx.analysis.alpha;
    std::optional<std::uint64_t> fixed_n;
    if (const auto it = ctx.sizes.find(total_axis); it != ctx.sizes.end())
        fixed_n = rounded_size(it->second);
    // Any value other than "ensign" selects the general form.
    const bool ensign = ctx.choice("first_stage", "chen") == "ensign";
    // A fixed maximum size skips the length limit, as the search is then confined to that one
    // size.
    if (!fixed_n) {
        const double single = single_stage_size(*r, alpha, beta);
        // The negated comparison also refuses an infinite or NaN size, such as equal rates would
        // give; exactly 170 is still admitted.
        if (!(single <= longest_enumeration)) return std::unexpected(long_enumeration(*r, single));
    }
    // The hook holds ctx by reference, so it must not be kept after this call returns.
    const auto found = three_stage::candidates_until(
        fixed_n, ensign, [&ctx] { return ctx.cancelled(); }, *r, alpha, beta);
    if (!found) return std::unexpected(found.error());
    // A successful result has at least one candidate, since finding none is an error. The list
    // runs in increasing n, so the first entry is the minimax design. The pointer refers into
    // found, which must stay alive and unchanged until the values are copied out.
    const three_stage::Candidate* chosen = &found->front();
    if (ctx.choice("criterion", "optimal") != "minimax") {
        for (const three_stage::Candidate& c : *found) {
            // The margin keeps rounding noise from trading a smaller maximum size for an equal
            // expected size: a candidate lower by only 1e-13 does not replace the current choice.
            if (c.expected_size < chosen->expected_size - 1e-12) chosen = &c;
        }
    }
    Design out;
    // Sizes and counts go out under the names entered() reads, so a found design can be evaluated
    // by power() as if it had been typed in.
    out.sizes.emplace(std::string(total_axis), static_cast<double>(chosen->n));
    out.sizes.emplace(std::string(first_axis), static_cast<double>(chosen->n1));
    out.sizes.emplace(std::string(second_axis), static_cast<double>(chosen->n2));
    out.values = {{"critical_count_1", static_cast<double>(chosen->r1)},
                  {"critical_count_2", static_cast<double>(chosen->r2)},
                  {"critical_count", static_cast<double>(chosen->r3)}};
    return out;
}

std::string_view ThreeStage::effect_param() const {
    return "p_good";
}

std::expected<double, ComputeError> ThreeStage::power(const PowerContext& ctx) const {
    const auto design = entered(ctx.nums, ctx.sizes);
    if (!design) return std::unexpected(design.error());
    // Here reject means rejecting the null hypothesis, that is, accepting the treatment, so its
    // probability at the good rate is the power.
    return design->plan.operating(design->rates.good).reject;
}

std::vector<Warning> ThreeStage::warnings(const PowerContext& ctx) const {
    return realised_level::warnings(*this, ctx);
}

std::vector<DerivedExtra> ThreeStage::derived_extras(const Values& values,
                                                     const IdMap<double>& sizes) const {
    const auto design = entered(values.nums, sizes);
    // An invalid design gives an empty list, with the error dropped; power() returns the same
    // refusal for the same inputs.
    if (!design) return {};
    const StageOperating poor = design->plan.operating(design->rates.poor);
    const StageOperating good = design->plan.operating(design->rates.good);
    // The sizes are cumulative, so stage sizes are differences: 5, 15 and 30 give 10 and 15 added.
    // The unsigned subtraction cannot wrap because plan() accepted only strictly increasing sizes.
    const std::vector<std::uint64_t>& n = design->plan.sizes;
    return {
        {"stage_2_size",
         i18n::render("kernel.phase2-three-stage.derived.stage_2_size",
                      "Participants added in the second stage (n₂)"),
         static_cast<double>(n[1] - n[0])},
        {"stage_3_size",
         i18n::render("kernel.phase2-three-stage.derived.stage_3_size",
                      "Participants added in the third stage (n₃)"),
         static_cast<double>(n[2] - n[1])},
        {"expected_size_null",
         i18n::render("kernel.phase2-three-stage.derived.expected_size_null",
                      "Expected sample size if the treatment is poor, E(N | p₀)"),
         poor.expected_size},
        {"expected_size_alternative",
         i18n::render("kernel.phase2-three-stage.derived.expected_size_alternative",
                      "Expected sample size if the treatment is good, E(N | p₁)"),
         good.expected_size},
        {"pet_stage_1_null",
         i18n::render("kernel.phase2-three-stage.derived.pet_stage_1_null",
                      "Probability of stopping after stage one if the treatment is poor, "
                      "PET₁(p₀)"),
         poor.stopped_by_stage[0]},
        {"pet_null",
         i18n::render("kernel.phase2-three-stage.derived.pet_null",
                      "Probability of stopping by the end of stage two if the treatment is poor, "
                      "PET_all(p₀)"),
         poor.early_stop},
        {"pet_alternative",
         i18n::render("kernel.phase2-three-stage.derived.pet_alternative",
                      "Probability of stopping by the end of stage two if the treatment is good, "
                      "PET_all(p₁)"),
         good.early_stop},
        {"actual_alpha",
         i18n::render("kernel.phase2-three-stage.derived.actual_alpha",
                      "Realised type I error: probability of accepting a treatment whose rate "
                      "is p₀"),
         poor.reject},
    };
}

std::vector<Reference> ThreeStage::references() const {
    return {
        {"chen1997",
         "Chen TT. Optimal three-stage designs for phase II cancer clinical trials. Statistics in "
         "Medicine 1997;16:2701–2711."},
        {"ensign1994",
         "Ensign LG, Gehan EA, Kamen DS, Thall PF. An optimal three-stage design for phase II "
         "clinical trials. Statistics in Medicine 1994;13:1727–1736 — as Ruda §5.4.3 describes "
         "it."},
        {"pass130",
         "PASS Sample Size Software, chapter 130: Three-Stage Phase II Clinical Trials. NCSS."},
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Chapman & Hall/CRC; 2017. §5.4.3, Tables 5.10–5.15."},
    };
}

}  // namespace sorvelt::phase2
