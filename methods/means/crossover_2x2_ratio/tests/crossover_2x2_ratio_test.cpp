// The shared two-by-two crossover operations and the ratio crossover through
// the method contract: the size-to-power step and its refusal, the targets,
// the conversions of both groups and of a margin, the derived rows and the
// sentences; and average bioequivalence powers and sizes against the exact
// TOST power by Owen's Q (reference/make_crossover_ratio_reference.py).

#include <gtest/gtest.h>

#include <cmath>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"
#include "methods/means/crossover_2x2.hpp"
#include "methods/means/crossover_2x2_ratio/crossover_2x2_ratio.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::means {
namespace {

// The rows of the included reference tables are initialised by position, so the field order here
// must match the table, and both structs must be declared before the include.
struct TostPowerRow {
    double cv, ratio;
    int n;
    double limit, alpha, power;
};
// Here the size is the expected answer and target the power asked for, whereas in the power rows n
// is an input.
struct TostSizeRow {
    double cv, ratio, limit, alpha, target;
    std::int64_t size;
    double power;
};
#include "methods/means/crossover_2x2_ratio/tests/reference/crossover_ratio_reference.inc"

using contract_inputs::Inputs;
using contract_inputs::param_of;

const Crossover2x2Ratio ratio_crossover;

// Takes the limit as a ratio and hands the frame its logarithm, since the test works on the log
// scale: 1.25 becomes about 0.2231. The level is fixed at 0.05.
Analysis equivalence(double limit) {
    return {Frame::equivalence(std::log(limit)), 0.05, Direction::higher_better};
}

// A design entered as a ratio and a coefficient of variation, made canonical.
Inputs canonical(double ratio, double cv, double per_sequence) {
    Inputs in;
    // Written out here instead of calling to_canonical, so a mistake in the method's own
    // conversion cannot cancel out in the power comparison. A CV of 0.3 gives sqrt(ln(1.09)),
    // about 0.29356.
    in.nums = {{"log_ratio", std::log(ratio)}, {"sd_log", std::sqrt(std::log(1 + cv * cv))}};
    in.sizes["participants_per_sequence"] = per_sequence;
    return in;
}

// The degrees of freedom are 2n − 2, so one per sequence leaves 0 and is refused, while 1.5 leaves
// exactly 1 and is the smallest size accepted.
TEST(Crossover2x2, PowerAtASizeNeedsOneDegreeOfFreedom) {
    const Analysis equality{};
    const auto refused = crossover_2x2::power_at(equality, 0.2, 1, 1);
    ASSERT_FALSE(refused);
    // The whole error is compared, so both the parameter it names and its wording are fixed by
    // this test.
    EXPECT_EQ(refused.error(),
              ComputeError::invalid_parameter(
                  "participants_per_sequence",
                  "the two sequences together must leave at least one degree of freedom for the "
                  "within-subject variance, so at least two subjects per sequence are needed"));
    // NaN has to be refused as well. Every ordered comparison with NaN is false, so a guard that
    // only asks whether the degrees of freedom are below 1 would let it through.
    EXPECT_FALSE(crossover_2x2::power_at(equality, 0.2, 1, std::nan("")));
    EXPECT_TRUE(crossover_2x2::power_at(equality, 0.2, 1, 1.5));
    // No difference: the level at every size.
    for (const double n : {1.5, 2.0, 10.0, 300.0})
        EXPECT_NEAR(*crossover_2x2::power_at(equality, 0, 20, n), 0.05, 1e-13) << n;
    // Difference 10, a within-subject SD of 10·√2, 10 per sequence: 18
    // degrees of freedom.
    EXPECT_NEAR(*crossover_2x2::power_at(equality, 10, 10 * std::sqrt(2.0), 10), 0.56201, 5e-6);
}

TEST(Crossover2x2, TheTargetsOfATwoByTwoCrossover) {
    const auto targets = crossover_2x2::targets();
    ASSERT_EQ(targets.size(), 6u);
    const InferenceTarget order[] = {InferenceTarget::sample_size,       InferenceTarget::power,
                                     InferenceTarget::detectable_effect, InferenceTarget::precision,
                                     InferenceTarget::assurance,         InferenceTarget::duration};
    for (std::size_t i = 0; i < targets.size(); ++i) {
        EXPECT_EQ(targets[i].target, order[i]);
        // The first three targets are available and the last three are not. The next check ties a
        // reason to exactly the unavailable ones, so making a target available also means removing
        // its reason.
        EXPECT_EQ(targets[i].available, i < 3) << i;
        EXPECT_EQ(targets[i].reason.has_value(), i >= 3) << i;
    }
    // The ratio method must publish the shared list as it is, including the reasons.
    EXPECT_EQ(ratio_crossover.schema().targets, targets);
}

TEST(Crossover2x2Ratio, IdentityAndSchema) {
    EXPECT_EQ(ratio_crossover.id(), "means-crossover-2x2-ratio");
    EXPECT_TRUE(std::ranges::equal(ratio_crossover.admitted_modifiers(),
                                   std::vector<std::string_view>{"frame", "dropout"}));
    EXPECT_EQ(ratio_crossover.effect_param(), "log_ratio");
    // The null value lies on the canonical scale: a log ratio of 0 is a ratio of 1.
    EXPECT_EQ(ratio_crossover.effect_null(), 0.0);
    const ParameterSchema s = ratio_crossover.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    // Order is part of the check, because the positions used below depend on it.
    EXPECT_EQ(ids, (std::vector<std::string>{"mean_ratio", "percent_change", "log_ratio", "cv",
                                             "sd_log", "sd_log_paired_differences"}));
    // ln(1.05), the same assumption as the default ratio of 1.05.
    EXPECT_EQ(s.params[2].default_value, ParamValue::real(0.04879016416943205));
    EXPECT_TRUE(s.params[2].advanced);
    EXPECT_TRUE(s.params[4].advanced);
    // The SD of paired differences is offered as an ordinary entry, although the canonical
    // log-scale SD is marked advanced.
    EXPECT_FALSE(s.params[5].advanced);
    EXPECT_EQ(*s.params[1].param_type.bounds(), (Bounds{-100.0, std::nullopt, true, false}));
    ASSERT_EQ(s.groups.size(), 2u);
    EXPECT_EQ(s.groups[0].canonical_variant, "log_ratio");
    EXPECT_TRUE(s.groups[0].is_outcome_scale);
    EXPECT_TRUE(s.groups[0].variants[0].margin_label);
    EXPECT_TRUE(s.groups[0].variants[1].margin_label);
    // The log variant has no margin label of its own, unlike the ratio and percent variants.
    EXPECT_FALSE(s.groups[0].variants[2].margin_label);
    EXPECT_EQ(s.groups[1].canonical_variant, "sd_log");
    EXPECT_FALSE(s.groups[1].is_outcome_scale);
    EXPECT_EQ(s.size_axes[0].id, "participants_per_sequence");
}

// Supplies one input at a time and checks which one the error names next, which fixes the reading
// order: effect, then variability, then size. Reordering the reads in power() would change which
// missing input a user is told about first.
TEST(Crossover2x2Ratio, PowerReadsItsInputsInOrder) {
    Inputs in;
    EXPECT_EQ(param_of(ratio_crossover.power(in.context()).error()), "log_ratio");
    in.nums["log_ratio"] = 0.1;
    EXPECT_EQ(param_of(ratio_crossover.power(in.context()).error()), "sd_log");
    in.nums["sd_log"] = 0.3;
    EXPECT_EQ(param_of(ratio_crossover.power(in.context()).error()), "participants_per_sequence");
    // The size is now present, so this error comes from having no degrees of freedom and not from
    // a missing entry, yet it names the same parameter.
    in.sizes["participants_per_sequence"] = 1;
    EXPECT_EQ(param_of(ratio_crossover.power(in.context()).error()), "participants_per_sequence");
    in.sizes["participants_per_sequence"] = 1.5;
    EXPECT_TRUE(ratio_crossover.power(in.context()).has_value());
}

TEST(Crossover2x2Ratio, ConversionsOfBothGroups) {
    Inputs in;
    // All six entries are present at once with values that disagree, such as a ratio of 1.25
    // beside a log ratio of 0.5, so a conversion that reads the wrong entry gives a visibly wrong
    // number.
    in.nums = {{"mean_ratio", 1.25}, {"percent_change", 25}, {"log_ratio", 0.5},
               {"cv", 0.3},          {"sd_log", 0.4},        {"sd_log_paired_differences", 0.3}};
    const Values v = in.values();
    const auto convert = [&](std::string_view group, std::string_view variant) {
        // The first dereference opens the expected and the second the optional, so this helper is
        // only for entries that do convert.
        return **ratio_crossover.to_canonical(group, variant, v);
    };
    EXPECT_EQ(convert("effect", "ratio"), 0.22314355131420976);
    // 25 percent is a ratio of 1.25, and it must give exactly the same double as the ratio entry.
    EXPECT_EQ(convert("effect", "percent"), 0.22314355131420976);
    EXPECT_EQ(convert("effect", "log_ratio"), 0.5);
    EXPECT_EQ(convert("spread", "cv"), 0.293560379208524);
    // 0.3 divided by √2, since the difference of two periods has twice the within-subject
    // variance.
    EXPECT_EQ(convert("spread", "paired_differences"), 0.21213203435596423);
    EXPECT_EQ(convert("spread", "sd_log"), 0.4);

    // The way back starts from the SD that 0.3 converted to above. Its CV is sqrt(exp(0.045) − 1),
    // about 0.2145.
    in.nums = {{"sd_log", 0.21213203435596423}, {"log_ratio", std::log(1.05)}};
    EXPECT_EQ(ratio_crossover.from_canonical("spread", "cv", in.values()),
              (std::vector<IdValue>{{"cv", 0.21454104481128297}}));
    EXPECT_EQ(
        ratio_crossover.from_canonical("spread", "paired_differences", in.values())->front().value,
        0.21213203435596423 * 1.4142135623730951);
    // The logarithm and exponential each round, so the way back is checked within a tolerance. The
    // percent is about a hundred times the size of the ratio's excess, and its tolerance is a
    // hundred times wider.
    EXPECT_NEAR(ratio_crossover.from_canonical("effect", "ratio", in.values())->front().value, 1.05,
                1e-15);
    EXPECT_NEAR(ratio_crossover.from_canonical("effect", "percent", in.values())->front().value, 5,
                1e-13);

    // Entries outside their domain convert to nothing; unknown spellings are
    // refused naming the group and the variant.
    in.nums = {{"mean_ratio", 0}, {"percent_change", -100}, {"cv", 0}};
    // Three of these sit exactly on the excluded bound: a ratio of 0, a change of −100 percent,
    // which is also a ratio of 0, and a CV of 0. The fourth, sd_log, is not among the inputs at
    // all, so an absent entry gives the same empty result.
    for (const auto& [group, variant] : {std::pair{"effect", "ratio"},
                                         {"effect", "percent"},
                                         {"spread", "cv"},
                                         {"spread", "sd_log"}}) {
        // The outer expected must hold a value and only the inner optional is empty: an unusable
        // entry is not an error, unlike an unknown spelling.
        EXPECT_EQ(*ratio_crossover.to_canonical(group, variant, in.values()), std::nullopt)
            << variant;
    }
    // Ratio is a real variant, but of the other group, so the pair has to be matched and not the
    // variant name alone.
    EXPECT_EQ(ratio_crossover.to_canonical("spread", "ratio", in.values()).error(),
              ComputeError::unknown_variant("spread", "ratio"));
    EXPECT_EQ(ratio_crossover.to_canonical("", "cv", in.values()).error(),
              ComputeError::unknown_variant("", "cv"));
    // Empty because the inputs no longer hold a log_ratio. An unknown group, checked next, gives
    // the same empty result, as from_canonical has no error to return.
    EXPECT_EQ(ratio_crossover.from_canonical("effect", "ratio", in.values()), std::nullopt);
    EXPECT_EQ(ratio_crossover.from_canonical("dose", "ratio", in.values()), std::nullopt);
}

TEST(Crossover2x2Ratio, DerivedRows) {
    Inputs in;
    EXPECT_TRUE(ratio_crossover.derived_extras(in.values(), {}).empty());
    in.nums = {{"sd_log", 0.3}, {"margin", 0.22314355131420976}};
    const auto rows =
        ratio_crossover.derived_extras(in.values(), {{"participants_per_sequence", 14}});
    // Three rows come from the size and three from the margin. The size rows for 14 per sequence
    // are 28 participants, 26 degrees of freedom and a standard error of 0.3 × sqrt(2 / 28), about
    // 0.0802.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], (DerivedExtra{"participants_total",
                                     "Total participants analysed (both sequences)", 28}));
    EXPECT_EQ(rows[1].value, 26);
    EXPECT_EQ(rows[2].value, 0.3 * std::sqrt(2.0 / 28));
    EXPECT_EQ(rows[3].id, "margin_log_scale");
    EXPECT_EQ(rows[3].value, 0.22314355131420976);
    // The upper limit comes before the lower one.
    EXPECT_NEAR(rows[4].value, 1.25, 1e-15);
    EXPECT_NEAR(rows[5].value, 0.8, 1e-15);
    // A limit entered as 0.8 means the same limits, not the two swapped.
    in.nums["margin"] = std::log(0.8);
    // With no size given only the margin rows remain, so the limits move up to positions 1 and 2,
    // even though sd_log is still set.
    const auto below = ratio_crossover.derived_extras(in.values(), {});
    ASSERT_EQ(below.size(), 3u);
    EXPECT_NEAR(below[1].value, 1.25, 1e-15);
    EXPECT_NEAR(below[2].value, 0.8, 1e-15);
}

DesignSize per_sequence(std::int64_t n, std::optional<std::int64_t> recruited) {
    return contract_inputs::solved("participants_per_sequence", n, recruited);
}

TEST(Crossover2x2Ratio, Sentences) {
    CanonicalSet values;
    // Chosen so that the text shows round numbers: a log ratio of 0 prints as 1, the SD as a CV of
    // 0.25 and the margin as 0.8 to 1.25.
    values.nums = {{"log_ratio", 0},
                   {"sd_log", 0.24622067706923975},
                   {"alpha", 0.05},
                   {"margin", 0.22314355131420976}};
    const IdMap<std::string> none;
    const IdMap<std::string> framed{{"frame", "equivalence"}};
    // The sentence gets its two facts about equivalence from different places: the frame selection
    // makes the level one-sided, and the margin among the values adds the closing clause on the
    // limits.
    const Reported equivalent{Selection{none, framed}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(ratio_crossover.justification(values, per_sequence(14, 16), equivalent, 0.9023),
              "A two-sequence, two-period crossover requires 14 participants per sequence (16 "
              "recruited per sequence after dropout inflation), 28 in total, for 90.2% power at a "
              "one-sided significance level of 0.05, assuming a true ratio of geometric means of 1 "
              "and a within-subject coefficient of variation of 0.25. The response is "
              "log-transformed before analysis and the comparison is made within each subject on "
              "26 degrees of freedom, with a washout long enough that no drug carries into the "
              "following period. The equivalence limits are 0.8 to 1.25 on the ratio scale.");
    // Both signs of equivalence are removed, the margin here and the frame in the selection below,
    // so the sentence turns two-sided and loses its last clause.
    values.nums.erase("margin");
    values.nums["log_ratio"] = std::log(1.2);
    const Reported equal{Selection{none, none}, {}, InferenceTarget::power};
    const std::string sentence =
        ratio_crossover.justification(values, per_sequence(50, std::nullopt), equal, 0.77107);
    EXPECT_TRUE(
        sentence.starts_with("A two-sequence, two-period crossover requires 50 "
                             "participants per sequence, 100 in total, for 77.1% power at "
                             "a two-sided significance level of 0.05, assuming a true "
                             "ratio of geometric means of 1.2"))
        << sentence;
    // Confirms that nothing, not even a space, follows when the limits clause is empty.
    EXPECT_TRUE(sentence.ends_with("following period.")) << sentence;

    // The language change lasts as long as this object, so it needs a name and has to come after
    // the English checks.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_TRUE(
        ratio_crossover.justification(values, per_sequence(50, std::nullopt), equal, 0.77107)
            .starts_with("Un essai croisé à deux séquences et deux périodes requiert 50 "
                         "participants par séquence, 100 au total, pour une puissance de "
                         "77,1\u202F% à un seuil de signification bilatéral de 0,05"));
    const ParameterSchema schema = french_texts::localized_and_checked(ratio_crossover).schema;
    EXPECT_EQ(schema.groups[1].variants[2].help, "Le σ₁,₁ de Ruda, non divisé.");
}

TEST(Crossover2x2Ratio, BioequivalencePowersAgreeWithOwensQ) {
    dist::testing::WorstError error("TOST power against Owen's Q");
    for (const TostPowerRow& row : tost_power_rows) {
        const Inputs in = canonical(row.ratio, row.cv, row.n);
        // Only the largest error over all rows is kept, together with the inputs that produced it,
        // and it is judged once after the loop.
        error.absolute(
            *ratio_crossover.power(in.context(equivalence(row.limit))), row.power,
            dist::testing::at("cv", row.cv, "ratio", row.ratio, "n", row.n, "limit", row.limit));
    }
    error.expect_below(1e-12);
    for (const TostSizeRow& row : tost_size_rows) {
        Inputs in = canonical(row.ratio, row.cv, 0);
        // The size is what the solver has to find, so the placeholder of 0 is removed before
        // solving.
        in.sizes.clear();
        // Sizes are whole numbers and must match exactly, so a search that stops one participant
        // early or late fails here.
        EXPECT_EQ(in.solve(ratio_crossover, row.target, equivalence(row.limit)), row.size)
            << row.cv << " " << row.ratio << " " << row.target;
    }
}

}  // namespace
}  // namespace sorvelt::means
