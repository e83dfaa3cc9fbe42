// The exponential log-rank method as the catalogue holds it: its row, its
// schema's texts in French, its published examples in their order with the
// ids and descriptions built from the tables, and whole computations through
// the facade on both routes.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/i18n/lang.hpp"
#include "methods/registration.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/thread_counts.hpp"
#include "methods/survival/logrank_exponential/logrank_exponential.hpp"

namespace sorvelt::survival {
namespace {

const LogrankExponential method;

// The catalogue is built on the first call and then shared by the tests in this file. Being const,
// it cannot carry changes from one test to the next.
const Ulvarn& facade() {
    static const Ulvarn catalogue = methods::ulvarn({});
    return catalogue;
}

TEST(LogrankExponentialCatalogue, Row) {
    const std::vector<MethodSummary> rows = facade().catalogue();
    const auto row = std::ranges::find(rows, "survival-logrank-exponential", &MethodSummary::id);
    // An assertion, not an expectation, because the lines below dereference the iterator and must
    // not run if the method is absent from the catalogue.
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(row->module, "M5");
    // Vectors compare element by element, so this fixes the order of the modifiers as well as
    // their names. The same holds for the targets below.
    EXPECT_EQ(row->admitted_modifiers,
              (std::vector<std::string>{"posterior_error", "frame", "multiplicity", "fdr",
                                        "allocation", "dropout", "assurance"}));
    EXPECT_EQ(row->available_targets,
              (std::vector<InferenceTarget>{InferenceTarget::sample_size, InferenceTarget::power,
                                            InferenceTarget::detectable_effect,
                                            InferenceTarget::duration}));
    EXPECT_EQ(row->reference_count, 3u);
    EXPECT_EQ(method.effect_param(), "hazard_difference");
    // The effect is a difference of hazards, so no effect is 0, not the 1 that a hazard ratio
    // would have.
    EXPECT_EQ(method.effect_null(), 0.0);
}

TEST(LogrankExponentialCatalogue, EveryTextOfDescriptionAndSchemaIsInFrench) {
    // The scope must stay a named variable: a temporary would end at the semicolon and the texts
    // below would be read in the previous language. Both calls to the method happen while it is
    // alive.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
}

TEST(LogrankExponentialCatalogue, PublishedExamplesInTheirOrder) {
    const std::vector<Fixture> all = method.fixtures();
    // Stops the test on a wrong count, because the fixed indexes below and the comparison starting
    // at index 9 rely on it. The 89 are 9 examples followed by the 80 from the paper.
    ASSERT_EQ(all.size(), 89u);
    // The published examples describe the plain design, so none may carry a modifier. The id is
    // printed to show which one does.
    for (const Fixture& f : all)
        EXPECT_TRUE(f.modifiers.empty()) << f.id;
    EXPECT_EQ(all[0].id, "pass-707-example-3-ruda-recomputed");
    EXPECT_EQ(all[1].id, "pass-707-example-2-h2-0.1-follow-up-1");
    EXPECT_EQ(all[1].description,
              "control hazard 0.693 against 0.1, losses 0.165, accrual 1, follow-up 1, two-sided "
              "alpha 0.05, power 0.90 => 28 per arm");
    // Index 8 is the last example before the paper's block. It expects a power instead of a size,
    // so its tolerance is a small fraction, not a number of participants.
    EXPECT_EQ(all[8].id, "pass-705-example-1-n-125-alpha-0.01");
    EXPECT_EQ(all[8].expect_key, "power");
    EXPECT_EQ(all[8].tolerance, 0.000006);

    const std::vector<Fixture> paper = lachin_foulkes_1986();
    ASSERT_EQ(paper.size(), 80u);
    // This form of std::equal takes no end for the second range and reads 80 elements from index 9
    // on. With the two sizes asserted above, that ends exactly at the last of the 89.
    EXPECT_TRUE(std::equal(paper.begin(), paper.end(), all.begin() + 9));
    EXPECT_EQ(paper[0].id, "lachin-foulkes-1986-p509-size");
    EXPECT_EQ(paper[1].id, "lachin-foulkes-1986-p509-event_probability_treatment");
    EXPECT_EQ(paper[1].description,
              "hazards 0.30 and 0.20, accrual 3, study 5 years, no losses => probability of death "
              "0.4959 in the experimental group");
    EXPECT_EQ(paper[3].id, "lachin-foulkes-1986-table-1-gamma-minus-0.5");
    EXPECT_EQ(paper[3].description,
              "hazards 0.30 and 0.20, accrual 3, study 5 years, entry shape γ -0.5, one-sided "
              "0.05, power 0.90 => N 404, 202 a group");
    // The expected value is the size per arm, not the paper's total N: 404 in all is 202 a group.
    EXPECT_EQ(paper[3].expected, 202);
    EXPECT_EQ(paper[14].id, "lachin-foulkes-1986-table-2-eta-0.025-experimental");
    EXPECT_EQ(paper[15].id, "lachin-foulkes-1986-table-2-eta-0.025-control");
    EXPECT_EQ(paper[15].expect_key, "event_probability_control");
    EXPECT_EQ(paper[30].id, "lachin-foulkes-1986-table-3a-eta-0");
    EXPECT_EQ(paper[31].id, "lachin-foulkes-1986-table-3b-eta-0");
    EXPECT_EQ(paper[40].id, "lachin-foulkes-1986-table-3a-eta-e0-c0.05");
    // The description names both loss hazards because they differ here. Its N of 378 is 189 per
    // arm, the size of the design without losses, and the losses on the control arm leave it a
    // power of 0.89.
    EXPECT_EQ(paper[40].description,
              "hazards 0.30 and 0.20, accrual 3, study 5 years, loss hazards 0 (treatment) and "
              "0.05 (control), N 378, one-sided 0.05, Equation 4.2 => power 0.89");
    // The partner of the entry before it: the same losses, but solved for size. Regaining 90%
    // power takes 394 in all, or 197 a group, against 189 without losses.
    EXPECT_EQ(paper[41].description,
              "the same design, one-sided 0.05, power 0.90, Equation 4.2 => N 394, 197 a group");
    EXPECT_EQ(paper.back().id, "lachin-foulkes-1986-table-3b-eta-e0.2-c0.15");
    EXPECT_EQ(paper.back().expected, 241);
}

// Sets just the method, target and values. A test that simulates must add its own seed and
// simulation settings.
ComputeRequest request(InferenceTarget target, RawValues values) {
    ComputeRequest r;
    r.method_id = "survival-logrank-exponential";
    r.target = target;
    r.values = std::move(values);
    return r;
}

// The reference design, built anew on each call so that a test can change its own copy. The effect
// is entered as a treatment hazard, which becomes the canonical reduction 0.3 − 0.2 = 0.1. No
// route or variance is chosen, so the method's defaults apply.
RawValues lachin_foulkes() {
    RawValues v = RawValues()
                      .set("accrual_duration", 3)
                      .set("follow_up_duration", 2)
                      .set("hazard_control", 0.3)
                      .set("hazard_treatment", 0.2)
                      .set("power_target", 0.9)
                      .select_variant("effect", "hazard");
    v.values.insert_or_assign("tails", ParamValue::choice("one_sided"));
    return v;
}

// Follows one design round all four targets, each answer feeding the next: 90% power needs 189 per
// arm, 189 give a power, and that power must lead back to the reduction and the follow-up entered
// at the start.
TEST(LogrankExponentialCatalogue, EveryTargetOfTheFormula) {
    const auto size = facade().compute(request(InferenceTarget::sample_size, lachin_foulkes()));
    ASSERT_TRUE(size) << size.error().text();
    EXPECT_EQ(size->size.analysed("participants_per_arm"), 189);

    RawValues at_189 = lachin_foulkes().set("participants_per_arm", 189);
    const auto power = facade().compute(request(InferenceTarget::power, at_189));
    ASSERT_TRUE(power) << power.error().text();
    // Above the 0.90 asked for, because the size is rounded up to a whole participant.
    EXPECT_NEAR(power->achieved.get("power").value(), 0.9012, 5e-5);

    // 0.1 is the reduction 189 per arm detect with 90.12% power.
    RawValues effect = at_189.clone().set("power_target", power->achieved.get("power").value());
    // Switches the entry form so that the effect is the hazard difference itself, the unit of the
    // 0.1 expected below. The target is the power just achieved; with a plain 0.9 the detectable
    // reduction would come out slightly under 0.1.
    effect.select_variant("effect", "difference");
    const auto detectable = facade().compute(request(InferenceTarget::detectable_effect, effect));
    ASSERT_TRUE(detectable) << detectable.error().text();
    EXPECT_NEAR(detectable->achieved.get("detectable_effect").value(), 0.1, 1e-8);

    // The follow-up that 189 per arm need for that power is the 2 entered.
    RawValues duration = at_189.clone().set("power_target", power->achieved.get("power").value());
    // Follow-up is the unknown of this target, so the value entered for it is taken out before
    // solving.
    duration.values.erase("follow_up_duration");
    const auto follow_up = facade().compute(request(InferenceTarget::duration, duration));
    ASSERT_TRUE(follow_up) << follow_up.error().text();
    const SizeComponent* f = follow_up->size.get("follow_up_duration", SizeStage::analysed);
    ASSERT_NE(f, nullptr);
    // Compares the unrounded solution; a rounded one could hide an error in the search.
    EXPECT_NEAR(f->exact, 2, 1e-6);
}

TEST(LogrankExponentialCatalogue, SimulatedSizeIsTheSameOnOneThreadAndOnMany) {
    // A stronger effect than the reference design, halving the hazard from 0.5 to 0.25, needs
    // fewer participants and so keeps the simulated size search short.
    RawValues values = lachin_foulkes().set("hazard_control", 0.5).set("hazard_treatment", 0.25);
    values.values.insert_or_assign("route", ParamValue::choice("simulation"));
    ComputeRequest r = request(InferenceTarget::sample_size, values);
    // A fixed seed makes the simulated size repeatable, which the comparison between thread counts
    // depends on.
    r.seed = 424242;
    r.simulation = SimulationSpec{2000, std::nullopt};
    const auto many = thread_counts::same_on_one_thread_and_many(facade(), r);
    ASSERT_TRUE(many) << many.error().text();
    // The formula's size for the same design, give or take the Monte Carlo error.
    values.values.insert_or_assign("route", ParamValue::choice("formula"));
    const auto formula = facade().compute(request(InferenceTarget::sample_size, values));
    ASSERT_TRUE(formula);
    // The simulated size comes from 2000 replications per estimate, so it may differ from the
    // formula's by up to 8 per arm. Agreement between thread counts is checked separately above.
    EXPECT_NEAR(static_cast<double>(*many->size.analysed("participants_per_arm")),
                static_cast<double>(*formula->size.analysed("participants_per_arm")), 8);

    // The simulated route solves for size but not for the effect or the duration. Both requests
    // must be refused as unsupported, not answered by the formula instead.
    for (const InferenceTarget target :
         {InferenceTarget::detectable_effect, InferenceTarget::duration}) {
        RawValues entered = values.clone().set("participants_per_arm", 60);
        entered.values.insert_or_assign("route", ParamValue::choice("simulation"));
        if (target == InferenceTarget::duration) entered.values.erase("follow_up_duration");
        const auto refused = facade().compute(request(target, entered));
        // Must be an assertion: reading error() from a result that holds a value is undefined
        // behaviour.
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error().kind_name(), "unsupported_target");
    }
}

}  // namespace
}  // namespace sorvelt::survival
