// The published worked examples of "pharma-dose-response-survival": Ruda's
// Tables 11.4 to 11.6 of three designs under four contrasts, and his worked
// plans of the median-time contrast, each run as a full computation by the
// catalogue's validation.

#include <array>
#include <string>
#include <vector>

#include "core/i18n/format_num.hpp"
#include "methods/pharma/dose_response.hpp"
#include "methods/pharma/dose_response_examples.hpp"
#include "methods/pharma/dose_response_survival/dose_response_survival.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::pharma {
namespace {

using dose_response::joined;
using dose_response::Shape;
using example::expecting;

// Ruda's four arms, the control's hazard as he computes with it, accrual 9
// and a total duration of 16, one-sided 0.05 and 80% power.
RawValues ruda_values(std::span<const double> coefficients, std::span<const double> shares) {
    // The hazards set below are four fixed values, so both arguments must hold four numbers as
    // well, control first. The method refuses a design whose hazards do not match its coefficients
    // in number.
    RawValues v = dose_response::trial_values(coefficients, shares);
    v.set_vector("hazard_rate", std::vector<double>{0.0459, 0.0347, 0.0315, 0.0289})
        .set("accrual_duration", 9)
        .set("study_duration", 16)
        .set("power_target", 0.8);
    return v;
}

// One printed table: a single design, given by its relative sizes, and the four totals printed for
// it.
struct Table {
    const char* number;
    const char* page;
    Shape design;
    // Paired by position with `contrasts`: `totals[c]` is the total under `contrasts[c]`, so
    // reordering either list alone would attach totals to the wrong contrast.
    std::array<double, 4> totals;
};

constexpr std::array<Shape, 4> contrasts = {{
    {"average-dose-effect", {-3, 1, 1, 1}},
    {"linear-trend", {-6, 1, 2, 3}},
    {"median-time-trend", {-6, 0, 2, 4}},
    {"hazard-rate-trend", {10.65, -0.55, -3.75, -6.35}},
}};

// `add_plans` reads the first and the last row by index for their relative sizes, so the order
// matters there too. The third totals, 588 and 525, belong to the same designs and contrast as its
// plans.
constexpr std::array<Table, 3> tables = {{
    {"11.4", "263", {"balanced", {1, 1, 1, 1}}, {666, 603, 588, 589}},
    {"11.5", "263", {"unbalanced", {1, 2, 2, 2}}, {1036, 924, 865, 882}},
    {"11.6", "264", {"minimum-variance", {1, 0.711, 0.634, 0.574}}, {548, 513, 525, 516}},
}};

// Crosses the three designs with the four contrasts, which makes twelve examples, each with an id
// built from the table number and the contrast's name.
void add_tables(std::vector<Fixture>& out) {
    for (const Table& table : tables) {
        for (std::size_t c = 0; c < contrasts.size(); ++c) {
            const Shape& contrast = contrasts[c];
            const double total = table.totals[c];
            // Ruda prints the unbalanced linear trend's 924.56 as 924.
            const bool below = std::string_view(table.number) == "11.5" && total == 924;
            // The check is on `total_unrounded`, because a plan rounds its groups to whole
            // participants: the first balanced cell is 666.11 unrounded but 668 as four groups of
            // 167. A total rounded to the nearest lies within 0.5 of the exact one. The cell
            // printed as 924 is 0.56 away from 924.56, so it alone needs 0.6.
            out.push_back(expecting(
                {"ruda-table-" + std::string(table.number) + "-" + contrast.name,
                 "Ruda, Vodi, Vazu & Zodovazozo 2017, §11.3, Table " + std::string(table.number) +
                     " (printed p. " + table.page + ")",
                 "Four arms, hazards 0.0459 (the control's, printed 0.0495), 0.0347, 0.0315, "
                 "0.0289, accrual 9, total duration 16, " +
                     std::string(table.design.name) + " relative sizes " +
                     joined(table.design.values) + ", contrast " + joined(contrast.values) +
                     ", one-sided alpha 0.05, power 0.80 => " + engine::format_num_en(total) +
                     " in total (rounded to the nearest" +
                     (below ? "; this cell, 924.56, is printed below it" : "") + ")"},
                InferenceTarget::sample_size, {}, ruda_values(contrast.values, table.design.values),
                "total_unrounded", total, below ? 0.6 : 0.5));
        }
    }
}

void add_plans(std::vector<Fixture>& out) {
    const std::string source = "Ruda, Vodi, Vazu & Zodovazozo 2017, §11.3 (printed p. 264)";
    // The indices follow the order of the two arrays above: contrast 2 is the median-time trend,
    // table 2 the minimum-variance design and table 0 the balanced one.
    const Shape& median_time = contrasts[2];
    const std::array<double, 4> minimum_variance = tables[2].design.values;
    const std::array<double, 4> balanced = tables[0].design.values;
    // Whole group sizes are compared with a tolerance of 0, unlike the table cells. The relative
    // sizes sum to 2.919, and 525 / 2.919 = 179.9 agrees with the 180 expected here.
    out.push_back(expecting(
        {"ruda-11.3-minimum-variance-plan-control", source,
         "The minimum-variance design under the median-time contrast: \"total sample sizes of 525 "
         "subjects, that is, 180, 128, 114, and 103\" => 180 in the control group"},
        InferenceTarget::sample_size, {}, ruda_values(median_time.values, minimum_variance),
        std::string(dose_response::size_axis), 180, 0));
    // The total is the sum of the rounded groups: 180 × 0.711 = 127.98, 180 × 0.634 = 114.12 and
    // 180 × 0.574 = 103.32 give 128, 114 and 103, and with the control's 180 that makes 525.
    out.push_back(expecting({"ruda-11.3-minimum-variance-plan-total", source,
                             "The same plan => 525 in total, the doses' groups 180 times 0.711, "
                             "0.634 and 0.574 rounded: 128, 114, 103"},
                            InferenceTarget::sample_size, {},
                            ruda_values(median_time.values, minimum_variance), "participants_total",
                            525, 0));
    // With equal groups the size per group is enough to check, since 4 × 147 = 588.
    out.push_back(expecting({"ruda-11.3-balanced-plan", source,
                             "The balanced design under the median-time contrast: \"a total "
                             "sample size of 588 subjects or 147 subjects per group\""},
                            InferenceTarget::sample_size, {},
                            ruda_values(median_time.values, balanced), "participants_per_group",
                            147, 0));
}

}  // namespace

std::vector<Fixture> dose_response_survival_examples() {
    std::vector<Fixture> out;
    // Twelve table cells and three plans. The catalogue test passes the same 15, so a new example
    // changes both numbers.
    out.reserve(15);
    add_tables(out);
    add_plans(out);
    return out;
}

std::vector<Fixture> DoseResponseSurvival::fixtures() const {
    return examples::runnable(dose_response_survival_examples());
}

}  // namespace sorvelt::pharma
