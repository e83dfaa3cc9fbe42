// The published worked examples of "survival-competing-risks": PASS chapter
// 716's powers by recruitment, Pintilie's worked example in five spellings,
// Machin's myocardial-infarction trial and Latouche and Porcher's 4D trial
// on either hazard. Ids and descriptions are built in English whatever the
// thread's language, so the validation digest is one.

#include <cmath>
#include <string>
#include <vector>

#include "core/i18n/format_num.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/survival/competing_risks/competing_risks.hpp"

namespace sorvelt::survival {
namespace {

using engine::format_num_en;
using example::choose;
using example::expecting;

// Pintilie's inversion factor −ln(1 − F_ev − F_cr) / (T₀ (F_ev + F_cr)).
double inversion(double f_ev, double f_cr, double t0) {
    // With s = F_ev + F_cr, this is the total constant hazard that leaves 1 − s event-free at T₀,
    // divided by s, so multiplying by either incidence yields that cause's hazard. Incidences 0.10
    // and 0.65 at 3 give −ln(0.25) / (3 · 0.75) = 0.6161, hence an event hazard of 0.0616 and a
    // competing one of 0.4005. The sum must lie strictly between 0 and 1: at 0 the quotient is
    // 0/0, and from 1 upwards the logarithm has no finite value.
    return -std::log1p(-(f_ev + f_cr)) / (t0 * (f_ev + f_cr));
}

// Both control risks are switched to the incidence spelling together, because each hazard depends
// on the pair. No size, power target or treatment competing hazard is set here; callers chain on
// what their example needs.
RawValues incidences(double t0, double f_ev, double f_cr, double hazard_ratio, double accrual,
                     double follow_up) {
    return RawValues()
        .set("incidence_time", t0)
        .set("incidence_event_control", f_ev)
        .set("incidence_competing_control", f_cr)
        .set("hazard_ratio", hazard_ratio)
        .set("accrual_duration", accrual)
        .set("follow_up_duration", follow_up)
        .set("alpha", 0.05)
        .select_variant("event_control", "incidence")
        .select_variant("competing_control", "incidence");
}

// Time 3, accrual 3, follow-up 2 and 150 participants are fixed, since Pintilie's survival rows
// differ only in the risks and the hazard ratio. Each proportion converts by itself: 0.5 gives
// −ln(0.5) / 3 = 0.2310 and 0.4 gives 0.3054, near the 0.2314 and 0.3051 that incidences 0.345 and
// 0.455 give, which is why 3a and 3b have almost equal powers.
RawValues survivals(double s_ev, double s_cr, double hazard_ratio) {
    return RawValues()
        .set("incidence_time", 3)
        .set("survival_event_control", s_ev)
        .set("survival_competing_control", s_cr)
        .set("hazard_ratio", hazard_ratio)
        .set("accrual_duration", 3)
        .set("follow_up_duration", 2)
        .set("alpha", 0.05)
        .set("participants_total", 150)
        .select_variant("event_control", "survival")
        .select_variant("competing_control", "survival");
}

void add_pass_example_1(std::vector<Fixture>& out) {
    // The ratio is computed from the incidences rather than typed as the rounded 0.4653: 0.05 ·
    // 0.5733 over 0.10 · 0.6161. It is not 0.05 / 0.10, because the inversion factor differs
    // between the arms.
    const double hazard_ratio = 0.05 * inversion(0.05, 0.65, 3) / (0.10 * inversion(0.10, 0.65, 3));
    // Entry i belongs to 100 · (i + 1) recruited, so the array's order and length are tied to the
    // loop below.
    const double powers[] = {0.19094, 0.33549, 0.4682,  0.58358, 0.67986,
                             0.75772, 0.81912, 0.86657, 0.90261};
    for (int i = 0; i < 9; ++i) {
        const double n = 100.0 * (i + 1);
        // The treatment's competing incidence is also 0.65, yet its hazard is 0.65 · 0.5733 =
        // 0.3727 against the control's 0.4005, so it has to be set explicitly or the control's
        // value would stand in for it. The size passed is the analysed count: 100 recruited with
        // 10% lost enters as 90.
        RawValues v = incidences(3, 0.10, 0.65, hazard_ratio, 4, 3)
                          .set("hazard_competing_treatment", 0.65 * inversion(0.05, 0.65, 3))
                          .set("participants_total", 0.9 * n);
        out.push_back(expecting(
            {"pass-716-example-1-n" + format_num_en(n), "PASS 2026 chapter 716, Example 1",
             "Incidences 0.10 against 0.05 for the event and 0.65 for competing risks at three "
             "years (HR 0.4653), accrual 4, follow-up 3, " +
                 format_num_en(n) + " recruited with 10% lost so " + format_num_en(0.9 * n) +
                 " analysed => power " + example::num(powers[i])},
            InferenceTarget::power, {}, std::move(v), "power", powers[i], 0.0013));
    }
}

void add_pintilie(std::vector<Fixture>& out) {
    const std::string source = "PASS 2026 chapter 716, Examples 3a-3e (Pintilie 2006, pp. 122-124)";
    // T₀ cancels from the ratio of the two survival conversions, so only the logarithms remain.
    const double hr_c = 0.5022599113909069;  // ln 0.706 / ln 0.5
    // Here the arms differ in both incidences, so each needs its own factor: 0.177 · 0.6550 =
    // 0.1159 over 0.345 · 0.6706 = 0.2314 gives 0.5011.
    const double hr_d = 0.177 * inversion(0.177, 0.61, 3) / (0.345 * inversion(0.345, 0.455, 3));
    const auto pintilie_incidences = [](double hazard_ratio) {
        return incidences(3, 0.345, 0.455, hazard_ratio, 3, 2).set("participants_total", 150);
    };
    // Rows 3a and 3b leave the treatment's competing hazard blank, so it follows the control's.
    // Row 3c sets it to −ln(0.3) / 3 = 0.4013 and 3d to 0.61 · 0.6550 = 0.3996. Row 3e needs zero
    // in both arms: survival 1 converts to zero for the control, and the explicit 0 does it for
    // the treatment.
    const struct {
        const char* id;
        RawValues values;
        const char* description;
        double power;
    } rows[] = {
        {"pintilie-2006-3a", survivals(0.5, 0.4, 0.5),
         "Control survival 0.5 for the event and 0.4 for competing risks at three years, HR 0.5, "
         "150 participants => 0.6162274",
         0.6162274},
        {"pintilie-2006-3b", pintilie_incidences(0.5),
         "Control incidences 0.345 and 0.455 at three years, HR 0.5, 150 participants => "
         "0.6168332",
         0.6168332},
        {"pintilie-2006-3c",
         survivals(0.5, 0.4, hr_c).set("hazard_competing_treatment", 0.40132426810864535),
         "Survival 0.5 against 0.706 for the event and 0.4 against 0.3 for competing risks at "
         "three years (HR 0.5023, treatment competing hazard 0.4013), 150 participants => "
         "0.5924636",
         0.5924636},
        {"pintilie-2006-3d",
         pintilie_incidences(hr_d).set("hazard_competing_treatment",
                                       0.61 * inversion(0.177, 0.61, 3)),
         "Incidences 0.345 against 0.177 for the event and 0.455 against 0.61 for competing risks "
         "at three years (HR 0.5011, treatment competing hazard 0.3996), 150 participants => "
         "0.5958667",
         0.5958667},
        {"pintilie-2006-3e", survivals(0.5, 1, hr_c).set("hazard_competing_treatment", 0),
         "Example 3c with the competing risks ignored (survival 1 for them in both arms) => "
         "0.7969974, the overstatement Pintilie warns of",
         0.7969974},
    };
    for (const auto& row : rows) {
        // The expected powers carry seven decimals, which allows a much tighter tolerance than the
        // 0.0013 of the first example.
        out.push_back(expecting({row.id, source, row.description}, InferenceTarget::power, {},
                                row.values, "power", row.power, 0.00002));
    }
}

RawValues trial_4d(double hazard_ratio, std::string_view approach) {
    RawValues v = RawValues()
                      .set("hazard_event_control", 0.26)
                      .set("hazard_competing_control", 0.14)
                      .set("hazard_ratio", hazard_ratio)
                      .set("accrual_duration", 1.5)
                      .set("follow_up_duration", 2.5)
                      .set("alpha", 0.05)
                      .set("power_target", 0.9);
    choose(v, "approach", approach);
    return v;
}

void add_sizes(std::vector<Fixture>& out) {
    // The lower-risk arm is the control here, so the hazard ratio exceeds 1: 0.00523 / 0.00256 =
    // 2.04. This exercises a negative log hazard reduction.
    out.push_back(expecting(
        {"pass-716-example-4-machin",
         "PASS 2026 chapter 716, Example 4 (Machin et al. 2009 after Pintilie 2002)",
         "Incidences 0.015 against 0.030 for MI and 0.68 for competing risks at ten years (HR "
         "2.04, the treatment worse), accrual 9, follow-up 10, 80% => 2355 (61.7 events; "
         "Machin's 2519 and 2367 round first)"},
        InferenceTarget::sample_size, {},
        incidences(10, 0.015, 0.68,
                   0.03 * inversion(0.03, 0.68, 10) / (0.015 * inversion(0.015, 0.68, 10)), 9, 10)
            .set("hazard_competing_treatment", 0.68 * inversion(0.03, 0.68, 10))
            .set("power_target", 0.8),
        "participants_total", 2355, 1));
    const std::string source = "Latouche & Porcher 2007, Stat Med 26:5373-5374 (§4, the 4D trial)";
    // The ratio is 0.19 / 0.26. A tolerance of 8 covers the gap of 7 between the published 1002
    // and the unrounded 1009.
    out.push_back(expecting(
        {"latouche-porcher-2007-4d-cause-specific", source,
         "Cause-specific hazards 0.26 against 0.19 and 0.14 for the competing event, accrual 1.5 "
         "of 4 years, two-sided 0.05, 90% => 1002 by their rounded z and HR; 1009 unrounded"},
        InferenceTarget::sample_size, {}, trial_4d(0.7307692307692307, "cause_specific"),
        "participants_total", 1002, 8));
    // Each arm's incidence at four years is its event share of the total hazard times 1 − exp(−4 ·
    // total). Treatment: 0.19 / 0.33 · (1 − e^−1.32) = 0.422; control: 0.65 · (1 − e^−1.6) =
    // 0.519. Then ln(0.578) / ln(0.481) = 0.749.
    const double subdistribution_hr =
        std::log(1 - (0.19 / 0.33) * -std::expm1(-1.32)) / std::log(1 - 0.65 * -std::expm1(-1.6));
    out.push_back(expecting(
        {"latouche-porcher-2007-4d-subdistribution", source,
         "The same trial on the subdistribution hazard ratio 0.749 the cause-specific hazards "
         "imply at four years => 1190 (ψ 0.470 and 0.379)"},
        InferenceTarget::sample_size, {}, trial_4d(subdistribution_hr, "subdistribution"),
        "participants_total", 1190, 2));
}

}  // namespace

std::vector<Fixture> CompetingRisks::fixtures() const {
    std::vector<Fixture> out;
    // Nine powers, five Pintilie rows and three sample sizes.
    out.reserve(17);
    add_pass_example_1(out);
    add_pintilie(out);
    add_sizes(out);
    return out;
}

}  // namespace sorvelt::survival
