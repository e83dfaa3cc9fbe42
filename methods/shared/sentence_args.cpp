/*
 * Builds the named arguments that sentence templates take, each pairing a fixed placeholder name
 * with a value put in display form. The two ratio_of_log overloads share the overflow case: the
 * one that quotes a table row hands over to the other when e^x is not finite.
 */
#include "methods/shared/sentence_args.hpp"

#include <algorithm>
#include <cmath>

#include "core/i18n/format_num.hpp"
#include "core/i18n/lang.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::sentence {

i18n::NamedArg power_arg(double achieved) {
    return {"power", i18n::Arg::percent(achieved)};
}

i18n::NamedArg sided_arg(const Reported& reported) {
    return {"sided", i18n::Arg::from(z_approx::sidedness(reported))};
}

i18n::NamedArg alpha_arg(const CanonicalSet& values) {
    return {"alpha", i18n::Arg::num(reads::num_or_nan(values.nums, "alpha"))};
}

i18n::NamedArg sided_under(const std::string& prefix, const Reported& reported,
                           std::string_view default_tails) {
    const bool two_sided = reported.choice("tails", default_tails) == "two_sided";
    return {"sided",
            i18n::Arg::from(two_sided ? i18n::render(prefix + ".clause.two_sided", "two-sided")
                                      : i18n::render(prefix + ".clause.one_sided", "one-sided"))};
}

i18n::Arg ratio_of_log(const Reported& reported, std::string_view id, double x) {
    // Tested before quoting, so the table is not asked to show an infinite ratio: x = 710
    // overflows a double and is written as a power of e.
    if (!std::isfinite(std::exp(x))) return ratio_of_log(x);
    return i18n::Arg::from(reported.quote(id, std::exp(x)));
}

i18n::Arg ratio_of_log(double x) {
    const double ratio = std::exp(x);
    if (std::isfinite(ratio)) return i18n::Arg::num(ratio);
    // The exponent without the grouping of thousands, which would split it.
    std::string exponent = engine::format_num_en(x);
    // Only the decimal point changes for French, so an exponent formatted as 709.8 reads 709,8.
    if (i18n::current() == i18n::Lang::Fr) std::ranges::replace(exponent, '.', ',');
    return i18n::Arg::from("e^" + exponent);
}

}  // namespace sorvelt::sentence
