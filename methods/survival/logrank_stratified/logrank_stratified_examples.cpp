// The published worked examples of "survival-logrank-stratified": Palta and
// Amini's worked example and their Table 1 of 48 sizes, generated from its
// rows, and Bernstein and Lagakos's example as a power and as a size.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/i18n/format_num.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/survival/logrank_stratified/logrank_stratified.hpp"

namespace sorvelt::survival {
namespace {

using example::choose;
using example::expecting;

// K strata with shares w and control survivals S at τ = 1, accrual R and
// follow-up F, one-sided.
RawValues base(std::vector<double> shares, std::vector<double> survivals, double accrual,
               double follow_up) {
    // Callers chain their own settings onto the returned values: the effect, alpha, and either a
    // power target or a number of participants.
    RawValues v = RawValues()
                      .set_vector("stratum_share", shares)
                      .set_vector("stratum_survival_control", survivals)
                      .set("survival_time", 1.0)
                      .set("accrual_duration", accrual)
                      .set("follow_up_duration", follow_up);
    // The stratum count comes from the length of shares, so {1, 1} gives 2 and the count cannot
    // disagree with the share list. Nothing here compares it with survivals: callers must pass one
    // survival per share.
    v.values.insert_or_assign("strata",
                              ParamValue::integer(static_cast<std::int64_t>(shares.size())));
    choose(v, "tails", "one_sided");
    return v;
}

// The ids and descriptions write the table's numbers in the English form
// in every language, so that the validation digest is one.
std::string en(double x) {
    return engine::format_num_en(x);
}

// Appends 48 fixtures: 4 rows × 2 stratum counts × 6 lengths, nested in that order. The test looks
// fixtures up by position, so reordering the loops breaks it. With the worked example at 0, row r,
// m strata and length i land at 1 + 12r + 6(m − 1) + i; r = 0, m = 2, i = 3 gives 10.
void add_table_1(std::vector<Fixture>& out) {
    struct Row {
        double survival, delta;
        // Values of 1/μ²: the first six are for one stratum, the last six for two, each six in the
        // order of lengths below.
        std::array<double, 12> v;
    };
    // The one-stratum values come in equal pairs because b, the hazard ratio between strata, has
    // no second stratum to act on.
    constexpr std::array<Row, 4> rows = {{
        {0.1, 1.6, {33.56, 33.56, 25.68, 25.68, 19.73, 19.73, 40.87, 28.56, 30.57, 22.76, 21.95, 18.99}},
        {0.1, 2.0, {16.4, 16.4, 12.47, 12.47, 9.39, 9.39, 20.05, 13.82, 14.93, 10.93, 10.55, 8.92}},
        {0.5, 1.6, {77.53, 77.53, 54.44, 54.44, 32.54, 32.54, 100.2, 57.61, 69.75, 41.53, 40.43, 26.86}},
        {0.5, 2.0, {38.41, 38.41, 26.92, 26.92, 15.98, 15.98, 49.68, 28.43, 34.54, 20.44, 19.92, 13.08}},
    }};
    // Pairs of total length t and hazard spread b. Accrual is 1 throughout, so the follow-up is t
    // − 1, and t = 1 means none.
    constexpr std::array<std::pair<double, double>, 6> lengths = {
        {{1, 0.5}, {1, 2}, {1.25, 0.5}, {1.25, 2}, {2, 0.5}, {2, 2}}};
    // 1.6449 + 0.8416 = 2.4865, whose square 6.1826 turns a table value into participants: 33.56 ×
    // 6.1826 = 207.49.
    const double z = dist::norm_quantile(0.95) + dist::norm_quantile(0.8);
    for (const Row& row : rows) {
        for (std::size_t strata = 1; strata <= 2; ++strata) {
            for (std::size_t i = 0; i < lengths.size(); ++i) {
                const auto [t, b] = lengths[i];
                // Two strata with i = 3 read v[9], which is 22.76 in the first row.
                const double v = row.v[(strata - 1) * lengths.size() + i];
                const double n = v * z * z;
                // S_j = S1^(b^(j/(K − 1))): hazards spread by b between the
                // extreme strata.
                std::vector<double> survivals{row.survival};
                // The exponent j/(K − 1) has no value at K = 1, so a lone stratum keeps S1. With
                // S1 = 0.1, b = 2 gives 0.01, twice the hazard, and b = 0.5 gives 0.316, half of
                // it.
                if (strata == 2) survivals.push_back(std::pow(row.survival, b));
                RawValues values =
                    base(std::vector<double>(strata, 1.0), std::move(survivals), 1.0, t - 1)
                        .set("alpha", 0.05)
                        .set("power_target", 0.8)
                        .set("hazard_ratio", 1 / row.delta);
                const std::string k = std::to_string(strata);
                // The expected n stays unrounded. A tolerance of 1.05 covers a plan rounded up to
                // a whole number, less than 1 away, and the table's second-decimal rounding, about
                // 0.005 × 6.18 = 0.03.
                out.push_back(expecting(
                    {"palta-amini-1985-table-1-m" + k + "-prob" + en(row.survival) + "-delta" +
                         en(row.delta) + "-t" + en(t) + "-b" + en(b),
                     "Palta & Amini 1985, J Chronic Dis 38:804, Table 1",
                     k + " equal strata, control one-unit survival " + en(row.survival) +
                         " in stratum 1, hazard ratio " + en(b) + " between extreme strata, Δ = " +
                         en(row.delta) + ", total length " + en(t) + " => 1/μ² = " +
                         example::num(v) + ", so " + en(n) +
                         " participants at one-sided 0.05 and power 0.80"},
                    InferenceTarget::sample_size, {}, std::move(values), "participants_total", n,
                    1.05));
            }
        }
    }
}

// Three strata 0.4/0.4/0.2 with control hazards 1, 0.8 and 0.5, Δ = 1.5,
// accrual 2, follow-up 2, the stratified exponential test.
RawValues bernstein_lagakos() {
    // With τ = 1 the survivals exp(−h) give back the hazards h exactly as −ln S. The effect is ln
    // 1.5, and its variant must be selected because the schema's default is the hazard ratio.
    RawValues v = base({0.4, 0.4, 0.2}, {std::exp(-1.0), std::exp(-0.8), std::exp(-0.5)}, 2, 2)
                      .set("alpha", 0.05)
                      .set("log_hazard_reduction", 0.4054651081081644)
                      .select_variant("effect", "log_reduction");
    return choose(v, "test", "exponential");
}

}  // namespace

// The order is part of the contract with the test: the worked example, the 48 of Table 1, then the
// power and the size of the last example, 51 in all.
std::vector<Fixture> LogrankStratified::fixtures() const {
    std::vector<Fixture> out;
    out.reserve(51);
    // The effect comes from stratum 1: ln 0.3 / ln 0.1 = 0.523, whose reciprocal is 1.91. The plan
    // of 145 sits exactly at the tolerance of 1 from the published 144.
    out.push_back(expecting(
        {"palta-amini-1985-example", "Palta & Amini 1985, J Chronic Dis 38:803 (the worked example)",
         "Two equal strata, 4-year control survival 0.10 and 0.32, treatment survival 0.30 in "
         "stratum 1 (Δ = 1.91), accrual one unit and 0.25 more of follow-up, one-sided alpha "
         "0.05, power 0.90 => 144 in total by her rounded z's; the root is 144.73 and the plan "
         "145"},
        InferenceTarget::sample_size, {},
        base({1, 1}, {0.10, 0.32}, 1.0, 0.25)
            .set("alpha", 0.05)
            .set("power_target", 0.9)
            .set("survival_treatment_stratum_1", 0.3)
            .select_variant("effect", "survival_treatment_stratum_1"),
        "participants_total", 144, 1.0));
    add_table_1(out);
    // 100 a year over 2 years of accrual makes the 200 participants.
    out.push_back(expecting({"bernstein-lagakos-1978-power",
                             "Bernstein & Lagakos 1978, J Stat Comput Simul 8:71 (the example, "
                             "INDIC = 0)",
                             "Three strata 0.4/0.4/0.2 with control hazards 1/0.8/0.5, Δ = 1.5, "
                             "accrual 2 years at 100 a year, follow-up 2, one-sided alpha 0.05, "
                             "the stratified exponential test => power 0.84727"},
                            InferenceTarget::power, {},
                            bernstein_lagakos().set("participants_total", 200), "power", 0.84727,
                            0.00001));
    out.push_back(expecting({"bernstein-lagakos-1978-accrual",
                             "Bernstein & Lagakos 1978, J Stat Comput Simul 8:71 (the example, "
                             "INDIC = 1)",
                             "The same design solved for 80% power => 86 a year over two years, "
                             "172 in total; the root is 172.97 and the plan 173"},
                            InferenceTarget::sample_size, {},
                            bernstein_lagakos().set("power_target", 0.8), "participants_total",
                            172, 1.0));
    return out;
}

}  // namespace sorvelt::survival
