// The published worked examples of "prediction-validation-continuous":
// Archer et al.'s criteria one by one (§3) and their fat-free mass example
// (Table 1), and the low-back-pain example of Riley et al.'s 2024 BMJ guide
// at two R² values, each run as a full computation by the catalogue's
// validation.

#include <array>
#include <cmath>
#include <string>

#include "core/i18n/format_num.hpp"
#include "methods/prediction/validation_continuous/validation_continuous.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::prediction {
namespace {

using engine::format_num_en;
using example::num;

constexpr std::string_view archer = "Archer et al. 2021, Stat Med 40:133";

// Leaves both calibration R² values blank, so r2 feeds the R², calibration-in-the-large and slope
// criteria alike. An example that needs them to differ sets the other value on top of this base.
RawValues archer_base(double r2, double sd, double citl_se) {
    return RawValues()
        .set("r_squared", r2)
        .set("sd_outcome", sd)
        .set("calibration_slope", 1)
        .set("r_squared_se_target", 0.0255)
        .set("citl_se_target", citl_se)
        .set("slope_se_target", 0.051)
        .set("variance_mmoe", 1.1)
        .set("alpha", 0.05)
        .set("half_width_target", 1);
}

// The guide states interval widths, which are turned into standard errors by halving and dividing
// by 1.96: a width of 5 gives 2.5 / 1.96 = 1.276, and 0.3 gives 0.15 / 1.96 = 0.0765. They stay as
// quotients so that no rounding enters before the sizes are found.
RawValues riley_base(double r2) {
    return RawValues()
        .set("r_squared", r2)
        .set("sd_outcome", 22.3)
        .set("calibration_slope", 1)
        .set("r_squared_se_target", 0.0255)
        .set("citl_se_target", 2.5 / 1.96)
        .set("slope_se_target", 0.15 / 1.96)
        .set("variance_mmoe", 1.1)
        .set("alpha", 0.05)
        .set("half_width_target", 1);
}

// Fixes the precision target for all examples in this list. The key picks the output to compare:
// an "n_" row for one criterion's own size, or "participants" for the size of the whole study.
Fixture expect(std::string id, std::string_view source, std::string description, RawValues values,
               std::string key, double expected) {
    return example::expecting({std::move(id), std::string(source), std::move(description)},
                              InferenceTarget::precision, {}, std::move(values), std::move(key),
                              expected, 0.5);
}

void add_archer(std::vector<Fixture>& out) {
    // The sizes 769, 905 and 197 do not follow the order of R², because R²(1 − R²)² is largest at
    // 1/3. The SD and the calibration target passed below play no part in this row.
    for (const auto& [r2, n] :
         std::array<std::pair<double, double>, 3>{{{0.5, 769}, {0.3, 905}, {0.8, 197}}}) {
        out.push_back(expect(
            "archer-2021-r-squared-" + format_num_en(r2), archer,
            "R² " + num(r2) + " at a standard error of 0.0255 => " + format_num_en(n) + " (§3.1)",
            archer_base(r2, 20, 2.55), "n_r_squared", n));
    }
    out.push_back(expect("archer-2021-citl-blood-pressure", archer,
                         "Systolic blood pressure, variance 400, R² 0.5, CITL standard error 2.55 "
                         "=> 31 (§3.2)",
                         archer_base(0.5, 20, 2.55), "n_citl", 31));
    // Only the calibration-in-the-large model's R² changes, which shows that it overrides the
    // fallback: 400 · 0.6 / 2.55² = 36.9, so 37 in place of 31.
    out.push_back(expect("archer-2021-citl-blood-pressure-r2-0.4", archer,
                         "The same with the calibration-in-the-large model's R² at 0.4 => 37 "
                         "(§3.2)",
                         archer_base(0.5, 20, 2.55).set("r_squared_citl", 0.4), "n_citl", 37));
    out.push_back(expect("archer-2021-slope-r2-0.5", archer,
                         "Calibration slope 1 at R² 0.5 and a standard error of 0.051 => 386 "
                         "(§3.3)",
                         archer_base(0.5, 20, 2.55), "n_slope", 386));
    // The paper gives the variance, 0.089, while the input is an SD. The criterion squares it
    // again.
    const double fat_free_sd = std::sqrt(0.089);
    // Each row holds an R², the size for R² and the size for the calibration-in-the-large. At 0.9
    // the latter is 0.089 · 0.1 / 0.02² = 22.25, so 23; at 0.8 it is 44.5, so 45.
    for (const auto& [r2, n_r2, n_citl] :
         std::array<std::array<double, 3>, 2>{{{0.9, 56, 23}, {0.8, 197, 45}}}) {
        // R² 0.8 gives 197 here as in §3.1, since the outcome's SD does not enter. The "table-1"
        // part keeps the two ids distinct.
        out.push_back(expect("archer-2021-table-1-r-squared-" + format_num_en(r2), archer,
                             "Fat-free mass: R² " + num(r2) + " at a standard error of 0.0255 => " +
                                 format_num_en(n_r2) + " (Table 1)",
                             archer_base(r2, fat_free_sd, 0.02), "n_r_squared", n_r2));
        out.push_back(expect("archer-2021-table-1-citl-" + format_num_en(r2), archer,
                             "Fat-free mass: variance 0.089, R² " + num(r2) +
                                 ", CITL standard error 0.02 => " + format_num_en(n_citl) +
                                 " (Table 1)",
                             archer_base(r2, fat_free_sd, 0.02), "n_citl", n_citl));
    }
    // Here (1 − 0.9) / 0.9 / 0.051² = 42.7 for n − 1, so n is 43.7 and rounds up to 44.
    out.push_back(expect("archer-2021-table-1-slope", archer,
                         "Fat-free mass: slope 1 at R² 0.9 => 44 (Table 1)",
                         archer_base(0.9, fat_free_sd, 0.02), "n_slope", 44));
    // This size depends on the margin and alpha alone, which is why 235 returns in every
    // low-back-pain page below.
    out.push_back(expect("archer-2021-table-1-variances", archer,
                         "The residual variances within 10% => 235 (§3.4)",
                         archer_base(0.9, fat_free_sd, 0.02), "n_variance", 235));
    // The study takes the largest of the four sizes 56, 23, 44 and 235.
    out.push_back(expect("archer-2021-table-1-participants", archer,
                         "Fat-free mass: 235 in all, the residual variances binding (Table 1)",
                         archer_base(0.9, fat_free_sd, 0.02), "participants", 235));
}

// One published number: the name ends the fixture's id, the key selects the output, and the clause
// ends the description. Names must differ within a page, or two fixtures would share an id.
struct Entry {
    std::string_view name;
    std::string_view key;
    double expected;
    std::string_view clause;
};

// The five results published for one R². The text is the page reference that goes into the source,
// and r2 goes into the inputs, the id and the description.
struct Page {
    std::string_view text;
    double r2;
    std::array<Entry, 5> entries;
};

void add_low_back_pain(std::vector<Fixture>& out) {
    // At R² 0.4 the slope needs 0.6 / 0.4 / 0.0765² = 256.1 for n − 1, so 258. Moving to 0.3
    // raises it to 400, yet R² still binds in both pages, with 886 and 905.
    constexpr std::array<Page, 2> pages = {{
        {"pp. 3–5",
         0.4,
         {{{"r-squared", "n_r_squared", 886, "R² to a standard error of 0.0255"},
           {"citl", "n_citl", 184, "calibration-in-the-large to an interval width of 5"},
           {"slope", "n_slope", 258, "the calibration slope to an interval width of 0.3"},
           {"variances", "n_variance", 235, "the residual variances within 10%"},
           {"participants", "participants", 886, "all four, R² binding"}}}},
        {"p. 5",
         0.3,
         {{{"r-squared", "n_r_squared", 905, "R² to a standard error of 0.0255"},
           {"citl", "n_citl", 214, "calibration-in-the-large to an interval width of 5"},
           {"slope", "n_slope", 400, "the calibration slope to an interval width of 0.3"},
           {"variances", "n_variance", 235, "the residual variances within 10%"},
           {"participants", "participants", 905, "all four, R² binding"}}}},
    }};
    for (const Page& page : pages) {
        for (const Entry& e : page.entries) {
            // Each entry becomes a fixture of its own with the page's full inputs, ten in all, so
            // a wrong criterion shows up under its own id.
            out.push_back(expect(
                "riley-2024-low-back-pain-r2-" + format_num_en(page.r2) + "-" + std::string(e.name),
                "Riley et al. 2024, BMJ 384:e074821, " + std::string(page.text),
                "Pain intensity in low back pain: R² " + format_num_en(page.r2) +
                    ", SD 22.30 (variance 497.29), well calibrated; " + std::string(e.clause) +
                    " => " + format_num_en(e.expected),
                riley_base(page.r2), std::string(e.key), e.expected));
        }
    }
}

}  // namespace

// Archer's examples come before Riley's; appending in this order keeps the published sequence.
std::vector<Fixture> validation_continuous_examples() {
    std::vector<Fixture> out;
    add_archer(out);
    add_low_back_pain(out);
    return out;
}

std::vector<Fixture> ValidationContinuous::fixtures() const {
    return validation_continuous_examples();
}

}  // namespace sorvelt::prediction
