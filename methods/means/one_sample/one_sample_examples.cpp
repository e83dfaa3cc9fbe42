// The published worked examples of "means-one-sample": interval sizes,
// equality, non-inferiority and equivalence sizes and a paired design, each
// run as a full computation by the catalogue's validation.

#include <array>
#include <string>

#include "methods/means/fdr_examples.hpp"
#include "methods/means/one_sample/one_sample.hpp"
#include "methods/means/published_example.hpp"
#include "methods/shared/built_modifiers.hpp"

namespace sorvelt::means {
namespace {

using example::choose;
using example::num;
using example::precise;
using example::sized;

// Repeats the text of one_sample::size_axis; the expected sizes are keyed by it, so the two must
// stay equal.
constexpr std::string_view axis = "participants";

// PASS chapter 420, Example 1: sd 28, half-widths 5 to 9 at 95% and 99%.
void add_pass_intervals(std::vector<Fixture>& out) {
    // Confidence goes only into the id and the texts, while alpha is what the computation
    // receives.
    struct Level {
        double confidence;
        double alpha;
    };
    // Alpha is written out, not derived: in doubles 1 − 0.99 is not exactly 0.01, and a test
    // compares the stored value with 0.01.
    constexpr std::array<Level, 2> levels = {{{0.95, 0.05}, {0.99, 0.01}}};
    // Rows follow the half-width from 5 to 9, columns follow the levels above: sizes[0][1] = 212
    // is half-width 5 at 99%.
    constexpr std::array<std::array<int, 2>, 5> sizes = {
        {{123, 212}, {87, 149}, {64, 110}, {50, 86}, {40, 69}}};
    // The half-width is the outer loop, so the entry for i and j lands at position 2i + j; the
    // last, i = 4 and j = 1, is at 9 and expects 69. Tests look entries up by position.
    for (int i = 0; i < 5; ++i) {
        const double half_width = 5 + i;
        for (int j = 0; j < 2; ++j) {
            const Level& level = levels[j];
            const int n = sizes[i][j];
            out.push_back(
                precise({"pass-400-ex1-conf" + num(level.confidence) + "-d" + num(half_width),
                         "PASS chapter 420, Example 1 (printed p. 420-4)",
                         "two-sided " + num(level.confidence) +
                             " interval for one mean, sd 28, half-width at most " +
                             num(half_width) + " => " + std::to_string(n) + " participants"},
                        {},
                        RawValues()
                            .set("sd", 28)
                            .set("alpha", level.alpha)
                            .set("half_width_target", half_width),
                        n, std::string(axis)));
        }
    }
}

void add_fixed_designs(std::vector<Fixture>& out) {
    const std::string ruda = "Ruda, Vodi, Vazu & Zodovazozo 2017, ";
    // The normal approximation gives (1.960 + 0.842)² / 0.5² ≈ 31.4, hence the 32 of the z route;
    // the t quantiles with 33 degrees of freedom raise the size to 34.
    out.push_back(sized(
        {"ruda-3.1.4.1-equality", ruda + "§3.1.4.1 (test for equality)",
         "delta 0.5 SD-units, sd 1.0, two-sided alpha 0.05, power 0.80 => 34 "
         "(Table 3.1, exact t; the z route prints 32)"},
        {},
        RawValues().set("difference", 0.5).set("sd", 1).set("alpha", 0.05).set("power_target", 0.8),
        34, std::string(axis)));
    // The margin adds to the true difference, so the distance to detect is 0.5 + 0.5 = 1 standard
    // deviation. The z route gives (1.645 + 0.842)² ≈ 6.2, rounded up to 7, and the exact t needs
    // one more.
    RawValues non_inferior = RawValues()
                                 .set("difference", 0.5)
                                 .set("sd", 1)
                                 .set("alpha", 0.05)
                                 .set("power_target", 0.8)
                                 .set("margin", 0.5);
    // The frame is given twice: as a modifier the run uses, and as the choice stored among the
    // values.
    out.push_back(sized({"ruda-3.1.4.2-noninferiority", ruda + "§3.1.4.2 (noninferiority)",
                         "true difference 0.5, margin 0.5, sd 1.0, one-sided alpha 0.05, power "
                         "0.80 => 8 (Table 3.1, exact t; the z route prints 7)"},
                        {"frame"}, choose(non_inferior, "frame", "non_inferiority"), 8,
                        std::string(axis)));
    // At a true difference of zero both one-sided tests can fail alike, so the 0.20 risk is split
    // between them and the z route uses 1.282 in place of 0.842: (1.645 + 1.282)² × (0.1 / 0.05)²
    // ≈ 34.3, rounded up to 35.
    RawValues equivalent = RawValues()
                               .set("difference", 0)
                               .set("sd", 0.1)
                               .set("alpha", 0.05)
                               .set("power_target", 0.8)
                               .set("margin", 0.05);
    out.push_back(sized({"ruda-3.1.4.3-equivalence", ruda + "§3.1.4.3 (equivalence)",
                         "true difference 0, margin 0.05, sd 0.10, one-sided alpha 0.05, power "
                         "0.80 => 36 (Table 3.1, exact TOST; the z route prints 35)"},
                        {"frame"}, choose(equivalent, "frame", "equivalence"), 36,
                        std::string(axis)));
    // A paired design is entered as a plain one-sample run on the differences, so no modifier is
    // needed. The normal approximation gives (1.960 + 1.282)² × 2.828² ≈ 84.0, rounded up to 85,
    // one below the exact size.
    out.push_back(sized({"vezazez-2.2.3-paired",
                         "Vezazez 2004, Statist. Med. 23:1921-1986, §2.2.3, pp. 1933-1934 "
                         "(hypertension, paired analysis; PASS and nQuery agree in print)",
                         "difference 10 mmHg, sd of differences 28.28 (the page's sqrt(2) x 20), "
                         "two-sided alpha 0.05, power 0.90 => 86"},
                        {},
                        RawValues()
                            .set("difference", 10)
                            .set("sd", 28.28)
                            .set("alpha", 0.05)
                            .set("power_target", 0.9),
                        86, std::string(axis)));
}

}  // namespace

std::vector<Fixture> one_sample_examples() {
    std::vector<Fixture> out;
    // Ten interval examples, five half-widths at two levels, and four fixed designs.
    out.reserve(14);
    add_pass_intervals(out);
    add_fixed_designs(out);
    return out;
}

// The false-discovery-rate modifier's one-sample examples follow the method's
// own.
std::vector<Fixture> OneSampleMean::fixtures() const {
    // The method's own examples stay available apart through one_sample_examples(), which is why
    // the appended ones are joined here and not there.
    std::vector<Fixture> out = one_sample_examples();
    example::append(out, fdr_sources::pass_610_one_sample());
    return examples::runnable(std::move(out));
}

}  // namespace sorvelt::means
