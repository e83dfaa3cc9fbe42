// The justification sentence of "proportions-low-incidence": the two rates
// and the relative improvement, the size with its error margin under the
// precision target, the power of the z test, and Ruda & Doda's interval,
// significance size and shift as the result shows them.

#include <string>

#include "core/i18n/render.hpp"
#include "methods/phase2/low_incidence/low_incidence.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::phase2::low_incidence {

using i18n::Arg;
using reads::num_or_nan;

// Each optional clause starts as an empty string and is filled only when its figure is reported.
// The clauses bring their own leading space or punctuation, so an empty one leaves the sentence
// intact.
std::string LowIncidence::justification(const CanonicalSet& values, const DesignSize& size,
                                        const Reported& reported, double achieved) const {
    // The analysed size is what the power refers to, so it is the number the sentence says is
    // required; the recruited size goes only into the note.
    const std::int64_t n = size.analysed(axis).value_or(0);
    std::optional<std::pair<std::int64_t, std::int64_t>> recruited;
    // Holds the count per group and the count for both groups, in that order: 3266 per group would
    // be paired with 6532.
    if (const auto r = size.recruited(axis)) recruited = std::pair{*r, 2 * *r};
    const double alpha = num_or_nan(values.nums, "alpha");
    std::string relative;
    // The figure is already in percent, as derived_extras multiplied it by 100: 0.0095 out of
    // 0.019 reads as 50%.
    if (const auto t = reported.display("relative_improvement_percent")) {
        relative = i18n::render("kernel.proportions-low-incidence.clause.relative",
                                " (a relative improvement of {r}%)", {{"r", Arg::from(*t)}});
    }
    std::string precision;
    // A margin may have been entered under another target, where it had no part in the size, so
    // the target is tested before the margin is quoted.
    if (reported.target == InferenceTarget::precision) {
        if (const auto w = reported.display("half_width_target")) {
            precision = i18n::render("kernel.proportions-low-incidence.clause.precision",
                                     " for a maximum error margin of {w} on the difference in "
                                     "incidence,",
                                     {{"w", Arg::from(*w)}});
        }
    }
    std::string interval;
    const auto lower = reported.display("ci_lower");
    const auto upper = reported.display("ci_upper");
    // Both limits or no clause. derived_extras adds them only when it has a usable size. The level
    // is taken from α, so 0.05 is written as 95%.
    if (lower && upper) {
        interval = i18n::render("kernel.proportions-low-incidence.clause.interval",
                                "; the {level}% confidence interval for the difference runs from "
                                "{l} to {u}",
                                {{"level", Arg::num((1.0 - alpha) * 100.0)},
                                 {"l", Arg::from(*lower)},
                                 {"u", Arg::from(*upper)}});
    }
    // There are three outcomes. With a reported size the clause quotes it; with a difference of
    // exactly zero it says that no size will do; and when the row is absent although the
    // difference is not zero, as when the size is too large for a double, nothing is said.
    std::string significance;
    if (const auto s = reported.display("size_significance")) {
        significance = i18n::render("kernel.proportions-low-incidence.clause.significance",
                                    ", and {s} per group is the smallest size at which that "
                                    "interval excludes zero (Ruda & Doda's third step)",
                                    {{"s", Arg::from(*s)}});
    } else if (num_or_nan(values.nums, "difference") == 0.0) {
        // Equal incidences have no third step: no size excludes zero.
        significance = i18n::render("kernel.proportions-low-incidence.clause.significance.none",
                                    ", and no size makes that interval exclude zero, the two "
                                    "incidences being equal (Ruda & Doda's third step)");
    }
    std::string shift;
    // The ratio row exists only for a non-zero shift that keeps both rates between 0 and 1, so its
    // presence is the only test needed. In the case that warnings reports, this clause stays
    // empty.
    if (const auto t = reported.display("sensitivity_ratio")) {
        shift = i18n::render("kernel.proportions-low-incidence.clause.shift",
                             "; shifting both rates by {eps} multiplies the precision size by {r}",
                             {{"eps", Arg::from(reported.quote(
                                          "rate_shift", num_or_nan(values.nums, "rate_shift")))},
                              {"r", Arg::from(*t)}});
    }
    // The canonical values hold the difference and not the test rate, so p_t is worked out again
    // as p_R − δ, whichever form was entered. The total in the note is 2n for the same reason as
    // above: the groups are equal in size. The achieved power is stated under every target,
    // including precision, where it follows from the size and did not set it.
    return i18n::render(
        "kernel.proportions-low-incidence.sentence",
        "A two-group trial with an extremely low incidence rate — {p_r} in the reference group "
        "against {p_t} in the test group{relative} — requires {n} participant{n||s} per "
        "group{recruited}{precision} giving {power}% power for the two-sided unpooled z-test of "
        "the difference at a significance level of {alpha} (Ruda's equation 17.1, no far "
        "tail){interval}{significance}{shift}.",
        {{"p_r", Arg::from(reported.quote("p_reference", num_or_nan(values.nums, "p_reference")))},
         {"p_t",
          Arg::num(num_or_nan(values.nums, "p_reference") - num_or_nan(values.nums, "difference"))},
         {"relative", Arg::from(relative)},
         {"n", Arg::integer(n)},
         {"recruited",
          Arg::from(sentence::note(std::to_string(2 * n), recruited, sentence::Per::group))},
         {"precision", Arg::from(precision)},
         sentence::power_arg(achieved),
         {"alpha", Arg::num(alpha)},
         {"interval", Arg::from(interval)},
         {"significance", Arg::from(significance)},
         {"shift", Arg::from(shift)}});
}

}  // namespace sorvelt::phase2::low_incidence
