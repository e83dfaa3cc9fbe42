// The justification sentences of "proportions-cmh-stratified": the participants
// in all for the Cochran–Mantel–Haenszel test in Ruda's form or for Cochran's test
// across the strata.

#include "core/i18n/render.hpp"
#include "methods/proportions/cmh_stratified/cmh_stratified.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::proportions {
namespace {

using i18n::Arg;
using reads::num_or_nan;

}  // namespace

// Both sentences share the recruited clause, the sidedness, the power and the alpha; the test form
// decides which one is rendered. The power printed is the achieved one handed in, not the target.
std::string CmhStratified::justification(const CanonicalSet& values, const DesignSize& size,
                                         const Reported& reported, double achieved) const {
    // The clause is placed straight after the word total with no space in the template, so it has
    // to bring its own leading space and brackets. With 192 analysed and 210 recruited it reads
    // "total (210 recruited after dropout inflation)"; with no separate recruited figure nothing
    // shows.
    const auto recruited_n = size.recruited("participants_total");
    const std::string recruited =
        sentence::recruited_under("kernel.proportions-cmh-stratified", recruited_n);
    const i18n::NamedArg sided =
        sentence::sided_under("kernel.proportions-cmh-stratified", reported);
    const Arg strata = Arg::num(num_or_nan(values.nums, "strata"));
    // A design without this axis prints 0 here instead of failing.
    const Arg n = Arg::integer(size.analysed("participants_total").value_or(0));
    const std::string_view form = reported.choice("test_form", "cochran");
    // This is the one form whose sentence quotes δ. Other values, including an absent choice that
    // falls back to cochran, go on to the sentence below, which refers to the rates instead.
    if (form == "ruda") {
        return i18n::render(
            "kernel.proportions-cmh-stratified.sentence",
            "A two-arm trial stratified into {strata} group{strata||s} requires {n} "
            "participant{n||s} in "
            "total{recruited} for the Cochran–Mantel–Haenszel test of the binary outcome to have "
            "{power}% power at a {sided} significance level of {alpha}, the stratum-weighted "
            "effect being a standardised {delta} — negative when the treatment lowers the rate — "
            "at one participant (Ruda, Vodi, Vazu and Zodovazozo, §6.3, Equation 6.4).",
            {{"strata", strata},
             {"n", n},
             {"recruited", Arg::from(recruited)},
             sentence::power_arg(achieved),
             sided,
             sentence::alpha_arg(values),
             {"delta",
              Arg::from(reported.quote("cmh_delta", num_or_nan(values.nums, "cmh_delta")))}});
    }
    // The clause carries both of its commas, so the template stays grammatical either way: "across
    // the strata, continuity-corrected, to have" with it, and "across the strata to have" when the
    // string is empty.
    const std::string corrected =
        form == "cochran_corrected"
            ? i18n::render("kernel.proportions-cmh-stratified.clause.continuity_corrected",
                           ", continuity-corrected,")
            : std::string();
    return i18n::render(
        "kernel.proportions-cmh-stratified.sentence.cochran",
        "A two-arm trial stratified into {strata} group{strata||s} requires {n} participant{n||s} "
        "in "
        "total{recruited} for Cochran's test of the binary outcome across the strata{corrected} "
        "to have {power}% power at a {sided} significance level of {alpha}, from the rates "
        "assumed in each stratum (Woolson, Bean and Rojas 1986; Nam 1992).",
        {{"strata", strata},
         {"n", n},
         {"recruited", Arg::from(recruited)},
         {"corrected", Arg::from(corrected)},
         sentence::power_arg(achieved),
         sided,
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::proportions
