// The published worked examples of "proportions-low-incidence": Ruda et
// al.'s §17.3.3 power analysis, then their Tables 17.2 and 17.3, the
// interval's limits and the power at each tabulated size. Every example
// enters the test group's rate at a level of 0.05.

#include <array>
#include <string>

#include "methods/phase2/low_incidence/low_incidence.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::phase2::low_incidence {
namespace {

using example::expecting;
using example::num;
using example::sized;

const std::string source =
    "Ruda, Vodi, Vazu & Zodovazozo 2017, chapter 17 (Ruda & Doda's procedure)";

// Selecting the "p_test" variant makes each example pass through to_canonical, so the fixtures
// exercise the conversion to a difference as well as the arithmetic.
RawValues rates(double p_reference, double p_test) {
    RawValues v =
        RawValues().set("p_reference", p_reference).set("p_test", p_test).set("alpha", 0.05);
    v.select_variant("effect", "p_test");
    return v;
}

// Limits and power are held as proportions; the factor of 100 is applied only in the description.
struct TableRow {
    double p_reference, p_test, n, lower, upper, power;
};
constexpr std::array<TableRow, 6> table_rows = {{
    {0.019, 0.009, 1100, 0.0002, 0.0198, 0.5151},
    {0.019, 0.009, 200, -0.013, 0.033, 0.1339},
    {0.019, 0.0095, 1200, 0, 0.019, 0.502},
    {0.019, 0.0105, 1500, -0.0001, 0.0171, 0.4889},
    {0.02, 0.0095, 1100, 0.0004, 0.0206, 0.5337},
    {0.02, 0.011, 900, -0.0024, 0.0204, 0.3397},
}};

}  // namespace

// Gives 19 fixtures: one that solves for the size, then three for each of the six table rows.
std::vector<Fixture> low_incidence_examples() {
    std::vector<Fixture> out;
    RawValues powered = rates(0.019, 0.0095);
    powered.set("power_target", 0.9);
    out.push_back(sized({"ruda-17.3.3-power-analysis", source,
                         "§17.3.3: 90% power for a 0.95% reduction from 1.9%, two-sided 5% => "
                         "3266 per group (6532 in all)"},
                        {}, std::move(powered), 3266, std::string(axis)));
    for (const TableRow& row : table_rows) {
        const std::string stem =
            "ruda-17.2-" + num(row.p_reference) + "-" + num(row.p_test) + "-n" + num(row.n);
        // The cut at 0.0195 lies between the two reference rates in use, 0.019 and 0.02, so no
        // exact comparison of doubles is needed. A row with another reference rate would need this
        // rule looked at again.
        const std::string description =
            "Table " + std::string(row.p_reference <= 0.0195 ? "17.2" : "17.3") + ": p_R " +
            num(row.p_reference) + ", p_T " + num(row.p_test) + ", n " + num(row.n) + ": 95% CI (" +
            num(100 * row.lower) + "%, " + num(100 * row.upper) + "%), power " +
            num(100 * row.power) + "%";
        RawValues v = rates(row.p_reference, row.p_test);
        v.set(std::string(axis), row.n);
        // The keys "ci_lower" and "ci_upper" are row ids from derived_extras and have to match
        // them.
        for (const auto& [suffix, key, expected] : {std::tuple{"-lower", "ci_lower", row.lower},
                                                    std::tuple{"-upper", "ci_upper", row.upper},
                                                    std::tuple{"-power", "power", row.power}}) {
            // The table prints four decimals, so 5e-5 is half a unit in the last place. The row
            // with n = 1200 shows why it matters: its lower limit works out at about 0.000024 and
            // is printed as 0.
            out.push_back(expecting({stem + suffix, source, description}, InferenceTarget::power,
                                    {}, v, key, expected, 5e-5));
        }
    }
    return out;
}

std::vector<Fixture> LowIncidence::fixtures() const {
    return low_incidence_examples();
}

}  // namespace sorvelt::phase2::low_incidence
