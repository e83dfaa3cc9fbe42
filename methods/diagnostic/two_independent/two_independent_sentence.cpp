// The justification sentence of "diagnostic-two-sensitivities" and
// "diagnostic-two-specificities": group 1's stratum that shows the two tests
// differ by the pooled or unpooled z-test, enumerated or approximated, then
// the recruited count after dropout, group 2's stratum and the participants
// to screen at the prevalence.

#include "core/i18n/render.hpp"
#include "methods/diagnostic/two_independent/two_independent.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::diagnostic {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Reads group 2's count from the reported rows instead of working it out again, so the sentence
// and the rows agree. Without a row, or with a row that holds no value, the clause is empty and
// the sentence mentions group 1 alone.
std::string group_2_clause(const Reported& reported) {
    const AssumptionRow* group_2 = reported.row("stratum_group_2");
    if (group_2 == nullptr || !group_2->value) return {};
    return i18n::render("methods.diagnostic.two_independent.clause.group_2", " and {n} in group 2",
                        {{"n", Arg::num(*group_2->value)}});
}

// The total covers both groups, as "in all" says: two groups of 25 diseased at a prevalence of
// 0.25 give 200. The prevalence is read only once the row is known to hold a value, so a result
// without that total says nothing about screening.
std::string screened_clause(const CanonicalSet& values, const Reported& reported) {
    const AssumptionRow* screened = reported.row("participants_screened");
    if (screened == nullptr || !screened->value) return {};
    return i18n::render("methods.diagnostic.two_independent.clause.screened",
                        ", which at a prevalence of {prevalence} means screening {total} "
                        "participant{total||s} in all",
                        {{"prevalence", Arg::from(reported.quote(
                                            "prevalence", num_or_nan(values.nums, "prevalence")))},
                         {"total", Arg::num(*screened->value)}});
}

std::string method_clause(const Reported& reported) {
    // The normal approximation returns here, before the realised size is looked up, so that figure
    // appears only beside the enumeration.
    if (reported.choice("method", "enumeration") == "normal") {
        return i18n::render("methods.diagnostic.two_independent.clause.method.normal",
                            "by the normal approximation (PASS chapter 274; Machin 2018, eq. "
                            "21.16)");
    }
    // The realised size is optional. When it is missing the text stays empty, and the parenthesis
    // in the template closes right after the citation; otherwise the fragment brings its own
    // comma.
    const std::optional<std::string_view> size = reported.display("actual_alpha");
    const std::string realised =
        size ? i18n::render("methods.diagnostic.two_independent.clause.realised",
                            ", realised size {a}", {{"a", Arg::from(*size)}})
             : std::string();
    return i18n::render("methods.diagnostic.two_independent.clause.method.enumeration",
                        "with the power enumerated over the two binomials (PASS chapter 275 "
                        "after Li & Fine 2004{realised})",
                        {{"realised", Arg::from(realised)}});
}

}  // namespace

// Builds the small clauses first and then fills one template by name, so the order of the
// arguments below need not follow the order of the placeholders.
std::string TwoIndependent::justification(const CanonicalSet& values, const DesignSize& size,
                                          const Reported& reported, double achieved) const {
    const std::string_view axis = two_independent::axis_of(measure_);
    const double p1 = num_or_nan(values.nums, "value_1");
    // The canonical effect is the difference, so test 2's value is rebuilt from it even when the
    // user entered that value directly: 0.71 + 0.1065 = 0.8165. If either number is missing, the
    // NaN carries through to p2.
    const double p2 = p1 + num_or_nan(values.nums, "difference");
    // The fallbacks here and for the variance repeat the usual choices, two-sided and pooled, so
    // any answer other than "one_sided" or "unpooled" reads as those.
    const std::string sided =
        reported.choice("tails", "two_sided") == "one_sided"
            ? i18n::render("methods.diagnostic.two_independent.clause.sided.one", "one-sided")
            : i18n::render("methods.diagnostic.two_independent.clause.sided.two", "two-sided");
    const std::string variance =
        reported.choice("variance", "pooled") == "unpooled"
            ? i18n::render("methods.diagnostic.two_independent.clause.variance.unpooled",
                           "unpooled")
            : i18n::render("methods.diagnostic.two_independent.clause.variance.pooled", "pooled");
    // The last three placeholders follow "group 1" with no space between them, because each clause
    // supplies its own leading space or comma and may be empty. The count in {n1} is the analysed
    // one; recruitment after dropout is a separate clause. A size with no analysed count on this
    // axis prints as 0, and the same count goes to the noun beside it.
    return i18n::render(
        "methods.diagnostic.two_independent.sentence",
        "Showing that two diagnostic tests given to separate groups differ in {name} — {second} "
        "against {first} (a difference of {difference}) — with {power}% power at a {sided} "
        "significance level of {alpha} by the {variance} z-test {method} requires {n1} {stratum} "
        "in group 1{recruited}{n2}{screened}.",
        {{"second", Arg::num(p2)},
         {"first", Arg::from(reported.quote("value_1", p1))},
         {"difference", Arg::from(reported.quote("difference", p2 - p1))},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values),
         {"name", Arg::from(name_in_sentence(measure_))},
         {"sided", Arg::from(sided)},
         {"variance", Arg::from(variance)},
         {"method", Arg::from(method_clause(reported))},
         {"n1", Arg::integer(size.analysed(axis).value_or(0))},
         {"stratum",
          Arg::from(participants_in_sentence(measure_, size.analysed(axis).value_or(0)))},
         {"recruited", Arg::from(sentence::recruited_under("methods.diagnostic.two_independent",
                                                           size.recruited(axis)))},
         {"n2", Arg::from(group_2_clause(reported))},
         {"screened", Arg::from(screened_clause(values, reported))}});
}

}  // namespace sorvelt::diagnostic
