// The published examples of "pharma-abel-ema": Tóthfalusi and Endrényi's
// sample sizes by subject contrasts, and the type I errors and powers of
// Schütz et al., Wonnemann et al. and Labes and Schütz by the guideline's
// analysis of variance. Their tolerances are three joint standard errors of
// the published simulation and of the engine's 10,000 replicates.

#include <array>
#include <cmath>
#include <string>

#include "core/i18n/format_num.hpp"
#include "methods/pharma/abel_ema/abel_ema.hpp"
#include "methods/pharma/scaled_be_schema.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::pharma {
namespace {

using engine::format_num_en;
using example::choose;
using example::expecting;
using example::num;

// Starts an example from the ratio and the CV, as the publications print them, so that each
// example also passes through the conversions to the log ratio and the SD.
RawValues entered(double ratio, double cv) {
    return scaled_be::ratio_and_cv("cv_within", ratio, cv);
}

// Examples that solve for the total number of subjects. The tolerance is counted in subjects and
// typed in for each row, since simulation noise in power moves the solved size by an amount that
// depends on how steep the power curve is there.
void add_tothfalusi(std::vector<Fixture>& out) {
    struct Row {
        std::string_view table;
        std::string_view design;
        // The cap is a CV, and 10 is used where the publication has no cap: it allows SDs up to
        // sqrt(ln 101), about 2.15, far above the 0.70 of the largest CV in the table, 0.8.
        double cv, ratio, power, k, cap;
        int subjects;
        double tolerance;
    };
    // The array's size must be kept in step with its rows. One row too many does not compile, but
    // one too few does, and leaves an empty row at the end that would become an example of its
    // own.
    constexpr std::array<Row, 26> rows = {{
        {"A1", "trr_rtr_rrt", 0.3, 0.9, 0.8, 0.76, 0.5, 53, 3},
        {"A1", "trr_rtr_rrt", 0.3, 1.0, 0.8, 0.76, 0.5, 22, 1},
        {"A1", "trr_rtr_rrt", 0.3, 1.1, 0.8, 0.76, 0.5, 45, 3},
        {"A1", "trr_rtr_rrt", 0.5, 0.9, 0.8, 0.76, 0.5, 40, 2},
        {"A1", "trr_rtr_rrt", 0.5, 1.0, 0.8, 0.76, 0.5, 28, 1},
        {"A1", "trr_rtr_rrt", 0.5, 1.1, 0.8, 0.76, 0.5, 37, 2},
        {"A1", "trr_rtr_rrt", 0.8, 0.9, 0.8, 0.76, 0.5, 72, 4},
        {"A1", "trr_rtr_rrt", 0.8, 1.0, 0.8, 0.76, 0.5, 51, 2},
        {"A1", "trr_rtr_rrt", 0.8, 1.1, 0.8, 0.76, 0.5, 68, 4},
        {"A1", "trr_rtr_rrt", 0.5, 0.95, 0.9, 0.76, 0.5, 39, 3},
        {"A1", "trr_rtr_rrt", 0.5, 1.05, 0.9, 0.76, 0.5, 38, 3},
        {"A2", "trtr_rtrt", 0.3, 0.9, 0.8, 0.76, 0.5, 35, 2},
        {"A2", "trtr_rtrt", 0.3, 1.0, 0.8, 0.76, 0.5, 15, 1},
        {"A2", "trtr_rtrt", 0.3, 1.1, 0.8, 0.76, 0.5, 30, 2},
        {"A2", "trtr_rtrt", 0.5, 0.9, 0.8, 0.76, 0.5, 28, 2},
        {"A2", "trtr_rtrt", 0.5, 1.0, 0.8, 0.76, 0.5, 20, 1},
        {"A2", "trtr_rtrt", 0.5, 1.1, 0.8, 0.76, 0.5, 27, 2},
        {"A2", "trtr_rtrt", 0.8, 0.9, 0.8, 0.76, 0.5, 50, 3},
        {"A2", "trtr_rtrt", 0.8, 1.0, 0.8, 0.76, 0.5, 35, 2},
        {"A2", "trtr_rtrt", 0.8, 1.1, 0.8, 0.76, 0.5, 46, 3},
        {"A2", "trtr_rtrt", 0.5, 0.95, 0.9, 0.76, 0.5, 27, 2},
        {"A2", "trtr_rtrt", 0.5, 1.05, 0.9, 0.76, 0.5, 27, 2},
        {"4", "trr_rtr_rrt", 0.7, 1.0, 0.8, 0.76, 10, 28, 2},
        {"4", "trr_rtr_rrt", 0.8, 1.1, 0.8, 0.76, 10, 38, 4},
        {"5", "trr_rtr_rrt", 0.4, 1.0, 0.8, 0.893, 10, 21, 1},
        {"5", "trr_rtr_rrt", 0.5, 1.1, 0.8, 0.893, 10, 27, 2},
    }};
    for (const Row& row : rows) {
        std::string description = "EMA expanding limits";
        // A cap above 1 marks the uncapped rows, and k is mentioned for these alone. The capped
        // rows all use 0.76; a capped row with another k would not show it in its description.
        if (row.cap > 1)
            description += ", k " + format_num_en(row.k) + ", no cap (a cap at a CV of " +
                           format_num_en(row.cap) + ")";
        // Any design other than trr_rtr_rrt is described as TRTR | RTRT, which holds for the two
        // designs in this table. A third design needs its own label here.
        description += ", " +
                       std::string(row.design == "trr_rtr_rrt" ? "TRR | RTR | RRT"
                                                               : "TRTR | RTRT") +
                       ", by subject contrasts, CV_W " + format_num_en(100 * row.cv) +
                       "%, true ratio " + format_num_en(row.ratio) + ", " +
                       format_num_en(100 * row.power) + "% power => " +
                       format_num_en(row.subjects) +
                       " subjects in all (their 10,000 simulations, SD 0.46% in power; the "
                       "engine's 10,000; tolerance " +
                       format_num_en(row.tolerance) +
                       " subjects: three joint standard errors through the local slope)";
        RawValues values = entered(row.ratio, row.cv);
        // The power is entered as the target and no size is set, because the size is what these
        // examples solve for.
        values.set("k_regulatory", row.k).set("cv_cap", row.cap).set("power_target", row.power);
        choose(values, "design", row.design);
        // This has to be stated, since the analysis of variance is what applies when no analysis
        // is chosen.
        choose(values, "analysis", "contrasts");
        // The id is built from the table, CV, ratio and power, but not from the design or k. Two
        // rows of one table that differ only in those would get the same id.
        out.push_back(expecting(
            {scaled_be::tothfalusi_id(row.table, row.cv, row.ratio, row.power),
             "Tóthfalusi & Endrényi 2012, Table " + std::string(row.table) +
                 " (J Pharm Pharm Sci 15:73-84)",
             description},
            InferenceTarget::sample_size, {}, std::move(values), std::string(scaled_be::size_axis),
            row.subjects, row.tolerance));
    }
}

void add_schuetz(std::vector<Fixture>& out) {
    struct Row {
        std::string_view label;
        std::string_view analysis;
        // With k at 0.76, a cap at a CV of 0.574 stops the widening at a ratio of about 1.50,
        // against 1.43 for a cap at 0.5.
        double cap;
        int subjects;
        double expected, se;
    };
    constexpr std::array<Row, 6> rows = {{
        {"ABEL (1-14)", "anova", 0.5, 24, 0.0804, 0.0002},
        {"ABEL (1-14)", "anova", 0.5, 36, 0.0819, 0.000202},
        {"ABEL (1-14)", "anova", 0.5, 48, 0.0823, 0.000203},
        {"ABEL (15)", "contrasts", 0.574, 24, 0.0841, 0.000205},
        {"ABEL (15)", "contrasts", 0.574, 36, 0.0846, 0.000206},
        {"ABEL (15)", "contrasts", 0.574, 48, 0.0846, 0.000206},
    }};
    for (const Row& row : rows) {
        const double p = row.expected;
        // The ratio and the CV are the same for all six rows, so they are written here and not in
        // the table. No design is chosen, which leaves the default, TRTR | RTRT, the one named in
        // the description.
        RawValues values = entered(1.25, 0.3);
        values.set("cv_cap", row.cap).set(std::string(scaled_be::size_axis), row.subjects);
        choose(values, "analysis", row.analysis);
        const std::string analysis(row.analysis);
        const std::string subjects = std::to_string(row.subjects);
        // The tolerance joins the published standard error with that of 10,000 replicates here.
        // For p = 0.0804 the second variance is 0.0804 x 0.9196 / 10000 = 7.39e-6, the joint error
        // about 0.00273 and three of them 0.0082.
        out.push_back(expecting(
            {"schuetz-2022-table-4-" + analysis + "-n" + subjects,
             "Schütz, Labes & Wolfsegger 2022, J Pharm Pharm Sci 25:285-296, Table 4 (printed p. "
             "290)",
             std::string(row.label) + ": expanding limits by " + analysis +
                 ", CV_W 30%, true ratio 1.25, TRTR | RTRT, " + subjects +
                 " subjects => type I error " + num(p) + " (SE " + num(row.se) +
                 ", one million studies)"},
            InferenceTarget::power, {}, std::move(values), "power", p,
            3 * std::sqrt(row.se * row.se + p * (1 - p) / 10000)));
    }
}

// The first five rows put the true ratio at the edge of the widened limits: for a CV of 35% the SD
// is 0.340, times 0.76 is 0.258, and its exponential is 1.295. The other five keep the ratio at
// 1.25, which lies inside the widened limits, so more studies pass as the CV grows.
void add_wonnemann(std::vector<Fixture>& out) {
    struct Row {
        double cv;
        int subjects;
        double ratio, expected;
    };
    // Sizes of 22, 25 and 28 do not divide by three, so these examples also cover sequences of
    // unequal size.
    constexpr std::array<Row, 10> rows = {{
        {0.30, 22, 1.25, 0.0705},
        {0.35, 25, 1.295, 0.0558},
        {0.40, 27, 1.34, 0.0539},
        {0.45, 27, 1.386, 0.0425},
        {0.50, 28, 1.432, 0.0351},
        {0.35, 25, 1.25, 0.1182},
        {0.40, 27, 1.25, 0.1874},
        {0.45, 27, 1.25, 0.2357},
        {0.50, 28, 1.25, 0.2656},
        {0.50, 24, 1.25, 0.2422},
    }};
    for (const Row& row : rows) {
        const double p = row.expected;
        RawValues values = entered(row.ratio, row.cv);
        values.set(std::string(scaled_be::size_axis), row.subjects);
        choose(values, "design", "trr_rtr_rrt");
        choose(values, "analysis", "anova");
        const std::string subjects = std::to_string(row.subjects);
        // Singles out the one row quoted from the text, a CV of 50% with 24 subjects. Both
        // conditions are needed: the 30% row has fewer than 25 subjects too, and another 50% row
        // has 28.
        const std::string where = row.cv > 0.45 && row.subjects < 25
                                      ? "text to Figure 3 (printed p. 138)"
                                      : "Table II (printed p. 140)";
        // The id needs CV, size and ratio together, as some rows share two of the three. The
        // factor 0.0002 in the tolerance is 1/10000 for each of the two simulations: for p =
        // 0.0705 the joint error is 0.0036 and the tolerance about 0.011.
        out.push_back(expecting(
            {"wonnemann-2015-cv" + format_num_en(100 * row.cv) + "-n" + subjects + "-gmr" +
                 format_num_en(row.ratio),
             "Wonnemann, Frömke & Koch 2015, Pharm Res 32:135-143, " + where,
             "expanding limits by the guideline's ANOVA, TRR | RTR | RRT, CV_W " +
                 format_num_en(100 * row.cv) + "%, true ratio " + format_num_en(row.ratio) +
                 ", " + subjects + " subjects => rejection rate " + num(p) +
                 " (their 10,000 studies)"},
            InferenceTarget::power, {}, std::move(values), "power", p,
            3 * std::sqrt(p * (1 - p) * 0.0002)));
    }
}

// Powers at a CV of 30% and at the sizes the publication found for a target power. The size is an
// input here and the power is compared, so no search is run.
void add_labes(std::vector<Fixture>& out) {
    struct Row {
        std::string_view design;
        // The target power the size was chosen for appears in the description alone. The power
        // reached can differ, as with 24 subjects sized for 90% that give 0.912.
        double ratio, sized_for;
        int subjects;
        double expected;
    };
    constexpr std::array<Row, 18> rows = {{
        {"trtr_rtrt", 0.95, 0.9, 24, 0.912},  {"trtr_rtrt", 0.95, 0.8, 18, 0.828},
        {"trtr_rtrt", 0.90, 0.9, 48, 0.9},    {"trtr_rtrt", 0.90, 0.8, 34, 0.803},
        {"trtr_rtrt", 0.85, 0.9, 180, 0.9},   {"trtr_rtrt", 0.85, 0.8, 128, 0.804},
        {"trt_rtr", 0.95, 0.9, 34, 0.901},    {"trt_rtr", 0.95, 0.8, 26, 0.819},
        {"trt_rtr", 0.90, 0.9, 72, 0.903},    {"trt_rtr", 0.90, 0.8, 50, 0.802},
        {"trt_rtr", 0.85, 0.9, 268, 0.901},   {"trt_rtr", 0.85, 0.8, 186, 0.8},
        {"trr_rtr_rrt", 0.95, 0.9, 36, 0.911}, {"trr_rtr_rrt", 0.95, 0.8, 27, 0.826},
        {"trr_rtr_rrt", 0.90, 0.9, 75, 0.909}, {"trr_rtr_rrt", 0.90, 0.8, 54, 0.816},
        {"trr_rtr_rrt", 0.85, 0.9, 273, 0.9},  {"trr_rtr_rrt", 0.85, 0.8, 195, 0.804},
    }};
    for (const Row& row : rows) {
        const double p = row.expected;
        RawValues values = entered(row.ratio, 0.3);
        values.set(std::string(scaled_be::size_axis), row.subjects);
        choose(values, "design", row.design);
        choose(values, "analysis", "anova");
        const std::string subjects = std::to_string(row.subjects);
        // The factor 0.00011 is 1/100000 for the published studies plus 1/10000 for the replicates
        // here, and 0.0005 covers rounding to three decimals. For p = 0.8 this gives 3 x 0.0042 +
        // 0.0005, about 0.013.
        out.push_back(expecting(
            {"labes-2016-table-3-" + std::string(row.design) + "-gmr" +
                 format_num_en(100 * row.ratio) + "-n" + subjects,
             "Labes & Schütz 2016, Pharm Res 33:2805-2814, Table III",
             "expanding limits by the guideline's ANOVA, " +
                 std::string(scaled_be::design_label(row.design)) + ", CV_W 30%, true ratio " +
                 format_num_en(row.ratio) + ", " + subjects + " subjects (their size for " +
                 format_num_en(100 * row.sized_for) + "% power) => power " + num(p) +
                 " (their 100,000 studies)"},
            InferenceTarget::power, {}, std::move(values), "power", p,
            3 * std::sqrt(p * (1 - p) * 0.00011) + 0.0005));
    }
}

}  // namespace

// The order of the calls is the order of the list: 26 solved sizes, then 6, 10 and 18 powers, 60
// examples in all. The list is built anew on each call, so a caller may change its copy.
std::vector<Fixture> AbelEma::fixtures() const {
    std::vector<Fixture> out;
    add_tothfalusi(out);
    add_schuetz(out);
    add_wonnemann(out);
    add_labes(out);
    return out;
}

}  // namespace sorvelt::pharma
