// The single-arm exponential hazard test against a historical control
// through its contract: power and sizes against the closed form in R, the
// refusals in their order, the effect's null, the conversions, the derived
// rows and the sentence, and whole computations through the facade.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/engine/size_search.hpp"
#include "core/i18n/lang.hpp"
#include "methods/registration.hpp"
#include "methods/shared/tests/entered_values.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/survival/one_sample_exponential/one_sample_exponential.hpp"

namespace sorvelt::survival {
namespace {

using std::numbers::ln2;

const OneSampleExponential method;

// One row of the reference table. Rows are aggregates, so the field order here must match the
// column order of the included file. one_sided is a flag held as a double, and n_for_90 is the
// unrounded size for 90% power.
struct Reference {
    double hazard_control, hazard_ratio, accrual, follow_up, n, alpha, one_sided, power, n_for_90;
};

constexpr Reference reference[] = {
#include "methods/survival/one_sample_exponential/tests/reference/one_sample_exponential_reference.inc"
};

// A complete, valid design by default, so that a test changes just the entries it is about. The
// control hazard is ln 2 / 1.54 = 0.4501, the hazard of an exponential with median 1.54.
struct Inputs {
    IdMap<double> nums{{"hazard_control", ln2 / 1.54}, {"hazard_ratio", 0.7},
                       {"accrual_duration", 1}};
    IdMap<std::string> choices;
    IdMap<std::vector<double>> vectors;
    IdMap<double> sizes{{"follow_up_duration", 1}, {"participants", 221}};
    Analysis analysis{};

    // Built afresh on each call to power, so edits made to the maps between two calls take effect.
    PowerContext context() const { return {nums, choices, vectors, sizes, analysis}; }
    std::expected<double, ComputeError> power() const { return method.power(context()); }
};

using refusal_text::refused_param_of;

TEST(OneSampleExponential, PowerAndSizeAgreeWithTheClosedFormInR) {
    // Stops the test if the included table is cut short, since the loop below would pass on a
    // table with no rows.
    ASSERT_GE(std::size(reference), 200u);
    const SizeAxis axis = SizeAxis::participants("participants", "Subjects");
    for (const Reference& r : reference) {
        Inputs in;
        in.nums = {{"hazard_control", r.hazard_control},
                   {"hazard_ratio", r.hazard_ratio},
                   {"accrual_duration", r.accrual}};
        in.sizes = {{"follow_up_duration", r.follow_up}, {"participants", r.n}};
        in.choices = {{"tails", r.one_sided > 0 ? "one_sided" : "two_sided"}};
        in.analysis.alpha = r.alpha;
        EXPECT_NEAR(*in.power(), r.power, 1e-14)
            << r.hazard_control << " " << r.hazard_ratio << " " << r.accrual << " " << r.follow_up;
        // Rows that need 1e8 subjects or more are checked for power alone.
        if (r.n_for_90 >= 1e8) continue;
        // The number of subjects is the unknown of the search, so it must not also be given as a
        // known size.
        in.sizes.erase("participants");
        const engine::Evaluation at{method, in.nums, in.choices, in.vectors, 1.0, in.analysis};
        const auto solved = engine::solve_size(at, 0.9, in.sizes, axis, "sample_size");
        ASSERT_TRUE(solved) << solved.error().text();
        // The tolerance is relative, as the sizes in the table span several orders of magnitude
        // below 1e8.
        EXPECT_NEAR(solved->exact, r.n_for_90, 1e-7 * r.n_for_90) << r.hazard_ratio;
        // The whole size is the exact one rounded up with a slack of 1e-9: 295.2 gives 296, and
        // 296.0000000005 also gives 296 rather than 297.
        EXPECT_EQ(solved->whole, static_cast<std::int64_t>(std::ceil(r.n_for_90 - 1e-9)));
    }
}

// First leaves everything out and restores one input at a time, then sets several bad values
// together and cures them one by one. Each expectation therefore fixes which refusal comes first,
// not just that there is one.
TEST(OneSampleExponential, RefusalsInTheirOrder) {
    Inputs in;
    in.nums.clear();
    in.sizes.clear();
    // Keeps the default values, from which the loop restores the entries cleared in the other set.
    const Inputs full;
    for (const auto& [on_axis, id] : std::vector<std::pair<bool, std::string>>{
             {false, "hazard_control"},
             {false, "hazard_ratio"},
             {false, "accrual_duration"},
             {true, "follow_up_duration"},
             {true, "participants"}}) {
        // Checked before the entry is restored, so the refusal must name the first input still
        // missing while the later ones are missing too.
        EXPECT_EQ(refused_param_of(in.power()), "missing " + id);
        (on_axis ? in.sizes : in.nums)[id] = (on_axis ? full.sizes : full.nums).at(id);
    }

    // All of these are wrong at once. The refusals must come out as ratio, accrual, frame,
    // participants and tails, whichever order the lines below set them in.
    in.nums["hazard_ratio"] = -0.5;
    in.nums["accrual_duration"] = 0;
    in.analysis.frame = Frame::non_inferiority(0.1);
    in.sizes["participants"] = 0.5;
    in.choices["tails"] = "both";
    EXPECT_EQ(refused_param_of(in.power()), "hazard_ratio");
    EXPECT_EQ(std::get<ComputeError::InvalidParameter>(in.power().error().kind).reason,
              "a hazard ratio must be positive, got \u22120.5");
    // A ratio within 5e-13 of 1 on either side counts as the null, not just 1 itself. The next
    // ratio tried, 1 + 2e-12, is let through, so the cut-off lies between the two distances.
    for (const double null : {1.0, 1 + 5e-13, 1 - 5e-13}) {
        in.nums["hazard_ratio"] = null;
        EXPECT_EQ(std::get<ComputeError::InvalidParameter>(in.power().error().kind).reason,
                  "a hazard ratio of exactly 1 is the null itself: there is no difference from "
                  "the historical control to detect, and no size reaches any power");
    }
    in.nums["hazard_ratio"] = 1 + 2e-12;
    EXPECT_EQ(refused_param_of(in.power()), "accrual_duration");
    in.nums["accrual_duration"] = 1;
    EXPECT_EQ(refused_param_of(in.power()), "frame");
    in.analysis.frame = Frame::equality();
    EXPECT_EQ(refused_param_of(in.power()), "participants");
    in.sizes["participants"] = 1;
    EXPECT_EQ(refused_param_of(in.power()), "tails");
    in.choices["tails"] = "one_sided";
    // Each earlier fault is now cured, yet one subject and a ratio only 2e-12 above 1 still end in
    // a refusal, this time under power.
    EXPECT_EQ(refused_param_of(in.power()), "power");
}

TEST(OneSampleExponential, RatiosAboveOneAndAFollowUpOfZero) {
    // |ln HR| is the same for a ratio and its reciprocal; the worse
    // treatment has more events, so the same subjects give more power.
    Inputs better;
    Inputs worse;
    // The reciprocal, about 1.4286, is as far from 1 on the log scale, so the larger event
    // probability alone explains the gain in power.
    worse.nums["hazard_ratio"] = 1 / 0.7;
    EXPECT_GT(*worse.power(), *better.power());
    // Accrual alone still yields events: 1 − (1 − e^(−λ·t_a))/(λ·t_a).
    EXPECT_NEAR(one_sample_exponential::event_probability(0.3, 2, 0),
                1 - (1 - std::exp(-0.6)) / 0.6, 1e-15);
    // Zero is a legal follow-up, unlike an accrual of zero, which the refusal test expects to be
    // turned away.
    better.sizes["follow_up_duration"] = 0;
    EXPECT_GT(*better.power(), 0.05);
    // λ·t_a = 1e-12: (1 − e^(−λ·t_a))/(λ·t_a) = 1 − 5e-13 to the last digit,
    // where 1 − exp would be off by 1e-4 of it.
    EXPECT_NEAR(one_sample_exponential::event_probability(1e-6, 1e-6, 1e5),
                1 - std::exp(-0.1) * (1 - 5e-13), 1e-16);
}

TEST(OneSampleExponential, TheNullIsOneAndDeparturesLieBelowIt) {
    EXPECT_EQ(method.effect_param(), "hazard_ratio");
    EXPECT_EQ(method.effect_null(), (EffectNull{1.0, false}));
    // The detectable ratio of PASS's first example (221 subjects): the power
    // the continuous search would otherwise meet near HR 0.002, where events
    // vanish, is not what a user asks for.
    const Ulvarn facade = methods::ulvarn({});
    // Asks for the ratio with the size and the power given. The baseline is entered as a median,
    // so its conversion to a hazard is exercised too. Accrual and follow-up are not set, so the
    // expected answer also rests on the values the facade supplies for them.
    ComputeRequest r;
    r.method_id = "survival-one-sample-exponential";
    r.target = InferenceTarget::detectable_effect;
    r.values = RawValues()
                   .set("median_control", 1.54)
                   .set("participants", 221)
                   .set("power_target", 0.9)
                   .select_variant("baseline", "median");
    const auto result = facade.compute(r);
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_NEAR(*result->achieved.get("detectable_effect"), 0.700, 5e-4);
}

using entered_values::Entered;

TEST(OneSampleExponential, Conversions) {
    // Holds several ways of stating the baseline and the effect side by side, so the variant asked
    // for decides which entries are read.
    Entered e({{"hazard_control", 0.5},
               {"median_control", 1.54},
               {"survival_control", 0.6},
               {"survival_time", 2},
               {"hazard_treatment", 0.3},
               {"median_treatment", 3}});
    EXPECT_EQ(e.canonical(method, "baseline", "hazard"), 0.5);
    EXPECT_NEAR(*e.canonical(method, "baseline", "median"), 0.4501, 1e-4);
    // Exponential survival at time t is e^(−λt), so 60% alive at time 2 gives λ = −ln 0.6 / 2 =
    // 0.2554.
    EXPECT_EQ(e.canonical(method, "baseline", "survival"), -std::log(0.6) / 2);
    // The ratio follows the baseline variant chosen.
    for (const char* baseline : {"hazard", "median", "survival"}) {
        // The effect conversion divides by the control hazard, which it must find through the
        // selected baseline. The same treatment hazard of 0.3 gives a ratio of 0.6 against 0.5,
        // about 0.667 against 0.4501 and about 1.175 against 0.2554.
        e.variants["baseline"] = baseline;
        const double lambda_0 = *e.canonical(method, "baseline", baseline);
        EXPECT_EQ(e.canonical(method, "effect", "hazard"), 0.3 / lambda_0) << baseline;
        EXPECT_EQ(e.canonical(method, "effect", "median"), ln2 / 3 / lambda_0) << baseline;
    }
    // Survival of 1 would mean a hazard of zero and survival of 0 an infinite one, so neither has
    // a canonical value.
    for (const auto& [id, value] :
         std::vector<std::pair<std::string, double>>{{"survival_control", 1}, {"survival_control", 0}}) {
        Entered out({{id, value}, {"survival_time", 1}});
        EXPECT_EQ(out.canonical(method, "baseline", "survival"), std::nullopt) << value;
    }
    // The conversion divides by the survival time, so a time of zero must give no value rather
    // than an infinite hazard. The median of zero below is the same case.
    EXPECT_EQ(Entered({{"survival_control", 0.5}, {"survival_time", 0}})
                  .canonical(method, "baseline", "survival"),
              std::nullopt);
    EXPECT_EQ(Entered({{"median_control", 0}}).canonical(method, "baseline", "median"), std::nullopt);
    EXPECT_EQ(Entered({{"hazard_ratio", 0.8}}).canonical(method, "effect", "hazard_ratio"), 0.8);
    const auto unknown = method.to_canonical("effect", "difference", e.values());
    EXPECT_EQ(std::get<ComputeError::UnknownParameterisation>(unknown.error().kind),
              (ComputeError::UnknownParameterisation{"effect", "difference"}));
    // An unknown group is reported without a variant, whereas an unknown variant in a known group
    // is reported with both names.
    const auto group = method.to_canonical("", "hazard", e.values());
    EXPECT_EQ(std::get<ComputeError::UnknownParameterisation>(group.error().kind),
              (ComputeError::UnknownParameterisation{"", std::nullopt}));

    // The way back needs survival_time as well, because a hazard alone does not fix a survival
    // probability: at time 1, 0.45 gives e^(−0.45) = 0.6376.
    const Entered canonical({{"hazard_control", 0.45}, {"hazard_ratio", 0.7}, {"survival_time", 1}});
    using Ids = std::vector<IdValue>;
    const auto back = [&](std::string_view group, std::string_view variant) {
        return method.from_canonical(group, variant, canonical.values());
    };
    EXPECT_EQ(back("baseline", "median"), (Ids{{"median_control", ln2 / 0.45}}));
    EXPECT_EQ(back("baseline", "survival"), (Ids{{"survival_control", std::exp(-0.45)}}));
    EXPECT_EQ(back("effect", "hazard"), (Ids{{"hazard_treatment", 0.45 * 0.7}}));
    EXPECT_EQ(back("effect", "median"), (Ids{{"median_treatment", ln2 / (0.45 * 0.7)}}));
    EXPECT_EQ(back("effect", "hazard_ratio"), (Ids{{"hazard_ratio", 0.7}}));
    // Survival is a variant of the baseline only, so asking for it in the effect group gives
    // nullopt.
    EXPECT_EQ(back("effect", "survival"), std::nullopt);
}

TEST(OneSampleExponential, DerivedRowsAndTheCeiling) {
    Entered e({{"hazard_control", ln2 / 1.54}, {"hazard_ratio", 0.7}, {"accrual_duration", 1}});
    IdMap<double> sizes{{"follow_up_duration", 1}, {"participants", 221}};
    const auto rows = method.derived_extras(e.values(), sizes);
    std::vector<std::string> ids;
    for (const DerivedExtra& row : rows)
        ids.push_back(row.id);
    // The order is checked first because the lines below read the rows by index.
    EXPECT_EQ(ids, (std::vector<std::string>{"power_ceiling", "event_probability",
                                             "study_duration", "expected_events"}));
    // The subjects' own hazard is used, control hazard times ratio, not the historical one. It
    // gives about 0.374, hence about 82.7 expected events; this row stays unrounded, while the
    // sentence rounds up.
    const double p1 = one_sample_exponential::event_probability(ln2 / 1.54 * 0.7, 1, 1);
    EXPECT_EQ(rows[1].value, p1);
    // Accrual of 1 plus follow-up of 1.
    EXPECT_EQ(rows[2].value, 2);
    EXPECT_EQ(rows[3].value, 221 * p1);

    // The power as the follow-up grows tends to the ceiling.
    Inputs in;
    // At a hazard near 0.315, a follow-up of 2000 leaves about e^(−630) without the event, so the
    // event probability is 1 to double precision and the power can be compared with the ceiling.
    in.sizes["follow_up_duration"] = 2000;
    EXPECT_NEAR(*in.power(), rows[0].value, 1e-12);
    EXPECT_LT(*Inputs{}.power(), rows[0].value);

    // Without a follow-up there must be no rows at all, not even the ceiling.
    sizes.erase("follow_up_duration");
    EXPECT_TRUE(method.derived_extras(e.values(), sizes).empty());
}

TEST(OneSampleExponential, SentenceAndFrenchTexts) {
    CanonicalSet values;
    // Alpha has to be among the values here because the sentence reads it from them.
    values.nums = {{"hazard_control", 0.45}, {"hazard_ratio", 0.7}, {"accrual_duration", 1},
                   {"alpha", 0.05}};
    // The two participants entries differ by stage. The analysed 221 drive the text and the event
    // count, and the recruited 246 appear only in the bracketed clause.
    const DesignSize size{{{"participants", SizeStage::analysed, 221, 221, true},
                           {"follow_up_duration", SizeStage::analysed, 1, 1, false},
                           {"participants", SizeStage::recruited, 246, 246, true}}};
    const IdMap<std::string> none;
    // With no choice recorded, the sentence quotes the canonical numbers as passed and describes
    // the test as two-sided.
    const Reported reported{Selection{none, none}, {}};
    // Repeats the rounding of the sentence code, slack included, so that the expected text carries
    // the same 83 events.
    const double events =
        std::ceil(221 * one_sample_exponential::event_probability(0.45 * 0.7, 1, 1) - 1e-9);
    EXPECT_EQ(method.justification(values, size, reported, 0.9),
              "A single-arm design requires 221 subjects (246 recruited after dropout inflation), "
              "recruited over 1 and followed for 1 beyond the last entry, to detect a hazard "
              "ratio of 0.7 against a historical control hazard of 0.45 with 90.0% power at a "
              "two-sided significance level of 0.05. About " +
                  std::to_string(static_cast<int>(events)) +
                  " of the subjects are expected to have the event before the study closes, "
                  "which is what the size is really about. The comparator rate is taken from the "
                  "literature rather than measured here, so the design carries whatever risk that "
                  "assumption does.");

    // Kept in a named variable so that the French setting lasts for the checks that follow.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_NE(method.justification(values, size, reported, 0.9)
                  .find("Un plan à un seul bras requiert 221 sujets (246 à recruter après "
                        "majoration pour les sorties d’étude), recrutés sur 1"),
              std::string::npos);
    french_texts::localized_and_checked(method);
}

// Fixes the position and id of selected examples, so reordering the list or inserting an entry
// fails here even when each example still computes.
TEST(OneSampleExponential, PublishedExamplesInTheirOrder) {
    const std::vector<Fixture> all = method.fixtures();
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(all[0].id, "pass-712-ex1-tf1-hr0.7");
    EXPECT_EQ(all[0].description,
              "historical median 1.54, hazard ratio 0.7, accrual 1, follow-up 1, two-sided alpha "
              "0.05, power 0.90 => 221 subjects");
    EXPECT_EQ(all[5].id, "pass-712-ex1-tf3-hr0.8");
    EXPECT_EQ(all[5].expected, 296);
    EXPECT_EQ(all[6].id, "pass-712-ex2-vare-2013");
    EXPECT_EQ(all[7].id, "vare-2013-example-4.2");
    for (const Fixture& f : all) {
        EXPECT_EQ(f.expect_key, "participants");
        EXPECT_EQ(f.target, InferenceTarget::sample_size);
        // Sample sizes are whole numbers, so the examples must match exactly.
        EXPECT_EQ(f.tolerance, 0);
    }
}

}  // namespace
}  // namespace sorvelt::survival
