/*
 * Computes the power of a single-cohort test that a reaction's incidence exceeds a known
 * background, and translates between three ways of stating the excess. The schema offers the
 * excess as an addition, a total or a relative risk; to_canonical reduces these to
 * additional_incidence, the only form the power calculation reads, and from_canonical goes the
 * other way. A power request passes through read, which refuses bad input, before two standard
 * errors go to the shared normal approximation. The expected reactions are worked out separately,
 * from the same canonical values and the size. The only thing kept between calls is the schema.
 */
#include "methods/proportions/post_marketing_surveillance/post_marketing_surveillance.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/assurance_target.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/probability_params.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::proportions {

namespace post_marketing_surveillance {

using i18n::Arg;

// Each value is fetched and checked before the next is looked for, so a background out of range is
// reported even when the excess is missing too. Callers see one refusal at a time, and moving a
// block changes which one they see.
std::expected<Design, ComputeError> read(const PowerContext& ctx) {
    using inputs::required;
    const auto background = required(ctx.nums, "background_incidence");
    if (!background) return std::unexpected(background.error());
    // Written as a negated range so that NaN, for which every comparison is false, is refused as
    // well.
    if (!(*background > 0 && *background < 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "background_incidence",
            i18n::render(
                "kernel.proportions-post-marketing-surveillance.refusal.background_incidence",
                "the background incidence must lie strictly between 0 and 1; got {background}",
                {{"background", Arg::real(*background)}})));
    }
    const auto excess = required(ctx.nums, "additional_incidence");
    if (!excess) return std::unexpected(excess.error());
    // An excess may have been converted from a total or a relative risk, which is why the message
    // speaks of the spelling: a total of 0.008 over a background of 0.01 arrives here as −0.002.
    if (!(*excess > 0 && std::isfinite(*excess))) {
        return std::unexpected(ComputeError::invalid_parameter(
            "additional_incidence",
            i18n::render(
                "kernel.proportions-post-marketing-surveillance.refusal.additional_incidence",
                "surveillance tests for an increase, so the additional incidence must be "
                "positive; the excess spelling gave {excess}",
                {{"excess", Arg::real(*excess)}})));
    }
    // The sum is the incidence with the drug and must stay a proportion: 0.6 + 0.4 is refused,
    // 0.01 + 0.005 is accepted. Both terms have passed their own checks, so NaN cannot reach this
    // comparison.
    if (*background + *excess >= 1) {
        return std::unexpected(ComputeError::invalid_parameter(
            "additional_incidence",
            i18n::render(
                "kernel.proportions-post-marketing-surveillance.refusal.additional_incidence.total",
                "background {background} plus excess {excess} is not an incidence below one",
                {{"background", Arg::real(*background)}, {"excess", Arg::real(*excess)}})));
    }
    const auto n = required(ctx.sizes, "participants");
    if (!n) return std::unexpected(n.error());
    // Fractions above one are kept as they are, so power can be evaluated between whole patients;
    // 0.5 is refused.
    if (!(*n >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "participants",
            i18n::render("kernel.proportions-post-marketing-surveillance.refusal.patients",
                         "at least one patient must be monitored")));
    }
    // The fallback repeats the default that tails_param() declares. The two have to stay equal, or
    // a request without a choice would be computed by a different test from the one the schema
    // announces.
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "one_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    return Design{*background, *excess, *n, *one_sided};
}

}  // namespace post_marketing_surveillance

namespace {

using i18n::Arg;

// The option ids are the words that read passes on for interpretation, so renaming one here means
// changing it there too.
ParamSpec tails_param() {
    return params::choice(
        "tails", "Sidedness of the test",
        "A surveillance study becomes concerned only when the incidence with the drug is higher, "
        "so both Machin and PASS state the one-sided test and it is the default here. The "
        "two-sided form spends alpha on both sides and keeps the far tail.",
        {ChoiceOption::make("one_sided", "One-sided (an increase)",
                            "Only a higher incidence rejects; alpha is spent on that tail."),
         ChoiceOption::make("two_sided", "Two-sided", "Either direction rejects.")},
        "one_sided");
}

// The four incidence defaults describe one and the same case, so switching the spelling leaves the
// excess alone: 0.01 + 0.005 = 0.015, and 0.015/0.01 = 1.5. Change one and the others have to
// follow.
ParameterSchema build_schema() {
    using probability_params::rate;
    ParameterSchema s;
    s.params.push_back(
        rate("background_incidence", "Background incidence of the reaction (λ_Back)",
             "The proportion of patients expected to have the adverse reaction over the "
             "monitoring period *without* the drug — known from registries or earlier trials. "
             "0.003 is three in ten thousand.")
            .with_default(ParamValue::real(0.01))
            .with_typical("adverse reactions worth a surveillance study are rare", 0.0001, 0.05));
    // No upper bound is given because the ceiling depends on the background; read applies it to
    // the sum of the two.
    s.params.push_back(rate("additional_incidence", "Additional incidence caused by the drug (ε)",
                            "The increase over the background that the study must be able to "
                            "detect: Machin's ε_Plan, PASS's D. The drug is judged by whether "
                            "the incidence rises by this much.",
                            Bounds{0.0, std::nullopt, true, false})
                           .with_default(ParamValue::real(0.005))
                           .in_variant("excess", "additional"));
    s.params.push_back(rate("incidence_treated",
                            "Incidence with the drug that would be unacceptable (λ_Back + ε)",
                            "The proportion of treated patients with the reaction at which the "
                            "drug is judged unacceptable; the excess is this less the background.")
                           .with_default(ParamValue::real(0.015))
                           .in_variant("excess", "total"));
    // A relative risk of exactly 1 would convert to an excess of zero, which read refuses.
    s.params.push_back(
        ParamSpec::real("relative_risk", "Relative risk with the drug ((λ_Back + ε) / λ_Back)",
                        "The incidence with the drug over the background: 1.5 for a half-again "
                        "increase. Above 1 by construction — surveillance tests for an increase.",
                        Dimension::dimensionless, Bounds{1.0, std::nullopt, true, false})
            .with_default(ParamValue::real(1.5))
            .in_variant("excess", "relative"));
    s.params.push_back(tails_param());
    // Ties the three spellings together. The variant ids must match those given to in_variant
    // above and those compared in to_canonical and from_canonical; each variant owns one
    // parameter, and the background stays outside the group because two of the conversions need
    // it.
    ParameterisationGroup g;
    g.id = "excess";
    g.label = "Excess to detect";
    g.help = "The increase in the reaction's incidence the study must detect: as the additional "
             "incidence itself, as the total incidence with the drug that would be unacceptable, "
             "or as a relative risk.";
    // The default spelling is also the canonical one, so an excess entered this way needs no
    // arithmetic.
    g.default_variant = "additional";
    g.canonical_variant = "additional";
    g.is_outcome_scale = false;
    g.variants = {
        ParameterisationVariant::make("additional", "Additional incidence",
                                      "Machin's ε_Plan, PASS's D: the quantity the formula "
                                      "divides by.",
                                      {"additional_incidence"}),
        ParameterisationVariant::make("total", "Unacceptable incidence with the drug",
                                      "λ_Back + ε; the excess is the difference from the "
                                      "background.",
                                      {"incidence_treated"}),
        ParameterisationVariant::make("relative", "Relative risk",
                                      "(λ_Back + ε)/λ_Back; the excess is (RR − 1) times the "
                                      "background.",
                                      {"relative_risk"}),
    };
    s.groups.push_back(std::move(g));
    // The axis id is the key under which read and derived_extras look up the size.
    s.size_axes.push_back(
        SizeAxis::participants("participants", "Patients monitored (one cohort, all on the drug)"));
    // Sample size and detectable effect are admitted although this class gives no closed form for
    // either; power is the one formula it supplies. The refused targets carry the reason as text.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "A confidence interval for a rare-event incidence is a Poisson interval, whose width at "
         "these rates is not the normal approximation this test uses, so the precision target "
         "does not apply to it."},
        targets::assurance_not_admitted(),
        {InferenceTarget::duration, false,
         "The incidences are stated per patient over the monitoring period, so calendar time "
         "does not enter the formula; a longer period is a larger background and excess, "
         "entered as such."},
    };
    return s;
}

}  // namespace

// The same id opens the metadata and forms part of the text keys in this file, so it cannot be
// changed in one place alone.
std::string_view PostMarketingSurveillance::id() const {
    return "proportions-post-marketing-surveillance";
}

MethodMeta PostMarketingSurveillance::metadata() const {
    return MethodMeta{
        "proportions-post-marketing-surveillance",
        "M2",
        "Post-marketing surveillance against a known background incidence",
        "Sizes a single-cohort phase IV study that counts an adverse reaction in patients on a "
        "marketed drug and tests whether its incidence exceeds a known background, by Machin's "
        "Poisson formula; the multiplicity modifier divides the level across several reactions "
        "monitored at once, as PASS and Machin both do.",
        {"post-marketing", "postmarketing", "phase IV", "pharmacovigilance",
         "pharmacoepidemiology", "adverse reaction", "adverse event", "safety surveillance",
         "known background", "one Poisson rate"},
        {"proportions", "rates", "safety", "single-arm", "observational"},
        Maturity::validated,
    };
}

// A local static is initialised once even if several threads make the first call together, and
// being const it cannot be altered through a caller's copy.
ParameterSchema PostMarketingSurveillance::schema() const {
    // The same for every request: built once, copied for each caller.
    static const ParameterSchema built = build_schema();
    return built;
}

// power relies on what this list leaves out: with a frame modifier admitted, its fixed null
// standard error would no longer hold.
std::span<const std::string_view> PostMarketingSurveillance::admitted_modifiers() const {
    return admitted::level_and_dropout;
}

// Has to name the canonical spelling, since read never looks at the total or the relative risk.
std::string_view PostMarketingSurveillance::effect_param() const {
    return "additional_incidence";
}

std::expected<double, ComputeError> PostMarketingSurveillance::power(
    const PowerContext& ctx) const {
    const auto d = post_marketing_surveillance::read(ctx);
    if (!d) return std::unexpected(d.error());
    // Only the equality frame arises (the frame modifier is not admitted),
    // so the null standard error is the background's whatever the null.
    const double se_null = std::sqrt(d->background / d->n);
    // A Poisson variance equals its mean, so neither error has a factor of one minus the
    // incidence. This one is the larger, as it includes the excess: for a background of 0.01, an
    // excess of 0.005 and 3000 patients the two are 0.001826 and 0.002236.
    const double se_alt = std::sqrt((d->background + d->excess) / d->n);
    // With those errors and a one-sided level of 0.05, rejection starts at 1.645 × 0.001826 =
    // 0.003003; the excess lies (0.005 − 0.003003)/0.002236 = 0.893 standard errors beyond it, a
    // power of about 0.81.
    return z_approx::two_se_frame_power([&](double) { return se_null; }, d->one_sided, ctx.analysis,
                                        d->excess, se_alt, 0.0);
}

// Tells two failures apart: an unknown group or variant is an error, while a value not yet entered
// gives an empty result, meaning only that there is nothing to convert.
std::expected<std::optional<double>, ComputeError> PostMarketingSurveillance::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "excess") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    // Passed through without a look at the background, so it is available even before one is
    // entered.
    if (variant == "additional") return values.num("additional_incidence");
    const auto background = values.num("background_incidence");
    // The presence test comes first and guards the dereference; a background of zero or less
    // counts as unknown.
    const bool known = background && *background > 0;
    if (variant == "total") {
        const auto treated = values.num("incidence_treated");
        if (!treated || !known) return std::nullopt;
        // No sign check is made here: a total below the background gives a negative excess, left
        // for read to refuse.
        return *treated - *background;
    }
    if (variant == "relative") {
        const auto rr = values.num("relative_risk");
        if (!rr || !known) return std::nullopt;
        // A relative risk of 1.5 on a background of 0.01 gives 0.01 × 0.5 = 0.005.
        return *background * (*rr - 1);
    }
    return std::unexpected(ComputeError::unknown_variant("excess", std::string(variant)));
}

std::optional<std::vector<IdValue>> PostMarketingSurveillance::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    const auto excess = values.num("additional_incidence");
    const auto background = values.num("background_incidence");
    // Every reason for having no answer, an unknown group included, ends in the same empty result,
    // where to_canonical would return an error. The background is required even for the additional
    // spelling, and its being positive keeps the division below from dividing by zero.
    if (group != "excess" || !excess || !background || !(*background > 0)) return std::nullopt;
    if (variant == "additional") return std::vector<IdValue>{{"additional_incidence", *excess}};
    if (variant == "total")
        return std::vector<IdValue>{{"incidence_treated", *background + *excess}};
    // Undoes the conversion in to_canonical: (0.01 + 0.005)/0.01 = 1.5.
    if (variant == "relative")
        return std::vector<IdValue>{{"relative_risk", (*background + *excess) / *background}};
    return std::nullopt;
}

std::vector<DerivedExtra> PostMarketingSurveillance::derived_extras(
    const Values& values, const IdMap<double>& sizes) const {
    const auto background = values.num("background_incidence");
    const auto excess = values.num("additional_incidence");
    const auto size = sizes.find("participants");
    // All five conditions are settled before anything is dereferenced. A missing value, or a
    // background or excess that is not positive, yields no rows instead of an error.
    if (!background || !excess || !(*background > 0) || !(*excess > 0) || size == sizes.end())
        return {};
    // The counts rest on this whole number, while power uses the size as given, so the two can
    // differ slightly for a fractional size.
    const double n = arm_counts::whole_count(size->second);
    // For 2000 patients, a background of 0.01 and an excess of 0.005 the rows show 20 and 30
    // reactions. The labels are rendered on each call, unlike the schema, which is kept.
    return {
        {"expected_reactions_background",
         i18n::render("kernel.proportions-post-marketing-surveillance.derived."
                      "expected_reactions_background",
                      "Reactions expected in the cohort without the drug (N λ_Back)"),
         *background * n},
        {"expected_reactions_treated",
         i18n::render("kernel.proportions-post-marketing-surveillance.derived."
                      "expected_reactions_treated",
                      "Reactions expected in the cohort at the excess to detect (N (λ_Back + ε))"),
         (*background + *excess) * n},
    };
}

std::vector<Reference> PostMarketingSurveillance::references() const {
    return {
        {"machin2018",
         "Machin D, Campbell MJ, Tan SB, Tan SH. Sample Sizes for Clinical, Laboratory and "
         "Epidemiology Studies. 4th ed. Hoboken: Wiley-Blackwell; 2018. §6.3, Equation 6.8, "
         "Example 6.6, Table 6.2."},
        {"pass132",
         "NCSS. PASS 2026 Sample Size Software, chapter 132: Tests for One Poisson Rate with "
         "Known Background Incidence (Post-Marketing Surveillance). Kaysville, UT: NCSS, LLC. "
         "Examples 1-2."},
    };
}

}  // namespace sorvelt::proportions
