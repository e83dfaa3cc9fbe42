// The published examples of "pharma-rsabe-fda": Tóthfalusi and Endrényi's
// sample sizes, Davit et al.'s type I error at the switching point and
// Schütz et al.'s type I errors at a true ratio of 1.25. Their tolerances
// are three joint standard errors of the published simulation and of the
// engine's 10,000 replicates.

#include <array>
#include <cmath>
#include <string>

#include "core/i18n/format_num.hpp"
#include "methods/pharma/rsabe_fda/rsabe_fda.hpp"
#include "methods/pharma/scaled_be_schema.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::pharma {
namespace {

using engine::format_num_en;
using example::choose;
using example::expecting;
using example::num;

RawValues by_ratio_and_cv(double ratio, double cv) {
    return scaled_be::ratio_and_cv("cv_reference", ratio, cv);
}

// These fixtures run the size search, not the power: the published total is the expected value and
// the tolerance is counted in subjects.
void add_tothfalusi(std::vector<Fixture>& out) {
    // Here power is the target handed to the search, and subjects is the total over all sequences,
    // not the number in one.
    struct Row {
        std::string_view table;
        std::string_view design;
        double cv, ratio, power;
        int subjects;
        double tolerance;
    };
    // The length must be kept in step with the rows. Too many rows fail to compile, but too few
    // are filled with zeros and would silently add an empty example.
    constexpr std::array<Row, 22> rows = {{
        {"A3", "trr_rtr_rrt", 0.3, 0.9, 0.8, 45, 3},  {"A3", "trr_rtr_rrt", 0.3, 1.0, 0.8, 21, 1},
        {"A3", "trr_rtr_rrt", 0.3, 1.1, 0.8, 39, 3},  {"A3", "trr_rtr_rrt", 0.5, 0.9, 0.8, 30, 2},
        {"A3", "trr_rtr_rrt", 0.5, 1.0, 0.8, 22, 1},  {"A3", "trr_rtr_rrt", 0.5, 1.1, 0.8, 28, 2},
        {"A3", "trr_rtr_rrt", 0.8, 0.9, 0.8, 40, 5},  {"A3", "trr_rtr_rrt", 0.8, 1.0, 0.8, 27, 2},
        {"A3", "trr_rtr_rrt", 0.8, 1.1, 0.8, 37, 4},  {"A3", "trr_rtr_rrt", 0.5, 0.95, 0.9, 31, 2},
        {"A3", "trr_rtr_rrt", 0.5, 1.05, 0.9, 30, 2}, {"A4", "trtr_rtrt", 0.3, 0.9, 0.8, 30, 2},
        {"A4", "trtr_rtrt", 0.3, 1.0, 0.8, 15, 1},    {"A4", "trtr_rtrt", 0.3, 1.1, 0.8, 27, 2},
        {"A4", "trtr_rtrt", 0.5, 0.9, 0.8, 22, 2},    {"A4", "trtr_rtrt", 0.5, 1.0, 0.8, 17, 1},
        {"A4", "trtr_rtrt", 0.5, 1.1, 0.8, 21, 2},    {"A4", "trtr_rtrt", 0.8, 0.9, 0.8, 29, 4},
        {"A4", "trtr_rtrt", 0.8, 1.0, 0.8, 20, 2},    {"A4", "trtr_rtrt", 0.8, 1.1, 0.8, 25, 3},
        {"A4", "trtr_rtrt", 0.5, 0.95, 0.9, 23, 2},   {"A4", "trtr_rtrt", 0.5, 1.05, 0.9, 22, 2},
    }};
    for (const Row& row : rows) {
        const std::string table(row.table);
        RawValues values = by_ratio_and_cv(row.ratio, row.cv);
        values.set("power_target", row.power);
        choose(values, "design", row.design);
        // The id is made of table, CV, ratio and power, without the design. It stays unique
        // because table A3 holds only the partial replicate and A4 only the full one.
        out.push_back(expecting(
            {scaled_be::tothfalusi_id(row.table, row.cv, row.ratio, row.power),
             "Tóthfalusi & Endrényi 2012, Table " + table + " (J Pharm Pharm Sci 15:73-84)",
             "FDA reference-scaled ABE, " +
                 std::string(row.design == "trr_rtr_rrt" ? "TRR | RTR | RRT" : "TRTR | RTRT") +
                 ", CV_WR " + format_num_en(100 * row.cv) + "%, true ratio " +
                 format_num_en(row.ratio) + ", " + format_num_en(100 * row.power) +
                 "% power => " + format_num_en(row.subjects) +
                 " subjects in all (their 10,000 simulations, SD 0.46% in power; the engine's "
                 "10,000; tolerance " +
                 format_num_en(row.tolerance) +
                 " subjects: three joint standard errors through the local slope)"},
            InferenceTarget::sample_size, {}, std::move(values), std::string(scaled_be::size_axis),
            row.subjects, row.tolerance));
    }
}

void add_davit(std::vector<Fixture>& out) {
    RawValues values;
    values.set("sd_within_reference", 0.29399)
        .set("log_ratio", 0.262408)
        .set("alpha", 0.05)
        .set(std::string(scaled_be::size_axis), 36);
    // The values are given as a log ratio and a log-scale SD, so both variants must be selected
    // explicitly, unlike the examples stated by ratio and CV.
    values.select_variant("effect", "log_ratio").select_variant("spread", "sd_log");
    choose(values, "design", "trr_rtr_rrt");
    // The tolerance is 3·√(p(1 − p)(1/1,000,000 + 1/10,000)) at p = 0.046434, which is 0.00634.
    // Nearly all of it comes from the engine's own 10,000 replicates.
    out.push_back(expecting(
        {"davit-2012-type-i-error-partial-36",
         "Davit, Chen, Conner et al. 2012, AAPS J 14:915-924, Controversies",
         "σ_WR 0.29399, the true difference at the scaled limit 0.262408, TRR | RTR | RRT, 36 "
         "subjects => 46,434 of 1,000,000 simulated studies pass (0.046434)"},
        InferenceTarget::power, {}, std::move(values), "power", 0.046434, 0.006344178136874469));
}

void add_schuetz(std::vector<Fixture>& out) {
    struct Row {
        double cv;
        int subjects;
        double expected, se;
    };
    constexpr std::array<Row, 6> rows = {{
        {0.3, 24, 0.1335, 0.000258},
        {0.3, 36, 0.1536, 0.000277},
        {0.3, 48, 0.1708, 0.000292},
        {0.25396, 24, 0.0663, 0.000182},
        {0.25396, 36, 0.0629, 0.000177},
        {0.25396, 48, 0.06, 0.000173},
    }};
    for (const Row& row : rows) {
        const double p = row.expected;
        // The threshold only tells the two tabulated CVs apart, 0.3 from 0.25396, to pick the id
        // and the wording. A row with another CV would need this test looked at again.
        const bool implied = row.cv > 0.29;
        const std::string subjects = std::to_string(row.subjects);
        RawValues values = by_ratio_and_cv(1.25, row.cv);
        // No design is chosen, so these examples rely on the default being TRTR | RTRT, as their
        // text says.
        values.set(std::string(scaled_be::size_axis), row.subjects);
        // The tolerance joins the published standard error with the engine's binomial one. For p =
        // 0.1335 it is 3·√(0.000258² + 0.1335 × 0.8665/10000) = 0.0102.
        out.push_back(expecting(
            {"schuetz-2022-table-4-" + std::string(implied ? "implied" : "desired") + "-n" +
                 subjects,
             "Schütz, Labes & Wolfsegger 2022, J Pharm Pharm Sci 25:285-296, Table 4 (printed p. "
             "290)",
             "RSABE, the " +
                 std::string(implied ? "implied limits" : "desired consumer risk model") +
                 ", CV_WR " + format_num_en(100 * row.cv) + "%, true ratio 1.25, TRTR | RTRT, " +
                 subjects + " subjects => type I error " + num(p) + " (SE " + num(row.se) +
                 ", one million studies)"},
            InferenceTarget::power, {}, std::move(values), "power", p,
            3 * std::sqrt(row.se * row.se + p * (1 - p) / 10000)));
    }
}

}  // namespace

std::vector<Fixture> RsabeFda::fixtures() const {
    std::vector<Fixture> out;
    add_tothfalusi(out);
    add_davit(out);
    add_schuetz(out);
    return out;
}

}  // namespace sorvelt::pharma
