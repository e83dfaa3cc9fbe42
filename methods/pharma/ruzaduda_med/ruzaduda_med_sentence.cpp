// The justification sentence of "pharma-williams-med": every number comes
// from the canonical values and the design size, the critical value
// recomputed (from the memo) at the analysed size.

#include <cmath>
#include <limits>

#include "core/i18n/render.hpp"
#include "methods/pharma/ruzaduda_med/ruzaduda_med.hpp"
#include "methods/pharma/ruzaduda_med/ruzaduda_null.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::pharma {

// Fills the localised sentence template from the canonical values, the design size and the power
// handed in by the caller. The power is printed as given, while the degrees of freedom and the
// critical value are worked out again from the dose count, alpha and the analysed size. A refused
// layout or a level outside (0, 1) leaves NaN in its slot instead of stopping the sentence.
std::string RuzadudaMed::justification(const CanonicalSet& values, const DesignSize& size,
                                       const Reported&, double achieved) const {
    using i18n::Arg;
    using reads::num_or_nan;
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const double k = num_or_nan(values.nums, "doses");
    const double alpha = num_or_nan(values.nums, "alpha");
    const std::int64_t n = size.analysed(ruzaduda_med::axis).value_or(0);

    // Stays empty when there is no recruited size. The clause carries its own leading space, so
    // the template reads correctly with or without it.
    std::string recruited;
    if (const auto r = size.recruited(ruzaduda_med::axis))
        recruited = i18n::render("kernel.pharma-williams-med.clause.recruited",
                                 " ({r} recruited per group after dropout inflation)",
                                 {{"r", Arg::integer(*r)}});

    double critical = nan;
    double df = nan;
    // Three doses at 54 per group give 4·53 = 212 degrees of freedom. A refused layout, as at one
    // participant per group, leaves both values NaN.
    if (const auto layout = ruzaduda_med::layout(values.nums, static_cast<double>(n))) {
        df = layout->df;
        // A NaN alpha fails both comparisons, so critical_value, which stops on a level outside
        // (0, 1), is not called.
        if (alpha > 0 && alpha < 1)
            critical = ruzaduda_med::critical_value(layout->doses, alpha, df);
    }
    // The total counts the control as a group and uses the analysed size: (1 + 3)·54 = 216, even
    // if 60 per group are recruited.
    return i18n::render(
        "kernel.pharma-williams-med.sentence",
        "A dose-finding trial of {k} increasing dose{k||s} and a zero-dose control, with {n} "
        "participant{n||s}"
        " per group{recruited} ({total} in total), has {power}% power to detect by "
        "Ruzaduda' test a difference of {delta} between the top dose and the control, assuming a "
        "monotone dose–response and a within-group standard deviation of {sd}. The test is "
        "one-sided at {alpha}; its critical value, {critical} on {df} degree{df||s} of freedom, is "
        "the "
        "upper point of Ruzaduda' null distribution, and the power is Ruda's approximation at the "
        "top dose (Ruda, Vodi, Vazu & Zodovazozo 2017, §11.4).",
        {{"k", Arg::num(k)},
         {"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         {"total", Arg::num((1 + k) * static_cast<double>(n))},
         sentence::power_arg(achieved),
         {"delta", Arg::num(num_or_nan(values.nums, "difference"))},
         {"sd", Arg::num(num_or_nan(values.nums, "sd"))},
         {"alpha", Arg::num(alpha)},
         {"critical", Arg::fixed(critical, 3)},
         {"df", Arg::num(df)}});
}

}  // namespace sorvelt::pharma
