// The justification sentences of "proportions-one-sample-exact", with the
// realised size and the critical region as the assumption rows show them,
// and the works it cites.

#include <limits>

#include "core/i18n/render.hpp"
#include "methods/proportions/one_sample_exact/one_sample_exact.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/interval_confidence.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::proportions {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// ", rejecting at 17 or more responses", from the rows' display texts.
std::string region_clause(const Reported& reported) {
    // Both counts come as the display text of their rows, so the sentence quotes exactly what the
    // table shows and computes no region of its own. A tail without a row adds no words.
    const auto upper = reported.display("critical_count_upper");
    const auto lower = reported.display("critical_count_lower");
    // The pair has to be tested first: either single-tail test below would also match here and
    // would drop the other tail. With 15 and 5 the clause reads ", rejecting at 15 or more
    // responses or at 5 or fewer".
    if (upper && lower) {
        return i18n::render("kernel.proportions-one-sample-exact.clause.region.both",
                            ", rejecting at {u} or more responses or at {l} or fewer",
                            {{"u", Arg::from(*upper)}, {"l", Arg::from(*lower)}});
    }
    if (upper) {
        return i18n::render("kernel.proportions-one-sample-exact.clause.region.upper",
                            ", rejecting at {u} or more responses", {{"u", Arg::from(*upper)}});
    }
    if (lower) {
        return i18n::render("kernel.proportions-one-sample-exact.clause.region.lower",
                            ", rejecting at {l} or fewer responses", {{"l", Arg::from(*lower)}});
    }
    // A size too small for any count to reach the level: the region is
    // empty, which the realised size of 0 shows and the sentence says.
    if (reported.display("actual_alpha")) {
        return i18n::render("kernel.proportions-one-sample-exact.clause.region.none",
                            ", which rejects at no number of responses at this size");
    }
    // With neither counts nor a realised size the clause is empty, and the sentence runs from
    // "exact binomial test" straight to its semicolon.
    return {};
}

}  // namespace

std::vector<Reference> OneProportionExact::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §5.1, the binomial test, Tables 5.1 and "
         "5.2."},
        {"gpower31",
         "Faul F, Erdfelder E, Lang A-G, Buchner A. G*Power 3.1 manual. §4, Exact: Proportion — "
         "difference from constant (one sample case)."},
        {"ahern2001",
         "A'Hern RP. Sample size tables for exact single-stage phase II designs. Statistics in "
         "Medicine 2001;20:859–866 — as PASS chapter 120 and Machin §17 Table 17.1 reprint "
         "them."},
    };
}

// Picks one of two sentences by the target. Optional parts are rendered first as clauses and
// passed in as arguments; the clauses built in this file bring their own leading comma or space,
// so an empty one leaves no gap in the text. The precision sentence returns early and reads
// neither the achieved power nor the sidedness nor the region.
std::string OneProportionExact::justification(const CanonicalSet& values, const DesignSize& size,
                                              const Reported& reported, double achieved) const {
    const auto recruited_count = size.recruited("participants");
    const std::string recruited =
        sentence::recruited_under("kernel.proportions-one-sample-exact", recruited_count);
    // A design without an analysed size does not fail here: the sentence is still written, with 0
    // participants.
    const std::int64_t n = size.analysed("participants").value_or(0);
    const double p0 = num_or_nan(values.nums, "p_reference");
    // The anticipated rate is not read as a value of its own; both sentences form it as p0 +
    // delta, so 0.65 and 0.15 give 0.8, and 0.5 with −0.4 gives 0.1.
    const double delta = num_or_nan(values.nums, "difference");
    // A precision target tests no hypothesis, so this sentence speaks of an interval only. It says
    // two-sided whatever the tails choice is.
    if (reported.target == InferenceTarget::precision) {
        return i18n::render(
            "kernel.proportions-one-sample-exact.sentence.precision",
            "A single-group study requires {n} participant{n||s}{recruited} to estimate a "
            "proportion "
            "of about {p} to within ±{half_width} — half the width of the two-sided "
            "{confidence}% exact (Clopper–Pearson) interval, taken at that anticipated "
            "proportion (PASS chapter 115).",
            {{"n", Arg::integer(n)},
             {"recruited", Arg::from(recruited)},
             {"p", Arg::num(p0 + delta)},
             {"half_width", Arg::from(reported.quote("half_width_target",
                                                     std::numeric_limits<double>::quiet_NaN()))},
             {"confidence", interval::confidence_percent(values, reported)}});
    }
    // Counts are whole, so the exact test usually cannot spend α in full: a nominal 0.05 may be
    // realised as 0.044376. Without the row the remark is left out rather than replaced by the
    // nominal level.
    const auto realised_size = reported.display("actual_alpha");
    const std::string realised =
        realised_size ? i18n::render("kernel.proportions-one-sample-exact.clause.realised",
                                     " (realised size {a})", {{"a", Arg::from(*realised_size)}})
                      : std::string();
    // The closing words claim only the first size that reaches the target, because the exact power
    // does not rise steadily: a slightly larger group can fall below it again. The reference and
    // the difference are quoted from their rows, with the raw numbers passed as the fallback.
    return i18n::render(
        "kernel.proportions-one-sample-exact.sentence",
        "A single-group design requires {n} participant{n||s}{recruited} to detect a response rate "
        "of "
        "{p1} against a reference of {p0} (a difference of {delta}) with {power}% power at a "
        "{sided} significance level of {alpha}{realised}, by the exact binomial test{region}; "
        "the sample size is the first at which the enumerated power reaches the target.",
        {{"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         {"p1", Arg::num(p0 + delta)},
         {"p0", Arg::from(reported.quote("p_reference", p0))},
         {"delta", Arg::from(reported.quote("difference", delta))},
         sentence::power_arg(achieved),
         sentence::sided_arg(reported),
         sentence::alpha_arg(values),
         {"realised", Arg::from(realised)},
         {"region", Arg::from(region_clause(reported))}});
}

}  // namespace sorvelt::proportions
