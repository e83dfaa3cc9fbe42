// The published worked examples of "means-multisite": PASS chapter 481's
// Example 1 at three differences, then Vierron and Giraudeau's Table 2,
// generated from its five (ICC, total) pairs.

#include <array>
#include <string>

#include "methods/means/multisite/multisite.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::means {
namespace {

using sorvelt::example::num;
using sorvelt::example::sized;

// With the SD fixed at 1, the difference is also the standardised effect, which lets one helper
// serve both sources. No allocation ratio or margin is set, so the examples rest on the defaults
// for those.
RawValues design(double difference, double icc, double power) {
    return RawValues()
        .set("difference", difference)
        .set("sd", 1)
        .set("icc", icc)
        .set("alpha", 0.05)
        .set("power_target", power);
}

// PASS prints the total as twice the unrounded size, rounded up.
Fixture pass_481(double difference, double per_arm, double pass_total) {
    // Only per_arm is the expected size; pass_total goes into the description and is not compared
    // with anything. The two can differ by one: at a difference of 0.1, 1892 per arm makes 3784 in
    // all, while PASS prints 3783.
    return sized({"pass-481-example-1-delta-" + num(difference),
                  "PASS 2026 chapter 481, Example 1 (Vierron & Giraudeau 2007)",
                  "difference " + num(difference) +
                      ", total SD 1, site ICC 0.10, two-sided alpha 0.05, power 0.90 => " +
                      num(per_arm) + " per arm (" + num(2 * per_arm) +
                      " in all; PASS prints the total rounded up, " + num(pass_total) + ")"},
                 {}, design(difference, 0.1, 0.9), per_arm);
}

}  // namespace

namespace multisite {

std::vector<Fixture> vierron_giraudeau_table_2() {
    struct Row {
        double icc;
        double total;
    };
    // Totals are over both arms, as published. Each is even, so halving gives a whole size per
    // arm: 498 becomes 249 and 252 becomes 126. An odd total added here would produce a fractional
    // expected size.
    constexpr std::array<Row, 5> rows = {
        {{0.01, 498}, {0.1, 454}, {0.2, 402}, {0.4, 302}, {0.5, 252}}};
    std::vector<Fixture> out;
    for (const Row& row : rows) {
        // The ICC is part of the fixture id, so two rows with the same ICC would share an id.
        out.push_back(sized({"vierron-giraudeau-2007-table-2-icc-" + num(row.icc),
                             "Vierron & Giraudeau 2007, Table 2 (p. 454)",
                             "effect size 0.25 (difference 0.25, total SD 1), centre ICC " +
                                 num(row.icc) + ", two-sided alpha 0.05, power 0.80 => N = " +
                                 num(row.total) + " in all, " + num(row.total / 2) + " per arm"},
                            {}, design(0.25, row.icc, 0.8), row.total / 2));
    }
    return out;
}

}  // namespace multisite

std::vector<Fixture> multisite_examples() {
    std::vector<Fixture> out = {
        pass_481(0.1, 1892, 3783),
        pass_481(0.2, 473, 946),
        pass_481(0.3, 211, 421),
    };
    // The table goes after the PASS examples because the declared order puts the generated rows
    // last.
    sorvelt::example::append(out, multisite::vierron_giraudeau_table_2());
    return out;
}

std::vector<Fixture> MultisiteMeans::fixtures() const {
    return multisite_examples();
}

}  // namespace sorvelt::means
