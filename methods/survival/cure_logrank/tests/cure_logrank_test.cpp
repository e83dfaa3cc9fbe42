// The log-rank test under a mixture cure model: the sizes refused in their
// order after the design's own checks, the power at no effect and at a
// follow-up past the cap, the two spellings of the control latency and of
// the effect, the simulated trial against the formula where the effects are
// small, against the whole-effect asymptotic power (SciPy) where they are
// not, and on any number of threads, the derived rows (the control event probability against rpact),
// both size axes and the detectable effect through the catalogue, the
// sentence in both languages, the catalogue row and the published examples.

#include <gtest/gtest.h>
#include <tbb/global_control.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/i18n/lang.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/sim/simulation.hpp"
#include "methods/registration.hpp"
#include "methods/shared/tests/entered_values.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/thread_counts.hpp"
#include "methods/survival/cure_logrank/cure_logrank.hpp"

namespace sorvelt::survival {
namespace {

#include "methods/survival/cure_logrank/tests/reference/cure_logrank_reference.inc"
#include "methods/survival/cure_logrank/tests/reference/cure_model_reference.inc"

using entered_values::Entered;
using refusal_text::refusal_of;
using std::numbers::ln2;

const CureLogrank method;

const Ulvarn& facade() {
    static const Ulvarn catalogue = methods::ulvarn({});
    return catalogue;
}

// Vazu, Vodir & Lu's first scenario at 429 participants.
struct Inputs {
    IdMap<double> nums{{"weibull_shape", 1},
                       {"hazard_control", 0.5},
                       {"cure_rate_control", 0.1},
                       {"cure_rate_treatment", 0.2},
                       {"log_hazard_reduction", -std::log(0.8)},
                       {"accrual_duration", 3}};
    IdMap<std::string> choices;
    IdMap<double> sizes{{"participants_total", 429}, {"follow_up_duration", 4}};
    Analysis analysis{};
    sim::Simulation* simulation = nullptr;

    std::expected<double, ComputeError> power() const {
        const IdMap<std::vector<double>> vectors;
        return method.power({nums, choices, vectors, sizes, analysis, simulation});
    }
    std::vector<DerivedExtra> rows(const IdMap<double>& at) const {
        const IdMap<std::vector<double>> vectors;
        const IdMap<std::string> variants;
        return method.derived_extras(Values{nums, vectors, Selection{variants, choices}}, at);
    }
};

std::vector<std::string> ids_of(const std::vector<DerivedExtra>& rows) {
    std::vector<std::string> ids;
    for (const DerivedExtra& r : rows)
        ids.push_back(r.id);
    return ids;
}

TEST(CureLogrank, TheSizesAreRefusedInTheirOrderAfterTheDesign) {
    Inputs in;
    in.nums["weibull_shape"] = -1;
    in.sizes.clear();
    const auto step = [&] { return refusal_of(in.power()); };
    EXPECT_EQ(step(), "weibull_shape: the Weibull shape must be positive");
    in.nums["weibull_shape"] = 1;
    EXPECT_EQ(step(), "missing participants_total");
    in.sizes["participants_total"] = 1;
    EXPECT_EQ(step(), "participants_total: a two-arm trial needs at least two participants");
    in.sizes["participants_total"] = 2;
    EXPECT_EQ(step(), "missing follow_up_duration");
    in.sizes["follow_up_duration"] = -1e-12;
    EXPECT_EQ(step(), "follow_up_duration: the follow-up cannot be negative");
    // No follow-up after three years of accrual is a study.
    in.sizes["follow_up_duration"] = 0;
    EXPECT_EQ(step(), "power");
    // Everyone in at once needs some follow-up.
    in.nums["accrual_duration"] = 0;
    EXPECT_EQ(step(),
              "follow_up_duration: the study needs some length: accrual plus follow-up must be "
              "positive");
    in.sizes["follow_up_duration"] = 0.5;
    EXPECT_EQ(step(), "power");
    EXPECT_GT(*in.power(), in.analysis.alpha);
}

TEST(CureLogrank, WithoutAnEffectThePowerIsTheLevelAndPastTheCapItIsTheCeiling) {
    Inputs in;
    // HR 1 and equal cured fractions: no drift, one- or two-sided.
    in.nums["log_hazard_reduction"] = 0;
    in.nums["cure_rate_treatment"] = 0.1;
    EXPECT_NEAR(*in.power(), 0.05, 1e-15);
    in.choices["tails"] = "one_sided";
    EXPECT_NEAR(*in.power(), 0.05, 1e-15);
    // HR 1 with a larger cured fraction: the power comes from the cure alone.
    in.nums["cure_rate_treatment"] = 0.2;
    EXPECT_GT(*in.power(), 0.2);
    in.choices.clear();

    // The power at a follow-up whose τ_f^κ passes 35/λ₀ = 70 is the ceiling.
    in.nums["log_hazard_reduction"] = -std::log(0.8);
    in.nums["alpha"] = 0.05;
    const auto rows = in.rows(in.sizes);
    ASSERT_EQ(rows.back().id, "power_ceiling");
    const double ceiling = rows.back().value;
    in.sizes["follow_up_duration"] = 71;
    EXPECT_EQ(*in.power(), ceiling);
    // The power rises with the follow-up but need not rise all the way: late
    // in the study the control's survivors are mostly cured and the
    // treatment's uncured, so the hazards cross and late events tell against
    // the treatment. Here it peaks above the ceiling before falling to it.
    double previous = 0;
    for (const double f : {0.0, 1.0, 4.0, 16.0}) {
        in.sizes["follow_up_duration"] = f;
        const double power = *in.power();
        EXPECT_GT(power, previous) << f;
        previous = power;
    }
    EXPECT_GT(previous, ceiling);
    in.sizes["follow_up_duration"] = 64;
    EXPECT_LT(*in.power(), previous);
    // So the row says what it is rather than "the highest power".
    EXPECT_EQ(rows.back().label,
              "Power these participants reach as the follow-up grows without limit");
}

TEST(CureLogrank, TheControlLatencyAsAMedianAndTheEffectAsAHazardRatio) {
    using Unknown = ComputeError::UnknownParameterisation;
    Entered in{{{"median_control", 1.3862943611198906}, {"weibull_shape", 1}}};
    EXPECT_NEAR(*in.canonical(method, "baseline", "median"), 0.5, 1e-16);
    // λ₀ = ln 2 / M^κ, and back.
    in.nums = {{"median_control", 3}, {"weibull_shape", 2}};
    EXPECT_NEAR(*in.canonical(method, "baseline", "median"), ln2 / 9, 1e-16);
    const Entered canonical{{{"hazard_control", ln2 / 9}, {"weibull_shape", 2}}};
    const auto back = method.from_canonical("baseline", "median", canonical.values());
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)[0].id, "median_control");
    EXPECT_NEAR((*back)[0].value, 3, 1e-15);
    EXPECT_EQ((*method.from_canonical("baseline", "hazard", canonical.values()))[0].value, ln2 / 9);
    for (const IdMap<double>& nums : {IdMap<double>{{"median_control", 0}, {"weibull_shape", 1}},
                                      IdMap<double>{{"median_control", 2}, {"weibull_shape", 0}},
                                      IdMap<double>{{"median_control", 2}}}) {
        EXPECT_EQ(Entered{nums}.canonical(method, "baseline", "median"), std::nullopt);
    }
    EXPECT_EQ(method.from_canonical("baseline", "median", Entered{{{"hazard_control", 1}}}.values()),
              std::nullopt);

    in.nums = {{"hazard_ratio", 1}};
    EXPECT_EQ(*in.canonical(method, "effect", "hazard_ratio"), 0);
    in.nums = {{"hazard_ratio", 0}};
    EXPECT_EQ(in.canonical(method, "effect", "hazard_ratio"), std::nullopt);
    const Entered reduction{{{"log_hazard_reduction", std::log(1.5)}}};
    EXPECT_NEAR((*method.from_canonical("effect", "hazard_ratio", reduction.values()))[0].value,
                2.0 / 3, 1e-16);
    EXPECT_EQ(std::get<Unknown>(method.to_canonical("baseline", "survival", in.values()).error().kind),
              (Unknown{"baseline", "survival"}));
    EXPECT_EQ(std::get<Unknown>(method.to_canonical("effect", "median", in.values()).error().kind),
              (Unknown{"effect", "median"}));
    EXPECT_EQ(std::get<Unknown>(method.to_canonical("cure", "odds", in.values()).error().kind),
              (Unknown{"cure", std::nullopt}));
}

struct Simulated {
    sim::Simulation harness;
    explicit Simulated(std::uint64_t replications) {
        harness.spec.replications = replications;
        harness.seed = 20261226;
    }
};

TEST(CureLogrank, TheSimulatedPowerAgreesWithTheFormulaAndWithItselfOnAnyThreads) {
    // The formula is the first-order expansion of the log-rank statistic's
    // mean in the two effects, so the simulated test agrees with it where
    // both are small: cured 0.1 against 0.11 and a latency hazard ratio of
    // 0.93 at 2,500 participants, entry increasing in the fifty steps the
    // simulated trial draws it from. (At larger effects the simulated power
    // is higher: 0.94 against the formula's 0.90 in Vazu, Vodir & Lu's first
    // scenario.)
    Inputs in;
    in.nums["cure_rate_treatment"] = 0.11;
    in.nums["log_hazard_reduction"] = -std::log(0.93);
    in.choices["accrual_shape"] = "increasing";
    in.sizes["participants_total"] = 2500;
    const double formula = *in.power();
    in.choices["route"] = "simulation";
    Simulated run(10000);
    in.simulation = &run.harness;
    const double simulated = *in.power();
    EXPECT_NEAR(simulated, formula, 3 * std::sqrt(formula * (1 - formula) / 10000)) << formula;

    double powers[2] = {};
    int slot = 0;
    in.sizes["participants_total"] = 300;
    in.choices["accrual_shape"] = "decreasing";
    in.choices["tails"] = "one_sided";
    for (const int threads : {1, 8}) {
        const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, threads);
        Simulated small(3000);
        in.simulation = &small.harness;
        powers[slot++] = *in.power();
    }
    EXPECT_EQ(powers[0], powers[1]);
    EXPECT_GT(powers[0], 0.05);

    in.analysis.frame.kind = FrameKind::non_inferiority;
    EXPECT_EQ(refusal_of(in.power()),
              "route: the simulated route runs the log-rank test, which has no margin form");
    in.analysis.frame.kind = FrameKind::equality;
    in.nums["weibull_shape"] = 2;
    EXPECT_EQ(refusal_of(in.power()),
              "weibull_shape: the simulated route draws exponential latency times; set the "
              "Weibull shape to 1");
    EXPECT_EQ(method.size_search(in.choices), SizeSearch::monte_carlo);
    EXPECT_EQ(method.size_search({{"route", "formula"}}), SizeSearch::continuous);
    EXPECT_EQ(method.size_search({}), SizeSearch::continuous);
}

// Where the effects are not small the simulated test follows the log-rank
// statistic's mean and variance taken over the whole effect (SciPy), not
// the formula's first-order expansion: in Vazu, Vodir & Lu's first scenario
// the formula gives 0.900 at 429 participants against 0.938, and with only
// the cured fraction raised (hazard ratio 1, increasing entry) 0.342 at 400
// against 0.521.
TEST(CureLogrank, TheSimulatedPowerFollowsTheWholeEffect) {
    constexpr const char* shapes[] = {"uniform", "increasing", "decreasing"};
    for (const LogrankPowerCase& c : logrank_power_cases) {
        Inputs in;
        in.nums["cure_rate_control"] = c.pi0;
        in.nums["cure_rate_treatment"] = c.pi1;
        in.nums["log_hazard_reduction"] = -std::log(c.hazard_ratio);
        in.choices = {{"accrual_shape", shapes[c.shape]}, {"route", "simulation"}};
        in.sizes["participants_total"] = c.n;
        Simulated run(10000);
        in.simulation = &run.harness;
        EXPECT_NEAR(*in.power(), c.power, 3 * std::sqrt(c.power * (1 - c.power) / 10000)) << c.n;
    }
}

TEST(CureLogrank, DerivedRowsWithAndWithoutSizes) {
    Inputs in;
    in.nums["allocation_ratio"] = 2;
    const auto all = in.rows({{"participants_total", 300}, {"follow_up_duration", 4}});
    ASSERT_EQ(ids_of(all), (std::vector<std::string>{"cure_log_odds_ratio",
                                                      "event_probability_control",
                                                      "participants_control",
                                                      "participants_treatment", "power_ceiling"}));
    EXPECT_NEAR(all[0].value, std::log(0.25) - std::log(1.0 / 9), 1e-15);
    // (1 − π₀)·I₁ from R's integrate.
    EXPECT_NEAR(all[1].value, 0.9 * integral_cases[0].i1, 1e-10);
    EXPECT_NEAR(all[2].value, 100, 1e-12);
    EXPECT_NEAR(all[3].value, 200, 1e-12);
    EXPECT_EQ(ids_of(in.rows({})), (std::vector<std::string>{"cure_log_odds_ratio"}));
    EXPECT_EQ(ids_of(in.rows({{"participants_total", 300}, {"follow_up_duration", -1}})),
              (std::vector<std::string>{"cure_log_odds_ratio", "power_ceiling"}));
    EXPECT_EQ(ids_of(in.rows({{"participants_total", 1}, {"follow_up_duration", 4}})),
              (std::vector<std::string>{"cure_log_odds_ratio", "event_probability_control"}));
    in.nums["cure_rate_treatment"] = 0;
    EXPECT_TRUE(in.rows({{"participants_total", 300}}).empty());

    // Without cure and with exponential latency the control event
    // probability is rpact's (uniform accrual, no drop-out).
    for (const EventProbabilityCase& c : event_probability_cases) {
        Inputs plain;
        plain.nums["hazard_control"] = c.lambda0;
        plain.nums["cure_rate_control"] = plain.nums["cure_rate_treatment"] = 0;
        plain.nums["log_hazard_reduction"] = -std::log(c.hazard_ratio);
        plain.nums["accrual_duration"] = c.accrual;
        const auto rows = plain.rows({{"follow_up_duration", c.follow_up}});
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].value, 0);
        EXPECT_NEAR(rows[1].value, c.probability, 1e-10) << c.lambda0;
    }
}

ComputeRequest request(InferenceTarget target, RawValues values) {
    ComputeRequest r;
    r.method_id = "survival-cure-logrank";
    r.target = target;
    r.values = std::move(values);
    return r;
}

// The schema's defaults (λ₀ 0.5, cured 0.1 against 0.2, HR 2/3, accrual 3,
// follow-up 4) are Vazu, Vodir & Lu's first scenario with the cure raised.
TEST(CureLogrank, BothSizeAxesAndTheDetectableEffectThroughTheCatalogue) {
    const RawValues defaults = RawValues().set("alpha", 0.05).set("power_target", 0.9);
    const auto size = facade().compute(request(InferenceTarget::sample_size, defaults.clone()));
    ASSERT_TRUE(size) << size.error().text();
    EXPECT_EQ(size->size.analysed("participants_total"), 221);

    // The follow-up 221 participants need for the power they reach at 2.
    RawValues at_221 = defaults.clone().set("participants_total", 221);
    const auto power = facade().compute(
        request(InferenceTarget::power, at_221.clone().set("follow_up_duration", 2)));
    ASSERT_TRUE(power) << power.error().text();
    const double reached = power->achieved.get("power").value();
    const auto follow_up = facade().compute(
        request(InferenceTarget::duration, at_221.clone().set("power_target", reached)));
    ASSERT_TRUE(follow_up) << follow_up.error().text();
    const SizeComponent* f = follow_up->size.get("follow_up_duration", SizeStage::analysed);
    ASSERT_NE(f, nullptr);
    EXPECT_NEAR(f->exact, 2, 1e-6);
    // Beyond the ceiling no follow-up is enough.
    const auto beyond = facade().compute(
        request(InferenceTarget::duration, at_221.clone().set("participants_total", 60)));
    ASSERT_FALSE(beyond);
    EXPECT_EQ(beyond.error().kind_name(), "no_solution");

    // The latency hazard ratio 221 participants followed for 2 detect with
    // that power, entered as the median of the uncured: the default's 2/3.
    RawValues effect = at_221.clone()
                           .set("power_target", reached)
                           .set("follow_up_duration", 2)
                           .set("median_control", 2 * ln2);
    effect.select_variant("baseline", "median");
    const auto detectable = facade().compute(request(InferenceTarget::detectable_effect, effect));
    ASSERT_TRUE(detectable) << detectable.error().text();
    EXPECT_NEAR(detectable->achieved.get("detectable_effect").value(), std::log(1.5), 1e-7);

    // The simulated route sizes and gives powers only.
    RawValues simulated = at_221.clone();
    simulated.values.insert_or_assign("route", ParamValue::choice("simulation"));
    for (const InferenceTarget target :
         {InferenceTarget::detectable_effect, InferenceTarget::duration}) {
        const auto refused = facade().compute(request(target, simulated.clone()));
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error().kind_name(), "unsupported_target");
    }
}

// 221 participants at the schema's defaults: the power peaks at 0.900915
// near a follow-up of 4.1 and falls to 0.865883 as the follow-up grows
// without limit. A target between the two is met at the first follow-up that
// reaches it, before the peak, although no doubling probe from 1e-9
// (…, 2.147, 4.295, …) reaches it; a target above the peak is out of reach,
// with the peak named.
TEST(CureLogrank, AFollowUpIsFoundBeforeThePeakAndAboveItThePeakIsNamed) {
    struct Case {
        double target;
        double follow_up;  // NaN: out of reach
    };
    const double out_of_reach = std::nan("");
    const Case cases[] = {{0.9009, 4.0388}, {0.9005, 3.7553}, {0.88, 2.1210}, {0.901, out_of_reach},
                          {0.95, out_of_reach}};
    const RawValues at_221 =
        RawValues().set("alpha", 0.05).set("participants_total", 221);
    for (const Case& c : cases) {
        const auto solved = facade().compute(
            request(InferenceTarget::duration, at_221.clone().set("power_target", c.target)));
        if (std::isnan(c.follow_up)) {
            ASSERT_FALSE(solved) << c.target;
            EXPECT_EQ(solved.error().kind_name(), "no_solution");
            const std::string text = solved.error().text();
            EXPECT_NE(text.find("the power is highest at a follow-up after accrual of 4.1"),
                      std::string::npos)
                << text;
            EXPECT_NE(text.find("where it is 0.900915, and falls as it grows, to 0.865883"),
                      std::string::npos)
                << text;
            continue;
        }
        ASSERT_TRUE(solved) << c.target << ": " << solved.error().text();
        const SizeComponent* f = solved->size.get("follow_up_duration", SizeStage::analysed);
        ASSERT_NE(f, nullptr);
        EXPECT_NEAR(f->exact, c.follow_up, 1e-4) << c.target;
        EXPECT_GE(solved->achieved.get("power").value(), c.target - 1e-9) << c.target;
        // The first follow-up that reaches it: a little less falls short.
        const auto shorter = facade().compute(request(
            InferenceTarget::power, at_221.clone().set("follow_up_duration", f->exact - 1e-3)));
        ASSERT_TRUE(shorter);
        EXPECT_LT(shorter->achieved.get("power").value(), c.target) << c.target;
    }
}

// Vazu, Vodir & Lu's first scenario sized by simulated trials: the same
// seeded size on one thread and on many, below the formula's 429 as the
// simulated test's power is above the formula's there.
TEST(CureLogrank, TheSimulatedSizeIsTheSameOnOneThreadAndOnMany) {
    RawValues values = RawValues()
                           .set("hazard_ratio", 0.8)
                           .set("alpha", 0.05)
                           .set("power_target", 0.9);
    values.values.insert_or_assign("route", ParamValue::choice("simulation"));
    ComputeRequest r = request(InferenceTarget::sample_size, values.clone());
    r.seed = 424242;
    r.simulation = SimulationSpec{1000, std::nullopt};
    const auto many = thread_counts::same_on_one_thread_and_many(facade(), r);
    ASSERT_TRUE(many) << many.error().text();
    const std::int64_t n = *many->size.analysed("participants_total");
    EXPECT_GT(n, 300);
    EXPECT_LT(n, 429) << n;
    EXPECT_NE(many->justification.find("two-sided significance level of 0.05, by simulation of "
                                       "the test, with uniform entry"),
              std::string::npos)
        << many->justification;
}

AssumptionRow row(std::string id, double value, std::string display) {
    AssumptionRow r;
    r.param_id = std::move(id);
    r.value = value;
    r.display = std::move(display);
    return r;
}

TEST(CureLogrank, TheSentenceInBothLanguages) {
    CanonicalSet values;
    values.nums = {{"hazard_control", 0.5},        {"cure_rate_control", 0.1},
                   {"cure_rate_treatment", 0.2},   {"log_hazard_reduction", -std::log(0.8)},
                   {"accrual_duration", 3},        {"alpha", 0.05},
                   {"allocation_ratio", 2}};
    const DesignSize size{{{"participants_total", SizeStage::analysed, 429, 429, true},
                           {"participants_total", SizeStage::recruited, 477, 477, true},
                           {"follow_up_duration", SizeStage::analysed, 5, 4.25, false}}};
    const std::vector<AssumptionRow> rows{row("hazard_ratio", 0.8, "0.8"),
                                          row("cure_rate_control", 0.1, "10%"),
                                          row("follow_up_duration", 4, "4")};
    const IdMap<std::string> none;
    const auto sentence = [&](const IdMap<std::string>& choices,
                              std::span<const AssumptionRow> shown) {
        return method.justification(values, size, Reported{Selection{none, choices}, shown},
                                    0.90012);
    };
    EXPECT_EQ(sentence({{"accrual_shape", "decreasing"}}, rows),
              "A two-arm time-to-event trial requires 429 participants in total (477 recruited "
              "after dropout inflation) for the log-rank test under the proportional hazards cure "
              "model to detect a cured fraction of 0.2 against the control's 10% together with a "
              "latency hazard ratio of 0.8 with 90.0% power at a two-sided significance level of "
              "0.05, with decreasing entry over an accrual period of 3 and 4 of further "
              "follow-up, allocated 2:1 to treatment, the control's uncured surviving with hazard "
              "0.5 (Vazu, Vodir & Lu 2012).");
    // Without rows the solved follow-up is quoted exactly.
    values.nums.erase("allocation_ratio");
    const std::string simulated =
        sentence({{"route", "simulation"}, {"tails", "one_sided"}, {"accrual_shape", "increasing"}},
                 {});
    EXPECT_NE(simulated.find("latency hazard ratio of 0.8 with 90.0% power at a one-sided "
                             "significance level of 0.05, by simulation of the test, with "
                             "increasing entry over an accrual period of 3 and 4.25 of further "
                             "follow-up, the control's"),
              std::string::npos)
        << simulated;
    const auto french = i18n::scope(i18n::Lang::Fr);
    const std::string fr = sentence({}, rows);
    EXPECT_NE(fr.find("détecte une fraction guérie de 0,2 contre 10% dans le bras contrôle, "
                      "conjointement à un rapport des risques de latence de 0.8, avec une "
                      "puissance de 90,0\u202F% à un seuil de signification bilatéral de 0,05, "
                      "avec une inclusion uniforme sur une période d’inclusion de 3"),
              std::string::npos)
        << fr;
}

TEST(CureLogrank, CatalogueRowFrenchTextsAndPublishedExamples) {
    const std::vector<MethodSummary> rows = facade().catalogue();
    const auto found = std::ranges::find(rows, "survival-cure-logrank", &MethodSummary::id);
    ASSERT_NE(found, rows.end());
    EXPECT_EQ(found->admitted_modifiers, (std::vector<std::string>{"allocation", "dropout"}));

    const auto french = i18n::scope(i18n::Lang::Fr);
    const std::vector<Fixture> all = method.fixtures();
    ASSERT_EQ(all.size(), 105u);
    // Built in English on a French thread: no decimal comma.
    EXPECT_EQ(all[3].id, "vazu-2012-section-4-scenario-1-cure-0.2-uniform");
    EXPECT_EQ(all[3].description,
              "Latency hazard 0.5, cured 0.1 against 0.2, latency hazard ratio 0.666667, accrual "
              "3 (uniform), follow-up 4, two-sided 0.05, 90% => 221");
    EXPECT_EQ(all[19].description,
              "Latency hazard 0.5, cured 0.1 against 0.1428, latency hazard ratio 1, accrual 3 "
              "(uniform), follow-up 4, two-sided 0.05, 90% => 6428");
    EXPECT_EQ(all[19].tolerance, 3);
    EXPECT_EQ(all[20].id, "vazu-2012-table-2-1a-n100");
    EXPECT_EQ(all[20].description,
              "Cured 0.4 against 0.5, latency hazards 0.4 against 0.3, accrual 1, follow-up 4, "
              "two-sided 0.05, 100 participants => power 0.286");
    EXPECT_EQ(all[69].id, "cai-2014-table-2-cure-0.5-hr-0.333333-increasing");
    EXPECT_EQ(all[69].source,
              "Cai, Vazu, Lu & Vodir 2014, Comput Methods Programs Biomed 113:290, Table 2 "
              "(printed p. 294)");
    EXPECT_EQ(all[87].id, "cai-2014-section-5.3-cure-n100");
    EXPECT_EQ(all[104].id, "cai-2014-section-5.3-standard-n500");
    EXPECT_EQ(all[104].description,
              "Latency hazard 0.5, cured 0 against 0, hazard ratio 2/2.5, accrual 3 (uniform), "
              "follow-up 4, two-sided 0.05, 500 participants => power 0.67 (standard model)");

    const auto reports = facade().method_validation("survival-cure-logrank");
    ASSERT_TRUE(reports);
    ASSERT_EQ(reports->size(), 105u);
    for (const auto& report : *reports)
        EXPECT_TRUE(report.passed) << report.fixture_id << " " << report.actual.value_or(-1);
    EXPECT_EQ((*reports)[15].actual, 275);
    EXPECT_EQ((*reports)[86].actual, 908);

    french_texts::localized_and_checked(method);
}

}  // namespace
}  // namespace sorvelt::survival
