/*
 * Estimates the power of a replicate crossover under widening bioequivalence limits by simulating
 * studies and taking the share that pass. The power calculation checks choices and inputs in a
 * fixed order, builds the widening rule and one of two study models, then gives the run's
 * simulation a function that draws one study and judges it. The derived rows rebuild the same rule
 * and models to report the limits and degrees of freedom, but leave out what they cannot compute
 * instead of refusing. Layouts, conversions and the contrast model come from the shared scaled_be
 * helpers, and the class adds no state of its own.
 */
#include "methods/pharma/abel_ema/abel_ema.hpp"

#include <cmath>
#include <variant>

#include "core/base/programming_error.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/sim/simulation.hpp"
#include "methods/pharma/scaled_be_schema.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::pharma {
namespace {

using i18n::Arg;

// The CV is the form a user may enter and the SD is the one the power reads. Both ids go to the
// shared conversions, which need to know the pair they translate between.
constexpr std::string_view cv_id = "cv_within";
constexpr std::string_view sd_id = "sd_within";

// Gives true for the analysis of variance, also when no analysis is chosen, false for subject
// contrasts, and a refusal for any other id. Callers must test the result for an error first and
// then read the bool inside: testing the result alone is true for contrasts too.
std::expected<bool, ComputeError> by_anova(const IdMap<std::string>& choices) {
    const auto found = choices.find("analysis");
    const std::string_view analysis =
        found == choices.end() ? std::string_view("anova") : std::string_view(found->second);
    if (analysis == "anova") return true;
    if (analysis == "contrasts") return false;
    return std::unexpected(inputs::refused(
        "analysis", i18n::render("kernel.pharma-abel-ema.refusal.analysis",
                                 "`{other}` is not one of the analyses",
                                 {{"other", Arg::from(analysis)}})));
}

// Falls back to trtr_rtrt when no design is chosen and passes an unknown id through unchanged, for
// the caller to refuse. The view may point into the map's own string, so it must not outlive the
// choices.
std::string_view design_of(const IdMap<std::string>& choices) {
    const auto found = choices.find("design");
    return found == choices.end() ? std::string_view("trtr_rtrt") : found->second;
}

// The study's summary by either model: a variant so that the replicate
// calls the one draw without a branch on a flag it would test each time.
using Model = std::variant<abel_ema::AnovaModel, scaled_be::ContrastModel>;

}  // namespace

std::string_view AbelEma::id() const {
    return "pharma-abel-ema";
}

// The percentages quoted for the cap follow from the rule: a CV of 50% is an SD of sqrt(ln 1.25) =
// 0.4724, times 0.760 gives 0.3590, and exp(±0.3590) is 0.6984 and 1.4319. They are fixed text and
// do not follow the k or cap a user enters.
MethodMeta AbelEma::metadata() const {
    return MethodMeta{
        "pharma-abel-ema",
        "M18",
        "Average bioequivalence with expanding limits — EMA, highly variable drugs",
        "Sizes a replicate crossover to show bioequivalence of a highly variable drug under the "
        "EMA's rule: the 90% confidence interval of the ratio within limits widened to "
        "exp(±0.760 s_WR) when the reference's within-subject CV exceeds 30%, capped at "
        "69.84–143.19% from a CV of 50%, with the point estimate within 0.80–1.25. The power is "
        "simulated, by the guideline's analysis of variance or by subject contrasts.",
        {"average bioequivalence with expanding limits", "ABEL", "scaled average bioequivalence",
         "widened acceptance range", "highly variable drug", "HVD", "bioequivalence", "Cmax",
         "replicate design", "partial replicate", "EMA", "69.84"},
        {"pharma", "bioequivalence", "crossover", "replicated", "simulation", "log-scale"},
        Maturity::validated,
    };
}

std::span<const std::string_view> AbelEma::admitted_modifiers() const {
    return admitted::dropout_only;
}

// Both analyses estimate power from random draws, so the size search has to be the one meant for a
// noisy power, whatever the choices are.
SizeSearch AbelEma::size_search(const IdMap<std::string>&) const {
    return SizeSearch::monte_carlo;
}

std::string_view AbelEma::effect_param() const {
    return "log_ratio";
}

// Zero on the log scale, that is a true ratio of 1.
std::optional<EffectNull> AbelEma::effect_null() const {
    return 0.0;
}

// The checks run from the choices through the rule's inputs to the size, and the first failure is
// returned, so their order decides which message a user sees when several inputs are wrong.
std::expected<double, ComputeError> AbelEma::power(const PowerContext& ctx) const {
    const std::string_view design = design_of(ctx.choices);
    if (const auto known = scaled_be::design_id(design); !known)
        return std::unexpected(known.error());
    const auto anova = by_anova(ctx.choices);
    if (!anova) return std::unexpected(anova.error());
    const auto cv_switch = inputs::required(ctx.nums, "cv_switch");
    if (!cv_switch) return std::unexpected(cv_switch.error());
    const auto cv_cap = inputs::required(ctx.nums, "cv_cap");
    if (!cv_cap) return std::unexpected(cv_cap.error());
    // Equal values are accepted. A switch above the cap would make the widening stop at a smaller
    // CV than the one at which it starts.
    if (*cv_switch > *cv_cap) {
        return std::unexpected(inputs::refused(
            "cv_cap",
            i18n::render("kernel.pharma-abel-ema.refusal.cv_cap",
                         "the coefficient of variation at which the limits stop widening ({cap}) "
                         "must not be below the one at which they start ({switch})",
                         {{"cap", Arg::num(*cv_cap)}, {"switch", Arg::num(*cv_switch)}})));
    }
    const auto theta = inputs::required(ctx.nums, "log_ratio");
    if (!theta) return std::unexpected(theta.error());
    const auto sd = inputs::required(ctx.nums, sd_id);
    if (!sd) return std::unexpected(sd.error());
    const auto k = inputs::required(ctx.nums, "k_regulatory");
    if (!k) return std::unexpected(k.error());
    // The rule compares CVs at the switch but caps an SD, so the cap alone is converted: 0.5
    // becomes sqrt(ln(1 + 0.25)), about 0.472. log1p keeps its precision when the CV is small.
    const abel_ema::WideningRule rule{*k, *cv_switch, std::sqrt(std::log1p(*cv_cap * *cv_cap))};
    const auto n = inputs::required(ctx.sizes, scaled_be::size_axis);
    if (!n) return std::unexpected(n.error());
    const auto layout = scaled_be::Layout::make(design, *n);
    if (!layout) return std::unexpected(layout.error());
    const double alpha = ctx.analysis.alpha;

    Model model;
    double t = 0;
    // The model and its t quantile depend on the design and the assumptions, not on any one draw,
    // so both are worked out once before the simulation. The references to the variant's content
    // stay valid because the model is not assigned again.
    if (*anova) {
        model = abel_ema::AnovaModel::make(*layout, *theta, *sd);
        const auto& m = std::get<abel_ema::AnovaModel>(model);
        t = scaled_be::quantiles(alpha, m.df, m.df_wr).t;
    } else {
        // There is one within-subject SD among the inputs, so it is passed for both SD arguments
        // of the contrast model.
        model = scaled_be::ContrastModel::make(*layout, false, *theta, *sd, *sd, 0);
        const auto& m = std::get<scaled_be::ContrastModel>(model);
        t = scaled_be::quantiles(alpha, m.df, m.df_wr).t;
    }
    // Thrown, not returned as a refusal, because no user input can cause it: the caller forgot to
    // supply the simulation. Coming after the input checks, it leaves refusals available without a
    // simulation.
    if (ctx.simulation == nullptr)
        throw ProgrammingError("pharma-abel-ema: the power needs the run's simulation");
    // Runs for each simulated study: draw its summary, then judge it against the widened limits.
    // The model and the rule are captured by reference, which holds because the outcome is ready
    // before this function returns.
    const auto outcome = ctx.simulation->run([&model, t, &rule](sim::Rng& rng) {
        const scaled_be::Draw d =
            std::visit([&rng](const auto& m) { return m.draw(rng); }, model);
        return abel_ema::passes(d, t, rule);
    });
    if (!outcome) return std::unexpected(outcome.error());
    return outcome->estimate;
}

std::optional<SizeNote> AbelEma::power_ceiling(const PowerContext& ctx,
                                               std::string_view axis) const {
    return scaled_be::power_ceiling(ctx, axis);
}

std::expected<std::optional<double>, ComputeError> AbelEma::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return scaled_be::to_canonical(group, variant, values, cv_id, sd_id);
}

std::optional<std::vector<IdValue>> AbelEma::from_canonical(std::string_view group,
                                                            std::string_view variant,
                                                            const Values& values) const {
    return scaled_be::from_canonical(group, variant, values, cv_id, sd_id);
}

// Builds the rows in a fixed order: allocation, limits, degrees of freedom. A missing input or an
// impossible layout shortens the list and raises no error.
std::vector<DerivedExtra> AbelEma::derived_extras(const Values& values,
                                                  const IdMap<double>& sizes) const {
    const std::string_view design = values.choice("design", "trtr_rtrt");
    std::vector<DerivedExtra> rows = scaled_be::allocation_rows(design, sizes);
    const auto sd = values.num(sd_id);
    const auto k = values.num("k_regulatory");
    const auto cv_switch = values.num("cv_switch");
    const auto cv_cap = values.num("cv_cap");
    if (sd && k && cv_switch && cv_cap) {
        const abel_ema::WideningRule rule{*k, *cv_switch,
                                          std::sqrt(std::log1p(*cv_cap * *cv_cap))};
        // Puts the assumed variance where a study would put its estimate. For a CV of 40% the SD
        // is 0.385, the limit 0.76 x 0.385 = 0.293 on the log scale, and the rows show 1.340 and
        // 0.746.
        const double limit = std::exp(rule.limit(*sd * *sd));
        // The exponential can overflow to infinity or shrink to zero with extreme inputs, and the
        // reciprocal below would then be 0 or infinite; neither row is shown in that case.
        if (std::isfinite(limit) && limit > 0) {
            rows.push_back({"limit_upper",
                            i18n::render("kernel.pharma-abel-ema.derived.limit_upper",
                                         "Upper acceptance limit at the assumed reference CV (the "
                                         "lower is its reciprocal)"),
                            limit});
            rows.push_back({"limit_lower",
                            i18n::render("kernel.pharma-abel-ema.derived.limit_lower",
                                         "Lower acceptance limit at the assumed reference CV"),
                            1 / limit});
        }
    }
    const auto n = sizes.find(scaled_be::size_axis);
    if (n == sizes.end()) return rows;
    // A fractional size is rounded up to whole subjects, less a tiny allowance for the noise of a
    // search: 24.0000000001 stays 24 while 24.2 becomes 25.
    const auto layout = scaled_be::Layout::make(design, std::ceil(n->second - 1e-9));
    if (!layout) return rows;
    // No refusal is possible here, so any analysis other than anova is shown with the degrees of
    // freedom of the contrasts.
    const bool anova = values.choice("analysis", "anova") == "anova";
    // The log ratio and SD passed here do not matter, as the rows read nothing but degrees of
    // freedom. For the analysis of variance those are (P - 1)(N - 1) - 1, so 24 subjects over four
    // periods give 3 x 23 - 1 = 68. The local name hides the function by_anova above.
    const auto by_anova = abel_ema::AnovaModel::make(*layout, 0, 1);
    const auto by_contrasts = scaled_be::ContrastModel::make(*layout, false, 0, 1, 1, 0);
    rows.push_back({"df_interval",
                    i18n::render("kernel.pharma-abel-ema.derived.df_interval",
                                 "Degrees of freedom of the confidence interval"),
                    anova ? by_anova.df : by_contrasts.df});
    rows.push_back({"df_reference",
                    i18n::render("kernel.pharma-abel-ema.derived.df_reference",
                                 "Degrees of freedom of the reference's within-subject variance"),
                    anova ? by_anova.df_wr : by_contrasts.df_wr});
    return rows;
}

std::vector<Reference> AbelEma::references() const {
    return {
        {"ema2010be",
         "European Medicines Agency, Committee for Medicinal Products for Human Use. Guideline on "
         "the Investigation of Bioequivalence. CPMP/EWP/QWP/1401/98 Rev. 1/Corr. London: EMA; "
         "2010. §4.1.8 and §4.1.10."},
        {"ema2025m13a",
         "European Medicines Agency. Considerations regarding the implementation of ICH M13A on "
         "bioequivalence for immediate-release solid oral dosage forms. EMA/531548/2024. "
         "Amsterdam: EMA; 2025."},
        scaled_be::tothfalusi2012_reference(),
        scaled_be::schuetz2022_reference(),
        {"wonnemann2015",
         "Wonnemann M, Frömke C, Koch A. Inflation of the type I error: investigations on "
         "regulatory recommendations for bioequivalence of highly variable drugs. Pharm Res. "
         "2015;32(1):135-143."},
        {"labes2016",
         "Labes D, Schütz H. Inflation of type I error in the evaluation of scaled average "
         "bioequivalence, and a method for its control. Pharm Res. 2016;33(11):2805-2814."},
    };
}

}  // namespace sorvelt::pharma
