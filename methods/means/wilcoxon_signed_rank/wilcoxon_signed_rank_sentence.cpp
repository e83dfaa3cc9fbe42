// The justification sentence of "means-wilcoxon-signed-rank".

#include "core/i18n/render.hpp"
#include "methods/means/rank_routes.hpp"
#include "methods/means/wilcoxon_signed_rank/wilcoxon_signed_rank.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::means {
namespace {

using i18n::Arg;
using reads::num_or_nan;

using wilcoxon_signed_rank::size_axis;

// Each phrase carries its own article, so a translation can inflect the article and the adjective
// together.
std::string population(dist::RankFamily shape) {
    switch (shape) {
        case dist::RankFamily::Uniform:
            return i18n::render("kernel.means-wilcoxon-signed-rank.clause.population.uniform",
                                "a uniform");
        // Leaves the switch for the final return, so the normal wording also serves as the
        // fallback and the function has a value to return on every path.
        case dist::RankFamily::Normal:
            break;
        case dist::RankFamily::Logistic:
            return i18n::render("kernel.means-wilcoxon-signed-rank.clause.population.logistic",
                                "a logistic");
        case dist::RankFamily::DoubleExponential:
            return i18n::render(
                "kernel.means-wilcoxon-signed-rank.clause.population.double_exponential",
                "a double-exponential");
    }
    return i18n::render("kernel.means-wilcoxon-signed-rank.clause.population.normal", "a normal");
}

}  // namespace

// Works in three layers: the population phrase goes into the route clause, and the route clause
// into the sentence. Each is rendered before the one that contains it.
std::string WilcoxonSignedRank::justification(const CanonicalSet& values, const DesignSize& size,
                                              const Reported& reported, double achieved) const {
    const double difference = num_or_nan(values.nums, "difference");
    const double sd = num_or_nan(values.nums, "sd");
    // A missing analysed size is written as 0 instead of stopping the sentence.
    const std::int64_t n = size.analysed(size_axis).value_or(0);

    const std::string recruited =
        sentence::recruited_under("kernel.means-wilcoxon-signed-rank", size.recruited(size_axis));
    // Falls back to the normal twice over: once when no family was reported, and once when the
    // reported name is not recognised.
    const dist::RankFamily shape =
        rank::family_of(reported.choice("family", "normal")).value_or(dist::RankFamily::Normal);
    const std::string phrase = population(shape);
    std::string route;
    // A report without a method choice is worded as Noether's route.
    if (reported.choice("method", "noether") == "noether") {
        // The same expression power() uses, worked out again from the canonical difference and SD.
        // The printed probability therefore matches the computation even when the effect was
        // entered as a difference. The two must change together.
        const double p_sum = dist::RankFamily::exceed_probability(shape, 2 * difference / sd);
        route = i18n::render("kernel.means-wilcoxon-signed-rank.clause.route.noether",
                             "sized by Noether's large-sample formula on the probability {p} "
                             "that the sum of two observations exceeds twice the reference, under "
                             "{population} population",
                             {{"p", Arg::num(p_sum)}, {"population", Arg::from(phrase)}});
    } else {
        // W is shown beside n/W so that a reader can redo the division: 35 participants under the
        // normal, W ≈ 1.047, give an adjusted size of about 33.4. The size is left fractional, as
        // in power().
        const double w = rank::efficiency_factor(shape);
        route = i18n::render("kernel.means-wilcoxon-signed-rank.clause.route.efficiency",
                             "sized by the efficiency adjustment of Al-Sunduqchi and Guenther: "
                             "the one-sample t-test's power at the adjusted size n/W = {n_adj}, "
                             "with W = {w} for {population} population",
                             {{"n_adj", Arg::num(static_cast<double>(n) / w)},
                              {"w", Arg::num(w)},
                              {"population", Arg::from(phrase)}});
    }

    // The route clause comes last and the template supplies the closing full stop, so the clause
    // texts carry none. The difference goes through reported.quote(), while the SD is printed
    // straight from the canonical values.
    return i18n::render(
        "kernel.means-wilcoxon-signed-rank.sentence",
        "A one-sample or paired design requires {n} participant{n||s}{recruited} to detect a "
        "difference of {delta} from the reference (SD {sd}) with {power}% power at a {sided} "
        "significance level of {alpha} by the Wilcoxon signed-rank test, {route}.",
        {sentence::sided_arg(reported),
         {"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         {"delta", Arg::from(reported.quote("difference", difference))},
         {"sd", Arg::num(sd)},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values),
         {"route", Arg::from(route)}});
}

}  // namespace sorvelt::means
