// The published worked examples of "reliability-cronbach-alpha-two": PASS's
// chapter 820 powers and sizes (its Example 3 after Feldt and Ankenmann), and
// Feldt and Ankenmann's degrees of freedom, powers and Table 2 of sizes for
// independent and dependent designs, each run as a full computation by the
// catalogue's validation.

#include <array>
#include <string>

#include "methods/correlation/cronbach_alpha_two/cronbach_alpha_two.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/shared/two_groups.hpp"

namespace sorvelt::correlation {
namespace {

using example::num;

// This one id serves twice: it keys the group size that a power example enters, and it names the
// quantity that a size example expects the search to return.
const std::string axis(two_groups::group_axis);

// Keeps decimals out of ids and descriptions, so 50.0 gives "n50" and 286.0 gives "286 per group".
std::string whole(double x) {
    return example::fixed(x, 0);
}

// Both scales of K items at the level 0.05, scale 2 entered by its alpha.
RawValues base(double alpha_1, double alpha_2, double items) {
    // The variant must be selected because alpha 2 is entered in place of the canonical
    // difference. Tails, design and F convention stay unset, so the PASS rows built from this rest
    // on the schema's defaults.
    return RawValues()
        .set("coefficient_alpha_1", alpha_1)
        .set("coefficient_alpha_2", alpha_2)
        .set("items_1", items)
        .set("items_2", items)
        .set("alpha", 0.05)
        .select_variant("effect", "coefficient_2");
}

// Feldt and Ankenmann's Table 1: alpha 0.5 against 0 at N per group, one-sided.
RawValues table_1(double n, double items, bool truncated) {
    // Alphas of 0 and 0.5 make the ratio (1 − 0)/(1 − 0.5) = 2, the Δ 2.0 quoted in the
    // descriptions below.
    RawValues values = base(0, 0.5, items).set(axis, n);
    example::choose(values, "tails", "one_sided");
    // Left unset, the fractional convention stands. The rows that check degrees of freedom pass
    // false, since those are reported untruncated under either convention.
    if (truncated) example::choose(values, "f_convention", "feldt_ankenmann");
    return values;
}

// Their Table 2: Δ = (1 − ρ₁)/(1 − ρ₂) with ρ₁ = 0, one-sided, truncated
// degrees of freedom, the same subjects when the scores correlate.
RawValues table_2(double items, double phi, double delta, double power) {
    // With ρ₁ = 0 the ratio is Δ = 1/(1 − ρ₂), solved here for ρ₂: Δ 1.4 gives about 0.2857 and Δ
    // 2.5 gives 0.6. The target power replaces a group size, so the example searches for N₁.
    RawValues values = base(0, 1 - 1 / delta, items).set("power_target", power);
    example::choose(values, "tails", "one_sided");
    example::choose(values, "f_convention", "feldt_ankenmann");
    // At φ = 0 neither the design nor the correlation is entered, which leaves independent groups.
    // A test checks that such a fixture has no "design" value.
    if (phi > 0) {
        example::choose(values, "design", "dependent");
        values.set("correlation_between_scales", phi);
    }
    return values;
}

// PASS Example 1: alphas of 0.6 and 0.7 against 0.4, six group sizes.
void add_pass_powers(std::vector<Fixture>& out) {
    constexpr std::array<double, 2> alphas = {0.6, 0.7};
    constexpr std::array<double, 6> sizes = {50, 100, 150, 200, 250, 300};
    // The outer index follows the alphas and the inner one the sizes, so powers[1][1] = 0.90263
    // belongs to alpha 0.7 with 100 per group. Reordering one array means reordering the table
    // with it.
    constexpr std::array<std::array<double, 6>, 2> powers = {{
        {0.26423, 0.47746, 0.64813, 0.7725, 0.85759, 0.91319},
        {0.62531, 0.90263, 0.97926, 0.99611, 0.99934, 0.99989},
    }};
    for (std::size_t a = 0; a < alphas.size(); ++a) {
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const std::string rho = num(alphas[a]);
            const std::string n = whole(sizes[i]);
            // Ids are put together from the printed numbers, such as "pass-820-ex1-ca0.6-n50". The
            // last two arguments are the printed power and the tolerance around it.
            out.push_back(example::expecting(
                {"pass-820-ex1-ca" + rho + "-n" + n,
                 "PASS chapter 820, Example 1 (printed p. 820-5)",
                 "independent groups of " + n + ", 10 items each, alpha " + rho +
                     " against 0.4, two-sided 0.05 => power " + num(powers[a][i])},
                InferenceTarget::power, {}, base(0.4, alphas[a], 10).set(axis, sizes[i]), "power",
                powers[a][i], 0.0002));
        }
    }
}

// PASS Examples 2 and 3: the group sizes for power 0.90, and Feldt and
// Ankenmann's case with fractional degrees of freedom.
void add_pass_size_and_feldt(std::vector<Fixture>& out) {
    struct Row {
        double alpha_2;
        double n;
    };
    // Each row pairs the second alpha with the printed size; the first alpha stays at 0.4, so the
    // larger alpha needs the smaller groups.
    for (const Row& r : {Row{0.6, 286}, Row{0.7, 100}}) {
        const std::string rho = num(r.alpha_2);
        // The expected quantity is the axis itself, with a tolerance of one subject. The Table 2
        // sizes further down are held to a tolerance of 0.
        out.push_back(example::expecting(
            {"pass-820-ex2-ca" + rho, "PASS chapter 820, Example 2 (printed p. 820-8)",
             "independent groups, 10 items each, alpha " + rho +
                 " against 0.4, two-sided 0.05, power 0.90 => " + whole(r.n) + " per group"},
            InferenceTarget::sample_size, {}, base(0.4, r.alpha_2, 10).set("power_target", 0.9),
            axis, r.n, 1));
    }
    // The same inputs return in the page 369 examples with truncation on, where 47.61 and 47.52
    // degrees of freedom become 47 and 47 and the power drops to 0.761.
    out.push_back(example::expecting(
        {"pass-820-ex3-feldt",
         "PASS chapter 820, Example 3 (printed p. 820-9), after Feldt & Ankenmann 1999",
         "independent groups of 60, 5 items each, alpha 0.5 against 0, one-sided 0.05 => power "
         "0.76548 (Feldt: 0.761 with whole degrees of freedom)"},
        InferenceTarget::power, {}, table_1(60, 5, false), "power", 0.76548, 0.0002));
}

// Table 1: the degrees of freedom at N per group of three part-tests, and
// the power on their truncation.
void add_feldt_table_1(std::vector<Fixture>& out) {
    struct Row {
        double n;
        double df_numerator;
        double df_denominator;
        double power;
    };
    // The row for 110 comes last, and the fixtures keep that order because the tests look them up
    // by position.
    constexpr std::array<Row, 5> rows = {{{60, 39.9, 39.8, 0.69},
                                          {80, 53.2, 53.1, 0.8046},
                                          {100, 66.5, 66.4, 0.8754},
                                          {120, 79.9, 79.8, 0.9219},
                                          {110, 73.2, 73.1, 0.9029}}};
    const std::string source = "Feldt & Ankenmann 1999, Table 1 (printed p. 370)";
    // A row yields three fixtures in a fixed order: numerator, denominator, power. The five rows
    // fill positions 15 to 29 of the whole list.
    for (const Row& r : rows) {
        const std::string id = "feldt-ankenmann-1999-table1-n" + whole(r.n);
        const std::string samples = "independent samples of " + whole(r.n) + ", 3 part-tests each";
        // A tolerance of 0.05 is half a unit in the one printed decimal: 39.94 computed agrees
        // with 39.9 printed.
        out.push_back(example::expecting(
            {id + "-df_numerator", source, samples + " => ν₁ " + num(r.df_numerator)},
            InferenceTarget::power, {}, table_1(r.n, 3, false), "df_numerator", r.df_numerator,
            0.05));
        out.push_back(example::expecting(
            {id + "-df_denominator", source, samples + " => ν₂ " + num(r.df_denominator)},
            InferenceTarget::power, {}, table_1(r.n, 3, false), "df_denominator", r.df_denominator,
            0.05));
        // Only the power is run with truncation. At 60 per group it is taken on 39 and 39, not on
        // 39.94 and 39.78, and must agree to half a unit in the fourth decimal.
        out.push_back(example::expecting(
            {id + "-power", source,
             samples + ", Δ 2.0, one-tailed 0.05, degrees of freedom truncated => power " +
                 num(r.power)},
            InferenceTarget::power, {}, table_1(r.n, 3, true), "power", r.power, 0.00005));
    }
}

// Page 369: five part-tests in samples of 60.
void add_feldt_page_369(std::vector<Fixture>& out) {
    const std::string source = "Feldt & Ankenmann 1999, p. 369";
    out.push_back(example::expecting({"feldt-ankenmann-1999-p369-df_numerator", source,
                                      "independent samples of 60, 5 part-tests each => ν₁ 47.6"},
                                     InferenceTarget::power, {}, table_1(60, 5, false),
                                     "df_numerator", 47.6, 0.05));
    out.push_back(example::expecting({"feldt-ankenmann-1999-p369-df_denominator", source,
                                      "independent samples of 60, 5 part-tests each => ν₂ 47.5"},
                                     InferenceTarget::power, {}, table_1(60, 5, false),
                                     "df_denominator", 47.5, 0.05));
    // The power is printed to three decimals, hence the wider tolerance of 0.0005.
    out.push_back(example::expecting(
        {"feldt-ankenmann-1999-p369-power", source,
         "independent samples of 60, 5 part-tests each, Δ 2.0, one-tailed 0.05, F on 47 and 47 "
         "degrees of freedom => power .761"},
        InferenceTarget::power, {}, table_1(60, 5, true), "power", 0.761, 0.0005));
}

// Table 2 at power 0.90: Δ from 1.4 to 2.5 (outer), then K = 2 to 5, then
// φ = 0, 0.5, 0.7, 0.9 (inner).
void add_feldt_table_2(std::vector<Fixture>& out) {
    constexpr std::array<double, 4> correlations = {0, 0.5, 0.7, 0.9};
    // One row per Δ, flattened to sixteen sizes: four blocks for K = 2 to 5, each holding the four
    // correlations in the order above.
    constexpr std::array<std::array<int, 16>, 12> sizes = {{
        {608, 535, 466, 377, 457, 384, 316, 227, 406, 334, 266, 178, 381, 309, 241, 153},
        {420, 371, 324, 264, 316, 267, 220, 161, 281, 232, 186, 128, 264, 215, 169, 112},
        {312, 278, 244, 200, 235, 200, 167, 124, 209, 174, 141, 99, 196, 161, 128, 87},
        {246, 220, 194, 160, 185, 158, 133, 100, 165, 138, 113, 81, 155, 128, 103, 72},
        {202, 180, 159, 133, 152, 131, 110, 85, 136, 114, 93, 69, 127, 105, 85, 61},
        {170, 152, 135, 114, 128, 111, 94, 73, 114, 96, 80, 60, 107, 89, 73, 54},
        {146, 131, 117, 100, 110, 96, 82, 65, 98, 83, 70, 54, 92, 77, 64, 48},
        {128, 115, 104, 89, 97, 84, 72, 58, 86, 73, 62, 49, 81, 68, 57, 44},
        {112, 102, 93, 80, 85, 74, 65, 53, 76, 65, 56, 44, 71, 61, 52, 40},
        {102, 92, 84, 73, 77, 68, 59, 49, 69, 59, 51, 41, 65, 55, 47, 37},
        {92, 85, 77, 67, 70, 62, 54, 46, 62, 54, 47, 38, 59, 51, 44, 35},
        {84, 78, 71, 62, 64, 57, 50, 42, 57, 50, 44, 36, 54, 47, 41, 33},
    }};
    // Δ is formed from a whole number at each step, not by adding 0.1 repeatedly, so no rounding
    // error builds up in the ids: i = 0 gives 1.4 and i = 11 gives 2.5.
    for (int i = 0; i < 12; ++i) {
        const double delta = (i + 14) / 10.0;
        for (int k = 2; k <= 5; ++k) {
            for (std::size_t j = 0; j < correlations.size(); ++j) {
                const double phi = correlations[j];
                // For K = 3 and φ = 0.7 the index is (3 − 2)·4 + 2 = 6, which in the first row
                // picks 316.
                const int n = sizes[i][(k - 2) * 4 + j];
                const std::string design =
                    phi > 0 ? "the same subjects, scores correlating at " + num(phi)
                            : std::string("independent samples");
                // These ask for the tabulated size itself, so the search has to stop on the very
                // step of the truncated power that the table stopped on. The loops add 12·4·4 =
                // 192 fixtures.
                out.push_back(example::sized(
                    {"feldt-ankenmann-1999-table2-p0.9-k" + std::to_string(k) + "-rho" + num(phi) +
                         "-d" + num(delta),
                     "Feldt & Ankenmann 1999, Table 2 (printed p. 371), Power = .90",
                     design + ", " + std::to_string(k) + " part-tests each, Δ " + num(delta) +
                         ", one-tailed 0.05, power 0.90, Feldt and Ankenmann's convention => " +
                         std::to_string(n) + " subjects"},
                    {}, table_2(k, phi, delta, 0.9), n, axis));
            }
        }
    }
}

// Page 370: analytic and holistic scores on the same students at two powers.
void add_feldt_page_370(std::vector<Fixture>& out) {
    struct Row {
        double power;
        double n;
    };
    // Both rows use Δ 1.8, hence ρ₂ = 1 − 1/1.8 ≈ 0.444. The same case at power 0.90 is the 159 in
    // the table above.
    for (const Row& r : {Row{0.5, 55}, Row{0.75, 104}}) {
        out.push_back(example::sized(
            {"feldt-ankenmann-1999-p370-p" + num(r.power),
             "Feldt & Ankenmann 1999, p. 370 (Table 2, printed p. 371)",
             "analytic and holistic scores on the same students, correlating at 0.7, 2 part-tests "
             "each, Δ 1.8, one-tailed 0.05, power " +
                 num(r.power) + ", Feldt and Ankenmann's convention => " + whole(r.n) +
                 " subjects"},
            {}, table_2(2, 0.7, 1.8, r.power), r.n, axis));
    }
}

}  // namespace

// The order of the calls fixes each fixture's position, which the tests address by index; a new
// group put in the middle shifts the ones after it.
std::vector<Fixture> cronbach_alpha_two_examples() {
    std::vector<Fixture> out;
    // 12 powers, 3 PASS sizes and Feldt cases, 15 from Table 1, 3 from page 369, 192 from Table 2
    // and 2 from page 370. The tests demand the same total, while this call only spares
    // reallocations.
    out.reserve(227);
    add_pass_powers(out);
    add_pass_size_and_feldt(out);
    add_feldt_table_1(out);
    add_feldt_page_369(out);
    add_feldt_table_2(out);
    add_feldt_page_370(out);
    return out;
}

// Hands on the free function's list, so callers through the class and through the function get the
// same fixtures in the same order.
std::vector<Fixture> CronbachAlphaTwo::fixtures() const {
    return cronbach_alpha_two_examples();
}

}  // namespace sorvelt::correlation
