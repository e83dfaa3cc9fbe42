// The justification sentence of "bayesian-mean-credible-interval": the
// size, the interval and its level, how the half-width is held, and the
// prior with its criterion; or, when the prior alone meets the target, that
// no data are needed and what a study that collects data requires.

#include <string>

#include "core/i18n/render.hpp"
#include "methods/phase2/credible_mean/credible_mean.hpp"
#include "methods/shared/canonical_reads.hpp"

namespace sorvelt::phase2 {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Builds the justification by composing small rendered clauses into one of two closing sentences.
// The choices of precision, approach and criterion pick the clauses for the prior, the interval's
// name and the way the half-width is held; each finished clause is then passed as an argument to
// the outer message. The last decision compares the target with the prior's own half-width and
// selects either the sentence saying no data are needed or the ordinary study sentence. Each
// message pairs a catalogue key with English text, so placeholders in the text and argument names
// must agree.
std::string criterion_clause(std::string_view criterion, bool mixed, double woc_level) {
    const Arg level = Arg::num(woc_level * 100.0);
    if (criterion == "alc") {
        return mixed ? i18n::render(
                           "kernel.bayesian-mean-credible-interval.clause.criterion_mixed_alc",
                           "the average length criterion (relation 11)")
                     : i18n::render("kernel.bayesian-mean-credible-interval.clause.criterion_alc",
                                    "the average length criterion (Joseph & Bélisle 1997, "
                                    "relation 8)");
    }
    if (criterion == "woc") {
        return mixed ? i18n::render(
                           "kernel.bayesian-mean-credible-interval.clause.criterion_mixed_woc",
                           "the worst outcome criterion over the most likely {level}% of "
                           "data sets",
                           {{"level", level}})
                     : i18n::render("kernel.bayesian-mean-credible-interval.clause.criterion_woc",
                                    "the worst outcome criterion over the most likely {level}% of "
                                    "data sets (Joseph & Bélisle 1997, relation 9)",
                                    {{"level", level}});
    }
    return mixed ? i18n::render("kernel.bayesian-mean-credible-interval.clause.criterion_mixed_acc",
                                "the average coverage criterion")
                 : i18n::render("kernel.bayesian-mean-credible-interval.clause.criterion_acc",
                                "the average coverage criterion (Adcock 1988; Joseph & Bélisle "
                                "1997; Ruda et al. 2018, §13.1.2.2)");
}

// Tests known before the criterion, because with σ known the interval's length is fixed by n and
// no longer depends on the data, whichever criterion was chosen. Anything other than "woc" or
// "alc" falls through to the average coverage wording, the same fallback as in criterion_clause.
std::string how_clause(bool known, std::string_view criterion) {
    if (known)
        return i18n::render("kernel.bayesian-mean-credible-interval.clause.how_known", "exactly");
    if (criterion == "woc")
        return i18n::render("kernel.bayesian-mean-credible-interval.clause.how_woc", "at most");
    if (criterion == "alc")
        return i18n::render("kernel.bayesian-mean-credible-interval.clause.how_alc", "on average");
    return i18n::render("kernel.bayesian-mean-credible-interval.clause.how_acc",
                        "with that coverage on average for");
}

}  // namespace

// The achieved half-width is left unnamed because the text quotes the target asked for, not the
// value reached at the rounded-up size.
std::string BayesianCredibleMean::justification(const CanonicalSet& values, const DesignSize& size,
                                                const Reported& reported, double) const {
    // Falls back to 0 when the design size holds nothing for this axis.
    const std::int64_t n = size.analysed(credible_mean_design::axis).value_or(0);
    // The fallbacks given to the three choice reads repeat the schema's defaults, so a choice that
    // was not supplied is described as the default design. A changed default has to be changed
    // here as well.
    const bool known = reported.choice("precision", "unknown") == "known";
    const bool mixed = reported.choice("approach", "fully_bayesian") == "mixed";
    const std::string_view criterion = reported.choice("criterion", "acc");
    const double alpha = num_or_nan(values.nums, "alpha");
    // Wraps a parameter's value for use in a message, with its id passed along to the quoting.
    // Figures worked out here, such as the level and h₀, go through Arg::num instead.
    const auto quoted = [&](std::string_view id, double value) {
        return Arg::from(reported.quote(id, value));
    };
    const double shape = num_or_nan(values.nums, "prior_shape");
    const double rate = num_or_nan(values.nums, "prior_rate");
    const Arg n0 = quoted("prior_n0", num_or_nan(values.nums, "prior_n0"));
    std::string prior;
    // The gamma prior's shape and rate apply only when the precision is unknown, so this branch
    // mentions σ alone, adding n₀ when the prior also enters the analysis.
    if (known) {
        const Arg sd = quoted("sd", num_or_nan(values.nums, "sd"));
        prior =
            mixed ? i18n::render("kernel.bayesian-mean-credible-interval.clause.prior_known_mixed",
                                 "the standard deviation {sd} known (Joseph & Bélisle 1997, "
                                 "inequality 1)",
                                 {{"sd", sd}})
                  : i18n::render("kernel.bayesian-mean-credible-interval.clause.prior_known",
                                 "the standard deviation {sd} known and a prior on the mean "
                                 "worth {n0} observation{n0||s} (Adcock 1988; Ruda et al. 2018, "
                                 "Equation 13.2)",
                                 {{"sd", sd}, {"n0", n0}});
    } else {
        // One argument list serves both messages below. The mixed text has no {n0} placeholder,
        // since under that approach n₀ plays no part in the reported interval. The mean precision
        // is v/β: shape 5 and rate 2 give 2.5.
        const std::vector<i18n::NamedArg> args = {
            {"shape", quoted("prior_shape", shape)},
            {"rate", quoted("prior_rate", rate)},
            {"mean_precision", quoted("prior_mean_precision", shape / rate)},
            {"n0", n0},
            {"criterion",
             Arg::from(criterion_clause(criterion, mixed, num_or_nan(values.nums, "woc_level")))}};
        prior = mixed ? i18n::render("kernel.bayesian-mean-credible-interval.clause.prior_mixed",
                                     "a gamma prior on the precision with shape {shape} and rate "
                                     "{rate} (mean precision {mean_precision}) used to plan the "
                                     "study and not to analyse it, by {criterion} under Joseph & "
                                     "Bélisle's mixed Bayesian–likelihood approach (1997, §3.3)",
                                     args)
                      : i18n::render("kernel.bayesian-mean-credible-interval.clause.prior_bayesian",
                                     "a gamma prior on the precision with shape {shape} and rate "
                                     "{rate} (mean precision {mean_precision}) and a prior on the "
                                     "mean worth {n0} observation{n0||s}, by {criterion}",
                                     args);
    }
    // The name follows the approach: a study that leaves the prior out of its analysis reports a
    // confidence interval, not a posterior one.
    const std::string interval =
        mixed ? i18n::render("kernel.bayesian-mean-credible-interval.clause.interval_confidence",
                             "confidence interval")
              : i18n::render("kernel.bayesian-mean-credible-interval.clause.interval_credible",
                             "posterior credible interval");
    const Arg target = quoted("half_width_target", num_or_nan(values.nums, "half_width_target"));
    // Turns α into a percentage, so 0.05 becomes 95.
    const Arg level = Arg::num((1.0 - alpha) * 100.0);
    const std::string how = how_clause(known, criterion);
    // Empty under the mixed approach and when n₀ is 0, so the prior-alone sentence can speak of a
    // prior worth n₀ observations without checking either again.
    const auto alone = credible_mean_design::prior_alone(values.nums, values.choices, alpha);
    const auto wanted = values.nums.find("half_width_target");
    // The order of the tests matters: both the optional and the iterator are checked before they
    // are dereferenced. Equality counts as meeting the target. For v 2, β 2, n₀ 50 and α 0.2, the
    // prior's half-width is about 1.533·√(1/50) ≈ 0.217; a target of 0.25 takes this branch, which
    // agrees with the 0 printed in Ruda's table, while a target of 0.1 does not.
    if (alone && wanted != values.nums.end() && wanted->second >= *alone) {
        // The size n is still stated, but as the requirement for a study that does collect data,
        // so the reader does not take it as needed to reach the target.
        return i18n::render(
            "kernel.bayesian-mean-credible-interval.sentence.prior_alone",
            "No data are needed: the prior alone, worth {n0} observation{n0||s}, gives the "
            "{level}% "
            "{interval} of the mean a half-width of {h}, within the {target} asked for. A study "
            "that does collect data requires {n} participant{n||s} for the interval to have a "
            "half-width {how} {target}, under {prior}.",
            {{"n0", n0},
             {"level", level},
             {"interval", Arg::from(interval)},
             {"h", Arg::num(*alone)},
             {"target", target},
             {"n", Arg::integer(n)},
             {"how", Arg::from(how)},
             {"prior", Arg::from(prior)}});
    }
    // Reached when the prior alone is too wide, when it has no half-width of its own to offer, or
    // when no target was supplied.
    return i18n::render("kernel.bayesian-mean-credible-interval.sentence.study",
                        "A single-group study requires {n} participant{n||s} for the {level}% "
                        "{interval} of the mean to have a half-width {how} {target}, under "
                        "{prior}.",
                        {{"n", Arg::integer(n)},
                         {"level", level},
                         {"interval", Arg::from(interval)},
                         {"how", Arg::from(how)},
                         {"target", target},
                         {"prior", Arg::from(prior)}});
}

}  // namespace sorvelt::phase2
