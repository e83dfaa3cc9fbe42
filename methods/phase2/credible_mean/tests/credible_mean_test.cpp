// The credible-interval mean through the method contract: the refusals in
// order, the known-σ and fully Bayesian worked sizes, the average length at
// a prior shape of 1/2, the worst outcome's levels of 0 and 1, the mixed
// approach at one and two participants, the derived rows, the prior-alone
// warning and sentence, the sentence's clauses, the French texts, the
// published examples, and the half-widths and sizes against R's qt, qf,
// qbeta, lgamma and integrate (the table's script names the version).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/phase2/credible_mean/credible_mean.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::phase2 {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

const BayesianCredibleMean method;
// Passed as a size to the input builders it means that no size is given; passed as α it tests the
// refusal of NaN.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// One row of the reference table of sizes: the inputs, the target half-width and the expected
// least n. The fields are all doubles, so criterion is an index into criteria and mixed is 1 for
// the mixed approach.
struct SizeCase {
    double v, beta, n0, alpha, criterion, mixed, woc_level, target, n;
};
// The macro defined around the include selects the rows of this table; the same .inc file also
// supplies the mixed rows below under another macro.
constexpr SizeCase reference_sizes[] = {
#define CREDIBLE_MEAN_SIZES
#include "methods/phase2/credible_mean/tests/reference/credible_mean_reference.inc"
#undef CREDIBLE_MEAN_SIZES
};

// One reference half-width h of the mixed approach's average coverage. No n₀ is kept, because it
// does not enter that width.
struct MixedCase {
    double n, v, beta, alpha, h;
};
constexpr MixedCase reference_mixed[] = {
#define CREDIBLE_MEAN_MIXED
#include "methods/phase2/credible_mean/tests/reference/credible_mean_reference.inc"
#undef CREDIBLE_MEAN_MIXED
};

// The order is part of the reference data: SizeCase::criterion counts 0, 1, 2 along this array, so
// reordering it would run rows under the wrong criterion.
constexpr const char* criteria[] = {"acc", "alc", "woc"};

// Only α matters to the half-width; the frame and direction just complete the Analysis.
Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

// Builds a full set of inputs for the gamma prior. woc_level is filled in for each criterion,
// although only the worst outcome reads it, so tests of a missing or different level have to
// remove or overwrite it.
Inputs unknown(double v, double beta, double n0, std::string_view criterion, bool mixed, double n) {
    Inputs in;
    in.nums = {{"prior_shape", v}, {"prior_rate", beta}, {"prior_n0", n0}, {"woc_level", 0.95}};
    in.choices = {{"precision", "unknown"},
                  {"criterion", std::string(criterion)},
                  {"approach", mixed ? "mixed" : "fully_bayesian"}};
    // A NaN size leaves sizes empty, which is how the tests provoke "missing participants" and how
    // smallest receives inputs whose size it sets itself.
    if (!std::isnan(n)) in.sizes = {{"participants", n}};
    return in;
}

// The known-precision counterpart. It sets no criterion, and a test that wants one adds it to
// choices.
Inputs known(double sd, double n0, bool mixed, double n) {
    Inputs in;
    in.nums = {{"sd", sd}, {"prior_n0", n0}};
    in.choices = {{"precision", "known"}, {"approach", mixed ? "mixed" : "fully_bayesian"}};
    if (!std::isnan(n)) in.sizes = {{"participants", n}};
    return in;
}

// The least whole size from `from` whose half-width is at most the target.
std::int64_t smallest(const Inputs& in, double alpha, double target, std::int64_t from = 1) {
    // Works on a copy, so the caller's inputs keep their own sizes while the search overwrites
    // these.
    Inputs at = in;
    const auto width = [&](std::int64_t n) {
        at.sizes = {{"participants", static_cast<double>(n)}};
        // The result is dereferenced unchecked, so the inputs must be ones half_width accepts at
        // each size from `from` upwards. That is why mixed cases have to start at 2.
        return *method.half_width(at.context(at_level(alpha)));
    };
    // The search relies on the width shrinking as n grows. It doubles to an upper bound and then
    // bisects.
    std::int64_t lo = from;
    if (width(lo) <= target) return lo;
    // For an answer of 385 starting from 1, hi runs 2, 4, … 512; bisection then tries 256, 384,
    // 448 and so on, and closes on 384 and 385.
    std::int64_t hi = 2 * lo;
    while (width(hi) > target)
        hi *= 2;
    // Throughout the loop lo is too wide and hi meets the target, so when they are adjacent hi is
    // the least size that does.
    while (hi - lo > 1) {
        const std::int64_t mid = (lo + hi) / 2;
        (width(mid) <= target ? hi : lo) = mid;
    }
    return hi;
}

// Takes the inputs by value, so a shared base case is not changed. The id is added if absent and
// overwritten if present.
Inputs with(Inputs in, const std::string& id, double value) {
    in.nums[id] = value;
    return in;
}

// Also returns a changed copy, and calls can be nested to drop several inputs.
Inputs without(Inputs in, const std::string& id) {
    in.nums.erase(id);
    return in;
}

// Several cases break more than one input at a time and expect the message of the one checked
// first, which pins the order of the checks as well as their wording.
TEST(BayesianCredibleMean, RefusesInputsInOrder) {
    const Inputs acc = unknown(2, 2, 10, "acc", false, 20);
    const std::string gamma = "the gamma prior's shape and rate must be positive";
    // In the first two rows α = 2 is invalid too, yet prior_n0 is reported; with shape 0 and rate
    // −1 the shape is named. The last two rows are accepted inputs, so "power" is what refusal_of
    // is expected to give for an answer: two participants under the mixed approach, and one
    // participant under it when the precision is known.
    const std::vector<std::tuple<Inputs, double, std::string>> cases = {
        {without(acc, "prior_n0"), 2, "missing prior_n0"},
        {with(unknown(2, 2, -1, "acc", true, 20), "prior_n0", -1), 2,
         "prior_n0: the prior's weight cannot be negative"},
        {acc, 0, "alpha: the credible level 1 − α needs α strictly between 0 and 1"},
        {acc, nan, "alpha: the credible level 1 − α needs α strictly between 0 and 1"},
        {without(known(1, 10, false, 20), "sd"), 0.05, "missing sd"},
        {known(0, 10, false, 20), 0.05, "sd: the standard deviation must be positive"},
        {known(1, 10, false, nan), 0.05, "missing participants"},
        {without(without(acc, "prior_shape"), "prior_rate"), 0.05, "missing prior_shape"},
        {without(acc, "prior_rate"), 0.05, "missing prior_rate"},
        {unknown(0, -1, 10, "acc", false, 20), 0.05, "prior_shape: " + gamma},
        {unknown(2, 0, 10, "acc", false, 20), 0.05, "prior_rate: " + gamma},
        {unknown(0.5, 2, 10, "alc", false, 20), 0.05,
         "prior_shape: the average length criterion needs a prior shape above 1/2: below it the "
         "interval's average length is infinite (Joseph & Bélisle relation 8)"},
        {unknown(0.5, 2, 10, "alc", true, 20), 0.05,
         "prior_shape: the average length criterion needs a prior shape above 1/2: below it the "
         "interval's average length is infinite (Joseph & Bélisle relation 11)"},
        {without(unknown(2, 2, 10, "woc", false, 20), "woc_level"), 0.05, "missing woc_level"},
        {unknown(2, 2, 10, "acc", false, nan), 0.05, "missing participants"},
        {unknown(2, 2, 10, "acc", true, 1), 0.05,
         "participants: the mixed approach's t interval needs two observations to have a width"},
        {unknown(2, 2, 10, "alc", true, 1), 0.05,
         "participants: the mixed approach's t interval needs two observations to have a width"},
        {unknown(2, 2, 10, "acc", true, 2), 0.05, "power"},
        {known(1, 10, true, 1), 0.05, "power"},
    };
    // The expected text is streamed as well, so a failure shows which case it came from.
    for (const auto& [in, alpha, expected] : cases)
        EXPECT_EQ(refusal_of(method.half_width(in.context(at_level(alpha)))), expected) << expected;
    // The worst outcome's level, read only by that criterion.
    const std::string woc =
        "woc_level: the worst outcome criterion's level is a probability strictly between 0 and "
        "1: at 1 every data set counts and no size is enough (Joseph & Bélisle §3.2.3)";
    // The bounds themselves must be refused, under both approaches.
    for (const double level : {0.0, 1.0}) {
        for (const bool mixed : {false, true}) {
            EXPECT_EQ(refusal_of(method.half_width(
                          with(unknown(2, 2, 10, "woc", mixed, 20), "woc_level", level)
                              .context(at_level(0.05)))),
                      woc);
            // The same out-of-range level must do no harm under the average length criterion,
            // which does not read it.
            EXPECT_TRUE(
                method.half_width(with(unknown(2, 2, 10, "alc", mixed, 20), "woc_level", level)
                                      .context(at_level(0.05))));
        }
    }
    // Asking for power has to fail with its own kind of error, even though the inputs are
    // complete.
    const auto power = method.power(acc.context());
    // Stops the test here if a power comes back, since the lines below read the error.
    ASSERT_FALSE(power);
    EXPECT_EQ(power.error().kind_name(), "unsupported_target");
    EXPECT_NE(power.error().text().find(
                  "a credible-interval design estimates a mean and runs no test to have power"),
              std::string::npos);
}

TEST(BayesianCredibleMean, TheWorkedSizes) {
    // Known σ: the frequentist z size with n₀ = 0 or under the mixed approach, whatever the
    // criterion; the prior's n₀ taken off it otherwise.
    for (const char* criterion : criteria) {
        Inputs z = known(1, 0, false, nan);
        // Sets a criterion that the known-precision branch ignores, so the size must come out the
        // same for all three.
        z.choices["criterion"] = criterion;
        // (1.96/0.1)² is 384.1, so the least whole size is 385.
        EXPECT_EQ(smallest(z, 0.05, 0.1), 385);
        EXPECT_EQ(smallest(known(1, 40, true, nan), 0.05, 0.1), 385);
        // The prior's 40 observations count towards the same 385, leaving 345 to collect. The
        // mixed case above carries the same prior and still needs all 385.
        EXPECT_EQ(smallest(known(1, 40, false, nan), 0.05, 0.1), 345);
    }
    // Unknown precision, fully Bayesian ACC: t(0.995, 4)/√(n + 10), the quantile from R's
    // qt(0.995, 4).
    Inputs acc = unknown(2, 2, 10, "acc", false, 100);
    // The mean precision 2/2 is 1 and n₀ + n is 110, so only the quantile and the square root
    // remain.
    EXPECT_NEAR(*method.half_width(acc.context(at_level(0.01))),
                4.6040948713499921 / std::sqrt(110), 1e-15);
    // (4.604/0.25)² is 339.2; less the prior's 10 that leaves 329.2, hence 330.
    EXPECT_EQ(smallest(unknown(2, 2, 10, "acc", false, nan), 0.01, 0.25), 330);
    // ALC just above a shape of 1/2 is finite.
    EXPECT_TRUE(std::isfinite(
        *method.half_width(unknown(0.5000001, 2, 10, "alc", false, 50).context(at_level(0.05)))));
    // The mixed coverage at two participants answers with a finite width.
    const auto two = method.half_width(unknown(2, 2, 10, "acc", true, 2).context(at_level(0.05)));
    // Checked first because the width is dereferenced below.
    ASSERT_TRUE(two) << two.error().text();
    EXPECT_TRUE(std::isfinite(*two));
    // Two participants leave the t interval one degree of freedom and three leave it two, so the
    // width has to fall.
    EXPECT_GT(*two, *method.half_width(unknown(2, 2, 10, "acc", true, 3).context(at_level(0.05))));
}

TEST(BayesianCredibleMean, TheDerivedRows) {
    // Reduces the rows to their ids, so that presence and order can be compared in one step.
    const auto ids = [](const std::vector<DerivedExtra>& rows) {
        std::vector<std::string> out;
        for (const DerivedExtra& row : rows)
            out.push_back(row.id);
        return out;
    };
    // Shape 2 and rate 5 differ on purpose here: with equal values the mean precision would be 1
    // and a swapped ratio would pass unnoticed.
    const Inputs acc = unknown(2, 5, 10, "acc", false, 20);
    const auto rows = method.derived_extras(acc.values(), acc.sizes);
    EXPECT_EQ(ids(rows), (std::vector<std::string>{"prior_mean_precision", "prior_sd_implied",
                                                   "posterior_weight"}));
    // The mean precision is shape over rate, 2/5.
    EXPECT_EQ(rows[0].value, 0.4);
    // The implied standard deviation is the square root of the inverse ratio, √(5/2) ≈ 1.58.
    EXPECT_NEAR(rows[1].value, std::sqrt(2.5), 1e-15);
    // The prior's 10 observations plus the 20 participants.
    EXPECT_EQ(rows[2].value, 30);
    const Inputs mixed = unknown(2, 5, 10, "acc", true, 20);
    // One row fewer than in the fully Bayesian case with the same numbers.
    EXPECT_EQ(ids(method.derived_extras(mixed.values(), mixed.sizes)).size(), 2u);
    const Inputs sd = known(1, 10, false, 20);
    // With a known standard deviation there is no gamma prior to describe, so only the weight is
    // left.
    EXPECT_EQ(ids(method.derived_extras(sd.values(), sd.sizes)),
              (std::vector<std::string>{"posterior_weight"}));
    // Inputs the width cannot be computed from, a missing sd here and a zero shape next, give no
    // rows at all, not even the weight.
    EXPECT_TRUE(method.derived_extras(without(sd, "sd").values(), sd.sizes).empty());
    EXPECT_TRUE(
        method.derived_extras(unknown(0, 5, 10, "acc", false, 20).values(), sd.sizes).empty());
}

TEST(BayesianCredibleMean, ThePriorAloneWarningAndSentence) {
    // The prior alone gives 1.96/√400 ≈ 0.098, just inside the target of 0.1 set below, so the
    // warning has to appear.
    Inputs strong = known(1, 400, false, 2);
    strong.nums["half_width_target"] = 0.1;
    const auto warned = method.warnings(strong.context(at_level(0.05)));
    ASSERT_EQ(warned.size(), 1u);
    EXPECT_EQ(warned[0].code, "prior_alone_meets_target");
    EXPECT_EQ(warned[0].message,
              "The prior alone, worth 400 observations, already gives the 95% credible interval a "
              "half-width of 0.097998, no wider than the 0.1 asked for, so no data are needed to "
              "meet the target; the 2 participants shown are the smallest study of at least two "
              "that still meets it once its data are analysed");
    // The prior is as strong as before, but the mixed approach does not use it in the analysis, so
    // it cannot meet the target alone. The next check removes the prior's weight instead.
    Inputs mixed = strong;
    mixed.choices["approach"] = "mixed";
    EXPECT_TRUE(method.warnings(mixed.context(at_level(0.05))).empty());
    EXPECT_TRUE(method.warnings(with(strong, "prior_n0", 0).context(at_level(0.05))).empty());
    // The worst outcome's clause, above two participants only.
    Inputs worst = unknown(2, 2, 400, "woc", false, 3);
    worst.nums["half_width_target"] = 1;
    const auto why = method.warnings(worst.context(at_level(0.05)));
    ASSERT_EQ(why.size(), 1u);
    EXPECT_TRUE(why[0].message.ends_with(
        ": a smaller study's least favourable data would widen the interval beyond the prior's"));
    // With no size given, the warning has to word itself without a number of participants.
    worst.sizes.clear();
    EXPECT_NE(method.warnings(worst.context(at_level(0.05)))[0].message.find("the size shown is"),
              std::string::npos);
    // The sentence: no data needed, then what a study requires.
    CanonicalSet values;
    values.nums = strong.nums;
    // justification takes no Analysis, so α travels among the numbers.
    values.nums["alpha"] = 0.05;
    values.choices = strong.choices;
    const IdMap<std::string> none;
    const Reported reported{
        sorvelt::Selection{none, values.choices}, {}, InferenceTarget::precision};
    // Both halves of the sentence are fixed: the prior's own half-width first, then the size of a
    // study that does collect data.
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 2), reported, 0),
              "No data are needed: the prior alone, worth 400 observations, gives the 95% "
              "posterior credible interval of the mean a half-width of 0.097998, within the 0.1 "
              "asked for. A study that does collect data requires 2 participants for the interval "
              "to have a half-width exactly 0.1, under the standard deviation 1 known and a prior "
              "on the mean worth 400 observations (Adcock 1988; Ruda et al. 2018, Equation 13.2).");
    values.choices["approach"] = "mixed";
    // Built afresh after the approach has changed, so that the selection describes the mixed
    // choice.
    const Reported as_mixed{
        sorvelt::Selection{none, values.choices}, {}, InferenceTarget::precision};
    // Under the mixed approach the sentence drops the opening about the prior and its weight, and
    // calls the interval a confidence interval, since the prior takes no part in the analysis.
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 385), as_mixed, 0),
        "A single-group study requires 385 participants for the 95% confidence interval of "
        "the mean to have a half-width exactly 0.1, under the standard deviation 1 known "
        "(Joseph & Bélisle 1997, inequality 1).");
}

TEST(BayesianCredibleMean, TheSentencesClausesByCriterion) {
    CanonicalSet values;
    // The level 0.9 differs from the 0.95 that the input builder uses, and must appear in the
    // sentence as 90%.
    values.nums = {{"prior_shape", 2}, {"prior_rate", 2},  {"prior_n0", 10},
                   {"alpha", 0.05},    {"woc_level", 0.9}, {"half_width_target", 0.1}};
    const IdMap<std::string> none;
    // The sentence's "(mean precision 1)" comes with this reported row, which matches shape 2 over
    // rate 2.
    const AssumptionRow rows[] = {reported_rows::row("prior_mean_precision", 1, "1")};
    // Each call replaces the choices and builds a new Reported from them. The solved size stays at
    // 761 whatever the criterion, because only the wording is under test.
    const auto sentence = [&](std::string_view criterion, bool mixed) {
        values.choices = {{"precision", "unknown"},
                          {"criterion", std::string(criterion)},
                          {"approach", mixed ? "mixed" : "fully_bayesian"}};
        const Reported reported{sorvelt::Selection{none, values.choices}, rows,
                                InferenceTarget::precision};
        return method.justification(values, contract_inputs::solved("participants", 761), reported,
                                    0);
    };
    EXPECT_EQ(sentence("acc", false),
              "A single-group study requires 761 participants for the 95% posterior credible "
              "interval of the mean to have a half-width with that coverage on average for 0.1, "
              "under a gamma prior on the precision with shape 2 and rate 2 (mean precision 1) and "
              "a prior on the mean worth 10 observations, by the average coverage criterion "
              "(Adcock 1988; Joseph & Bélisle 1997; Ruda et al. 2018, §13.1.2.2).");
    // The mixed wording keeps the gamma prior, as a means of planning the study, but leaves out
    // the prior on the mean.
    EXPECT_EQ(sentence("woc", true),
              "A single-group study requires 761 participants for the 95% confidence interval of "
              "the mean to have a half-width at most 0.1, under a gamma prior on the precision "
              "with shape 2 and rate 2 (mean precision 1) used to plan the study and not to "
              "analyse it, by the worst outcome criterion over the most likely 90% of data sets "
              "under Joseph & Bélisle's mixed Bayesian–likelihood approach (1997, §3.3).");
    // The remaining combinations are checked only for the fragments that set them apart.
    EXPECT_NE(sentence("alc", false).find("on average 0.1, under"), std::string::npos);
    EXPECT_NE(sentence("alc", false).find("(Joseph & Bélisle 1997, relation 8)."),
              std::string::npos);
    EXPECT_NE(sentence("alc", true).find("the average length criterion (relation 11) under"),
              std::string::npos);
    EXPECT_NE(sentence("woc", false).find("90% of data sets (Joseph & Bélisle 1997, relation 9)"),
              std::string::npos);
    EXPECT_NE(sentence("acc", true).find("by the average coverage criterion under"),
              std::string::npos);
}

TEST(BayesianCredibleMean, AgreesWithQtQfQbetaAndIntegrateInR) {
    for (const SizeCase& c : reference_sizes) {
        const bool mixed = c.mixed == 1;
        // The criterion is stored as a double and cast back to an index. The size is left out
        // because smallest supplies it.
        Inputs in = unknown(c.v, c.beta, c.n0, criteria[static_cast<int>(c.criterion)], mixed, nan);
        // Replaces the builder's 0.95 with the row's own level.
        in.nums["woc_level"] = c.woc_level;
        // The search starts at 2 for mixed rows, since one participant is refused there and the
        // width would be read from an error.
        EXPECT_EQ(smallest(in, c.alpha, c.target, mixed ? 2 : 1), static_cast<std::int64_t>(c.n))
            << c.v << " " << c.criterion << " " << c.mixed;
    }
    for (const MixedCase& c : reference_mixed) {
        // The n₀ of 10 is a filler: the value is required, but the mixed width does not depend on
        // it.
        const auto h = method.half_width(
            unknown(c.v, c.beta, 10, "acc", true, c.n).context(at_level(c.alpha)));
        ASSERT_TRUE(h) << h.error().text();
        // The tolerance is relative to the width, as is the solver's own 1e-9, so narrow and wide
        // intervals are held to the same precision.
        EXPECT_NEAR(*h, c.h, 1e-8 * c.h) << c.n << " " << c.v;
    }
}

TEST(BayesianCredibleMean, EveryTextHasItsFrenchForm) {
    // Must stay alive to the end of the test: the calls below are made for the French texts they
    // render.
    const auto guard = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
    // Each of these inputs triggers a different refusal, and the results are discarded because the
    // aim is only to have the text looked up. The refusals for α and for power follow separately,
    // as they need another level or another call.
    for (const Inputs& in :
         {with(unknown(2, 2, 10, "acc", false, 20), "prior_n0", -1), known(0, 10, false, 20),
          unknown(0, 2, 10, "acc", false, 20), unknown(0.5, 2, 10, "alc", false, 20),
          with(unknown(2, 2, 10, "woc", false, 20), "woc_level", 1),
          unknown(2, 2, 10, "acc", true, 1)})
        (void)method.half_width(in.context(at_level(0.05)));
    (void)method.half_width(unknown(2, 2, 10, "acc", false, 20).context(at_level(0)));
    (void)method.power(known(1, 10, false, 20).context());
    const Inputs acc = unknown(2, 5, 10, "acc", false, 20);
    (void)method.derived_extras(acc.values(), acc.sizes);
    // Rendered twice, with a size of 3 and then with none, because the warning is worded
    // differently in the two cases.
    Inputs worst = unknown(2, 2, 400, "woc", false, 3);
    worst.nums["half_width_target"] = 1;
    (void)method.warnings(worst.context(at_level(0.05)));
    worst.sizes.clear();
    (void)method.warnings(worst.context(at_level(0.05)));
    CanonicalSet values;
    values.nums = worst.nums;
    values.nums["alpha"] = 0.05;
    const IdMap<std::string> none;
    // Runs the sentence through all twelve combinations of criterion, approach and precision. The
    // numbers hold both the gamma prior and an sd, so each combination finds the inputs it needs.
    for (const char* criterion : criteria) {
        for (const char* approach : {"fully_bayesian", "mixed"}) {
            for (const char* precision : {"unknown", "known"}) {
                values.choices = {
                    {"criterion", criterion}, {"approach", approach}, {"precision", precision}};
                values.nums["sd"] = 1;
                const Reported reported{
                    sorvelt::Selection{none, values.choices}, {}, InferenceTarget::precision};
                (void)method.justification(values, contract_inputs::solved("participants", 3),
                                           reported, 0);
            }
        }
    }
    // A target this small is beyond what the prior alone can give, so the sentence has to open
    // with the study and not with "no data needed".
    values.nums["half_width_target"] = 1e-9;
    values.choices = {{"precision", "unknown"}};
    const Reported reported{
        sorvelt::Selection{none, values.choices}, {}, InferenceTarget::precision};
    EXPECT_TRUE(
        method.justification(values, contract_inputs::solved("participants", 3), reported, 0)
            .starts_with("Une étude à un seul groupe"));
    // Comes last, after the calls above have rendered their texts.
    french_texts::expect_no_missing_keys(method);
}

TEST(BayesianCredibleMean, PublishedExamplesReproduce) {
    // The count fixes the length of the list, which the indices below, up to 96, depend on.
    catalogue_checks::expect_examples_reproduced("bayesian-mean-credible-interval", 97);
    const std::vector<Fixture> examples = method.fixtures();
    // An interval length of 0.2 is a half-width of 0.1. With t(0.9, 4) ≈ 1.533, (1.533/0.1)² is
    // 235.1, and taking off the prior's 10 gives 225.1, hence the 226 in the description.
    EXPECT_EQ(examples[0].id, "ruda-table-13.1-acc-b2-n010-l0.2-a0.2");
    EXPECT_EQ(examples[0].description,
              "v 2, β 2, n₀ 10, interval length 0.2, α 0.2 => 226 by the average coverage "
              "criterion");
    // The entries are checked by position, so inserting or reordering examples moves these
    // indices.
    EXPECT_EQ(examples[59].id, "joseph-belisle-table-1-example-1-acc");
    EXPECT_EQ(examples[62].id, "joseph-belisle-table-1-example-1-mbl-acc");
    // A simulated size is matched only approximately: 1% of 345 is 3.45, which rounds up to 4
    // participants.
    EXPECT_EQ(examples[62].tolerance, 4);
    EXPECT_EQ(examples[62].description,
              "Example 1: ν 2, β 2, n₀ 10, interval length 0.5, coverage 0.99 => 345 by the mixed "
              "approach's ACC criterion (printed from a simulation, within 1%)");
    EXPECT_EQ(examples[65].id, "joseph-belisle-table-1-example-1-freq");
    // The last of the 97 examples, also from the mixed approach and also with a tolerance in
    // participants.
    EXPECT_EQ(examples[96].id, "joseph-belisle-table-1-example-6-mbl-woc");
    EXPECT_EQ(examples[96].tolerance, 5);
}

}  // namespace
}  // namespace sorvelt::phase2
