// The published worked examples of "pharma-dose-proportionality": Sethuraman
// et al.'s crossover and incomplete block and their Table I, Hummel et al.'s
// parallel design, Smith et al.'s reference interval and PASS chapter 744's
// two examples. Ids and descriptions are composed from their numbers in the
// English number form, whatever the thread's language.

#include <cstdint>
#include <string>
#include <vector>

#include "core/i18n/format_num.hpp"
#include "methods/pharma/dose_proportionality/dose_proportionality.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::pharma {
namespace {

using engine::format_num_en;
using example::Texts;

// Row keeps references to these vectors, so they live at namespace scope and outlast every row
// built on them. Here r is 200/5 = 40 and the spread of the logs 8.02.
const std::vector<double> doses_a = {5, 25, 50, 100, 200};
const std::vector<double> doses_b = {1, 2, 4};
const std::vector<double> doses_c = {25, 50, 75, 250};
// This range and the next share r = 8 (50/6.25 and 65/8.125), so they must produce the same slope
// limits.
const std::vector<double> doses_d1 = {6.25, 50};
const std::vector<double> doses_d2 = {8.125, 65};
// The logs of these doses are 1 and 2, which makes ln r = 1 and the spread 0.5.
const std::vector<double> doses_e1 = {2.718281828459045, 7.3890560989306495};
// The logs are 0 and 2, so ln r = 2 and the spread is 2, four times that of the pair above.
const std::vector<double> doses_e2 = {1, 7.3890560989306495};

const std::string s1 = "Sethuraman et al. 2007, Pharm Stat 6:35-41, crossover example (p. 38)";
const std::string s2 =
    "Sethuraman et al. 2007, Pharm Stat 6:35-41, incomplete block example (pp. 38-39)";
const std::string s3 = "Sethuraman et al. 2007, Pharm Stat 6:35-41, Table I (p. 39)";
const std::string s4 = "Hummel et al. 2009, Pharm Stat 8:38-49, Section 5.2 (pp. 43-44)";
const std::string s5 = "Smith et al. 2000, Pharm Res 17:1278-1283, Example 1 (p. 1281)";
const std::string s6 = "PASS 2026 chapter 744, Example 1 (printed p. 744-6)";
const std::string s7 = "PASS 2026 chapter 744, Example 2 (printed p. 744-9)";

// Selects the parameter that receives the row's limit_value: 1.25 is entered as a ratio, 1.06 as a
// slope. The log form has no entry, so no example enters its limit that way.
enum class Limit : std::uint8_t { ratio, slope };
enum class Spread : std::uint8_t { cv, sd };

// One row of the examples: the design and route, the doses, the limit and
// the spread as entered, the true slope, and the size or target power.
struct Row {
    std::string_view design;
    std::string_view route;
    // Held by reference, so a row must not be built on a temporary vector. The reference also
    // means that rows can be copied but not assigned; the variants below are made by copying and
    // then changing the route.
    const std::vector<double>& doses;
    Limit limit;
    double limit_value;
    Spread spread;
    // Read according to spread: 0.2 as a CV and 0.198 as an SD are nearly the same variability,
    // since sqrt(ln 1.04) = 0.198.
    double spread_value;
    double slope;
};

// Builds everything a row fixes except the size or the target power, which at_size and solved add
// to the copy they receive.
RawValues values_of(const Row& row) {
    RawValues v;
    // Taken from the vector itself, so the declared number of levels cannot disagree with the
    // doses supplied.
    example::count(v, "dose_levels", static_cast<std::int64_t>(row.doses.size()));
    v.set("slope", row.slope).set("alpha", 0.05).set_vector("doses", row.doses);
    // The value and its variant are set together; a value under one name with another variant
    // selected would leave the entered limit out of the calculation.
    if (row.limit == Limit::slope)
        v.set("slope_limit", row.limit_value).select_variant("limits", "slope");
    else
        v.set("ratio_limit", row.limit_value).select_variant("limits", "ratio");
    if (row.spread == Spread::sd)
        v.set("sd_log", row.spread_value).select_variant("spread", "sd_log");
    else
        v.set("cv", row.spread_value).select_variant("spread", "cv");
    example::choose(v, "design", row.design);
    example::choose(v, "power_computed_by", row.route);
    // These three settings are constants and not columns of Row, so every incomplete block row
    // shares them: 3 of 5 doses with each of the ten sets given twice, hence 20 sequences. A block
    // with other settings would need new fields.
    if (row.design == "incomplete_block") {
        example::count(v, "doses_per_participant", 3);
        example::count(v, "sequences_per_set", 2);
        v.set("between_variance_log", 0.8).select_variant("between", "variance");
    }
    return v;
}

// At an entered size, expecting a power or a derived row.
Fixture at_size(Texts texts, const Row& row, double n, std::string key, double expected,
                double tolerance) {
    RawValues v = values_of(row);
    // The size is entered even when the expected row does not depend on it; slope limits, the dose
    // spread and the SD at a size of one are the same at any n.
    v.set("participants", n);
    return example::expecting(std::move(texts), InferenceTarget::power, {}, std::move(v),
                              std::move(key), expected, tolerance);
}

// Solved for a target power, expecting the size or a derived row.
Fixture solved(Texts texts, const Row& row, double target, std::string key, double expected,
               double tolerance) {
    RawValues v = values_of(row);
    // The target takes the place of a size, and the key then names the solved size itself or a row
    // derived from it, such as the total.
    v.set("power_target", target);
    return example::expecting(std::move(texts), InferenceTarget::sample_size, {}, std::move(v),
                              std::move(key), expected, tolerance);
}

void add_sethuraman(std::vector<Fixture>& out) {
    // The CV is entered here, but the two rows built on it check only the slope limits, which
    // depend on the ratio limit and the dose range.
    const Row ratio_cv{"crossover", "exact_t", doses_a, Limit::ratio, 1.25, Spread::cv, 0.2, 1};
    for (const auto& [key, expected] :
         {std::pair{"slope_limit_lower", 0.94}, std::pair{"slope_limit_upper", 1.06}}) {
        // The key is copied to a string so that substr(12) can drop the 12 characters of
        // "slope_limit_" and leave "lower" or "upper" for the id. A key with another prefix would
        // need another offset.
        const std::string k = key;
        // The unrounded limits are 1 ± 0.0605; the tolerance of 0.005 matches an expected value
        // given to two decimals.
        out.push_back(at_size(
            {"sethuraman-2007-goal-post-" + k.substr(12), s1,
             "Doses 5, 25, 50, 100, 200 mg (r = 40), limits 0.80 to 1.25 => the slope's goal "
             "post (0.94, 1.06), " +
                 k + " => " + format_num_en(expected)},
            ratio_cv, 14, k, expected, 0.005));
    }
    const Row ratio_sd{"crossover", "exact_t", doses_a, Limit::ratio, 1.25, Spread::sd, 0.198, 1};
    out.push_back(at_size({"sethuraman-2007-log-dose-spread", s1,
                           "Doses 5, 25, 50, 100, 200 mg => Σ(x − x̄)² of the log doses 8.02"},
                          ratio_sd, 14, "log_dose_sum_of_squares", 8.02, 0.005));
    // At a size of one the standard error is 0.198/√8.017 = 0.0699, so the 14 entered does not
    // enter.
    out.push_back(at_size({"sethuraman-2007-sigma-1", s1,
                           "σ₀ 0.198 over √8.02 => σ₁ = 0.0699, the SD to enter in a one-mean "
                           "equivalence program"},
                          ratio_sd, 14, "sd_slope_one", 0.0699, 0.00005));
    // The limit is entered as the rounded slope 1.06, not as the ratio 1.25, so the margin is
    // exactly 0.06 instead of 0.0605. The solved sizes below rest on that rounding.
    const Row crossover{"crossover", "exact_t", doses_a, Limit::slope, 1.06, Spread::sd, 0.198, 1};
    out.push_back(solved(
        {"sethuraman-2007-crossover-t", s1,
         "Five-period crossover, goal post 1.06, σ₀ 0.198, true slope 1, alpha 0.05, t on n − 1 "
         "=> 14. Printed at '90% power' from the 90% column of Ruda's Table 3.1 (θ₀ 0.858), "
         "which is the one-sided t test's 90% power — under Ruda's β/2 device a bound on 80% "
         "equivalence power; the exact test needs 14 at 80% and 17 at 90%, and the paper's own "
         "normal approximation at 90% is 15, which a t size cannot be below. Fixtured at 80%."},
        crossover, 0.8, "participants", 14, 0));
    Row crossover_normal = crossover;
    crossover_normal.route = "normal";
    // With the true slope at the centre both tests share the 10% type II error: (1.645 + 1.645)² ·
    // 0.198² / (8.017 · 0.06²) = 14.70, which rounds up to 15.
    out.push_back(solved({"sethuraman-2007-crossover-normal", s1,
                          "The same crossover by the normal approximation (Equation 11), 90% "
                          "power => 14.70, 'approximately 15'"},
                         crossover_normal, 0.9, "participants", 15, 0));

    const Row block{"incomplete_block", "exact_t", doses_a, Limit::slope, 1.06,
                    Spread::sd,         0.198,     1};
    // This factor is the inverse of information(), about 1/80.4, and has no n in it.
    out.push_back(at_size({"sethuraman-2007-ibd-d22", s2,
                           "Incomplete block, 3 of 5 doses, 20 sequences (each triple twice), ω² "
                           "0.8 => D₂₂ of Equation 12 = 0.0124"},
                          block, 4, "slope_variance_factor", 0.0124, 0.00005));
    out.push_back(at_size({"sethuraman-2007-ibd-sigma-1", s2, "The same => σ₁ = σ₀√D₂₂ = 0.0221"},
                          block, 4, "sd_slope_one", 0.0221, 0.00005));
    // Four per sequence leaves the t tests 3 degrees of freedom, which is why this size is twice
    // the normal one checked further down.
    out.push_back(solved({"sethuraman-2007-ibd-t", s2,
                          "The same, goal post 1.06, t on n_s − 1 (through PASS-2005), 90% power "
                          "=> 4 per sequence"},
                         block, 0.9, "participants", 4, 0));
    out.push_back(
        solved({"sethuraman-2007-ibd-total", s2, "The same => 20 × 4 = 80 participants in all"},
               block, 0.9, "participants_total", 80, 0));
    Row block_normal = block;
    block_normal.route = "normal";
    // The same sum as for the crossover, with 0.01243 in place of 1/8.017: 10.82 · 0.0392 ·
    // 0.01243 / 0.0036 = 1.465. Checking the value before rounding catches an error that rounding
    // up to 2 would hide.
    out.push_back(solved({"sethuraman-2007-ibd-normal-unrounded", s2,
                          "The same by the normal approximation, 90% power => n_s = 1.465 before "
                          "rounding"},
                         block_normal, 0.9, "normal_size_unrounded", 1.465, 0.0005));
    out.push_back(
        solved({"sethuraman-2007-ibd-normal", s2, "The same => 'rounded to 2' per sequence"},
               block_normal, 0.9, "participants", 2, 0));

    // Only the doses and the label change between the two ranges. The label goes into the id,
    // which would otherwise be the same for both because the expected limits are equal.
    struct Pair {
        const std::vector<double>& doses;
        const char* label;
    };
    for (const Pair& pair : {Pair{doses_d1, "a-d"}, Pair{doses_d2, "e-f"}}) {
        // With r = 8 the margin is 0.2231/2.079 = 0.1073 for both ranges, giving 0.893 and 1.107.
        const Row row{"crossover", "exact_t", pair.doses, Limit::ratio, 1.25, Spread::cv, 0.2, 1};
        for (const auto& [key, expected] :
             {std::pair{"slope_limit_lower", 0.893}, std::pair{"slope_limit_upper", 1.107}}) {
            const std::string k = key;
            out.push_back(at_size(
                {"sethuraman-2007-table-1-" + std::string(pair.label) + "-" + k.substr(12), s3,
                 "Dose range " + format_num_en(pair.doses.front()) + "-" +
                     format_num_en(pair.doses.back()) +
                     " mg (r = 8), limits 0.80 to 1.25 => goal post (0.893, 1.107), " + k + " => " +
                     format_num_en(expected)},
                row, 20, k, expected, 0.0005));
        }
    }
}

void add_hummel_and_smith(std::vector<Fixture>& out) {
    // The margin is 0.2231/ln 4 = 0.161 and the log-scale SD sqrt(ln 1.09) = 0.2936, with a dose
    // spread of 0.961. The normal sizes come to 29.6 and 37.5 per dose before rounding up to 30
    // and 38.
    const Row narrow{"parallel", "normal", doses_b, Limit::ratio, 1.25, Spread::cv, 0.3, 1};
    for (const auto& [power, n] : {std::pair{0.8, 30.0}, std::pair{0.9, 38.0}}) {
        const std::string percent = format_num_en(100 * power);
        out.push_back(solved({"hummel-2009-size-" + percent, s4,
                              "Parallel, doses 1, 2, 4, geometric CV 30%, limits 0.80 to 1.25, "
                              "true slope 1, " +
                                  percent + "% power => " + format_num_en(n) + " per dose"},
                             narrow, power, "participants", n, 0));
    }
    // At nine per dose the standard error is 0.0998, and 1.645 times that is 0.164, wider than the
    // margin of 0.161, so no estimate can pass both tests. At ten it is 0.156 and the power stops
    // being zero.
    out.push_back(at_size({"hummel-2009-power-0-at-9", s4,
                           "The same at 0.80 to 1.25: 'the power … was 0% for n up to nine "
                           "subjects' => 0 at nine per dose"},
                          narrow, 9, "power", 0, 0.005));
    // A ratio limit of 2 over a fourfold range gives a margin of ln 2/ln 4 = 0.5. The slope 1.6
    // lies outside 0.5 to 1.5, so its power stays below α, while slope 1 reaches 0.986 with the
    // same six per dose.
    for (const auto& [slope, power] : {std::pair{1.0, 0.986}, std::pair{1.6, 0.007}}) {
        const Row wide{"parallel", "normal", doses_b, Limit::ratio, 2, Spread::cv, 0.3, slope};
        out.push_back(at_size({"hummel-2009-wide-limits-slope-" + format_num_en(slope), s4,
                               "The same, six per dose, limits 0.5 to 2, true slope " +
                                   format_num_en(slope) + " => power " + format_num_en(power)},
                              wide, 6, "power", power, 0.0005));
    }
    // Only the outer doses count for the limits: r = 250/25 = 10 gives 0.2231/2.303 = 0.0969. The
    // two middle doses and the size of nine do not affect what is checked here.
    const Row smith{"crossover", "exact_t", doses_c, Limit::ratio, 1.25, Spread::cv, 0.3, 1};
    for (const auto& [key, expected] :
         {std::pair{"slope_limit_lower", 0.903}, std::pair{"slope_limit_upper", 1.097}}) {
        const std::string k = key;
        out.push_back(at_size({"smith-2000-reference-interval-" + k.substr(12), s5,
                               "r = 10, limits 0.8 to 1.25 => reference interval for the slope "
                               "(0.903, 1.097), " +
                                   k + " => " + format_num_en(expected)},
                              smith, 9, k, expected, 0.0005));
    }
}

void add_pass(std::vector<Fixture>& out) {
    // n is per dose group, as the size axis counts it for the parallel design; the total in the id
    // and the description is doubled because there are two groups.
    struct Case {
        double n;
        double slope;
        double power;
    };
    for (const Case& c : {Case{150, 0.9, 0.4151}, Case{150, 0.95, 0.6716}, Case{150, 1, 0.7833},
                          Case{250, 0.9, 0.5855}, Case{250, 0.95, 0.8729}, Case{250, 1, 0.9622}}) {
        // With ln r = 1 the slope limit 1.2 is a margin of 0.2. At 150 per dose the standard error
        // is 0.6/√(0.5 · 150) = 0.0693 on 2·150 − 2 = 298 degrees of freedom.
        const Row row{"parallel", "exact_t", doses_e1, Limit::slope, 1.2, Spread::sd, 0.6, c.slope};
        const std::string total = format_num_en(2 * c.n);
        out.push_back(at_size({"pass-744-ex1-n" + total + "-b" + format_num_en(c.slope), s6,
                               "Slope limits 0.8 to 1.2, X = 1, 2 (log doses), σe 0.6, N " + total +
                                   " (" + format_num_en(c.n) + " per dose), B1 " +
                                   format_num_en(c.slope) + " => " + format_num_en(c.power)},
                              row, c.n, "power", c.power, 0.00005));
    }
    // The slope limit is entered directly, so the margin stays 0.2 although ln r is now 2. At 155
    // per dose the standard error is 0.6/√(2 · 155) = 0.0341, and the true slope 0.9 lies 0.1
    // inside the lower limit.
    const Row row{"parallel", "exact_t", doses_e2, Limit::slope, 1.2, Spread::sd, 0.6, 0.9};
    out.push_back(solved({"pass-744-ex2-b0.9", s7,
                          "Slope limits 0.8 to 1.2, σx 1 (log doses 0 and 2), σe 0.6, B1 0.9, 90% "
                          "power => N 310, 155 per dose"},
                         row, 0.9, "participants", 155, 0));
}

}  // namespace

// The helpers append, so the order of these calls is the order of the list.
std::vector<Fixture> dose_proportionality_examples() {
    std::vector<Fixture> out;
    add_sethuraman(out);
    add_hummel_and_smith(out);
    add_pass(out);
    return out;
}

// The examples come from the free function, so the list can also be read without an instance of
// the method.
std::vector<Fixture> DoseProportionality::fixtures() const {
    return dose_proportionality_examples();
}

}  // namespace sorvelt::pharma
