// The justification sentence of "anova-kruskal-wallis".

#include <limits>
#include <string>

#include "core/i18n/render.hpp"
#include "methods/means/kruskal_wallis/kruskal_wallis.hpp"
#include "methods/means/multi_arm_sentence.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::means {
namespace {

using i18n::Arg;
using reads::num_or_nan;

using kruskal_wallis::size_axis;

}  // namespace

// The values arrive in canonical form, so the effect is Λ even when the user typed a probability.
// The wording therefore depends on the recorded selection and on whether a probability can be
// recovered from Λ: at K = 3 and Λ = 0.10667, p = ½ + √(Λ · 9/24) = 0.7.
std::string KruskalWallis::justification(const CanonicalSet& values, const DesignSize& size,
                                         const Reported& reported, double achieved) const {
    const double lambda = num_or_nan(values.nums, "noncentrality_per_participant");
    const double k = num_or_nan(values.nums, "groups");
    // Without an analysed size the sentence is still built, with 0 for both the group size and the
    // total.
    const std::int64_t n = size.analysed(size_axis).value_or(0);
    // The template puts {recruited} straight after "per group", so this text has to bring its own
    // leading space, and it is empty when no recruited size is given.
    const std::string recruited = multi_arm::recruited_per_group_under(
        "kernel.anova-kruskal-wallis", size.recruited(size_axis));
    // One group apart is described by its probability; where none is shown
    // (a noncentrality beyond what one group apart can give), by Λ.
    const std::optional<double> p = kruskal_wallis::exceedance_of(lambda, k);
    // An absent selection counts as one group apart, matching the schema's default variant. The
    // second condition prevents a clause without a probability: at K = 3 a Λ of 0.9 lies above the
    // limit 2/3, so p is empty and, with no reported row, the Λ clause is used.
    const bool one_apart =
        reported.selection.variant("effect", "one_group_apart") == "one_group_apart" &&
        (reported.row("p_exceed_apart") != nullptr || p);
    // The NaN is passed only when p is empty, and one_apart then guarantees a reported row for the
    // probability.
    const std::string effect =
        one_apart
            ? i18n::render("kernel.anova-kruskal-wallis.clause.effect.one_group_apart",
                           "with one group apart from the other {others}, which {others|is|are} "
                           "assumed exchangeable, at a probability of {p} that its observations "
                           "exceed {others|the other's|theirs}",
                           {{"others", Arg::num(k - 1)},
                            {"p", Arg::from(reported.quote(
                                      "p_exceed_apart",
                                      p.value_or(std::numeric_limits<double>::quiet_NaN())))}})
            : i18n::render(
                  "kernel.anova-kruskal-wallis.clause.effect.noncentrality",
                  "at a noncentrality per participant of {lambda} computed from the "
                  "pairwise exceedance probabilities",
                  {{"lambda", Arg::from(reported.quote("noncentrality_per_participant", lambda))}});
    // The total multiplies the analysed size, not the recruited one: 44 in each of 3 groups gives
    // 132 even when 49 are recruited.
    return i18n::render(
        "kernel.anova-kruskal-wallis.sentence",
        "A parallel trial of {k} group{k||s} requires {n} participant{n||s} per group{recruited} — "
        "{total} "
        "in total — to give {power}% power at a significance level of {alpha} for the "
        "Kruskal–Wallis test, {effect}, sized by Fan, Vodir and Vodir's noncentral chi-square "
        "method on {df} degree{df||s} of freedom.",
        {{"k", Arg::num(k)},
         {"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         {"total", Arg::num(static_cast<double>(n) * k)},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values),
         {"effect", Arg::from(effect)},
         {"df", Arg::num(k - 1)}});
}

}  // namespace sorvelt::means
