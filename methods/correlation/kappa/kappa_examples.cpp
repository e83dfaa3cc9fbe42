// The published worked examples of "agreement-kappa": PASS's chapter 811
// powers, sizes and detectable kappa, its sizes after Flack et al., chapter
// 819's interval sizes (its Example 2 after Vuvez), and Flack et al.'s
// Tables 1 and 2 (the chance agreement and the largest standard errors
// beside the sizes), each run as a full computation by the catalogue's
// validation.

#include <numeric>
#include <string>
#include <vector>

#include "core/i18n/format_num.hpp"
#include "methods/correlation/kappa/kappa.hpp"
#include "methods/correlation/kappa_example_values.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::correlation {
namespace {

using example::num;
using Frequencies = std::vector<double>;

// Both constants are initialised at start-up, so kappa_examples() must not be called from another
// file's static initialiser, which could run before they exist.
const std::string axis(kappa::size_axis);
const Frequencies pass_frequencies = {0.4, 0.5, 0.1};

// Gives 0.5, 0.26, 0.24 as "0.5-0.26-0.24" for an id or "0.5/0.26/0.24" for a description. The
// fixture ids are built from this text, so a change in number formatting renames them. An empty
// list gives an empty string.
std::string joined(const Frequencies& p, const std::string& by) {
    const std::vector<std::string> texts = kappa::formatted_numbers(p);
    std::string out;
    // The separator goes in front of a number once `out` holds something, so none leads or trails.
    for (const std::string& t : texts)
        out += (out.empty() ? "" : by) + t;
    return out;
}

// Prints a size held as a double without decimals, 30.0 as "30". It suits whole numbers alone,
// since a fraction would be rounded out of sight.
std::string whole(double x) {
    return example::fixed(x, 0);
}

// Chapter 811, Examples 1 to 3: frequencies 0.4/0.5/0.1 against κ₀ 0.4.
void add_pass_tests(std::vector<Fixture>& out) {
    // Rows follow `anticipated` and columns follow `sizes`: powers[1][0] = 0.19421 is the power at
    // κ 0.6 with 30 subjects. Reordering one array without the others pairs a power with the wrong
    // inputs.
    constexpr double powers[3][4] = {{0.07748, 0.09199, 0.10677, 0.1218},
                                     {0.19421, 0.26055, 0.32746, 0.39325},
                                     {0.43345, 0.58208, 0.70452, 0.79842}};
    constexpr double anticipated[3] = {0.5, 0.6, 0.7};
    constexpr double sizes[4] = {30, 40, 50, 60};
    for (int a = 0; a < 3; ++a) {
        for (int i = 0; i < 4; ++i) {
            const std::string k = num(anticipated[a]);
            // The tolerance 0.00002 is four times the 0.000005 that rounding to five decimals can
            // hide.
            out.push_back(example::expecting(
                {"pass-811-ex1-k" + k + "-n" + whole(sizes[i]),
                 "PASS chapter 811, Example 1 (printed p. 811-5)",
                 "frequencies 0.4/0.5/0.1, κ " + k + " against 0.4, two-sided 0.05, " +
                     whole(sizes[i]) + " subjects => power " + num(powers[a][i])},
                InferenceTarget::power, {},
                kappa::fixture_values(pass_frequencies, 0.4, anticipated[a]).set(axis, sizes[i]),
                "power", powers[a][i], 0.00002));
        }
    }
    // `n` is the expected answer, never an input: it goes into the description and the comparison,
    // while the computation starts from the kappas and the power.
    struct Sized {
        double anticipated;
        double n;
    };
    // Doubling the distance from 0.4, from 0.1 to 0.2, brings the subjects from 983 down to 228, a
    // little under a quarter.
    for (const Sized& r : {Sized{0.5, 983}, Sized{0.6, 228}, Sized{0.7, 92}}) {
        const std::string k = num(r.anticipated);
        out.push_back(example::sized(
            {"pass-811-ex2-k" + k, "PASS chapter 811, Example 2 (printed p. 811-8)",
             "frequencies 0.4/0.5/0.1, κ " + k + " against 0.4, two-sided 0.05, power 0.95 => " +
                 whole(r.n) + " subjects"},
            {},
            kappa::fixture_values(pass_frequencies, 0.4, r.anticipated).set("power_target", 0.95),
            r.n, axis));
    }
    // The value compared is the canonical effect κ₁ − κ₀, not the kappa: 0.6122 − 0.4 = 0.2122.
    // The 0.6 passed in is therefore not the expected answer. The tolerance 0.00006 lies just
    // above the 0.00005 that rounding to four decimals can hide.
    out.push_back(example::expecting(
        {"pass-811-ex3-detectable", "PASS chapter 811, Example 3 (printed p. 811-9)",
         "frequencies 0.4/0.5/0.1, κ₀ 0.4, 200 subjects, two-sided 0.05, power 0.95 => detectable "
         "κ 0.6122, a difference of 0.2122"},
        InferenceTarget::detectable_effect, {},
        kappa::fixture_values(pass_frequencies, 0.4, 0.6).set(axis, 200).set("power_target", 0.95),
        "detectable_effect", 0.2122, 0.00006));
}

// Shared by the three Flack et al. sets. The description spells out κ 0.6 against 0.4, one-sided
// 0.05 and power 0.80 as fixed text, while the computation takes its inputs from
// kappa::one_sided_fixture_values, so a change to either must be made in both.
Fixture one_sided_size(std::string id, std::string source, const Frequencies& p, double n) {
    return example::sized(
        {std::move(id), std::move(source),
         "frequencies " + joined(p, "/") + ", κ 0.6 against 0.4, one-sided 0.05, power 0.80 => " +
             whole(n) + " subjects"},
        {}, kappa::one_sided_fixture_values(p), n, axis);
}

// One set of margins with the number of subjects expected for it.
struct SizedFrequencies {
    Frequencies p;
    double n;
};

// Chapter 811, Example 4 after Flack et al.'s Table 2.
void add_pass_flack(std::vector<Fixture>& out) {
    // The last two rows expect 120 and 106, not the 119 and 107 that the source text quotes from
    // Flack et al.
    const SizedFrequencies rows[] = {{{0.5, 0.26, 0.24}, 93},
                                     {{0.5, 0.3, 0.2}, 99},
                                     {{0.55, 0.3, 0.15}, 109},
                                     {{0.6, 0.3, 0.1}, 120},
                                     {{0.6, 0.21, 0.19}, 106}};
    for (const SizedFrequencies& r : rows) {
        out.push_back(one_sided_size(
            "pass-811-ex4-flack-" + joined(r.p, "-"),
            "PASS chapter 811, Example 4 (printed p. 811-11), after Flack et al. 1988 Table 2 "
            "(which prints 119 and 107 for the last two rows)",
            r.p, r.n));
    }
}

// Chapter 819: Vuvez's interval at κ 0.6 for six chance agreements, and
// Vuvez's own example.
void add_pass_intervals(std::vector<Fixture>& out) {
    // `observed` serves the id and the description alone. The computation gets its observed
    // agreement from the frequencies and κ 0.6, so a new row must satisfy p_o = p_e + (1 − p_e) ×
    // 0.6 for its text to be true.
    struct Row {
        Frequencies p;
        double observed;
        double n;
    };
    // For 0.25 × 4, p_e is 0.25 and p_o = 0.25 + 0.75 × 0.6 = 0.7. The long decimals of the last
    // two rows are (1 ± √0.5)/2 and (1 ± √0.75)/2, which give p_e 0.75 and 0.875 and so p_o 0.9
    // and 0.95.
    const Row rows[] = {{{0.25, 0.25, 0.25, 0.25}, 0.7, 574},
                        {{0.5, 0.25, 0.25}, 0.75, 738},
                        {{0.5, 0.5}, 0.8, 984},
                        {{0.75, 0.25}, 0.85, 1394},
                        {{0.8535533905932737, 0.14644660940672627}, 0.9, 2213},
                        {{0.9330127018922193, 0.0669872981077807}, 0.95, 4672}};
    for (const Row& r : rows) {
        // Σ p_i², for the description. It needs no division because the frequencies of these rows
        // sum to one. The start value must be 0.0: with an integer 0 the sum would be cut to an
        // integer at each step.
        const double pe = std::inner_product(r.p.begin(), r.p.end(), r.p.begin(), 0.0);
        // The reference kappa is passed as 0 because it does not enter the interval, though it
        // must still be attainable. The target is the half-width, so a width of 0.1 becomes 0.05.
        out.push_back(example::precise(
            {"pass-819-ex1-po" + num(r.observed), "PASS chapter 819, Example 1 (printed p. 819-4)",
             "κ 0.6 with observed agreement " + num(r.observed) + " (frequencies with p_e " +
                 engine::format_num_en(pe) +
                 "), 95% interval of width 0.1 (half-width 0.05), Vuvez's SD => " + whole(r.n) +
                 " subjects"},
            {}, kappa::fixture_values(r.p, 0, 0.6).set("half_width_target", 0.05), r.n, axis));
    }
    // Chosen so that p_e is about 0.40945, which at κ 0.492 gives p_o = 0.40945 + 0.59055 × 0.492
    // = 0.70.
    const Frequencies vuvez = {0.22070156933792484, 0.22070156933792484, 0.5585968613241503};
    // z²p_o(1 − p_o)/(1 − p_e)²/0.108² comes to about 198.3, rounded up to 199. Vuvez's own 200 is
    // quoted in the text but not compared.
    out.push_back(example::precise(
        {"pass-819-ex2-vuvez",
         "PASS chapter 819, Example 2 (printed p. 819-7), after Vuvez 1960 pp. 44–45",
         "κ 0.492 with observed agreement 0.70, 95% interval of width 0.216 => 199 subjects "
         "(Vuvez: 200)"},
        {}, kappa::fixture_values(vuvez, 0, 0.492).set("half_width_target", 0.108), 199, axis));
}

// Flack et al.'s Table 1: the sizes for 80% power over ten sets of margins.
void add_flack_sizes(std::vector<Fixture>& out) {
    // With two categories the size grows as the margins become less equal: 124, 141 and 183
    // subjects for p_e 0.52, 0.58 and 0.68.
    const SizedFrequencies rows[] = {{{0.4, 0.6}, 124},
                                     {{0.3, 0.7}, 141},
                                     {{0.2, 0.8}, 183},
                                     {{0.2, 0.3, 0.5}, 99},
                                     {{0.2, 0.25, 0.55}, 101},
                                     {{0.245, 0.245, 0.25, 0.26}, 66},
                                     {{0.1, 0.2, 0.3, 0.4}, 89},
                                     {{0.1, 0.1, 0.3, 0.5}, 104},
                                     {{0.07, 0.08, 0.25, 0.6}, 117},
                                     {{0.19, 0.19, 0.2, 0.2, 0.22}, 60}};
    for (const SizedFrequencies& r : rows) {
        out.push_back(one_sided_size(
            "flack-1988-table1-80-" + joined(r.p, "-"),
            "Flack, Afifi, Lachenbruch & Schouten 1988, Table 1 (printed p. 324), 80% power", r.p,
            r.n));
    }
}

// Flack et al.'s Table 2: per set of margins the chance agreement, the
// largest standard errors it prints, then the size where it prints one.
void add_flack_checks(std::vector<Fixture>& out) {
    // Zero can mark an unchecked figure because a genuine standard error or size here is positive.
    // `chance` and `tau_alternative` have no such marker and are compared for each row.
    struct Row {
        Frequencies p;
        double chance;
        double tau_alternative;
        double tau_null;  // 0 where the table prints none
        double n;         // 0 where the table prints none
    };
    const Row rows[] = {{{0.5, 0.26, 0.24}, 0.375, 0.7105, 0, 93},
                        {{0.5, 0.3, 0.2}, 0.38, 0.7264, 0, 99},
                        {{0.55, 0.3, 0.15}, 0.415, 0.7574, 0, 109},
                        {{0.6, 0.3, 0.1}, 0.46, 0.7933, 0.9211, 0},
                        {{0.6, 0.21, 0.19}, 0.44, 0.7584, 0, 0}};
    const std::string source =
        "Flack, Afifi, Lachenbruch & Schouten 1988, Table 2 (printed p. 324)";
    for (const Row& r : rows) {
        const std::string id = "flack-1988-table2-" + joined(r.p, "-");
        // `row` does two jobs: it ends the fixture's id and names the reported value to compare,
        // so it must match an id that derived_extras gives out. The lambda holds references to
        // `id` and `r`, which is sound because it is called only within the same pass of the loop.
        const auto check = [&](const std::string& row, const std::string& label, double expected,
                               double tolerance) {
            out.push_back(example::expecting(
                {id + "-" + row, source,
                 "frequencies " + joined(r.p, "/") + " => " + label + " " + num(expected)},
                InferenceTarget::sample_size, {}, kappa::one_sided_fixture_values(r.p), row,
                expected, tolerance));
        };
        // Half a unit in the third printed decimal. For 0.5/0.26/0.24 the exact sum is 0.3752
        // against a printed 0.375, which a tighter tolerance such as 0.0001 would reject.
        check("expected_agreement", "p_e", r.chance, 0.0005);
        check("tau_max_alternative", "max τ at κ 0.6", r.tau_alternative, 0.00005);
        // Of these rows only 0.6/0.3/0.1 adds this fixture, between its alternative standard error
        // and the place of a size.
        if (r.tau_null > 0) check("tau_max_null", "max τ at κ 0.4", r.tau_null, 0.00005);
        if (r.n > 0) out.push_back(one_sided_size(id + "-size", source, r.p, r.n));
    }
}

}  // namespace

std::vector<Fixture> kappa_examples() {
    // The order and the counts, 16 + 5 + 7 + 10 + 14 = 52, are pinned by position in
    // kappa_test.cpp. An example added anywhere but at the end shifts the indices read there.
    std::vector<Fixture> out;
    add_pass_tests(out);
    add_pass_flack(out);
    add_pass_intervals(out);
    add_flack_sizes(out);
    add_flack_checks(out);
    return out;
}

std::vector<Fixture> Kappa::fixtures() const {
    return kappa_examples();
}

}  // namespace sorvelt::correlation
