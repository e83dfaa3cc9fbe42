// The published worked examples of the two matched case-control designs:
// PASS's first example over four odds ratios and three set compositions,
// its validation of Lachin's textbook example, and for each kind the
// examples of Lachin's own papers (the nephropathy example of the textbook,
// the EDIC powers of the 2008 paper), each run as a full computation by the
// catalogue's validation.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/i18n/format_num.hpp"
#include "methods/epidemiology/matched_lachin/matched_lachin.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::epidemiology::matched_lachin {
namespace {

using engine::format_num_en;

// The words that differ between the two kinds in the PASS examples. The chapter number goes into
// the fixture ids as well as the source line, and the test compares both literally, so a change
// here renames published ids such as pass-156-ex1-or1.5-mh1-size.
struct KindTexts {
    int chapter;
    const char* exposure_label;
    const char* kind_word;
};

// A two-way choice: a kind other than binary takes the quantitative wording.
KindTexts texts_of(Kind kind) {
    return kind == Kind::binary ? KindTexts{156, "P_E", "Binary"}
                                : KindTexts{157, "σ_X", "Quantitative"};
}

// The design's values as every example enters them, before the size or the
// target power.
RawValues design(Kind kind, double odds_ratio, double exposure, double r_squared,
                 std::int64_t controls) {
    // The exposure is stored under the id that exposure_param gives for the kind, so one argument
    // carries a prevalence (0.3) for the binary design and a standard deviation (1.3) for the
    // quantitative one. No sidedness is entered, although the descriptions say two-sided, so the
    // examples rest on how an absent choice is read.
    RawValues v = RawValues()
                      .set("odds_ratio", odds_ratio)
                      .set(std::string(exposure_param(kind)), exposure)
                      .set("r_squared_covariates", r_squared)
                      .set("alpha", 0.05);
    // The schema declares both set counts as integer parameters, unlike the real values entered
    // above.
    example::count(v, "cases_per_set", 1);
    example::count(v, "controls_per_set", controls);
    return v;
}

// Expects a number of sets with tolerance 0: a count that is one off fails the example.
Fixture sets_for_power(example::Texts texts, RawValues values, double power, double sets) {
    // The values arrive by value, so the target power is added to this fixture's copy and the
    // caller can pass the same design to power_at afterwards.
    values.set("power_target", power);
    return example::expecting(std::move(texts), InferenceTarget::sample_size, {}, std::move(values),
                              std::string(size_axis), sets, 0);
}

// The converse of sets_for_power: the size is entered and the power expected, within half a unit
// of the last decimal the source prints.
Fixture power_at(example::Texts texts, RawValues values, double sets, double power,
                 double tolerance) {
    values.set(std::string(size_axis), sets);
    return example::expecting(std::move(texts), InferenceTarget::power, {}, std::move(values),
                              "power", power, tolerance);
}

// One printed row, from which add_first_example makes two fixtures.
struct Row {
    double odds_ratio;
    std::int64_t controls;
    double sets;
    // The power attained at the whole number of sets, not the target. Rounding the sets up puts it
    // at 0.9 or slightly above, as with 571 sets and 0.9002.
    double power;
};

// PASS's first example: R² 0.2, P_E 0.3 or σ_X 1.3, one case a set, 90% power.
void add_first_example(Kind kind, std::vector<Fixture>& out) {
    // Four odds ratios, each with one, two and five controls, make the 12 rows. Their order fixes
    // the order of the fixtures, which the test reads by index.
    constexpr std::array<Row, 12> binary = {{
        {1.5, 1, 761, 0.9},
        {1.5, 2, 571, 0.9002},
        {1.5, 5, 457, 0.9003},
        {2, 1, 261, 0.9007},
        {2, 2, 196, 0.9011},
        {2, 5, 157, 0.9014},
        {2.5, 1, 149, 0.9},
        {2.5, 2, 112, 0.9007},
        {2.5, 5, 90, 0.9019},
        {3, 1, 104, 0.901},
        {3, 2, 78, 0.901},
        {3, 5, 63, 0.9037},
    }};
    // The same designs with σ_X 1.3 need about an eighth of the sets, because a set informs more:
    // 1.3²·0.8·½ = 0.676 against 0.3·0.7·0.8·½ = 0.084 for the binary exposure with one control.
    // Hence 95 sets here and 761 there.
    constexpr std::array<Row, 12> quantitative = {{
        {1.5, 1, 95, 0.9014},
        {1.5, 2, 71, 0.9004},
        {1.5, 5, 57, 0.9014},
        {2, 1, 33, 0.9056},
        {2, 2, 25, 0.9083},
        {2, 5, 20, 0.9083},
        {2.5, 1, 19, 0.9072},
        {2.5, 2, 14, 0.9023},
        {2.5, 5, 12, 0.9206},
        {3, 1, 13, 0.9027},
        {3, 2, 10, 0.9096},
        {3, 5, 8, 0.9096},
    }};
    const KindTexts k = texts_of(kind);
    const double exposure = kind == Kind::binary ? 0.3 : 1.3;
    const std::string chapter = std::to_string(k.chapter);
    const std::string source = "PASS 2026 chapter " + chapter +
                               ", Tests for the Odds Ratio in a Matched Case-Control Design "
                               "with a " +
                               k.kind_word + " X, Example 1";
    // Both tables need the same length, since the conditional picks between two arrays of one
    // type.
    for (const Row& r : kind == Kind::binary ? binary : quantitative) {
        // Odds ratio and controls together occur once in a table, so the stem is unique within the
        // example.
        const std::string stem = "pass-" + chapter + "-ex1-or" + format_num_en(r.odds_ratio) +
                                 "-mh" + std::to_string(r.controls);
        const RawValues values = design(kind, r.odds_ratio, exposure, 0.2, r.controls);
        // Size first, then power, so each row fills an even index and the odd one after it.
        out.push_back(sets_for_power(
            {stem + "-size", source,
             "OR " + format_num_en(r.odds_ratio) + ", " + k.exposure_label + " " +
                 format_num_en(exposure) + ", R² 0.2, one case and " + std::to_string(r.controls) +
                 " control(s) a set, two-sided 0.05, 90% power => " + format_num_en(r.sets) +
                 " matched sets"},
            values, 0.9, r.sets));
        // 0.00005 is half a unit in the fourth decimal, the precision of the table.
        out.push_back(power_at({stem + "-power", source,
                                "The same design at " + format_num_en(r.sets) + " sets => power " +
                                    format_num_en(r.power) + " (four printed decimals)"},
                               values, r.sets, r.power, 0.00005));
    }
}

// PASS's second example, Lachin's textbook example as the chapter prints it.
void add_second_example(Kind kind, std::vector<Fixture>& out) {
    const KindTexts k = texts_of(kind);
    const bool binary = kind == Kind::binary;
    // 0.4444 is 4/9 cut to four decimals; add_lachin_2011 enters the fraction itself. Both lead to
    // 161 sets.
    const double odds_ratio = binary ? 0.4444 : 1.4;
    const double exposure = binary ? 0.15 : 1;
    const double sets = binary ? 161 : 119;
    const double power = binary ? 0.8509 : 0.8501;
    const std::string chapter = std::to_string(k.chapter);
    const std::string source = "PASS 2026 chapter " + chapter +
                               ", Tests for the Odds Ratio in a Matched Case-Control Design "
                               "with a " +
                               k.kind_word + " X, Example 2";
    const RawValues values = design(kind, odds_ratio, exposure, 0, 2);
    // Only the size fixture's source names the page of Lachin that it validates; the power fixture
    // keeps the plain chapter reference.
    out.push_back(sets_for_power(
        {"pass-" + chapter + "-ex2-lachin-2011-size", source + ", validating Lachin (2011) p. 351",
         "OR " + format_num_en(odds_ratio) + ", " + k.exposure_label + " " +
             format_num_en(exposure) +
             ", R² 0, two controls a case, two-sided 0.05, 85% power => " + format_num_en(sets) +
             " matched sets, as Lachin prints"},
        values, 0.85, sets));
    out.push_back(power_at(
        {"pass-" + chapter + "-ex2-lachin-2011-power", source,
         "The same design at " + format_num_en(sets) + " sets => power " + format_num_en(power)},
        values, sets, power, 0.00005));
}

// Lachin's textbook, Example 7.20: nephropathy and cardiovascular disease.
void add_lachin_2011(std::vector<Fixture>& out) {
    const std::string source =
        "Lachin 2011, Biostatistical Methods 2e, Example 7.20 (printed p. 351)";
    // The odds ratio follows from the two risks: (0.1/0.9)/(0.2/0.8) = 0.1111/0.25 = 4/9. Written
    // as 4.0 / 9.0 because integer division would give 0.
    const RawValues values = design(Kind::binary, 4.0 / 9.0, 0.15, 0, 2);
    out.push_back(sets_for_power(
        {"lachin-2011-example-7.20-size", source,
         "nephropathy and CVD, risk 0.1 against 0.2 (odds ratio 4/9, β −0.811), exposure 0.15 "
         "under H0, one case and two controls a set, two-sided 0.05, 85% power => 161 matched "
         "sets"},
        values, 0.85, 161));
    // The book gives the power in whole per cent, so the tolerance is 0.005: the computed 0.7528
    // lies 0.0028 from 0.75.
    out.push_back(power_at({"lachin-2011-example-7.20-power", source,
                            "the same design at 125 sets => power 0.75 (\"75% power\"; 0.7528)"},
                           values, 125, 0.75, 0.005));
}

// Lachin's 2008 paper, §4.1: the EDIC study of 125 cases with two controls each.
void add_lachin_2008(std::vector<Fixture>& out) {
    const std::string source = "Lachin 2008, Statist. Med. 27:2509–2523, §4.1 (printed p. 2520)";
    struct Edic {
        double odds_ratio;
        double power;
    };
    // With a standard deviation of 1 in the design below, one unit of exposure is one SD, which
    // makes these odds ratios per SD.
    for (const Edic e : {Edic{1.39, 0.85}, Edic{1.46, 0.93}}) {
        const std::string odds_ratio = format_num_en(e.odds_ratio);
        out.push_back(
            power_at({"lachin-2008-edic-or" + odds_ratio + "-power", source,
                      "EDIC: 125 cases, two time-matched controls each, odds ratio " + odds_ratio +
                          " per SD, two-sided 0.05 => power " + format_num_en(e.power) + " (\"" +
                          format_num_en(100 * e.power) + " per cent\")"},
                     design(Kind::quantitative, e.odds_ratio, 1, 0, 2), 125, e.power, 0.005));
    }
    // The odds ratio is the unknown here and is entered at its null value of 1. Sets and target
    // power are both given, and the solution is exp((1.960 + 1.036)/√(125·⅔)) ≈ 1.3885, within
    // 0.005 of the printed 1.39.
    RawValues at_null = design(Kind::quantitative, 1, 1, 0, 2);
    at_null.set(std::string(size_axis), 125).set("power_target", 0.85);
    out.push_back(example::expecting(
        {"lachin-2008-edic-or-at-85-percent", source,
         "EDIC: the odds ratio per SD that 125 cases with two controls each detect with 85 per "
         "cent power, two-sided 0.05 => 1.39 (his equation 27 solved for β)"},
        InferenceTarget::detectable_effect, {}, std::move(at_null), "odds_ratio", 1.39, 0.005));
}

}  // namespace

// The order of the calls is part of the contract with the test, which looks fixtures up by
// position. The first two calls give 24 and 2, then the binary kind adds 2 (28 in all) and the
// quantitative kind 3 (29).
std::vector<Fixture> fixtures(Kind kind) {
    std::vector<Fixture> out;
    add_first_example(kind, out);
    add_second_example(kind, out);
    if (kind == Kind::binary)
        add_lachin_2011(out);
    else
        add_lachin_2008(out);
    return out;
}

}  // namespace sorvelt::epidemiology::matched_lachin
