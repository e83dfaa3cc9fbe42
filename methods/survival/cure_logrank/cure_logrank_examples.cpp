// The published worked examples of "survival-cure-logrank": Vazu, Vodir &
// Lu's scenarios and their asymptotic power table, and Cai, Vazu, Lu &
// Vodir's Weibull tables, standard proportional hazards size and power
// comparison. Ids and descriptions are built in English whatever the
// thread's language, so the validation digest is one.

#include <cmath>
#include <string>
#include <vector>

#include "core/i18n/format_num.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/survival/cure_logrank/cure_logrank.hpp"

namespace sorvelt::survival {
namespace {

using engine::format_num_en;
using example::choose;
using example::expecting;

// The floating-point literal matters: 2 / 3 in integers would be 0.
constexpr double two_thirds = 2.0 / 3;

// Filled by position, and the six numbers share one type, so swapping two of them in a call still
// compiles. The order is control hazard, the two cure fractions, hazard ratio, accrual, follow-up.
// Calls that stop after six values get uniform entry.
struct Trial {
    double hazard, cure_control, cure_treatment, hazard_ratio, accrual, follow_up;
    const char* shape = "uniform";
};

// Holds what the examples share: level 0.05, power target 0.9 and Weibull shape 1, which is a
// constant latency hazard. Callers add to the result what differs, such as the participants for a
// power example or another Weibull shape. The route is left unset.
RawValues request(const Trial& t) {
    RawValues v = RawValues()
                      .set("hazard_control", t.hazard)
                      .set("weibull_shape", 1)
                      .set("cure_rate_control", t.cure_control)
                      .set("cure_rate_treatment", t.cure_treatment)
                      .set("hazard_ratio", t.hazard_ratio)
                      .set("accrual_duration", t.accrual)
                      .set("follow_up_duration", t.follow_up)
                      .set("alpha", 0.05)
                      .set("power_target", 0.9);
    choose(v, "accrual_shape", t.shape);
    return v;
}

// The printed powers count the anticipated tail only; the two-sided power
// adds the other tail's Φ(−2·z₀.₉₇₅ − Φ⁻¹(p)).
double other_tail(double power) {
    // If the printed power is p = Φ(δ − z), then δ = z + Φ⁻¹(p), and the far tail Φ(−δ − z)
    // becomes the expression here. It matters only at low power: p = 0.08 gives Φ(−2.515), about
    // 0.006, while p = 0.9 gives about 0.0000001. The argument must lie strictly between 0 and 1,
    // where the quantile is finite.
    return dist::norm_cdf(-2 * dist::norm_quantile(0.975) - dist::norm_quantile(power));
}

// Each scenario isolates a source of benefit. The first raises the cured fraction and lowers the
// hazard, the second keeps the cured fractions equal so that only the hazard differs, and the
// third sets the hazard ratio to 1 so that only the cure differs.
void add_vazu_scenarios(std::vector<Fixture>& out) {
    // The scenario text alone completes the fixture id, so it must be unique; the entry shape is
    // not appended automatically. In the last row, odds of 1/9 raised by 0.405 on the log scale
    // give a fraction of about 0.1428.
    const struct {
        const char* scenario;
        const char* shape;
        double pi0, pi1, hazard_ratio;
        int n;
    } rows[] = {
        {"scenario-1-hr-0.8-uniform", "uniform", 0.1, 0.2, 0.8, 429},
        {"scenario-1-hr-0.8-increasing", "increasing", 0.1, 0.2, 0.8, 437},
        {"scenario-1-hr-0.8-decreasing", "decreasing", 0.1, 0.2, 0.8, 421},
        {"scenario-1-cure-0.2-uniform", "uniform", 0.1, 0.2, two_thirds, 221},
        {"scenario-1-cure-0.2-increasing", "increasing", 0.1, 0.2, two_thirds, 221},
        {"scenario-1-cure-0.2-decreasing", "decreasing", 0.1, 0.2, two_thirds, 221},
        {"scenario-1-cure-0.15-uniform", "uniform", 0.1, 0.15, two_thirds, 312},
        {"scenario-1-cure-0.15-increasing", "increasing", 0.1, 0.15, two_thirds, 307},
        {"scenario-1-cure-0.15-decreasing", "decreasing", 0.1, 0.15, two_thirds, 317},
        {"scenario-2-cure-0.1", "uniform", 0.1, 0.1, two_thirds, 557},
        {"scenario-2-cure-0.2", "uniform", 0.2, 0.2, two_thirds, 949},
        {"scenario-2-cure-0.2-increasing", "increasing", 0.2, 0.2, two_thirds, 875},
        {"scenario-2-cure-0.2-decreasing", "decreasing", 0.2, 0.2, two_thirds, 1031},
        {"scenario-2-cure-0.3", "uniform", 0.3, 0.3, two_thirds, 1533},
        {"scenario-2-cure-0.4", "uniform", 0.4, 0.4, two_thirds, 2435},
        {"scenario-2-no-cure", "uniform", 0, 0, two_thirds, 275},
        {"scenario-3-cure-0.2-uniform", "uniform", 0.1, 0.2, 1, 1604},
        {"scenario-3-cure-0.2-increasing", "increasing", 0.1, 0.2, 1, 1746},
        {"scenario-3-cure-0.2-decreasing", "decreasing", 0.1, 0.2, 1, 1480},
        // The fraction whose log odds exceed those of 0.1 by 0.405.
        {"scenario-3-log-odds-0.405", "uniform", 0.1, 1 / (1 + 9 * std::exp(-0.405)), 1, 6428},
    };
    // The tolerance is half a participant, except for the one row above 6000: there 3 in 6428 is
    // still under 0.05%.
    for (const auto& row : rows) {
        out.push_back(expecting(
            {std::string("vazu-2012-section-4-") + row.scenario,
             "Vazu, Vodir & Lu 2012, Stat Med 31:3964-3966, §4",
             "Latency hazard 0.5, cured " + format_num_en(row.pi0) + " against " +
                 format_num_en(row.pi1) + ", latency hazard ratio " +
                 format_num_en(row.hazard_ratio) + ", accrual 3 (" + row.shape +
                 "), follow-up 4, two-sided 0.05, 90% => " + format_num_en(row.n)},
            InferenceTarget::sample_size, {},
            request({0.5, row.pi0, row.pi1, row.hazard_ratio, 3, 4, row.shape}),
            "participants_total", row.n, row.n > 6000 ? 3 : 0.5));
    }
}

// These examples run the other way from the scenarios: the participants are given and the power is
// checked. Accrual is 1 throughout and entry is uniform.
void add_vazu_table_2(std::vector<Fixture>& out) {
    struct Point {
        int n;
        double power;
    };
    // The table lists a hazard for each arm, while the request wants a ratio, so the loop divides:
    // 0.3 / 0.4 = 0.75 in the first four rows and 1 in the last two. Every row needs all six
    // points, since an omitted one would be zero-filled and still become a fixture.
    const struct {
        const char* row;
        double pi0, pi1, lambda0, lambda1, follow_up;
        Point points[6];
    } rows[] = {
        {"1a", 0.4, 0.5, 0.4, 0.3, 4,
         {{100, 0.286}, {200, 0.505}, {400, 0.796}, {500, 0.877}, {700, 0.958}, {1000, 0.993}}},
        {"1b", 0.1, 0.2, 0.4, 0.3, 4,
         {{100, 0.398}, {200, 0.673}, {300, 0.838}, {400, 0.926}, {500, 0.968}, {600, 0.986}}},
        {"2a", 0.1, 0.1, 0.4, 0.3, 3,
         {{100, 0.181}, {200, 0.317}, {500, 0.651}, {1000, 0.913}, {1500, 0.982}, {2000, 0.997}}},
        {"2b", 0.5, 0.5, 0.4, 0.3, 3,
         {{100, 0.08}, {200, 0.119}, {500, 0.234}, {1000, 0.416}, {2000, 0.695}, {4000, 0.937}}},
        {"3a", 0.4, 0.5, 0.5, 0.5, 4,
         {{100, 0.134}, {200, 0.225}, {500, 0.477}, {1000, 0.768}, {1500, 0.909}, {2000, 0.968}}},
        {"3b", 0.5, 0.6, 0.5, 0.5, 4,
         {{100, 0.144}, {200, 0.245}, {500, 0.519}, {1000, 0.81}, {1500, 0.935}, {2000, 0.98}}},
    };
    for (const auto& row : rows) {
        for (const Point& point : row.points) {
            // The tolerance is the tail the table leaves out plus slightly more than half of the
            // third printed decimal. For row 2b at 100 participants that is about 0.006 + 0.0006
            // around 0.08; at high power the tail all but vanishes and 0.0006 remains.
            out.push_back(expecting(
                {std::string("vazu-2012-table-2-") + row.row + "-n" + format_num_en(point.n),
                 "Vazu, Vodir & Lu 2012, Stat Med 31:3967, Table II (asymptotic power)",
                 "Cured " + format_num_en(row.pi0) + " against " + format_num_en(row.pi1) +
                     ", latency hazards " + format_num_en(row.lambda0) + " against " +
                     format_num_en(row.lambda1) + ", accrual 1, follow-up " +
                     format_num_en(row.follow_up) + ", two-sided 0.05, " + format_num_en(point.n) +
                     " participants => power " + format_num_en(point.power)},
                InferenceTarget::power, {},
                request({row.lambda0, row.pi0, row.pi1, row.lambda1 / row.lambda0, 1,
                         row.follow_up})
                    .set("participants_total", point.n),
                "power", point.power, other_tail(point.power) + 0.0006));
        }
    }
}

// Produces 30 sample-size examples: two tables of five rows, each under three entry shapes.
// Latency hazard 1, control cure 0.2, accrual 3 and follow-up 4 are fixed in the request.
void add_cai_weibull_tables(std::vector<Fixture>& out) {
    // The order must match that of the three sizes in each row below, because one index reads
    // both.
    constexpr const char* shapes[] = {"uniform", "increasing", "decreasing"};
    const struct {
        const char* table;
        double kappa;
        int page;
        struct {
            double pi1, hazard_ratio;
            int n[3];
        } rows[5];
    } tables[] = {
        {"2", 1, 294,
         {{0.4, 0.5, {110, 108, 112}},
          {0.45, 0.5, {88, 87, 89}},
          {0.5, 0.5, {73, 72, 73}},
          {0.5, 0.4, {59, 58, 59}},
          {0.5, 1.0 / 3, {50, 49, 51}}}},
        {"3", 2, 295,
         {{0.4, 0.5, {115, 115, 115}},
          {0.45, 0.5, {92, 92, 92}},
          {0.5, 0.5, {75, 75, 75}},
          {0.5, 0.4, {61, 61, 61}},
          {0.5, 0.3, {48, 48, 48}}}},
    };
    for (const auto& table : tables) {
        for (const auto& row : table.rows) {
            // In the first row of table 2, s = 1 pairs increasing entry with 108 participants,
            // between 110 for uniform and 112 for decreasing.
            for (int s = 0; s < 3; ++s) {
                // The target stays at the 0.9 set by request(), and the table's own Weibull shape
                // is set over the default of 1, which matters for table 3.
                out.push_back(expecting(
                    {std::string("cai-2014-table-") + table.table + "-cure-" +
                         format_num_en(row.pi1) + "-hr-" + format_num_en(row.hazard_ratio) + "-" +
                         shapes[s],
                     std::string("Cai, Vazu, Lu & Vodir 2014, Comput Methods Programs Biomed "
                                 "113:290, Table ") +
                         table.table + " (printed p. " + format_num_en(table.page) + ")",
                     "Weibull shape " + format_num_en(table.kappa) +
                         ", latency scale 1, cured 0.2 against " + format_num_en(row.pi1) +
                         ", latency hazard ratio " + format_num_en(row.hazard_ratio) +
                         ", accrual 3 (" + shapes[s] +
                         "), follow-up 4, two-sided 0.05, 90% (their text says 80%) => " +
                         format_num_en(row.n[s])},
                    InferenceTarget::sample_size, {},
                    request({1, 0.2, row.pi1, row.hazard_ratio, 3, 4, shapes[s]})
                        .set("weibull_shape", table.kappa),
                    "participants_total", row.n[s], 0.5));
            }
        }
    }
}

// Adds one sample-size example without cure, then power curves for a cure model and a standard
// model that share hazard, ratio, accrual and follow-up, so the two curves differ only through the
// cured fractions.
void add_cai_standard_and_comparison(std::vector<Fixture>& out) {
    // A std::string rather than a literal, so that section and page can be appended with +.
    const std::string source =
        "Cai, Vazu, Lu & Vodir 2014, Comput Methods Programs Biomed 113:290, ";
    out.push_back(expecting(
        {"cai-2014-section-5.1-standard-ph", source + "§5.1 (printed p. 296)",
         "Latency hazard 0.5, no cure, hazard ratio 2/2.5, accrual 3 (uniform), follow-up 4, "
         "two-sided 0.05, 90% => 908 (the standard PH model)"},
        InferenceTarget::sample_size, {}, request({0.5, 0, 0, 0.8, 3, 4}), "participants_total",
        908, 0.5));
    // The cure row has the same inputs as the first Vazu scenario, and the two agree: 429
    // participants for 90% falls between 0.88 at 400 and 0.91 at 450.
    const struct {
        const char* model;
        double pi0, pi1;
        double powers[9];
    } models[] = {
        {"cure", 0.1, 0.2, {0.35, 0.48, 0.6, 0.7, 0.77, 0.83, 0.88, 0.91, 0.94}},
        {"standard", 0, 0, {0.19, 0.26, 0.33, 0.4, 0.46, 0.52, 0.58, 0.63, 0.67}},
    };
    for (const auto& model : models) {
        for (int k = 0; k < 9; ++k) {
            // The position in powers fixes the sample size, from 100 at k = 0 to 500 at k = 8, so
            // the values must stay in ascending order of participants.
            const int n = 100 + 50 * k;
            const double p = model.powers[k];
            // These powers are printed to two decimals, hence half of the second decimal, 0.005,
            // plus the omitted tail. For the standard model at 100 participants, p = 0.19 adds
            // about 0.0012.
            out.push_back(expecting(
                {std::string("cai-2014-section-5.3-") + model.model + "-n" + format_num_en(n),
                 source + "§5.3 (printed p. 298)",
                 "Latency hazard 0.5, cured " + format_num_en(model.pi0) + " against " +
                     format_num_en(model.pi1) +
                     ", hazard ratio 2/2.5, accrual 3 (uniform), follow-up 4, two-sided 0.05, " +
                     format_num_en(n) + " participants => power " + format_num_en(p) + " (" +
                     model.model + " model)"},
                InferenceTarget::power, {},
                request({0.5, model.pi0, model.pi1, 0.8, 3, 4}).set("participants_total", n),
                "power", p, other_tail(p) + 0.005));
        }
    }
}

}  // namespace

// Each helper appends to the same vector, so the order of calls is the order of the fixtures.
std::vector<Fixture> CureLogrank::fixtures() const {
    std::vector<Fixture> out;
    // The count is 20 scenarios, 36 table points, 30 Weibull sizes and 19 from the last helper. It
    // only avoids reallocation; a different number of rows would still work.
    out.reserve(105);
    add_vazu_scenarios(out);
    add_vazu_table_2(out);
    add_cai_weibull_tables(out);
    add_cai_standard_and_comparison(out);
    return out;
}

}  // namespace sorvelt::survival
