// The justification sentence of "pharma-gxg-interaction": the sampling units
// (and the recruited count after dropout), the interaction to detect between
// the two loci's susceptibility genotypes with the model's other values, the
// power, the sidedness and the level.

#include "core/i18n/render.hpp"
#include "methods/pharma/gxg_interaction/gxg_interaction.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::pharma {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// The units the size counts, in the number the count n takes.
std::string units_clause(const Reported& reported, std::int64_t n) {
    // The named list keeps its backing array alive until the function returns, so each branch can
    // hand the same argument to render. The {n||s} marks in the texts pick the plural from this n:
    // 116 gives "116 cases" once the sentence puts the number in front.
    const std::initializer_list<i18n::NamedArg> count = {{"n", Arg::integer(n)}};
    const std::string_view design = reported.choice("design", "case_control");
    if (design == "case_only") {
        return i18n::render("kernel.pharma-gxg-interaction.clause.units.case_only",
                            "case{n||s} (a case-only design, which assumes the two genotypes "
                            "independent in the population)",
                            count);
    }
    if (design == "case_parent") {
        return i18n::render("kernel.pharma-gxg-interaction.clause.units.case_parent",
                            "case-parent trio{n||s}", count);
    }
    if (design == "case_sibling") {
        return i18n::render("kernel.pharma-gxg-interaction.clause.units.case_sibling",
                            "case-sibling pair{n||s}", count);
    }
    // This is the default as well as the case_control branch: a missing design, or a word matched
    // by none of the tests above, is described as matched pairs. Nothing is refused here, because
    // the sentence has no way to return an error.
    return i18n::render("kernel.pharma-gxg-interaction.clause.units.case_control",
                        "matched case-control pair{n||s}", count);
}

// Gives an empty string when the size carries no recruited count, and the sentence then reads
// straight on. The text opens with its own space because the template writes {units}{recruited}
// with nothing between them; a translation has to keep that space.
std::string recruited_clause(const DesignSize& size) {
    const std::optional<std::int64_t> recruited = size.recruited(gxg_interaction::size_axis);
    if (!recruited) return {};
    return i18n::render("kernel.pharma-gxg-interaction.clause.recruited",
                        " ({r} recruited after dropout inflation)",
                        {{"r", Arg::integer(*recruited)}});
}

// The article belongs to the clause, since the template goes on with "susceptibility genotype" for
// the first locus and "one" for the second. The same two clauses therefore serve both loci.
std::string mode_clause(bool dominant) {
    return dominant
               ? i18n::render("kernel.pharma-gxg-interaction.clause.mode.dominant", "a dominant")
               : i18n::render("kernel.pharma-gxg-interaction.clause.mode.recessive", "a recessive");
}

}  // namespace

std::string GxgInteraction::justification(const CanonicalSet& values, const DesignSize& size,
                                          const Reported& reported, double achieved) const {
    // Both modes fall back to dominant when no choice was made, and a word other than "dominant"
    // is worded as recessive. The flags are used twice below, for the wording and for the share of
    // carriers, so the two cannot disagree.
    const bool first_dominant = reported.choice("first_inheritance", "dominant") == "dominant";
    const bool second_dominant = reported.choice("second_inheritance", "dominant") == "dominant";
    const std::string sided =
        reported.choice("tails", "two_sided") == "two_sided"
            ? i18n::render("kernel.pharma-gxg-interaction.clause.two_sided", "a two-sided")
            : i18n::render("kernel.pharma-gxg-interaction.clause.one_sided", "a one-sided");
    // A size without an analysed count prints as 0 instead of failing, so the sentence can still
    // be rendered from an empty DesignSize.
    const std::int64_t n = size.analysed(gxg_interaction::size_axis).value_or(0);
    // Values go through the reported rows so that the sentence can show them as reported; the
    // number from the canonical set is only handed along as the fallback.
    const auto quote = [&](std::string_view id) {
        return Arg::from(reported.quote(id, num_or_nan(values.nums, id)));
    };
    // The sentence speaks of carriers, not alleles, so the allele frequency q is converted first.
    // A recessive genotype needs two copies, giving q²: 0.5 becomes 0.25. A dominant one needs at
    // least one, giving 1 − (1 − q)²: 0.134 becomes about 0.25.
    const auto share = [&](std::string_view allele, bool dominant) {
        return Arg::num(
            genetic_interaction::susceptible_share(num_or_nan(values.nums, allele), dominant));
    };
    // Each placeholder in the text must have an argument of the same name below, in translations
    // too. The percent sign stands in the template, so power_arg supplies the bare figure, such as
    // 80.0 for 0.8.
    return i18n::render(
        "kernel.pharma-gxg-interaction.sentence",
        "A study of gene–gene interaction requires {n} {units}{recruited} to detect an "
        "interaction odds ratio of {rgh} between {first_mode} susceptibility genotype carried by "
        "{first} of the population and {second_mode} one at an unlinked locus carried by "
        "{second} (odds ratios {rg} and {rh} for each alone, a disease prevalence of {kp}) with "
        "{power}% power at {sided} significance level of {alpha}, by Gauderman's expected "
        "likelihood-ratio statistic for the interaction (2002).",
        {{"n", Arg::integer(n)},
         {"units", Arg::from(units_clause(reported, n))},
         {"recruited", Arg::from(recruited_clause(size))},
         {"rgh", quote("interaction_odds_ratio")},
         {"first_mode", Arg::from(mode_clause(first_dominant))},
         {"first", share("first_risk_allele_frequency", first_dominant)},
         {"second_mode", Arg::from(mode_clause(second_dominant))},
         {"second", share("second_risk_allele_frequency", second_dominant)},
         {"rg", quote("first_odds_ratio")},
         {"rh", quote("second_odds_ratio")},
         {"kp", quote("disease_prevalence")},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided)},
         {"alpha", quote("alpha")}});
}

}  // namespace sorvelt::pharma
