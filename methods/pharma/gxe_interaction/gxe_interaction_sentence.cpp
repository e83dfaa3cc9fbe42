// The justification sentence of "pharma-gxe-interaction": the matched sets
// (and the recruited count after dropout), the interaction to detect between
// the genotype and the exposure with the model's other values, the power,
// the sidedness and the level.

#include "core/i18n/render.hpp"
#include "methods/pharma/gxe_interaction/gxe_interaction.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::pharma {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// The units the size counts, in the number the count n takes.
std::string units_clause(const Reported& reported, std::int64_t n) {
    // The named list keeps its backing array alive until the function returns, which covers
    // whichever render call below uses it. It must not be returned or stored, since the array ends
    // with this scope. The count selects the ending of the noun and is not printed here: the outer
    // sentence writes the number, so 464 gives "464" there and "case-sibling pairs" from this
    // clause.
    const std::initializer_list<i18n::NamedArg> count = {{"n", Arg::integer(n)}};
    const std::string_view design = reported.choice("design", "case_control");
    if (design == "case_parent") {
        return i18n::render("kernel.pharma-gxe-interaction.clause.units.case_parent",
                            "case-parent trio{n||s}", count);
    }
    if (design == "case_sibling") {
        return i18n::render("kernel.pharma-gxe-interaction.clause.units.case_sibling",
                            "case-sibling pair{n||s}", count);
    }
    // Reached for case_control, for an absent design through the fallback above, and for an id
    // that matches neither branch.
    return i18n::render("kernel.pharma-gxe-interaction.clause.units.case_control",
                        "matched case-control pair{n||s}", count);
}

// Returns an empty string when there is no recruited count, so the placeholder vanishes from the
// sentence. The leading space belongs to the clause for that reason: the sentence has no space
// before {recruited}, and none is left over when the clause is empty.
std::string recruited_clause(const DesignSize& size) {
    const std::optional<std::int64_t> recruited = size.recruited(gxe_interaction::size_axis);
    if (!recruited) return {};
    return i18n::render("kernel.pharma-gxe-interaction.clause.recruited",
                        " ({r} recruited after dropout inflation)",
                        {{"r", Arg::integer(*recruited)}});
}

// Carries its own leading comma, so the list in brackets closes properly for the designs that have
// no sibling odds ratio. The number is quoted from the reported rows, with the value from the
// canonical set, or NaN if it is absent, handed over beside it.
std::string sharing_clause(const CanonicalSet& values, const Reported& reported) {
    if (reported.choice("design", "case_control") != "case_sibling") return {};
    return i18n::render(
        "kernel.pharma-gxe-interaction.clause.sharing", ", a sibling exposure odds ratio of {psi}",
        {{"psi",
          Arg::from(reported.quote("sibling_exposure_odds_ratio",
                                   num_or_nan(values.nums, "sibling_exposure_odds_ratio")))}});
}

}  // namespace

// Renders the small clauses first and puts them into the sentence as finished text, so each has
// its own translation key and can agree with its noun in another language.
std::string GxeInteraction::justification(const CanonicalSet& values, const DesignSize& size,
                                          const Reported& reported, double achieved) const {
    // A missing mode reads as dominant, while a value other than "dominant" reads as recessive.
    // The flag also decides how the susceptible share is computed below, so the wording and the
    // number cannot disagree.
    const bool dominant = reported.choice("inheritance", "dominant") == "dominant";
    const std::string mode =
        dominant
            ? i18n::render("kernel.pharma-gxe-interaction.clause.mode.dominant", "a dominant")
            : i18n::render("kernel.pharma-gxe-interaction.clause.mode.recessive", "a recessive");
    const std::string sided =
        reported.choice("tails", "two_sided") == "two_sided"
            ? i18n::render("kernel.pharma-gxe-interaction.clause.two_sided", "a two-sided")
            : i18n::render("kernel.pharma-gxe-interaction.clause.one_sided", "a one-sided");
    // Without a solved size the sentence is still rendered, with 0 as the count. The French test
    // depends on this when it passes an empty DesignSize.
    const std::int64_t n = size.analysed(gxe_interaction::size_axis).value_or(0);
    const auto quote = [&](std::string_view id) {
        return Arg::from(reported.quote(id, num_or_nan(values.nums, id)));
    };
    // The susceptible share is computed from the allele frequency and not quoted, so it appears
    // whichever way the frequency was entered: q ≈ 0.02532 under a dominant model gives 1 − (1 −
    // q)² = 0.05. The power is the one achieved at the whole-number size, and so may exceed the
    // power asked for; 0.80012 is printed as 80.0%.
    return i18n::render(
        "kernel.pharma-gxe-interaction.sentence",
        "A study of gene–environment interaction requires {n} {units}{recruited} to detect an "
        "interaction odds ratio of {rge} between {mode} susceptibility genotype carried by "
        "{susceptible} of the population and an exposure of prevalence {pe} (genotype and "
        "exposure odds ratios {rg} and {re}, a disease prevalence of {kp}{sharing}) with "
        "{power}% power at {sided} significance level of {alpha}, by Gauderman's expected "
        "likelihood-ratio statistic for the interaction in a conditional logistic regression "
        "(2002).",
        {{"n", Arg::integer(n)},
         {"units", Arg::from(units_clause(reported, n))},
         {"recruited", Arg::from(recruited_clause(size))},
         {"rge", quote("interaction_odds_ratio")},
         {"mode", Arg::from(mode)},
         {"susceptible", Arg::num(genetic_interaction::susceptible_share(
                             num_or_nan(values.nums, "risk_allele_frequency"), dominant))},
         {"pe", quote("exposure_prevalence")},
         {"rg", quote("genetic_odds_ratio")},
         {"re", quote("exposure_odds_ratio")},
         {"kp", quote("disease_prevalence")},
         {"sharing", Arg::from(sharing_clause(values, reported))},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided)},
         {"alpha", quote("alpha")}});
}

}  // namespace sorvelt::pharma
