// The published worked examples of "proportions-co-primary-endpoints":
// Sozu, Sugimoto & Hamasaki's (2010) Tables III and IV, each row without and
// with Yates's correction, then Vodir's (2017) tables, some with unequal
// allocation; all one-sided at 0.025.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "methods/proportions/co_primary/co_primary.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::proportions {
namespace {

using example::choose;
using example::count;
using example::expecting;
using example::num;

// This is the same string as co_primary::size_axis in the header, so a rename there has to be
// repeated here. Both tables hand it over as the axis on which the expected size is read, the
// control group's count.
constexpr std::string_view axis = "participants_per_group";

// Keeps trailing zeros, so 0.7 gives "0.700" beside "0.868" and Sozu's ids all show a rate at the
// same width. The tests compare some of these ids literally, so a change of precision breaks them.
std::string three_decimals(double x) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", x);
    return buffer;
}

// The separator goes in only before the second and later items, so one item stands alone and an
// empty list gives an empty string. The caller picks the number format through the function
// pointer: three_decimals for Sozu's ids, num for Vodir's ids and the descriptions.
std::string joined(const std::vector<double>& xs, std::string_view separator,
                   std::string (*form)(double)) {
    std::string out;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (i > 0) out += separator;
        out += form(xs[i]);
    }
    return out;
}

std::string listed(const std::vector<double>& xs) {
    return "[" + joined(xs, ", ", num) + "]";
}

// Holds the inputs that the rows of both tables share. The number of endpoints is taken from the
// treatment list, so the control list has to be of the same length: the method refuses lists that
// differ. The level is 0.025 with one-sided tails, and the caller adds a continuity correction or
// an allocation ratio afterwards.
RawValues request(const std::vector<double>& treatment, const std::vector<double>& control,
                  double rho, double power) {
    RawValues v =
        RawValues().set("alpha", 0.025).set("power_target", power).set("endpoint_correlation", rho);
    count(v, "endpoints", static_cast<std::int64_t>(treatment.size()));
    v.set_vector("p_treatment", treatment);
    v.set_vector("p_control", control);
    choose(v, "tails", "one_sided");
    return v;
}

// One printed row with two expected sizes, both per group: an without the continuity correction
// and anc with it. The two lists pair up by position, one rate of each per endpoint.
struct SozuRow {
    const char* table;
    std::vector<double> treatment, control;
    double rho;
    int an, anc;
};

// Turns each row into two fixtures, so the 20 rows append 40. The tests look fixtures up by
// position as well as by id, so a row inserted in the middle shifts the ones they name.
void add_sozu_2010(std::vector<Fixture>& out) {
    const std::vector<SozuRow> rows = {
        {"III", {0.7, 0.7}, {0.5, 0.5}, 0, 122, 132},
        {"III", {0.7, 0.7}, {0.5, 0.5}, 0.3, 119, 129},
        {"III", {0.7, 0.7}, {0.5, 0.5}, 0.8, 109, 119},
        {"III", {0.868, 0.7}, {0.7, 0.5}, 0, 122, 133},
        {"III", {0.868, 0.7}, {0.7, 0.5}, 0.5, 116, 127},
        {"III", {0.9, 0.9}, {0.7, 0.7}, 0, 81, 91},
        {"III", {0.9, 0.9}, {0.7, 0.7}, 0.8, 72, 82},
        {"III", {0.95, 0.95}, {0.9, 0.9}, 0, 571, 610},
        {"III", {0.95, 0.95}, {0.9, 0.9}, 0.5, 542, 581},
        {"III", {0.75, 0.7}, {0.5, 0.5}, 0.3, 100, 109},
        {"III", {0.8, 0.7}, {0.5, 0.5}, 0, 95, 104},
        {"III", {0.9, 0.7}, {0.7, 0.5}, 0.5, 100, 109},
        {"III", {0.95, 0.9}, {0.7, 0.7}, 0.3, 65, 74},
        {"III", {0.95, 0.95}, {0.7, 0.9}, 0.5, 435, 474},
        {"IV", {0.7, 0.7, 0.7}, {0.5, 0.5, 0.5}, 0, 139, 148},
        {"IV", {0.7, 0.7, 0.7}, {0.5, 0.5, 0.5}, 0.3, 134, 144},
        {"IV", {0.7, 0.7, 0.7}, {0.5, 0.5, 0.5}, 0.8, 117, 127},
        {"IV", {0.9, 0.9, 0.9}, {0.7, 0.7, 0.7}, 0, 92, 101},
        {"IV", {0.9, 0.9, 0.9}, {0.7, 0.7, 0.7}, 0.5, 85, 95},
        {"IV", {0.9, 0.9, 0.9}, {0.7, 0.7, 0.7}, 0.8, 78, 87},
    };
    for (const SozuRow& row : rows) {
        const std::string k = std::to_string(row.treatment.size());
        // The id carries only the first treatment rate, which is not enough when two rows share
        // it. The control rates are added when the treatment rates agree but the control rates do
        // not: 0.95, 0.95 against 0.7, 0.9 becomes "-p0.950-c0.700-0.900" and stays apart from
        // 0.95, 0.95 against 0.9, 0.9 at the same ρ of 0.5. A new row must still give an id of its
        // own.
        const bool equal_treatment =
            std::ranges::all_of(row.treatment, [&](double p) { return p == row.treatment[0]; });
        const bool equal_control =
            std::ranges::all_of(row.control, [&](double p) { return p == row.control[0]; });
        const std::string control_suffix = equal_treatment && !equal_control
                                               ? "-c" + joined(row.control, "-", three_decimals)
                                               : "";
        // One decimal is enough for the correlations in the table; a row at 0.25 would need more
        // to keep its value in the id.
        char rho[16];
        std::snprintf(rho, sizeof rho, "%.1f", row.rho);
        const std::string stem = "sozu-" + std::string(row.table) + "-k" + k + "-p" +
                                 three_decimals(row.treatment[0]) + control_suffix + "-rho" + rho;
        // The uncorrected fixture comes first, so row i sits at positions 2i and 2i + 1: row 13
        // uncorrected is 26 and corrected is 27.
        for (const bool corrected : {false, true}) {
            const int n = corrected ? row.anc : row.an;
            // The request is built afresh for each variant because it is moved into the fixture
            // below.
            RawValues v = request(row.treatment, row.control, row.rho, 0.8);
            if (corrected) choose(v, "continuity_correction", "yates");
            out.push_back(expecting(
                {stem + (corrected ? "-anc" : "-an"),
                 "Sozu, Sugimoto & Hamasaki 2010, Table " + std::string(row.table) +
                     " (printed p. 2175 and p. 2176), column " + (corrected ? "ANc" : "AN"),
                 k + " co-primary binary endpoints, treatment rates " + listed(row.treatment) +
                     " against " + listed(row.control) + ", response correlation " + num(row.rho) +
                     ", one-sided alpha 0.025, power 0.80 => " + std::to_string(n) + " per group"},
                InferenceTarget::sample_size, {}, std::move(v), std::string(axis), n, 0));
        }
    }
}

}  // namespace

namespace co_primary {

// The table prints the total over both arms, while the method sizes the control group, so each
// total is converted on the way out. Unlike Sozu's rows, these vary the target power and the
// allocation, and none uses the continuity correction.
std::vector<Fixture> vodir_2017() {
    struct Row {
        const char* table;
        std::vector<double> treatment, control;
        double rho, power, r;
        int total;
    };
    const std::vector<Row> rows = {
        {"2.1, p. 73", {0.7, 0.7}, {0.5, 0.5}, 0, 0.8, 1, 244},
        {"2.1, p. 73", {0.7, 0.7}, {0.5, 0.5}, 0.8, 0.8, 1, 218},
        {"2.1, p. 73", {0.87, 0.7}, {0.7, 0.5}, 0.5, 0.8, 1, 230},
        {"2.1, p. 73", {0.9, 0.9}, {0.7, 0.7}, 0, 0.8, 1, 162},
        {"2.1, p. 73", {0.9, 0.9}, {0.7, 0.7}, 0.3, 0.8, 1, 158},
        {"2.1, p. 73", {0.9, 0.9}, {0.7, 0.7}, 0.5, 0.8, 1, 154},
        {"2.1, p. 73", {0.95, 0.95}, {0.9, 0.9}, 0, 0.8, 1, 1142},
        {"2.2, p. 74", {0.3, 0.3}, {0.1, 0.1}, 0.3, 0.9, 2, 225},
        {"2.2, p. 74", {0.3, 0.3}, {0.1, 0.1}, 0.5, 0.9, 2, 222},
        {"2.2, p. 74", {0.3, 0.3}, {0.1, 0.1}, 0.7, 0.9, 2, 216},
        {"2.2, p. 74", {0.3, 0.25}, {0.1, 0.08}, 0, 0.9, 2, 252},
        {"2.2, p. 74", {0.3, 0.25}, {0.1, 0.08}, 0.5, 0.9, 2, 246},
        {"2.2 (K = 3), p. 75", {0.7, 0.7, 0.7}, {0.5, 0.5, 0.5}, 0, 0.8, 1, 278},
        {"2.2 (K = 3), p. 75", {0.7, 0.7, 0.7}, {0.5, 0.5, 0.5}, 0.3, 0.8, 1, 268},
        {"2.2 (K = 3), p. 75", {0.7, 0.7, 0.7}, {0.5, 0.5, 0.5}, 0.5, 0.8, 1, 258},
        {"2.2 (K = 3), p. 75", {0.7, 0.7, 0.7}, {0.5, 0.5, 0.5}, 0.8, 0.8, 1, 234},
    };
    std::vector<Fixture> out;
    out.reserve(rows.size());
    for (const Row& row : rows) {
        const std::string k = std::to_string(row.treatment.size());
        RawValues v = request(row.treatment, row.control, row.rho, row.power);
        std::vector<std::string> modifiers;
        // A 1:1 row leaves the ratio unset and names no modifier, so it can run in a catalogue
        // without allocation. The ratio and the modifier's name go together.
        if (row.r > 1) {
            v.set("allocation_ratio", row.r);
            modifiers.push_back("allocation");
        }
        // With r treatment participants for each control participant, the control group is total /
        // (r + 1): 225 at 2:1 gives 75, and 244 at 1:1 gives 122. The printed totals divide
        // evenly, so the expected size is a whole number.
        out.push_back(expecting(
            {"vodir-2017-k" + k + "-p" + joined(row.treatment, "-", num) + "-c" +
                 joined(row.control, "-", num) + "-rho" + num(row.rho) + "-r" + num(row.r),
             "Vodir 2017, Table " + std::string(row.table),
             k + " co-primary binary endpoints, treatment rates " + listed(row.treatment) +
                 " against " + listed(row.control) + ", response correlation " + num(row.rho) +
                 ", " + num(row.r) + ":1, one-sided alpha 0.025, power " + num(row.power) + " => " +
                 std::to_string(row.total) + " in all"},
            InferenceTarget::sample_size, std::move(modifiers), std::move(v), std::string(axis),
            row.total / (row.r + 1), 0));
    }
    return out;
}

}  // namespace co_primary

std::vector<Fixture> CoPrimaryBinaryEndpoints::fixtures() const {
    std::vector<Fixture> out;
    // Two fixtures for each of Sozu's 20 rows and one for each of Vodir's 16 make 56. The
    // catalogue test checks the same count, so a new row changes both numbers.
    out.reserve(56);
    add_sozu_2010(out);
    example::append(out, co_primary::vodir_2017());
    return out;
}

}  // namespace sorvelt::proportions
