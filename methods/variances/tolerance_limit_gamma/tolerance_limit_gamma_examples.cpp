// The published worked examples of "tolerance-limit-gamma": PASS's sizes and
// factors for exponential (chapter 832) and gamma (chapter 833) data, its
// exceedance probabilities and factors at given sizes, Guenther's examples
// through PASS, and Guenther's 1972 Example 4.1 for a lower and an upper
// limit, each run as a full computation by the catalogue's validation.

#include <array>
#include <string>

#include "methods/shared/published_example.hpp"
#include "methods/variances/tolerance_limit_gamma/tolerance_limit_gamma.hpp"

namespace sorvelt::variances {
namespace {

using example::num;

// Initialised from a compile-time constant, so it does not depend on the order in which other
// files' globals are set up.
const std::string axis(tolerance_gamma::size_axis);

// R, P 0.9, δ, 95% confidence (α as 1 − 0.95 computes it), α′ 0.05, a lower limit.
RawValues base(double shape, double margin) {
    // The power target is 1 − α′, so 0.95 stands for α′ 0.05. It stays in place for the examples
    // that fix the size and compute the power.
    RawValues v = RawValues()
                      .set("gamma_shape", shape)
                      .set("population_coverage", 0.9)
                      .set("coverage_margin", margin)
                      .set("alpha", 1 - 0.95)
                      .set("power_target", 0.95);
    return example::choose(v, "limit", "lower");
}

// Any chapter other than 832 is titled as gamma data, so a third chapter would need a case of its
// own.
std::string source(int chapter) {
    return "PASS chapter " + std::to_string(chapter) + ", Tolerance Intervals for " +
           (chapter == 832 ? "Exponential" : "Gamma") + " Data";
}

// One published row that solves for the size: the margin δ going in, the size and the factor k at
// that size coming out.
struct Sized {
    double margin, n, k;
};
// One published row at a given size, with δ fixed at 0.025: exceedance is the printed α′, the
// complement of the power.
struct AtSize {
    double n, exceedance, k;
};

// Appends 22 examples: a size and a factor for each of the three margins, then an α′ and a factor
// for each of the eight sizes. The tests look examples up by position, so the order of the loops
// and of the two pushes in each matters. The ids are built from the row's numbers, as in
// "pass-832-ex1-d0.01-size", so two rows with the same margin or size would clash.
void add_chapter(std::vector<Fixture>& out, int chapter, double shape,
                 const std::array<Sized, 3>& sized, const std::array<AtSize, 8>& at_sizes) {
    const std::string id = "pass-" + std::to_string(chapter);
    for (const Sized& r : sized) {
        out.push_back(
            example::sized({id + "-ex1-d" + num(r.margin) + "-size", source(chapter),
                            "Example 1: lower limit, R " + num(shape) + ", P 0.9, 95%, δ " +
                                num(r.margin) + ", α′ 0.05 => " + num(r.n) + ", k " + num(r.k)},
                           {}, base(shape, r.margin), r.n, axis));
        // Solves for the size again and compares the factor found there. The tolerance is half a
        // unit in the fourth decimal, the last one printed: 0.0998 accepts 0.09975 to 0.09985.
        out.push_back(example::expecting({id + "-ex1-d" + num(r.margin) + "-k", source(chapter),
                                          "Example 1: R " + num(shape) + ", δ " + num(r.margin) +
                                              " => k " + num(r.k) + " at " + num(r.n)},
                                         InferenceTarget::sample_size, {}, base(shape, r.margin),
                                         "tolerance_factor", r.k, 0.00005));
    }
    for (const AtSize& r : at_sizes) {
        const std::string description = "Example 2: lower limit, R " + num(shape) +
                                        ", P 0.9, 95%, δ 0.025, N " + num(r.n) + " => α′ " +
                                        num(r.exceedance) + ", k " + num(r.k);
        RawValues v = base(shape, 0.025);
        // Here the size is an input, so the run's target is the power and both checks read derived
        // rows at that size.
        v.set(axis, r.n);
        // α′ is printed to three decimals, hence a tolerance ten times wider than the factor's.
        out.push_back(example::expecting(
            {id + "-ex2-n" + num(r.n) + "-alpha-prime", source(chapter), description},
            InferenceTarget::power, {}, v, "coverage_exceedance", r.exceedance, 0.0005));
        out.push_back(
            example::expecting({id + "-ex2-n" + num(r.n) + "-k", source(chapter), description},
                               InferenceTarget::power, {}, v, "tolerance_factor", r.k, 0.00005));
    }
}

// Appends seven examples, three quoted through PASS and four from the 1972 paper. The margins are
// the differences from P 0.9: a bound of 0.95 is entered as δ 0.05 and one of 0.99 as δ 0.09.
void add_guenther(std::vector<Fixture>& out) {
    out.push_back(example::sized(
        {"pass-832-ex3-guenther-size", source(832),
         "Example 3 (Guenther 1977, p. 181): exponential lower limit, P 0.9, 95%, P + δ 0.95, α′ "
         "0.05 => 22"},
        {}, base(1, 0.05), 22, axis));
    out.push_back(example::sized(
        {"pass-833-ex3-guenther-size", source(833),
         "Example 3 (Guenther 1972, p. 323): lower limit, R 2.5, P 0.9, 95%, P + δ 0.99, α′ 0.05 "
         "=> 4"},
        {}, base(2.5, 0.09), 4, axis));
    // The factor at 4 observations is 4·1.6103/31.410 ≈ 0.20507, which lies within 0.00005 of
    // 0.2051 but not of the 0.2050 in the paper.
    out.push_back(example::expecting(
        {"pass-833-ex3-guenther-k", source(833), "Example 3: k => 0.2051 (Guenther prints 0.2050)"},
        InferenceTarget::sample_size, {}, base(2.5, 0.09), "tolerance_factor", 0.2051, 0.00005));
    struct Row {
        const char* limit;
        // The tolerance is held per row, since the two printed factors differ in how close they
        // are to the computed ones.
        double n, k, tolerance;
    };
    // The lower factor gets 0.0001 because the computed 0.20507 is about 0.00007 from the printed
    // value; half a unit in the fourth decimal would refuse it. The upper factor is printed to
    // three decimals, so 0.0005 is half a unit there.
    constexpr std::array<Row, 2> rows = {
        {{"lower", 4, 0.205, 0.0001}, {"upper", 19, 2.387, 0.0005}}};
    const std::string from =
        "Guenther 1972, Naval Res Logist Q 19:309-333, Example 4.1 (printed p. 323)";
    for (const Row& r : rows) {
        RawValues v = base(2.5, 0.09);
        // Replaces the "lower" that base has already set; v is changed in place, so the result of
        // the call is not needed.
        example::choose(v, "limit", r.limit);
        const std::string opening = std::string(r.limit) +
                                    " limit, gamma r 5 (shape 2.5), β₀ 0.90 at γ₀ 0.95, "
                                    "Pr(coverage ≥ 0.99) ≤ 0.05 => ";
        const std::string id = "guenther-1972-ex4.1-" + std::string(r.limit);
        // Both examples share v: the first checks the size solved for, the second the factor at
        // that size.
        out.push_back(example::sized({id + "-size", from, opening + num(r.n) + " observations"}, {},
                                     v, r.n, axis));
        out.push_back(example::expecting({id + "-k", from, opening + "k " + num(r.k)},
                                         InferenceTarget::sample_size, {}, v, "tolerance_factor",
                                         r.k, r.tolerance));
    }
}

}  // namespace

// Builds a new list on each call, in a fixed order: chapter 832 at indices 0 to 21, chapter 833 at
// 22 to 43, Guenther's examples from 44 on.
std::vector<Fixture> tolerance_limit_gamma_examples() {
    std::vector<Fixture> out;
    // The two tables support each other: the margin 0.025 needs 120 observations, and the row for
    // 120 in the second table has α′ 0.05 and the same factor, 0.0912.
    add_chapter(out, 832, 1, {{{0.01, 883, 0.0998}, {0.025, 120, 0.0912}, {0.05, 22, 0.0767}}},
                {{{60, 0.234, 0.0863},
                  {80, 0.142, 0.0885},
                  {100, 0.085, 0.0901},
                  {120, 0.05, 0.0912},
                  {140, 0.029, 0.0922},
                  {160, 0.016, 0.093},
                  {180, 0.009, 0.0936},
                  {200, 0.005, 0.0941}}});
    // For a shape of 5 the size 267 at δ 0.025 falls between the rows for 250 and 300, whose α′ of
    // 0.061 and 0.033 lie on either side of 0.05.
    add_chapter(out, 833, 5, {{{0.01, 1929, 0.4785}, {0.025, 267, 0.4654}, {0.05, 49, 0.4394}}},
                {{{50, 0.576, 0.4398},
                  {100, 0.349, 0.4527},
                  {150, 0.202, 0.4586},
                  {200, 0.113, 0.4622},
                  {250, 0.061, 0.4647},
                  {300, 0.033, 0.4665},
                  {350, 0.017, 0.468},
                  {400, 0.009, 0.4691}}});
    add_guenther(out);
    return out;
}

std::vector<Fixture> ToleranceLimitGamma::fixtures() const {
    return tolerance_limit_gamma_examples();
}

}  // namespace sorvelt::variances
