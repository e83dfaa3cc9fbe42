// The justification sentences of "variance-one-sample": the size of the
// chi-square test of the variance, or of its interval sized to a width, a
// relative error or a width met with a tolerance probability.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/interval_confidence.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"
#include "methods/variances/one_sample/one_sample.hpp"

namespace sorvelt::variances {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// ", with probability 0.9 that the width is met, …", or nothing without a
// tolerance probability.
std::string tolerance_clause(const CanonicalSet& values) {
    // Looked up with find because a missing probability is an ordinary case here: the clause then
    // vanishes, and a pilot size that is present goes unmentioned.
    const auto p = values.nums.find("tolerance_probability");
    if (p == values.nums.end()) return {};
    // Without a pilot the sentence says so outright, since the same probability needs a different
    // size when the variance is taken as known.
    const auto pilot = values.nums.find("pilot_size");
    const std::string pilot_clause =
        pilot != values.nums.end()
            ? i18n::render("kernel.variance-one-sample.clause.pilot.size",
                           ", the variance having been estimated from a pilot of {pilot}",
                           {{"pilot", Arg::num(pilot->second)}})
            : i18n::render("kernel.variance-one-sample.clause.pilot.none",
                           ", the variance being taken as the population's");
    // The pilot wording is rendered first and inserted as finished text. The clause brings its own
    // leading comma, so the sentence closes up without a stray one when it is absent.
    return i18n::render("kernel.variance-one-sample.clause.tolerance",
                        ", with probability {probability} that the width is met{pilot}",
                        {{"probability", Arg::num(p->second)}, {"pilot", Arg::from(pilot_clause)}});
}

// Renders the varying pieces (what is estimated, the assumed value and the criterion) one by one
// and then places them in a single frame sentence, so that a translation can reorder them freely.
std::string precision_sentence(const CanonicalSet& values, const Reported& reported, std::int64_t n,
                               const std::string& recruited, double variance) {
    // The fallback equals the schema's default scale, so an unset choice reads the same as the
    // default.
    const bool sd_scale = reported.choice("scale", "variance") == "standard_deviation";
    const std::string what =
        sd_scale ? i18n::render("kernel.variance-one-sample.clause.what.sd", "standard deviation")
                 : i18n::render("kernel.variance-one-sample.clause.what.variance", "variance");
    // On the SD scale the root is taken here, as the caller passes a variance: 1156 is shown as
    // 34. On the variance scale quote repeats the entered text where a row has one, so 2.6898 does
    // not return as a rounded product of a logarithm and an exponential.
    const std::string quantity =
        sd_scale
            ? i18n::render("kernel.variance-one-sample.clause.quantity.sd",
                           "a standard deviation of {sd}", {{"sd", Arg::num(std::sqrt(variance))}})
            : i18n::render("kernel.variance-one-sample.clause.quantity.variance",
                           "a variance of {variance}",
                           {{"variance", Arg::from(reported.quote("variance", variance))}});
    // One number with two meanings: half the interval's width, or the relative error r when that
    // criterion is chosen.
    const double h = num_or_nan(values.nums, "half_width_target");
    // The relative error is quoted as it is, while a half-width is doubled, because the sentence
    // speaks of the whole width: a target of 8 reads "no wider than 16".
    const std::string criterion =
        reported.choice("criterion", "interval_width") == "relative_error"
            ? i18n::render("kernel.variance-one-sample.clause.criterion.relative_error",
                           "for the estimated {what} to lie within {error} of its true value "
                           "with {level}% confidence",
                           {{"what", Arg::from(what)},
                            {"error", Arg::from(reported.quote("half_width_target", h))},
                            {"level", interval::confidence_percent(values, reported)}})
            : i18n::render("kernel.variance-one-sample.clause.criterion.interval_width",
                           "for the {level}% confidence interval for the {what} to be no wider "
                           "than {width}",
                           {{"level", interval::confidence_percent(values, reported)},
                            {"what", Arg::from(what)},
                            {"width", Arg::num(2 * h)}});
    // The placeholders in the text and the names in the argument list must agree, and a
    // translation under the same key has to use these names too.
    return i18n::render(
        "kernel.variance-one-sample.sentence.precision",
        "A single-group study requires {n} participant{n||s}{recruited} {criterion}, assuming "
        "{quantity}{tolerance}. The interval is the chi-square interval for a normal variance "
        "(PASS chapters 640–642 and 651–653; Zar 1999, §7.10).",
        {{"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         {"criterion", Arg::from(criterion)},
         {"quantity", Arg::from(quantity)},
         {"tolerance", Arg::from(tolerance_clause(values))}});
}

}  // namespace

// Works from the canonical values and picks one of two sentences by target. The achieved power is
// used only in the sentence for the test; an interval has no power to report.
std::string VarianceOneSample::justification(const CanonicalSet& values, const DesignSize& size,
                                             const Reported& reported, double achieved) const {
    const double delta = num_or_nan(values.nums, one_sample::effect);
    const double null = num_or_nan(values.nums, "variance_null");
    // The canonical set holds the log ratio and the constant but no variance, so it is rebuilt:
    // 1.5 · exp(ln(2.6898 / 1.5)) = 2.6898. If either input is missing, the NaN carries through to
    // here.
    const double variance = null * std::exp(delta);
    // The sentence leads with the number analysed. The number recruited, larger when dropout is
    // allowed for, goes into the separate clause below, as in "300 participants (334 recruited
    // after dropout inflation)".
    const std::int64_t n = size.analysed(one_sample::size_axis).value_or(0);
    const std::string recruited = sentence::recruited_under("kernel.variance-one-sample",
                                                            size.recruited(one_sample::size_axis));
    if (reported.target == InferenceTarget::precision) {
        return precision_sentence(values, reported, n, recruited, variance);
    }
    // The sign of the log ratio gives the direction: ln 1.793 ≈ 0.584 reads "larger", ln 0.7 ≈
    // -0.357 reads "smaller".
    const std::string direction =
        delta >= 0 ? i18n::render("kernel.variance-one-sample.clause.direction.larger", "larger")
                   : i18n::render("kernel.variance-one-sample.clause.direction.smaller", "smaller");
    // The sentence:: helpers return a name together with its value, which is why they stand in the
    // list without a name. An achieved power of 0.90123 is shown as 90.1%.
    return i18n::render(
        "kernel.variance-one-sample.sentence.test",
        "A single-group study requires {n} participant{n||s}{recruited} to have {power}% power to "
        "detect that the variance is {direction} than {null} — a variance of {variance} — with a "
        "{sided} chi-square test at a significance level of {alpha}. The test is the chi-square "
        "test of a normal variance (Zar 1999, §7.11–7.12).",
        {{"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         sentence::power_arg(achieved),
         {"direction", Arg::from(direction)},
         {"null", Arg::from(reported.quote("variance_null", null))},
         {"variance", Arg::from(reported.quote("variance", variance))},
         sentence::sided_arg(reported),
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::variances
