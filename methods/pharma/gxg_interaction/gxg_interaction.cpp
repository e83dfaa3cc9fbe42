/*
 * Computes the power of a study of interaction between two loci, and converts each locus's
 * frequency between the allele's and the susceptible share. The modes and the design are read
 * first, then the numbers are checked and turned into a shared genetic model, whose noncentrality
 * per sampling unit is combined with the size and the level. The power, the warnings and the
 * derived rows take this same path, so they agree on defaults and on what is valid; the power
 * reports a refusal where the other two return nothing for it. The two loci are told apart by
 * parameter ids, and the statistics themselves are left to the genetic_interaction helpers.
 */
#include "methods/pharma/gxg_interaction/gxg_interaction.hpp"

#include <cmath>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::pharma {

namespace gi = genetic_interaction;

namespace gxg_interaction {

// The refusal text is passed as a function, so it need not be rendered for a value that passes. An
// odds ratio of 1 is valid and means no effect; 0 is not, as its logarithm would be minus
// infinity.
std::expected<double, ComputeError> odds_ratio(const IdMap<double>& nums, std::string_view id) {
    return gi::checked(nums, id, gi::is_odds_ratio, [] {
        return i18n::render("kernel.pharma-gxg-interaction.refusal.odds_ratio",
                            "an odds ratio must be positive and finite");
    });
}

std::expected<double, ComputeError> probability(const IdMap<double>& nums, std::string_view id) {
    return gi::checked(nums, id, gi::is_probability, [] {
        return i18n::render("kernel.pharma-gxg-interaction.refusal.probability",
                            "a frequency, a prevalence or a proportion must lie strictly between "
                            "0 and 1");
    });
}

// The order of the reads decides which refusal is seen, since the first bad value ends the
// function: with a first frequency of 1.2 and a prevalence of 0, only the frequency is reported.
// The modes come in already decoded, so a bad mode is refused before any number is looked at.
std::expected<gi::Model, ComputeError> model(const IdMap<double>& nums, bool first_dominant,
                                             bool second_dominant) {
    const auto qa = probability(nums, "first_risk_allele_frequency");
    if (!qa) return std::unexpected(qa.error());
    const auto qb = probability(nums, "second_risk_allele_frequency");
    if (!qb) return std::unexpected(qb.error());
    const auto rg = odds_ratio(nums, "first_odds_ratio");
    if (!rg) return std::unexpected(rg.error());
    const auto rh = odds_ratio(nums, "second_odds_ratio");
    if (!rh) return std::unexpected(rh.error());
    const auto rgh = odds_ratio(nums, "interaction_odds_ratio");
    if (!rgh) return std::unexpected(rgh.error());
    const auto kp = probability(nums, "disease_prevalence");
    if (!kp) return std::unexpected(kp.error());
    gi::Model m;
    // Putting a gene in the second factor's place is what makes this a gene–gene model; its
    // frequency and mode travel with it, while those of the first locus sit on the model itself.
    m.second.factor = gi::SecondFactor::Gene{*qb, second_dominant};
    m.allele_frequency = *qa;
    m.dominant = first_dominant;
    // The model works with logarithms, so an odds ratio of 1 becomes 0. The checks above must come
    // first, as they keep zero, negative and infinite values away from these calls.
    m.log_or_gene = std::log(*rg);
    m.log_or_second = std::log(*rh);
    m.log_or_interaction = std::log(*rgh);
    m.disease_prevalence = *kp;
    return m;
}

}  // namespace gxg_interaction

namespace {

// Ties together the ids that belong to one locus, so the conversions are written once and cannot
// mix the mode of one locus with the frequency of the other.
struct Locus {
    std::string_view inheritance;
    std::string_view susceptible;
    std::string_view allele;
};

constexpr Locus first_locus{"first_inheritance", "first_susceptible_proportion",
                            "first_risk_allele_frequency"};
constexpr Locus second_locus{"second_inheritance", "second_susceptible_proportion",
                             "second_risk_allele_frequency"};

// The pointer refers to a constant with static lifetime and can be kept; null means that the group
// is unknown, and both conversions test for it before use.
const Locus* locus_of(std::string_view group) {
    if (group == "first_frequency") return &first_locus;
    if (group == "second_frequency") return &second_locus;
    return nullptr;
}

// The modes and the design, in the order the power reads them.
struct Setting {
    bool first_dominant;
    bool second_dominant;
    gi::Design design;
};

// A template because the power and the warnings pass a PowerContext while the derived rows pass
// Values, and both offer choice(). Sharing the function keeps the defaults the same in all three:
// dominant for both loci, and case_control.
template <class Choices>
std::expected<Setting, ComputeError> setting(const Choices& choices) {
    const auto first =
        gi::is_dominant("first_inheritance", choices.choice("first_inheritance", "dominant"));
    if (!first) return std::unexpected(first.error());
    const auto second =
        gi::is_dominant("second_inheritance", choices.choice("second_inheritance", "dominant"));
    if (!second) return std::unexpected(second.error());
    const auto design =
        gi::Design::from_choice(choices.choice("design", "case_control"), gxg_interaction::designs);
    if (!design) return std::unexpected(design.error());
    return Setting{*first, *second, *design};
}

}  // namespace

std::string_view GxgInteraction::id() const {
    return "pharma-gxg-interaction";
}

MethodMeta GxgInteraction::metadata() const {
    return MethodMeta{
        "pharma-gxg-interaction",
        "M18",
        "Gene–gene interaction — matched case-control, case-sibling, case-parent or case-only "
        "study",
        "Sizes a study to detect an interaction between the susceptibility genotypes of two "
        "unlinked loci on the odds of disease — matched case-control pairs, case-sibling pairs, "
        "case-parent trios or cases alone — by Gauderman's expected likelihood-ratio statistic, "
        "from each locus's allele frequency and mode of inheritance, the main effects and the "
        "disease's prevalence.",
        {"gene-gene interaction", "G×G", "GxG", "epistasis", "case-only design", "case-parent trio",
         "case-sibling", "pharmacogenetics", "Gauderman", "Quanto", "genetic association"},
        {"pharma", "genetic", "case-control", "matched", "interaction"},
        Maturity::validated,
    };
}

std::span<const std::string_view> GxgInteraction::admitted_modifiers() const {
    return admitted::level_and_dropout;
}

std::string_view GxgInteraction::effect_param() const {
    return "interaction_odds_ratio";
}

// An odds ratio of 1 is the point of no interaction, where the log odds ratio in the model is 0.
std::optional<EffectNull> GxgInteraction::effect_null() const {
    return EffectNull{1.0};
}

// The checks run in a fixed order: modes and design, size, model values, noncentrality, then
// sidedness. An invalid "tails" is thus reported only when everything before it is in order.
std::expected<double, ComputeError> GxgInteraction::power(const PowerContext& ctx) const {
    const auto s = setting(ctx);
    if (!s) return std::unexpected(s.error());
    const auto n = inputs::required(ctx.sizes, gxg_interaction::size_axis);
    if (!n) return std::unexpected(n.error());
    // Written as a negation so that NaN is refused too, since NaN >= 1 is false. A size of 0.5 is
    // refused, while 1 and fractions above it such as 1.5 go through.
    if (!(*n >= 1)) {
        return std::unexpected(
            inputs::refused(gxg_interaction::size_axis,
                            i18n::render("kernel.pharma-gxg-interaction.refusal.sampling_units",
                                         "at least one sampling unit is needed")));
    }
    const auto m = gxg_interaction::model(ctx.nums, s->first_dominant, s->second_dominant);
    if (!m) return std::unexpected(m.error());
    const auto lambda = m->noncentrality(s->design);
    if (!lambda) return std::unexpected(lambda.error());
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    // The noncentrality is that of one sampling unit, so the size has to go in with it; n is
    // passed unrounded.
    return gi::power(*one_sided, *lambda, *n, ctx.analysis.alpha);
}

// Inputs that cannot form a model give no warnings, because the power already refuses them with a
// reason.
std::vector<Warning> GxgInteraction::warnings(const PowerContext& ctx) const {
    const auto s = setting(ctx);
    if (!s) return {};
    const auto m = gxg_interaction::model(ctx.nums, s->first_dominant, s->second_dominant);
    if (!m) return {};
    if (auto warning = gi::loglinear_warning(*m, s->design)) return {std::move(*warning)};
    return {};
}

// There are three outcomes: an error for an unknown group, variant or mode, an empty optional when
// the value has not been entered, and otherwise the allele frequency.
std::expected<std::optional<double>, ComputeError> GxgInteraction::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    const Locus* locus = locus_of(group);
    if (locus == nullptr) return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant != "susceptible" && variant != "allele") {
        return std::unexpected(
            ComputeError::unknown_variant(std::string(group), std::string(variant)));
    }
    // The mode is read before the variants part, so an invalid mode is refused even for the allele
    // variant, whose value does not depend on it.
    const auto dominant =
        gi::is_dominant(locus->inheritance, values.choice(locus->inheritance, "dominant"));
    if (!dominant) return std::unexpected(dominant.error());
    if (variant == "allele") return values.num(locus->allele);
    const auto p = values.num(locus->susceptible);
    if (!p) return std::optional<double>();
    // The answer depends on the mode: a share of 0.05 becomes 1 − √0.95 ≈ 0.0253 when dominant and
    // √0.05 ≈ 0.2236 when recessive.
    return gi::allele_from_susceptible(*p, *dominant);
}

// The way back for display. It has no error to give, so an unknown group or variant, an invalid
// mode and an absent frequency all come out as an empty result.
std::optional<std::vector<IdValue>> GxgInteraction::from_canonical(std::string_view group,
                                                                   std::string_view variant,
                                                                   const Values& values) const {
    const Locus* locus = locus_of(group);
    if (locus == nullptr) return std::nullopt;
    const auto q = values.num(locus->allele);
    // Frequencies of 0 and 1 are turned away here as well, before a share is computed from them.
    // For a valid q of 0.1 the share is 0.19 under a dominant model and 0.01 under a recessive
    // one.
    if (!q || !gi::is_probability(*q)) return std::nullopt;
    const auto dominant =
        gi::is_dominant(locus->inheritance, values.choice(locus->inheritance, "dominant"));
    if (!dominant) return std::nullopt;
    if (variant == "susceptible") {
        return std::vector<IdValue>{
            {std::string(locus->susceptible), gi::susceptible_share(*q, *dominant)}};
    }
    if (variant == "allele") return std::vector<IdValue>{{std::string(locus->allele), *q}};
    return std::nullopt;
}

std::vector<DerivedExtra> GxgInteraction::derived_extras(const Values& values,
                                                         const IdMap<double>& sizes) const {
    const auto s = setting(values);
    if (!s) return {};
    const auto m = gxg_interaction::model(values.nums, s->first_dominant, s->second_dominant);
    if (!m) return {};
    std::vector<DerivedExtra> out;
    // If the noncentrality cannot be computed, just this row is left out; the head count below
    // needs the design and the size alone and is still added.
    if (const auto lambda = m->noncentrality(s->design)) {
        out.push_back({"noncentrality_per_unit",
                       i18n::render("kernel.pharma-gxg-interaction.derived.noncentrality_per_unit",
                                    "Expected likelihood-ratio statistic per sampling unit "
                                    "(Gauderman's Λ)"),
                       *lambda});
    }
    if (const auto n = sizes.find(gxg_interaction::size_axis); n != sizes.end()) {
        // The small subtraction keeps rounding noise from adding a unit: 100.0000000001 stays 100,
        // which is 200 people in pairs, while 100.5 goes up to 101, which is 303 people in trios.
        // Rounding comes before multiplying, because a part of a pair or trio cannot be recruited.
        out.push_back({"participants_genotyped",
                       i18n::render("kernel.pharma-gxg-interaction.derived.participants_genotyped",
                                    "People genotyped (two a pair, three a trio, one a case)"),
                       counts::total(s->design.people_per_unit() * std::ceil(n->second - 1e-9))});
    }
    return out;
}

std::vector<Reference> GxgInteraction::references() const {
    return {
        {"gauderman2002aje",
         "Gauderman WJ. Sample size requirements for association studies of gene-gene "
         "interaction. American Journal of Epidemiology. 2002;155(5):478-484."},
        {"saunders2003",
         "Saunders CL, Bishop DT, Barrett JH. Sample size calculations for main effects and "
         "interactions in case-control studies using Stata's nchi2 and npnchi2 functions. Stata "
         "J. 2003;3(1):47-56."},
    };
}

}  // namespace sorvelt::pharma
