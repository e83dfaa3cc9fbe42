// The justification sentence of "pharma-two-stage-be": the scheme and its
// levels, the stage-2 sizing, the stage-1 size (with the number to recruit
// after dropout inflation), the probability, the truth it is simulated at,
// the published setting matched and, on a limit, the type I error.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/pharma/two_stage_be/two_stage_be.hpp"
#include "methods/pharma/two_stage_be/two_stage_procedure.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/log_ratio.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::pharma {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Turns a name returned by published() into its clause. The text opens with a space because the
// sentence templates place {setting} straight after a full stop; with no match the caller leaves
// the clause empty and no stray space remains.
std::string setting_clause(std::string_view setting) {
    if (setting == "potvin_b") {
        return i18n::render("kernel.pharma-two-stage-be.clause.setting.potvin_b",
                            " These are Potvin et al.'s (2008) method B levels, whose type I error "
                            "they found at most 0.0485.");
    }
    if (setting == "potvin_c") {
        return i18n::render("kernel.pharma-two-stage-be.clause.setting.potvin_c",
                            " These are Potvin et al.'s (2008) method C levels, their method of "
                            "choice, whose type I error they found at most 0.0510.");
    }
    if (setting == "method_d") {
        return i18n::render("kernel.pharma-two-stage-be.clause.setting.method_d",
                            " These are method D's levels (Potvin et al. 2008; Montague et al. "
                            "2012), whose type I error stayed below 0.052 at assumed ratios of "
                            "0.90 and 0.95.");
    }
    if (setting == "fuglsang_b") {
        return i18n::render("kernel.pharma-two-stage-be.clause.setting.fuglsang_b",
                            " These are Fuglsang's (2013) levels for method B at a 90% target "
                            "power.");
    }
    // Both "fuglsang_cd_95" and "fuglsang_cd_90" end here, and so would a name without a branch
    // above. A setting added to published() therefore needs its own branch, or it would be
    // credited to Fuglsang.
    return i18n::render("kernel.pharma-two-stage-be.clause.setting.fuglsang_cd",
                        " These are Fuglsang's (2013) levels for method C/D at a 90% target "
                        "power.");
}

}  // namespace

// Builds the optional clauses first, each one empty when it does not apply, then fills one of two
// templates from a single argument list. Nothing is simulated here: the probability arrives as
// achieved.
std::string TwoStageBe::justification(const CanonicalSet& values, const DesignSize& size,
                                      const Reported& reported, double achieved) const {
    // A missing size reads as 0. The sentence is still written, but rule_from refuses a size below
    // 2, so no published setting is claimed for it.
    const std::int64_t n = size.analysed(two_stage_be::size_axis).value_or(0);
    const std::optional<std::int64_t> recruited_count = size.recruited(two_stage_be::size_axis);
    const std::string recruited =
        recruited_count ? i18n::render("kernel.pharma-two-stage-be.clause.recruited",
                                       " ({r} recruited per sequence after dropout inflation)",
                                       {{"r", Arg::integer(*recruited_count)}})
                        : std::string();
    // The method picks the scheme clause below, in which anything but "potvin_b" gets method C's
    // wording. The clauses differ in the order of events: B tests first and looks at the power
    // after a failure, C looks at the power first to choose the level.
    const std::string_view method = reported.choice("method", "potvin_c");
    const std::string alpha0 = reported.quote("alpha", num_or_nan(values.nums, "alpha"));
    const std::string alpha1 =
        reported.quote("alpha_stage_1", num_or_nan(values.nums, "alpha_stage_1"));
    const std::string target = reported.quote("rule_power", num_or_nan(values.nums, "rule_power"));
    const std::string scheme =
        method == "potvin_b"
            ? i18n::render("kernel.pharma-two-stage-be.clause.scheme.b",
                           "Potvin et al.'s method B (2008): stage 1 is tested at {alpha1}, and "
                           "the study stops if it passes, or if it fails with an interim power "
                           "already at {target}",
                           {{"alpha1", Arg::from(alpha1)}, {"target", Arg::from(target)}})
            : i18n::render("kernel.pharma-two-stage-be.clause.scheme.c",
                           "Potvin et al.'s method C (2008): stage 1 is tested at {alpha0} if its "
                           "interim power reaches {target}, and the study stops, or else at "
                           "{alpha1}, and the study stops if it passes",
                           {{"alpha0", Arg::from(alpha0)},
                            {"alpha1", Arg::from(alpha1)},
                            {"target", Arg::from(target)}});
    std::string setting;
    // The rule is rebuilt from the same values the simulation takes, so the match is made on the
    // numbers and not on how they were entered. A refusal is dropped on purpose: the setting
    // clause then stays empty and the rest of the sentence stands.
    if (const auto rule = two_stage_be::rule_from(values.nums, method, static_cast<double>(n))) {
        if (const auto found = two_stage_be::published(*rule)) setting = setting_clause(*found);
    }
    const double limit = num_or_nan(values.nums, "be_limit");
    const double mu = num_or_nan(values.nums, "log_ratio");
    // Compares absolute logs, so either limit counts: at 1.25, a true ratio of 0.80 gives |ln
    // 0.80| = 0.2231 = ln 1.25. The tolerance absorbs the rounding between those two logarithms.
    // Without the test for a limit above 1, a limit of exactly 1 with a true ratio of 1 would
    // match as well, and a NaN limit fails it.
    const std::string type_one =
        limit > 1 && std::fabs(std::fabs(mu) - std::log(limit)) < 1e-9
            ? i18n::render("kernel.pharma-two-stage-be.clause.type_one",
                           " With the true ratio on a limit, this probability is the procedure's "
                           "type I error.")
            : std::string();
    // Shared by both templates, so a renamed argument has to be renamed in each. The truth is
    // turned back from its canonical form for the reader: exp(−0.0513) prints as a ratio of 0.95
    // and the log-scale SD as a CV. The total is that of stage 1 alone, 24 for 12 per sequence.
    const std::vector<i18n::NamedArg> args = {
        {"scheme", Arg::from(scheme)},
        {"target", Arg::from(target)},
        {"theta0",
         Arg::from(reported.quote("planning_ratio", num_or_nan(values.nums, "planning_ratio")))},
        {"alpha2",
         Arg::from(reported.quote("alpha_stage_2", num_or_nan(values.nums, "alpha_stage_2")))},
        {"n", Arg::integer(n)},
        {"recruited", Arg::from(recruited)},
        {"total", Arg::integer(2 * n)},
        sentence::power_arg(achieved),
        {"lower", Arg::num(1 / limit)},
        {"upper", Arg::num(limit)},
        {"ratio", Arg::num(std::exp(mu))},
        {"cv", Arg::num(log_ratio::cv_of_sd_log(num_or_nan(values.nums, "sd_log")))},
        {"setting", Arg::from(setting)},
        {"type_one", Arg::from(type_one)},
    };
    // When the size was solved for, the sentence presents it as the answer and the probability as
    // its purpose. Otherwise the size is a given and the probability is the result.
    if (reported.target == InferenceTarget::sample_size) {
        return i18n::render(
            "kernel.pharma-two-stage-be.sentence.sample_size",
            "A two-stage 2×2 crossover bioequivalence study by {scheme}; otherwise a second stage "
            "is sized from stage 1's variance for a power of {target} at an assumed ratio of "
            "{theta0} and the pooled data are tested at {alpha2}. It needs a first stage of {n} "
            "participant{n||s}"
            " per sequence{recruited}, {total} in all, for a {power}% probability of "
            "concluding bioequivalence (limits {lower} to {upper}) when the true ratio of "
            "geometric means is {ratio} and the within-subject coefficient of variation is "
            "{cv}.{setting}{type_one}",
            args);
    }
    return i18n::render(
        "kernel.pharma-two-stage-be.sentence",
        "A two-stage 2×2 crossover bioequivalence study by {scheme}; otherwise a second stage is "
        "sized from stage 1's variance for a power of {target} at an assumed ratio of {theta0} "
        "and the pooled data are tested at {alpha2}. With a first stage of {n} participant{n||s} "
        "per "
        "sequence{recruited}, {total} in all, it concludes bioequivalence (limits {lower} to "
        "{upper}) with a probability of {power}% when the true ratio of geometric means is "
        "{ratio} and the within-subject coefficient of variation is {cv}.{setting}{type_one}",
        args);
}

}  // namespace sorvelt::pharma
