// The justification sentence of "diagnostic-likelihood-ratio": the diseased
// (and the non-diseased that follow) at which the sized ratio's interval
// keeps its near limit clear of the threshold, or reaches the log-scale
// half-width entered.

#include <limits>

#include "core/i18n/render.hpp"
#include "methods/diagnostic/likelihood_ratio/likelihood_ratio.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/interval_confidence.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::diagnostic {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Stands for a figure that is absent. A 0 would read as a real ratio or limit in the sentence.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// A row that is absent and a row present without a value are treated alike; the pointer is tested
// first because the value can be read only through it.
double value_or_nan(const Reported& reported, std::string_view id) {
    const AssumptionRow* row = reported.row(id);
    return row != nullptr && row->value ? *row->value : nan;
}

// Empty when no count is reported, so the sentence simply ends its list at the diseased. The text
// starts with its own space because the template sets {neg} directly after the preceding slot.
std::string non_diseased_clause(const Reported& reported) {
    const AssumptionRow* row = reported.row("non_diseased");
    if (row == nullptr || !row->value) return {};
    return i18n::render("kernel.diagnostic-likelihood-ratio.clause.non_diseased",
                        " and {count} non-diseased", {{"count", Arg::num(*row->value)}});
}

// The reported rows decide the wording: a threshold with a value is quoted as LR₀, otherwise the
// target is described by the canonical half-width.
std::string excluded_clause(const CanonicalSet& values, const Reported& reported) {
    const AssumptionRow* threshold = reported.row("threshold");
    if (threshold != nullptr && threshold->value) {
        return i18n::render("kernel.diagnostic-likelihood-ratio.clause.excluded.threshold",
                            "the threshold of {threshold}",
                            {{"threshold", Arg::num(*threshold->value)}});
    }
    return i18n::render("kernel.diagnostic-likelihood-ratio.clause.excluded.half_width",
                        "a log-scale half-width of {half_width}",
                        {{"half_width", Arg::num(num_or_nan(values.nums, "half_width_target"))}});
}

}  // namespace

// The last argument, the achieved figure, is left unnamed because the sentence quotes the
// interval's limit instead.
std::string LikelihoodRatio::justification(const CanonicalSet& values, const DesignSize& size,
                                           const Reported& reported, double) const {
    // Falls back to "positive", the schema's default, when no choice is reported. This one flag
    // drives the ratio's name, the bound, the direction and the limit's key below, so they cannot
    // disagree: positive goes with lower and above, negative with upper and below.
    const bool positive = likelihood_ratio::sized_positive(reported.choice("ratio", "positive"));
    const std::string which =
        positive
            ? i18n::render("kernel.diagnostic-likelihood-ratio.clause.which.positive", "positive")
            : i18n::render("kernel.diagnostic-likelihood-ratio.clause.which.negative", "negative");
    const std::string bound =
        positive ? i18n::render("kernel.diagnostic-likelihood-ratio.clause.bound.lower", "lower")
                 : i18n::render("kernel.diagnostic-likelihood-ratio.clause.bound.upper", "upper");
    const std::string direction =
        positive
            ? i18n::render("kernel.diagnostic-likelihood-ratio.clause.direction.above", "above")
            : i18n::render("kernel.diagnostic-likelihood-ratio.clause.direction.below", "below");
    // For Problem 1 at 74 diseased the limit quoted is exp(1.0862 − 1.96 × 0.1998), about 2.003,
    // just above the threshold of 2. The ratio and the limit come from the reported rows and are
    // not recomputed here, so the ids "likelihood_ratio", "lower_limit" and "upper_limit" must
    // match those rows, or NaN is passed. A missing size on the diseased axis is passed as 0.
    return i18n::render(
        "kernel.diagnostic-likelihood-ratio.sentence",
        "Showing that the {which} likelihood ratio of a test with sensitivity {sensitivity} and "
        "specificity {specificity} — {lr} — has a two-sided {level}% confidence interval whose "
        "{bound} limit ({limit}) stays {direction} {excluded} requires {n} diseased "
        "participant{n||s}"
        "{recruited}{neg} (Simel, Samsa & Matchar 1991, equation 10).",
        {{"which", Arg::from(which)},
         {"sensitivity",
          Arg::from(reported.quote("sensitivity", num_or_nan(values.nums, "sensitivity")))},
         {"specificity",
          Arg::from(reported.quote("specificity", num_or_nan(values.nums, "specificity")))},
         {"lr", Arg::num(value_or_nan(reported, "likelihood_ratio"))},
         {"level", interval::confidence_percent(values, reported)},
         {"bound", Arg::from(bound)},
         {"limit", Arg::num(value_or_nan(reported, positive ? "lower_limit" : "upper_limit"))},
         {"direction", Arg::from(direction)},
         {"excluded", Arg::from(excluded_clause(values, reported))},
         {"n", Arg::integer(size.analysed(likelihood_ratio::axis).value_or(0))},
         {"recruited",
          Arg::from(sentence::recruited_under("kernel.diagnostic-likelihood-ratio",
                                              size.recruited(likelihood_ratio::axis)))},
         {"neg", Arg::from(non_diseased_clause(reported))}});
}

}  // namespace sorvelt::diagnostic
