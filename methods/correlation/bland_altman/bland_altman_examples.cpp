// The published worked examples of "agreement-bland-altman": PASS's chapter
// 427 classic sizes and powers (after Lu et al.), chapter 576 exact sizes
// (after Shieh), and the tolerance-interval sizes of chapters 582 and 577
// (after Jan and Shieh), expected and assured, each run as a full computation
// by the catalogue's validation.

#include <string>

#include "methods/correlation/bland_altman/bland_altman.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::correlation {
namespace {

using example::num;

// Builds a list of fixtures, each pairing one set of raw inputs with the published answer it must
// reproduce. The adding functions start from the five inputs differences() sets, put in what their
// goal needs (a power target, a subject count or a half-width target, with an assurance under the
// assured rule) and append to the caller's vector. The axis name here is the key under which a
// subject count is given as input or expected as the answer. bland_altman_examples() runs the
// adders in a fixed order, and fixtures() returns what they collected.
const std::string axis(bland_altman::size_axis);

// Takes four plain doubles in a row, so a swapped pair still compiles: the order is bias, spread,
// limit, central proportion. Alpha is held at 0.05, which is where the 95% in the descriptions
// comes from. The test and the precision rule are left unset; the schema gives them the defaults
// "classic" and "expected_width", so only the exact and assured cases choose one.
RawValues differences(double mean, double sd, double delta, double central) {
    return RawValues()
        .set("mean_difference", mean)
        .set("sd_difference", sd)
        .set("maximum_difference", delta)
        .set("central_proportion", central)
        .set("alpha", 0.05);
}

std::string whole(double x) {
    return example::fixed(x, 0);
}

// The spread and power are inputs, while n is the printed answer the computation has to reach.
struct Sized {
    double sd;
    double power;
    double n;
};

// Chapter 427, Example 1 and chapter 576, Example 1: δ 7, D̄ 0.5 over three
// spreads and two powers, by the classic limits and by the exact test.
void add_pass_sizes(std::vector<Fixture>& out, bool exact) {
    const Sized classic[] = {{2.5, 0.8, 60}, {2.6, 0.8, 82},  {2.7, 0.8, 118},
                             {2.5, 0.9, 78}, {2.6, 0.9, 108}, {2.7, 0.9, 156}};
    // Covers the same grid as the classic table in the same order, so the two compare row by row:
    // at σ 2.5 and power 0.8 the exact test needs 34 subjects where the classic limits need 60.
    const Sized shieh[] = {{2.5, 0.8, 34}, {2.6, 0.8, 45}, {2.7, 0.8, 62},
                           {2.5, 0.9, 48}, {2.6, 0.9, 64}, {2.7, 0.9, 90}};
    // The conditional yields an array to loop over only while both tables have the same type,
    // length included. A row added to one table alone stops this line compiling.
    for (const Sized& r : exact ? shieh : classic) {
        const std::string sd = num(r.sd);
        const std::string power = num(r.power);
        RawValues values = differences(0.5, r.sd, 7, 0.95).set("power_target", r.power);
        // Only the exact cases name a method; the classic ones rely on the schema's default.
        if (exact) example::choose(values, "method", "exact");
        // The chapter, power and spread together keep the twelve ids distinct across the two calls
        // of this function.
        const std::string id =
            std::string(exact ? "pass-576-ex1-p" : "pass-427-ex1-p") + power + "-sd" + sd;
        const std::string description =
            exact ? "exact: δ 7, D̄ 0.5, σ " + sd + ", P₀* 0.95, alpha 0.05, power " + power +
                        " => " + whole(r.n) + " subjects"
                  : "classic: δ 7, D̄ 0.5, σ " + sd + ", 95% limits with 95% intervals, power " +
                        power + " => " + whole(r.n) + " subjects";
        // The values are moved into the fixture, so nothing may read them after this call. The
        // expected size comes from the table row, not from the values.
        out.push_back(example::sized({id,
                                      exact ? "PASS chapter 576, Example 1 (printed p. 576-3)"
                                            : "PASS chapter 427, Example 1 (printed p. 427-3)",
                                      description},
                                     {}, std::move(values), r.n, axis));
    }
}

// Chapter 427, Example 2 after Lu et al.'s Table 1: the powers at 200 to 203.
void add_lu_powers(std::vector<Fixture>& out) {
    struct Row {
        double n;
        double power;
    };
    for (const Row& r : {Row{200, 0.7983}, Row{201, 0.8003}, Row{202, 0.8023}, Row{203, 0.8042}}) {
        // Here the subject count is the input and the power the answer, the reverse of the size
        // cases. The published powers have four decimals, so rounding alone can shift them by
        // 0.00005; the tolerance of 0.00006 sits just above that. Neighbouring sizes differ by
        // about 0.002, so a result belonging to 201 subjects (0.8003) cannot pass for 200
        // (0.7983).
        out.push_back(example::expecting(
            {"pass-427-ex2-lu-n" + whole(r.n),
             "PASS chapter 427, Example 2 (printed p. 427-6), after Lu et al. 2016 Table 1 (which "
             "prints 203 from its approximate equation (6))",
             "classic: δ 2.5, D̄ 0.2, σ 1, 95% limits with 95% intervals, " + whole(r.n) +
                 " subjects => power " + num(r.power)},
            InferenceTarget::power, {}, differences(0.2, 1, 2.5, 0.95).set(axis, r.n), "power",
            r.power, 0.00006));
    }
}

// Chapter 576, Example 2 after Shieh's own example.
void add_shieh_sizes(std::vector<Fixture>& out) {
    struct Row {
        double power;
        double n;
    };
    for (const Row& r : {Row{0.8, 14}, Row{0.9, 20}}) {
        // The central proportion is 0.8 here, not the 0.95 of the other power examples, so a
        // smaller share of the differences has to lie within ±δ. The limit is 0.1 / 0.044, about
        // 2.27 standard deviations.
        RawValues values = differences(0.011, 0.044, 0.1, 0.8).set("power_target", r.power);
        example::choose(values, "method", "exact");
        out.push_back(
            example::sized({"pass-576-ex2-shieh-p" + num(r.power),
                            "PASS chapter 576, Example 2 (printed p. 576-7), after Shieh 2019 p. 6",
                            "exact: δ 0.1, D̄ 0.011, σ 0.044, P₀* 0.8, alpha 0.05, power " +
                                num(r.power) + " => " + whole(r.n) + " subjects"},
                           {}, std::move(values), r.n, axis));
    }
}

// Chapter 582: expected half-widths; Example 1 over two central proportions
// and four targets, Example 2 after Jan and Shieh.
void add_expected_widths(std::vector<Fixture>& out) {
    struct Row {
        double central;
        double width;
        double n;
    };
    // With σ 1 the half-width cannot shrink below the normal quantile of the central proportion,
    // about 1.645 for 0.9 and 1.96 for 0.95. A target near that floor is costly, which is why 2.2
    // takes 42 subjects for 0.9 but 219 for 0.95.
    const Row rows[] = {{0.9, 2.2, 42}, {0.95, 2.2, 219}, {0.9, 2.3, 32}, {0.95, 2.3, 116},
                        {0.9, 2.4, 26}, {0.95, 2.4, 74},  {0.9, 2.5, 21}, {0.95, 2.5, 52}};
    for (const Row& r : rows) {
        out.push_back(example::precise(
            {"pass-582-ex1-p" + num(r.central) + "-w" + num(r.width),
             "PASS chapter 582, Example 1 (printed p. 582-3)",
             "expected half-width of the 95% tolerance interval for the central " + num(r.central) +
                 " of differences, σ 1, at most " + num(r.width) + " => " + whole(r.n) +
                 " subjects"},
            {}, differences(0, 1, 2.5, r.central).set("half_width_target", r.width), r.n, axis));
    }
    // The half-width scales with σ, so this case can be checked against the rows above: 44.1225 /
    // 19.61 = 2.25 standard deviations, and its 155 subjects fall between the 219 for 2.2 and the
    // 116 for 2.3.
    out.push_back(example::precise(
        {"pass-582-ex2-jan-shieh",
         "PASS chapter 582, Example 2 (printed p. 582-6), after Jan & Shieh 2018 p. 251",
         "expected half-width, σ 19.61, central 0.95, 95% interval, at most 44.1225 => 155 "
         "subjects"},
        {}, differences(0, 19.61, 50, 0.95).set("half_width_target", 44.1225), 155, axis));
}

// Takes the width before the assurance, the opposite of the field order in the rows that feed it.
RawValues assured(double width, double assurance) {
    RawValues values = differences(0, 1, 2.5, 0.95)
                           .set("half_width_target", width)
                           .set("assurance_probability", assurance);
    // Without this choice the default rule would apply and the assurance would be ignored: a
    // target of 2.2 would then call for the 219 subjects of the expected rule, not 504 or 606.
    example::choose(values, "precision_rule", "assured_width");
    return values;
}

// Chapter 577: assured half-widths; Example 1 over two assurances and four
// targets, Example 2 after Jan and Shieh.
void add_assured_widths(std::vector<Fixture>& out) {
    struct Row {
        double assurance;
        double width;
        double n;
    };
    const Row rows[] = {{0.9, 2.2, 504}, {0.95, 2.2, 606}, {0.9, 2.3, 263}, {0.95, 2.3, 316},
                        {0.9, 2.4, 165}, {0.95, 2.4, 197}, {0.9, 2.5, 115}, {0.95, 2.5, 137}};
    for (const Row& r : rows) {
        out.push_back(example::precise(
            {"pass-577-ex1-a" + num(r.assurance) + "-w" + num(r.width),
             "PASS chapter 577, Example 1 (printed p. 577-4)",
             "assured half-width of the 95% tolerance interval for the central 0.95, σ 1, at "
             "most " +
                 num(r.width) + " with probability " + num(r.assurance) + " => " + whole(r.n) +
                 " subjects"},
            {}, assured(r.width, r.assurance), r.n, axis));
    }
    // The same 2.25 standard deviations as the second example of the expected rule, which needs
    // 155 subjects; holding the width with probability 0.9 raises that to 354. The figure also
    // lies between the 504 and 263 of the rows for 2.2 and 2.3.
    out.push_back(example::precise(
        {"pass-577-ex2-jan-shieh",
         "PASS chapter 577, Example 2 (printed p. 577-7), after Jan & Shieh 2018 p. 251",
         "assured half-width at most 2.25 with probability 0.9, σ 1, central 0.95, 95% interval "
         "=> 354 subjects"},
        {}, assured(2.25, 0.9), 354, axis));
}

}  // namespace

// Each call builds the whole list afresh: 6 classic sizes, 4 powers, 6 and 2 exact sizes, then 9
// expected and 9 assured widths, 36 in all. The order of the calls is the order of the fixtures.
std::vector<Fixture> bland_altman_examples() {
    std::vector<Fixture> out;
    add_pass_sizes(out, false);
    add_lu_powers(out);
    add_pass_sizes(out, true);
    add_shieh_sizes(out);
    add_expected_widths(out);
    add_assured_widths(out);
    return out;
}

std::vector<Fixture> BlandAltman::fixtures() const {
    return bland_altman_examples();
}

}  // namespace sorvelt::correlation
