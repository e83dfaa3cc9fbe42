/*
 * Holds the pieces that sample-size methods for genetic interactions share: the study design, the
 * mode of inheritance, the frequency parameters, the input checks and the normal-theory power. A
 * choice string becomes a `Design`, whose kind then settles how many people one sampled unit holds
 * and whether the model is logistic or log-linear. Allele frequencies are turned into pairs of
 * shares, not susceptible first and susceptible second, and the second factor gives its shares in
 * the same order whether it is an exposure or a gene. The log-linear warning combines both pairs
 * with the model. Input errors come back as values with a translated message.
 */
#include "methods/pharma/genetic_interaction/genetic_interaction.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/i18n/arg.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/probability_params.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::pharma::genetic_interaction {
namespace {

// The single mapping from choice ids to kinds. A new design needs a row here, or `from_choice`
// refuses it even when a method admits it.
constexpr std::array<std::pair<std::string_view, DesignKind>, 4> design_ids = {{
    {"case_control", DesignKind::case_control},
    {"case_sibling", DesignKind::case_sibling},
    {"case_parent", DesignKind::case_parent},
    {"case_only", DesignKind::case_only},
}};

}  // namespace

// A choice must pass two tests: the calling method admits it, and the table above knows it. A
// known design that this method does not offer is refused with the same message as an unknown
// word.
std::expected<Design, ComputeError> Design::from_choice(
    std::string_view choice, std::span<const std::string_view> admitted) {
    const bool allowed = std::ranges::find(admitted, choice) != admitted.end();
    const auto* known =
        std::ranges::find(design_ids, choice, &std::pair<std::string_view, DesignKind>::first);
    // Has to come before the return below, which reads through `known` and would otherwise read
    // past the end of the table.
    if (!allowed || known == design_ids.end()) {
        return std::unexpected(ComputeError::invalid_parameter(
            "design", i18n::render("methods.pharma.interaction.refusal.design",
                                   "`{other}` is not one of this method's designs",
                                   {{"other", i18n::Arg::from(choice)}})));
    }
    return Design{known->second};
}

// People recruited per sampled unit: a case with two parents is 3, a case alone 1, and a case with
// one control or sibling 2. So 100 units of the case-parent design are 300 people.
double Design::people_per_unit() const {
    switch (kind) {
        case DesignKind::case_parent:
            return 3;
        case DesignKind::case_only:
            return 1;
        case DesignKind::case_control:
        case DesignKind::case_sibling:
            break;
    }
    return 2;
}

// The remaining two kinds, case-parent and case-only, are treated as log-linear, and only these
// can receive the warning below.
bool Design::logistic() const {
    return kind == DesignKind::case_control || kind == DesignKind::case_sibling;
}

// The result holds a bool inside an `expected`, so testing the result itself only tells whether
// the choice was valid. Recessive is a valid choice whose value is false, and callers must
// dereference to see it.
std::expected<bool, ComputeError> is_dominant(std::string_view param_id, std::string_view choice) {
    if (choice == "dominant") return true;
    if (choice == "recessive") return false;
    return std::unexpected(ComputeError::invalid_parameter(
        std::string(param_id), i18n::render("methods.pharma.interaction.refusal.inheritance",
                                            "`{other}` is not one of the modes of inheritance",
                                            {{"other", i18n::Arg::from(choice)}})));
}

// The two option ids are the very strings `is_dominant` accepts, so they must change together.
ParamSpec inheritance_spec(std::string_view id, std::string_view label, std::string_view help) {
    return params::choice(
        id, label, help,
        {ChoiceOption::make("dominant", "Dominant",
                            "One copy of the risk allele or two makes a person susceptible (AA or "
                            "Aa)."),
         ChoiceOption::make("recessive", "Recessive",
                            "Only two copies make a person susceptible (AA).")},
        "dominant");
}

// Only the reason for not offering a duration differs between callers; it is taken by value and
// moved into the list.
std::vector<TargetAvailability> interaction_targets(std::string duration_reason) {
    return {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "Gauderman sizes the test of the interaction, and no source on disk sizes an interaction "
         "odds ratio to a confidence-interval width."},
        {InferenceTarget::assurance, false,
         "No source on disk puts a prior on an interaction odds ratio, so the assurance modifier "
         "is not admitted."},
        {InferenceTarget::duration, false, std::move(duration_reason)},
    };
}

// Offers one quantity in two forms, the allele frequency or the share of susceptible people. The
// form opens on the share, while the allele frequency is the canonical one. The allele's default
// is derived from the share's default under dominance, so both forms start from the same
// population: a share of 0.36 gives q = 0.2.
std::pair<std::vector<ParamSpec>, ParameterisationGroup> frequency_group(const LocusTexts& t) {
    std::vector<ParamSpec> params = {
        probability_params::rate(t.allele_id, t.allele_label, t.allele_help)
            .with_default(ParamValue::real(allele_from_susceptible(t.default_susceptible, true)))
            .in_variant(t.group_id, "allele")
            .with_expert_label("q"),
        probability_params::rate(t.susceptible_id, t.susceptible_label, t.susceptible_help)
            .with_default(ParamValue::real(t.default_susceptible))
            .in_variant(t.group_id, "susceptible")
            .with_expert_label(t.susceptible_expert_label),
    };
    // The variant names must equal those given to `in_variant` above, since they tie each
    // parameter to its form.
    ParameterisationGroup group;
    group.id = t.group_id;
    group.label = t.group_label;
    group.help = t.group_help;
    group.default_variant = "susceptible";
    group.canonical_variant = "allele";
    group.is_outcome_scale = false;
    group.variants = {
        ParameterisationVariant::make("allele", t.allele_variant_label, t.allele_variant_help,
                                      {std::string(t.allele_id)}),
        ParameterisationVariant::make("susceptible", t.susceptible_variant_label,
                                      t.susceptible_variant_help, {std::string(t.susceptible_id)}),
    };
    return {std::move(params), std::move(group)};
}

double susceptible_share(double q, bool dominant) {
    return susceptibility(q, dominant)[1];
}

// Genotype shares under Hardy–Weinberg proportions, returned as not susceptible, then susceptible.
// For q = 0.2 there are 0.64 with no copy, 0.32 with one and 0.04 with two, so dominance gives
// {0.64, 0.36} and recessive inheritance {0.96, 0.04}. One copy changes sides between the modes,
// and the pair sums to 1 in both.
std::array<double, 2> susceptibility(double q, bool dominant) {
    const double none = (1 - q) * (1 - q);
    return dominant ? std::array{none, q * q + 2 * q * (1 - q)}
                    : std::array{none + 2 * q * (1 - q), q * q};
}

std::array<double, 2> SecondFactor::shares() const {
    // An exposure is tried first, and anything else is read as a gene; `std::get` throws if the
    // variant holds neither.
    if (const auto* exposure = std::get_if<Exposure>(&factor)) {
        return {1 - exposure->exposure_prevalence, exposure->exposure_prevalence};
    }
    const auto& gene = std::get<Gene>(factor);
    return susceptibility(gene.allele_frequency, gene.dominant);
}

// Inverse of `susceptible_share`. The dominant form equals 1 − √(1 − p), but written as a quotient
// it does not subtract two nearly equal numbers: at p = 1e-20 the plain difference gives 0, and
// this gives 5e-21. Recessive example: 0.04 gives 0.2.
double allele_from_susceptible(double p, bool dominant) {
    return dominant ? p / (std::sqrt(1 - p) + 1) : std::sqrt(p);
}

// Looks for the highest disease probability over the four combinations of genotype and second
// factor. A log-linear model does not keep it below 1, whereas a logistic model does, so logistic
// designs return at once.
std::optional<Warning> loglinear_warning(const Model& model, Design design) {
    if (design.logistic()) return std::nullopt;
    const double a = model.intercept(false);
    const auto p = susceptibility(model.allele_frequency, model.dominant);
    const auto q = model.second.shares();
    double highest = 0;
    for (int g = 0; g < 2; ++g) {
        for (int f = 0; f < 2; ++f) {
            // A combination that nobody belongs to cannot be a contradiction, however high its
            // risk, so it is skipped.
            if (!(p[g] * q[f] > 0)) continue;
            highest = std::max(highest, std::exp(a + model.eta(g, f)));
        }
    }
    // A probability of exactly 1 already warns. If every combination was skipped, `highest` is
    // still 0 and there is no warning.
    if (!(highest >= 1)) return std::nullopt;
    return Warning::about(
        "loglinear_risk_above_one", "disease_prevalence",
        i18n::render("methods.pharma.interaction.warning.loglinear_risk_above_one",
                     "Under the log-linear model of this design the relative risks entered would "
                     "give the highest-risk group a probability of disease of {risk} at a "
                     "prevalence of {prevalence}, which no population can have. The size does not "
                     "depend on the prevalence, so it is computed (as Gauderman computes such "
                     "cells), but the relative risks and the prevalence cannot all be right.",
                     {{"risk", i18n::Arg::num(highest)},
                      {"prevalence", i18n::Arg::num(model.disease_prevalence)}}));
}

// A missing value is reported before a value out of range. `reason` is a function and not a text,
// so the message is rendered only on refusal and in the language then in force.
std::expected<double, ComputeError> checked(const IdMap<double>& nums, std::string_view id,
                                            bool (*admits)(double), std::string (*reason)()) {
    const auto value = inputs::required(nums, id);
    if (!value) return std::unexpected(value.error());
    if (!admits(*value)) return std::unexpected(inputs::refused(id, reason()));
    return *value;
}

// Both ends are excluded, and NaN fails as well because every comparison with it is false.
bool is_probability(double x) {
    return x > 0 && x < 1;
}

// An odds ratio of 1, no effect, is admitted here. Infinity passes the first comparison, so the
// second test is needed to stop it.
bool is_odds_ratio(double x) {
    return x > 0 && std::isfinite(x);
}

// `lambda` is the noncentrality contributed by one unit and `n` the number of those units. The
// root is never negative, so the direction of the effect plays no part. The two-sided form adds
// the small chance of rejecting in the opposite tail, which makes the power equal alpha when
// `lambda` is 0. With λn = 7.849 and alpha 0.05, z = 2.802 and c = 1.960 give Φ(0.842), about
// 0.80.
double power(bool one_sided, double lambda, double n, double alpha) {
    const double z = std::sqrt(lambda * n);
    if (one_sided) return dist::norm_cdf(z - dist::norm_upper_quantile(alpha));
    const double c = dist::norm_upper_quantile(alpha / 2);
    return dist::norm_cdf(z - c) + dist::norm_cdf(-z - c);
}

}  // namespace sorvelt::pharma::genetic_interaction
