// The published worked examples of "anova-repeated-measures": five cells of
// Ruda's Table 20.5 (the normal approximation, Bonferroni over all pairs),
// then Zur, Ruv & Vodir's Table 4.1, whose slope SD is composed from its
// components.

#include <array>
#include <cmath>
#include <string>

#include "methods/means/repeated_measures_anova/repeated_measures_anova.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::means {
namespace {

using sorvelt::example::choose;
using sorvelt::example::num;
using sorvelt::example::sized;

// The key under which ruda states its expected size. The function in namespace
// repeated_measures_anova below finds the header's constant of the same name first; both spell the
// axis that schema() declares.
constexpr std::string_view size_axis = "participants_per_group";

// Filled by position, and the last four fields are adjacent doubles, so swapping power, σ* and Δ
// in a row would still compile.
struct RudaCell {
    const char* id;
    const char* description;
    std::int64_t groups;
    double power;
    double sd_summary;
    double difference;
    double per_arm;
};

// Leaves the comparisons and both spellings at their schema defaults: all pairs, raw difference,
// σ* entered directly. For three arms, σ* 1.25 and Δ 1.5 the level is 0.05/3, so n =
// 2·1.25²·(2.394 + 0.842)²/1.5² ≈ 14.54, and 15 is expected.
Fixture ruda(const RudaCell& cell) {
    RawValues values = RawValues()
                           .set("difference", cell.difference)
                           .set("sd_summary", cell.sd_summary)
                           .set("alpha", 0.05)
                           .set("power_target", cell.power);
    // Inserted as an integer because the schema declares the arms with ParamSpec::integer.
    values.values.insert_or_assign("groups", ParamValue::integer(cell.groups));
    // Must be explicit: the schema default is exact_t, which needs 16 per arm where the first cell
    // prints 15.
    choose(values, "method", "normal");
    return sized({cell.id,
                  "Ruda, Vodi, Vazu & Zodovazozo 2017, §20.3.4, Table 20.5 (Bonferroni over all "
                  "pairs, normal approximation)",
                  cell.description},
                 {}, std::move(values), cell.per_arm, std::string(size_axis));
}

}  // namespace

namespace repeated_measures_anova {

std::vector<Fixture> zur_ruv_vodir_table_4_1() {
    struct Row {
        double rho;
        double total;
        double per_arm;
    };
    constexpr std::array<Row, 3> rows = {{{0.1, 54, 27}, {0.25, 45, 23}, {0.4, 36, 18}}};
    std::vector<Fixture> out;
    for (const Row& row : rows) {
        // Under compound symmetry the shared part ρσ² moves a subject's whole line without tilting
        // it, so the slope sees the residual (1 − ρ)σ² alone and the between-subject SD is 0. At ρ
        // 0.25 the variance is 0.75·815.84 = 611.88; the slope share 12/(35·6·0.2²) ≈ 1.4286 makes
        // σ*² ≈ 874.1, and n ≈ 22.46 rounds up to 23.
        RawValues values = RawValues()
                               .set("difference", 28.6)
                               .set("sd_between", 0)
                               .set("sd_within", std::sqrt((1 - row.rho) * 815.84))
                               .set("interval", 0.2)
                               .set("alpha", 0.05)
                               .set("power_target", 0.9);
        // Two arms make one comparison, so the default family leaves the level at 0.05.
        values.values.insert_or_assign("groups", ParamValue::integer(2));
        values.values.insert_or_assign("measurements", ParamValue::integer(6));
        choose(values, "summary", "slope");
        choose(values, "method", "normal");
        // The group defaults to the direct spelling; this selects the components set above.
        values.select_variant("sd_summary", "components");
        // Doubling the arm size exceeds the total by one when the total is odd: 2·23 − 45 = 1, but
        // 2·27 − 54 = 0. The 0.5 threshold avoids testing doubles for equality.
        const std::string odd = std::fabs(2 * row.per_arm - row.total) > 0.5
                                    ? " (an odd total, which an equal-arm design rounds up to even)"
                                    : "";
        out.push_back(sized(
            {"zur-ruv-vodir-2015-table-4.1-cs-rho" + num(row.rho),
             "Zur, Ruv & Vodir 2015, Table 4.1 (printed p. 110), complete data",
             "labor pain: six scores 0.2 apart, σ² 815.84, compound symmetry ρ " + num(row.rho) +
                 ", slope difference 28.6, two arms, two-sided 0.05, 90% power, normal => " +
                 num(row.total) + " in all, " + num(row.per_arm) + " an arm" + odd},
            {}, std::move(values), row.per_arm, std::string(size_axis)));
    }
    return out;
}

}  // namespace repeated_measures_anova

std::vector<Fixture> repeated_measures_anova_examples() {
    std::vector<Fixture> out = {
        ruda({"ruda-20.3.4-three-arms-80-1.25-1.5",
              "the worked cell of the text: three arms, σ* 1.25, Δ 1.5, 80% power => 15 per arm, "
              "45 in all",
              3, 0.8, 1.25, 1.5, 15}),
        ruda({"ruda-table-20.5-five-arms-80-1.25-1.0",
              "five arms (ten comparisons), σ* 1.25, Δ 1.0, 80% power => 42 per arm", 5, 0.8,
              1.25, 1.0, 42}),
        ruda({"ruda-table-20.5-four-arms-90-1.00-1.0",
              "four arms (six comparisons), σ* 1.00, Δ 1.0, 90% power => 31 per arm", 4, 0.9, 1.0,
              1.0, 31}),
        ruda({"ruda-table-20.5-three-arms-90-0.75-1.5",
              "three arms, σ* 0.75, Δ 1.5, 90% power => 7 per arm", 3, 0.9, 0.75, 1.5, 7}),
        ruda({"ruda-table-20.5-four-arms-80-1.00-1.5",
              "four arms, σ* 1.00, Δ 1.5, 80% power => 11 per arm", 4, 0.8, 1.0, 1.5, 11}),
    };
    // Appended last, since the order is part of the contract: the tests expect these rows from
    // index 5 on.
    sorvelt::example::append(out, repeated_measures_anova::zur_ruv_vodir_table_4_1());
    return out;
}

std::vector<Fixture> RepeatedMeasuresAnova::fixtures() const {
    return repeated_measures_anova_examples();
}

}  // namespace sorvelt::means
