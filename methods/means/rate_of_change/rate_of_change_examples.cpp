// The published worked examples of "means-rate-of-change": Machin's Example
// 10.4 (Diggle's blood-pressure trial, visits at 0, 2 and 5 years) at two
// correlations, then PASS chapter 399's Example 5, six evenly spaced visits
// at three correlations.

#include <string>
#include <vector>

#include "methods/means/rate_of_change/rate_of_change.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::means {
namespace {

using sorvelt::example::num;
using sorvelt::example::sized;

// The values are taken by copy, completed and returned, so the caller's chain of setters can be
// passed in directly. The visit count is stored explicitly as an integer, replacing an earlier
// entry if there is one. The selected variant decides which branch of to_canonical turns the
// schedule into a spread, so it must match the inputs the caller has set.
RawValues with_visits(RawValues values, std::int64_t visits, std::string_view schedule) {
    values.values.insert_or_assign("visits", ParamValue::integer(visits));
    values.select_variant("schedule", std::string(schedule));
    return values;
}

// The visit count of 3 must equal the length of the list of times, since the spread comes from the
// list while the total of measurements comes from the count.
Fixture machin(double correlation, double total) {
    RawValues values = with_visits(RawValues()
                                       .set("slope_difference", 0.5)
                                       .set("sd", 10)
                                       .set("alpha", 0.05)
                                       .set("power_target", 0.8)
                                       .set("correlation", correlation)
                                       .set_vector("visit_time", std::vector<double>{0, 2, 5}),
                                   3, "times");
    // The correlation is part of the id, which keeps the two examples built here distinct. The
    // total is used twice, as text in the description and as the expected size.
    return sized({"machin-example-10-4-rho-" + num(correlation),
                  "Machin, Campbell, Tan & Tan 2018, Example 10.4 (printed pp. 165-166), after "
                  "Diggle, Heagerty, Liang & Zeger 2002",
                  "Blood pressure measured at 0, 2 and 5 years, a decline differing by 0.5 mmHg "
                  "per year, intercept SD 10 mmHg, correlation " +
                      num(correlation) + ", two-sided alpha 0.05, power 0.80 => " + num(total) +
                      " participants (Machin rounds this up to a round number for the protocol)"},
                 {}, std::move(values), total, "participants_total");
}

// No spread is entered; six visits 0.2 apart give 0.7. At ρ = 0.1 and 54 participants the standard
// error is √(28.56² · 0.9 / 0.7 · 4 / 54) ≈ 8.81, so 28.6 is about 3.245 standard errors, and less
// 1.96 that leaves a power of about 0.90.
Fixture pass_399(double correlation, double total) {
    RawValues values = with_visits(RawValues()
                                       .set("slope_difference", 28.6)
                                       .set("sd", 28.56)
                                       .set("alpha", 0.05)
                                       .set("power_target", 0.9)
                                       .set("visit_spacing", 0.2)
                                       .set("correlation", correlation),
                                   6, "equally_spaced");
    return sized({"pass-399-example-5-zur-cs-rho-" + num(correlation),
                  "PASS 2026 chapter 399, Example 5 (printed p. 399-21), validating Zur, Ruv & "
                  "Vodir 2015 p. 110",
                  "Six measurements 0.2 apart, slope difference 28.6, SD 28.56, compound "
                  "symmetry " +
                      num(correlation) + ", no missing, two-sided 0.05, power 0.90 => " +
                      num(total) + " in all"},
                 {}, std::move(values), total, "participants_total");
}

}  // namespace

std::vector<Fixture> rate_of_change_examples() {
    // Within each source the totals follow 1 − ρ, a quick check on any new entry: 794 to 496 is
    // close to 0.8 to 0.5, and 54, 45 and 36 stand exactly as 0.9, 0.75 and 0.6.
    return {
        machin(0.2, 794),   machin(0.5, 496),  pass_399(0.1, 54),
        pass_399(0.25, 45), pass_399(0.4, 36),
    };
}

// Delegates to the free function, so the method's fixtures and the published list cannot drift
// apart.
std::vector<Fixture> RateOfChange::fixtures() const {
    return rate_of_change_examples();
}

}  // namespace sorvelt::means
