#include "methods/shared/sentence_args.hpp"

#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::sentence {

i18n::NamedArg power_arg(double achieved) {
    return {"power", i18n::Arg::fixed(achieved * 100, 1)};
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

}  // namespace sorvelt::sentence
