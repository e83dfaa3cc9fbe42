// The published worked examples of "epi-propensity-stratified": Ruda's
// five propensity strata, unbalanced and balanced, with what ignoring the
// strata would show; Nam's stratified case-control study of colon cancer and
// chlorinated water; and the eighteen sizes of Nam's Table 2, each run as a
// full computation by the catalogue's validation.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/i18n/format_num.hpp"
#include "methods/epidemiology/propensity_stratified/propensity_stratified.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::epidemiology {
namespace propensity_stratified {

// Varies only the control shares between calls, so the balanced and unbalanced designs differ in
// nothing else. Tails and weights are not set and fall to their defaults, two-sided and
// Mantel–Haenszel. The argument needs five entries, as strata() refuses lists of unequal length.
RawValues ruda_2017(const std::vector<double>& controls) {
    RawValues v = RawValues().set("odds_ratio", 2).set("alpha", 0.05).set("power_target", 0.8);
    const std::vector<double> shares = {0.15, 0.15, 0.2, 0.25, 0.25};
    const std::vector<double> p_control = {0.5, 0.6, 0.7, 0.8, 0.9};
    v.set_vector("stratum_fraction", shares)
        .set_vector("control_fraction", controls)
        .set_vector("p_control", p_control);
    // The count is a parameter of its own in the schema, so it is set beside the lists and has to
    // agree with their five entries.
    return example::count(v, "strata", 5);
}

// Recasts a case-control study in the method's terms, with controls as the control arm and
// exposure as the response. The callers pass the count that fits their lists: 4 for the worked
// example, 3 for Table 2.
RawValues nam_1992(const std::vector<double>& exposure, const std::vector<double>& shares,
                   const std::vector<double>& cases_shares, double power, std::int64_t strata) {
    RawValues v = RawValues().set("odds_ratio", 3).set("alpha", 0.05).set("power_target", power);
    std::vector<double> controls;
    // The lists give the cases' part of each stratum while the method wants the controls' part, so
    // 0.2/0.5/0.8 becomes 0.8/0.5/0.2. Skipping this would swap the arms.
    for (const double cases : cases_shares)
        controls.push_back(1 - cases);
    v.set_vector("stratum_fraction", shares)
        .set_vector("control_fraction", controls)
        .set_vector("p_control", exposure);
    // The returned value is dropped, so this step relies on count() writing into v itself.
    example::count(v, "strata", strata);
    return example::choose(v, "tails", "one_sided");
}

// Shares its name with the function that builds the values and is told apart by its arguments. It
// fixes the target to sample size and the compared result to the size axis, so a caller supplies
// just the expected count and its tolerance.
Fixture nam_1992(std::string id, std::string source, std::string description, RawValues values,
                 double expected, double tolerance) {
    return example::expecting({std::move(id), std::move(source), std::move(description)},
                              InferenceTarget::sample_size, {}, std::move(values),
                              std::string(size_axis), expected, tolerance);
}

}  // namespace propensity_stratified

namespace {

using engine::format_num_en;

// Puts the slash before each entry but the first, so there is no trailing separator and an empty
// list gives an empty string.
std::string joined(const std::vector<double>& xs) {
    std::string out;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (i > 0) out += "/";
        out += format_num_en(xs[i]);
    }
    return out;
}

// Checks two designs through three kinds of result: the solved size, the size ignoring the strata
// and the apparent odds ratio.
void add_ruda(std::vector<Fixture>& out) {
    const std::string source = "Ruda, Vodi, Vazu & Zodovazozo 2017, §20.2.3 (printed p. 439)";
    const RawValues unbalanced = propensity_stratified::ruda_2017({0.4, 0.4, 0.5, 0.6, 0.6});
    const RawValues balanced = propensity_stratified::ruda_2017({0.3, 0.3, 0.3, 0.3, 0.3});
    // Each row refers to one of the two value sets above instead of holding a copy, so those sets
    // must outlive the array.
    struct Row {
        const char* id;
        const char* description;
        const RawValues& values;
        const char* key;
        double expected;
        double tolerance;
    };
    // The key selects the result compared: "participants" is the size axis, while the other two
    // are ids of rows from derived_extras(), so renaming a row there breaks these examples. Whole
    // patient counts get tolerance 0; the odds ratio, printed to four decimals, gets half a unit
    // of the last one, 0.00005.
    const std::array<Row, 5> rows = {{
        {"ruda-20-2-3-unbalanced-mh",
         "Five strata at 0.15/0.15/0.2/0.25/0.25 of the patients, control shares "
         "0.4/0.4/0.5/0.6/0.6, control rates 0.5–0.9, odds ratio 2, two-sided 0.05, 80% power "
         "=> 447 for the MH test",
         unbalanced, "participants", 447, 0},
        {"ruda-20-2-3-unbalanced-ignoring-strata",
         "The same design: ignoring the strata the pooled rates are 0.7519 and 0.8197 (odds "
         "ratio 1.5004) and Equation 20.12 asks for 1,151",
         unbalanced, "unstratified_size", 1151, 0},
        {"ruda-20-2-3-unbalanced-apparent-odds-ratio",
         "The same design: the pooled odds ratio is 1.5004", unbalanced, "apparent_odds_ratio",
         1.5004, 0.00005},
        {"ruda-20-2-3-balanced-mh",
         "The same with every stratum 0.3 on control => 499 for the stratified test", balanced,
         "participants", 499, 0},
        {"ruda-20-2-3-balanced-ignoring-strata",
         "Balanced at 0.3: ignoring the strata asks for 542", balanced, "unstratified_size", 542,
         0},
    }};
    for (const Row& r : rows) {
        out.push_back(example::expecting({r.id, source, r.description},
                                         InferenceTarget::sample_size, {}, r.values, r.key,
                                         r.expected, r.tolerance));
    }
}

// Runs one design at two powers. Equal numbers of cases and controls make each control share 0.5,
// and in the first stratum an exposure of 0.75 with odds ratio 3 gives the cases 2.25 / 2.5 = 0.9.
void add_nam_example(std::vector<Fixture>& out) {
    const std::string source = "Nam 1992, §3 (printed p. 392), after Woolson, Bean & Rojas 1986";
    const std::vector<double> exposure = {0.75, 0.7, 0.65, 0.6};
    const std::vector<double> shares = {0.1, 0.4, 0.35, 0.15};
    const std::vector<double> cases = {0.5, 0.5, 0.5, 0.5};
    out.push_back(propensity_stratified::nam_1992(
        "nam-1992-example-power-0.9", source,
        "colon cancer and chlorinated water, four age strata at 0.10/0.40/0.35/0.15, cases and "
        "controls equal in each, controls exposed 0.75/0.70/0.65/0.60, odds ratio 3, one-sided "
        "0.05, 90% power => N* 171 in all",
        propensity_stratified::nam_1992(exposure, shares, cases, 0.9, 4), 171, 0));
    out.push_back(propensity_stratified::nam_1992(
        "nam-1992-example-power-0.7", source, "the same at 70% power => N* 95 in all",
        propensity_stratified::nam_1992(exposure, shares, cases, 0.7, 4), 95, 0));
}

// Nam's Table 2: three strata, each row at 90% and at 80% power; a flag of 1
// marks a size printed to the nearest patient where this engine rounds up.
void add_nam_table_2(std::vector<Fixture>& out) {
    // The flags are doubles because they serve directly as tolerances: 1 allows a difference of
    // one patient, 0 asks for the printed size.
    struct Row {
        std::vector<double> exposure;
        std::vector<double> shares;
        std::vector<double> cases;
        double at_90;
        double flag_90;
        double at_80;
        double flag_80;
    };
    const std::vector<double> rising = {0.1, 0.3, 0.6};
    const std::vector<double> central = {0.25, 0.5, 0.25};
    const std::vector<double> graded = {0.2, 0.5, 0.8};
    const std::vector<double> even = {0.5, 0.5, 0.5};
    // Three exposure patterns each meet the same three settings, in this order: rising shares with
    // graded cases, rising shares with even cases, central shares with even cases. The order
    // matters because the row number becomes part of the fixture's id.
    const std::vector<Row> rows = {
        {{0.1, 0.2, 0.5}, rising, graded, 177, 1, 127, 1},
        {{0.1, 0.2, 0.5}, rising, even, 134, 1, 97, 1},
        {{0.1, 0.2, 0.5}, central, even, 147, 1, 107, 0},
        {{0.3, 0.5, 0.4}, rising, graded, 158, 1, 115, 0},
        {{0.3, 0.5, 0.4}, rising, even, 119, 0, 86, 1},
        {{0.3, 0.5, 0.4}, central, even, 121, 0, 88, 0},
        {{0.5, 0.4, 0.7}, rising, graded, 190, 0, 136, 0},
        {{0.5, 0.4, 0.7}, rising, even, 150, 1, 109, 1},
        {{0.5, 0.4, 0.7}, central, even, 130, 1, 95, 0},
    };
    const std::string source = "Nam 1992, Table 2 (printed p. 393)";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        // Pairs each power with its own size and flag, so the nine rows yield eighteen fixtures,
        // the 90% one first. Row 1 gives 177 at 0.9 and then 127 at 0.8.
        const struct {
            double power;
            double size;
            double flag;
        } targets[] = {{0.9, r.at_90, r.flag_90}, {0.8, r.at_80, r.flag_80}};
        for (const auto& t : targets) {
            // Id and description are built from the same numbers as the values, so the text
            // follows a change to the table. The flag is used twice, for the note on rounding and
            // as the tolerance.
            out.push_back(propensity_stratified::nam_1992(
                "nam-1992-table-2-row-" + std::to_string(i + 1) + "-power-" +
                    format_num_en(t.power),
                source,
                "three strata at " + joined(r.shares) + ", controls exposed " + joined(r.exposure) +
                    ", cases' share " + joined(r.cases) + ", odds ratio 3, one-sided 0.05, " +
                    format_num_en(100 * t.power) + "% power => N* " + format_num_en(t.size) +
                    " in all" +
                    (t.flag == 1 ? " (printed to the nearest; this engine rounds up)" : ""),
                propensity_stratified::nam_1992(r.exposure, r.shares, r.cases, t.power, 3), t.size,
                t.flag));
        }
    }
}

}  // namespace

// Returns 25 fixtures: five from the first source, two from the worked example and eighteen from
// the table. fixtures() hands out this same list.
std::vector<Fixture> propensity_stratified_examples() {
    std::vector<Fixture> out;
    add_ruda(out);
    add_nam_example(out);
    add_nam_table_2(out);
    return out;
}

std::vector<Fixture> PropensityStratified::fixtures() const {
    return propensity_stratified_examples();
}

}  // namespace sorvelt::epidemiology
