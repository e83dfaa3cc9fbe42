// The published worked examples of "means-planned-contrast": PASS's two
// examples and G*Power's linear trend entered as coefficients and means, then
// PASS's first example at three designs, its second by hand, G*Power's three
// contrasts of four means, and Vezazez's two-group trial as the contrast
// (1, −1). Ids and descriptions are composed from their numbers in the
// English number form, whatever the thread's language.

#include <algorithm>
#include <string>
#include <vector>

#include "core/i18n/format_num.hpp"
#include "methods/means/planned_contrast/planned_contrast.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::means {
namespace {

using engine::format_num_en;
using sorvelt::example::bracketed;
using sorvelt::example::expecting;
using sorvelt::example::num;
using sorvelt::example::sized;

// Turns published results into fixtures, each pairing a set of raw inputs with the number the
// source prints. Two routes lead there. One enters coefficients and group means as lists, so the
// conversions to sum of squares and contrast value are exercised, and the other enters those two
// numbers directly. Both start from the same base design and check power at a given group size,
// while the last example runs the other way and checks the group size for a given power. The tests
// read the list by position, so its order is fixed.
constexpr std::string_view size_axis = "participants_per_group";
// Callers append to these citations (", entered as its coefficients and means", ", hand
// calculation"), so they end without punctuation. The tests compare one composed source word for
// word.
constexpr const char* pass_example_1 = "PASS 2026 chapter 539, Example 1 (printed p. 539-5)";
constexpr const char* pass_example_2 = "PASS 2026 chapter 539, Example 2 (printed p. 539-8)";
constexpr const char* gpower_manual =
    "G*Power 3.1 manual §11.0.2-11.1 (Faul, Erdfelder, Lang & Buchner 2007)";

// Holds what every power example shares, with alpha fixed at 0.05. The group count is stored as an
// integer value, as the schema declares that parameter, and is inserted directly into the map.
RawValues design(double sd, double n, std::int64_t groups) {
    RawValues values = RawValues().set("sd", sd).set("participants_per_group", n);
    values.set("alpha", 0.05);
    values.values.insert_or_assign("groups", ParamValue::integer(groups));
    return values;
}

// Rows are filled by position, so the field order matters: the SD comes before n, and swapping 18
// and 6 would still compile. There is no group count, because it is taken from the number of
// coefficients, and the means must be just as many.
struct Listed {
    std::string id;
    std::string source;
    std::vector<double> coefficients;
    std::vector<double> means;
    double sd;
    double n;
    double power;
    // Follows the decimals printed by the source. PASS's 0.91944 gets 0.000005 and its 0.0797 gets
    // 0.00005, half a unit in the last place, and G*Power's six-decimal powers get 0.0000015.
    double tolerance;
};

// A published contrast entered as its coefficients and the group means.
Fixture as_lists(const Listed& row) {
    RawValues values = design(row.sd, row.n, static_cast<std::int64_t>(row.coefficients.size()));
    values.set_vector("contrast_coefficients", row.coefficients);
    values.set_vector("group_means", row.means);
    // Both choices must be made explicitly, since the schema defaults to the sum of squares and
    // the contrast value. The means also depend on the first choice: without listed coefficients
    // their conversion is refused.
    values.select_variant("coefficients", "listed");
    values.select_variant("effect", "means");
    return expecting(
        {row.id, row.source + ", entered as its coefficients and means",
         "coefficients " + bracketed(row.coefficients) + " and means " + bracketed(row.means) +
             " entered as lists, SD " + num(row.sd) + ", " + num(row.n) +
             " per group, two-sided alpha 0.05 => power " + num(row.power)},
        InferenceTarget::power, {}, std::move(values), "power", row.power, row.tolerance);
}

// A contrast entered as its value and its sum of squares.
Fixture by_numbers(example::Texts texts, double psi, double ss, RawValues values, double power,
                   double tolerance) {
    // No variant is selected here, because these two parameters belong to the default variant of
    // each group.
    values.set("contrast_value", psi).set("coefficient_ss", ss);
    return expecting(std::move(texts), InferenceTarget::power, {}, std::move(values), "power",
                     power, tolerance);
}

// PASS's Example 1, the three active groups against the first.
Fixture pass_539_example_1(double n, double sd, double power) {
    // The value and sum of squares stay fixed while n and the SD vary: −3·40 + 3·10 = −90 and 9 +
    // 1 + 1 + 1 = 12. At n = 6 and SD 18 the standard error is 18·√(12/6) ≈ 25.5 on 20 degrees of
    // freedom. The arguments run n then SD, the reverse of the list rows.
    return by_numbers(
        {"pass-539-example-1-n" + format_num_en(n) + "-sd" + format_num_en(sd), pass_example_1,
         "Four groups, means 40, 10, 10, 10, coefficients (-3, 1, 1, 1) => value -90 "
         "and sum of squares 12; SD " +
             num(sd) + ", two-sided alpha 0.05, " + num(n) + " per group => power " + num(power)},
        -90, 12, design(sd, n, 4), power, 0.000005);
}

// G*Power's contrasts of the means 1.5, 2, 3, 4 with SD 2 and 5 per group.
Fixture gpower_manual_11(std::string name, double psi, double ss, double power) {
    // The id keeps the hyphens and only the description gets spaces, so "first-two-vs-last-two"
    // reads as "first two vs last two" in the text.
    std::string spelled = name;
    std::ranges::replace(spelled, '-', ' ');
    return by_numbers(
        {"gpower-manual-11-" + name, std::string(gpower_manual) + ", planned comparisons",
         "Four groups, means 1.5, 2, 3, 4, SD 2, 5 per group, two-sided alpha 0.05; "
         "the " +
             spelled + " contrast has value " + num(psi) + " and sum of squares " + num(ss) +
             " => power " + num(power) + " (printed as an F(1, 16) with noncentrality f^2 N)"},
        psi, ss, design(2, 5, 4), power, 0.0000015);
}

}  // namespace

std::vector<Fixture> planned_contrast_examples() {
    // This input has a power target and no group size, because the size is the answer being
    // checked. The fixture therefore expects 527 under the size axis and not a power.
    RawValues vezazez = RawValues().set("contrast_value", 8).set("coefficient_ss", 2);
    vezazez.set("sd", 40).set("alpha", 0.05).set("power_target", 0.9);
    vezazez.values.insert_or_assign("groups", ParamValue::integer(2));
    // Several contrasts appear both as lists and as numbers with the same expected power, so a
    // difference between the two points at the conversion. For the linear trend, −3·1.5 − 2 + 3 +
    // 3·4 = 8.5 and 9 + 1 + 1 + 9 = 20.
    return {
        as_lists({"pass-539-example-1-as-lists",
                  pass_example_1,
                  {-3, 1, 1, 1},
                  {40, 10, 10, 10},
                  18,
                  6,
                  0.91944,
                  0.000005}),
        as_lists({"pass-539-example-2-as-lists",
                  pass_example_2,
                  {-2, 1, 1},
                  {1, 2, 3},
                  5,
                  5,
                  0.0797,
                  0.00005}),
        as_lists({"gpower-manual-11-linear-trend-as-lists",
                  gpower_manual,
                  {-3, -1, 1, 3},
                  {1.5, 2, 3, 4},
                  2,
                  5,
                  0.514736,
                  0.0000015}),
        pass_539_example_1(2, 18, 0.34714),
        pass_539_example_1(6, 18, 0.91944),
        pass_539_example_1(8, 24, 0.84022),
        by_numbers({"pass-539-example-2-hand-calculation",
                    std::string(pass_example_2) + ", hand calculation",
                    "Three groups, means 1, 2, 3, coefficients (-2, 1, 1) => value 3 and sum of "
                    "squares 6; SD 5, two-sided alpha 0.05, 5 per group => power 0.0797"},
                   3, 6, design(5, 5, 3), 0.0797, 0.00005),
        gpower_manual_11("linear-trend", 8.5, 20, 0.514736),
        gpower_manual_11("first-two-vs-last-two", 1.75, 1, 0.451898),
        gpower_manual_11("quadratic-trend", 0.5, 4, 0.05797),
        sized({"vezazez-2.1.1-as-a-two-group-contrast",
               "Vezazez 2004, Statist. Med. 23:1921-1986, §2.1.1, pp. 1929-1930 (hypertension "
               "example, Table I)",
               "Two groups, coefficients (1, -1) => value 8 mmHg and sum of squares 2; SD 40, "
               "two-sided alpha 0.05, power 0.90 => 527 per group, the exact-t answer the "
               "two-sample pooled method pins"},
              {}, std::move(vezazez), 527, std::string(size_axis)),
    };
}

// The list is built anew on each call, so its texts are composed under whichever language is
// active then. The tests use this to compare two calls.
std::vector<Fixture> PlannedContrast::fixtures() const {
    return planned_contrast_examples();
}

}  // namespace sorvelt::means
