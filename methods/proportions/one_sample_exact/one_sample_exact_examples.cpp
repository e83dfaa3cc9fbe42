// The published worked examples of "proportions-one-sample-exact": Ruda's
// tables of the one-sided binomial test, G*Power's post-hoc power, A'Hern's
// single-stage phase II designs as PASS and Machin print them, and PASS's
// Clopper–Pearson interval sizes, each run as a full computation in the
// catalogue's validation.

#include <array>
#include <string>

#include "methods/proportions/one_sample_exact/one_sample_exact.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::proportions {
namespace {

using example::choose;
using example::expecting;
using example::num;

// Has to match the size key the method reads, which is also the one axis scan_start accepts.
constexpr std::string_view axis = "participants";

// A one-sided design against p₀ to be sized for the target power.
RawValues one_sided(double p0, double delta, double alpha, double power) {
    RawValues v = RawValues()
                      .set("p_reference", p0)
                      .set("difference", delta)
                      .set("alpha", alpha)
                      .set("power_target", power);
    // The rejecting side is not entered: under equality it follows the sign of delta, so these
    // designs, all with a positive difference, reject in the upper tail.
    return choose(v, "tails", "one_sided");
}

// Checks the size alone, one fixture for each printed row.
void add_ruda(std::vector<Fixture>& out) {
    struct Row {
        std::string_view id;
        double p0, delta, alpha, power;
        int n;
    };
    // The last row has p₁ = 0.8 + 0.2 = 1, where the power is 1 as soon as any count rejects. Its
    // size is therefore the first n with 0.8ⁿ ≤ 0.05: 0.8¹³ is 0.055 and 0.8¹⁴ is 0.044, hence 14.
    constexpr std::array<Row, 8> rows = {{
        {"ruda-table-5.1-p0-0.10-80", 0.1, 0.15, 0.05, 0.8, 40},
        {"ruda-table-5.1-p0-0.10-90", 0.1, 0.15, 0.05, 0.9, 55},
        {"ruda-table-5.1-p0-0.30-80", 0.3, 0.15, 0.05, 0.8, 67},
        {"ruda-table-5.1-p0-0.65-90", 0.65, 0.15, 0.05, 0.9, 75},
        {"ruda-table-5.1-alpha-0.10-p0-0.20-80", 0.2, 0.15, 0.1, 0.8, 44},
        {"ruda-5.1.3-example-p0-0.10-p1-0.30", 0.1, 0.2, 0.05, 0.8, 25},
        {"ruda-table-5.2-p0-0.50-90", 0.5, 0.2, 0.05, 0.9, 53},
        {"ruda-table-5.2-p0-0.80-80", 0.8, 0.2, 0.05, 0.8, 14},
    }};
    for (const Row& r : rows) {
        out.push_back(example::sized(
            {std::string(r.id),
             "Ruda, Vodi, Vazu & Zodovazozo 2017, §5.1, Tables 5.1-5.2 (one-sided binomial test)",
             "p₀ " + num(r.p0) + " against p₁ " + num(r.p0 + r.delta) + ", one-sided alpha " +
                 num(r.alpha) + ", power " + num(r.power) + " => " + num(r.n)},
            {}, one_sided(r.p0, r.delta, r.alpha, r.power), r.n, std::string(axis)));
    }
}

void add_gpower(std::vector<Fixture>& out) {
    // Gives the number of participants and asks for the power, so the one_sided helper, which sets
    // a target power, does not fit.
    RawValues v = RawValues()
                      .set("p_reference", 0.65)
                      .set("difference", 0.15)
                      .set("alpha", 0.05)
                      .set("participants", 20);
    // The tolerance is half a unit in the sixth decimal, the last one the source prints.
    out.push_back(expecting(
        {"gpower-4.3-post-hoc-power", "G*Power 3.1 manual, §4.3 (exact binomial, one-sided)",
         "π₀ 0.65, effect 0.15, one-sided alpha 0.05, N 20 => reject at 17 of "
         "20, power 0.411449, actual alpha 0.044376"},
        InferenceTarget::power, {}, choose(v, "tails", "one_sided"), "power", 0.411449, 0.0000005));
}

// Each design checked four ways: its size, its upper critical count, and the
// power and realised size the source prints for it.
void add_pass_120(std::vector<Fixture>& out) {
    struct Row {
        std::string_view id;
        double p1;
        int n, critical;
        // The achieved power as printed, not the target, which is 0.8 for every row.
        double power, actual_alpha;
    };
    // The p₁ 0.6 row can be followed by hand: with 4 participants rejecting at 2, the power is 1 −
    // 0.4⁴ − 4·0.6·0.4³ = 0.8208, printed as 0.821. Three participants would reach only 0.648.
    constexpr std::array<Row, 7> rows = {{
        {"pass-120-ex1-p1-0.1", 0.1, 169, 14, 0.806, 0.045},
        {"pass-120-ex1-p1-0.2", 0.2, 27, 4, 0.818, 0.044},
        {"pass-120-ex1-p1-0.3", 0.3, 14, 3, 0.839, 0.03},
        {"pass-120-ex1-p1-0.4", 0.4, 7, 2, 0.841, 0.044},
        {"pass-120-ex1-p1-0.5", 0.5, 5, 2, 0.813, 0.023},
        {"pass-120-ex1-p1-0.6", 0.6, 4, 2, 0.821, 0.014},
        {"pass-120-ex1-p1-0.7", 0.7, 4, 2, 0.916, 0.014},
    }};
    const std::string source =
        "PASS chapter 120, Single-Stage Phase II Clinical Trials (A'Hern "
        "2001's tables)";
    for (const Row& r : rows) {
        const std::string description = "p₀ 0.05 v p₁ " + num(r.p1) + ", α 0.05, power 0.80 => N " +
                                        num(r.n) + ", R + 1 " + num(r.critical) +
                                        ", actual power " + num(r.power) + ", actual α " +
                                        num(r.actual_alpha);
        // The method takes a difference, so p₁ goes in as p₁ − 0.05 and is added back to p₀ when
        // the rates are read.
        const RawValues v = one_sided(0.05, r.p1 - 0.05, 0.05, 0.8);
        const std::string id(r.id);
        // Each call appends one fixture that repeats the whole computation and compares a single
        // output. The key is added to the id to keep the four apart, and the inputs are cloned so
        // that each fixture owns its own.
        const auto check = [&](std::string_view key, double expected, double tolerance) {
            out.push_back(expecting({id + "-" + std::string(key), source, description},
                                    InferenceTarget::sample_size, {}, v.clone(), std::string(key),
                                    expected, tolerance));
        };
        // Counts have to match exactly, while the two probabilities below are allowed slightly
        // more than half a unit in the third printed decimal.
        check("participants", r.n, 0);
        check("critical_count_upper", r.critical, 0);
        check("power", r.power, 0.0006);
        check("actual_alpha", r.actual_alpha, 0.0006);
    }
}

void add_machin_17_1(std::vector<Fixture>& out) {
    struct Row {
        std::string_view id;
        // Here the power is the design's target and goes into the inputs, unlike the printed power
        // in the rows of add_pass_120.
        double p0, p_new, alpha, power;
        // Two neighbouring integers in the source's order, size before critical count; swapped
        // values would still compile.
        int n, critical;
    };
    constexpr std::array<Row, 4> rows = {{
        {"machin-17.1-0.50-0.65-90", 0.5, 0.65, 0.05, 0.9, 93, 55},
        {"machin-17.1-0.20-0.40-90", 0.2, 0.4, 0.05, 0.9, 47, 15},
        {"machin-17.1-0.10-0.30-a01-80", 0.1, 0.3, 0.01, 0.8, 37, 9},
        {"machin-17.1-0.70-0.90-a01-90", 0.7, 0.9, 0.01, 0.9, 53, 45},
    }};
    for (const Row& r : rows) {
        const std::string description = "π₀ " + num(r.p0) + " v π_New " + num(r.p_new) + ", α " +
                                        num(r.alpha) + ", power " + num(r.power) + " => N " +
                                        num(r.n) + ", C " + num(r.critical);
        // The source gives the new rate itself, so the difference is taken here: 0.65 − 0.5 = 0.15
        // in the first row.
        const RawValues v = one_sided(r.p0, r.p_new - r.p0, r.alpha, r.power);
        const std::string source =
            "Machin, Campbell, Tan & Tan 2018, Table 17.1 (Fleming–A'Hern single-stage design)";
        out.push_back(expecting({std::string(r.id) + "-participants", source, description},
                                InferenceTarget::sample_size, {}, v.clone(), "participants", r.n,
                                0));
        out.push_back(expecting({std::string(r.id) + "-critical_count_upper", source, description},
                                InferenceTarget::sample_size, {}, v.clone(), "critical_count_upper",
                                r.critical, 0));
    }
}

// Width by width, and within a width by increasing proportion.
void add_pass_115(std::vector<Fixture>& out) {
    constexpr std::array<double, 3> widths = {0.04, 0.06, 0.1};
    constexpr std::array<double, 5> proportions = {0.1, 0.2, 0.3, 0.4, 0.5};
    // Indexed by width, then by proportion, so the rows and columns must keep the order of the two
    // arrays above: sizes[0][1] = 1585 belongs to width 0.04 and proportion 0.2.
    constexpr std::array<std::array<int, 5>, 3> sizes = {{
        {914, 1585, 2065, 2353, 2449},
        {417, 715, 928, 1056, 1098},
        {158, 264, 341, 387, 402},
    }};
    for (std::size_t w = 0; w < widths.size(); ++w) {
        for (std::size_t i = 0; i < proportions.size(); ++i) {
            const double p = proportions[i];
            const int n = sizes[w][i];
            RawValues v = RawValues()
                              .set("p_reference", 0.5)
                              .set("p_treatment", p)
                              .set("alpha", 0.05)
                              .set("half_width_target", widths[w] * 0.5)
                              .select_variant("effect", "proportion");
            // The inputs are built afresh on each pass, so they can be moved into the fixture
            // without a clone.
            out.push_back(
                example::precise({"pass-115-ex1-w" + num(widths[w]) + "-p" + num(p),
                                  "PASS chapter 115, Example 1 (printed p. 115-5)",
                                  "two-sided 95% Clopper–Pearson interval no wider than " +
                                      num(widths[w]) + " at an anticipated proportion of " +
                                      num(p) + " => " + num(n) + " participants"},
                                 {}, std::move(v), n, std::string(axis)));
        }
    }
}

}  // namespace

std::vector<Fixture> OneProportionExact::fixtures() const {
    std::vector<Fixture> out;
    // The sum of what the calls below append: 8 + 1 + 7·4 + 4·2 + 3·5 = 60. It only spares
    // reallocations, so a further row would not break anything.
    out.reserve(60);
    add_ruda(out);
    add_gpower(out);
    add_pass_120(out);
    add_machin_17_1(out);
    add_pass_115(out);
    return examples::runnable(std::move(out));
}

}  // namespace sorvelt::proportions
