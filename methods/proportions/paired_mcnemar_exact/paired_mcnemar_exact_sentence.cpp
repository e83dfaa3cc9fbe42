// The justification sentence of "proportions-paired-mcnemar-exact": the pairs
// to detect a change in the proportion positive by the exact unconditional
// McNemar test.

#include "core/i18n/render.hpp"
#include "methods/proportions/paired.hpp"
#include "methods/proportions/paired_mcnemar_exact/paired_mcnemar_exact.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::proportions {
namespace {

using i18n::Arg;

}  // namespace

// Takes the arguments common to the paired designs from paired::sentence_args and appends the
// three this template adds: the recruited clause, the sidedness and the realised size. A new
// placeholder in the template needs an argument of the same name here.
std::string PairedMcNemarExact::justification(const CanonicalSet& values, const DesignSize& size,
                                              const Reported& reported, double achieved) const {
    const auto recruited_count = size.recruited("pairs");
    const std::string recruited =
        sentence::recruited_under("kernel.proportions-paired-mcnemar-exact", recruited_count);
    // The realised size is optional. Without an "actual_alpha" row the clause is empty and the
    // sentence runs straight on: "level of 0.05, by the exact McNemar test". The clause therefore
    // carries its own leading space, as the template has none before {realised}.
    const auto realised_size = reported.display("actual_alpha");
    const std::string realised =
        realised_size ? i18n::render("kernel.proportions-paired-mcnemar-exact.clause.realised",
                                     " (realised size {a})", {{"a", Arg::from(*realised_size)}})
                      : std::string();
    std::vector<i18n::NamedArg> args = paired::sentence_args(values, size, reported, achieved);
    args.push_back({"recruited", Arg::from(recruited)});
    // When no "tails" choice is reported the sentence says "two-sided", as the sentence test
    // checks.
    args.push_back(sentence::sided_under("kernel.proportions-paired-mcnemar-exact", reported));
    args.push_back({"realised", Arg::from(realised)});
    // {n||s} adds the plural "s", so 50 gives "50 pairs".
    return i18n::render(
        "kernel.proportions-paired-mcnemar-exact.sentence",
        "A paired design requires {n} pair{n||s}{recruited} to detect a change of {d} in the "
        "proportion positive ({p01} of pairs shifting negative to positive against {p10} "
        "shifting positive to negative, {pi_d} discordant in all) with {power}% power at a "
        "{sided} significance level of {alpha}{realised}, by the exact McNemar test with the "
        "power enumerated over the number of discordant pairs; the sample size is the first at "
        "which that power reaches the target.",
        args);
}

}  // namespace sorvelt::proportions
