// The discoveries wrapper around a method whose power is a known function of
// the level each test runs at: the fixed point's three steps, its failures
// and cost, the ceiling, the few-discoveries warning, the derived rows, the
// sentence and the references.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "core/contract/forwarding_method.hpp"
#include "core/i18n/lang.hpp"
#include "core/json/number_text.hpp"
#include "modifiers/discoveries.hpp"

namespace sorvelt::modifiers {
namespace {

// q 0.05, m 1000, m₁ 10.
constexpr double f = 0.000531632110579479;
// Serves in two ways: as a power or ceiling that is no number, and in a table of cases as the mark
// for an expected refusal.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Its power is at_level(α, context); every level it is asked at is kept.
class LevelKernel final : public Method {
public:
    using AtLevel = std::function<std::expected<double, ComputeError>(double, const PowerContext&)>;
    // Receives the level and the whole context, so a case can let the power depend on the effect
    // or the frame as well.
    AtLevel at_level;
    // The ceiling at a level; none when empty or when it answers none.
    std::function<std::optional<double>(double)> ceiling;
    // Mutable because power() is const. The levels stay in the order asked, repeats included,
    // which lets the tests check the solver's order and cost.
    mutable std::vector<double> levels;

    explicit LevelKernel(AtLevel power) : at_level(std::move(power)) {}

    std::string_view id() const override { return "level-kernel"; }
    MethodMeta metadata() const override { return {}; }
    ParameterSchema schema() const override { return {}; }
    std::span<const std::string_view> admitted_modifiers() const override { return {}; }
    std::string_view effect_param() const override { return "difference"; }
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override {
        // The level is recorded before the power is computed, so an evaluation that fails is
        // counted too.
        levels.push_back(ctx.analysis.alpha);
        return at_level(ctx.analysis.alpha, ctx);
    }
    std::optional<SizeNote> power_ceiling(const PowerContext& ctx,
                                          std::string_view) const override {
        // Calling an empty std::function throws, so a kernel without a ceiling has to answer
        // before the call.
        if (!ceiling) return std::nullopt;
        // A ceiling asked for is not added to the levels, which keeps calls for the power and
        // calls for the ceiling apart.
        const std::optional<double> value = ceiling(ctx.analysis.alpha);
        if (!value) return std::nullopt;
        return SizeNote{"the wrapped method's reason", *value};
    }
    std::vector<Warning> warnings(const PowerContext&) const override {
        // This and the method's own row, reference and sentence are recognisable markers: they
        // show whether the wrapper keeps what the method gives and where it puts its own.
        return {Warning::general("own", "the method's own remark")};
    }
    std::vector<DerivedExtra> derived_extras(const Values&, const IdMap<double>&) const override {
        return {{"own_row", "The method's own row", 1}};
    }
    std::vector<Reference> references() const override { return {{"own2020", "Own 2020."}}; }
    std::vector<Fixture> fixtures() const override { return {}; }
    std::string justification(const CanonicalSet& values, const DesignSize&, const Reported&,
                              double) const override {
        // Prints the level found among the values and not the one in an analysis, which shows what
        // level the wrapper hands to the method's sentence.
        return "at the level " + json::shortest_positional(values.nums.at("alpha"));
    }
};

LevelKernel::AtLevel constant(double power) {
    return [power](double, const PowerContext&) { return power; };
}

// The wrapper takes ownership of a method, while the tests need to read the kernel's levels
// afterwards. The forwarding method is what it owns; the kernel is only referred to and must
// outlive the wrapper.
Discoveries wrapped(const Method& kernel, double effect_scale = 1, Analysis analysis = {}) {
    return Discoveries({analysis, 0.05, 1000, 10, f, effect_scale},
                       std::make_unique<ForwardingMethod>(kernel));
}

// What a power context borrows.
struct Inputs {
    // An effect of 1 makes dilution easy to follow: under an effect scale of 0.5 the method sees
    // 0.5.
    IdMap<double> nums{{"difference", 1.0}};
    IdMap<std::string> choices;
    IdMap<std::vector<double>> vectors;
    IdMap<double> sizes{{"n", 20.0}};
    Analysis analysis;
    const CancelCheck* cancel = nullptr;

    // The context refers to these members, so the object must live as long as the context. A
    // temporary is enough when both are used within one full expression.
    PowerContext context() const {
        return {nums, choices, vectors, sizes, analysis, nullptr, cancel};
    }
    Values values() const { return {nums, vectors, Selection{choices, choices}}; }
};

// The solution sought is the π with P(f·π) = π, where P is the wrapped power. Each case has a P
// for which that π is known.
TEST(Discoveries, TheAveragePowerOfKnownPowerFunctions) {
    struct Case {
        std::string name;
        LevelKernel::AtLevel power;
        double expected;
    };
    // For the square root, π = 0.5·√π gives √π = 0.5 and so 0.25. The saturating case solves π = 1
    // − exp(−3π), whose root above zero is 0.9405. A flat power is its own solution.
    const std::vector<Case> cases = {
        {"flat", constant(0.29), 0.29},
        {"square root", [](double a, const PowerContext&) { return 0.5 * std::sqrt(a / f); },
         0.25},
        {"saturating",
         [](double a, const PowerContext&) { return 1 - std::exp(-3 * a / f); },
         0.940479790707359631},
        {"certain at f", constant(1), 1},
        {"never", constant(0), 0},
        // P(f·10⁻⁹) = 0.5·10⁻⁹: only the trivial fixed point.
        {"too shallow", [](double a, const PowerContext&) { return 0.5 * a / f; }, 0},
        {"on the floor", constant(1e-9), 1e-9},
    };
    for (const Case& c : cases) {
        const LevelKernel kernel(c.power);
        const Inputs in;
        const auto pi = wrapped(kernel).power(in.context());
        ASSERT_TRUE(pi.has_value()) << c.name << ": " << pi.error().text();
        // The tolerance is relative to the expected value, so where 0 is expected the answer must
        // be exactly 0.
        EXPECT_NEAR(*pi, c.expected, 1e-9 * c.expected) << c.name;
        // The level at π = 1 first, then at π = 10⁻⁹; no level is asked twice,
        // so a solve costs two evaluations and one per iteration.
        ASSERT_FALSE(kernel.levels.empty()) << c.name;
        EXPECT_EQ(kernel.levels[0], f) << c.name;
        // A solve may end at its first level, for instance when the power at f is 1 and π = 1 is
        // already the solution, so a second level is checked only if there was one.
        if (kernel.levels.size() > 1) {
            EXPECT_EQ(kernel.levels[1], f * 1e-9) << c.name;
        }
        // A set drops repeats, so equal sizes mean that no level was asked twice.
        EXPECT_EQ(std::set<double>(kernel.levels.begin(), kernel.levels.end()).size(),
                  kernel.levels.size())
            << c.name;
        // The bound allows the two ends and up to 200 iterations between them.
        EXPECT_LE(kernel.levels.size(), 2u + 200) << c.name;
    }
    // Pins the natural logarithm of 10⁻⁹, the lowest average power tried.
    EXPECT_DOUBLE_EQ(std::log(1e-9), -20.72326583694641);
}

TEST(Discoveries, APowerThatIsNotAFiniteNumberIsNoSolution) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        std::string name;
        LevelKernel::AtLevel power;
    };
    // The cases put the bad value at each stage of the solve. The thresholds at f·10⁻⁶ and 0.9·f
    // separate the stages: in the last case both ends still give 0.5, and only a level between
    // them gives NaN.
    const std::vector<Case> cases = {
        {"at f", constant(nan)},
        {"infinite at f", constant(inf)},
        {"at f·10⁻⁹", [](double a, const PowerContext&) { return a < f * 1e-6 ? nan : 0.5; }},
        {"inside the bracket",
         [](double a, const PowerContext&) { return a < f * 0.9 && a > f * 1e-6 ? nan : 0.5; }},
    };
    for (const Case& c : cases) {
        const LevelKernel kernel(c.power);
        const auto pi = wrapped(kernel).power(Inputs{}.context());
        // The value is streamed only when the assertion fails, which is when there is one to read.
        ASSERT_FALSE(pi.has_value()) << c.name << " gave " << *pi;
        // get_if answers null for any other kind of error, so the check below also shows which
        // kind was returned.
        const auto* none = std::get_if<ComputeError::NoSolution>(&pi.error().kind);
        ASSERT_NE(none, nullptr) << c.name << ": " << pi.error().text();
        EXPECT_EQ(none->target, "power") << c.name;
        // A power that is not a number is not printed as one.
        EXPECT_TRUE(none->detail.starts_with(
            "method `level-kernel` produced no finite number for the power at these inputs"))
            << c.name << ": " << none->detail;
    }

    // The wrapped method's own refusal comes back as it is.
    const ComputeError refused = ComputeError::invalid_parameter("sd", "must be positive");
    // The refusal is an error the method chose to give, unlike a power that is no number, and must
    // not be turned into a missing solution.
    const LevelKernel refusing([&](double, const PowerContext&) -> std::expected<double, ComputeError> {
        return std::unexpected(refused);
    });
    EXPECT_EQ(wrapped(refusing).power(Inputs{}.context()).error(), refused);
}

// A factor of 1e-10 (q 0.01 and one feature with the effect among 10⁸)
// would put the bracket's lower end at a level of 1e-19, where no critical
// value can be computed. The bracket starts instead at the least level that
// leaves one, 2⁻⁵⁰: an average power above the π it implies is found there
// and no level below it is asked; one below it, and a factor itself below
// 2⁻⁵⁰, are refused with the settings, not answered 0 nor as a level of
// alpha the user never entered.
TEST(Discoveries, ALevelTooSmallForCriticalValuesIsNeverAsked) {
    // The refusal is compared word for word below, so the language has to be fixed.
    const i18n::Scope english(i18n::Lang::En);
    // 2⁻⁵⁰ is about 8.88178e-16, the figure the refusal quotes.
    const double least_level = std::ldexp(1.0, -50);
    struct Case {
        const char* name;
        double factor;
        LevelKernel::AtLevel power;
        double expected;  // NaN: refused
        const char* least;
    };
    // With a factor of 1e-10 the least π is 8.88e-16 / 1e-10 = 0.00000888. A power of 0.5·π stays
    // below π there and is refused. With a factor of 1e-17 even π = 1 gives too small a level, so
    // the bound quoted is 1.
    const Case cases[] = {
        {"found", 1e-10, constant(0.5), 0.5, nullptr},
        {"saturating", 1e-10,
         [](double a, const PowerContext&) { return 1 - std::exp(-3 * a / 1e-10); },
         0.940479790707359631, nullptr},
        {"below the least power", 1e-10,
         [](double a, const PowerContext&) { return 0.5 * a / 1e-10; }, nan, "0.00000888"},
        {"a factor below the least level", 1e-17, constant(0.5), nan, "1"},
    };
    for (const Case& c : cases) {
        const LevelKernel kernel(c.power);
        const Discoveries tiny({Analysis{}, 0.01, 1e8, 1, c.factor, 1},
                               std::make_unique<ForwardingMethod>(kernel));
        const auto pi = tiny.power(Inputs{}.context());
        // Checked before the outcome, so it covers refused cases as well; a solve that asks for no
        // level passes it.
        for (const double level : kernel.levels)
            EXPECT_GE(level, least_level) << c.name;
        // The expected value has to be tested with isnan, as a comparison with nan is false even
        // for nan itself.
        if (!std::isnan(c.expected)) {
            ASSERT_TRUE(pi.has_value()) << c.name << ": " << pi.error().text();
            EXPECT_NEAR(*pi, c.expected, 1e-9 * c.expected) << c.name;
            continue;
        }
        ASSERT_FALSE(pi.has_value()) << c.name << " gave " << *pi;
        const auto* none = std::get_if<ComputeError::NoSolution>(&pi.error().kind);
        ASSERT_NE(none, nullptr) << c.name << ": " << pi.error().text();
        EXPECT_EQ(none->detail,
                  std::string("the average power at a false-discovery rate of 0.01 with "
                              "100000000 features tested, 1 of them with the effect, is below ") +
                      c.least +
                      " if it is not 0: each test would run at a level below "
                      "8.88178e-16, where no critical value can be computed. Test "
                      "fewer features, or allow a larger false-discovery rate")
            << c.name;
    }
}

TEST(Discoveries, ACancelledRunStopsBeforeTheNextEvaluation) {
    const LevelKernel kernel([](double a, const PowerContext&) { return 1 - std::exp(-3 * a / f); });
    // The check reads the kernel's own record, so it turns true as soon as the third level has
    // been asked, with no timing involved.
    const CancelCheck after_three = [&kernel] { return kernel.levels.size() >= 3; };
    Inputs in;
    // The context carries only a pointer to the check, so the check must stay alive until the
    // solve returns.
    in.cancel = &after_three;
    const auto pi = wrapped(kernel).power(in.context());
    ASSERT_FALSE(pi.has_value());
    EXPECT_EQ(pi.error(), ComputeError::cancelled());
    // Exactly three: a fourth would mean the check came after an evaluation and not before it, and
    // fewer would mean the run stopped for another reason.
    EXPECT_EQ(kernel.levels.size(), 3u);
}

TEST(Discoveries, TheCeilingIsTheFixedPointOfTheWrappedCeiling) {
    struct Case {
        std::string name;
        std::function<std::optional<double>(double)> ceiling;
        std::optional<double> expected;
    };
    // The ceiling is solved as the power is, with the wrapped ceiling in its place, so 0.5·√(α/f)
    // again gives 0.25. A ceiling that is no number yields no note, not an error.
    const std::vector<Case> cases = {
        {"none", nullptr, std::nullopt},
        {"flat", [](double) { return 0.29; }, 0.29},
        {"square root", [](double a) { return 0.5 * std::sqrt(a / f); }, 0.25},
        // None at the lowest level counts as a ceiling of 1 there.
        {"none at the floor",
         [](double a) {
             return a < f * 1e-6 ? std::nullopt : std::optional(0.5 * std::sqrt(a / f));
         },
         0.25},
        {"zero", [](double) { return 0.0; }, 0},
        {"not a number", [](double) { return nan; }, std::nullopt},
    };
    for (const Case& c : cases) {
        // The power is a plain 0.5 in each case, so an answer of 0.29 or 0.25 can only come from
        // the ceiling.
        LevelKernel kernel(constant(0.5));
        kernel.ceiling = c.ceiling;
        const auto note = wrapped(kernel).power_ceiling(Inputs{}.context(), "n");
        ASSERT_EQ(note.has_value(), c.expected.has_value()) << c.name;
        if (!note) continue;
        // The value is the wrapper's but the reason stays the method's.
        EXPECT_EQ(note->message, "the wrapped method's reason") << c.name;
        EXPECT_NEAR(note->value, *c.expected, 1e-9 * *c.expected) << c.name;
        // No level is recorded, so finding the ceiling costs no evaluation of the power.
        EXPECT_TRUE(kernel.levels.empty()) << c.name;
    }
}

TEST(Discoveries, FewerThanThreeExpectedDiscoveriesAreWarnedOf) {
    // The effect as the engine lends warnings: entered, to be diluted by the
    // wrapper's own effect scale.
    const auto by_effect = [](double a, const PowerContext& ctx) {
        (void)a;
        // The effect in the context is 1, so a scale of 0.5 gives a power of 0.3 × 0.5 = 0.15 and
        // 10 × 0.15 = 1.5 expected discoveries.
        return 0.3 * ctx.nums.at("difference");
    };
    struct Case {
        std::string name;
        LevelKernel::AtLevel power;
        double effect_scale;
        std::optional<std::string> expected;
    };
    // With 10 features that have the effect, powers of 0.29 and 0.3 lie on either side of the
    // limit, and exactly 3 brings no warning. Neither does an expectation of 0 or a solve that
    // fails; the method's own remark is kept in both.
    const std::vector<Case> cases = {
        {"2.9 expected", constant(0.29), 1, "2.9"},
        {"3 expected", constant(0.3), 1, std::nullopt},
        {"none expected", constant(0), 1, std::nullopt},
        {"diluted to 1.5", by_effect, 0.5, "1.5"},
        {"no fixed point", constant(nan), 1, std::nullopt},
    };
    for (const Case& c : cases) {
        const LevelKernel kernel(c.power);
        const std::vector<Warning> warnings =
            wrapped(kernel, c.effect_scale).warnings(Inputs{}.context());
        ASSERT_FALSE(warnings.empty()) << c.name;
        EXPECT_EQ(warnings[0].code, "own") << c.name;
        // The exact count also catches a warning given twice, and it makes reading the second one
        // below valid.
        ASSERT_EQ(warnings.size(), c.expected ? 2u : 1u) << c.name;
        if (!c.expected) continue;
        EXPECT_EQ(warnings[1].code, "fdr_few_discoveries");
        EXPECT_EQ(warnings[1].param_id, std::nullopt);
        EXPECT_EQ(warnings[1].message,
                  "Fewer than 3 true discoveries are expected (" + *c.expected +
                      "). Vare's relation describes Benjamini–Hochberg's procedure on average; "
                      "with this few, the procedure's realised threshold is ruled by chance, "
                      "simulation of it gives average powers up to 0.1 away from the one "
                      "reported, and many studies of this design would discover nothing at all.");
    }
}

TEST(Discoveries, FourRowsFollowTheWrappedMethodsRows) {
    const LevelKernel kernel(constant(0.5));
    const Inputs in;
    const std::vector<DerivedExtra> rows = wrapped(kernel).derived_extras(in.values(), in.sizes);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].id, "own_row");
    // Traced at π = 0.5: each test runs at f × 0.5, 10 × 0.5 = 5 true discoveries are expected,
    // with 5 × 0.05 / 0.95 = 0.263 false ones beside them, and all ten are found with probability
    // 0.5¹⁰, about 0.001.
    const std::vector<std::pair<std::string, double>> expected = {
        {"fdr_level_per_test", f * 0.5},
        {"fdr_expected_true_discoveries", 5},
        {"fdr_expected_false_discoveries", 5 * 0.05 / 0.95},
        {"fdr_probability_all_detected", std::pow(0.5, 10)},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The offset of one skips the method's own row, which comes first.
        EXPECT_EQ(rows[i + 1].id, expected[i].first);
        EXPECT_NEAR(rows[i + 1].value, expected[i].second, 1e-9 * expected[i].second)
            << expected[i].first;
    }
    EXPECT_EQ(rows[1].label, "Level each test is expected to run at (Benjamini–Hochberg)");
    EXPECT_EQ(rows[4].label,
              "Probability every feature with an effect is discovered (if the tests were "
              "independent)");

    // π afresh: the effect diluted by the stored scale, under the stored
    // analysis rather than any level among the values.
    const LevelKernel framed([](double, const PowerContext& ctx) {
        // The factor depends on the frame, so the result shows whether the stored analysis reached
        // the method.
        const bool one_sided = ctx.analysis.frame.kind == FrameKind::superiority_margin;
        return (one_sided ? 0.6 : 0.2) * ctx.nums.at("difference");
    });
    const auto diluted = wrapped(framed, 0.5, Analysis{Frame::superiority(0.1), 0.5})
                             .derived_extras(in.values(), in.sizes);
    ASSERT_EQ(diluted.size(), 5u);
    // 0.6 × 0.5 = 0.3, and 10 × 0.3 = 3 true discoveries. Losing the frame would give 0.2 × 0.5
    // and so 1; losing the scale would give 0.6 and so 6.
    EXPECT_NEAR(diluted[2].value, 3, 3e-9);

    const LevelKernel failing(constant(nan));
    // Without a solution the four rows are left out and the method's own row stays, as this call
    // has no way to return an error.
    EXPECT_EQ(wrapped(failing).derived_extras(in.values(), in.sizes).size(), 1u);
}

TEST(Discoveries, TheSentenceQuotesTheLevelPerTestAndTheWorksFollow) {
    const LevelKernel kernel(constant(0.5));
    CanonicalSet values;
    // Entered as 0.05 so that the sentence can show it was replaced: the method must be given f ×
    // 0.5, about 0.000266, as its level.
    values.nums["alpha"] = 0.05;
    const std::vector<AssumptionRow> rows;
    const IdMap<std::string> none;
    const Reported reported{Selection{none, none}, rows};
    EXPECT_EQ(wrapped(kernel).justification(values, DesignSize{}, reported, 0.5),
              "at the level " + json::shortest_positional(f * 0.5));

    std::vector<std::string> keys;
    for (const Reference& r : wrapped(kernel).references())
        keys.push_back(r.key);
    // The method's own work leads, and the order of the rest is fixed as well, since the whole
    // list is compared.
    EXPECT_EQ(keys, (std::vector<std::string>{"own2020", "benjamini1995", "vare2005", "ruda2017",
                                              "pass615"}));
}

}  // namespace
}  // namespace sorvelt::modifiers
