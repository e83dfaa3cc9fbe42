// The stratification the two stratified survey designs share: the checks of
// the populations, the strata under both corrections, the three share rules
// (Neyman at zero variances), the largest-remainder rule, the half-width of
// PASS's four strata under the three allocations, equal allocation between
// multiples of L and below L, the census, the overdrawn strata and their
// warning, the search kind and the largest total (the population, or 50,000
// under equal allocation).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/engine/size_objective.hpp"
#include "core/engine/size_search.hpp"
#include "methods/epidemiology/survey_strata.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::epidemiology::survey {
namespace {

using refusal_text::refusal_of;

constexpr double infinity = std::numeric_limits<double>::infinity();
// The standard normal quantile at 0.975, for a two-sided 95% interval.
constexpr double z95 = 1.959963984540054;

// The expected text joins the refused parameter's id and its message, so a comparison with it
// checks both.
const std::string not_a_count =
    "stratum_population: every stratum's population is a count of at least two units";

TEST(SurveyStrata, ThePopulationChecks) {
    EXPECT_EQ(*check_populations(std::vector<double>{600, 500, 400}), 1500);
    // A fractional population passes, because only the minimum of two and finiteness are checked.
    EXPECT_EQ(*check_populations(std::vector<double>{2.5, 3}), 5.5);
    EXPECT_EQ(refusal_of(check_populations(std::vector<double>{600, 1, 400})), not_a_count);
    EXPECT_EQ(refusal_of(check_populations(std::vector<double>{600, infinity})), not_a_count);
    EXPECT_EQ(refusal_of(check_populations(std::vector<double>{600, std::nan("")})), not_a_count);
    EXPECT_EQ(refusal_of(check_populations(std::vector<double>{})),
              "stratum_population: at least one stratum is needed");
}

// "n" must leave the variances untouched, hence the exact comparisons; "n_minus_one" multiplies by
// N/(N − 1), compared up to rounding.
TEST(SurveyStrata, StrataUnderBothCorrections) {
    const std::vector<double> populations{600, 300};
    const std::vector<double> variances{400, 900};
    const auto unit = strata_of(populations, variances, "n");
    ASSERT_TRUE(unit.has_value());
    EXPECT_EQ((*unit)[0].variance, 400);
    EXPECT_EQ((*unit)[1].variance, 900);
    const auto exact = strata_of(populations, variances, "n_minus_one");
    ASSERT_TRUE(exact.has_value());
    EXPECT_DOUBLE_EQ((*exact)[0].variance, 400 * 600.0 / 599);
    EXPECT_DOUBLE_EQ((*exact)[1].variance, 900 * 300.0 / 299);
    // Both populations are valid here, so the refusal can only come from the length check.
    EXPECT_EQ(refusal_of(strata_of(populations, std::vector<double>{400}, "n")),
              "strata: the per-stratum lists must have one entry per stratum");
    // The populations are checked first.
    EXPECT_EQ(refusal_of(strata_of(std::vector<double>{1}, variances, "n")), not_a_count);
}

// The variances are the squares of 10, 15, 20 and 30, and the populations add up to 48,000.
std::vector<Stratum> pass_strata() {
    return {{14000, 100}, {18000, 225}, {6000, 400}, {10000, 900}};
}

TEST(SurveyStrata, TheThreeShareRules) {
    const std::vector<Stratum> strata = pass_strata();
    const std::vector<double> proportional = fractions("proportional", strata);
    const std::vector<double> neyman = fractions("neyman", strata);
    const std::vector<double> equal = fractions("equal", strata);
    // The populations in thousands, which sum to 48.
    const std::vector<double> n{14, 18, 6, 10};
    // Population times standard deviation, such as 18,000 · 15 = 270,000; the four sum to 830,000.
    const std::vector<double> ns{140000, 270000, 120000, 300000};
    for (std::size_t h = 0; h < 4; ++h) {
        EXPECT_DOUBLE_EQ(proportional[h], n[h] / 48) << h;
        EXPECT_DOUBLE_EQ(neyman[h], ns[h] / 830000) << h;
        // A quarter is exact in binary, so no tolerance is needed.
        EXPECT_EQ(equal[h], 0.25) << h;
    }
    // Any other option is proportional; Neyman without variance is equal.
    EXPECT_EQ(fractions("unknown", strata), proportional);
    // With every variance zero the Neyman weights are all zero, which takes fractions to its 1/L
    // fallback.
    const std::vector<Stratum> flat{{14000, 0}, {18000, 0}, {6000, 0}, {10000, 0}};
    EXPECT_EQ(fractions("neyman", flat), (std::vector<double>(4, 0.25)));
    EXPECT_TRUE(fractions("neyman", {}).empty());
}

TEST(SurveyStrata, TheLargestRemainderRule) {
    const std::vector<double> thirds(3, 1.0 / 3);
    EXPECT_EQ(apportion(10, thirds), (std::vector<std::int64_t>{4, 3, 3}));
    // The quotas are 66.79, 85.88, 28.63 and 47.71. Their floors sum to 226, and the three units
    // left go to strata 2, 1 and 4, whose leftovers are largest; stratum 3 stays at 28.
    EXPECT_EQ(apportion(229, fractions("proportional", pass_strata())),
              (std::vector<std::int64_t>{67, 86, 28, 48}));
    // Nothing is left after the floors, so the hand-out loop stops at once.
    EXPECT_EQ(apportion(0, thirds), (std::vector<std::int64_t>{0, 0, 0}));
    // With no strata the ten units have nowhere to go and the result is empty.
    EXPECT_TRUE(apportion(10, {}).empty());
    // A quota a hair below a whole number counts as it, and its stratum comes
    // last for the leftover units.
    EXPECT_EQ(apportion(3, std::vector<double>{1 - 1e-12, 1e-12, 0}),
              (std::vector<std::int64_t>{3, 0, 0}));
    // The rows always sum to the total.
    const std::vector<std::int64_t> big = apportion(5045, fractions("neyman", pass_strata()));
    // The floors 850, 1641, 729 and 1823 sum to 5043, so two units are handed out, to strata 1 and
    // 4.
    std::int64_t sum = 0;
    for (const std::int64_t b : big)
        sum += b;
    EXPECT_EQ(sum, 5045);
}

// The same strata as pass_strata, built through strata_of; "n" keeps the squared deviations as
// they are, and the valid lists allow the result to be dereferenced directly.
StratifiedDesign pass_design(std::string allocation) {
    const std::vector<double> sds{10, 15, 20, 30};
    std::vector<double> variances;
    for (const double sd : sds)
        variances.push_back(sd * sd);
    return {*strata_of(std::vector<double>{14000, 18000, 6000, 10000}, variances, "n"),
            std::move(allocation), z95};
}

// The smallest whole total whose half-width meets d, by the engine's search.
std::int64_t smallest_total(const StratifiedDesign& d, double target) {
    // The objective turns from negative to zero or more where the half-width first meets the
    // target; a refusal from half_width is passed on unchanged.
    auto objective = [&](double n) -> std::expected<double, ComputeError> {
        const auto h = d.half_width("sample_size", n);
        if (!h) return std::unexpected(h.error());
        return target - *h;
    };
    // The same choice stratified_size_search makes, repeated here because the design carries no
    // choices map.
    const auto kind = d.allocation == "equal" ? SizeSearch::exhaustive : SizeSearch::continuous;
    // 48,000 is the population of the four strata, the largest total half_width accepts.
    const auto n = engine::search_upward_within(objective, kind, false, nullptr, 48000.0,
                                                "precision", "Units sampled");
    // The streamed text is evaluated only when the expectation fails, so error() is not called on
    // a result that holds a value.
    EXPECT_TRUE(n.has_value()) << n.error().text();
    // No total in the table is −1, so a failed search also fails the caller's comparison.
    return n ? n->whole : -1;
}

TEST(SurveyStrata, PassFourStrataUnderTheThreeAllocations) {
    struct Case {
        const char* allocation;
        double d;
        std::int64_t n;
    };
    // For each d Neyman needs the smallest total, and the equal totals are multiples of four.
    // Neyman at d = 5 gives a half-width of about 5.05 at 45 units and 4.99 at 46, hence 46.
    const std::vector<Case> cases = {
        {"proportional", 1, 1312}, {"proportional", 3, 150}, {"proportional", 5, 54},
        {"neyman", 1, 1118},       {"neyman", 3, 128},       {"neyman", 5, 46},
        {"equal", 1, 1280},        {"equal", 3, 148},        {"equal", 5, 56},
    };
    for (const Case& c : cases)
        EXPECT_EQ(smallest_total(pass_design(c.allocation), c.d), c.n) << c.allocation << c.d;
}

TEST(SurveyStrata, EqualAllocationBetweenMultiplesAndBelowTheStrata) {
    const StratifiedDesign d{*strata_of(std::vector<double>{600, 500, 400},
                                        std::vector<double>{0.245, 0.296, 0.436}, "n"),
                             "equal", 3.0};
    // Seven units over three strata plan two each, exactly as six do, so the half-widths are
    // identical; nine plan three each.
    EXPECT_EQ(*d.half_width("sample_size", 7), *d.half_width("sample_size", 6));
    EXPECT_NE(*d.half_width("sample_size", 9), *d.half_width("sample_size", 6));
    // One or two units over three strata floor to zero each, which is refused instead of giving a
    // half-width.
    for (const double n : {1.0, 2.0}) {
        EXPECT_EQ(refusal_of(d.half_width("sample_size", n)),
                  "sample_size: at this size a stratum receives no units, and its mean cannot be "
                  "estimated; the sample must reach every stratum")
            << n;
    }
    // At 1500 each stratum is planned whole and no variance remains; one unit more exceeds 600 +
    // 500 + 400.
    const StratifiedDesign census{d.strata, "proportional", 3.0};
    EXPECT_EQ(*census.half_width("sample_size", 1500), 0.0);
    EXPECT_EQ(refusal_of(census.half_width("sample_size", 1501)),
              "sample_size: a sample of 1501 cannot be drawn without replacement from a "
              "population of 1500");
}

TEST(SurveyStrata, RowsOfTheWholeNumbers) {
    const StratifiedDesign d{*strata_of(std::vector<double>{600, 500, 400},
                                        std::vector<double>{0.245, 0.296, 0.436}, "n"),
                             "proportional", 3.0};
    // The total lies within 1e-9 above 872, so it must not round up to 873. The quotas 348.8,
    // 290.67 and 232.53 leave two units after flooring, which go to strata 1 and 2.
    const std::vector<DerivedExtra> rows = d.allocation_rows(872.0000000001);
    // An assertion, since the lines below index the rows.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (DerivedExtra{"stratum_1_size", "Units sampled from stratum 1", 349}));
    EXPECT_EQ(rows[1], (DerivedExtra{"stratum_2_size", "Units sampled from stratum 2", 291}));
    EXPECT_EQ(rows[2], (DerivedExtra{"stratum_3_size", "Units sampled from stratum 3", 232}));
}

TEST(SurveyStrata, OverdrawnStrataAndTheirWarning) {
    // Population times standard deviation is 1000 in both strata, 10 · 100 and 1000 · 1, so Neyman
    // splits any total in half.
    const StratifiedDesign d{
        *strata_of(std::vector<double>{10, 1000}, std::vector<double>{10000, 1}, "n"), "neyman",
        z95};
    EXPECT_EQ(fractions("neyman", d.strata), (std::vector<double>{0.5, 0.5}));
    // Thirty units plan 15 in each stratum, and the first holds only 10. Just the second then adds
    // variance, at 15 of its 1000 units.
    EXPECT_EQ(d.overdrawn(30), (std::vector<std::size_t>{1}));
    // Twenty plan 10 each, which fills the first stratum without overdrawing it.
    EXPECT_TRUE(d.overdrawn(20).empty());
    // The overdrawn stratum is sampled whole and adds no variance.
    EXPECT_NEAR(*d.half_width("sample_size", 30), z95 * 1000.0 / 1010 * std::sqrt(1.0 / 15 - 0.001),
                1e-12);
    const auto warning = overdrawn_warning(d.overdrawn(30));
    ASSERT_TRUE(warning.has_value());
    EXPECT_EQ(warning->code, "stratum_overdrawn");
    EXPECT_EQ(warning->param_id, "allocation");
    EXPECT_TRUE(
        warning->message.starts_with("the allocation asks more of stratum 1 than it holds"));
    // Several strata are listed in one warning, separated by commas.
    const std::vector<std::size_t> two{1, 3};
    EXPECT_TRUE(
        overdrawn_warning(two)->message.starts_with("the allocation asks more of stratum "
                                                    "1, 3 than it holds"));
    EXPECT_FALSE(overdrawn_warning({}));
}

TEST(SurveyStrata, SearchKindAndLargestTotal) {
    EXPECT_EQ(stratified_size_search({{"allocation", "equal"}}), SizeSearch::exhaustive);
    EXPECT_EQ(stratified_size_search({{"allocation", "neyman"}}), SizeSearch::continuous);
    // No allocation chosen behaves as proportional.
    EXPECT_EQ(stratified_size_search({}), SizeSearch::continuous);

    // No allocation is set yet, so the limit falls back to proportional and is the whole
    // population.
    contract_inputs::Inputs in;
    in.vectors = {{"stratum_population", {600, 500, 400}}};
    const auto limit = stratified_size_limit(in.context(), "sample_size");
    ASSERT_TRUE(limit.has_value());
    EXPECT_EQ(limit->value, 1500);
    EXPECT_TRUE(limit->message.starts_with("the sample cannot exceed the population of 1500 "));
    // The limit applies to the total sample size alone; another axis gets none.
    EXPECT_FALSE(stratified_size_limit(in.context(), "clusters"));
    // Equal allocation is searched over whole totals, up to 50,000.
    in.vectors["stratum_population"] = {100000, 100000, 100000, 100000};
    // The four populations sum to 400,000, above the cap, so the cap and its own message replace
    // the population.
    in.choices["allocation"] = "equal";
    const auto capped = stratified_size_limit(in.context(), "sample_size");
    ASSERT_TRUE(capped.has_value());
    EXPECT_EQ(capped->value, 50000);
    EXPECT_EQ(capped->message,
              "under equal allocation the total is searched up to 50000 units; a larger total "
              "needs proportional or Neyman allocation");
    // With the same populations, proportional allocation is not capped.
    in.choices["allocation"] = "proportional";
    EXPECT_EQ(stratified_size_limit(in.context(), "sample_size")->value, 400000);
    // Without the list of populations there is no total to limit by.
    in.vectors.clear();
    EXPECT_FALSE(stratified_size_limit(in.context(), "sample_size"));
}

}  // namespace
}  // namespace sorvelt::epidemiology::survey
