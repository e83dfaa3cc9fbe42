// The justification sentences of "diagnostic-sensitivity-and-specificity":
// the total that shows both accuracies differ from their null values, or
// that estimates both within a half-width; then the recruited count after
// dropout, the two strata at the prevalence and the stratum that binds.

#include <limits>

#include "core/i18n/render.hpp"
#include "methods/diagnostic/simultaneous/simultaneous.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/interval_confidence.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::diagnostic {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Writes a solved design as one justification sentence. justification() first renders the optional
// clauses, then passes them as arguments to one of two templates, the interval one for the
// precision target and the test one otherwise. Counts, powers and half-widths are taken from the
// reported rows and not computed again, so the sentence agrees with the table beside it. A clause
// whose rows are missing comes back empty, which shortens the sentence instead of failing it.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The value of a reported row, when the row carries one.
std::optional<double> value_of(const Reported& reported, std::string_view id) {
    const AssumptionRow* row = reported.row(id);
    // A missing row is an ordinary case: the derived rows leave out a pair of powers or
    // half-widths when one of the strata cannot answer.
    if (row == nullptr) return std::nullopt;
    return row->value;
}

// Needs both counts, or the clause is dropped. The prevalence is quoted as its row shows it, such
// as 70%, and falls back to the plain number, 0.7, when no row is reported. The leading dash
// belongs to the clause so that nothing is left behind when it is empty.
std::string strata_clause(const CanonicalSet& values, const Reported& reported) {
    const auto diseased = value_of(reported, "diseased");
    const auto non_diseased = value_of(reported, "non_diseased");
    if (!diseased || !non_diseased) return {};
    return i18n::render(
        "kernel.diagnostic-sensitivity-and-specificity.clause.strata",
        " — {diseased} diseased and {non_diseased} non-diseased at a prevalence of {prevalence}",
        {{"diseased", Arg::num(*diseased)},
         {"non_diseased", Arg::num(*non_diseased)},
         {"prevalence",
          Arg::from(reported.quote("prevalence", num_or_nan(values.nums, "prevalence")))}});
}

std::string interval_binding(const Reported& reported) {
    const auto se = value_of(reported, "half_width_sensitivity");
    const auto sp = value_of(reported, "half_width_specificity");
    // One half-width alone cannot tell which interval binds.
    if (!se || !sp) return {};
    // The wider interval binds, so half-widths of 0.019997 for the sensitivity and 0.009961 for
    // the specificity name the sensitivity. The comparison is strict, which gives a tie to the
    // sensitivity.
    return *se < *sp ? i18n::render(
                           "kernel.diagnostic-sensitivity-and-specificity.clause.binding.interval_"
                           "specificity",
                           "the specificity's interval binding")
                     : i18n::render(
                           "kernel.diagnostic-sensitivity-and-specificity.clause.binding.interval_"
                           "sensitivity",
                           "the sensitivity's interval binding");
}

std::string test_binding(const Reported& reported) {
    const auto se = value_of(reported, "power_sensitivity");
    const auto sp = value_of(reported, "power_specificity");
    if (!se || !sp) return {};
    // Here the smaller power binds, the opposite sense to the half-widths, and the other test's
    // power is the one quoted: 0.983013 against 0.905948 names the specificity and quotes
    // 0.983013. A tie again goes to the sensitivity. These clauses carry their own leading comma,
    // unlike the interval ones.
    if (*sp >= *se) {
        return i18n::render(
            "kernel.diagnostic-sensitivity-and-specificity.clause.binding.test_sensitivity",
            ", the sensitivity's test binding (the specificity's power is {power})",
            {{"power", Arg::num(*sp)}});
    }
    return i18n::render(
        "kernel.diagnostic-sensitivity-and-specificity.clause.binding.test_specificity",
        ", the specificity's test binding (the sensitivity's power is {power})",
        {{"power", Arg::num(*se)}});
}

std::string sided_clause(const Reported& reported) {
    // Without a recorded choice the wording is two-sided, and any value other than one_sided reads
    // the same way, matching how the power treats it.
    return reported.choice("tails", "two_sided") == "one_sided"
               ? i18n::render("kernel.diagnostic-sensitivity-and-specificity.clause.sided.one",
                              "one-sided")
               : i18n::render("kernel.diagnostic-sensitivity-and-specificity.clause.sided.two",
                              "two-sided");
}

std::string test_clause(const Reported& reported) {
    // An absent choice reads as the exact test, which is the schema's default.
    return reported.choice("test", "exact") == "normal"
               ? i18n::render("kernel.diagnostic-sensitivity-and-specificity.clause.test.normal",
                              "normal approximation")
               : i18n::render("kernel.diagnostic-sensitivity-and-specificity.clause.test.exact",
                              "exact binomial test");
}

}  // namespace

std::string Simultaneous::justification(const CanonicalSet& values, const DesignSize& size,
                                        const Reported& reported, double achieved) const {
    // The sentence states the analysed total; the recruited one appears just in its own clause.
    const Arg n = Arg::integer(size.analysed(simultaneous::axis).value_or(0));
    // Empty when no recruited count is given: 310 analysed with 345 recruited adds a parenthesis,
    // 310 alone adds nothing.
    const Arg recruited = Arg::from(sentence::recruited_under(
        "kernel.diagnostic-sensitivity-and-specificity", size.recruited(simultaneous::axis)));
    const Arg strata = Arg::from(strata_clause(values, reported));
    const Arg sensitivity = Arg::num(num_or_nan(values.nums, "sensitivity"));
    const Arg specificity = Arg::num(num_or_nan(values.nums, "specificity"));
    // The interval sentence reads the half-width target and the interval's name, which mean
    // something for this target alone. Sample size and power share the other sentence.
    if (reported.target == InferenceTarget::precision) {
        // The comma stays before an empty binding clause.
        return i18n::render(
            "kernel.diagnostic-sensitivity-and-specificity.sentence.precision",
            "Estimating a sensitivity of {sensitivity} and a specificity of {specificity} each to "
            "within ±{half_width} by a two-sided {level}% {interval} requires screening {n} "
            "participant{n||s}"
            "{recruited}{strata}, {binding} (PASS chapter 273).",
            {{"sensitivity", sensitivity},
             {"specificity", specificity},
             {"half_width", Arg::num(value_of(reported, "half_width_target").value_or(nan))},
             {"level", interval::confidence_percent(values, reported)},
             {"interval",
              Arg::from(stratum::interval_name(reported.choice("interval", "clopper_pearson")))},
             {"n", n},
             {"recruited", recruited},
             {"strata", strata},
             {"binding", Arg::from(interval_binding(reported))}});
    }
    // The percentage comes from the power achieved, not the target, so 0.905948 prints as 90.6%.
    // The recruited, strata and binding placeholders touch without spaces because each clause
    // brings its own separator; a translation has to keep them that way.
    return i18n::render(
        "kernel.diagnostic-sensitivity-and-specificity.sentence.power",
        "Showing that the test's sensitivity of {sensitivity} differs from {sensitivity_null} and "
        "its specificity of {specificity} from {specificity_null} with at least {power}% power "
        "for each at a {sided} significance level of {alpha} by the {test} on each stratum "
        "requires screening {n} participant{n||s}{recruited}{strata}{binding} (PASS chapter 270).",
        {{"sensitivity", sensitivity},
         {"sensitivity_null",
          Arg::from(
              reported.quote("sensitivity_null", num_or_nan(values.nums, "sensitivity_null")))},
         {"specificity", specificity},
         {"specificity_null",
          Arg::from(
              reported.quote("specificity_null", num_or_nan(values.nums, "specificity_null")))},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided_clause(reported))},
         sentence::alpha_arg(values),
         {"test", Arg::from(test_clause(reported))},
         {"n", n},
         {"recruited", recruited},
         {"strata", strata},
         {"binding", Arg::from(test_binding(reported))}});
}

}  // namespace sorvelt::diagnostic
