// The published worked examples of "prediction-validation-binary": Riley et
// al.'s criteria one by one (the O/E ratio, the calibration slope of their
// deep-vein-thrombosis and heart-valve examples, the C-statistic, the net
// benefit) and Pavlou et al.'s calibration-slope sizes, each run as a full
// computation by the catalogue's validation.

#include <array>
#include <cmath>
#include <string>

#include "core/i18n/format_num.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/prediction/validation_binary/validation_binary.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::prediction {
namespace {

using engine::format_num_en;
using example::num;

constexpr std::string_view riley = "Riley et al. 2021, Stat Med 40:4230";

// The standard errors entered as such: their three canonical variants.
RawValues& standard_errors(RawValues& values) {
    return values.select_variant("oe_precision", "oe_se")
        .select_variant("slope_precision", "slope_se")
        .select_variant("cstat_precision", "cstat_se");
}

// A complete set of inputs that design_from accepts, so each example overrides just what its
// criterion depends on. Even an example about one criterion needs all of them, because a missing
// target for another would refuse the whole design. nb_se_target has no effect until a risk
// threshold is set.
RawValues base(double phi, double c) {
    RawValues values = RawValues()
                           .set("outcome_proportion", phi)
                           .set("cstatistic", c)
                           .set("oe_ratio", 1)
                           .set("calibration_slope", 1)
                           .set("lp_mean", -1.75)
                           .set("lp_sd", 1.47)
                           .set("oe_se", 0.051)
                           .set("slope_se", 0.051)
                           .set("cstat_se", 0.0255)
                           .set("nb_se_target", 0.051)
                           .set("alpha", 0.05)
                           .set("half_width_target", 1);
    example::choose(values, "lp_distribution", "normal");
    // standard_errors hands back a reference to the local; the by-value return type copies it
    // before the local is gone.
    return standard_errors(values);
}

// The key names the derived row to compare, such as n_oe, so an example checks one criterion's own
// size and not the overall size, which another criterion may decide.
Fixture expect(std::string id, std::string_view source, std::string description, RawValues values,
               std::string key, double expected, double tolerance) {
    return example::expecting({std::move(id), std::string(source), std::move(description)},
                              InferenceTarget::precision, {}, std::move(values), std::move(key),
                              expected, tolerance);
}

void add_oe(std::vector<Fixture>& out) {
    struct Case {
        double phi;
        double se;
        double n;
    };
    // The sizes follow from (1 − φ)/(φ·se²) rounded up: 9/0.051² is 3460.2, hence 3461, and
    // 9/0.175² is 293.9, hence 294. A tolerance of 0.5 leaves room for no other whole size.
    for (const Case& c : std::array<Case, 4>{
             {{0.5, 0.051, 385}, {0.1, 0.051, 3461}, {0.1, 0.175, 294}, {0.018, 0.245, 909}}}) {
        // The id carries both the proportion and the standard error because 0.1 occurs twice;
        // either alone would not tell the cases apart.
        out.push_back(expect(
            "riley-2021-oe-phi" + format_num_en(c.phi) + "-se" + format_num_en(c.se), riley,
            "O/E at an outcome proportion of " + num(c.phi) +
                " and a standard error of ln(O/E) of " + num(c.se) + " => " + format_num_en(c.n),
            base(c.phi, 0.8).set("oe_se", c.se), "n_oe", c.n, 0.5));
    }
}

// The expected numbers stay as published, and each tolerance is just wide enough to take in the
// size from the integrals: 2407 ± 1.5 covers 2408, 8286 ± 8 covers 8293, 4555 ± 4 covers 4558 and
// 17049 ± 100 covers 17143. Tightening them would fail on the simulation error of the source.
void add_slope(std::vector<Fixture>& out) {
    out.push_back(expect("riley-2021-slope-dvt", riley,
                         "DVT: linear predictor N(−1.75, 1.47²), outcome proportion 0.22, slope "
                         "1, standard error 0.051 => 2407 from their million-draw I's (0.1289, "
                         "−0.1237, 0.2784); the integrals give 2408",
                         base(0.22, 0.8), "n_slope", 2407, 1.5));
    out.push_back(expect("riley-2021-slope-heart-valve-normal", riley,
                         "Mechanical heart valve: linear predictor N(−5.799, 2.237²), outcome "
                         "proportion 0.018 => 8286 by their simulation (§4.6.2); the integrals "
                         "give 8293",
                         base(0.018, 0.8).set("lp_mean", -5.799).set("lp_sd", 2.237), "n_slope",
                         8286, 8));
    out.push_back(expect("riley-2021-slope-heart-valve-visual", riley,
                         "Mechanical heart valve: linear predictor N(−5, 2.5²) => 4555 by their "
                         "simulation (§4.6.1); the integrals give 4558",
                         base(0.018, 0.8).set("lp_mean", -5).set("lp_sd", 2.5), "n_slope", 4555,
                         4));
    // The variance quoted below is 2·Φ⁻¹(0.8)², that is 2 × 0.7083 = 1.417.
    RawValues two_normals = base(0.018, 0.8);
    example::choose(two_normals, "lp_distribution", "from_cstatistic");
    out.push_back(expect("riley-2021-slope-heart-valve-cstatistic", riley,
                         "Mechanical heart valve from the C-statistic 0.8 alone: two normals with "
                         "variance 1.417 => 17049 with the mean −4.7 they found by trial "
                         "(§4.6.3); the mean solved, −4.7075, gives 17143",
                         two_normals, "n_slope", 17049, 100));
}

void add_cstatistic(std::vector<Fixture>& out) {
    struct Case {
        double c;
        double phi;
        double n;
    };
    for (const Case& k : std::array<Case, 5>{{{0.7, 0.1, 1154},
                                              {0.8, 0.5, 302},
                                              {0.8, 0.018, 4252},
                                              {0.75, 0.018, 5125},
                                              {0.85, 0.018, 3271}}}) {
        // These cases enter a width in place of a standard error, so they exercise the conversion
        // in to_canonical as well. The variant has to be switched too, since base selects the
        // standard error; the other two groups keep theirs.
        RawValues values = base(k.phi, k.c).set("cstat_ci_width", 0.1);
        values.select_variant("cstat_precision", "cstat_ci_width");
        // The tolerance of 1 is for the difference in z. For C = 0.7 and φ = 0.1, 1153
        // participants give a standard error of 0.0255103: above 0.1/3.92 = 0.0255102, but below
        // the 0.0255107 that the finer z allows.
        out.push_back(expect(
            "riley-2021-cstatistic-c" + format_num_en(k.c) + "-phi" + format_num_en(k.phi), riley,
            "C-statistic " + num(k.c) + " at an outcome proportion of " + num(k.phi) +
                ", interval width 0.1 => " + format_num_en(k.n) +
                " (their z is 1.96 to two places, this engine's 1.959964, which "
                "moves the smallest of these by one)",
            std::move(values), "n_cstat", k.n, 1));
    }
}

void add_net_benefit(std::vector<Fixture>& out) {
    struct Case {
        std::string_view name;
        std::string_view text;
        double phi;
        double threshold;
        double sensitivity;
        double specificity;
        double n;
    };
    for (const Case& k : std::array<Case, 2>{
             {{"marsh",
               "Marsh et al.'s example: outcome proportion 0.72, threshold 0.8, sensitivity 0.60, "
               "specificity 0.88",
               0.72, 0.8, 0.6, 0.88, 546},
              {"heart-valve",
               "Mechanical heart valve: threshold 0.08, sensitivity 0.53, specificity 0.96", 0.018,
               0.08, 0.53, 0.96, 6443}}}) {
        RawValues values = base(k.phi, 0.8)
                               .set("risk_threshold", k.threshold)
                               .set("sensitivity", k.sensitivity)
                               .set("specificity", k.specificity);
        // Without this choice the classification would be derived from the linear predictor, and
        // the sensitivity and specificity set above would be ignored.
        example::choose(values, "classification", "entered");
        out.push_back(
            expect("riley-2021-net-benefit-" + std::string(k.name), riley,
                   std::string(k.text) + ", standard error 0.051 => " + format_num_en(k.n),
                   std::move(values), "n_net_benefit", k.n, 0.5));
    }
}

// Pavlou et al.'s inputs: the linear predictor normal with the mean of their
// equation (7) and the variance of the two normals a C-statistic implies.
RawValues pavlou(double c, double phi) {
    // Two normals with common variance s² = 2z² give the C-statistic c, and their means lie s²
    // apart when the log odds equal the predictor. The whole population then has mean logit(φ) +
    // (2φ − 1)·z² and variance s²·(1 + φ(1 − φ)·s²). For c = 0.8 and φ = 0.1, z² is 0.7083, the
    // mean about −2.764 and the standard deviation about 1.264.
    const double z = dist::norm_quantile(c);
    const double z2 = z * z;
    RawValues values = RawValues()
                           .set("outcome_proportion", phi)
                           .set("cstatistic", c)
                           .set("oe_ratio", 1)
                           .set("calibration_slope", 1)
                           .set("lp_mean", std::log(phi / (1 - phi)) + (2 * phi - 1) * z2)
                           .set("lp_sd", std::sqrt(2 * z2 * (1 + phi * (1 - phi) * 2 * z2)))
                           .set("oe_se", 0.051)
                           .set("slope_se", 0.15)
                           .set("cstat_se", 0.025)
                           .set("nb_se_target", 0.051)
                           .set("alpha", 0.05)
                           .set("half_width_target", 1);
    example::choose(values, "lp_distribution", "normal");
    return standard_errors(values);
}

void add_pavlou(std::vector<Fixture>& out) {
    struct Case {
        double c;
        double phi;
        double size;
        double events;
        std::string_view section;
    };
    for (const Case& k : std::array<Case, 3>{{{0.72, 0.1, 860, 86, "§4.1, p. 9"},
                                              {0.8, 0.1, 510, 51, "§4.1, p. 9"},
                                              {0.77, 0.057, 940, 54, "§7, p. 16"}}}) {
        RawValues values = pavlou(k.c, k.phi);
        // Reads the numbers back from the inputs, so the description shows what is really run. It
        // takes ids that hold a real number, and it refers to values, so it must be called before
        // values is moved into the fixture.
        const auto four_places = [&](std::string_view id) {
            const double x = *values.values.at(std::string(id)).if_real();
            return format_num_en(std::round(x * 1e4) / 1e4);
        };
        const std::string description =
            "C-statistic " + num(k.c) + ", outcome proportion " + num(k.phi) +
            ", linear predictor N(" + four_places("lp_mean") + ", " + four_places("lp_sd") +
            "²) — the mean of their (7), the two-normal variance in place of their misprinted "
            "(8) — calibration slope 1 to a standard error of 0.15 => " +
            num(k.size) + " participants (" + num(k.events) +
            " events) rounded up to the ten, so a whole "
            "size from " +
            num(k.size - 9) + " to " + num(k.size);
        // The source rounds up to the ten, so the check is centred on the middle of the possible
        // sizes: for 860 it is 855.5 ± 4.5, which admits 851 to 860.
        out.push_back(
            expect("pavlou-2021-slope-c" + format_num_en(k.c) + "-phi" + format_num_en(k.phi),
                   "Pavlou et al. 2021, Stat Methods Med Res 30:2187, " + std::string(k.section),
                   description, std::move(values), "n_slope", k.size - 4.5, 4.5));
    }
}

}  // namespace

// The calls fix the order of the list, and fixtures returns the same one, so a new group of
// examples needs to be added here to be run.
std::vector<Fixture> validation_binary_examples() {
    std::vector<Fixture> out;
    add_oe(out);
    add_slope(out);
    add_cstatistic(out);
    add_net_benefit(out);
    add_pavlou(out);
    return out;
}

std::vector<Fixture> ValidationBinary::fixtures() const {
    return validation_binary_examples();
}

}  // namespace sorvelt::prediction
