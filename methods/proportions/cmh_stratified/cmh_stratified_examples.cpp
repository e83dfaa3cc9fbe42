// The published worked examples of "proportions-cmh-stratified": Ruda's four
// countries in his δ form, Nam's worked example and Table 2, and PASS
// chapter 225's powers and sizes of Nam's design, each run as a full
// computation in the catalogue's validation.

#include <array>
#include <string>
#include <vector>

#include "core/i18n/format_num.hpp"
#include "methods/proportions/cmh_stratified/cmh_stratified.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::proportions {
namespace {

using engine::format_num_en;
using example::choose;
using example::num;

// The request values of a Cochran design: the treatment rate of each
// stratum is the one whose odds are ψ times the control's, one-sided at 0.05.
RawValues cochran_sources(const std::vector<double>& fractions,
                          const std::vector<double>& controls, double psi,
                          std::string_view form) {
    std::vector<double> treatment;
    // Solves t / (1 − t) = ψ · c / (1 − c) for t. With ψ = 3 and c = 0.75 the odds go from 3 to 9,
    // and t = 2.25 / 2.5 = 0.9. Pushing in the order of controls keeps the strata aligned.
    for (const double c : controls)
        treatment.push_back(psi * c / (1 - c + psi * c));
    RawValues v = RawValues()
                      .set("alpha", 0.05)
                      .set_vector("stratum_fraction", fractions)
                      .set_vector("p_treatment", treatment)
                      .set_vector("p_control", controls)
                      .select_variant("effect", "rates");
    // The schema's default is 4 strata, so the count is set from the list itself; the designs with
    // three strata would otherwise disagree with their vectors.
    v.values.insert_or_assign("strata",
                              ParamValue::integer(static_cast<std::int64_t>(fractions.size())));
    choose(v, "test_form", form);
    return choose(v, "tails", "one_sided");
}

// Adds the power target to the given values and expects a total number of participants. The
// tolerance is in participants, so 0 asks for the printed size exactly. add_ruda() calls
// example::sized instead, which takes its arguments in another order, and sets the power target
// itself.
Fixture sized(example::Texts texts, RawValues values, double power, double expected,
              double tolerance) {
    return example::expecting(std::move(texts), InferenceTarget::sample_size, {},
                              std::move(values.set("power_target", power)),
                              "participants_total", expected, tolerance);
}

std::string_view form_word(std::string_view form) {
    // Whatever is not cochran is worded as corrected, so this must be given one of the two Cochran
    // forms and not ruda.
    return form == "cochran" ? "uncorrected" : "continuity-corrected";
}

// Entry i of this list and of the next describe the same stratum. Both are shared by
// add_nam_example() and add_pass_225(), and are built during static initialisation, so fixtures()
// must not be called from another source file's static initialiser.
const std::vector<double> nam_fractions = {0.1, 0.4, 0.35, 0.15};
const std::vector<double> nam_controls = {0.75, 0.7, 0.65, 0.6};

// The rates give effect −0.075 and null variance 0.06125, so |δ| ≈ 0.3030, and (1.96 + 0.842)² /
// δ² ≈ 85.5 rounds up to 86. δ itself is negative here, as the treatment rates are the lower ones.
void add_ruda(std::vector<Fixture>& out) {
    RawValues v = RawValues()
                      .set("alpha", 0.05)
                      .set("power_target", 0.8)
                      .set_vector("stratum_fraction", std::vector<double>{0.25, 0.25, 0.25, 0.25})
                      .set_vector("p_treatment", std::vector<double>{0.3, 0.4, 0.2, 0.3})
                      .set_vector("p_control", std::vector<double>{0.5, 0.6, 0.6, 0.7})
                      .select_variant("effect", "rates");
    v.values.insert_or_assign("strata", ParamValue::integer(4));
    // No tails choice is made, unlike in cochran_sources(), which picks one-sided; the expected
    // size rests on the two-sided test.
    choose(v, "test_form", "ruda");
    out.push_back(example::sized(
        {"ruda-6-3-2-four-countries",
         "Ruda, Vodi, Vazu & Zodovazozo 2017, §6.3.2 (printed p. 138)",
         "Four countries holding a quarter of the trial each, adverse-event rates 0.30/0.50, "
         "0.40/0.60, 0.20/0.60 and 0.30/0.70 on the two arms, two-sided alpha 0.05, power 0.80 "
         "=> delta 0.3030 and 86 participants in total"},
        {}, std::move(v), 86, "participants_total"));
}

void add_nam_example(std::vector<Fixture>& out) {
    struct Row {
        std::string_view form;
        double power;
        int n;
        double tolerance;
    };
    // The first row can be followed by hand: effect 0.0467, null variance 0.0445 and alternative
    // variance 0.0423 give (1.645 · √0.0445 + 1.282 · √0.0423)² / 0.0467² ≈ 170.7, hence 171. The
    // last row allows 1 because 115.16 is printed as 115 but rounds up to 116 here.
    constexpr std::array<Row, 4> rows = {{{"cochran", 0.9, 171, 0},
                                          {"cochran", 0.7, 95, 0},
                                          {"cochran_corrected", 0.9, 192, 0},
                                          {"cochran_corrected", 0.7, 115, 1}}};
    for (const Row& r : rows) {
        // Form and power together make the fixture's id distinct among these rows.
        out.push_back(sized(
            {"nam-1992-example-" + std::string(r.form) + "-power-" + num(r.power),
             "Nam 1992, §3 (printed p. 392), after Woolson, Bean & Rojas 1986",
             "four age strata at 0.10/0.40/0.35/0.15, controls exposed 0.75/0.70/0.65/0.60, "
             "odds ratio 3, cases and controls equal, one-sided 0.05, " +
                 format_num_en(100 * r.power) + "% power, " + std::string(form_word(r.form)) +
                 " => " + num(r.n) + " in all" +
                 (r.tolerance > 0 ? " (115.16, printed to the nearest; this engine rounds up)"
                                  : "")},
            cochran_sources(nam_fractions, nam_controls, 3, r.form), r.power, r.n, r.tolerance));
    }
}

void add_nam_table(std::vector<Fixture>& out) {
    struct Design {
        std::array<double, 3> fractions;
        std::array<double, 3> controls;
        // The totals of (corrected, 0.9), (uncorrected, 0.9), (corrected,
        // 0.8), (uncorrected, 0.8), 0 where the table has none, with their
        // tolerances.
        std::array<int, 4> n;
        // Entry k belongs to entry k of n. It is 1 where rounding up may land one above the
        // printed total, and 0 where the two must agree.
        std::array<int, 4> tolerance;
    };
    // Two sets of shares alternate over three sets of control rates, so consecutive pairs of rows
    // differ in their shares alone.
    constexpr std::array<Design, 6> designs = {{
        {{0.1, 0.3, 0.6}, {0.1, 0.2, 0.5}, {151, 134, 114, 97}, {0, 1, 0, 1}},
        {{0.25, 0.5, 0.25}, {0.1, 0.2, 0.5}, {165, 147, 125, 107}, {1, 1, 0, 0}},
        {{0.1, 0.3, 0.6}, {0.3, 0.5, 0.4}, {134, 119, 101, 86}, {0, 0, 1, 1}},
        {{0.25, 0.5, 0.25}, {0.3, 0.5, 0.4}, {136, 121, 103, 88}, {0, 0, 0, 0}},
        {{0.1, 0.3, 0.6}, {0.5, 0.4, 0.7}, {169, 150, 128, 109}, {0, 1, 0, 1}},
        {{0.25, 0.5, 0.25}, {0.5, 0.4, 0.7}, {147, 130, 0, 95}, {0, 1, 0, 0}},
    }};
    // The column order of Design::n. This array, powers below and the two arrays in Design are
    // read with the same k, so reordering one means reordering the four.
    constexpr std::array<std::string_view, 4> forms = {"cochran_corrected", "cochran",
                                                       "cochran_corrected", "cochran"};
    constexpr std::array<double, 4> powers = {0.9, 0.9, 0.8, 0.8};
    const auto joined = [](const std::array<double, 3>& xs) {
        return format_num_en(xs[0]) + "/" + format_num_en(xs[1]) + "/" + format_num_en(xs[2]);
    };
    for (std::size_t d = 0; d < designs.size(); ++d) {
        const Design& design = designs[d];
        // Copied into vectors because cochran_sources() takes vectors, while constexpr tables need
        // arrays.
        const std::vector<double> fractions(design.fractions.begin(), design.fractions.end());
        const std::vector<double> controls(design.controls.begin(), design.controls.end());
        for (std::size_t k = 0; k < forms.size(); ++k) {
            // A 0 marks a cell with no printed value, not an expected size of 0. One cell is
            // skipped, so the 6 by 4 table yields 23 fixtures.
            if (design.n[k] == 0) continue;
            out.push_back(sized(
                {"nam-1992-table-2-row-" + num(static_cast<double>(d + 1)) + "-" +
                     std::string(forms[k]) + "-power-" + num(powers[k]),
                 "Nam 1992, Table 2 (printed p. 393)",
                 "three strata at " + joined(design.fractions) + ", controls exposed " +
                     joined(design.controls) +
                     ", cases and controls equal in each, odds ratio 3, one-sided 0.05, " +
                     format_num_en(100 * powers[k]) + "% power, " +
                     std::string(form_word(forms[k])) + " => " + num(design.n[k]) + " in all" +
                     (design.tolerance[k] > 0 ? " (printed to the nearest; this engine rounds up)"
                                              : "")},
                cochran_sources(fractions, controls, 3, forms[k]), powers[k], design.n[k],
                design.tolerance[k]));
        }
    }
}

void add_pass_225(std::vector<Fixture>& out) {
    constexpr std::array<double, 2> odds = {2, 3};
    // The outer index follows odds and the inner one the total size, from 50 to 500 in steps of
    // 50.
    constexpr std::array<std::array<double, 10>, 2> powers = {{
        {0.17827, 0.35051, 0.49917, 0.62148, 0.71862, 0.79373, 0.85059, 0.89289, 0.92392,
         0.94639},
        {0.33564, 0.63373, 0.81513, 0.91213, 0.96006, 0.98247, 0.99252, 0.99688, 0.99873,
         0.99949},
    }};
    for (std::size_t o = 0; o < odds.size(); ++o) {
        for (std::size_t i = 0; i < powers[o].size(); ++i) {
            // The size is derived from the position, so a value inserted in the middle of a row
            // would shift the sizes of those after it.
            const double n = 50.0 * static_cast<double>(i + 1);
            // Here the size is given and the power is expected, the reverse of sized(). The
            // tolerance of 5e-6 is half a unit in the fifth decimal, the precision of the table.
            // At odds ratio 3 and n = 50 the formula gives Φ(−0.424) ≈ 0.3356, matching the first
            // entry of the second row.
            out.push_back(example::expecting(
                {"pass-225-ex1-or" + format_num_en(odds[o]) + "-n" + format_num_en(n),
                 "PASS chapter 225, Example 1 (printed p. 225-6)",
                 "Nam's four age strata, odds ratio " + format_num_en(odds[o]) + ", " +
                     format_num_en(n) +
                     " in all, one-sided 0.05, continuity-corrected => power " +
                     num(powers[o][i])},
                InferenceTarget::power, {},
                cochran_sources(nam_fractions, nam_controls, odds[o], "cochran_corrected")
                    .set("participants_total", n),
                "power", powers[o][i], 5e-6));
        }
    }
    // The same two designs as the 0.9 power rows in add_nam_example(), repeated under ids of their
    // own because another source prints them; both must match exactly.
    for (const auto& [form, n] : {std::pair<std::string_view, int>{"cochran_corrected", 192},
                                  std::pair<std::string_view, int>{"cochran", 171}}) {
        out.push_back(sized({"pass-225-ex2-" + std::string(form),
                             "PASS chapter 225, Example 2, validating Nam (1992) p. 392",
                             "Nam's design at odds ratio 3, one-sided 0.05, 90% power, " +
                                 std::string(form_word(form)) + " => " + num(n)},
                            cochran_sources(nam_fractions, nam_controls, 3, form), 0.9, n, 0));
    }
}

}  // namespace

std::vector<Fixture> CmhStratified::fixtures() const {
    std::vector<Fixture> out;
    // 1 from add_ruda(), 4 from add_nam_example(), 23 from add_nam_table() and 22 from
    // add_pass_225() make 50. The number just avoids reallocation, so it does not limit how many
    // can be added.
    out.reserve(50);
    add_ruda(out);
    add_nam_example(out);
    add_nam_table(out);
    add_pass_225(out);
    // The list is moved into the call, so nothing may use out after this point.
    return examples::runnable(std::move(out));
}

}  // namespace sorvelt::proportions
