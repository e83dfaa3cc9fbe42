// The justification sentence of "diagnostic-roc-auc-one": the diseased (and
// the non-diseased that follow at R) that show the area differs from the
// null with the power reached, or that estimate it to within the half-width
// entered, over the whole curve or the false-positive range, under the
// binormal model or Hanley & McNeil's approximation.

#include <limits>

#include "core/i18n/render.hpp"
#include "methods/diagnostic/roc_one/roc_one.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/interval_confidence.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::diagnostic {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Writes the sentence that justifies a computed size. justification() first renders the optional
// parts (recruited, non-diseased, range, model) as separate clauses and then places them in one of
// two templates, chosen by whether the target is precision. The non-diseased clause brings its own
// leading space and is empty without a count row, so the sentence closes up around it. Choices are
// read with the same defaults throughout, rating data and two-sided, so a missing choice still
// gives a full sentence.
std::string non_diseased_clause(const CanonicalSet& values, const Reported& reported) {
    const AssumptionRow* row = reported.row("non_diseased");
    // Returns nothing when the count was not derived, as for a size below 1. With 762 non-diseased
    // at R 2 the clause reads " and 762 non-diseased (R = 2), 1,143 in all".
    if (row == nullptr || !row->value) return {};
    return i18n::render(
        "kernel.diagnostic-roc-auc-one.clause.non_diseased",
        " and {count} non-diseased (R = {ratio}), {total} in all",
        {{"count", Arg::num(*row->value)},
         {"ratio", Arg::from(reported.quote("non_diseased_ratio",
                                            num_or_nan(values.nums, "non_diseased_ratio")))},
         {"total", Arg::from(reported.display("participants_total").value_or(""))}});
}

std::string range_clause(const CanonicalSet& values) {
    const double lower = num_or_nan(values.nums, "fpr_lower");
    const double upper = num_or_nan(values.nums, "fpr_upper");
    // A missing rate arrives as NaN, which fails both comparisons, so the partial wording is used
    // and the whole curve is never claimed without its two limits.
    if (lower <= 0 && upper >= 1)
        return i18n::render("kernel.diagnostic-roc-auc-one.clause.range.whole", "the whole curve");
    return i18n::render("kernel.diagnostic-roc-auc-one.clause.range.partial",
                        "false-positive rates {lower} to {upper} (on McClish's full-area scale)",
                        {{"lower", Arg::num(lower)}, {"upper", Arg::num(upper)}});
}

// The slope B is quoted for the binormal model alone, since Hanley & McNeil's variance is computed
// from the area and the group sizes. A choice other than "continuous" reads as rating data.
std::string model_clause(const CanonicalSet& values, const Reported& reported) {
    if (reported.choice("data", "rating") == "continuous") {
        return i18n::render("kernel.diagnostic-roc-auc-one.clause.model.continuous",
                            "Hanley & McNeil's (1982) approximation for a continuous score");
    }
    return i18n::render(
        "kernel.diagnostic-roc-auc-one.clause.model.rating",
        "the binormal model with B = {b} (Obuchowski & McClish 1997)",
        {{"b", Arg::from(reported.quote("sd_ratio", num_or_nan(values.nums, "sd_ratio")))}});
}

std::string sided_clause(const Reported& reported) {
    // Anything not spelled exactly "one_sided" is worded as two-sided, which matches how the power
    // treats the option.
    return reported.choice("tails", "two_sided") == "one_sided"
               ? i18n::render("kernel.diagnostic-roc-auc-one.clause.sided.one", "one-sided")
               : i18n::render("kernel.diagnostic-roc-auc-one.clause.sided.two", "two-sided");
}

}  // namespace

std::string RocOne::justification(const CanonicalSet& values, const DesignSize& size,
                                  const Reported& reported, double achieved) const {
    // A size without the diseased axis prints as 0 and does not stop the sentence.
    const std::int64_t n = size.analysed(roc_one::axis).value_or(0);
    const std::string recruited =
        sentence::recruited_under("kernel.diagnostic-roc-auc-one", size.recruited(roc_one::axis));
    const std::string neg = non_diseased_clause(values, reported);
    const double auc_null = num_or_nan(values.nums, "auc_null");
    // The canonical values hold the difference, so the anticipated area is rebuilt as the null
    // plus the difference, 0.8 + 0.05 = 0.85, even when the user entered the area directly.
    const double auc = auc_null + num_or_nan(values.nums, "difference");
    const std::string range = range_clause(values);
    const std::string model = model_clause(values, reported);
    // The interval's sentence leaves out the null area, the sidedness and the achieved power,
    // because none of them enters the half-width.
    if (reported.target == InferenceTarget::precision) {
        // The half-width is a target and not a canonical value, so it is looked up among the
        // reported rows; without a row it becomes NaN.
        const AssumptionRow* half_width = reported.row("half_width_target");
        return i18n::render(
            "kernel.diagnostic-roc-auc-one.sentence.precision",
            "Estimating the area under the ROC curve over {range}, anticipated at {auc}, to "
            "within ±{half_width} by a two-sided {level}% interval under {model} requires {n} "
            "diseased participant{n||s}"
            "{recruited}{neg} (PASS chapter 261).",
            {{"range", Arg::from(range)},
             {"auc", Arg::num(auc)},
             {"half_width", Arg::num(half_width != nullptr && half_width->value
                                         ? *half_width->value
                                         : std::numeric_limits<double>::quiet_NaN())},
             {"level", interval::confidence_percent(values, reported)},
             {"model", Arg::from(model)},
             {"n", Arg::integer(n)},
             {"recruited", Arg::from(recruited)},
             {"neg", Arg::from(neg)}});
    }
    // Shared by the sample size, the power and the detectable effect. quote() is handed the
    // computed number for the case where no row exists: with an empty row list the sentence still
    // prints 0.8 and 0.05. The {n||s} mark takes its plural from n.
    return i18n::render(
        "kernel.diagnostic-roc-auc-one.sentence.test",
        "Showing that the area under the ROC curve over {range} is {auc} rather than {null} (a "
        "difference of {delta}) with {power}% power at a {sided} significance level of {alpha} "
        "under {model} requires {n} diseased participant{n||s}{recruited}{neg} (PASS chapter 260).",
        {{"range", Arg::from(range)},
         {"auc", Arg::num(auc)},
         {"null", Arg::from(reported.quote("auc_null", auc_null))},
         {"delta", Arg::from(reported.quote("difference", auc - auc_null))},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided_clause(reported))},
         sentence::alpha_arg(values),
         {"model", Arg::from(model)},
         {"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         {"neg", Arg::from(neg)}});
}

}  // namespace sorvelt::diagnostic
