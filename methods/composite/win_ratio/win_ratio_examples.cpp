// The published worked examples of "composite-win-ratio": PASS 352's sizes
// for four win ratios, Yu & Ganju's power at 250 a group, and Mao, Kim &
// Miao's NAFLD sizes with their pilot's rank dispersion.

#include <cmath>
#include <string>

#include "methods/composite/win_ratio/win_ratio.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::composite {
namespace {

using example::choose;
using example::expecting;

// The settings the examples share: two-sided 0.05 on the log win ratio by the formula route. Each
// caller adds what its question needs, either a power target or a size, and with "mao" also the
// two pilot values design_from then requires.
RawValues formula(double win_ratio, double p_tie, std::string_view dispersion) {
    RawValues v = RawValues()
                      .set("win_ratio", win_ratio)
                      .set("p_tie", p_tie)
                      .set("alpha", 0.05)
                      .select_variant("effect", "win_ratio");
    choose(v, "dispersion", dispersion);
    // The same statistic that statistic_of assumes when none is given, spelled out so that the
    // examples do not hang on that default.
    choose(v, "statistic", "log_win_ratio");
    choose(v, "tails", "two_sided");
    return choose(v, "route", "formula");
}

}  // namespace

std::vector<Fixture> WinRatio::fixtures() const {
    std::vector<Fixture> out;
    const std::string pass =
        "PASS chapter 352, Tests for Two Groups using the Win-Ratio Composite Endpoint";
    // These sizes are per arm, unlike the totals in the rows from Mao et al. below, and are
    // matched with a tolerance of 0.
    const struct {
        double win_ratio;
        double size;
    } pass_rows[] = {{1.3, 498}, {1.4, 303}, {1.5, 209}, {1.6, 156}};
    for (const auto& row : pass_rows) {
        out.push_back(expecting({"pass-352-example-1-wr" + example::num(row.win_ratio), pass,
                                 "Example 1: win ratio " + example::num(row.win_ratio) +
                                     ", tie probability 0.1, two-sided 0.05, 90% power => " +
                                     example::num(row.size) + " per arm"},
                                InferenceTarget::sample_size, {},
                                formula(row.win_ratio, 0.1, "yu_ganju").set("power_target", 0.9),
                                "participants_per_arm", row.size, 0));
    }
    // The one example that runs the other way: the size is given and the power is expected. The
    // tolerance is half a unit in the fifth decimal, the precision of 0.83819.
    out.push_back(expecting(
        {"pass-352-example-2-yu-ganju-0.838",
         "Yu & Ganju 2022, Stat Med 41:950, pp. 955–957, through PASS 352 Example 2",
         "Win ratio 1.43, tie probability 0.16, 250 per arm, two-sided 0.05 => power 0.83819 "
         "(their 0.838)"},
        InferenceTarget::power, {},
        formula(1.43, 0.16, "yu_ganju").set("participants_per_arm", 250), "power", 0.83819,
        0.000005));
    const struct {
        double win_ratio;
        double power;
        double total;
    } mao_rows[] = {{1.5, 0.8, 355}, {1.5, 0.9, 475}, {1.3, 0.8, 848}, {1.3, 0.9, 1134}};
    // A tie probability of 0 makes the triple 0.6, 0.4 and 0 at win ratio 1.5. It does not set the
    // dispersion here, since "mao" takes the pilot's 0.313 and 0.411 as entered.
    for (const auto& row : mao_rows) {
        RawValues v = formula(row.win_ratio, 0, "mao")
                          .set("rank_deviation_squared", 0.313)
                          .set("null_win_probability", 0.411)
                          .set("power_target", row.power);
        // The tolerance of 2 is on the total, so one participant per arm. An odd published total
        // needs it: 355 halves to 177.5, which rounds up to 178 per arm and 356 in all.
        out.push_back(expecting(
            {"mao-2021-nafld-wr" + example::num(row.win_ratio) + "-power" + example::num(row.power),
             "Mao, Kim & Miao 2021, Biometrics, §4.1",
             "NAFLD pilot: ζ₀² 0.313, w₀ 0.411, win ratio " + example::num(row.win_ratio) +
                 ", 1:1, two-sided 0.05, " + example::num(row.power) + " power => " +
                 example::num(row.total) +
                 " in all (their formula (3) with the printed three-place values gives " +
                 example::num(std::ceil(row.total / 2)) +
                 " per arm; the fixture allows the unit their rounding costs)"},
            InferenceTarget::sample_size, {}, std::move(v), "participants_total", row.total, 2));
    }
    return out;
}

}  // namespace sorvelt::composite
