// Simon's two-stage design through the method contract: its identity and
// schema, the search against a brute-force enumeration, fixed sizes, the
// refusals of the search and of an entered design, an entered design's power
// and rows, cancellation, the sentence in English and French and the
// published examples.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/binomial.hpp"
#include "methods/phase2/simon_two_stage/simon_two_stage.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::phase2 {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;
using simon_two_stage::Candidate;

// One const instance serves all the tests, so no test can leave a changed setting behind in it.
const SimonTwoStage method;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Holds the power, not β: the brute force takes 1 − power where it needs the type II error.
struct Setting {
    double p0, p1, alpha, power;
};

// The power is not among these inputs, since design() takes it as a separate argument. The weight
// q is always filled in, though only the admissible criterion reads it.
Inputs rates_of(const Setting& s, std::string criterion = "optimal", double q = 0.5) {
    Inputs in;
    in.nums = {{"p_poor", s.p0}, {"p_good", s.p1}, {"alpha", s.alpha}, {"q_weight", q}};
    in.choices = {{"criterion", std::move(criterion)}};
    return in;
}

// The level travels twice, here and as "alpha" in the inputs, so a caller should give both the
// same value.
Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

// Turns the method's result into a Candidate that compares with == against the brute force. A
// refusal is passed on unchanged, so the caller can print its text.
std::expected<Candidate, ComputeError> searched(const Inputs& in, const Setting& s) {
    const auto d = method.design(in.context(at_level(s.alpha)), s.power);
    if (!d) return std::unexpected(d.error());
    // The field order is n, n₁, r₁, r. The sizes are looked up by name but the critical counts by
    // position, first stage first, so reordering the method's values would swap r₁ and r here.
    return Candidate{static_cast<std::uint64_t>(d->sizes.at("participants")),
                     static_cast<std::uint64_t>(d->sizes.at("participants_stage_1")),
                     static_cast<std::int64_t>(d->values.at(0).value),
                     static_cast<std::int64_t>(d->values.at(1).value)};
}

// A design of the brute force, with its expected size under p₀.
struct Feasible {
    Candidate design;
    double expected_size;
};

// Every (n, n₁, r₁, r) with bottom ≤ n ≤ top (and n₁ when not 0), straight from
// the binomial law and without any pruning: the designs within both errors.
std::vector<Feasible> every_design(const Setting& s, std::uint64_t top, std::uint64_t bottom = 2,
                                   std::uint64_t only_n1 = 0) {
    // mass[p][m][x] = P(X = x), X ~ Bin(m, p).
    std::vector<std::vector<double>> mass[2];
    // Index 0 is p₀ and index 1 is p₁ in both rate and mass, and reject() takes the same index.
    const double rate[2] = {s.p0, s.p1};
    for (int i = 0; i < 2; ++i) {
        // Starts at m = 0 so that mass[i][m] is the row for exactly m participants, holding m + 1
        // entries.
        for (std::uint64_t m = 0; m <= top; ++m) {
            mass[i].emplace_back();
            for (std::uint64_t x = 0; x <= m; ++x)
                mass[i].back().push_back(dist::binom_pmf(x, m, rate[i]));
        }
    }
    // P(X₁ + X₂ ≤ r, the first stage above r₁) + P(X₁ ≤ r₁), term by term.
    const auto reject = [&](int i, std::uint64_t n1, std::int64_t r1, std::uint64_t n,
                            std::int64_t r) {
        // A path stopped at the first stage has no second-stage count, so it is added once, at y =
        // 0, with factor 1. With r₁ = 2 and r = 7, x = 2 adds its whole mass, while x = 3 adds
        // only the pairs with y from 0 to 4.
        double sum = 0.0;
        for (std::uint64_t x = 0; x <= n1; ++x) {
            for (std::uint64_t y = 0; y <= n - n1; ++y) {
                const auto sx = static_cast<std::int64_t>(x);
                // The conditional covers the whole test: y == 0 for a stopped path, x + y ≤ r for
                // one that went on. Dropping the y == 0 part would count a stopped path n − n₁ + 1
                // times.
                if (sx <= r1 ? y == 0 : sx + static_cast<std::int64_t>(y) <= r)
                    sum += mass[i][n1][x] * (sx <= r1 ? 1.0 : mass[i][n - n1][y]);
            }
        }
        return sum;
    };
    std::vector<Feasible> out;
    for (std::uint64_t n = bottom; n <= top; ++n) {
        for (std::uint64_t n1 = 1; n1 < n; ++n1) {
            if (only_n1 != 0 && n1 != only_n1) continue;
            // r₁ = n₁ is listed too, although such a design always stops. It rejects with
            // probability 1 at p₁, so the type II check below removes it.
            for (std::int64_t r1 = 0; r1 <= static_cast<std::int64_t>(n1); ++r1) {
                // P(X₁ ≤ r₁) at p₀. It does not depend on r, so it is summed once per r₁, outside
                // the loop over the final count.
                double pet = 0.0;
                for (std::int64_t x = 0; x <= r1; ++x)
                    pet += mass[0][n1][static_cast<std::uint64_t>(x)];
                // Starting at r₁ loses nothing: a path that went on already has more than r₁
                // responses, so any smaller r gives the same rejection probability as r = r₁.
                for (std::int64_t r = r1; r <= static_cast<std::int64_t>(n); ++r) {
                    // Rejecting at p₁ is the type II error and may not exceed β. Rejecting at p₀
                    // is the correct decision and must reach 1 − α. Neither comparison has a
                    // tolerance.
                    if (reject(1, n1, r1, n, r) > 1 - s.power) continue;
                    if (reject(0, n1, r1, n, r) < 1 - s.alpha) continue;
                    // The first stage is always treated, the second only when the trial goes on.
                    // For 18 of 43 with a stopping probability of 0.7338 this is 18 + 0.2662 × 25,
                    // about 24.66.
                    out.push_back({{n, n1, r1, r},
                                   static_cast<double>(n1) + (1 - pet) * static_cast<double>(n - n1)});
                }
            }
        }
    }
    return out;
}

// The design of lowest score under the criterion; ties (1e-9) to the smaller
// n, n₁ and r₁, then the larger r (the search's own order).
std::optional<Candidate> best_of(const std::vector<Feasible>& designs, std::string_view criterion,
                                 double q) {
    const auto score = [&](const Feasible& f) {
        const auto n = static_cast<double>(f.design.n);
        // The factor 1e6 lets the maximum size decide. The expected size never exceeds n, which is
        // at most 40 in these tests, so it only separates designs of equal n.
        if (criterion == "minimax") return n * 1e6 + f.expected_size;
        // A weight of 1 leaves the maximum size alone and a weight of 0 the expected size alone.
        // Any other criterion name falls through to the expected size.
        if (criterion == "admissible") return q * n + (1 - q) * f.expected_size;
        return f.expected_size;
    };
    const Feasible* best = nullptr;
    for (const Feasible& f : designs) {
        // A later design must win by more than 1e-9 to replace the best. As the list rises in n,
        // then n₁, then r₁, a tie therefore stays with the smallest of them, and the list must
        // keep that order.
        if (best == nullptr || score(f) < score(*best) - 1e-9) {
            best = &f;
        } else if (score(f) < score(*best) + 1e-9) {
            // Designs that differ only in r have the same expected size, so they tie under every
            // criterion. Here, and only here, the later entry takes the place, which leaves the
            // largest r that keeps both errors.
            const Candidate& a = f.design;
            const Candidate& b = best->design;
            if (std::tie(a.n, a.n1, a.r1) == std::tie(b.n, b.n1, b.r1) && a.r > b.r) best = &f;
        }
    }
    // An empty list has no best design. Callers that dereference the result rely on settings known
    // to hold one.
    if (best == nullptr) return std::nullopt;
    return best->design;
}

// A fixed maximum size is asked for by giving the same value as top and bottom. An only_n1 of 0
// leaves the first stage free.
std::optional<Candidate> brute_force(const Setting& s, std::string_view criterion, double q,
                                     std::uint64_t top, std::uint64_t bottom = 2,
                                     std::uint64_t only_n1 = 0) {
    return best_of(every_design(s, top, bottom, only_n1), criterion, q);
}

TEST(SimonTwoStage, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "phase2-simon-two-stage");
    const MethodMeta meta = method.metadata();
    EXPECT_EQ(meta.module, "M12");
    // Pins the count, so adding or removing a synonym means changing this number as well.
    EXPECT_EQ(meta.synonyms.size(), 10u);
    EXPECT_EQ(meta.tags, (std::vector<std::string>{"phase II", "single-arm", "binary", "exact",
                                                   "multi-stage"}));
    EXPECT_EQ(method.size_search({}), SizeSearch::design);
    EXPECT_EQ(method.effect_param(), "p_good");
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              std::vector<std::string_view>{"dropout"});

    // The checks below index the parameters by position: 3 is criterion, 4 q_weight, 5
    // critical_count_1 and 6 critical_count. The list of ids fixes that order, and a new parameter
    // placed before them shifts every index.
    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"alpha", "p_poor", "p_good", "criterion", "q_weight",
                                             "critical_count_1", "critical_count"}));
    EXPECT_EQ(s.params[3].default_value, ParamValue::choice("optimal"));
    EXPECT_TRUE(s.params[4].advanced);
    EXPECT_EQ(s.params[4].default_value, ParamValue::real(0.5));
    EXPECT_FALSE(s.params[5].required);
    EXPECT_TRUE(std::holds_alternative<ParamType::Integer>(s.params[6].param_type.kind));
    // An assertion and not an expectation, because the next lines index into the vector. The same
    // holds for the targets.
    ASSERT_EQ(s.size_axes.size(), 2u);
    EXPECT_EQ(s.size_axes[0].id, "participants");
    EXPECT_EQ(s.size_axes[1].id, "participants_stage_1");
    EXPECT_TRUE(s.groups.empty());
    ASSERT_EQ(s.targets.size(), 6u);
    EXPECT_TRUE(s.targets[1].available);
    EXPECT_TRUE(s.targets[2].reason->starts_with("a two-stage design is found"));
}

TEST(SimonTwoStage, TheSearchFindsWhatEveryDesignUpToFortyGives) {
    // Each setting must have its best design within 40 participants under all the criteria. The
    // method searches further than that, so agreement also shows that no larger design is
    // preferred.
    const std::vector<Setting> settings = {
        {0.05, 0.25, 0.1, 0.9}, {0.1, 0.3, 0.05, 0.85}, {0.7, 0.9, 0.05, 0.8},
        {0.05, 0.25, 0.05, 0.8}, {0.2, 0.4, 0.1, 0.9}};
    struct Criterion {
        std::string name;
        double q;
    };
    const std::vector<Criterion> criteria = {
        {"optimal", 0.5}, {"minimax", 0.5}, {"admissible", 0.3}, {"admissible", 0.6}};
    for (const Setting& s : settings) {
        // Enumerated once per setting and only scored again for each criterion, since the
        // enumeration is the costly part.
        const std::vector<Feasible> designs = every_design(s, 40);
        for (const Criterion& c : criteria) {
            const std::optional<Candidate> want = best_of(designs, c.name, c.q);
            // Guards the comparison: without a reference design the setting would prove nothing.
            ASSERT_TRUE(want) << s.p0 << " " << s.p1;
            const auto got = searched(rates_of(s, c.name, c.q), s);
            ASSERT_TRUE(got) << refusal_of(got);
            EXPECT_EQ(*got, *want) << s.p0 << " " << s.p1 << " " << c.name << " " << c.q << ": "
                                   << got->r1 << "/" << got->n1 << ", " << got->r << "/" << got->n;
        }
    }
}

TEST(SimonTwoStage, PassExampleOneAndTheWeightsAtTheEnds) {
    const Setting s{0.1, 0.25, 0.05, 0.8};
    struct Case {
        std::string criterion;
        double q;
        Candidate want;
    };
    // Each design reads n, n₁, r₁, r, so {43, 18, 2, 7} means 2/18 and then 7/43. The weight 1.0
    // must give the minimax design and 0.0 the optimal one, and an unknown criterion must act as
    // optimal.
    const std::vector<Case> cases = {
        {"minimax", 0.5, {40, 22, 2, 7}},   {"optimal", 0.5, {43, 18, 2, 7}},
        {"admissible", 0.6, {41, 15, 1, 7}}, {"admissible", 0.5, {42, 14, 1, 7}},
        {"admissible", 1.0, {40, 22, 2, 7}}, {"admissible", 0.0, {43, 18, 2, 7}},
        {"anything else", 0.5, {43, 18, 2, 7}}};
    for (const Case& c : cases) {
        const auto got = searched(rates_of(s, c.criterion, c.q), s);
        ASSERT_TRUE(got) << refusal_of(got);
        EXPECT_EQ(*got, c.want) << c.criterion << " " << c.q;
    }
}

// Calls the selection directly on a made-up frontier in which the maximum size rises while the
// expected size falls, so that a tie can be set up exactly.
TEST(SimonTwoStage, SelectKeepsTheSmallerMaximumOnATie) {
    const std::vector<simon_two_stage::Entry> frontier = {
        {{20, 10, 0, 3}, 14.0, 0.5}, {{22, 9, 0, 3}, 12.0, 0.6}, {{30, 8, 0, 4}, 11.0, 0.7}};
    // At q 0.5 the first two score 17 each.
    EXPECT_EQ(simon_two_stage::select(frontier, "admissible", 0.5).design.n, 20u);
    // At q 0.1 the scores are 14.6, 13.0 and 12.9, so the largest design wins by a narrow margin.
    EXPECT_EQ(simon_two_stage::select(frontier, "admissible", 0.1).design.n, 30u);
    EXPECT_EQ(simon_two_stage::select(frontier, "minimax", 0.5).design.n, 20u);
    EXPECT_EQ(simon_two_stage::select(frontier, "optimal", 0.5).design.n, 30u);
}

TEST(SimonTwoStage, FixedSizes) {
    const Setting s{0.05, 0.25, 0.1, 0.9};
    struct Case {
        double n;
        // Without a value the first-stage axis is left out of the inputs altogether, so the search
        // chooses n₁ itself.
        std::optional<double> n1;
    };
    // The published minimax size, one beyond the optimal's, and the optimal
    // design's sizes entered (24.4 rounds to 24).
    const std::vector<Case> cases = {{20, std::nullopt}, {30, std::nullopt}, {24.4, 9}};
    for (const Case& c : cases) {
        Inputs in = rates_of(s);
        in.sizes = {{"participants", c.n}};
        if (c.n1) in.sizes["participants_stage_1"] = *c.n1;
        const auto got = searched(in, s);
        ASSERT_TRUE(got) << refusal_of(got);
        // The reference gets the size rounded in the same way as an entered one, so 24.4 is
        // enumerated as n = 24.
        const std::uint64_t n = rounded_size(c.n);
        // 0 is the brute force's mark for a free first stage, not a size.
        const std::uint64_t n1 = c.n1 ? rounded_size(*c.n1) : 0;
        EXPECT_EQ(*got, *brute_force(s, "optimal", 0.5, n, n, n1)) << c.n;
    }
    Inputs minimax = rates_of(s);
    minimax.sizes = {{"participants", 20}};
    // A literal design as a second anchor, independent of the brute force. The criterion is still
    // optimal here: only the fixed size of 20 leads to this design.
    EXPECT_EQ(*searched(minimax, s), (Candidate{20, 13, 0, 2}));

    // A fixed first stage alone: every n up to it skipped, only that n₁ tried.
    Inputs first = rates_of(s);
    // Only n₁ is fixed, so the maximum size stays free and the reference runs over every n from 2
    // to 40.
    first.sizes = {{"participants_stage_1", 15}};
    const auto got = searched(first, s);
    ASSERT_TRUE(got) << refusal_of(got);
    EXPECT_EQ(got->n1, 15u);
    EXPECT_EQ(*got, *brute_force(s, "optimal", 0.5, 40, 2, 15));
}

TEST(SimonTwoStage, RefusalsOfTheSearch) {
    const Setting s{0.1, 0.25, 0.05, 0.8};
    struct Case {
        double n;
        std::string want;
    };
    // Beyond the cap, below the smallest design, saturated and not a number.
    const std::vector<Case> cases = {
        {600, "500"}, {1, "1"}, {1e30, "500"}, {-7, "0"}, {nan, "0"},
    };
    for (const Case& c : cases) {
        Inputs in = rates_of(s);
        in.sizes = {{"participants", c.n}};
        const auto d = method.design(in.context(at_level(0.05)), 0.8);
        ASSERT_FALSE(d) << c.n;
        // Looks at the kind before the text: the refusal has to be a NoSolution, and the null
        // check must come before its fields are read.
        const auto* none = std::get_if<ComputeError::NoSolution>(&d.error().kind);
        ASSERT_NE(none, nullptr) << c.n;
        EXPECT_EQ(none->target, "sample_size");
        EXPECT_EQ(none->detail, "no two-stage design with a maximum size up to " + c.want +
                                    " meets a type I error of 0.05 and a type II error of "
                                    "0.2 for p₀ 0.1 against p₁ 0.25");
    }
    // β is computed, 1 − power: the engine's number form, so that a power of
    // 0.8 reads 0.2 above and the largest power below 1 leaves a β that does
    // not read as zero.
    Inputs near_one = rates_of(s);
    near_one.sizes = {{"participants", 30}};
    // 1 − 1e-16 rounds to the largest double below 1, which is 1 − 2⁻⁵³. The β computed from it is
    // 1.11022e-16, still above zero, so the goal is accepted and the search itself fails.
    const auto tight = method.design(near_one.context(at_level(0.05)), 1 - 1e-16);
    ASSERT_FALSE(tight);
    const auto* far = std::get_if<ComputeError::NoSolution>(&tight.error().kind);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(far->detail,
              "no two-stage design with a maximum size up to 30 meets a type I error of 0.05 and "
              "a type II error of 1.11022e-16 for p₀ 0.1 against p₁ 0.25");
    // Both ends are excluded, and NaN has to be refused as well, although it compares false with
    // everything.
    for (const double goal : {1.0, 0.0, nan}) {
        EXPECT_EQ(refusal_of(method.design(rates_of(s).context(at_level(0.05)), goal)),
                  "power_target: the target power must lie strictly between 0 and 1");
    }
    // Equal rates leave nothing to detect. Only the first seven characters, the name of the
    // refused input, are compared, so the wording after it may change.
    Inputs bad = rates_of(s);
    bad.nums["p_good"] = 0.1;
    EXPECT_EQ(refusal_of(method.design(bad.context(at_level(0.05)), 0.8)).substr(0, 7), "p_good:");
}

TEST(SimonTwoStage, ACancelledRunStopsBeforeTheFirstSize) {
    // These rates have no design up to the cap of 500, so an ignored cancellation would show as
    // another refusal and not as a quick success.
    const Setting s{0.45, 0.5, 0.05, 0.8};
    const Inputs in = rates_of(s);
    int polls = 0;
    // The first three polls let the run go on and the fourth stops it. The context receives only a
    // pointer to this object, so it must outlive the call to design().
    const CancelCheck cancel = [&polls] { return ++polls > 3; };
    PowerContext ctx = in.context(at_level(0.05));
    ctx.cancel = &cancel;
    const auto d = method.design(ctx, 0.8);
    ASSERT_FALSE(d);
    EXPECT_EQ(d.error().kind_name(), "cancelled");
    // Exactly four: the run stops at the first poll that answers true and does not ask again.
    EXPECT_EQ(polls, 4);
}

// The arguments come stage by stage, n₁ and r₁ before n and r, unlike Candidate with its n, n₁,
// r₁, r. The rates are fixed at 0.1 and 0.25.
Inputs entered_design(double n1, double r1, double n, double r) {
    Inputs in = rates_of({0.1, 0.25, 0.05, 0.8});
    in.nums["critical_count_1"] = r1;
    in.nums["critical_count"] = r;
    in.sizes = {{"participants", n}, {"participants_stage_1", n1}};
    return in;
}

TEST(SimonTwoStage, AnEnteredDesignsPowerAndRows) {
    const Inputs in = entered_design(18, 2, 43, 7);
    const auto power = method.power(in.context(at_level(0.05)));
    ASSERT_TRUE(power) << refusal_of(power);
    EXPECT_NEAR(*power, 0.80033, 5e-6);
    // Power is one minus the probability of rejecting at p₁. The table is built for 43, the
    // largest number of participants the design needs.
    const double type_two = simon_two_stage::reject_probability(BinomTable(43, 0.25), 18, 2, 43, 7);
    EXPECT_NEAR(*power, 1 - type_two, 1e-14);

    const std::vector<DerivedExtra> rows = method.derived_extras(in.values(), in.sizes);
    std::vector<std::string> ids;
    for (const DerivedExtra& row : rows)
        ids.push_back(row.id);
    // The rows are read by index below, so this comparison of the ids in order gives each index
    // its meaning.
    EXPECT_EQ(ids, (std::vector<std::string>{"stage_2_size", "expected_size_null",
                                             "expected_size_alternative", "pet_null",
                                             "pet_alternative", "actual_alpha"}));
    // The second stage alone, 43 − 18.
    EXPECT_EQ(rows[0].value, 25);
    EXPECT_NEAR(rows[1].value, 24.66, 0.005);
    EXPECT_NEAR(rows[3].value, 0.7338, 5e-6);
    // The realised level lies below the nominal 0.05 because critical counts are whole numbers and
    // seldom use up the level exactly.
    EXPECT_NEAR(rows[5].value, 0.04802, 5e-6);
    // The rows at p₁ are rebuilt from the binomial distribution function instead of literals.
    // Weighting 18 by stopping and 43 by going on is the same sum as n₁ plus the expected second
    // stage.
    const double pet1 = dist::binom_cdf(2, 18, 0.25);
    EXPECT_NEAR(rows[4].value, pet1, 1e-14);
    EXPECT_NEAR(rows[2].value, 18 * pet1 + 43 * (1 - pet1), 1e-12);
}

TEST(SimonTwoStage, RefusalsOfAnEnteredDesign) {
    struct Case {
        Inputs in;
        std::string want;
    };
    Inputs no_count = entered_design(18, 2, 43, 7);
    // Erased and not set to NaN: an absent count and one that is not a number give different
    // refusals.
    no_count.nums.erase("critical_count");
    // Each case breaks one rule and keeps the others where it can: with r₁ = 19 the final count is
    // raised to 20, so that it is not the one refused. Negative numbers are expected with the
    // minus sign U+2212, not a hyphen.
    const std::vector<Case> cases = {
        {entered_design(43, 2, 43, 7),
         "participants_stage_1: the first stage (43) must be smaller than the maximum size (43)"},
        {entered_design(18, 19, 43, 20),
         "critical_count_1: the first-stage critical count 19 must lie between 0 and 18"},
        {entered_design(18, -1, 43, 7),
         "critical_count_1: the first-stage critical count \u22121 must lie between 0 and 18"},
        {entered_design(18, 3, 43, 2),
         "critical_count: the final critical count 2 must lie between the first-stage count 3 "
         "and 43"},
        {entered_design(18, 2, 43, 44),
         "critical_count: the final critical count 44 must lie between the first-stage count 2 "
         "and 43"},
        {entered_design(18, nan, 43, 7),
         "critical_count_1: a critical count must be a whole number"},
        {no_count, "missing critical_count"},
        {entered_design(0.4, 0, 43, 7), "participants_stage_1: at least 1 participant is required"},
        {entered_design(18, 2, 1.5, 7), "participants: at least 2 participants are required"},
        {entered_design(18, 2, 501, 7),
         "participants: the exact enumeration is carried to 500 participants; a phase II design "
         "of that order is not what these designs are for"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(refusal_of(method.power(c.in.context(at_level(0.05)))), c.want);
        // The derived rows have no way to report an error, so for the same inputs they must come
        // back empty.
        EXPECT_TRUE(method.derived_extras(c.in.values(), c.in.sizes).empty()) << c.want;
    }
}

TEST(SimonTwoStage, TheSentenceOfASolvedDesign) {
    ComputeRequest request;
    request.method_id = "phase2-simon-two-stage";
    request.target = InferenceTarget::sample_size;
    // The level is not set, so the sentence's "at most 0.05" also checks the default.
    request.values.set("p_poor", 0.1).set("p_good", 0.25).set("power_target", 0.8);
    const auto result = catalogue_checks::facade().compute(request);
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_EQ(result->size.analysed("participants"), 43);
    EXPECT_EQ(result->size.analysed("participants_stage_1"), 18);
    // The text is cut off right after "(realised ", which leaves the digits of the realised level
    // out of this check.
    EXPECT_TRUE(result->justification.starts_with(
        "A two-stage single-arm phase II design, Simon's optimal design (the smallest expected "
        "size under p₀), treats 18 participants in the first stage and 43 in all: the treatment "
        "is rejected after the first stage if 2 or fewer of the 18 respond, and at the end if 7 "
        "or fewer of the 43 respond. It accepts a treatment whose true response rate is 0.25 "
        "with 80.0% power and one whose rate is 0.1 with probability at most 0.05 (realised "))
        << result->justification;
    // The two figures agree with each other: 18 + (1 − 0.733796) × 25 = 24.6551. The closing words
    // "The target power" show that compute() adds text after the method's own sentence.
    EXPECT_NE(result->justification.find(
                  "the one-sided type I error; the expected size under p₀ is 24.6551 and the "
                  "probability of stopping after the first stage 0.733796; every probability is "
                  "an exact binomial calculation (Simon 1989). The target power"),
              std::string::npos)
        << result->justification;

    // The same request is used again with only the weight and the criterion changed. At 0.6 the
    // design is the one with a first stage of 15.
    request.values.set("q_weight", 0.6);
    example::choose(request.values, "criterion", "admissible");
    const auto admissible = catalogue_checks::facade().compute(request);
    ASSERT_TRUE(admissible) << admissible.error().text();
    EXPECT_NE(admissible->justification.find(
                  "an admissible design in Vare et al.'s sense at a weight of 0.6 on the maximum "
                  "size, treats 15 participants"),
              std::string::npos)
        << admissible->justification;
}

TEST(SimonTwoStage, TheSentenceWithoutRowsAndWithRecruitment) {
    CanonicalSet values;
    values.nums = {{"p_poor", 0.1}, {"p_good", 0.25}, {"alpha", 0.05}};
    // 43 analysed and 48 recruited. The first stage needs both of its components as well, since
    // the recruited clause is written only when both recruited counts exist.
    DesignSize size = contract_inputs::solved("participants", 43, 48);
    size.components.push_back({"participants_stage_1", SizeStage::analysed, 18, 18, true});
    size.components.push_back({"participants_stage_1", SizeStage::recruited, 20, 20, true});
    const IdMap<std::string> choices{{"criterion", "minimax"}};
    const IdMap<std::string> variants;
    // The criterion found the design solved for.
    const Reported reported{Selection{variants, choices}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(method.justification(values, size, reported, 0.80319),
              "A two-stage single-arm phase II design, Simon's minimax design (the smallest "
              "maximum size), treats 18 participants in the first stage and 43 in all (20 and 48 "
              "recruited after dropout inflation): the treatment is rejected after the first "
              "stage if ? or fewer of the 18 respond, and at the end if ? or fewer of the 43 "
              "respond. It accepts a treatment whose true response rate is 0.25 with 80.3% power "
              "and one whose rate is 0.1 with probability at most 0.05, the one-sided type I "
              "error; every probability is an exact binomial calculation (Simon 1989).");
    // A design entered for its power was found by no criterion.
    const Reported entered{Selection{variants, choices}, {}, InferenceTarget::power};
    EXPECT_TRUE(method.justification(values, size, entered, 0.80319)
                    .starts_with("A two-stage single-arm phase II design, as entered, treats 18 "));
}

TEST(SimonTwoStage, EveryTextHasItsFrenchForm) {
    // The language holds for as long as this object lives, so it has to be a named variable; a
    // temporary would end before the first text is rendered.
    const auto guard = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
    ComputeRequest request;
    request.method_id = "phase2-simon-two-stage";
    request.target = InferenceTarget::sample_size;
    request.values.set("p_poor", 0.1).set("p_good", 0.25).set("q_weight", 0.6);
    example::choose(request.values, "criterion", "admissible");
    const auto result = catalogue_checks::facade().compute(request);
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_TRUE(result->justification.starts_with("Un plan de phase II à un bras en deux étapes"))
        << result->justification;
    // This is the first-stage size: 600 exceeds the maximum of 43 and is refused, while 18 is a
    // valid design. The results are dropped because the calls matter only for the texts they
    // render, here also the refusal of a target power of 1.
    for (const double n : {600.0, 18.0}) {
        Inputs in = entered_design(n, 2, 43, 7);
        (void)method.power(in.context(at_level(0.05)));
        (void)method.design(in.context(at_level(0.05)), 1.0);
    }
    // A maximum size beyond the cap, to render the text for a search that finds no design.
    Inputs none = rates_of({0.1, 0.25, 0.05, 0.8});
    none.sizes = {{"participants", 600}};
    (void)method.design(none.context(at_level(0.05)), 0.8);
    // A first-stage count above n₁ and then a final count below r₁, so that both critical-count
    // refusals are rendered.
    Inputs off = entered_design(18, 19, 43, 20);
    (void)method.power(off.context(at_level(0.05)));
    off = entered_design(18, 3, 43, 2);
    (void)method.power(off.context(at_level(0.05)));
    // Stands last, after the calls above have rendered their texts, so that those texts are
    // covered too.
    french_texts::expect_no_missing_keys(method);
    french_texts::expect_no_missing_keys("methods.phase2");
}

TEST(SimonTwoStage, PublishedExamplesReproduce) {
    catalogue_checks::expect_examples_reproduced("phase2-simon-two-stage", 210);
}

}  // namespace
}  // namespace sorvelt::phase2
