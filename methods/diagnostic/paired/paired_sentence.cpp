// The justification sentence of "diagnostic-paired-sensitivities" and
// "diagnostic-paired-specificities": the stratum that shows the two tests
// differ by McNemar's test or one of its normal approximations, then the
// recruited count after dropout and the total to screen at the prevalence.

#include "core/i18n/render.hpp"
#include "methods/diagnostic/paired/paired.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::diagnostic {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Builds the sentence from one template with named slots, filled by justification() from the
// canonical values, the solved size and the reported rows. The helpers render the fragments that
// vary: the screening clause, the method and the sidedness. The screening fragment is an empty
// string when it does not apply, so the template needs no variants. Each text has a key for
// translation and its English wording beside it.
std::string screened_clause(const CanonicalSet& values, const Reported& reported) {
    const AssumptionRow* screened = reported.row("participants_screened");
    if (screened == nullptr || !screened->value) return {};
    return i18n::render(
        "methods.diagnostic.paired.clause.screened",
        ", which at a prevalence of {prevalence} means screening {total} participant{total||s}",
        {{"prevalence",
          Arg::from(reported.quote("prevalence", num_or_nan(values.nums, "prevalence")))},
         {"total", Arg::num(*screened->value)}});
}

// The selection may hold no method, in which case "exact" is assumed, the schema's default. The
// exact wording is also the fall-through, so a new option needs its own branch here or it would be
// described as McNemar's exact test.
std::string method_clause(const Reported& reported) {
    const std::string_view test = reported.choice("test", "exact");
    if (test == "connor")
        return i18n::render("methods.diagnostic.paired.clause.method.connor",
                            "Connor's normal approximation (Obuchowski 1998, eq. 4.4)");
    if (test == "machin")
        return i18n::render("methods.diagnostic.paired.clause.method.machin",
                            "Machin, Campbell, Fayers & Pinol's (1997) normal approximation, PASS "
                            "chapter 276's");
    if (test == "miettinen")
        return i18n::render("methods.diagnostic.paired.clause.method.miettinen",
                            "Miettinen's (1968) normal approximation (Machin, Campbell, Tan & Tan "
                            "2009, eq. 13.18)");
    return i18n::render("methods.diagnostic.paired.clause.method.exact",
                        "McNemar's test with the power enumerated over the discordant pairs (PASS "
                        "chapter 276 after Schork & Ruzaduda 1980)");
}

// Two-sided is both the default and the answer for a value other than "one_sided".
std::string sided_clause(const Reported& reported) {
    return reported.choice("tails", "two_sided") == "one_sided"
               ? i18n::render("methods.diagnostic.paired.clause.sided.one", "one-sided")
               : i18n::render("methods.diagnostic.paired.clause.sided.two", "two-sided");
}

}  // namespace

std::string Paired::justification(const CanonicalSet& values, const DesignSize& size,
                                  const Reported& reported, double achieved) const {
    const std::string_view axis = paired::axis_of(measure_);
    // A size without this axis prints as 0 instead of stopping the sentence.
    const std::int64_t n = size.analysed(axis).value_or(0);
    // The canonical set holds the difference, not test 2's value, so that value is rebuilt: 0.71 +
    // 0.071 = 0.781. It has to come from this sum whichever way the effect was entered.
    const double p1 = num_or_nan(values.nums, "value_1");
    const double p2 = p1 + num_or_nan(values.nums, "difference");
    // The slots {recruited} and {screened} follow {stratum} without a space because they bring
    // their own leading space or comma; when both are empty the sentence ends cleanly at the
    // stratum. Figures passed through reported.quote keep the text of the reported row, such as
    // "20%", while those given to Arg::num are formatted in the current language. Arguments are
    // matched by name, so their order in the list is free.
    return i18n::render(
        "methods.diagnostic.paired.sentence",
        "Showing that two diagnostic tests given to the same participants differ in {name} — "
        "{second} against {first} (a difference of {difference}), with {discordant} of the "
        "stratum discordant — with {power}% power at a {sided} significance level of {alpha} by "
        "{method} requires {n} {stratum}{recruited}{screened}.",
        {{"second", Arg::num(p2)},
         {"first", Arg::from(reported.quote("value_1", p1))},
         {"difference", Arg::from(reported.quote("difference", p2 - p1))},
         {"discordant",
          Arg::from(reported.quote("proportion_discordant",
                                   num_or_nan(values.nums, "proportion_discordant")))},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values),
         {"name", Arg::from(name_in_sentence(measure_))},
         {"sided", Arg::from(sided_clause(reported))},
         {"method", Arg::from(method_clause(reported))},
         {"n", Arg::integer(n)},
         {"stratum", Arg::from(participants_in_sentence(measure_, n))},
         {"recruited",
          Arg::from(sentence::recruited_under("methods.diagnostic.paired", size.recruited(axis)))},
         {"screened", Arg::from(screened_clause(values, reported))}});
}

}  // namespace sorvelt::diagnostic
