/*
 * Converts the between-study variance τ² between its three spellings and declares the form group
 * and parameters that offer them. On the way in, heterogeneity_to_canonical turns the entered
 * spelling into τ²; on the way out, heterogeneity_back looks τ² up in the canonical numbers and
 * passes it to heterogeneity_from_canonical. The relative spellings need v, the within-study
 * variance, which the calling method works out and passes in together with whether it could be
 * formed. The variant and parameter ids are plain strings shared by the declarations and the
 * conversions, so they have to change together. No state is kept between calls.
 */
#include "methods/meta/heterogeneity.hpp"

#include "core/i18n/render.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::meta {

namespace {

constexpr Bounds not_negative{0.0, std::nullopt, false, false};
// The upper end is open because the conversion divides by 1 − I², which is zero at I² = 1.
constexpr Bounds below_one{0.0, 1.0, false, true};

// One message covers both reasons for refusal, a referent that is solved for and one with blank
// inputs. The parameter id is passed in so that the refusal names the spelling the user chose.
ComputeError relative_spelling_refused(std::string_view param_id) {
    return inputs::refused(
        param_id,
        i18n::render("methods.meta.heterogeneity_to_canonical.refusal.referent_solved",
                     "this spelling is a multiple of the within-study variance of a study of the "
                     "entered size and effect, and that study is what is being solved for or is "
                     "blank; enter the between-study variance τ² directly when solving for the "
                     "per-study size or the detectable effect"));
}

}  // namespace

// Each variant holds a single parameter whose id equals the variant's own id. The conversions
// below compare against these same strings.
ParameterisationGroup heterogeneity_group() {
    return ParameterisationGroup{
        "heterogeneity",
        "Between-study heterogeneity",
        "How much the true effects differ from study to study. Zero is the fixed-effect model; "
        "anything else is a random-effects model, and the sentence says which.",
        "tau_squared",
        "tau_squared",
        {ParameterisationVariant::make("tau_squared", "Between-study variance τ²",
                                       "The variance itself, on the effect's scale.",
                                       {"tau_squared"}),
         ParameterisationVariant::make(
             "heterogeneity_ratio", "Ratio to the within-study variance (R)",
             "PASS's and Hedges & Pigott's spelling: τ² = R × σ̃².", {"heterogeneity_ratio"}),
         ParameterisationVariant::make("i_squared", "Heterogeneity index I²",
                                       "Higgins's spelling: τ² = I²/(1 − I²) × σ̃².",
                                       {"i_squared"})},
        false,
    };
}

// Only τ² carries a default, so the two relative spellings can be blank, and the conversion then
// returns nothing for them.
std::vector<ParamSpec> heterogeneity_params() {
    return {
        ParamSpec::real(
            "tau_squared", "Between-study variance (τ²)",
            "The variance of the true effects across studies, on the scale of the effect. 0 is "
            "the fixed-effect model: every study estimates the same effect and only sampling "
            "error separates them. Enter it directly when solving for the per-study size or the "
            "detectable effect; the two spellings below are defined relative to a study of the "
            "size and effect entered.",
            Dimension::dimensionless, not_negative)
            .with_default(ParamValue::real(0))
            .in_variant("heterogeneity", "tau_squared"),
        ParamSpec::real("heterogeneity_ratio", "Heterogeneity ratio (R = τ²/σ̃²)",
                        "The between-study variance as a multiple of the within-study variance of "
                        "one study of the entered size and effect. Hedges & Pigott suggest 0.333 "
                        "for small heterogeneity, 0.667 for medium and 1 for large; 0 is the "
                        "fixed-effect model.",
                        Dimension::dimensionless, not_negative)
            .with_typical("Hedges & Pigott's small to large", 0, 1)
            .in_variant("heterogeneity", "heterogeneity_ratio"),
        ParamSpec::real("i_squared", "Heterogeneity index (I²)",
                        "Higgins's share of the total variance that is between studies, "
                        "τ²/(τ² + σ̃²), with σ̃² the within-study variance of one study of the "
                        "entered size and effect. 0.25, 0.5 and 0.75 are the conventional low, "
                        "moderate and high values; 0 is the fixed-effect model.",
                        Dimension::dimensionless, below_one)
            .with_typical("Higgins's low to high", 0, 0.75)
            .in_variant("heterogeneity", "i_squared"),
    };
}

std::expected<std::optional<double>, ComputeError> heterogeneity_to_canonical(
    std::string_view variant, const Values& values, bool referent_available, bool referent_solved,
    double v) {
    // The direct spelling is answered before the referent is looked at, so it works even while the
    // per-study size or the effect is being solved for.
    if (variant == "tau_squared") return values.num("tau_squared");
    const bool usable = referent_available && !referent_solved;
    if (variant == "heterogeneity_ratio") {
        const auto r = values.num("heterogeneity_ratio");
        // A blank ratio returns nothing before the referent is checked, so an empty field is not
        // reported as a refused spelling.
        if (!r) return std::nullopt;
        if (!usable) return std::unexpected(relative_spelling_refused("heterogeneity_ratio"));
        // With δ 0.3 and groups of 25, v is 0.0809, so R = 0.333 gives τ² ≈ 0.0269.
        return *r * v;
    }
    if (variant == "i_squared") {
        const auto i2 = values.num("i_squared");
        if (!i2) return std::nullopt;
        if (!usable) return std::unexpected(relative_spelling_refused("i_squared"));
        // I² = 0.5 gives τ² = v, 0.75 gives 3v and 0 gives 0.
        return *i2 / (1 - *i2) * v;
    }
    return std::unexpected(ComputeError::unknown_variant("heterogeneity", std::string(variant)));
}

std::optional<std::vector<IdValue>> heterogeneity_from_canonical(std::string_view variant,
                                                                 bool referent_available,
                                                                 double tau_squared, double v) {
    if (variant == "tau_squared") return std::vector<IdValue>{{"tau_squared", tau_squared}};
    // Written as a negated comparison so that a v that is not a number is turned away along with
    // zero and negative ones, before the ratio divides by it.
    if (!referent_available || !(v > 0)) return std::nullopt;
    if (variant == "heterogeneity_ratio")
        return std::vector<IdValue>{{"heterogeneity_ratio", tau_squared / v}};
    // Undoes I²/(1 − I²)·v: τ² = 3v gives 3v/4v = 0.75.
    if (variant == "i_squared")
        return std::vector<IdValue>{{"i_squared", tau_squared / (v + tau_squared)}};
    return std::nullopt;
}

std::optional<std::vector<IdValue>> heterogeneity_back(std::string_view variant,
                                                       const IdMap<double>& nums,
                                                       std::optional<double> v) {
    const auto tau2 = nums.find("tau_squared");
    if (tau2 == nums.end()) return std::nullopt;
    // The 0.0 only fills the argument when v is absent; the availability flag is then false, and
    // the relative spellings return before reading it.
    return heterogeneity_from_canonical(variant, v.has_value(), tau2->second, v.value_or(0.0));
}

// While the study is being solved for, v would rest on an unknown, and so would a τ² defined as a
// multiple of it. Solving for the number of studies leaves the referent fixed, so the relative
// spellings stay usable there.
bool referent_solved(const Values& values, std::string_view per_study_axis,
                     bool variance_depends_on_effect) {
    return values.solved_axis == per_study_axis ||
           (variance_depends_on_effect && values.effect_group == "effect");
}

}  // namespace sorvelt::meta
