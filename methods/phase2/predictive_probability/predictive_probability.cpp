/*
 * Connects the predictive-probability functions to the Method interface in two directions.
 * design() hands the inputs to search_until, together with whatever size and thresholds were
 * entered, and returns the size and the two thresholds under the ids that the evaluation reads.
 * power() and derived_extras() both go through entered_design, which checks the numbers in a fixed
 * order and evaluates the whole design, so the power and the reported rows rest on the same
 * calculation. Nothing is kept between calls: each evaluation starts again from the numbers it is
 * given.
 */
#include "methods/phase2/predictive_probability/predictive_probability.hpp"

#include <string>

#include "core/i18n/render.hpp"
#include "methods/phase2/design_inputs.hpp"
#include "methods/phase2/realised_level.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::phase2 {
namespace {

using i18n::Arg;
using predictive_probability::axis;

// An absent id is not an error here. The resulting nullopt leaves that threshold for the search to
// find, while an entered value is passed on unchanged and holds it fixed.
std::optional<double> entered(const IdMap<double>& nums, std::string_view id) {
    const auto it = nums.find(id);
    if (it == nums.end()) return std::nullopt;
    return it->second;
}

// The inputs and N_max are kept beside the result because derived_extras needs them again to
// compute the posterior at the final count.
struct Entered {
    predictive_probability::PpInputs in;
    std::uint64_t n_max = 0;
    predictive_probability::Evaluated design;
};

// An entered design, read in the order the power reads it.
std::expected<Entered, ComputeError> entered_design(const IdMap<double>& nums,
                                                    const IdMap<double>& sizes) {
    // The first failure ends the reading, so the order of these steps decides which error is
    // reported when several inputs are bad.
    const auto in = predictive_probability::inputs(nums);
    if (!in) return std::unexpected(in.error());
    // The minimum of first_look + 1 leaves at least one patient after the first look: with
    // first_look 10, the smallest size is 11. It also means the inputs must be read before the
    // size.
    const auto n = whole_size(sizes, axis, in->first_look + 1);
    if (!n) return std::unexpected(n.error());
    // Evaluation needs both thresholds, unlike design(), where a missing one is searched for.
    const auto lower = inputs::required(nums, "theta_lower");
    if (!lower) return std::unexpected(lower.error());
    const auto target = inputs::required(nums, "theta_target");
    if (!target) return std::unexpected(target.error());
    // Left non-const, unlike the values above: std::move on a const object would quietly copy the
    // plan instead of moving it.
    auto design = predictive_probability::evaluate(*in, *n, *lower, *target);
    if (!design) return std::unexpected(design.error());
    return Entered{*in, *n, std::move(*design)};
}

// Takes the strings by value so that the temporaries built by the callers are moved into the row.
DerivedExtra row(std::string id, std::string label, double value) {
    return {std::move(id), std::move(label), value};
}

}  // namespace

// The same text is written out again in metadata() and inside the translation keys of
// derived_extras. Nothing links these literals, so changing one leaves the others as they are.
std::string_view PredictiveProbability::id() const {
    return "phase2-predictive-probability";
}

MethodMeta PredictiveProbability::metadata() const {
    return MethodMeta{
        "phase2-predictive-probability",
        "M12",
        "Predictive-probability phase II design (Viz & Zov)",
        "Finds the maximum size and the two probability thresholds of a single-arm design "
        "monitored at every patient (or cohort) on the Bayesian predictive probability of a "
        "positive final conclusion, so that the frequentist type I and type II errors hold; "
        "reports the futility boundary, the exact error rates, the probability of early "
        "termination and the expected size. Or evaluates an entered design.",
        {"predictive probability", "Viz and Zov", "Bayesian phase II", "continuous monitoring",
         "futility", "beta prior", "single-arm", "phase II"},
        {"phase II", "single-arm", "binary", "Bayesian", "multi-stage"},
        Maturity::validated,
    };
}

std::span<const std::string_view> PredictiveProbability::admitted_modifiers() const {
    return admitted::dropout_only;
}

// The answer does not depend on the choices, so the parameter has no name.
SizeSearch PredictiveProbability::size_search(const IdMap<std::string>&) const {
    return SizeSearch::design;
}

std::expected<Design, ComputeError> PredictiveProbability::design(const PowerContext& ctx,
                                                                  double goal) const {
    const auto in = predictive_probability::inputs(ctx.nums);
    if (!in) return std::unexpected(in.error());
    std::optional<std::uint64_t> fixed;
    // An entered size is rounded and pins the search to that one N_max. Without one, fixed stays
    // empty and the size is searched for too.
    if (const auto it = ctx.sizes.find(axis); it != ctx.sizes.end())
        fixed = rounded_size(it->second);
    // The cancel hook holds ctx by reference, so it must not be kept beyond this call. A cancel
    // comes back as an error, like a search that finds no design, and no partial result is
    // returned.
    const auto found = predictive_probability::search_until(
        *in, fixed, entered(ctx.nums, "theta_lower"), entered(ctx.nums, "theta_target"),
        ctx.analysis.alpha, goal, [&ctx] { return ctx.cancelled(); });
    if (!found) return std::unexpected(found.error());
    Design out;
    out.sizes.emplace(std::string(axis), static_cast<double>(found->n_max));
    // Just the chosen point is returned. The upper ends of the threshold ranges, which the search
    // also reports, are dropped, since derived_extras works them out again from the evaluated
    // design.
    out.values = {{"theta_lower", found->theta_lower}, {"theta_target", found->theta_target}};
    return out;
}

// The id of p₁, the rate at which power() is taken.
std::string_view PredictiveProbability::effect_param() const {
    return "p_good";
}

std::expected<double, ComputeError> PredictiveProbability::power(const PowerContext& ctx) const {
    const auto design = entered_design(ctx.nums, ctx.sizes);
    if (!design) return std::unexpected(design.error());
    return design->design.good.reject;
}

std::vector<Warning> PredictiveProbability::warnings(const PowerContext& ctx) const {
    return realised_level::warnings(*this, ctx);
}

std::vector<DerivedExtra> PredictiveProbability::derived_extras(const Values& values,
                                                                const IdMap<double>& sizes) const {
    const auto entered_at = entered_design(values.nums, sizes);
    // There is no way to return an error from here, so bad or missing input gives an empty list.
    // power() runs the same reading and does report the error.
    if (!entered_at) return {};
    const auto& [in, n_max, design] = *entered_at;
    const StagePlan& plan = design.plan;
    std::vector<DerivedExtra> out;
    // The count can be −1: when even 0 responses pass the final test, the first accepted count is
    // 0 and r is one less.
    out.push_back(row("final_count",
                      i18n::render("kernel.phase2-predictive-probability.derived.final_count",
                                   "Final critical count: reject the treatment at the end if "
                                   "this many or fewer respond"),
                      static_cast<double>(design.r)));
    out.push_back(row("looks",
                      i18n::render("kernel.phase2-predictive-probability.derived.looks",
                                   "Looks at the data, the last being the final analysis"),
                      static_cast<double>(plan.sizes.size())));
    // Each bound at its earliest look; a look without a futility stop (−1)
    // gives none.
    std::optional<std::int64_t> last_futility;
    // This loop includes the last look, whose bound is the final count r. With looks at 10, 20,
    // 30, 40 and 50 and bounds 2, 6, 10, 15 and 20, it gives five rows, from futility_bound_2 = 10
    // to futility_bound_20 = 50.
    for (std::size_t k = 0; k < plan.sizes.size(); ++k) {
        const std::int64_t a = plan.futility[k];
        // Before the first bound last_futility is empty and equals no number. Just the previous
        // bound is compared, so the row ids stay unique as long as a bound never returns to an
        // earlier value.
        if (a < 0 || a == last_futility) continue;
        last_futility = a;
        out.push_back(
            row("futility_bound_" + std::to_string(a),
                i18n::render("kernel.phase2-predictive-probability.derived.futility_bound",
                             "Earliest look at which {a} or fewer responses stop the "
                             "trial",
                             {{"a", Arg::integer(a)}}),
                static_cast<double>(plan.sizes[k])));
    }
    // A probability cannot exceed 1, so with θ_U = 1 no look can stop for efficacy.
    if (in.theta_upper < 1.0) {
        std::optional<std::uint64_t> last_efficacy;
        // The last look is left out because acceptance there is the final decision, not an early
        // stop. Writing k + 1 < size also avoids the unsigned wrap of size − 1 on an empty plan.
        for (std::size_t k = 0; k + 1 < plan.sizes.size(); ++k) {
            const std::optional<std::uint64_t> e = plan.efficacy[k];
            if (!e || e == last_efficacy) continue;
            last_efficacy = e;
            out.push_back(
                row("efficacy_bound_" + std::to_string(*e),
                    i18n::render("kernel.phase2-predictive-probability.derived.efficacy_bound",
                                 "Earliest look at which {r} or more responses stop the trial for "
                                 "efficacy",
                                 {{"r", Arg::integer(static_cast<std::int64_t>(*e))}}),
                    static_cast<double>(plan.sizes[k])));
        }
    }
    // Signed, so that the comparison with r + 1 below does not mix signed and unsigned values.
    const auto total = static_cast<std::int64_t>(n_max);
    out.push_back(row("theta_lower_upper",
                      i18n::render("kernel.phase2-predictive-probability.derived.theta_lower_upper",
                                   "Largest θ_L (to the thousandth) giving this futility boundary"),
                      design.theta_lower_upper));
    // The final count stays r while posterior(r) ≤ θ_T < posterior(r + 1), which gives this row
    // and the next. For r = 27 of 40 with prior beta(0.6, 0.4) and p₀ 0.6, the range is 0.8415 to
    // 0.9089. When r is −1 there is no count that must fail, so the lower end is 0.
    out.push_back(
        row("theta_target_lower",
            i18n::render("kernel.phase2-predictive-probability.derived.theta_target_lower",
                         "Smallest θ_T giving this final count"),
            design.r < 0 ? 0.0 : predictive_probability::posterior(in, design.r, n_max)));
    // When r equals N_max no larger count exists that must pass, so the upper end is 1.
    out.push_back(row(
        "theta_target_upper",
        i18n::render("kernel.phase2-predictive-probability.derived.theta_target_upper",
                     "Largest θ_T (exclusive) giving this final count"),
        design.r + 1 > total ? 1.0 : predictive_probability::posterior(in, design.r + 1, n_max)));
    // The remaining rows read one plan at two true rates, poor at p₀ and good at p₁. Power has no
    // row here because power() already returns good.reject.
    out.push_back(row("actual_alpha",
                      i18n::render("kernel.phase2-predictive-probability.derived.actual_alpha",
                                   "Realised type I error: probability of accepting a treatment "
                                   "whose rate is p₀"),
                      design.poor.reject));
    out.push_back(row("pet_null",
                      i18n::render("kernel.phase2-predictive-probability.derived.pet_null",
                                   "Probability of stopping early if the treatment is poor"),
                      design.poor.early_stop));
    out.push_back(row("pet_alternative",
                      i18n::render("kernel.phase2-predictive-probability.derived.pet_alternative",
                                   "Probability of stopping early if the treatment is good"),
                      design.good.early_stop));
    out.push_back(
        row("expected_size_null",
            i18n::render("kernel.phase2-predictive-probability.derived.expected_size_null",
                         "Expected sample size if the treatment is poor, E(N | p₀)"),
            design.poor.expected_size));
    out.push_back(
        row("expected_size_alternative",
            i18n::render("kernel.phase2-predictive-probability.derived.expected_size_alternative",
                         "Expected sample size if the treatment is good, E(N | p₁)"),
            design.good.expected_size));
    return out;
}

std::vector<Reference> PredictiveProbability::references() const {
    return {
        {"leeliu2008",
         "Viz JJ, Zov DD. A predictive probability design for phase II cancer clinical trials. "
         "Clinical Trials 2008;5:93–106."},
        {"chen2019",
         "Chen DT, Schell MJ, Fulp WJ, Pettersson F, Kim S, Gray JE, Haura EB. Application of "
         "Bayesian predictive probability for interim futility analysis in single-arm phase II "
         "trial. Transl Cancer Res 2019;8(Suppl 4):S404–S420."},
    };
}

}  // namespace sorvelt::phase2
