// The published worked examples of "proportions-two-sample-fisher": Ruda's
// table of the one-sided test's sizes, the powers and the size of PASS
// chapter 194, and Bennett and Hsu's small design, each run as a full
// computation in the catalogue's validation.

#include <array>
#include <string>

#include "methods/proportions/two_sample_fisher/two_sample_fisher.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::proportions {
namespace {

using example::choose;
using example::expecting;
using example::num;

// The inputs common to all the examples here. The caller then adds a power target when the size is
// solved for, or a size when the power is. The difference is treatment minus control, so 0.05 with
// 0.25 stands for 0.3 on treatment.
RawValues rates(double p_control, double difference, double alpha) {
    return RawValues()
        .set("p_control", p_control)
        .set("difference", difference)
        .set("alpha", alpha);
}

// Turns each table row into a fixture that enters a power target and expects the tabulated size
// per arm. The test is one-sided, chosen explicitly through "tails".
void add_ruda(std::vector<Fixture>& out) {
    struct Row {
        std::string_view id;
        // p_treatment only feeds the description; the computation sees p_control and difference.
        // The three have to be kept in step by hand, as in 0.05 + 0.25 = 0.3.
        double p_control, difference, p_treatment, alpha, power;
        int n;
    };
    constexpr std::array<Row, 6> rows = {{
        {"ruda-table-5.3-0.05-0.30-a05-80", 0.05, 0.25, 0.3, 0.05, 0.8, 34},
        {"ruda-table-5.3-0.05-0.30-a05-90", 0.05, 0.25, 0.3, 0.05, 0.9, 42},
        {"ruda-table-5.3-0.05-0.30-a10-80", 0.05, 0.25, 0.3, 0.1, 0.8, 25},
        {"ruda-5.3.3-example-0.10-0.35-a05-80", 0.1, 0.25, 0.35, 0.05, 0.8, 39},
        {"ruda-table-5.3-0.25-0.50-a05-90", 0.25, 0.25, 0.5, 0.05, 0.9, 71},
        {"ruda-table-5.3-0.20-0.55-a10-90", 0.2, 0.35, 0.55, 0.1, 0.9, 29},
    }};
    for (const Row& r : rows) {
        RawValues v = rates(r.p_control, r.difference, r.alpha).set("power_target", r.power);
        out.push_back(example::sized(
            {std::string(r.id),
             "Ruda, Vodi, Vazu & Zodovazozo 2017, §5.3, Table 5.3 (one-sided Fisher's exact test)",
             "p₁ " + num(r.p_control) + " against p₂ " + num(r.p_treatment) + ", one-sided alpha " +
                 num(r.alpha) + ", power " + num(r.power) + " => " + num(r.n) + " per arm"},
            {}, choose(v, "tails", "one_sided"), r.n));
    }
}

// Adds sixteen fixtures: fourteen powers at fixed sizes, one size at a fixed power, and one small
// one-sided design.
void add_pass_194(std::vector<Fixture>& out) {
    constexpr std::array<double, 2> treatment = {0.65, 0.7};
    constexpr std::array<int, 7> sizes = {50, 150, 250, 350, 450, 550, 650};
    // The outer index follows treatment and the inner one sizes, so powers[1][2] = 0.61766 belongs
    // to 0.7 against 0.6 with 250 a group.
    constexpr std::array<std::array<double, 7>, 2> powers = {{
        {0.05398, 0.11908, 0.18341, 0.24952, 0.31619, 0.37874, 0.43689},
        {0.13196, 0.39398, 0.61766, 0.77218, 0.86945, 0.92824, 0.96215},
    }};
    for (std::size_t t = 0; t < treatment.size(); ++t) {
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            // The method takes a difference, so the treatment rate is entered as p_t - 0.6. The
            // tolerance of 0.000005 is half a unit in the fifth decimal, the last one the expected
            // powers carry.
            const double p_t = treatment[t];
            out.push_back(
                expecting({"pass-194-ex1-p" + num(p_t) + "-n" + num(sizes[i]),
                           "PASS chapter 194, Example 1 (printed p. 194-6)",
                           num(p_t) + " against 0.6, " + num(sizes[i]) +
                               " a group, two-sided 0.05 => "
                               "power " +
                               num(powers[t][i])},
                          InferenceTarget::power, {},
                          rates(0.6, p_t - 0.6, 0.05).set("participants_per_arm", sizes[i]),
                          "power", powers[t][i], 0.000005));
        }
    }
    // No "tails" is entered here or in the grid above, so these examples also rest on the method's
    // default being the two-sided test.
    out.push_back(
        example::sized({"pass-194-ex2-546", "PASS chapter 194, Example 2 (printed p. 194-10)",
                        "0.54 against 0.44, two-sided 0.05, power 0.90 => 546 a group"},
                       {}, rates(0.44, 0.1, 0.05).set("power_target", 0.9), 546));
    // A difference of 0.6 over a control rate of 0.2 gives the 0.8 of the description.
    RawValues bennett = rates(0.2, 0.6, 0.05).set("participants_per_arm", 10);
    out.push_back(expecting({"pass-194-ex3-bennett-hsu",
                             "PASS chapter 194, Example 3 (printed p. 194-11), after Bennett & Hsu "
                             "1960 p. 396",
                             "0.8 against 0.2, 10 a group, one-sided 0.05 => power 0.80539"},
                            InferenceTarget::power, {}, choose(bennett, "tails", "one_sided"),
                            "power", 0.80539, 0.000005));
}

}  // namespace

std::vector<Fixture> TwoProportionsFisher::fixtures() const {
    std::vector<Fixture> out;
    // Six rows of the one-sided table and sixteen from the chapter: 6 + 14 + 1 + 1 = 22. An
    // example added above should raise this number, though a low one costs only a reallocation.
    out.reserve(22);
    add_ruda(out);
    add_pass_194(out);
    return examples::runnable(std::move(out));
}

}  // namespace sorvelt::proportions
