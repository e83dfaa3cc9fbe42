// The published worked examples of "pharma-williams-med": Ruda's asthma
// example, eighteen of Ruzaduda' tabulated critical values (Ruda's Tables
// 11.7 to 11.10), and the two examples of PASS chapter 595 as sizes and
// powers. Ids and descriptions are composed from their numbers in the
// English number form, whatever the thread's language.

#include <array>
#include <cstdint>
#include <string>

#include "core/i18n/format_num.hpp"
#include "methods/pharma/ruzaduda_med/ruzaduda_med.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::pharma {
namespace {

using engine::format_num_en;
using example::expecting;
using example::Texts;

// Names the input in `powered` and `table_fixture` and the expected output in `sized`.
const std::string axis(ruzaduda_med::axis);

// The inputs common to the examples. Neither a size nor a target power is set, because the callers
// add the one that is given and expect the other. The dose count goes in as an integer, the rest
// as reals.
RawValues design(std::int64_t doses, double difference, double sd, double alpha) {
    RawValues values;
    example::count(values, "doses", doses);
    values.set("difference", difference).set("sd", sd).set("alpha", alpha);
    return values;
}

// Gives the power and expects the size. The tolerance is in participants per group, so 0 demands
// exactly n.
Fixture sized(Texts texts, RawValues values, double power, double n, double tolerance) {
    values.set("power_target", power);
    return expecting(std::move(texts), InferenceTarget::sample_size, {}, std::move(values), axis, n,
                     tolerance);
}

// The reverse of `sized`: gives the size and expects the power, with the tolerance on the power
// scale.
Fixture powered(Texts texts, RawValues values, double n, double power, double tolerance) {
    values.set(axis, n);
    return expecting(std::move(texts), InferenceTarget::power, {}, std::move(values), "power",
                     power, tolerance);
}

// One tabulated critical value. The row holds n and not the degrees of freedom of the table,
// because the method takes a size and derives them itself.
struct TableRow {
    const char* table;
    double alpha;
    std::int64_t doses;
    double n;
    double t;
    // Half a unit of the last printed decimal: 0.005 for tables with two decimals, 0.0005 for
    // those with three.
    double tolerance;
};

// Each n is chosen to reach a tabulated number of degrees of freedom: K = 3 with n = 4 gives 3 · 4
// = 12. Together the rows cover K from 2 to 10. The array length must follow the number of rows,
// since with too few the rest would be zero-filled and `table` would be a null pointer.
constexpr std::array<TableRow, 18> table_rows = {{
    {"11.7", 0.05, 3, 4, 1.9, 0.005},
    {"11.7", 0.05, 4, 5, 1.85, 0.005},
    {"11.7", 0.05, 2, 11, 1.78, 0.005},
    {"11.7", 0.05, 9, 7, 1.8, 0.005},
    {"11.7", 0.05, 5, 21, 1.77, 0.005},
    {"11.8", 0.025, 4, 5, 2.187, 0.0005},
    {"11.8", 0.025, 2, 3, 2.559, 0.0005},
    {"11.8", 0.025, 3, 11, 2.102, 0.0005},
    {"11.8", 0.025, 10, 3, 2.19, 0.0005},
    {"11.8", 0.025, 6, 6, 2.13, 0.0005},
    {"11.8", 0.025, 8, 3, 2.22, 0.0005},
    {"11.9", 0.01, 4, 3, 2.88, 0.005},
    {"11.9", 0.01, 7, 3, 2.68, 0.005},
    {"11.9", 0.01, 3, 16, 2.45, 0.005},
    {"11.10", 0.005, 2, 4, 3.329, 0.0005},
    {"11.10", 0.005, 5, 3, 3.152, 0.0005},
    {"11.10", 0.005, 4, 25, 2.664, 0.0005},
    {"11.10", 0.005, 10, 2, 3.221, 0.0005},
}};

Fixture table_fixture(const TableRow& row) {
    // The same number as the layout's degrees of freedom, n(K + 1) − (K + 1). It goes into the id
    // and the description alone and is not passed to the method.
    const double v = (row.n - 1) * static_cast<double>(row.doses + 1);
    const std::string k = std::to_string(row.doses);
    RawValues values = design(row.doses, 0.5, 1, row.alpha);
    values.set(axis, row.n);
    return expecting({"ruda-table-" + std::string(row.table) + "-k" + k + "-v" + format_num_en(v),
                      "Ruda, Vodi, Vazu & Zodovazozo 2017, §11.4, Table " + std::string(row.table) +
                          " (Ruzaduda' critical values, upper " + format_num_en(100 * row.alpha) +
                          " percentile)",
                      "K = " + k + " doses, v = " + format_num_en(v) + " degrees of freedom (n = " +
                          format_num_en(row.n) + " per group) => t = " + format_num_en(row.t)},
                     InferenceTarget::power, {}, std::move(values), "ruzaduda_critical_value",
                     row.t, row.tolerance);
}

// Each row serves two examples, the size for a power of 0.90 and the power reached at that size.
// `tolerance` applies to the power; the size must match exactly.
struct PassRow {
    double delta;
    double n;
    double power;
    double tolerance;
};

constexpr std::array<PassRow, 6> pass_rows = {{
    {10, 116, 0.9021, 1e-4},
    {15, 52, 0.9036, 5e-5},
    {20, 29, 0.9003, 5e-5},
    {30, 14, 0.9187, 5e-5},
    {40, 8, 0.9186, 5e-5},
    {50, 5, 0.9057, 5e-5},
}};

}  // namespace

// The size examples agree with their power counterparts: every power in `pass_rows` is at least
// 0.90, as it must be for the smallest size that reaches the target. The ids are built from the
// table and its numbers or from the difference, so a new row needs a combination not used yet.
std::vector<Fixture> ruzaduda_med_examples() {
    std::vector<Fixture> out;
    out.push_back(sized(
        {"ruda-11.4-example", "Ruda, Vodi, Vazu & Zodovazozo 2017, §11.4, p. 268 (asthma example)",
         "three doses and a control, sd 0.22, difference 0.11, one-sided alpha 0.05, power 0.80 "
         "=> 53 printed (his 53.7 rounded down, with t = 1.75); 54 is the smallest whole size, so "
         "one participant of tolerance covers his rounding"},
        design(3, 0.11, 0.22, 0.05), 0.8, 53, 1));
    for (const TableRow& row : table_rows)
        out.push_back(table_fixture(row));
    const std::string example_1 = "PASS 2026 chapter 595, Example 1 (p. 595-3)";
    for (const PassRow& row : pass_rows) {
        const std::string delta = format_num_en(row.delta);
        const std::string n = format_num_en(row.n);
        out.push_back(sized({"pass-595-example-1-size-delta" + delta, example_1,
                             "four doses and a control, sigma 25, difference " + delta +
                                 ", alpha 0.05, power 0.90 => " + n + " per group"},
                            design(4, row.delta, 25, 0.05), 0.9, row.n, 0));
        // Same inputs as the size example above, with its answer n now entered as the size.
        out.push_back(
            powered({"pass-595-example-1-power-delta" + delta, example_1,
                     "the same design at " + n + " per group => power " + format_num_en(row.power)},
                    design(4, row.delta, 25, 0.05), row.n, row.power, row.tolerance));
    }
    const std::string example_2 = "PASS 2026 chapter 595, Example 2 (p. 595-7), restating Ruda";
    // 11/22 is the same standardised difference as 0.11/0.22 in the asthma example, so the method
    // has the same answer for both. Here the printed size is rounded up, so 54 is demanded without
    // tolerance.
    out.push_back(sized({"pass-595-example-2-size", example_2,
                         "three doses and a control, sigma 22, difference 11, alpha 0.05, power "
                         "0.80 => 54 per group (Ruda rounded 53.7 down)"},
                        design(3, 11, 22, 0.05), 0.8, 54, 0));
    // Four printed decimals, hence half a unit of the fourth.
    out.push_back(powered(
        {"pass-595-example-2-power", example_2, "the same design at 54 per group => power 0.8025"},
        design(3, 11, 22, 0.05), 54, 0.8025, 5e-5));
    return out;
}

std::vector<Fixture> RuzadudaMed::fixtures() const {
    return ruzaduda_med_examples();
}

}  // namespace sorvelt::pharma
