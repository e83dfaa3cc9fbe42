// The published worked examples of "survival-rmst": Zhao et al.'s four
// 36-month scenarios at a horizon of 24 months, and Royston & Parmar's
// GOG-0111 design for one to seven years of recruitment, under proportional
// hazards and under yearly hazard ratios that wane to 1.

#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "methods/shared/published_example.hpp"
#include "methods/survival/nph/scenario.hpp"
#include "methods/survival/rmst/rmst.hpp"

namespace sorvelt::survival {
namespace {

using example::choose;
using example::expecting;

// The scenario is both the key that nph::zhao_scenario looks up and the end of the fixture's id,
// so it cannot be reworded freely. The description only fills in the sentence.
struct Zhao {
    const char* scenario;
    const char* description;
    double power;
};

constexpr std::array<Zhao, 4> zhao = {{
    {"ph", "proportional hazards", 0.82},
    {"delay3", "a three-month delay", 0.637},
    {"delay6", "a six-month delay", 0.45},
    {"crossing", "crossing hazards (1.3 for three months)", 0.382},
}};

// One row of the table holds two designs for the same years of recruitment, each with its own
// horizon in years and total size: one for proportional hazards, one for waning ratios.
struct Royston {
    unsigned years;
    double horizon_ph;
    int size_ph;
    double horizon_nph;
    int size_nph;
};

constexpr std::array<Royston, 7> royston = {{
    {1, 8, 424, 4.4, 324},
    {2, 8, 426, 4.5, 324},
    {3, 8, 432, 4.4, 325},
    {4, 8, 440, 4.5, 325},
    {5, 7.5, 463, 4.3, 328},
    {6, 7, 488, 4.1, 332},
    {7, 6.7, 532, 3.8, 351},
}};

// The GOG-0111 yearly control hazards, and the treatment's yearly hazard
// ratios under the waning pattern.
const std::vector<double> gog_hazards{0.264, 0.385, 0.425, 0.372, 0.32, 0.28, 0.261, 0.245};
// One ratio for each of the eight yearly hazards above; the two lists must keep the same length as
// the onset vector.
constexpr std::array<double, 8> waning = {0.53, 0.66, 0.74, 0.81, 0.87, 0.93, 0.96, 1.00};

// The model raises the overall hazard ratio to the power of the onset, so a yearly ratio r needs
// an onset of ln r / ln 0.71. For 0.53 that is 0.635 / 0.342 = 1.85, more than full effect, and
// for 1.00 it is 0. The base must equal the hazard ratio that royston_parmar sets.
std::vector<double> onset(bool proportional) {
    std::vector<double> out(8, 1.0);
    if (!proportional)
        for (std::size_t j = 0; j < 8; ++j)
            out[j] = std::log(waning[j]) / std::log(0.71);
    return out;
}

std::string upper(std::string text) {
    // The cast to unsigned char is needed because std::toupper is undefined for negative values
    // other than EOF.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

Fixture royston_parmar(const Royston& row, bool proportional) {
    const std::string pattern = proportional ? "ph" : "nph";
    const double horizon = proportional ? row.horizon_ph : row.horizon_nph;
    const int size = proportional ? row.size_ph : row.size_nph;
    RawValues v = nph::raw_form(gog_hazards, onset(proportional), row.years, 0.0)
                      .set("hazard_ratio", 0.71)
                      .set("horizon", horizon)
                      .set("alpha", 0.05)
                      .set("power_target", 0.9);
    choose(v, "tails", "two_sided");
    // The last argument is the tolerance, six participants either way, because the published sizes
    // come from simulation. Recruitment and follow-up add up to the eight years that the hazards
    // cover.
    return expecting(
        {"royston-parmar-2013-table-1-" + pattern + "-k1-" + std::to_string(row.years),
         "Royston & Parmar 2013, BMC Med Res Methodol 13:152, Table 1",
         "GOG-0111 control hazards by year, " +
             std::string(proportional ? "hazard ratio 0.71 throughout"
                                      : "hazard ratios 0.53 to 1.00 by year") +
             " (" + upper(pattern) + "), recruitment " + std::to_string(row.years) +
             " years, follow-up " + std::to_string(8 - row.years) + " years, horizon " +
             example::num(horizon) + ", two-sided 0.05, 90% => " + std::to_string(size) +
             " (theirs, by Monte Carlo; the integral gives it within six)"},
        InferenceTarget::sample_size, {}, std::move(v), "participants_total", size, 6);
}

}  // namespace

std::vector<Fixture> Rmst::fixtures() const {
    std::vector<Fixture> out;
    // Four power examples plus two sizes for each of seven recruitment lengths: 4 + 7 × 2 = 18.
    out.reserve(18);
    // These powers are checked to 0.0005, half a unit in the third decimal, so a published 0.637
    // has to be matched as printed.
    for (const Zhao& row : zhao) {
        out.push_back(expecting(
            {std::string("zhao-2025-table-1-rmst-") + row.scenario,
             "Zhao, Vodir, Leon & Anderson 2025, arXiv 2312.01723, Table 1 (RMST at month 24)",
             std::string("Control median 12 months, 35% against 25% surviving at two years "
                         "under ") +
                 row.description +
                 ", twelve months' enrolment, three-year study, dropout 0.001, 698 "
                 "participants, one-sided 0.025 => power " +
                 example::num(row.power)},
            InferenceTarget::power, {}, nph::zhao_scenario(row.scenario).set("horizon", 24),
            "power", row.power, 0.0005));
    }
    // The proportional design goes before the waning one in each pair, so one year of recruitment
    // fills positions 4 and 5 and seven years fill 16 and 17. The tests index by these positions.
    for (const Royston& row : royston) {
        out.push_back(royston_parmar(row, true));
        out.push_back(royston_parmar(row, false));
    }
    return out;
}

}  // namespace sorvelt::survival
