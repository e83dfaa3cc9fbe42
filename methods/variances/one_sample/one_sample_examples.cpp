// The published worked examples of "variance-one-sample": Zar's test of a
// variance, PASS's intervals for a variance and a standard deviation (by
// width, relative error and tolerance probability) and PASS's table of
// chi-square tests, each run as a full computation by the catalogue's
// validation.

#include <array>
#include <string>

#include "core/base/saturate.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/variances/one_sample/one_sample.hpp"

namespace sorvelt::variances {
namespace {

using example::choose;
using example::num;

// Turns tables of printed figures into fixtures: a set of raw inputs, a target to solve for and
// the figure the result must match. Add functions append to one shared vector, so the order in
// which one_sample_examples calls them, and the row order inside them, fix a fixture's position,
// which the method's test reads by index. Interval sizes go through precision, while the
// chi-square test rows go to example::sized or example::expecting directly. Inputs are built as a
// user would enter them, as a variance or a whole width and not as the canonical log ratio, so the
// conversions are exercised too.
constexpr std::string_view axis = one_sample::size_axis;

// Goes through an integer because std::to_string on a double would print 28 as 28.000000. A
// fraction would be cut off, so widths such as 23.91244 must not be passed here.
std::string whole(double n) {
    return std::to_string(saturate_cast<long long>(n));
}

// The empty braces leave the modifiers empty, and n is the expected number of participants,
// matched with no tolerance: a result of 27 or 29 fails where 28 is printed.
Fixture precision(example::Texts texts, RawValues values, double n) {
    return example::precise(std::move(texts), {}, std::move(values), n, std::string(axis));
}

void add_zar(std::vector<Fixture>& out) {
    // Builds fresh inputs on every call, so the power target of the first fixture does not leak
    // into the power rows, where the sample size is an input.
    const auto test = [] {
        RawValues v =
            RawValues().set("variance_null", 1.5).set("variance", 2.6898).set("alpha", 0.05);
        // choose changes v in place and its result can be returned as well; other builders below
        // rely on the first effect and drop the result.
        return choose(v, "tails", "one_sided");
    };
    // The variance ratio is 2.6898 / 1.5 ≈ 1.793, above 1, so this is a test for a larger
    // variance.
    out.push_back(example::sized({"zar-7.11-sample-size", "Zar 1999, Example 7.11 (printed p. 113)",
                                  "H0: σ² ≤ 1.50 sec² against s² 2.6898, one-tailed α 0.05, 90% "
                                  "power => 51"},
                                 {}, test().set("power_target", 0.9), 51, std::string(axis)));
    // Here the size goes in and the power comes out. The tolerance of 0.005 is half a unit of the
    // second decimal, which is as far as these powers are given. It is nearly used up at n = 40:
    // the chapter 650 table below has 0.83517 for the same test, 0.00483 away from 0.84.
    for (const auto& [n, power] :
         std::array<std::pair<double, double>, 2>{{{8, 0.35}, {40, 0.84}}}) {
        out.push_back(example::expecting(
            {"zar-7.12-power-n" + whole(n), "Zar 1999, §7.12 (printed p. 114)",
             "the same test at n = " + whole(n) + " => power " + num(power) +
                 " (Zar's exact value in his footnote)"},
            InferenceTarget::power, {}, test().set(std::string(axis), n), "power", power, 0.005));
    }
}

// One interval row: the confidence as a fraction, the whole width (not its half) and the expected
// size. The sizes are doubles because the fixtures compare doubles.
struct WidthRow {
    double confidence;
    double width;
    double n;
};

void add_variance_widths(std::vector<Fixture>& out) {
    // Rows come in pairs of 95% and 99% at one width. Size grows with confidence and falls with
    // width: at width 30 it goes from 28 to 46, and at 95% it drops from 28 to 14 as the width
    // goes from 30 to 50.
    constexpr std::array<WidthRow, 10> rows = {{{0.95, 30, 28},
                                                {0.99, 30, 46},
                                                {0.95, 35, 22},
                                                {0.99, 35, 36},
                                                {0.95, 40, 19},
                                                {0.99, 40, 30},
                                                {0.95, 45, 16},
                                                {0.99, 45, 26},
                                                {0.95, 50, 14},
                                                {0.99, 50, 23}}};
    for (const WidthRow& r : rows) {
        // No variant is selected, because the schema's defaults already read "variance" for the
        // effect and "width" for the precision. Changing either default would make these rows
        // ignore the values set here.
        RawValues v = RawValues()
                          .set("alpha", 1 - r.confidence)
                          .set("interval_width", r.width)
                          .set("variance", 24);
        out.push_back(precision(
            {"pass-651-ex1-conf" + num(r.confidence) + "-w" + whole(r.width),
             "PASS chapter 651, Example 1 (printed p. 651-3)",
             "variance 24, " + num(r.confidence * 100) + "% two-sided interval of width " +
                 whole(r.width) + " => n " + whole(r.n)},
            choose(v, "scale", "variance"), r.n));
    }
    // Stays out of the table because its variance is not 24 and whole() would show the width
    // 23.91244 as 23.
    RawValues zar =
        RawValues().set("alpha", 1 - 0.95).set("interval_width", 23.91244).set("variance", 18.0388);
    out.push_back(precision({"pass-651-ex2-zar",
                             "Zar 1984 p. 115, as PASS chapter 651 Example 2 reproduces it "
                             "(printed p. 651-6)",
                             "variance 18.0388, 95% interval of width 23.91244 => 25"},
                            choose(zar, "scale", "variance"), 25));
}

// Relative-error rows at a confidence, on the variance or the SD scale.
RawValues relative_error(double alpha, double r, std::string_view scale) {
    // The relative error has no field of its own: r travels in half_width_target, and the
    // criterion chosen below decides that it is read as an error and not as half a width.
    RawValues v = RawValues().set("alpha", alpha).set("half_width_target", r);
    // Needed because the precision group starts on "width", which reads interval_width, a value
    // that is not set here.
    v.select_variant("precision", "half_width");
    choose(v, "scale", scale);
    return choose(v, "criterion", "relative_error");
}

void add_variance_relative_errors(std::vector<Fixture>& out) {
    // The size goes roughly with 1/r²: halving r from 0.1 to 0.05 takes n from 769 to 3074, about
    // four times as many. No variance is entered, since the relative error of s² does not depend
    // on σ².
    constexpr std::array<std::array<double, 2>, 5> rows = {
        {{0.05, 3074}, {0.1, 769}, {0.15, 342}, {0.2, 192}, {0.25, 123}}};
    for (const auto& [r, n] : rows) {
        out.push_back(
            precision({"pass-653-ex1-r" + num(r), "PASS chapter 653, Example 1 (printed p. 653-3)",
                       "95% confidence that s² is within " + num(r) + " of σ² => n " + whole(n)},
                      relative_error(1 - 0.95, r, "variance"), n));
    }
}

void add_variance_tolerance(std::vector<Fixture>& out) {
    // Pairs of tolerance probability and size. Asking for more certainty that the width is met
    // costs participants: 641 at 0.7 but 1658 at 0.95, for the same width of 10.
    constexpr std::array<std::array<double, 2>, 6> rows = {
        {{0.7, 641}, {0.75, 722}, {0.8, 827}, {0.85, 973}, {0.9, 1200}, {0.95, 1658}}};
    for (const auto& [p, n] : rows) {
        RawValues v = RawValues()
                          .set("alpha", 1 - 0.95)
                          .set("interval_width", 10)
                          .set("variance", 35.4)
                          .set("tolerance_probability", p);
        choose(v, "scale", "variance");
        // A pilot of 16 enters the calculation as 15 degrees of freedom, which makes the
        // anticipated variance itself uncertain and raises the size above what a known variance
        // would need.
        example::count(v, "pilot_size", 16);
        out.push_back(
            precision({"pass-652-ex1-tp" + num(p), "PASS chapter 652, Example 1 (printed p. 652-3)",
                       "variance 35.4 from a pilot of 16, 95% interval of width 10 met "
                       "with probability " +
                           num(p) + " => n " + whole(n)},
                      v, n));
    }
}

RawValues on_sd(double alpha, double width, double sd) {
    // Two separate settings are needed. The "sd" variant says how the variability is entered, and
    // the scale says what the interval is for. With the first alone the width would be taken as a
    // width on the variance scale.
    RawValues v = RawValues().set("alpha", alpha).set("interval_width", width).set("sd", sd);
    v.select_variant("effect", "sd");
    return choose(v, "scale", "standard_deviation");
}

void add_sd_widths(std::vector<Fixture>& out) {
    // The same pairing of 95% and 99% as in the variance table, with widths now in the units of
    // the SD: width 16 needs 40 participants at 95% and 67 at 99%.
    constexpr std::array<WidthRow, 18> rows = {{{0.95, 16, 40},
                                                {0.99, 16, 67},
                                                {0.95, 17, 36},
                                                {0.99, 17, 60},
                                                {0.95, 18, 32},
                                                {0.99, 18, 54},
                                                {0.95, 19, 30},
                                                {0.99, 19, 49},
                                                {0.95, 20, 27},
                                                {0.99, 20, 45},
                                                {0.95, 21, 25},
                                                {0.99, 21, 41},
                                                {0.95, 22, 23},
                                                {0.99, 22, 38},
                                                {0.95, 23, 22},
                                                {0.99, 23, 35},
                                                {0.95, 24, 20},
                                                {0.99, 24, 33}}};
    for (const WidthRow& r : rows) {
        out.push_back(
            precision({"pass-640-ex1-conf" + num(r.confidence) + "-w" + whole(r.width),
                       "PASS chapter 640, Example 1 (printed p. 640-4)",
                       "SD 34, " + num(r.confidence * 100) + "% two-sided interval of width " +
                           whole(r.width) + " on the SD => n " + whole(r.n)},
                      on_sd(1 - r.confidence, r.width, 34), r.n));
    }
    // Added by hand for the same reason as the Zar interval: whole() would reduce the width 2.9795
    // to 2 in the id and the text.
    out.push_back(precision({"pass-640-ex2-hahn-meeker",
                             "Hahn & Meeker 1991 p. 56, as PASS chapter 640 Example 2 reproduces "
                             "it (printed p. 640-7)",
                             "SD 1.31, 95% interval of width 2.9795 on the SD => 5"},
                            on_sd(1 - 0.95, 2.9795, 1.31), 5));
}

void add_sd_relative_errors(std::vector<Fixture>& out) {
    // Confidence, r and expected size. An error of r on the SD is about 2r on the variance, so r =
    // 0.05 here needs 769, the size that r = 0.1 needs on the variance scale.
    constexpr std::array<std::array<double, 3>, 6> rows = {{{0.95, 0.05, 769},
                                                            {0.95, 0.1, 193},
                                                            {0.95, 0.15, 87},
                                                            {0.95, 0.2, 49},
                                                            {0.95, 0.25, 32},
                                                            {0.8, 0.1, 84}}};
    for (const auto& [confidence, r, n] : rows) {
        // The confidence doubles as the marker of the source: 0.8 is below 0.9 and takes the first
        // text, while the 0.95 rows take the second. A new row under 0.9 would be credited to the
        // first source too.
        const std::string source =
            confidence < 0.9 ? "Greenwood & Sandomire 1950, as PASS chapter 642 Example 2 "
                               "reproduces it (printed p. 642-6)"
                             : "PASS chapter 642, Example 1 (printed p. 642-3)";
        // The id carries the confidence as well as r because r = 0.1 occurs twice, with 193 at 95%
        // and 84 at 80%; r alone would give two fixtures the same id.
        out.push_back(precision({"pass-642-conf" + num(confidence) + "-r" + num(r), source,
                                 num(confidence * 100) + "% confidence that s is within " + num(r) +
                                     " of σ => n " + whole(n)},
                                relative_error(1 - confidence, r, "standard_deviation"), n));
    }
}

void add_sd_tolerance(std::vector<Fixture>& out) {
    constexpr std::array<std::array<double, 2>, 6> rows = {
        {{0.7, 273}, {0.75, 293}, {0.8, 318}, {0.85, 351}, {0.9, 398}, {0.95, 484}}};
    for (const auto& [p, n] : rows) {
        // The 5 is the whole width on the SD scale, so the half-width to reach is 2.5.
        RawValues v = on_sd(1 - 0.95, 5, 25.4).set("tolerance_probability", p);
        example::count(v, "pilot_size", 12);
        out.push_back(
            precision({"pass-641-ex1-tp" + num(p), "PASS chapter 641, Example 1 (printed p. 641-5)",
                       "SD 25.4 from a pilot of 12, 95% interval of width 5 on the SD "
                       "met with probability " +
                           num(p) + " => n " + whole(n)},
                      v, n));
    }
}

// One cell of PASS chapter 650's table: a size for a power target above 0,
// otherwise the power at n.
struct TestCell {
    double null;
    double variance;
    double alpha;
    // Selects the kind of cell: 0 means that the power is what is checked.
    double power_target;
    // The expected answer when a power target is given, otherwise an input.
    double n;
    // Read only when power_target is 0; the sizing cells leave it at 0.
    double power;
};

void add_test_table(std::vector<Fixture>& out) {
    // Collects 7 + 12 + 2 = 21 cells before any fixture is made, since the position in this list
    // becomes the number in the id.
    std::vector<TestCell> cells;
    constexpr std::array<std::array<double, 2>, 7> first = {{{10, 0.14448},
                                                             {50, 0.50556},
                                                             {90, 0.74775},
                                                             {130, 0.88174},
                                                             {170, 0.94785},
                                                             {210, 0.97806},
                                                             {250, 0.99111}}};
    for (const auto& [n, power] : first)
        cells.push_back({42.5, 29.75, 0.05, 0, n, power});
    // One variance serves two neighbouring sizes, at α 0.01 and then 0.05, so sizes must stay
    // twice as long as variances. Index 3 gives variance 0.3 (3 / 2 = 1), α 0.05 and size 15.
    constexpr std::array<double, 6> variances = {0.2, 0.3, 0.4, 0.5, 0.6, 0.7};
    constexpr std::array<double, 12> sizes = {14, 9, 22, 15, 36, 23, 60, 39, 107, 69, 214, 139};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        cells.push_back({1.0, variances[i / 2], i % 2 == 0 ? 0.01 : 0.05, 0.9, sizes[i], 0});
    }
    // The same test as in add_zar at n = 40, with five decimals in place of two.
    cells.push_back({1.5, 2.6898, 0.05, 0, 40, 0.83517});
    cells.push_back({0.0016, 0.01, 0.05, 0.99, 13, 0});
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const TestCell& c = cells[i];
        RawValues v = RawValues()
                          .set("variance_null", c.null)
                          .set("variance", c.variance)
                          .set("alpha", c.alpha);
        choose(v, "tails", "one_sided");
        const std::string head = "one-sided test of σ² against σ0² " + num(c.null) + ", σ1² " +
                                 num(c.variance) + ", α " + num(c.alpha) + ", ";
        // Holds what both branches share; the description stays empty here because it depends on
        // whether a size or a power is expected.
        const example::Texts texts{"pass-650-cell-" + std::to_string(i),
                                   "PASS chapter 650, Tests for One Variance", ""};
        if (c.power_target > 0) {
            v.set("power_target", c.power_target);
            // A size must match exactly, hence the tolerance of 0. Moving v is fine because the
            // next pass builds its own.
            out.push_back(example::expecting(
                {texts.id, texts.source,
                 head + "power " + num(c.power_target) + " => " + whole(c.n)},
                InferenceTarget::sample_size, {}, std::move(v), std::string(axis), c.n, 0));
        } else {
            // The 0.8 is an input common to these cells and not the figure checked, which is
            // c.power.
            v.set("power_target", 0.8).set(std::string(axis), c.n);
            // Half a unit of the fifth decimal: 0.14448 accepts 0.144475 to 0.144485.
            out.push_back(example::expecting(
                {texts.id, texts.source, head + "N " + whole(c.n) + " => power " + num(c.power)},
                InferenceTarget::power, {}, std::move(v), "power", c.power, 5e-6));
        }
    }
}

}  // namespace

// The blocks add 3, 11, 5, 6, 19, 6, 6 and 21 fixtures, 77 in total. Moving a call or adding a row
// shifts the positions and the count that the method's test pins.
std::vector<Fixture> one_sample_examples() {
    std::vector<Fixture> out;
    add_zar(out);
    add_variance_widths(out);
    add_variance_relative_errors(out);
    add_variance_tolerance(out);
    add_sd_widths(out);
    add_sd_relative_errors(out);
    add_sd_tolerance(out);
    add_test_table(out);
    return out;
}

std::vector<Fixture> VarianceOneSample::fixtures() const {
    return one_sample_examples();
}

}  // namespace sorvelt::variances
