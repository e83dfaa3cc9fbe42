/*
 * Computes the power of a matched study for a gene–environment interaction, and everything the
 * method reports around it. Raw inputs are checked one at a time and gathered into a model record,
 * whose noncentrality per set is combined with the number of sets to give the power. The power and
 * the warnings go through the same reading step, while the derived figures rebuild the design and
 * model from the stored values with the same defaults. The gene frequency can be entered in two
 * ways, and the conversions here bring both to the allele frequency that the model reads. The
 * first failing check decides which error is returned.
 */
#include "methods/pharma/gxe_interaction/gxe_interaction.hpp"

#include <cmath>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::pharma {

namespace gi = genetic_interaction;

namespace gxe_interaction {

std::expected<double, ComputeError> probability(const IdMap<double>& nums, std::string_view id) {
    return gi::checked(nums, id, gi::is_probability, [] {
        return i18n::render("kernel.pharma-gxe-interaction.refusal.probability",
                            "a frequency, a prevalence or a proportion must lie strictly between "
                            "0 and 1");
    });
}

std::expected<double, ComputeError> odds_ratio(const IdMap<double>& nums, std::string_view id) {
    return gi::checked(nums, id, gi::is_odds_ratio, [] {
        return i18n::render("kernel.pharma-gxe-interaction.refusal.odds_ratio",
                            "an odds ratio must be positive and finite");
    });
}

// The inputs are checked in a fixed order and the first refusal is returned, so with several bad
// values only the earliest is reported. Reordering the checks changes which message a user sees.
std::expected<gi::Model, ComputeError> model(const IdMap<double>& nums, bool dominant) {
    const auto q = probability(nums, "risk_allele_frequency");
    if (!q) return std::unexpected(q.error());
    const auto pe = probability(nums, "exposure_prevalence");
    if (!pe) return std::unexpected(pe.error());
    const auto psi = odds_ratio(nums, "sibling_exposure_odds_ratio");
    if (!psi) return std::unexpected(psi.error());
    const auto rg = odds_ratio(nums, "genetic_odds_ratio");
    if (!rg) return std::unexpected(rg.error());
    const auto re = odds_ratio(nums, "exposure_odds_ratio");
    if (!re) return std::unexpected(re.error());
    const auto rge = odds_ratio(nums, "interaction_odds_ratio");
    if (!rge) return std::unexpected(rge.error());
    const auto kp = probability(nums, "disease_prevalence");
    if (!kp) return std::unexpected(kp.error());
    gi::Model m;
    // The exposure alternative is always stored here, and warnings relies on that when it takes it
    // back out of the variant.
    m.second.factor = gi::SecondFactor::Exposure{*pe, *psi};
    m.allele_frequency = *q;
    m.dominant = dominant;
    // The model holds the effects as log odds ratios, so an odds ratio of 1 becomes a coefficient
    // of 0. odds_ratio has already limited the values to positive finite ones, which keeps the
    // logarithms finite.
    m.log_or_gene = std::log(*rg);
    m.log_or_second = std::log(*re);
    m.log_or_interaction = std::log(*rge);
    m.disease_prevalence = *kp;
    return m;
}

// Choices that are absent fall back to dominant, case_control and two_sided. derived_extras
// repeats the first two defaults and the conversions repeat the first, so they have to change
// together.
std::expected<Reading, ComputeError> read(const PowerContext& ctx) {
    const auto dominant = gi::is_dominant("inheritance", ctx.choice("inheritance", "dominant"));
    if (!dominant) return std::unexpected(dominant.error());
    const auto design = gi::Design::from_choice(ctx.choice("design", "case_control"), designs);
    if (!design) return std::unexpected(design.error());
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    // The negated form refuses NaN as well as sizes below 1. A fractional size such as 57.3 passes
    // and is used unrounded.
    if (!(*n >= 1)) {
        return std::unexpected(inputs::refused(
            size_axis, i18n::render("kernel.pharma-gxe-interaction.refusal.matched_sets",
                                    "at least one matched set is needed")));
    }
    const auto m = model(ctx.nums, *dominant);
    if (!m) return std::unexpected(m.error());
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    return Reading{*m, *n, *one_sided, *design};
}

}  // namespace gxe_interaction

using gxe_interaction::read;

std::string_view GxeInteraction::id() const {
    return "pharma-gxe-interaction";
}

MethodMeta GxeInteraction::metadata() const {
    return MethodMeta{
        "pharma-gxe-interaction",
        "M18",
        "Gene–environment interaction — matched case-control, case-sibling or case-parent study",
        "Sizes a study to detect an interaction between a susceptibility genotype and a binary "
        "exposure on the odds of disease — matched case-control pairs, case-sibling pairs or "
        "case-parent trios analysed by conditional logistic regression — by Gauderman's expected "
        "likelihood-ratio statistic, from the allele frequency and mode of inheritance, the "
        "exposure's prevalence, the main effects and the disease's prevalence.",
        {"gene-environment interaction", "G×E", "GxE", "gene by environment", "pharmacogenetics",
         "candidate gene", "case-sibling", "case-parent trio", "conditional logistic regression",
         "Gauderman", "Quanto", "genetic association"},
        {"pharma", "genetic", "case-control", "matched", "interaction"},
        Maturity::validated,
    };
}

std::span<const std::string_view> GxeInteraction::admitted_modifiers() const {
    return admitted::level_and_dropout;
}

std::string_view GxeInteraction::effect_param() const {
    return "interaction_odds_ratio";
}

// An interaction odds ratio of 1 is the absence of interaction, where log_or_interaction is 0.
std::optional<EffectNull> GxeInteraction::effect_null() const {
    return EffectNull{1.0};
}

// The noncentrality is per matched set and does not depend on the size, so n is handed to the
// power function separately.
std::expected<double, ComputeError> GxeInteraction::power(const PowerContext& ctx) const {
    const auto r = read(ctx);
    if (!r) return std::unexpected(r.error());
    const auto lambda = r->model.noncentrality(r->design);
    if (!lambda) return std::unexpected(lambda.error());
    return gi::power(r->one_sided, *lambda, r->n, ctx.analysis.alpha);
}

// Inputs that cannot be read yield no warnings at all; power reports the same failure as an error.
std::vector<Warning> GxeInteraction::warnings(const PowerContext& ctx) const {
    const auto r = read(ctx);
    if (!r) return {};
    std::vector<Warning> out;
    if (auto loglinear = gi::loglinear_warning(r->model, r->design)) {
        out.push_back(std::move(*loglinear));
    }
    // std::get throws if the variant holds another alternative, which cannot happen here because
    // read builds its model through gxe_interaction::model.
    const auto& exposure = std::get<gi::SecondFactor::Exposure>(r->model.second.factor);
    // The caution needs a case-sibling design, an odds ratio between siblings other than 1 and a
    // prevalence other than one half. The margins of 1e-9 stop rounding in a converted input from
    // raising it.
    if (r->design.kind == gi::DesignKind::case_sibling &&
        std::abs(exposure.sibling_odds_ratio - 1) > 1e-9 &&
        std::abs(exposure.exposure_prevalence - 0.5) > 1e-9) {
        out.push_back(Warning::about(
            "gxe_sibling_sharing_unconfirmed", "sibling_exposure_odds_ratio",
            i18n::render(
                "kernel.pharma-gxe-interaction.warning.gxe_sibling_sharing_unconfirmed",
                "The siblings' shared exposure is computed as Gauderman states it (both siblings "
                "exposed with the population's prevalence, odds ratio ψ between them); his own "
                "printed sizes reproduce it at an exposure prevalence of one half, but at 0.2 and "
                "0.4 they differ from it by 0.1% to 7% in either direction, unexplained. Treat "
                "the case-sibling size here as Gauderman's model, not as a reproduction of his "
                "program.")));
    }
    return out;
}

// Turns the entry of either variant into the allele frequency. Unknown names are refused before
// any value is looked at, the group first and then the variant.
std::expected<std::optional<double>, ComputeError> GxeInteraction::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "gene_frequency") {
        return std::unexpected(ComputeError::unknown_group(std::string(group)));
    }
    if (variant != "allele" && variant != "susceptible") {
        return std::unexpected(
            ComputeError::unknown_variant("gene_frequency", std::string(variant)));
    }
    const auto dominant = gi::is_dominant("inheritance", values.choice("inheritance", "dominant"));
    if (!dominant) return std::unexpected(dominant.error());
    // The allele frequency is already canonical and is passed on as entered; its range is checked
    // later, when model reads it through probability.
    if (variant == "allele") return values.num("risk_allele_frequency");
    const auto p = values.num("susceptible_proportion");
    // A proportion not yet entered is not an error: the result is a success holding an empty
    // optional.
    if (!p) return std::optional<double>();
    return gi::allele_from_susceptible(*p, *dominant);
}

// The reverse of to_canonical, for showing a stored allele frequency under either variant. It has
// no error channel, so an unknown name, a missing or out-of-range frequency and an unreadable
// inheritance all give nullopt.
std::optional<std::vector<IdValue>> GxeInteraction::from_canonical(std::string_view group,
                                                                   std::string_view variant,
                                                                   const Values& values) const {
    if (group != "gene_frequency") return std::nullopt;
    const auto q = values.num("risk_allele_frequency");
    if (!q || !gi::is_probability(*q)) return std::nullopt;
    const auto dominant = gi::is_dominant("inheritance", values.choice("inheritance", "dominant"));
    if (!dominant) return std::nullopt;
    if (variant == "allele") return std::vector<IdValue>{{"risk_allele_frequency", *q}};
    if (variant == "susceptible") {
        return std::vector<IdValue>{
            {"susceptible_proportion", gi::susceptible_share(*q, *dominant)}};
    }
    return std::nullopt;
}

// Each input that cannot be read ends in an empty list and not an error, since these figures only
// accompany the main result.
std::vector<DerivedExtra> GxeInteraction::derived_extras(const Values& values,
                                                         const IdMap<double>& sizes) const {
    const auto dominant = gi::is_dominant("inheritance", values.choice("inheritance", "dominant"));
    if (!dominant) return {};
    const auto design =
        gi::Design::from_choice(values.choice("design", "case_control"), gxe_interaction::designs);
    if (!design) return {};
    const auto m = gxe_interaction::model(values.nums, *dominant);
    if (!m) return {};
    std::vector<DerivedExtra> out;
    // A failed noncentrality drops only this entry; the head count below does not need it and is
    // still given.
    if (const auto lambda = m->noncentrality(*design)) {
        out.push_back({"noncentrality_per_set",
                       i18n::render("kernel.pharma-gxe-interaction.derived.noncentrality_per_set",
                                    "Expected likelihood-ratio statistic per matched set "
                                    "(Gauderman's Λ)"),
                       *lambda});
    }
    if (const auto n = sizes.find(gxe_interaction::size_axis); n != sizes.end()) {
        // Sets are rounded up before being multiplied by the people in each, so a trio study of
        // 100.2 sets counts 101 trios and 303 people. Taking off 1e-9 first keeps a size of
        // 100.0000000001 at 100 instead of 101.
        out.push_back({"participants_genotyped",
                       i18n::render("kernel.pharma-gxe-interaction.derived.participants_genotyped",
                                    "People genotyped (two a pair, three a trio)"),
                       counts::total(design->people_per_unit() * std::ceil(n->second - 1e-9))});
    }
    return out;
}

std::vector<Reference> GxeInteraction::references() const {
    return {
        {"gauderman2002sim",
         "Gauderman WJ. Sample size requirements for matched case-control studies of "
         "gene-environment interaction. Statistics in Medicine. 2002;21(1):35-50."},
        {"schaid1999",
         "Schaid DJ. Case-parents design for gene-environment interaction. Genet Epidemiol. "
         "1999;16(3):261-273."},
    };
}

}  // namespace sorvelt::pharma
