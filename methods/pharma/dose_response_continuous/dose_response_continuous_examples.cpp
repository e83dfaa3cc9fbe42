// The published worked examples of "pharma-dose-response-continuous": Ruda's
// asthma example and his Table 11.2 of five response shapes under five
// contrasts (one-sided), and Machin's two dose-response slopes (two-sided),
// each entered as one mean per group and run as a full computation by the
// catalogue's validation.

#include <array>
#include <string>
#include <vector>

#include "methods/pharma/dose_response.hpp"
#include "methods/pharma/dose_response_continuous/dose_response_continuous.hpp"
#include "methods/pharma/dose_response_examples.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::pharma {
namespace {

using dose_response::joined;
using dose_response::Shape;
using example::expecting;

// Turns printed trial designs into fixtures that ask for a sample size. A Design carries what
// differs between trials; values_of writes it as raw request entries with equal group shares, and
// solved joins those entries to the texts, the output key and the tolerance. The three add_
// functions append to one shared vector, whose order is the published order, and fixtures() passes
// the collected list on through examples::runnable. Coefficients and means pair by position, so
// both vectors of a Design need the same length.
struct Design {
    std::vector<double> coefficients;
    std::vector<double> means;
    double sd;
    double power;
    bool one_sided;
};

// Every relative size is 1, so H reduces to the sum of squared coefficients: 36 + 1 + 4 + 9 = 50
// for the asthma contrast. The effect is entered through the "means" variant, which leaves the
// contrast value to be computed from the means rather than typed in here.
RawValues values_of(const Design& d) {
    const std::vector<double> ones(d.coefficients.size(), 1.0);
    RawValues v = dose_response::trial_values(d.coefficients, ones);
    v.set_vector("group_means", d.means)
        .select_variant("effect", "means")
        .set("sd", d.sd)
        .set("power_target", d.power);
    // Sidedness is written only for a one-sided design; a two-sided one keeps what trial_values or
    // the schema's default gives. The slope examples added by add_machin depend on that default
    // being two-sided.
    if (d.one_sided) example::choose(v, "tails", "one_sided");
    return v;
}

// The key picks which output is compared: the size axis for a whole number of participants, or
// "total_unrounded" for the closed-form total. A tolerance of 0 demands the exact integer; the
// unrounded totals need a margin because the printed values come from rounded quantiles.
Fixture solved(example::Texts texts, const Design& d, std::string key, double expected,
               double tolerance) {
    return expecting(std::move(texts), InferenceTarget::sample_size, {}, values_of(d),
                     std::move(key), expected, tolerance);
}

constexpr std::string_view ruda = "Ruda, Vodi, Vazu & Zodovazozo 2017, §11.1";

// With equal groups the size of group 1 is also the size of each other group, so this one key
// serves the printed "per group" and "per dose" figures.
std::string reference() {
    return std::string(dose_response::size_axis);
}

void add_asthma(std::vector<Fixture>& out) {
    // The value is -6·0.05 + 0.12 + 2·0.14 + 3·0.16 = 0.58. With H = 50 the size of group 1 is
    // 50·0.22²·(1.6449 + 0.8416)²/0.58², about 44.48, which rounds up to 45; four times the
    // unrounded size gives the total of 177.90.
    const Design asthma{{-6, 1, 2, 3}, {0.05, 0.12, 0.14, 0.16}, 0.22, 0.8, true};
    const std::string source = std::string(ruda) + ", the example (printed p. 260)";
    out.push_back(solved(
        {"ruda-11.1-example-per-group", source,
         "Asthma, four arms (placebo, 20, 40, 60 mg), FEV1 improvement 5%, 12%, 14%, 16%, "
         "contrast -6, 1, 2, 3 (value 0.58), SD 0.22, equal groups, one-sided alpha 0.05, power "
         "0.80 => \"approximately 45 subjects per dose group\""},
        asthma, reference(), 45, 0));
    out.push_back(solved({"ruda-11.1-example-total", source,
                          "The same design => N = 178 in total. Ruda computes with z 1.645 and "
                          "0.842, which gives 177.98; the exact quantiles give 177.90. Both round "
                          "to his 178: half a unit."},
                         asthma, "total_unrounded", 178, 0.5));
}

// Participants per group (rows: the shape; columns: the contrast); 0 marks
// the cell that is not an example.
constexpr std::array<std::array<int, 5>, 5> table_11_2 = {{
    {31, 35, 52, 52, 52},
    {39, 35, 81, 52, 52},
    {55, 0, 33, 825, 44},
    {55, 50, 825, 33, 297},
    {55, 50, 44, 297, 33},
}};

// Crosses the shapes, taken as true means, with the contrasts, taken as coefficients. The indices
// run over the shared lists but also address table_11_2 unchecked, so neither list may grow past
// five entries unless the table grows with it, and their order must stay that of the rows and
// columns.
void add_table_11_2(std::vector<Fixture>& out) {
    for (std::size_t s = 0; s < dose_response::ruda_shapes.size(); ++s) {
        for (std::size_t c = 0; c < dose_response::ruda_contrasts.size(); ++c) {
            const int n = table_11_2[s][c];
            // One cell is skipped, so 24 of the 25 become fixtures.
            if (n == 0) continue;
            const Shape& shape = dose_response::ruda_shapes[s];
            const Shape& contrast = dose_response::ruda_contrasts[c];
            // With an SD of 1 the shape's means are already in standard deviation units.
            const Design d{{contrast.values.begin(), contrast.values.end()},
                           {shape.values.begin(), shape.values.end()},
                           1,
                           0.8,
                           true};
            out.push_back(
                solved({"ruda-table-11.2-" + std::string(shape.name) + "-response-" +
                            std::string(contrast.name) + "-contrast",
                        std::string(ruda) +
                            ", Table 11.2 (printed p. 261), shapes and contrasts of Table 11.1",
                        "The " + std::string(shape.name) + " response (means " +
                            joined(shape.values) + ") tested by the " + std::string(contrast.name) +
                            " contrast (" + joined(contrast.values) +
                            "), SD 1, equal groups, one-sided alpha 0.05, power 0.80 => " +
                            std::to_string(n) + " per group"},
                       d, reference(), n, 0));
        }
    }
}

// A slope over doses becomes a contrast by taking each dose minus the mean dose as its
// coefficient. The contrast's value is then the slope times D, the sum of squared coefficients,
// and H equals D when the groups are equal.
void add_machin(std::vector<Fixture>& out) {
    const std::string machin = "Machin, Campbell, Tan & Tan 2018, §14.1, Example ";
    // Here D = 2 and the value is 0.45·2 = 0.9, so group 1 needs 2·10.507/0.81 = 25.94
    // participants: 77.83 over three groups, or 26 in each once rounded up.
    const Design tocilizumab{{-1, 0, 1}, {0, 0.45, 0.9}, 1, 0.9, false};
    out.push_back(solved({"machin-2018-example-14.2-total", machin + "14.2 (printed p. 235)",
                          "Tocilizumab, doses 0, 1, 2 (D = 2), standardised slope 0.45, entered as "
                          "contrast -1, 0, 1 on means 0, 0.45, 0.9 with SD 1, two-sided alpha "
                          "0.05, power 0.90 => N = 77.83 \"or 78\". His z of 1.96 and 1.2816 give "
                          "77.837; the exact quantiles 77.833."},
                         tocilizumab, "total_unrounded", 77.83, 0.01));
    out.push_back(solved({"machin-2018-example-14.2-per-dose", machin + "14.2 (printed p. 235)",
                          "The same design => \"26 patients will be randomly allocated to each of "
                          "the three dose groups\""},
                         tocilizumab, reference(), 26, 0));
    // The mean dose is 0.225, which gives these coefficients; the value is 1.25·0.0875 = 0.109375.
    // The exact total is about 307.417, some 0.013 below the printed 307.43, so the tolerance of
    // 0.01 used for the previous example would fail here.
    const Design psoriasis{{-0.225, -0.025, 0.075, 0.175}, {0, 0.25, 0.375, 0.5}, 1, 0.9, false};
    out.push_back(solved({"machin-2018-example-14.3-total", machin + "14.3 (printed p. 235)",
                          "Psoriasis, doses 0, 0.2, 0.3, 0.4 mg/kg (D = 0.0875), standardised "
                          "slope 1.25 per mg/kg, entered as contrast -0.225, -0.025, 0.075, 0.175 "
                          "on means 0, 0.25, 0.375, 0.5 with SD 1, two-sided alpha 0.05, power "
                          "0.90 => N = 307.43. His z of 1.96 and 1.2816 give 307.43; the exact "
                          "quantiles 307.42."},
                         psoriasis, "total_unrounded", 307.43, 0.02));
    out.push_back(solved({"machin-2018-example-14.3-per-dose", machin + "14.3 (printed p. 235)",
                          "The same design => \"approximately 77 patients per dose\""},
                         psoriasis, reference(), 77, 0));
}

}  // namespace

std::vector<Fixture> dose_response_continuous_examples() {
    std::vector<Fixture> out;
    // Two asthma fixtures, 24 table cells and four slope fixtures. The catalogue test names the
    // same count, so adding or dropping an example means changing it there too.
    out.reserve(30);
    add_asthma(out);
    add_table_11_2(out);
    add_machin(out);
    return out;
}

std::vector<Fixture> DoseResponseContinuous::fixtures() const {
    return examples::runnable(dose_response_continuous_examples());
}

}  // namespace sorvelt::pharma
