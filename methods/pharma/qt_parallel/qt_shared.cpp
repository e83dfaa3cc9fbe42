// What the two QT designs share: their five common parameters and effect
// group, their targets, the replicates and their correlation with the
// refusals, the effect's conversions and clause, the replicate rows, the cells
// of Ruda's tables and the reference.

#include <cmath>
#include <string>

#include "core/i18n/render.hpp"
#include "methods/pharma/qt_parallel/qt_parallel.hpp"
#include "methods/shared/outcome_params.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::pharma::qt_parallel {
namespace {

// Wraps a single named value in the list type that effect_from_canonical returns, where an empty
// optional means that no conversion was possible.
std::optional<std::vector<IdValue>> one(std::string_view id, double value) {
    return std::vector<IdValue>{{std::string(id), value}};
}

}  // namespace

// Builds the parameters and the effect group afresh on each call, so a caller may move the parts
// out, as QtParallel::schema does.
SharedParams shared_params() {
    SharedParams shared;
    // The ids used here are the keys that the functions below look up, so they must be renamed
    // together. The limits on K (from 1) and ρ (0 to 1) repeat those enforced in
    // replicates_and_correlation. The 0.4 given for the plain difference equals the default δ 0.4
    // times the default σ 1, so both ways of entering the effect describe the same one; changing
    // one of the three numbers breaks that match.
    shared.params = {
        ParamSpec::integer("replicates", "Recording replicates per time point (K)",
                           "How many ECGs are recorded for each subject at the time point, "
                           "within a few minutes of the nominal time; the subject's QT interval "
                           "is their mean. One replicate is the ordinary single recording.",
                           Dimension::count, Bounds{1.0, std::nullopt, false, false})
            .with_default(ParamValue::integer(3))
            .with_typical("Malik and Camm recommend three to five replicate ECGs at each time "
                          "point, as Ruda cites them",
                          3, 5)
            .with_expert_label("K (recording replicates)"),
        ParamSpec::real("replicate_correlation",
                        "Correlation between replicates of one subject (ρ)",
                        "The correlation between two recordings of the same subject at the same "
                        "time point: the between-subject share of a single recording's "
                        "variance, σ_s²/(σ_s² + σ_e²). Near 0 the replicates are almost "
                        "independent and K of them count almost as K subjects; near 1 "
                        "replicates add little. Ruda expects it to be close to 1 in practice.",
                        Dimension::dimensionless, Bounds{0.0, 1.0, false, false})
            .with_default(ParamValue::real(0.8))
            .with_typical("Ruda: in practice ρ is expected to be close to 1; his tables run from "
                          "0.2 to 1",
                          0.6, 1.0)
            .with_expert_label("ρ (between-subject share of variance)"),
        outcome_params::difference("Difference in mean QT interval",
                                   "The difference between the two treatments' mean QT (or QTc) "
                                   "interval to detect, in the interval's units (milliseconds). "
                                   "Under a margin frame this is the assumed true difference.",
                                   0.4)
            .with_expert_label("d (difference in means)"),
        ParamSpec::real("standardised_difference", "Standardised difference (δ = d/σ)",
                        "The difference in units of the standard deviation of a single "
                        "recording — Ruda's relative effect size δ, in which his tables are "
                        "written.",
                        Dimension::dimensionless, Bounds{})
            .with_default(ParamValue::real(0.4))
            .with_expert_label("δ = d/σ")
            .in_variant("effect", "standardised"),
        ParamSpec::real("sd_recording", "SD of a single recording (σ)",
                        "The standard deviation of one QT recording across subjects, σ = "
                        "√(σ_s² + σ_e²): the between-subject and the recording (within-subject) "
                        "variances together. With the standardised effect it only converts δ to "
                        "milliseconds.",
                        Dimension::outcome_scale, Bounds{0.0, std::nullopt, true, false})
            .with_default(ParamValue::real(1.0))
            .with_expert_label("σ (SD of one recording)"),
    };
    // The variant ids must match the strings compared in effect_to_canonical,
    // effect_from_canonical and quoted_effect. "standardised" is also the fallback that
    // quoted_effect uses when it looks up the selection, and "difference" is the form in which
    // power reads the effect. The standardised variant has its own margin label because a margin
    // entered there is in units of σ too.
    shared.effect = ParameterisationGroup{
        "effect",
        "Effect size",
        "The difference in mean QT interval to detect, in milliseconds or in standard deviations "
        "of one recording.",
        "standardised",
        "difference",
        {ParameterisationVariant::make("difference", "Difference in milliseconds",
                                       "The clinical quantity, in the interval's units.",
                                       {"difference"}),
         ParameterisationVariant::make("standardised", "Standardised difference",
                                       "δ = d/σ, as Ruda's tables are written; a margin is then "
                                       "entered in the same standard deviations.",
                                       {"standardised_difference"})
             .with_margin("Margin, in standard deviations of one recording")},
        true};
    return shared;
}

// An offered target has no text, while a refused one carries the reason to show. Offering another
// target means changing its flag and removing the reason together.
std::vector<TargetAvailability> targets() {
    return {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "Ruda's §20.1 sizes this design for power only, and no source on disk works an example "
         "of its confidence-interval width, so the precision target is not offered rather than "
         "offered unchecked."},
        {InferenceTarget::assurance, false,
         "Assurance requires a prior distribution on the effect; no source on disk states one "
         "for a QT study, so the assurance modifier is not admitted."},
        {InferenceTarget::duration, false,
         "The design has no time axis: the time point and its replicates are fixed by the "
         "protocol, so calendar time does not enter the power."},
    };
}

// Reads and checks the pair in one place, so that code holding a Replicates from here can compute
// the factor without testing it again. Both values are looked up before either range is checked: K
// 0 with no ρ is reported as a missing ρ.
std::expected<Replicates, ComputeError> replicates_and_correlation(const IdMap<double>& nums) {
    const auto k = inputs::required(nums, "replicates");
    if (!k) return std::unexpected(k.error());
    const auto rho = inputs::required(nums, "replicate_correlation");
    if (!rho) return std::unexpected(rho.error());
    // K divides in replicate_factor, so 0 must not get through. The negated form also refuses NaN,
    // which a plain "less than 1" test would let pass.
    if (!(*k >= 1)) {
        return std::unexpected(
            inputs::refused("replicates", i18n::render("methods.pharma.qt.refusal.replicates",
                                                       "at least one recording per subject and "
                                                       "time point is needed")));
    }
    // Both ends are allowed: ρ 0 gives the factor 1/K and ρ 1 gives 1. Within this range and with
    // K at least 1 the factor stays positive, which the square roots need. A ρ of −0.8 with K 3
    // would give 0.6 − 0.8 = −0.2.
    if (!(*rho >= 0 && *rho <= 1)) {
        return std::unexpected(inputs::refused(
            "replicate_correlation",
            i18n::render("methods.pharma.qt.refusal.replicate_correlation",
                         "the correlation between replicates is the subject's share of a "
                         "recording's variance, σ_s²/(σ_s² + σ_e²), so it lies between 0 and 1")));
    }
    return Replicates{*k, *rho};
}

double replicate_factor(const Replicates& r) {
    // Averaging divides just the part of the variance that differs between recordings; the share ρ
    // belongs to the subject and stays whole. K 3 and ρ 0.8 give 0.2/3 + 0.8 ≈ 0.867, and no
    // number of replicates brings the factor below ρ. With K 1 it is 1 whatever ρ is.
    return (1 - r.rho) / r.k + r.rho;
}

// Has three outcomes: a number, an empty optional when an input is absent, and an error when the
// group or variant id is unknown. Callers must tell the last two apart, since an absent input is
// not an error here.
std::expected<std::optional<double>, ComputeError> effect_to_canonical(std::string_view group,
                                                                       std::string_view variant,
                                                                       const Values& values) {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "difference") return values.num("difference");
    if (variant == "standardised") {
        const auto delta = values.num("standardised_difference");
        const auto sd = values.num("sd_recording");
        // Without both δ and σ there is no difference to form, so the result is empty rather than
        // a guess with σ 1.
        if (!delta || !sd) return std::nullopt;
        // The sign of δ is kept when σ is positive: δ 0.4 with σ 20 gives a difference of 8, and
        // −0.4 gives −8.
        return *delta * *sd;
    }
    return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
}

// The inverse of effect_to_canonical, but with no error to return: an unknown group, an unknown
// variant and a missing value all give an empty optional.
std::optional<std::vector<IdValue>> effect_from_canonical(std::string_view group,
                                                          std::string_view variant,
                                                          const Values& values) {
    const auto d = values.num("difference");
    if (group != "effect" || !d) return std::nullopt;
    if (variant == "difference") return one("difference", *d);
    if (variant == "standardised") {
        const auto sd = values.num("sd_recording");
        // σ is the divisor, so zero, negative and NaN values end here. With σ 20 a difference of 8
        // becomes δ 0.4, which effect_to_canonical turns back into 8.
        if (!sd || !(*sd > 0)) return std::nullopt;
        return one("standardised_difference", *d / *sd);
    }
    return std::nullopt;
}

// d is the canonical difference whichever variant was chosen, so the standardised wording has to
// divide by sd again. The caller must pass the same σ that formed d, or the quoted δ will not be
// the one entered.
std::string quoted_effect(const Reported& reported, double d, double sd) {
    if (reported.selection.variant("effect", "standardised") == "standardised") {
        return i18n::render(
            "methods.pharma.qt.clause.effect.standardised",
            "a standardised difference δ = d/σ of {delta}",
            {{"delta", i18n::Arg::from(reported.quote("standardised_difference", d / sd))}});
    }
    return i18n::render("methods.pharma.qt.clause.effect.difference",
                        "a difference of {delta} in mean QT interval",
                        {{"delta", i18n::Arg::from(reported.quote("difference", d))}});
}

std::vector<DerivedExtra> replicate_rows(const Values& values) {
    const auto k = values.num("replicates");
    const auto rho = values.num("replicate_correlation");
    const auto sd = values.num("sd_recording");
    // Applies the same limits on K and ρ as replicates_and_correlation but answers with no rows
    // instead of a refusal, because these rows only accompany a result. A change to the limits
    // belongs in both places.
    if (!k || !rho || !sd || !(*k >= 1) || !(*rho >= 0 && *rho <= 1)) return {};
    const double f = replicate_factor({*k, *rho});
    // With K 3, ρ 0.8 and σ 20 the rows are 0.867 and 20·√0.867 ≈ 18.6. The factor applies to the
    // variance, and therefore to the sample size, while the SD shrinks by its square root.
    return {
        {"replicate_factor",
         i18n::render("methods.pharma.qt.derived.replicate_factor",
                      "Size with K replicates as a fraction of the size with one, ρ + (1 − ρ)/K "
                      "(Ruda's Table 20.1)"),
         f},
        {"sd_subject_mean",
         i18n::render("methods.pharma.qt.derived.sd_subject_mean",
                      "SD of a subject's mean of K recordings, σ√(ρ + (1 − ρ)/K)"),
         *sd * std::sqrt(f)},
    };
}

// σ is fixed at 1 so that δ and the difference are the same number. The variant is selected
// explicitly because the effect is supplied as "standardised_difference" and no plain difference
// is set.
RawValues ruda_cell(std::int64_t k, double delta, double rho, double power) {
    RawValues values = RawValues()
                           .set("standardised_difference", delta)
                           .set("sd_recording", 1)
                           .set("replicate_correlation", rho)
                           .set("alpha", 0.05)
                           .set("power_target", power)
                           .select_variant("effect", "standardised");
    // K is an integer parameter in the schema and is added through the count helper, separately
    // from the real values above.
    return example::count(values, "replicates", k);
}

std::vector<Reference> references() {
    return {{"ruda2017",
             "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical "
             "Research. 3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §20.1, QT/QTc studies with "
             "time-dependent replicates."}};
}

}  // namespace sorvelt::pharma::qt_parallel
