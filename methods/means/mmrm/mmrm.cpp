#include "methods/means/mmrm/mmrm.hpp"

#include <cmath>
#include <cstddef>
#include <optional>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/noncentral_t.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/means/mmrm_inflation.hpp"
#include "methods/means/multi_arm_targets.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/outcome_params.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::means {
namespace {

using i18n::Arg;
using reads::num_or_nan;

using mmrm::size_axis;

// Nothing when the profile never rises by more than 1e-12; otherwise the
// refusal naming the first visit that does and the one before it.
std::optional<ComputeError> rising_visit(std::span<const double> retention) {
    for (std::size_t k = 1; k < retention.size(); ++k) {
        if (retention[k] > retention[k - 1] + 1e-12) {
            return ComputeError::invalid_parameter(
                "retention",
                i18n::render("kernel.means-mmrm-last-visit.refusal.retention",
                             "retention cannot rise: visit {visit} is {value} against {previous} "
                             "at visit {previous_visit}",
                             {{"visit", Arg::integer(static_cast<std::int64_t>(k + 1))},
                              {"value", Arg::num(retention[k])},
                              {"previous", Arg::num(retention[k - 1])},
                              {"previous_visit", Arg::integer(static_cast<std::int64_t>(k))}}));
        }
    }
    return std::nullopt;
}

}  // namespace

std::string_view Mmrm::id() const {
    return "means-mmrm-last-visit";
}

MethodMeta Mmrm::metadata() const {
    return MethodMeta{
        "means-mmrm-last-visit",
        "M1",
        "Repeated measures with dropout (MMRM), compared at the last visit",
        "Sizes a longitudinal trial whose analysis uses every visit rather than only the last, "
        "from the fraction of participants expected to remain at each one. Earlier visits carry "
        "information about the measurement a dropout missed, so the trial costs less than a "
        "completers analysis — how much less depends on the correlation.",
        {"MMRM", "mixed model for repeated measures", "longitudinal", "repeated measures",
         "dropout", "attrition", "missing at random", "retention", "last visit"},
        {"means", "continuous", "parallel", "longitudinal", "repeated-measures"},
        Maturity::beta,
    };
}

ParameterSchema Mmrm::schema() const {
    ParameterSchema s;
    s.params = {
        ParamSpec::integer("visits", "Number of post-baseline visits",
                           "How many times the outcome is measured after randomisation, counting "
                           "the final one the treatment effect is judged at. Baseline is not one "
                           "of these.",
                           Dimension::count, Bounds{2.0, 64.0, false, false})
            .with_default(ParamValue::integer(4))
            .with_typical("more than about twelve visits adds little", 2, 12),
        ParamSpec::vector("retention", "Fraction still in follow-up at each visit",
                          "The proportion of randomised participants expected to provide a "
                          "measurement at each visit, counting from the first post-baseline one. "
                          "It must not increase: dropout here is monotone, so 1, 0.9, 0.85, 0.8 "
                          "is a profile and 1, 0.8, 0.9, 0.8 is not. All ones means no dropout.",
                          Dimension::probability, Bounds{0.0, 1.0, true, false}, "visits",
                          "Visit {i}", 1.0)
            .with_default(ParamValue::vector({1, 1, 1, 1})),
        ParamSpec::real("correlation", "Correlation between adjacent visits",
                        "How strongly consecutive measurements on the same participant agree. "
                        "This is what makes a dropout's earlier visits worth keeping: at zero "
                        "correlation the analysis is worth no more than a completers analysis, "
                        "and the stronger it is the less dropout costs.",
                        Dimension::dimensionless, Bounds{0.0, 1.0, false, true})
            .with_default(ParamValue::real(0.6))
            .with_typical("clinical measurements repeated over months", 0.3, 0.8),
        ParamSpec::real("standardised_effect", "Standardised effect at the last visit",
                        "The treatment difference at the final visit divided by the standard "
                        "deviation there.",
                        Dimension::dimensionless, Bounds{})
            .with_default(ParamValue::real(0.5))
            .in_variant("effect", "standardised"),
        ParamSpec::real("mean_difference", "Treatment difference at the last visit",
                        "The difference between the arms' mean outcomes at the final visit, in "
                        "the units of the outcome.",
                        Dimension::outcome_scale, Bounds{})
            .with_default(ParamValue::real(0.5))
            .in_variant("effect", "raw"),
        // No default: a difference in the outcome's units says nothing without
        // the outcome's own spread, so the raw entry refuses it as missing.
        outcome_params::sd("Standard deviation at the last visit",
                           "The within-arm standard deviation of the outcome at the final visit.",
                           std::nullopt)
            .in_variant("effect", "raw"),
        params::choice(
            "correlation_structure", "Correlation structure",
            "How the correlation between two visits falls away as they get further apart. "
            "Autoregressive is the usual assumption for clinical measurements over time; compound "
            "symmetry takes every pair of visits equally correlated and is the more conservative "
            "of the two for a distant last visit.",
            {ChoiceOption::make("ar1", "Autoregressive — correlation decays with the gap",
                                "Adjacent visits correlate at the entered value, visits two apart "
                                "at its square, and so on."),
             ChoiceOption::make("compound_symmetry",
                                "Compound symmetry — every pair equally correlated",
                                "One correlation for every pair of visits, however far apart.")},
            "ar1"),
        params::choice(
            "method", "Test",
            "Lu, Luo and Chen give both. The t test accounts for estimating the variance and is "
            "what they recommend; the normal test is the large-sample form their z column "
            "tabulates, and is a participant or two smaller.",
            {ChoiceOption::make("t", "t test (recommended)",
                                "Exact noncentral t on the trial's own degrees of freedom."),
             ChoiceOption::make("normal", "Normal test",
                                "Treats the variance as known; Lu's z column.")},
            "t"),
        z_approx::tails_spec("Lu's tables are two-sided at 0.05, which is the usual shape "
                             "for a treatment comparison at the last visit."),
    };

    ParameterisationGroup effect;
    effect.id = "effect";
    effect.label = "Effect size";
    effect.help =
        "The treatment difference at the final visit, standardised or in outcome units. Only the "
        "last visit's effect enters: the earlier ones contribute information, not signal.";
    effect.default_variant = "raw";
    effect.canonical_variant = "standardised";
    effect.variants = {
        ParameterisationVariant::make("standardised", "Standardised effect",
                                      "The difference over the standard deviation.",
                                      {"standardised_effect"}),
        ParameterisationVariant::make("raw", "Difference and standard deviation",
                                      "In the units of the outcome.", {"mean_difference", "sd"}),
    };
    s.groups.push_back(std::move(effect));

    s.size_axes.push_back(
        SizeAxis::participants(size_axis, "Participants randomised in total, across both arms"));
    s.targets = multi_arm::targets(
        "Sizing to a confidence-interval half-width for the difference at the last visit is well "
        "defined, but no source on disk works an example of it, so it is not offered rather than "
        "offered unchecked.",
        "The visits are entered as a count and a retention profile rather than as calendar "
        "times, so there is no duration for the solver to vary.");
    return s;
}

std::span<const std::string_view> Mmrm::admitted_modifiers() const {
    return admitted::allocation_only;
}

std::string_view Mmrm::effect_param() const {
    return "standardised_effect";
}

std::expected<double, ComputeError> Mmrm::power(const PowerContext& ctx) const {
    const auto retention = ctx.vector("retention");
    if (!retention) return std::unexpected(retention.error());
    const auto delta = inputs::required(ctx.nums, "standardised_effect");
    if (!delta) return std::unexpected(delta.error());
    const auto rho = inputs::required(ctx.nums, "correlation");
    if (!rho) return std::unexpected(rho.error());
    const auto total = inputs::required(ctx.sizes, size_axis);
    if (!total) return std::unexpected(total.error());
    if (auto rising = rising_visit(*retention)) return std::unexpected(std::move(*rising));
    const std::optional<double> phi =
        mmrm::inflation_factor(*retention, ctx.choice("correlation_structure", "ar1"), *rho);
    if (!phi) {
        return std::unexpected(ComputeError::invalid_parameter(
            "correlation",
            i18n::render("kernel.means-mmrm-last-visit.refusal.correlation",
                         "this retention profile and correlation give no information about the "
                         "last visit; check that the correlation is below 1 and the profile does "
                         "not fall to zero")));
    }
    const double a = reads::allocation_ratio(ctx.nums);
    if (!(a > 0)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "allocation_ratio",
            i18n::render("kernel.means-mmrm-last-visit.refusal.allocation_ratio",
                         "the allocation ratio must be positive")));
    }
    if (!(*total >= 2)) {
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(size_axis),
            i18n::render("kernel.means-mmrm-last-visit.refusal.participants_total",
                         "a two-arm trial needs at least two participants")));
    }
    const double control = *total / (a + 1);
    const double treatment = *total - control;
    const double se = std::sqrt(*phi / treatment + *phi / control);
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());

    const double alpha = ctx.analysis.alpha;
    const double shift = std::fabs(*delta) / se;
    if (ctx.choice("method", "t") == "normal") {
        return dist::norm_cdf(shift - dist::norm_quantile(1 - (*one_sided ? alpha : alpha / 2)));
    }
    const double df = *total - 2;
    if (!(df >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(size_axis),
            i18n::render("kernel.means-mmrm-last-visit.refusal.participants_total.t_test",
                         "at least three participants are needed for the t test")));
    }
    // One-sided, only the tail of the effect's direction rejects.
    if (*one_sided) return 1 - dist::nct_cdf(dist::t_quantile(1 - alpha, df), df, shift);
    return dist::nct_outside(dist::t_quantile(1 - alpha / 2, df), df, shift);
}

std::expected<std::optional<double>, ComputeError> Mmrm::to_canonical(std::string_view group,
                                                                      std::string_view variant,
                                                                      const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "standardised") return values.num("standardised_effect");
    if (variant == "raw") {
        const auto difference = values.num("mean_difference");
        const auto sd = values.num("sd");
        if (!difference || !sd || !(*sd > 0)) return std::nullopt;
        return *difference / *sd;
    }
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

std::optional<std::vector<IdValue>> Mmrm::from_canonical(std::string_view group,
                                                         std::string_view variant,
                                                         const Values& values) const {
    const auto delta = values.num("standardised_effect");
    if (group != "effect" || !delta) return std::nullopt;
    if (variant == "standardised") return std::vector<IdValue>{{"standardised_effect", *delta}};
    if (variant == "raw") {
        const auto sd = values.num("sd");
        if (!sd) return std::nullopt;
        return std::vector<IdValue>{{"mean_difference", *delta * *sd}};
    }
    return std::nullopt;
}

std::vector<DerivedExtra> Mmrm::derived_extras(const Values& values,
                                               const IdMap<double>& sizes) const {
    const auto retention = values.vector("retention");
    if (!retention) return {};
    std::vector<DerivedExtra> rows;
    const std::optional<double> phi =
        mmrm::inflation_factor(*retention, values.choice("correlation_structure", "ar1"),
                               num_or_nan(values.nums, "correlation"));
    if (phi) {
        rows.push_back({"inflation_factor",
                        i18n::render("kernel.means-mmrm-last-visit.derived.inflation_factor",
                                     "Variance inflation from dropout, Lu's phi — the multiple of "
                                     "the complete-data size this design needs"),
                        *phi});
        if (!retention->empty() && retention->back() > 0) {
            const double last = retention->back();
            rows.push_back(
                {"completers_inflation",
                 i18n::render("kernel.means-mmrm-last-visit.derived.completers_inflation",
                              "What a completers analysis would need instead, 1 / retention at "
                              "the last visit"),
                 1 / last});
            rows.push_back(
                {"saving_versus_completers",
                 i18n::render("kernel.means-mmrm-last-visit.derived.saving_versus_completers",
                              "Percent of the trial saved by analysing every visit rather than "
                              "only the last"),
                 (1 - last * *phi) * 100});
        }
    }
    const auto size = sizes.find(size_axis);
    if (size == sizes.end()) return rows;
    const arm_counts::TotalSplit arms =
        arm_counts::split_total(size->second, reads::allocation_ratio(values.nums));
    rows.push_back({"participants_control",
                    i18n::render("kernel.means-mmrm-last-visit.derived.participants_control",
                                 "Participants randomised to control"),
                    arms.control});
    rows.push_back({"participants_treatment",
                    i18n::render("kernel.means-mmrm-last-visit.derived.participants_treatment",
                                 "Participants randomised to treatment"),
                    arms.treatment});
    return rows;
}

std::vector<Reference> Mmrm::references() const {
    return {
        {"lu2008",
         "Lu K, Luo X, Chen P-Y. Sample size estimation for repeated measures analysis in "
         "randomized clinical trials with missing data. Int J Biostat. 2008;4(1):Article 9."},
        {"lu2009",
         "Lu K, Mehrotra DV, Zov G. Sample size determination for constrained longitudinal data "
         "analysis. Stat Med. 2009;28(4):679-699."},
    };
}

}  // namespace sorvelt::means
