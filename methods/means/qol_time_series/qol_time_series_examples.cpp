// The published worked examples of "means-qol-time-series": Ruda and Ki's
// quality-of-life example, entered as Ruda enters it (a variance), then
// PASS chapter 431's AR(1) examples, whose inputs one builder sets.

#include <array>
#include <string>

#include "methods/means/qol_time_series/qol_time_series.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::means {
namespace {

using sorvelt::example::expecting;
using sorvelt::example::num;
using sorvelt::example::sized;

// Stores the number as an integer value, the kind the schema declares for visits, and replaces an
// earlier entry.
RawValues with_visits(RawValues values, std::int64_t visits) {
    values.values.insert_or_assign("visits", ParamValue::integer(visits));
    return values;
}

// PASS chapter 431's common inputs at the given number of visits.
RawValues pass_431(std::int64_t visits) {
    // Neither a group size nor a target power is set here; each builder below adds the one its
    // example starts from.
    return with_visits(RawValues()
                           .set("difference", 9.3)
                           .set("sd_visit", 9)
                           .set("autocorrelation", 0.7)
                           .set("alpha", 0.05),
                       visits);
}

// Group size in, power out. For n = 10, m is 2.7115 at four visits, the standard error is
// √(2·81·2.7115/40) ≈ 3.314, and Φ(9.3/3.314 − 1.960) gives the expected 0.80135.
Fixture pass_431_power(double n, double power) {
    RawValues values = pass_431(4);
    values.set("participants_per_arm", n);
    return expecting({"pass-431-ex1-n" + num(n), "PASS chapter 431, Example 1 (printed p. 431-12)",
                      "four visits, σ 9, AR(1) ρ 0.7, difference 9.3, " + num(n) +
                          " a group, two-sided 0.05 => power " + num(power)},
                     InferenceTarget::power, {}, std::move(values), "power", power, 5.2e-6);
}

// Target power in, group size out. The example number and page only build the citation, while
// visits feeds both the inputs and the description, so the two cannot drift apart.
Fixture pass_431_size(const char* id, int example, const char* page, std::int64_t visits,
                      double n) {
    RawValues values = pass_431(visits);
    values.set("power_target", 0.8);
    return sized(
        {id, "PASS chapter 431, Example " + std::to_string(example) + " (printed p. " + page + ")",
         num(static_cast<double>(visits)) +
             " visits, σ 9, AR(1) ρ 0.7, difference 9.3, two-sided 0.05, power 0.80 => " + num(n) +
             " a group"},
        {}, std::move(values), n);
}

}  // namespace

std::vector<Fixture> qol_time_series_examples() {
    RawValues ruda = with_visits(RawValues()
                                     .set("difference", 0.25)
                                     .set("variance_visit", 0.5)
                                     .set("autocorrelation", 0.5)
                                     .set("alpha", 0.05)
                                     .set("power_target", 0.9),
                                 4);
    // The group defaults to the SD spelling, so the variance entered above is used only once this
    // variant is selected. It must come before the values are moved into the list below.
    ruda.select_variant("sd_visit", "variance");
    // The answer 87 is the smallest size that reaches the target: the difference over its standard
    // error is about 3.247 there and 3.229 at 86, against the 3.242 needed.
    std::vector<Fixture> out = {
        sized({"ruda-20.4.3-difference",
               "Ruda, Vodi, Vazu & Zodovazozo 2017, §20.4.3 (Ruda & Ki 1996)",
               "11-item instrument at weeks 4, 8, 12 and 16; γ 0.5, ψ 0.5, difference 0.25, "
               "precision index 0.95, power 0.90 => 87 per group"},
              {}, std::move(ruda), 87),
    };
    // Each pair is a group size and the power expected for it.
    constexpr std::array<std::array<double, 2>, 7> example_1 = {{{8, 0.7089},
                                                                 {10, 0.80135},
                                                                 {12, 0.86742},
                                                                 {14, 0.91318},
                                                                 {16, 0.94407},
                                                                 {18, 0.96448},
                                                                 {20, 0.97773}}};
    for (const auto& [n, power] : example_1)
        out.push_back(pass_431_power(n, power));
    out.push_back(pass_431_size("pass-431-ex2-four-visits", 2, "431-15", 4, 10));
    // Doubling the visits lowers the size only from 10 to 8, because m rises from 2.71 to 3.83.
    // Seven a group would reach about 0.797, just short of 0.8.
    out.push_back(pass_431_size("pass-431-ex4-eight-visits", 4, "431-18", 8, 8));
    return out;
}

std::vector<Fixture> QolTimeSeries::fixtures() const {
    return qol_time_series_examples();
}

}  // namespace sorvelt::means
