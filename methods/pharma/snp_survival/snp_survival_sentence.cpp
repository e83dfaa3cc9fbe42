// The justification sentence of "pharma-snp-survival": the genotyped
// participants (and the recruited count after dropout) with the events
// expected among them, the hazard ratio to detect under the risk model at
// the allele's frequency, the power, the sidedness, the level and the
// variance taken under the alternative.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/pharma/snp_survival/snp_survival.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::pharma {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Gives empty text when the size holds no recruited count, so the sentence closes up with no stray
// brackets. The rendered clause starts with its own space because the template sets {recruited}
// directly after the word "participants".
std::string recruited_clause(const DesignSize& size) {
    const std::optional<std::int64_t> recruited = size.recruited(snp_survival::size_axis);
    if (!recruited) return {};
    return i18n::render("kernel.pharma-snp-survival.clause.recruited",
                        " ({r} recruited after dropout inflation)",
                        {{"r", Arg::integer(*recruited)}});
}

// Each clause brings its own article, since the template reads "under {model} risk model" and
// "additive" needs "an" where the others need "a". An unset choice counts as additive.
std::string model_clause(const Reported& reported) {
    const std::string_view model = reported.choice("genetic_model", "additive");
    if (model == "recessive") {
        return i18n::render("kernel.pharma-snp-survival.clause.model.recessive", "a recessive");
    }
    if (model == "dominant") {
        return i18n::render("kernel.pharma-snp-survival.clause.model.dominant", "a dominant");
    }
    // Reached by "additive" and by any other id as well: nothing is refused at this point.
    return i18n::render("kernel.pharma-snp-survival.clause.model.additive",
                        "an additive (per-copy)");
}

// Only "exact", which is also the default, gives the first wording; every other value reads as the
// approximate variance.
std::string variance_clause(const Reported& reported) {
    if (reported.choice("score_variance", "exact") == "exact") {
        return i18n::render("kernel.pharma-snp-survival.clause.variance.exact",
                            "its exact asymptotic variance");
    }
    return i18n::render("kernel.pharma-snp-survival.clause.variance.approximate",
                        "its approximate variance σ₁²");
}

}  // namespace

std::string SnpSurvival::justification(const CanonicalSet& values, const DesignSize& size,
                                       const Reported& reported, double achieved) const {
    // A design without an analysed count is written as 0 participants, so the sentence can still
    // be rendered from an empty DesignSize.
    const std::int64_t n = size.analysed(snp_survival::size_axis).value_or(0);
    const std::string sided =
        reported.choice("tails", "two_sided") == "two_sided"
            ? i18n::render("kernel.pharma-snp-survival.clause.two_sided", "a two-sided")
            : i18n::render("kernel.pharma-snp-survival.clause.one_sided", "a one-sided");
    // Passes the id together with its number, or NaN when the values lack it. A reported row can
    // still supply the text: a hazard ratio that is absent from the values prints as 1.5 from its
    // row.
    const auto quote = [&](std::string_view id) {
        return Arg::from(reported.quote(id, num_or_nan(values.nums, id)));
    };
    // The events are the analysed count, not the recruited one, times the event rate, shown with
    // no decimals: 401 × 0.75 = 300.75 prints as 301.
    return i18n::render(
        "kernel.pharma-snp-survival.sentence",
        "A study of a SNP's association with a time-to-event outcome requires {n} genotyped "
        "participant{n||s}"
        "{recruited}, about {events} of them with an observed event (event rate "
        "{rho}), to detect a genotype hazard ratio of {delta} under {model} risk model at a risk "
        "allele frequency of {q}, with {power}% power at {sided} significance level of {alpha}, "
        "by the Cox score test with Owzar, Li, Cox and Vare's power, its mean and {variance} "
        "taken under the alternative (2012), exponential event times and uniform censoring "
        "assumed.",
        {{"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited_clause(size))},
         {"events", Arg::fixed(static_cast<double>(n) * num_or_nan(values.nums, "event_rate"), 0)},
         {"rho", quote("event_rate")},
         {"delta", quote("genotype_hazard_ratio")},
         {"model", Arg::from(model_clause(reported))},
         {"q", quote("risk_allele_frequency")},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided)},
         {"alpha", quote("alpha")},
         {"variance", Arg::from(variance_clause(reported))}});
}

}  // namespace sorvelt::pharma
