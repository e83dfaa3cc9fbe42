// The published worked examples of "variance-ratio": Ruda's non-inferiority
// size, PASS's equivalence example and hand calculation, PASS's intervals for
// the ratio by width and by relative error, and the cells of PASS's tables
// of F tests under each frame, each run as a full computation by the
// catalogue's validation.

#include <array>
#include <cstdint>
#include <string>

#include "core/base/saturate.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/variances/pass_cells.hpp"
#include "methods/variances/ratio/ratio.hpp"

namespace sorvelt::variances {
namespace {

using example::choose;
using example::num;

// A std::string copy of the constexpr axis name, for use as a key in the values and fixtures
// below. It is built at program start, so no static initialiser in another source file may call
// ratio_examples().
const std::string axis(ratio::size_axis);

// std::to_string on a double would print 1033 as 1033.000000, so the size goes through an integer
// first.
std::string whole(double n) {
    return std::to_string(saturate_cast<long long>(n));
}

// The variant is selected along with the value, so that the effect is read from variance_ratio and
// not from another way of stating it.
RawValues on_ratio(double rho) {
    RawValues v = RawValues().set("variance_ratio", rho);
    v.select_variant("effect", "variance_ratio");
    return v;
}

void add_ruda(std::vector<Fixture>& out) {
    // The ratio is 0.55 / 0.75, and the margin 1.1 is on the same standard deviation scale.
    // Squared they are about 0.5378 and 1.21, the figures of two variance-ratio cells in add_table
    // that also expect 40.
    RawValues v = RawValues()
                      .set("alpha", 0.05)
                      .set("power_target", 0.8)
                      .set("sd_ratio", 0.7333333333333334)
                      .set("margin", 1.1);
    v.select_variant("effect", "sd_ratio");
    out.push_back(example::sized(
        {"ruda-9.4.1.4-noninferiority",
         "Ruda, Vodi, Vazu & Zodovazozo 2017, §9.4.1.4 (printed p. 220)",
         "σ_TT 0.55 against σ_TR 0.75, non-inferiority margin δ 1.1, 80% power at 5% => 40 per "
         "arm"},
        {"frame"}, choose(v, "frame", "non_inferiority"), 40, axis));
}

// The one margin of 1.5 stands for both limits, 1/1.5 and 1.5. Neither a size nor a power target
// is set; the caller adds whichever the example starts from.
RawValues equivalence(double rho) {
    RawValues v = on_ratio(rho).set("alpha", 0.05).set("margin", 1.5);
    return choose(v, "frame", "equivalence");
}

void add_equivalence(std::vector<Fixture>& out) {
    struct Row {
        double rho, n, power;
    };
    // Sizes grow as the true ratio nears a limit: 266 at 1.0, but 1675 at 1.3, close to 1.5.
    constexpr std::array<Row, 6> rows = {{{0.8, 1033, 0.9002},
                                          {0.9, 383, 0.9001},
                                          {1.0, 266, 0.9009},
                                          {1.1, 360, 0.9004},
                                          {1.2, 690, 0.9001},
                                          {1.3, 1675, 0.9}}};
    const std::string source = "PASS chapter 139, Example 1 (printed p. 139-4)";
    // Each row is run in both directions, power to size and size to power, so an error in the
    // search for a size can be told from one in the power itself.
    for (const Row& r : rows) {
        out.push_back(
            example::sized({"pass-139-ex1-r" + num(r.rho) + "-size", source,
                            "equivalence limits 1/1.5 and 1.5 on the variance ratio, "
                            "true ratio " +
                                num(r.rho) + ", 90% power => " + whole(r.n) + " per group"},
                           {"frame"}, equivalence(r.rho).set("power_target", 0.9), r.n, axis));
        // The powers are printed to four decimals, so rounding alone can put them off by 5e-5; the
        // tolerance sits just above that.
        out.push_back(example::expecting(
            {"pass-139-ex1-r" + num(r.rho) + "-power", source,
             "the same design at " + whole(r.n) + " per group => power " + num(r.power)},
            InferenceTarget::power, {"frame"}, equivalence(r.rho).set(axis, r.n), "power", r.power,
            6e-5));
    }
    // This power is given to eight decimals, which allows a far tighter tolerance than the rows
    // above for the same design at 266.
    out.push_back(
        example::expecting({"pass-139-ex2-hand", "PASS chapter 139, Example 2 (printed p. 139-7)",
                            "hand calculation: 266 per group at a true ratio of 1 => 0.90094805"},
                           InferenceTarget::power, {"frame"}, equivalence(1.0).set(axis, 266),
                           "power", 0.90094805, 1e-7));
}

// The reference variance comes before the test variance, while the descriptions below name the
// test variance first: "variances 5 and 10" is passed as 10, 5 and means a ratio of 0.5.
RawValues on_variances(double alpha, double reference, double test, double width) {
    RawValues v = RawValues()
                      .set("alpha", alpha)
                      .set("variance_control", reference)
                      .set("variance_treatment", test)
                      .set("interval_width", width);
    v.select_variant("effect", "variance_treatment");
    return v;
}

void add_widths(std::vector<Fixture>& out) {
    struct Row {
        double confidence, width, n;
    };
    // Confidence, full interval width and size per group. Widths are full widths, whereas
    // VarianceRatio::half_width returns half of one.
    constexpr std::array<Row, 14> rows = {{{0.95, 0.2, 392},
                                           {0.95, 0.3, 178},
                                           {0.95, 0.4, 104},
                                           {0.95, 0.5, 69},
                                           {0.95, 0.6, 50},
                                           {0.95, 0.7, 39},
                                           {0.95, 0.8, 31},
                                           {0.99, 0.2, 675},
                                           {0.99, 0.3, 307},
                                           {0.99, 0.4, 178},
                                           {0.99, 0.5, 118},
                                           {0.99, 0.6, 85},
                                           {0.99, 0.7, 65},
                                           {0.99, 0.8, 53}}};
    // The table holds confidence but the method takes alpha, hence 1 − 0.95 = 0.05 for the first
    // rows.
    for (const Row& r : rows) {
        out.push_back(
            example::precise({"pass-656-ex1-conf" + num(r.confidence) + "-w" + num(r.width),
                              "PASS chapter 656, Example 1 (printed p. 656-4)",
                              "variances 5 and 10, " + num(r.confidence * 100) +
                                  "% interval for the ratio of width " + num(r.width) + " => " +
                                  whole(r.n) + " per group"},
                             {}, on_variances(1 - r.confidence, 10, 5, r.width), r.n, axis));
    }
    // Kept out of the table because its variances differ: here the test product is the more
    // variable one, with a ratio of 8/3.
    out.push_back(example::precise(
        {"pass-656-ex2-sachs",
         "Sachs 1984 p. 261, as PASS chapter 656 Example 2 reproduces it (printed p. 656-7)",
         "variances 8 and 3, 90% interval of width 4.56 => 20 per group"},
        {}, on_variances(1 - 0.9, 3, 8, 4.56), 20, axis));
}

// The error goes in under half_width_target, the key that VarianceRatio::half_width checks, so r
// must stay below 1. Without the criterion, the same number would be read as half an interval's
// width.
RawValues relative_error(double alpha, double r) {
    RawValues v = RawValues().set("alpha", alpha).set("half_width_target", r);
    v.select_variant("precision", "half_width");
    return choose(v, "criterion", "relative_error");
}

void add_relative_errors(std::vector<Fixture>& out) {
    // Pairs of relative error and size. No variances are given, because the coverage does not
    // depend on the true ratio.
    constexpr std::array<std::array<double, 2>, 5> rows = {
        {{0.05, 6154}, {0.1, 1544}, {0.15, 690}, {0.2, 392}, {0.25, 253}}};
    for (const auto& [r, n] : rows) {
        out.push_back(example::precise(
            {"pass-657-ex1-r" + num(r), "PASS chapter 657, Example 1 (printed p. 657-3)",
             "95% confidence that the estimated ratio is within " + num(r) +
                 " of the true ratio => " + whole(n) + " per group"},
            {}, relative_error(0.05, r), n, axis));
    }
    // Runs a coverage calculation backwards: the confidence reached at 200 per group becomes the
    // target, with alpha about 0.1578. Its digits matter, since a confidence rounded up to 0.85
    // would ask for more than 200.
    out.push_back(example::precise(
        {"pass-657-ex2-direct", "PASS chapter 657, Example 2 (printed p. 657-6)",
         "confidence 0.8421668897 that the estimated ratio is within 0.2 of                        "
         "   the true ratio => 200 per group, the direct calculation's size"},
        {}, relative_error(1 - 0.8421668897, 0.2), 200, axis));
}

void add_table(std::vector<Fixture>& out) {
    // r0 is the margin for "ni" and "sm"; for the tails codes it appears only in the label.
    // expected is a size when power_target is above 0 and a power when it is 0.
    struct Cell {
        std::uint16_t chapter;
        const char* code;
        double r0, r1, power_target, expected;
    };
    // Some rows check each other. Two-sided 0.8 and 1.25 are reciprocals and both need 847. In the
    // margin rows the size follows r1 / r0, so "ni" 1.2 / 1.5 and "sm" 0.6 / 0.75, both 0.8, share
    // 690.
    constexpr std::array<Cell, 20> cells = {{
        {134, "=2", 1, 0.5, 0.9, 90},     {134, "=2", 1, 0.8, 0.9, 847},
        {134, "=2", 1, 0.9, 0.9, 3789},   {134, "=2", 1, 1.111, 0.9, 3796},
        {134, "=2", 1, 1.25, 0.9, 847},   {134, "=2", 1, 2, 0.9, 90},
        {134, "=1", 1, 4, 0.99, 36},      {136, "ni", 1.21, 0.53777778, 0.8, 40},
        {137, "ni", 1.5, 0.8, 0.9, 89},   {137, "ni", 1.5, 0.9, 0.9, 134},
        {137, "ni", 1.5, 1.0, 0.9, 211},  {137, "ni", 1.5, 1.2, 0.9, 690},
        {137, "ni", 1.5, 1.3, 0.9, 1675}, {137, "ni", 1.21, 0.5377778, 0.8, 40},
        {138, "sm", 0.75, 0.2, 0.9, 22},  {138, "sm", 0.75, 0.3, 0.9, 43},
        {138, "sm", 0.75, 0.4, 0.9, 89},  {138, "sm", 0.75, 0.5, 0.9, 211},
        {138, "sm", 0.75, 0.6, 0.9, 690}, {138, "sm", 0.75, 0.5, 0, 0.9505},
    }};
    // The index becomes part of the id and runs across chapters, from pass-134-cell-0 to
    // pass-138-cell-19. A row inserted in the middle renames every later example, so new rows
    // belong at the end.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& c = cells[i];
        RawValues v = on_ratio(c.r1).set("alpha", 0.05);
        // Must come before the pass_cell call, which moves v away and needs the frame already in
        // it.
        std::vector<std::string> modifiers = pass_frame(v, c.code, c.r0);
        const std::string label = std::string(c.code) + " R0 " + num(c.r0) + ", R1 " + num(c.r1);
        const bool sized = c.power_target > 0;
        // A sized row passes its expected size and a power of 0 that goes unused. The last row has
        // no target, so it passes 266 as the size and 0.9505 as the power, the one case where the
        // 5e-5 tolerance counts.
        out.push_back(pass_cell("pass-" + std::to_string(c.chapter) + "-cell-" + std::to_string(i),
                                c.chapter, label, std::move(v), c.power_target,
                                sized ? c.expected : 266, sized ? 0 : c.expected, 5e-5,
                                std::move(modifiers), axis));
    }
}

}  // namespace

// The order of these calls is the order of the examples, so a new group should go where its source
// belongs.
std::vector<Fixture> ratio_examples() {
    std::vector<Fixture> out;
    add_ruda(out);
    add_equivalence(out);
    add_widths(out);
    add_relative_errors(out);
    add_table(out);
    return out;
}

std::vector<Fixture> VarianceRatio::fixtures() const {
    return ratio_examples();
}

}  // namespace sorvelt::variances
