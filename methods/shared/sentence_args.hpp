#pragma once
// The arguments that the justification sentences of most methods fill the
// same way, each under the name their English texts give it: {power}, the
// power the design achieves as a percentage; {sided}, the sidedness of the
// test; {alpha}, the significance level. A sentence lists them beside its own:
//
//   i18n::render("kernel.<id>.sentence", "… with {power}% power at a {sided} "
//                "significance level of {alpha} …",
//                {sentence::power_arg(achieved), sentence::sided_arg(reported),
//                 sentence::alpha_arg(values), {"n", Arg::integer(n)}});

#include <string>
#include <string_view>

#include "core/contract/views.hpp"
#include "core/i18n/arg.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::sentence {

// {power}: achieved × 100 with one decimal ("80.8" for 0.8078), with the
// digits that tell it from 100 when it falls short of 1 (Arg::percent).
i18n::NamedArg power_arg(double achieved);

// {sided}: "two-sided" under the equality frame with "tails" two-sided (or
// absent), "one-sided" otherwise, as z_approx::sidedness words it.
i18n::NamedArg sided_arg(const Reported& reported);

// {alpha}: the canonical "alpha" in the engine's number form, NaN when absent.
i18n::NamedArg alpha_arg(const CanonicalSet& values);

// {sided} under the calling method's own keys "<prefix>.clause.two_sided" and
// "<prefix>.clause.one_sided" (prefix "kernel.<method id>"), for the methods
// whose sidedness is the choice "tails" alone: "two-sided" when it is
// "two_sided", "one-sided" otherwise, default_tails when it is absent.
i18n::NamedArg sided_under(const std::string& prefix, const Reported& reported,
                           std::string_view default_tails = "two_sided");

// A ratio given by its logarithm x: the assumption row id's display when the
// table has one, e^x in the engine's number form otherwise, and "e^x" written
// out when e^x overflows a double (a log ratio beyond about 709).
i18n::Arg ratio_of_log(const Reported& reported, std::string_view id, double x);
i18n::Arg ratio_of_log(double x);

}  // namespace sorvelt::sentence
