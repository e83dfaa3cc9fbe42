// The published worked examples of "reliability-icc": PASS's chapter 810
// powers and its size after Walter et al., chapter 828's exact-F sizes,
// chapter 817's exact-F interval sizes (its Example 2 after Virevi), chapter
// 829's assured Wald sizes (after Zou), and Walter, Eliasziw and Donner's
// Table I, each run as a full computation by the catalogue's validation.

#include <cmath>
#include <string>

#include "methods/correlation/icc/icc.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::correlation {
namespace {

using example::num;

// The subjects-axis key is held as a string because the builders below use it both to set a size
// and to name the axis a solved size is read from. It comes from the constant the schema's axis is
// built on, so the two cannot drift apart. It is initialised dynamically, so the builders must not
// run from another file's static initialiser.
const std::string axis(icc::size_axis);

// Holds what the examples share and leaves the question open: the caller adds either a size on the
// axis, for a power, or a target, for a size. Tails are not set, so the one-sided default applies,
// and with alpha 0.05 that matches the one-sided 0.05 in the printed examples.
RawValues base(std::string_view model, double reference, double anticipated, double k) {
    // The effect group is switched to its "icc" variant because the sources print ρ₁ itself. For
    // 0.3 against 0.2 the request carries 0.3, not the canonical difference 0.1.
    RawValues values = RawValues()
                           .set("icc_null", reference)
                           .set("icc", anticipated)
                           .set("observations_per_subject", k)
                           .set("alpha", 0.05)
                           .select_variant("effect", "icc");
    return example::choose(values, "anova_model", model);
}

// The rule has to be chosen explicitly: the schema's default is the expected width, under which
// the assurance probability is ignored. The reference of 0 has no influence, since the interval is
// planned around 0.6 alone.
RawValues assured(double k, double assurance) {
    RawValues values = base("one_way", 0, 0.6, k)
                           .set("half_width_target", 0.1)
                           .set("assurance_probability", assurance);
    return example::choose(values, "precision_rule", "assured_width");
}

// For text only, in fixture names and descriptions. Values passed here should be whole, because
// two that differ only in their decimals could end up with the same name.
std::string whole(double x) {
    return example::fixed(x, 0);
}

// One published table line: K and the number of subjects expected for it. Both are doubles, like
// the request values they are passed to and compared with.
struct Row {
    double k;
    double n;
};

// Chapter 810, Example 1: ρ 0.3 against 0.2 at two sizes and four K.
void add_pass_powers(std::vector<Fixture>& out) {
    struct Power {
        double n;
        double k;
        double power;
    };
    // The powers are printed to five decimals, so rounding alone can put them off by up to
    // 0.000005. The tolerance of 0.00001 below is twice that.
    const Power rows[] = {{50, 2, 0.18333},  {50, 3, 0.29534},  {50, 4, 0.38528},
                          {50, 5, 0.45522},  {150, 2, 0.36558}, {150, 3, 0.60094},
                          {150, 4, 0.74538}, {150, 5, 0.83005}};
    for (const Power& r : rows) {
        // Unlike the sizing examples, these fix the subjects and check the power. Both N and K go
        // into the name, since each K occurs at two sizes: "pass-810-ex1-n50-k2" and
        // "pass-810-ex1-n150-k2".
        out.push_back(example::expecting(
            {"pass-810-ex1-n" + whole(r.n) + "-k" + whole(r.k),
             "PASS chapter 810, Example 1 (printed p. 810-3)",
             "ρ 0.3 against 0.2, " + whole(r.k) + " observations, " + whole(r.n) +
                 " subjects, one-sided 0.05 => power " + num(r.power)},
            InferenceTarget::power, {}, base("one_way", 0.2, 0.3, r.k).set(axis, r.n), "power",
            r.power, 0.00001));
    }
}

// Chapter 828: the exact F-test's sizes for a lower bound of 0.5 at 0.6.
void add_lower_bound_sizes(std::vector<Fixture>& out) {
    // A bound can be checked as a power because the exact one-sided 95% lower bound lies above 0.5
    // just when the one-sided 0.05 test rejects 0.5. Assurance 0.9 therefore becomes a power
    // target of 0.9. More observations save subjects but not always measurements: K = 4 takes 202
    // × 4 = 808, K = 10 takes 136 × 10 = 1360.
    for (const Row& r : {Row{2, 416}, Row{4, 202}, Row{6, 162}, Row{8, 145}, Row{10, 136}}) {
        out.push_back(
            example::sized({"pass-828-ex1-k" + whole(r.k),
                            "PASS chapter 828, Example 1 (printed p. 828-5), exact F",
                            "lower 95% bound at least 0.5 with assurance 0.9 when ρ is 0.6, " +
                                whole(r.k) + " observations => " + whole(r.n) +
                                " subjects — the one-sided test at 0.05 with "
                                "90% power"},
                           {}, base("one_way", 0.5, 0.6, r.k).set("power_target", 0.9), r.n, axis));
    }
    // Same design as the K = 2 row above with assurance lowered to 0.8, which brings 416 subjects
    // down to 301. The expected value is the exact F's 301, so a switch to the approximation would
    // show up here.
    out.push_back(example::sized(
        {"pass-828-ex2-zou-exact",
         "PASS chapter 828, Example 2 (printed p. 828-8), exact F (Zou's Fisher approximation "
         "gives 300)",
         "lower 95% bound at least 0.5 with assurance 0.8 when ρ is 0.6, 2 observations => 301 "
         "subjects"},
        {}, base("one_way", 0.5, 0.6, 2).set("power_target", 0.8), 301, axis));
}

// Chapter 817: the two-way exact-F interval's sizes; Example 2 after Virevi.
void add_expected_widths(std::vector<Fixture>& out) {
    // The source states full widths while the target is a half-width, so 0.1 is entered as 0.05.
    // The reference is 0 because it does not enter the interval.
    for (const Row& r : {Row{2, 866}, Row{3, 513}, Row{4, 401}, Row{5, 346}}) {
        out.push_back(example::precise(
            {"pass-817-ex1-k" + whole(r.k), "PASS chapter 817, Example 1 (printed p. 817-3)",
             "two-way model, planning ICC 0.5, " + whole(r.k) +
                 " observations, 95% interval of width 0.1 (half-width 0.05) => " + whole(r.n) +
                 " subjects"},
            {}, base("two_way", 0, 0.5, r.k).set("half_width_target", 0.05), r.n, axis));
    }
    // Here the full width is 0.2, entered as 0.1. The model must stay two-way: it takes one more
    // degree of freedom per observation from the residual than the one-way model, which matters
    // most at small sizes such as the 59 subjects at K = 10.
    for (const Row& r : {Row{2, 319}, Row{3, 161}, Row{5, 92}, Row{10, 59}}) {
        out.push_back(example::precise(
            {"pass-817-ex2-virevi-k" + whole(r.k),
             "PASS chapter 817, Example 2 (printed p. 817-6), after Virevi 2002 p. 1334",
             "two-way model, planning ICC 0.3, " + whole(r.k) +
                 " observations, 95% interval of width 0.2 (half-width 0.1) => " + whole(r.n) +
                 " subjects"},
            {}, base("two_way", 0, 0.3, r.k).set("half_width_target", 0.1), r.n, axis));
    }
}

// Chapter 829: Zou's assured Wald half-widths.
void add_assured_widths(std::vector<Fixture>& out) {
    for (const Row& r : {Row{2, 196}, Row{4, 96}, Row{6, 77}, Row{8, 70}, Row{10, 65}}) {
        out.push_back(example::precise(
            {"pass-829-ex1-k" + whole(r.k), "PASS chapter 829, Example 1 (printed p. 829-4)",
             "Wald 95% interval, planning ICC 0.6, " + whole(r.k) +
                 " observations, half-width 0.1 with assurance 0.9 => " + whole(r.n) + " subjects"},
            {}, assured(r.k, 0.9), r.n, axis));
    }
    // Compared with the K = 2 row above, only the assurance changes: asking for 0.8 instead of 0.9
    // lowers the size from 196 to 183.
    out.push_back(example::precise(
        {"pass-829-ex2-zou-table-1",
         "PASS chapter 829, Example 2 (printed p. 829-7), after Zou 2012 Table 1",
         "Wald 95% interval, planning ICC 0.6, 2 observations, half-width 0.1 with assurance 0.8 "
         "=> 183 subjects"},
        {}, assured(2, 0.8), 183, axis));
}

// Walter, Eliasziw and Donner's Table I: their tabulated k, not a whole
// number, and the whole subjects it implies.
void add_walter_table(std::vector<Fixture>& out) {
    // The subjects field keeps the real-valued solution as tabulated; the whole number to expect
    // is derived from it in the loop.
    struct Walter {
        double reference;
        double anticipated;
        double k;
        double subjects;
    };
    const Walter rows[] = {{0, 0.2, 20, 5.00},   {0, 0.4, 10, 4.30},   {0, 0.4, 3, 16.06},
                           {0, 0.6, 2, 14.13},   {0.2, 0.6, 2, 26.99}, {0.2, 0.8, 2, 8.94},
                           {0.4, 0.6, 5, 34.01}, {0.8, 0.9, 10, 21.72}};
    for (const Walter& r : rows) {
        // A fractional solution needs the next whole subject: 4.30 gives 5 and 16.06 gives 17.
        // Taking off 1e-9 first keeps a whole entry such as 5.00 at 5 even if its stored value lay
        // a hair above.
        const double n = std::ceil(r.subjects - 1e-9);
        // The "-n" part of the name carries observations per subject, not subjects. It is needed
        // because ρ 0.4 against 0 appears twice, at 10 and at 3 observations.
        out.push_back(example::sized(
            {"walter-1998-table-1-rho" + num(r.reference) + "-" + num(r.anticipated) + "-n" +
                 whole(r.k),
             "Walter, Eliasziw & Donner 1998, Table I (p. 105; the exact k, from Donner & "
             "Eliasziw 1987)",
             "ρ " + num(r.anticipated) + " against " + num(r.reference) + ", " + whole(r.k) +
                 " observations a subject, one-sided 0.05, power 0.80 => k " +
                 example::fixed(r.subjects, 2) + ", so " + whole(n) + " subjects"},
            {}, base("one_way", r.reference, r.anticipated, r.k).set("power_target", 0.8), n,
            axis));
    }
}

}  // namespace

// Each helper appends to the same vector, so the order of the calls is the order of the fixtures.
std::vector<Fixture> icc_examples() {
    std::vector<Fixture> out;
    add_pass_powers(out);
    // A tight check on the search: the printed power at 544 subjects, 0.80033, only just clears
    // the 0.80 asked for.
    out.push_back(example::sized(
        {"pass-810-ex2-walter",
         "PASS chapter 810, Example 2 (printed p. 810-6), after Walter et al. 1998 p. 106",
         "ρ 0.3 against 0.2, 2 observations, one-sided 0.05, power 0.80 => 544 subjects (power "
         "0.80033)"},
        {}, base("one_way", 0.2, 0.3, 2).set("power_target", 0.8), 544, axis));
    add_lower_bound_sizes(out);
    add_expected_widths(out);
    add_assured_widths(out);
    add_walter_table(out);
    return out;
}

// Forwards to the free function, so the same list can be had without an Icc object.
std::vector<Fixture> Icc::fixtures() const {
    return icc_examples();
}

}  // namespace sorvelt::correlation
