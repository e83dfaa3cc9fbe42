// The justification sentence of the two ROC-area comparisons: the diseased
// (per test for separate samples, and the non-diseased that follow at R)
// that show the two areas differ with the power reached, over the whole
// curve or the false-positive range, under the binormal model or Hanley &
// McNeil's approximation, with the design's own clause.

#include "core/i18n/render.hpp"
#include "methods/diagnostic/roc_two/roc_two.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::diagnostic {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Chooses the wording by the bounds: 0 to 1 reads "the whole curve", 0 to 0.2 names the range and
// the scale of the areas. Both ends must be reached, so 0 to 0.9 is still a partial range.
std::string range_clause(const CanonicalSet& values) {
    const double lower = num_or_nan(values.nums, "fpr_lower");
    const double upper = num_or_nan(values.nums, "fpr_upper");
    if (lower <= 0 && upper >= 1)
        return i18n::render("methods.diagnostic.roc_two.clause.range.whole", "the whole curve");
    return i18n::render("methods.diagnostic.roc_two.clause.range.partial",
                        "false-positive rates {lower} to {upper} (on McClish's full-area scale)",
                        {{"lower", Arg::num(lower)}, {"upper", Arg::num(upper)}});
}

// A missing "data" choice counts as rating. The slope B appears only in the binormal wording,
// since the approximation for a continuous score has no slope. quote prefers the text of the
// reported row and falls back to the canonical number when there is no such row.
std::string model_clause(const CanonicalSet& values, const Reported& reported) {
    if (reported.choice("data", "rating") == "continuous") {
        return i18n::render("methods.diagnostic.roc_two.clause.model.continuous",
                            "Hanley & McNeil's (1982) approximation for a continuous score");
    }
    return i18n::render(
        "methods.diagnostic.roc_two.clause.model.rating",
        "the binormal model with B = {b} (Obuchowski & McClish 1997)",
        {{"b", Arg::from(reported.quote("sd_ratio", num_or_nan(values.nums, "sd_ratio")))}});
}

// Both texts begin with a comma, because the sentence places {design} directly after {model}
// without a space. Their keys carry the method's own id, while the clauses common to both designs
// sit under "methods.diagnostic.roc_two".
std::string design_clause(RocDesign design, const CanonicalSet& values, const Reported& reported) {
    if (design == RocDesign::independent) {
        return i18n::render("kernel.diagnostic-roc-auc-two-independent.clause.design",
                            ", each test scoring its own sample");
    }
    return i18n::render(
        "kernel.diagnostic-roc-auc-two-paired.clause.design",
        ", both tests scoring the same participants with correlations of {diseased} among the "
        "diseased and {non_diseased} among the non-diseased (Hanley & McNeil 1983)",
        {{"diseased", Arg::from(reported.quote("correlation_diseased",
                                               num_or_nan(values.nums, "correlation_diseased")))},
         {"non_diseased",
          Arg::from(reported.quote("correlation_non_diseased",
                                   num_or_nan(values.nums, "correlation_non_diseased")))}});
}

// Reads the row that derived_extras produces instead of computing R times the size again, so the
// sentence and the table cannot disagree. Without that row, or without a value in it, the clause
// is empty and the sentence still reads correctly. The text starts with a space for the same
// reason that the design clause starts with a comma.
std::string non_diseased_clause(const CanonicalSet& values, const Reported& reported) {
    const AssumptionRow* row = reported.row("non_diseased");
    if (row == nullptr || !row->value) return {};
    return i18n::render(
        "methods.diagnostic.roc_two.clause.non_diseased",
        " and {count} non-diseased (R = {ratio}), {total} in all",
        {{"count", Arg::num(*row->value)},
         {"ratio", Arg::from(reported.quote("non_diseased_ratio",
                                            num_or_nan(values.nums, "non_diseased_ratio")))},
         {"total", Arg::from(reported.display("participants_total").value_or(""))}});
}

}  // namespace

// The canonical set holds test 1's area and the difference but not test 2's area, so that is
// rebuilt here: 0.8 + 0.05 = 0.85. The optional clauses are rendered first and then passed in as
// ready-made text.
std::string RocTwo::justification(const CanonicalSet& values, const DesignSize& size,
                                  const Reported& reported, double achieved) const {
    const std::string_view axis = roc_two::axis_of(design_);
    const double first = num_or_nan(values.nums, "auc_1");
    const double second = first + num_or_nan(values.nums, "difference");
    const std::string sided =
        reported.choice("tails", "two_sided") == "one_sided"
            ? i18n::render("methods.diagnostic.roc_two.clause.sided.one", "one-sided")
            : i18n::render("methods.diagnostic.roc_two.clause.sided.two", "two-sided");
    // Empty for the paired design, where one group of diseased is scored by both tests and "per
    // test" would suggest twice as many people.
    const std::string per_test =
        design_ == RocDesign::independent
            ? i18n::render("kernel.diagnostic-roc-auc-two-independent.clause.per_test", " per test")
            : std::string();
    // {per_test}, {recruited} and {neg} stand side by side because each one brings its own leading
    // space or is empty. An unpaired design of 653 with 726 recruited gives "653 diseased
    // participants per test (726 recruited after dropout inflation)". The part {n||s} adds the
    // plural ending according to n. A new clause placed here has to follow the same convention.
    return i18n::render(
        "methods.diagnostic.roc_two.sentence",
        "Showing that two diagnostic tests' areas under the ROC curve over {range} differ — "
        "{second} against {first} (a difference of {delta}) — with {power}% power at a {sided} "
        "significance level of {alpha} under {model}{design} requires {n} diseased "
        "participant{n||s}"
        "{per_test}{recruited}{neg} (PASS chapter 265).",
        {{"range", Arg::from(range_clause(values))},
         {"second", Arg::num(second)},
         {"first", Arg::from(reported.quote("auc_1", first))},
         {"delta", Arg::from(reported.quote("difference", second - first))},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided)},
         sentence::alpha_arg(values),
         {"model", Arg::from(model_clause(values, reported))},
         {"design", Arg::from(design_clause(design_, values, reported))},
         {"n", Arg::integer(size.analysed(axis).value_or(0))},
         {"per_test", Arg::from(per_test)},
         {"recruited",
          Arg::from(sentence::recruited_under("methods.diagnostic.roc_two", size.recruited(axis)))},
         {"neg", Arg::from(non_diseased_clause(values, reported))}});
}

}  // namespace sorvelt::diagnostic
