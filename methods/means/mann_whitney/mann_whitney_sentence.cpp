// The justification sentence of "means-mann-whitney".

#include <cmath>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/means/mann_whitney/mann_whitney.hpp"
#include "methods/means/rank_routes.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::means {
namespace {

using i18n::Arg;

using mann_whitney::size_axis;

using reads::allocation_ratio;
using reads::num_or_nan;

// The phrase carries its own article because it is inserted before the word "population" in either
// route clause; a translation has to fit both places.
std::string population(dist::RankFamily shape) {
    switch (shape) {
        case dist::RankFamily::Uniform:
            return i18n::render("kernel.means-mann-whitney.clause.population.uniform", "a uniform");
        // Normal leaves the switch for the final return, which also gives the function a result
        // for a value that matches no case.
        case dist::RankFamily::Normal:
            break;
        case dist::RankFamily::Logistic:
            return i18n::render("kernel.means-mann-whitney.clause.population.logistic",
                                "a logistic");
        case dist::RankFamily::DoubleExponential:
            return i18n::render("kernel.means-mann-whitney.clause.population.double_exponential",
                                "a double-exponential");
    }
    return i18n::render("kernel.means-mann-whitney.clause.population.normal", "a normal");
}

// Here n is the analysed control arm and r the number of treatment participants per control
// participant. The recruited count, when there is one, also refers to a single arm.
std::string arms(std::int64_t n, std::optional<std::int64_t> recruited, double r) {
    // The tolerance lets a ratio that misses 1 by rounding alone still read as equal arms.
    if (std::fabs(r - 1) < 1e-12) {
        std::optional<std::pair<std::int64_t, std::int64_t>> both;
        // The pair holds the recruited count per arm and for both arms: 80 recruited per arm gives
        // 80 and 160, beside an analysed total of 128 when n is 64.
        if (recruited) both = std::pair{*recruited, counts::sum(*recruited, *recruited)};
        return i18n::render(
            "kernel.means-mann-whitney.clause.arms.equal",
            "{n} participant{n||s} per arm{recruited}",
            {{"n", Arg::integer(n)},
             {"recruited", Arg::from(sentence::note(std::to_string(counts::sum(n, n)), both,
                                                    sentence::Per::arm))}});
    }
    std::string recruited_text;
    if (recruited) {
        recruited_text = i18n::render("methods.means.clause.recruited.control",
                                      " ({r} recruited in the control arm after dropout inflation)",
                                      {{"r", Arg::integer(*recruited)}});
    }
    // The treatment arm is rounded up, so r = 1.5 with n = 43 gives 64.5 and then 65, 108 in all.
    // Taking off 1e-9 first stops floating-point noise from adding a participant: 1.1 × 50 comes
    // out slightly above 55 and would otherwise become 56.
    const double treatment = std::ceil(r * static_cast<double>(n) - 1e-9);
    return i18n::render(
        "kernel.means-mann-whitney.clause.arms.unequal",
        "{n} control participant{n||s}{recruited} and {treatment} on treatment ({total} in all)",
        {{"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited_text)},
         {"treatment", Arg::num(treatment)},
         {"total", Arg::integer(counts::sum(n, counts::whole(treatment)))}});
}

}  // namespace

// Builds the sentence from the inside out: the population phrase goes into the route clause, and
// the route and arms clauses go into the final template. The effect comes from the canonical
// values, while the choices of family and method come from what was reported.
std::string MannWhitney::justification(const CanonicalSet& values, const DesignSize& size,
                                       const Reported& reported, double achieved) const {
    const double difference = num_or_nan(values.nums, "difference");
    const double sd = num_or_nan(values.nums, "sd");
    const double r = allocation_ratio(values.nums);
    // Without an analysed size the sentence is still rendered, with a count of 0.
    const std::int64_t n = size.analysed(size_axis).value_or(0);

    // A family that was not reported, or that family_of does not recognise, is described as
    // normal.
    const dist::RankFamily shape =
        rank::family_of(reported.choice("family", "normal")).value_or(dist::RankFamily::Normal);
    const std::string phrase = population(shape);
    // Computed from the canonical difference, so the sentence can quote this probability even when
    // the user entered a raw or standardised difference.
    const double p = dist::RankFamily::exceed_probability(shape, difference / sd);
    // Noether is the fallback when no method was reported; a method other than "noether" gets the
    // efficiency wording. There the sizes are divided by W, so a W above 1 makes the effective
    // sample smaller than the real one and a W below 1 makes it larger.
    const std::string route =
        reported.choice("method", "noether") == "noether"
            ? i18n::render("kernel.means-mann-whitney.clause.route.noether",
                           "sized by Noether's large-sample formula on the probability {p} that "
                           "a treated observation exceeds a control one, under {population} "
                           "population",
                           {{"p", Arg::num(p)}, {"population", Arg::from(phrase)}})
            : i18n::render("kernel.means-mann-whitney.clause.route.efficiency",
                           "sized by the efficiency adjustment of Al-Sunduqchi and Guenther: the "
                           "pooled t-test's power at the adjusted sizes n/W, with W = {w} for "
                           "{population} population (a probability of superiority of {p})",
                           {{"w", Arg::num(rank::efficiency_factor(shape))},
                            {"population", Arg::from(phrase)},
                            {"p", Arg::num(p)}});

    // The power quoted is the achieved one passed in, not the target, so it can differ from the
    // requested power once sizes are rounded to whole participants.
    return i18n::render(
        "kernel.means-mann-whitney.sentence",
        "A two-arm parallel trial requires {arms} to detect a difference of {delta} between the "
        "group centres (SD {sd}) with {power}% power at a {sided} significance level of {alpha} "
        "by the Mann–Whitney U test, {route}.",
        {sentence::sided_arg(reported),
         {"arms", Arg::from(arms(n, size.recruited(size_axis), r))},
         {"delta", Arg::from(reported.quote("difference", difference))},
         {"sd", Arg::num(sd)},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values),
         {"route", Arg::from(route)}});
}

}  // namespace sorvelt::means
