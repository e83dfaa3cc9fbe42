// The competing-risks method: the design's checks in order, the control
// risks' three spellings and the incidence pair that converts only as a
// pair, the event probabilities and powers against rpact, Simpson's rule against the
// exact average over entry times, the derived rows and the power ceiling,
// the sentence in both languages, the catalogue row and the published
// examples.

#include <gtest/gtest.h>

#include <cmath>

#include "core/i18n/lang.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"
#include "methods/survival/competing_risks/competing_risks.hpp"

namespace sorvelt::survival {
namespace {

#include "methods/survival/competing_risks/tests/reference/competing_risks_reference.inc"

// Shared by the tests as a const object; what varies between cases is passed in as arguments, so
// no test can leave state behind for the next.
const CompetingRisks method;

using catalogue_checks::facade;

// Latouche and Porcher's 4D trial at 1000 participants.
struct Inputs {
    // The effect is minus the log of the hazard ratio, so a positive number means fewer events
    // under treatment: -ln(0.19 / 0.26) is about 0.314, and 0.26 · e^(-0.314) gives back 0.19. The
    // allocation ratio and the treatment arm's competing hazard are left out because the design
    // accepts their absence.
    IdMap<double> nums{{"hazard_event_control", 0.26},
                       {"hazard_competing_control", 0.14},
                       {"log_hazard_reduction", -std::log(0.19 / 0.26)},
                       {"accrual_duration", 1.5}};
    IdMap<std::string> choices;
    IdMap<double> sizes{{"participants_total", 1000}, {"follow_up_duration", 2.5}};
    Analysis analysis{};

    // Reads the members afresh at each call, so a test can change one number, call again and see
    // the effect of that change alone.
    std::expected<double, ComputeError> power() const {
        const IdMap<std::vector<double>> vectors;
        return method.power({nums, choices, vectors, sizes, analysis});
    }
};

using refusal_text::refusal_of;

// Each step mends the value just refused, and often plants the next bad one, so the message that
// follows shows which check comes next. The bad approach and tails are there from the start and
// must stay unreported until the numbers pass.
TEST(CompetingRisks, TheDesignAndTheSizesAreRefusedInTheirOrder) {
    Inputs in;
    in.nums.clear();
    in.sizes.clear();
    in.choices = {{"approach", "fine_gray"}, {"tails", "left"}};
    const auto step = [&] { return refusal_of(in.power()); };
    EXPECT_EQ(step(), "missing hazard_event_control");
    // Zero is itself out of range, yet the next refusal is about the absent competing hazard: both
    // control hazards must be present before the range of either is judged.
    in.nums["hazard_event_control"] = 0;
    EXPECT_EQ(step(), "missing hazard_competing_control");
    in.nums["hazard_competing_control"] = -0.1;
    EXPECT_EQ(step(),
              "hazard_event_control: the control hazard of the event of interest must be positive");
    // Infinity is positive, so a bare `> 0` check would let it through; it has to earn the same
    // refusal as 0.
    in.nums["hazard_event_control"] = INFINITY;
    EXPECT_EQ(step(),
              "hazard_event_control: the control hazard of the event of interest must be positive");
    in.nums["hazard_event_control"] = 0.2;
    EXPECT_EQ(step(), "hazard_competing_control: the competing hazard cannot be negative");
    // Negative zero compares equal to zero, so it must pass a check for negative values. A check
    // on the sign bit would refuse it here, and the next step would then see the wrong message.
    in.nums["hazard_competing_control"] = -0.0;
    // NaN compares false with everything, so `x < 0` would accept it; the check has to demand `x
    // >= 0` or the like for this refusal to appear.
    in.nums["hazard_competing_treatment"] = NAN;
    EXPECT_EQ(step(), "hazard_competing_treatment: the competing hazard cannot be negative");
    in.nums["hazard_competing_treatment"] = -0.0;
    EXPECT_EQ(step(), "missing log_hazard_reduction");
    in.nums["log_hazard_reduction"] = -INFINITY;
    EXPECT_EQ(step(), "log_hazard_reduction: the log hazard reduction must be a finite number");
    in.nums["log_hazard_reduction"] = 0.3;
    EXPECT_EQ(step(), "missing accrual_duration");
    // A tiny negative duration is still refused: the bound is exactly zero, with no tolerance for
    // rounding. The follow-up below is held to the same rule with -1e-12.
    in.nums["accrual_duration"] = -1e-9;
    EXPECT_EQ(step(), "accrual_duration: the accrual period cannot be negative");
    in.nums["accrual_duration"] = -0.0;
    in.nums["allocation_ratio"] = 0;
    EXPECT_EQ(step(), "allocation_ratio: the allocation ratio must be positive");
    in.nums["allocation_ratio"] = 1;
    EXPECT_EQ(step(), "approach: `fine_gray` is not one of the approaches");
    in.choices["approach"] = "subdistribution";
    EXPECT_EQ(step(), "tails: `left` is not one of the sidedness options");
    in.choices["tails"] = "one_sided";
    EXPECT_EQ(step(), "missing follow_up_duration");
    // Sizes are looked at once the design is complete, follow-up before participants.
    in.sizes["follow_up_duration"] = -1e-12;
    EXPECT_EQ(step(), "follow_up_duration: the follow-up cannot be negative");
    in.sizes["follow_up_duration"] = 0;
    EXPECT_EQ(step(), "missing participants_total");
    // The size is compared as a real number. Rounding 1.999 to 2 first would let it pass.
    in.sizes["participants_total"] = 1.999;
    EXPECT_EQ(step(), "participants_total: a two-arm trial needs at least two participants");
    // With no accrual and no follow-up nobody's event can be observed: a
    // power of 0, not a refusal.
    in.sizes["participants_total"] = 2;
    ASSERT_TRUE(in.power());
    // The comparison is exact. Zero expected events put into a plain normal approximation would
    // leave a power near the significance level, so this case has to be answered separately with
    // 0.
    EXPECT_EQ(*in.power(), 0);
}

// The entered numbers, variants and choices of one conversion.
struct Entered {
    IdMap<double> nums;
    IdMap<std::string> variants;
    IdMap<std::string> choices;

    // The group's own variant is passed as an argument, and the whole selection goes along in
    // `values` because an incidence has to look up how its partner was entered. `at` throws when
    // the group has no entry in `variants`, so a test must give one even for a group it expects to
    // be refused.
    std::expected<std::optional<double>, ComputeError> to(std::string_view group) const {
        const IdMap<std::vector<double>> vectors;
        const Values values{nums, vectors, Selection{variants, choices}};
        return method.to_canonical(group, variants.at(std::string(group)), values);
    }
};

TEST(CompetingRisks, TheControlRisksConvertFromTheirThreeSpellings) {
    // With incidences 0.345 and 0.455 the total is 0.8, so the factor is -ln(0.2) / 2.4, about
    // 0.6706, and the hazards are about 0.2314 and 0.3051.
    const double h = -std::log1p(-0.8) / (3 * 0.8);  // Pintilie's factor at 0.345 + 0.455
    const struct {
        const char* what;
        IdMap<double> nums;
        const char* event_variant;
        const char* competing_variant;
        // An empty optional stands for a conversion that yields no value, which is a different
        // outcome from a refusal; no row of this table expects a refusal.
        std::optional<double> event, competing;
    } rows[] = {
        {"hazards as entered",
         {{"hazard_event_control", 0.2}, {"hazard_competing_control", 0}},
         "hazard",
         "hazard",
         0.2,
         0.0},
        {"survival proportions at T₀",
         {{"incidence_time", 3},
          {"survival_event_control", 0.5},
          {"survival_competing_control", 0.4}},
         "survival",
         "survival",
         -std::log(0.5) / 3,
         -std::log(0.4) / 3},
        {"survival 1 from the competing causes is no competing hazard; from the event, no value",
         {{"incidence_time", 3}, {"survival_event_control", 1}, {"survival_competing_control", 1}},
         "survival",
         "survival",
         std::nullopt,
         0.0},
        {"survival without T₀",
         {{"survival_event_control", 0.5}, {"survival_competing_control", 0.4}},
         "survival",
         "survival",
         std::nullopt,
         std::nullopt},
        {"Pintilie's inversion of an incidence pair",
         {{"incidence_time", 3},
          {"incidence_event_control", 0.345},
          {"incidence_competing_control", 0.455}},
         "incidence",
         "incidence",
         0.345 * h,
         0.455 * h},
        {"incidences summing to 1",
         {{"incidence_time", 3},
          {"incidence_event_control", 0.5},
          {"incidence_competing_control", 0.5}},
         "incidence",
         "incidence",
         std::nullopt,
         std::nullopt},
        {"incidences summing past 1",
         {{"incidence_time", 3},
          {"incidence_event_control", 0.7},
          {"incidence_competing_control", 0.6}},
         "incidence",
         "incidence",
         std::nullopt,
         std::nullopt},
        {"one incidence without its partner",
         {{"incidence_time", 3}, {"incidence_event_control", 0.345}},
         "incidence",
         "incidence",
         std::nullopt,
         std::nullopt},
    };
    for (const auto& row : rows) {
        const Entered in{row.nums,
                         {{"event_control", row.event_variant},
                          {"competing_control", row.competing_variant},
                          {"effect", "hazard_ratio"}},
                         {}};
        const auto event = in.to("event_control");
        const auto competing = in.to("competing_control");
        // Stops at a refusal, since the lines below dereference both results. An empty value
        // inside a successful result is let through here and compared next.
        ASSERT_TRUE(event && competing) << row.what;
        EXPECT_EQ(event->has_value(), row.event.has_value()) << row.what;
        EXPECT_EQ(competing->has_value(), row.competing.has_value()) << row.what;
        // The presence check above does not stop the test when it fails, so this guard keeps a
        // wrongly empty result from being dereferenced.
        if (row.event && *event) {
            EXPECT_NEAR(**event, *row.event, 1e-15) << row.what;
        }
        if (row.competing && *competing) {
            EXPECT_NEAR(**competing, *row.competing, 1e-15) << row.what;
        }
    }
}

TEST(CompetingRisks, AnIncidenceConvertsOnlyBesideTheOtherRisksIncidence) {
    // The competing incidence's stored default (0.08) must not be paired
    // with an event incidence entered beside a competing hazard.
    Entered in{{{"incidence_time", 1},
                {"incidence_event_control", 0.15},
                {"incidence_competing_control", 0.08},
                {"hazard_competing_control", 0.3}},
               {{"event_control", "incidence"}, {"competing_control", "hazard"}},
               {}};
    // The three numbers the inversion needs are present, so it would succeed if it were reached:
    // -ln(0.77) / 0.23 · 0.15, about 0.170, a plausible hazard built on the unentered 0.08. The
    // partner's variant therefore has to be checked before the inversion.
    EXPECT_EQ(refusal_of(in.to("event_control")),
              "incidence_event_control: both risks must be entered as cumulative incidences at T₀ "
              "to convert to hazards together");
    // The mirror case. A partner entered as a survival proportion is refused just like a hazard,
    // although it could be converted by itself, and the message names the incidence of the group
    // being converted.
    in.variants = {{"event_control", "survival"}, {"competing_control", "incidence"}};
    EXPECT_EQ(refusal_of(in.to("competing_control")),
              "incidence_competing_control: both risks must be entered as cumulative incidences "
              "at T₀ to convert to hazards together");
    // Both as incidences convert.
    in.variants = {{"event_control", "incidence"}, {"competing_control", "incidence"}};
    // `value()` throws if the pair is still refused, which fails the test; `has_value()` then
    // checks that the inversion gave a number.
    EXPECT_TRUE(in.to("event_control").value().has_value());
    EXPECT_TRUE(in.to("competing_control").value().has_value());

    // Through the catalogue the refusal reaches the user.
    ComputeRequest r;
    r.method_id = "survival-competing-risks";
    r.target = InferenceTarget::power;
    // `competing_control` gets no variant here, so it counts as entered by its hazard and the
    // event incidence has no partner to pair with.
    r.values = RawValues()
                   .set("incidence_time", 3)
                   .set("incidence_event_control", 0.345)
                   .set("hazard_competing_control", 0.2)
                   .set("participants_total", 150)
                   .set("follow_up_duration", 2)
                   .select_variant("event_control", "incidence");
    const auto refused = facade().compute(r);
    ASSERT_FALSE(refused);
    // Looks for part of the message, so wording that the facade may put around it does not matter.
    EXPECT_NE(refused.error().text().find("both risks must be entered as cumulative incidences"),
              std::string::npos)
        << refused.error().text();

    // The entry in `variants` lets the lookup in `to` succeed, so the refusal comes from the
    // method, which rejects the group before it considers the variant.
    in.variants["effect_size"] = "hazard_ratio";
    const auto unknown = in.to("effect_size");
    EXPECT_EQ(refusal_of(unknown), "unknown_parameterisation");
}

TEST(CompetingRisks, TheCanonicalRisksReadBackInEverySpelling) {
    // The hazards are -ln(0.5) / 3 and -ln(0.4) / 3, so at T₀ = 3 the proportions free of each
    // cause must come back as 0.5 and 0.4.
    const IdMap<double> nums{{"hazard_event_control", 0.2310490601866484},
                             {"hazard_competing_control", 0.3054302439580517},
                             {"incidence_time", 3},
                             {"log_hazard_reduction", std::log(2.0)}};
    const IdMap<std::vector<double>> vectors;
    const IdMap<std::string> none;
    const Values values{nums, vectors, Selection{none, none}};
    const auto value = [&](std::string_view group, std::string_view variant) {
        const auto out = method.from_canonical(group, variant, values);
        // NaN makes any EXPECT_NEAR fail, so a missing result, or one with more than a single
        // value, cannot pass unnoticed.
        return out && out->size() == 1 ? out->front().value : NAN;
    };
    EXPECT_NEAR(value("event_control", "survival"), 0.5, 1e-15);
    EXPECT_NEAR(value("competing_control", "survival"), 0.4, 1e-15);
    // The incidences whose inversion gives these hazards back.
    const double f_ev = value("event_control", "incidence");
    // The total hazard leaves 0.5 · 0.4 = 0.2 free of both causes at T₀, so the incidences share
    // 0.8 in proportion to the hazards: about 0.3445 and 0.4555.
    const double f_cr = value("competing_control", "incidence");
    // The inversion is written out again instead of calling `to_canonical`, so an error in the
    // method's own inversion cannot cancel one in its incidences.
    const double h = -std::log1p(-(f_ev + f_cr)) / (3 * (f_ev + f_cr));
    EXPECT_NEAR(h * f_ev, 0.2310490601866484, 1e-15);
    EXPECT_NEAR(h * f_cr, 0.3054302439580517, 1e-15);
    EXPECT_NEAR(value("effect", "hazard_ratio"), 0.5, 1e-15);
    // Both hazards and T₀ are present, so the unknown spelling is the sole reason for the empty
    // result.
    EXPECT_FALSE(method.from_canonical("event_control", "median", values));
}

TEST(CompetingRisks, CauseSpecificProbabilitiesAndPowersAgreeWithRpact) {
    for (const CauseSpecificCase& c : cause_specific_cases) {
        Inputs in;
        in.nums = {
            {"hazard_event_control", c.h_ev},         {"hazard_competing_control", c.h_cr_c},
            {"hazard_competing_treatment", c.h_cr_t}, {"log_hazard_reduction", -std::log(c.hr)},
            {"accrual_duration", c.accrual},          {"allocation_ratio", c.ratio}};
        in.choices = {{"tails", c.one_sided ? "one_sided" : "two_sided"}};
        in.sizes = {{"participants_total", c.n}, {"follow_up_duration", c.follow_up}};
        in.analysis.alpha = c.alpha;
        // The design is also built directly, so the two probabilities are checked apart from the
        // power: if they agree and the power does not, the fault lies in the later step from
        // events to power.
        const auto design = competing_risks::design_from(in.nums, in.choices);
        ASSERT_TRUE(design);
        const competing_risks::Psi psi = design->psi(c.follow_up);
        // rpact forms the difference of exponentials directly, which costs
        // it about 2e-12 relatively at H·R = 1.3e-5 (the last case); there
        // mpmath at 40 digits agrees with these values to 1e-16.
        EXPECT_NEAR(psi.control, c.psi_c, 1e-11 * c.psi_c) << c.h_ev;
        EXPECT_NEAR(psi.treatment, c.psi_t, 1e-11 * c.psi_t) << c.h_ev;
        ASSERT_TRUE(in.power());
        // This tolerance is absolute, whereas those on the probabilities scale with the expected
        // value, as some of them are very small.
        EXPECT_NEAR(*in.power(), c.power, 1e-7) << c.h_ev;
    }
}

TEST(CompetingRisks, SimpsonsRuleOverEntryTimesAgainstTheExactAverage) {
    // Three points over the entry times understate the treatment arm's
    // probability by a relative 1.1e-5 in the 4D trial (H·R = 0.6), 1.5e-5
    // at H·R = 0.21, 7.8e-4 at H·R = 3 and 4.6% at H·R = 10, where the
    // accrual lasts ten mean times to a first event; exact at R = 0.
    const double bounds[] = {1.2e-5, 8e-4, 4.7e-2, 1.6e-5, 0};
    // Bounds and cases are paired by position, so a case added to the reference table needs its
    // bound at the same index. The order is the table's, not that of the comment above: 4D trial,
    // H·R = 3, H·R = 10, H·R = 0.21, then R = 0.
    for (std::size_t i = 0; i < std::size(subdistribution_cases); ++i) {
        const SubdistributionCase& c = subdistribution_cases[i];
        const IdMap<double> nums{{"hazard_event_control", c.h_ev},
                                 {"hazard_competing_control", c.h_cr_c},
                                 {"log_hazard_reduction", -std::log(c.hr)},
                                 {"accrual_duration", c.accrual}};
        const auto design = competing_risks::design_from(nums, {{"approach", "subdistribution"}});
        ASSERT_TRUE(design);
        // The sign is kept: a negative error means that the three-point rule falls short of the
        // exact average.
        const double error = design->psi(c.follow_up).treatment / c.exact_psi_t - 1;
        // Leaves room for rounding alone, so the rule may understate the probability but not
        // overstate it. With the last bound at 0, the case without accrual is pinned from both
        // sides.
        EXPECT_LE(error, 1e-15) << i;
        EXPECT_GE(error, -bounds[i]) << i;
    }
}

TEST(CompetingRisks, TheEffectsNullAndItsDirection) {
    Inputs in;
    // With no effect the power is the chance of a false rejection. The two-sided test must count
    // both tails, 0.025 + 0.025; leaving out the far tail would give 0.025.
    in.nums["log_hazard_reduction"] = 0;
    EXPECT_NEAR(*in.power(), 0.05, 1e-15);
    // A hazard ratio above 1 is tested one-sided in its own direction.
    in.choices["tails"] = "one_sided";
    // A ratio of 1.4 makes the log hazard reduction about -0.336. A test that looked only for
    // reductions would have a power below the significance level here, so the bound of 0.5 below
    // shows that the direction follows the effect.
    in.nums["log_hazard_reduction"] = -std::log(1.4);
    const double worse = *in.power();
    in.nums["log_hazard_reduction"] = std::log(1.4);
    in.nums["hazard_competing_treatment"] = 0.14;
    EXPECT_GT(worse, 0.5);
    // The subdistribution arm ignores the treatment's competing hazard.
    in.choices["approach"] = "subdistribution";
    const double once = *in.power();
    // The value jumps from 0.14 to 3 and the powers are compared exactly, so it must not enter the
    // calculation at all under this approach.
    in.nums["hazard_competing_treatment"] = 3;
    EXPECT_EQ(*in.power(), once);
}

// The variants stay empty because the derived rows are worked out from the canonical numbers, the
// choices and the sizes.
std::vector<DerivedExtra> rows_of(const IdMap<double>& nums, const IdMap<std::string>& choices,
                                  const IdMap<double>& sizes) {
    const IdMap<std::vector<double>> vectors;
    const IdMap<std::string> variants;
    return method.derived_extras(Values{nums, vectors, Selection{variants, choices}}, sizes);
}

// Keeps the order of the rows, so the comparisons below fix their sequence as well as their
// presence.
std::vector<std::string> ids_of(const std::vector<DerivedExtra>& rows) {
    std::vector<std::string> ids;
    for (const DerivedExtra& r : rows)
        ids.push_back(r.id);
    return ids;
}

TEST(CompetingRisks, DerivedRowsWithAndWithoutSizes) {
    Inputs in;
    in.nums["allocation_ratio"] = 2;
    const auto all = rows_of(in.nums, {}, in.sizes);
    // Stops on a mismatch because the checks below pick rows by index.
    ASSERT_EQ(ids_of(all), (std::vector<std::string>{
                               "probability_event_control", "probability_event_treatment",
                               "participants_control", "participants_treatment", "expected_events",
                               "hazard_event_treatment", "power_ceiling"}));
    // A ratio of 2 puts two participants in the treatment arm for each control, so the shares are
    // 1/3 and 2/3. The arm sizes are left unrounded.
    EXPECT_NEAR(all[2].value, 1000.0 / 3, 1e-12);
    EXPECT_NEAR(all[3].value, 2000.0 / 3, 1e-12);
    // Expected events weight each arm's probability by its share; a plain mean of the two would be
    // right for equal arms but not here.
    EXPECT_NEAR(all[4].value, 1000 * (all[0].value / 3 + 2 * all[1].value / 3), 1e-9);
    EXPECT_NEAR(all[5].value, 0.19, 1e-15);
    // The design is valid but no row applies: without sizes there are no probabilities, arms or
    // ceiling, and a subdistribution ratio gives no treatment hazard for the event.
    EXPECT_EQ(ids_of(rows_of(in.nums, {{"approach", "subdistribution"}}, {})),
              (std::vector<std::string>{}));
    // One participant is below the minimum of two, which drops the arm sizes, the events and the
    // ceiling. The probabilities need just the follow-up, and the treatment hazard needs no size.
    EXPECT_EQ(ids_of(rows_of(in.nums, {}, {{"follow_up_duration", 2}, {"participants_total", 1}})),
              (std::vector<std::string>{"probability_event_control", "probability_event_treatment",
                                        "hazard_event_treatment"}));
    // A negative follow-up removes the probabilities and, with them, the arm rows nested under
    // them. The ceiling assumes unlimited follow-up, so it still appears.
    EXPECT_EQ(ids_of(rows_of(in.nums, {{"approach", "subdistribution"}},
                             {{"participants_total", 100}, {"follow_up_duration", -1}})),
              (std::vector<std::string>{"power_ceiling"}));
    // Accrual is a required part of the design, and without a design even the treatment hazard,
    // which does not depend on accrual, is withheld.
    in.nums.erase("accrual_duration");
    EXPECT_TRUE(rows_of(in.nums, {}, in.sizes).empty());
}

TEST(CompetingRisks, ThePowerRisesWithFollowUpTowardsItsCeiling) {
    for (const char* approach : {"cause_specific", "subdistribution"}) {
        Inputs in;
        in.choices["approach"] = approach;
        // The ceiling reads its significance level from these numbers while `power` takes it from
        // `analysis`; the two must agree for the comparison to mean anything.
        in.nums["alpha"] = 0.05;
        const auto rows = rows_of(in.nums, in.choices, in.sizes);
        // The ceiling is the last row added, and it is there because the sizes hold at least two
        // participants.
        const double ceiling = rows.back().value;
        // Starting from 0 also requires a positive power at zero follow-up, where events can still
        // be seen during the 1.5 of accrual.
        double previous = 0;
        for (double f : {0.0, 1.0, 4.0, 16.0, 64.0}) {
            in.sizes["follow_up_duration"] = f;
            const double power = *in.power();
            EXPECT_GT(power, previous) << approach << " " << f;
            EXPECT_LT(power, ceiling) << approach << " " << f;
            previous = power;
        }
        // At 64 the control arm's e^(-0.4 · 64), about 8e-12, still separates the power from its
        // ceiling. At 400 the gap is far below double precision, so a strict `<` could fail and
        // closeness is checked instead.
        in.sizes["follow_up_duration"] = 400;
        EXPECT_NEAR(*in.power(), ceiling, 1e-12) << approach;
    }
}

using reported_rows::row;

TEST(CompetingRisks, TheSentenceInBothLanguages) {
    CanonicalSet values;
    values.nums = {{"hazard_event_control", 0.26},
                   {"hazard_competing_control", 0.14},
                   {"log_hazard_reduction", -std::log(0.19 / 0.26)},
                   {"accrual_duration", 1.5},
                   {"alpha", 0.05},
                   {"allocation_ratio", 2}};
    const DesignSize size{{{"participants_total", SizeStage::analysed, 1009, 1009, true},
                           {"participants_total", SizeStage::recruited, 1121, 1121, true},
                           {"follow_up_duration", SizeStage::analysed, 3, 2.5, false}}};
    // The sentence takes these rows as displayed: 427.6 becomes "about 428" and the ratio appears
    // as its text "0.731".
    const std::vector<AssumptionRow> rows{row("expected_events", 427.6),
                                          row("hazard_ratio", 0.7308, "0.731"),
                                          row("hazard_event_control", 0.26, "0.26")};
    const IdMap<std::string> none;
    // Captures `values` by reference, so the allocation ratio erased further down is gone from the
    // later sentences.
    const auto sentence = [&](const IdMap<std::string>& choices,
                              std::span<const AssumptionRow> shown) {
        return method.justification(values, size, Reported{Selection{none, choices}, shown},
                                    0.9003);
    };
    EXPECT_EQ(sentence({}, rows),
              "A two-arm time-to-event trial with competing risks requires 1009 participants in "
              "total (1121 recruited after dropout inflation), about 428 events of interest in "
              "all, for the log-rank test on the cause-specific hazard, competing events censored "
              "to detect a cause-specific hazard ratio of 0.731 with 90.0% power at a two-sided "
              "significance level of 0.05, with control hazards of 0.26 for the event of interest "
              "and 0.14 for the competing causes, 1.5 of accrual and 2.5 of further follow-up "
              "allocated 2:1 to treatment (Pintilie 2002; Schoenfeld 1983).");
    // Without a ratio the allocation clause must vanish, leaving the citation directly after the
    // follow-up. The empty rows also drop the clause on events, and the hazard ratio is then
    // formed from the log reduction, 0.19 / 0.26 = 0.730769.
    values.nums.erase("allocation_ratio");
    const std::string gray =
        sentence({{"approach", "subdistribution"}, {"tails", "one_sided"}}, {});
    EXPECT_NE(gray.find("in total (1121 recruited after dropout inflation) for Gray's test of the "
                        "cumulative incidence to detect a subdistribution hazard ratio of 0.730769 "
                        "with 90.0% power at a one-sided significance level"),
              std::string::npos)
        << gray;
    EXPECT_NE(gray.find("2.5 of further follow-up (Latouche and Porcher 2007; Schoenfeld 1983)."),
              std::string::npos)
        << gray;
    // The scope lasts as long as this object, so it has to be named and has to come after the
    // English checks.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const std::string fr = sentence({}, rows);
    // The power gets a decimal comma and a narrow no-break space before the percent sign, while
    // 0.731 keeps its point because it is copied from the row's text.
    EXPECT_NE(fr.find("pour que le test du log-rank sur le risque spécifique de la cause, les "
                      "événements concurrents censurés détecte un rapport des risques spécifiques "
                      "de la cause de 0.731 avec une puissance de 90,0\u202F%"),
              std::string::npos)
        << fr;
}

TEST(CompetingRisks, CatalogueRowFrenchTextsAndPublishedExamples) {
    const auto found = catalogue_checks::row("survival-competing-risks");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->admitted_modifiers, (std::vector<std::string>{"allocation", "dropout"}));

    const auto french = i18n::scope(i18n::Lang::Fr);
    const std::vector<Fixture> all = method.fixtures();
    // Stops on a wrong count, as the checks below index up to the seventeenth fixture.
    ASSERT_EQ(all.size(), 17u);
    // Built in English on a French thread.
    EXPECT_EQ(all[0].id, "pass-716-example-1-n100");
    EXPECT_EQ(all[0].description,
              "Incidences 0.10 against 0.05 for the event and 0.65 for competing risks at three "
              "years (HR 0.4653), accrual 4, follow-up 3, 100 recruited with 10% lost so 90 "
              "analysed => power 0.19094");
    EXPECT_EQ(all[13].id, "pintilie-2006-3e");
    EXPECT_EQ(all[16].id, "latouche-porcher-2007-4d-subdistribution");

    const auto reports = facade().method_validation("survival-competing-risks");
    ASSERT_TRUE(reports);
    // One report per fixture, in the same order, which is what lets a report further down be
    // picked by its position.
    ASSERT_EQ(reports->size(), 17u);
    for (const auto& report : *reports)
        EXPECT_TRUE(report.passed) << report.fixture_id << " " << report.actual.value_or(-1);
    // The method's own size for the 4D trial on the cause-specific hazard.
    EXPECT_EQ((*reports)[15].actual, 1009);

    french_texts::localized_and_checked(method);
}

}  // namespace
}  // namespace sorvelt::survival
