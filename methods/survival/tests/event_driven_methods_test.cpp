// Schoenfeld's and Freedman's event-driven log-rank methods through their
// contract and the catalogue: the powers around the published sizes, the
// events-required rows and sentences in both languages, the two formulas
// side by side, the frames each accepts, a hazard ratio of 1, the catalogue
// rows and the published examples in their order.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/survival/logrank_freedman/logrank_freedman.hpp"
#include "methods/survival/logrank_schoenfeld/logrank_schoenfeld.hpp"

namespace sorvelt::survival {
namespace {

const LogrankSchoenfeld schoenfeld;
const LogrankFreedman freedman;

using catalogue_checks::facade;

// Canonical inputs for calling a method's power directly, past the schema and its defaults. Tails
// and the analysis are left unset, and the powers expected from them are those of a two-sided test
// at 0.05. The members are public so that a test can change one input and ask again.
struct Inputs {
    IdMap<double> nums;
    IdMap<std::string> choices;
    IdMap<std::vector<double>> vectors;
    IdMap<double> sizes;
    Analysis analysis{};

    // n is the control arm and r the treatment arm's multiple of it, so n = 100 with r = 2 is a
    // trial of 300. The ratio is stored as its log reduction: 0.5 becomes 0.693.
    Inputs(double hr, double psi, double n, double r = 1) {
        nums = {{"log_hazard_reduction", -std::log(hr)},
                {"event_probability", psi},
                {"allocation_ratio", r}};
        sizes = {{"participants_per_arm", n}};
    }
    std::expected<double, ComputeError> power(const Method& method) const {
        return method.power({nums, choices, vectors, sizes, analysis});
    }
};

// A sample-size request through the facade, with values as a user enters them, so the schema, the
// conversion to canonical inputs and the size search all take part.
ComputeRequest sized(std::string method, RawValues values) {
    ComputeRequest r;
    r.method_id = std::move(method);
    r.target = InferenceTarget::sample_size;
    r.values = std::move(values);
    return r;
}

// An absent row gives NaN, which equals nothing, so the comparison in the caller fails instead of
// passing by accident. A row that is found must hold a value.
double row(const ComputeResult& result, std::string_view id) {
    const auto it = std::ranges::find(result.assumptions, id, &AssumptionRow::param_id);
    return it == result.assumptions.end() ? NAN : *it->value;
}

TEST(EventDrivenMethods, RudasExampleBySchoenfeld) {
    // Ruda's §7.3.4.1: HR 0.5, Ψ 0.8, two-sided 0.05, 80%.
    EXPECT_NEAR(*Inputs(0.5, 0.8, 41).power(schoenfeld), 0.80152, 5e-6);
    // One participant fewer per arm falls below 80%, which is what makes 41 the size the search
    // must return.
    EXPECT_NEAR(*Inputs(0.5, 0.8, 40).power(schoenfeld), 0.79178, 5e-6);
    const auto result = facade().compute(sized("survival-logrank-schoenfeld",
                                               RawValues()
                                                   .set("hazard_ratio", 0.5)
                                                   .set("event_probability", 0.8)
                                                   .set("alpha", 0.05)
                                                   .set("power_target", 0.8)
                                                   .select_variant("events", "pooled")));
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_EQ(result->size.analysed("participants_per_arm"), 41);
    // The formula asks for 4 × 7.849 / 0.6931² = 65.35 events, rounded up to 66. The next row is a
    // different quantity: the events expected from the 82 participants, 82 × 0.8 = 65.6.
    EXPECT_EQ(row(*result, "events_required"), 66);
    EXPECT_NEAR(row(*result, "expected_events"), 65.6, 1e-12);
    EXPECT_EQ(row(*result, "participants_total"), 82);
    EXPECT_EQ(result->justification,
              "A two-arm time-to-event trial requires 41 participants per arm (82 in all), about "
              "66 events in all, to detect a hazard ratio of 0.5 with 80.2% power at a two-sided "
              "significance level of 0.05, by Schoenfeld's formula for the log-rank test (the "
              "score test of the treatment effect in Cox's proportional-hazards model), taking "
              "the probability that a participant has the event during the study as 0.8 pooled "
              "over arms (Schoenfeld 1983; Ruda, Vodi, Vazu and Zodovazozo, §7.3; Machin, "
              "Campbell, Tan and Tan, Equation 7.6). The target power was 80%; the design reported "
              "achieves 80.2%.");
}

// Here the events are entered through the control arm's survival, so the facade must derive the
// same pooled probability that is worked out by hand for the direct calls.
TEST(EventDrivenMethods, MachinsExampleByFreedman) {
    // Machin's Example 7.2: HR 0.545 with half the control arm event-free.
    const double psi = (0.5 + (1 - std::pow(0.5, 0.545))) / 2;
    EXPECT_NEAR(psi, 0.40730, 5e-6);
    // The 111 falls just short of 80% and the 112 passes it, so the pair fixes the solved size
    // from both sides.
    EXPECT_NEAR(*Inputs(0.545, psi, 111).power(freedman), 0.79967, 5e-6);
    EXPECT_NEAR(*Inputs(0.545, psi, 112).power(freedman), 0.80318, 5e-6);
    const RawValues values = RawValues()
                                 .set("hazard_ratio", 0.545)
                                 .set("survival_control", 0.5)
                                 .set("alpha", 0.05)
                                 .set("power_target", 0.8);
    const auto result = facade().compute(sized("survival-logrank-freedman", values));
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_EQ(result->size.analysed("participants_per_arm"), 112);
    // Freedman's count is 7.849 × (1.545 / 0.455)² = 90.5, rounded up to 91.
    EXPECT_EQ(row(*result, "events_required"), 91);
    EXPECT_NE(result->justification.find("requires 112 participants per arm (224 in all), about "
                                         "91 events in all, to detect a hazard ratio of 0.545 "
                                         "with 80.3% power at a two-sided significance level"),
              std::string::npos)
        << result->justification;

    // Switched only after the English sentence has been checked, and the same values are sent
    // again, so the numbers must agree while the wording changes.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const auto en_francais = facade().compute(sized("survival-logrank-freedman", values));
    ASSERT_TRUE(en_francais);
    // French figures take a decimal comma, and U+202F is the narrow no-break space before the
    // percent sign; a plain space there would not match.
    EXPECT_TRUE(en_francais->justification.starts_with(
        "Un essai à deux bras sur un délai de survenue d’événement requiert 112 participants "
        "par bras (224 au total), soit environ 91 événements au total, pour détecter un rapport "
        "des risques de 0,545 avec une puissance de 80,3\u202F% à un seuil de signification "
        "bilatéral de 0,05"))
        << en_francais->justification;
}

TEST(EventDrivenMethods, FreedmansCountExceedsSchoenfeldsAtEqualAllocation) {
    // HR ln 0.6 / ln 0.5 (0.737), 80%, two-sided 0.05.
    const double hr = std::log(0.6) / std::log(0.5);
    // The squared sum of the normal quantiles for power and two-sided level, (0.842 + 1.960)² =
    // 7.849, which both formulas scale by their own effect term.
    const double f = std::pow(dist::norm_quantile(0.8) + dist::norm_quantile(0.975), 2);
    // At 1:1 the terms are ((1 + HR) / (1 − HR))² = 43.6 for Freedman and 4 / ln² HR = 42.9 for
    // Schoenfeld. These are the counts before rounding up.
    EXPECT_NEAR(logrank_freedman::events_required(f, 1, -std::log(hr)), 342.3, 0.05);
    EXPECT_NEAR(logrank_schoenfeld::events_required(f, 1, -std::log(hr)), 337.0, 0.05);
    // At 2:1 the ordering turns: HR 0.5, Ψ 0.4, 100 on control.
    EXPECT_NEAR(*Inputs(0.5, 0.4, 100, 2).power(freedman), 0.9721, 5e-5);
    // The 300 participants give 120 events. Freedman's term is now (1 + 2 × 0.5)² / (2 × 0.5²) = 8
    // and Schoenfeld's 9 / (2 × 0.480) = 9.37, so the same events give Freedman the higher power.
    EXPECT_NEAR(*Inputs(0.5, 0.4, 100, 2).power(schoenfeld), 0.9473, 5e-5);
}

TEST(EventDrivenMethods, AHazardRatioOfOneHasThePowerOfTheTestsSize) {
    for (const Method* method : {static_cast<const Method*>(&schoenfeld),
                                 static_cast<const Method*>(&freedman)}) {
        // With no effect each tail rejects with probability 0.025 whatever the size, so a trial of
        // 10 and one of a million per arm must give the same 0.05.
        for (const double n : {10.0, 1e6})
            EXPECT_NEAR(*Inputs(1, 0.5, n).power(*method), 0.05, 1e-15) << method->id();
        // Since power stays at 0.05 for every size, a target of 0.8 cannot be reached, and the
        // search must report that instead of returning a huge trial.
        const auto result = facade().compute(sized(std::string(method->id()),
                                                   RawValues()
                                                       .set("hazard_ratio", 1)
                                                       .set("alpha", 0.05)
                                                       .set("power_target", 0.8)));
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().kind_name(), "no_solution") << result.error().text();
    }
}

// One set of inputs is changed step by step, so the order matters: each check sees the frame,
// tails and probability left by those before it.
TEST(EventDrivenMethods, TheFramesEachFormulaAccepts) {
    Inputs in(0.5, 0.8, 100);
    in.analysis.frame = Frame::superiority(-0.3);
    const double margin = *in.power(schoenfeld);
    // The margin in absolute value, and the one-sided test whatever the
    // sidedness says.
    in.analysis.frame = Frame::superiority(0.3);
    // Compared exactly, since the sign of the margin and the tails choice should not enter the
    // arithmetic at all.
    EXPECT_EQ(*in.power(schoenfeld), margin);
    in.choices["tails"] = "one_sided";
    EXPECT_EQ(*in.power(schoenfeld), margin);
    // The standard error of the log hazard ratio at equal allocation is 2 / √events. With 0.8 ×
    // 200 = 160 events it is 0.158, so the margin power is Φ((0.693 − 0.3) / 0.158 − 1.645), about
    // 0.80.
    const double se = 2 / std::sqrt(0.8 * 200);
    EXPECT_NEAR(margin, dist::norm_cdf((std::log(2.0) - 0.3) / se - dist::norm_quantile(0.95)),
                1e-15);
    in.analysis.frame = Frame::equivalence(0.8);
    // Equivalence needs both one-sided tests to reject, hence the two probabilities less 1. The
    // effect 0.693 lies close to the margin 0.8, so the near side decides and the power is only
    // about 0.17.
    EXPECT_NEAR(*in.power(schoenfeld),
                dist::norm_cdf((0.8 - std::log(2.0)) / se - dist::norm_quantile(0.95)) +
                    dist::norm_cdf((std::log(2.0) + 0.8) / se - dist::norm_quantile(0.95)) - 1,
                1e-15);

    // Freedman's formula refuses any margin, but only once the inputs are read.
    const auto refused = in.power(freedman);
    ASSERT_FALSE(refused);
    EXPECT_EQ(std::get<ComputeError::InvalidParameter>(refused.error().kind).param_id, "frame");
    // The equivalence frame is still set, so two inputs are now unacceptable; naming the
    // probability shows that it is checked first.
    in.nums["event_probability"] = 0;
    EXPECT_EQ(std::get<ComputeError::InvalidParameter>(in.power(freedman).error().kind).param_id,
              "event_probability");
}

TEST(EventDrivenMethods, CatalogueRowsAndFrenchTexts) {
    const std::vector<MethodSummary> rows = facade().catalogue();
    // Checks the targets on offer, which are the same for both methods, and hands back the
    // modifiers, which differ. Both lists are compared in order.
    const auto admitted = [&](std::string_view id) {
        const auto row = std::ranges::find(rows, id, &MethodSummary::id);
        EXPECT_NE(row, rows.end()) << id;
        EXPECT_EQ(row->available_targets,
                  (std::vector<InferenceTarget>{InferenceTarget::sample_size,
                                                InferenceTarget::power}));
        return row->admitted_modifiers;
    };
    EXPECT_EQ(admitted("survival-logrank-schoenfeld"),
              (std::vector<std::string>{"frame", "multiplicity", "fdr", "allocation", "dropout",
                                        "group_sequential"}));
    // The absence of "frame" matches the refusal of margins by this formula's power.
    EXPECT_EQ(admitted("survival-logrank-freedman"),
              (std::vector<std::string>{"posterior_error", "multiplicity", "fdr", "allocation",
                                        "dropout", "group_sequential", "assurance"}));

    const auto french = i18n::scope(i18n::Lang::Fr);
    for (const Method* method : {static_cast<const Method*>(&schoenfeld),
                                 static_cast<const Method*>(&freedman)}) {
        const MethodMeta meta = french_texts::localized(*method).meta;
        // Equal counts show that the translation neither drops nor adds a synonym.
        EXPECT_EQ(meta.synonyms.size(), method->metadata().synonyms.size());
        const CanonicalSet values;
        const IdMap<std::string> none;
        // The results are discarded: these two calls are made for the texts they render in French,
        // so they come before the checks for missing keys. Empty values are enough for that.
        method->justification(values, DesignSize{}, Reported{Selection{none, none}, {}}, 0.8);
        method->derived_extras(Values{values.nums, values.vectors, Selection{none, none}}, {});
        french_texts::expect_no_missing_keys(*method);
        french_texts::expect_no_missing_keys("methods.survival.events");
    }
}

TEST(EventDrivenMethods, PublishedExamplesInTheirOrder) {
    const std::vector<Fixture> all = schoenfeld.fixtures();
    // Fatal on a mismatch, because the fixed positions below index into the list.
    ASSERT_EQ(all.size(), 22u);
    EXPECT_EQ(all[1].modifiers, (std::vector<std::string>{"frame"}));
    EXPECT_EQ(all[2].id, "pass-730-example-1-hr-0.3-power-0.8");
    EXPECT_EQ(all[2].description,
              "hazard ratio 0.3, event probabilities 0.5 and 0.25, two-sided alpha 0.05, power "
              "0.8 => PASS total 58, 29 per arm");
    EXPECT_EQ(all[13].id, "pass-730-example-1-hr-0.7-power-0.9");
    EXPECT_EQ(all[14].id, "pass-877-example-1-accrual-1");
    EXPECT_EQ(all[17].id, "pass-877-example-2-wu");
    EXPECT_EQ(all[20].id, "pass-710-example-1-survival-0.45");
    EXPECT_EQ(all[20].description,
              "survival 0.30 against 0.45, two-sided 0.05, power 0.90, four looks with "
              "O'Brien-Fleming spending => 254 events from 407 participants, 203.5 per arm");
    // The last four examples are the group-sequential ones, each with four looks and a tolerance
    // of one participant.
    for (std::size_t i = 18; i < 22; ++i) {
        EXPECT_EQ(all[i].modifiers, (std::vector<std::string>{"group_sequential"}));
        EXPECT_EQ(all[i].values.values.at("looks"), ParamValue::integer(4));
        EXPECT_EQ(all[i].tolerance, 1);
    }
    // The published 203.5 per arm is half of 407; the fixture expects the whole participant above
    // it.
    EXPECT_EQ(all[20].expected, 204);

    const std::vector<Fixture> theirs = freedman.fixtures();
    ASSERT_EQ(theirs.size(), 30u);
    EXPECT_EQ(theirs[1].id, "pass-702-example-2-s2-0.6-power-0.7");
    EXPECT_EQ(theirs[18].id, "pass-702-example-2-s2-0.64-power-0.95");
    EXPECT_EQ(theirs[18].expected, 322);
    EXPECT_EQ(theirs[20].description,
              "control 0.65 event-free against 0.75, two-sided alpha 0.05, power 0.80 => 660 in "
              "total, 330 per arm");
    EXPECT_EQ(theirs[22].id, "pass-702-example-1-n-75");
    EXPECT_EQ(theirs[22].description,
              "control 0.50 event-free against 0.70, 75 per arm, two-sided alpha 0.05 => power "
              "0.69939");
    // This example solves for power, so its tolerance is on a probability, not on a number of
    // participants.
    EXPECT_EQ(theirs[22].target, InferenceTarget::power);
    EXPECT_EQ(theirs[22].tolerance, 1.5e-05);
    EXPECT_EQ(theirs[29].id, "pass-876-example-2-wu");
    for (const Fixture& f : theirs)
        EXPECT_TRUE(f.modifiers.empty()) << f.id;
}

}  // namespace
}  // namespace sorvelt::survival
