// The values a form shows while it is filled in: the other variants of each
// group and the method's derived quantities, with every failure after the
// canonical values passed over, where a computation would stop.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/engine/derived_values.hpp"
#include "core/engine/tests/run_kernel.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt::engine {
namespace {

using testing::Scenario;

std::expected<std::vector<AssumptionRow>, ComputeError> derived(const Scenario& s) {
    return derived_pass(s.kernel, s.modifiers, s.schema(), s.values);
}

AssumptionRow derived_row(std::string id, std::string label, double value, std::string display) {
    return AssumptionRow{std::move(id), std::move(label), value, std::move(display),
                         std::nullopt, ParamRole::derived, ParamSource::kernel()};
}

// Two means entered: 1.3 against 1.25.
Scenario two_means() {
    Scenario s;
    s.values.set("mean_treatment", 1.3).set("mean_control", 1.25).set("sd", 0.1);
    s.values.select_variant("effect", "means");
    return s;
}

TEST(DerivedPass, ShowsTheOtherVariantsOfAGroupOnly) {
    const i18n::Scope english(i18n::Lang::En);
    // The means chosen: only the difference they amount to.
    const auto from_means = derived(two_means());
    ASSERT_TRUE(from_means.has_value());
    EXPECT_EQ(*from_means, (std::vector<AssumptionRow>{derived_row(
                               "difference", "Difference in means", 1.3 - 1.25, "0.05")}));

    // The difference chosen: the means only when the method can express them,
    // from a control mean it reads. One entered for the means, which are not
    // chosen, is not read; the schema's default is.
    Scenario difference = testing::ruda();
    EXPECT_EQ(*derived(difference), std::vector<AssumptionRow>{});
    difference.values.set("mean_control", 2.0);
    EXPECT_EQ(*derived(difference), std::vector<AssumptionRow>{});
    difference.values.values.erase("mean_control");
    for (ParamSpec& p : difference.kernel.declared.params)
        if (p.id == "mean_control") p.default_value = ParamValue::real(2.0);
    EXPECT_EQ(*derived(difference),
              (std::vector<AssumptionRow>{
                  derived_row("mean_treatment", "Treatment mean", 2.05, "2.05"),
                  derived_row("mean_control", "Control mean", 2.0, "2")}));
}

TEST(DerivedPass, ShowsNothingOfAGroupTheSettingsLeaveUnused) {
    const i18n::Scope english(i18n::Lang::En);
    // The control mean left empty, for the method to derive.
    Scenario s = two_means();
    s.values.values.erase("mean_control");
    ParamSpec route = ParamSpec::real("route", "Route", "", Dimension::dimensionless, Bounds{});
    route.param_type = ParamType{ParamType::Choice{
        {ChoiceOption::make("formula", "Formula", ""), ChoiceOption::make("drawn", "Drawn", "")}}};
    route.unit_choices.clear();
    route.default_unit.reset();
    s.kernel.declared.params.push_back(std::move(route).with_default(ParamValue::choice("formula")));
    for (ParamSpec& p : s.kernel.declared.params)
        if (p.group) p = std::move(p).used_only_when("route", {"formula"});
    // The method derives the control mean under the formula, and a treatment
    // mean of its own under the other route.
    s.kernel.derived_fn = [](const Values& values, const IdMap<double>&) {
        const bool formula = values.choice("route", "formula") == "formula";
        return std::vector<DerivedExtra>{
            formula ? DerivedExtra{"mean_control", "Control mean", 1.25}
                    : DerivedExtra{"mean_treatment", "Treatment mean drawn", 1.4},
            {"total", "Total", 2}};
    };
    const auto ids = [&] {
        std::vector<std::string> out;
        const auto rows = derived(s);
        EXPECT_TRUE(rows.has_value()) << rows.error().text();
        if (rows) {
            for (const AssumptionRow& row : *rows) out.push_back(row.param_id);
        }
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<std::string>{"mean_control", "total"}));
    // The group's entries and spellings are not read; what the method
    // derives is shown, under the id of an entry not read as well.
    s.values.values.insert_or_assign("route", ParamValue::choice("drawn"));
    EXPECT_EQ(ids(), (std::vector<std::string>{"mean_treatment", "total"}));
}

// A quantity the method derives under the id of a field that has a value
// (entered, or its default) or of a group's row keeps that value, as in a
// result's assumption table: a field the user filled in shows no derived
// value under it, which would read as though the entry were derived.
TEST(DerivedPass, ShowsNoDerivedQuantityUnderAFieldThatHasAValue) {
    const i18n::Scope english(i18n::Lang::En);
    Scenario s = two_means();
    s.values.set("n", 10);
    for (ParamSpec& p : s.kernel.declared.params)
        if (p.id == "sd") p.default_value = ParamValue::real(0.1);
    s.values.values.erase("sd");
    s.kernel.derived_fn = [](const Values&, const IdMap<double>& sizes) {
        return std::vector<DerivedExtra>{{"mean_control", "Control mean at this size", 9},
                                         {"difference", "Difference at this size", 7},
                                         {"sd", "Spread at this size", 0.2},
                                         {"n", "Size", sizes.at("n")},
                                         {"total", "Total", 2 * sizes.at("n")}};
    };
    EXPECT_EQ(*derived(s), (std::vector<AssumptionRow>{
                               derived_row("difference", "Difference in means", 1.3 - 1.25, "0.05"),
                               derived_row("total", "Total", 20, "20")}));
}

// A form that has been through other targets holds values the answer under
// its own does not read: the size a size target searches, the effect the
// detectable effect solves for, a goal of another target. What is derived
// from them would contradict the answer, and is not shown, however the
// method derives it: from what it holds, only with every input at hand, or
// with a stand-in of its own for a value it lacks (the form's very value).
// Without a target every value is read.
TEST(DerivedPass, ShowsOnlyWhatTheValuesTheAnswerUnderTheTargetReadsGive) {
    const i18n::Scope english(i18n::Lang::En);
    using Derive = std::function<std::vector<DerivedExtra>(const Values&, const IdMap<double>&)>;
    // The total at the size, the effect's shift at it, and the goal.
    const auto quantities = [](double d, double n, double goal) {
        return std::vector<DerivedExtra>{
            {"total", "Total", 2 * n}, {"shift", "Shift at this size", d * std::sqrt(n)}, {"goal", "Goal", goal}};
    };
    const Derive from_what_it_holds = [](const Values& values, const IdMap<double>& sizes) {
        std::vector<DerivedExtra> out;
        const auto n = sizes.find("n");
        if (n != sizes.end()) out.push_back({"total", "Total", 2 * n->second});
        if (const auto d = values.num("difference"); d && n != sizes.end())
            out.push_back({"shift", "Shift at this size", *d * std::sqrt(n->second)});
        if (const auto goal = values.num("power_target")) out.push_back({"goal", "Goal", *goal});
        return out;
    };
    const Derive all_or_nothing = [quantities](const Values& values, const IdMap<double>& sizes) {
        const auto d = values.num("difference");
        const auto goal = values.num("power_target");
        const auto n = sizes.find("n");
        if (!d || !goal || n == sizes.end()) return std::vector<DerivedExtra>{};
        return quantities(*d, n->second, *goal);
    };
    const Derive with_stand_ins = [quantities](const Values& values, const IdMap<double>& sizes) {
        const auto n = sizes.find("n");
        return quantities(values.num("difference").value_or(0.05), n != sizes.end() ? n->second : 10,
                          values.num("power_target").value_or(0.9));
    };
    using enum InferenceTarget;
    using Ids = std::vector<std::string>;
    struct Case {
        const char* derived;
        const Derive* derive;
        std::optional<InferenceTarget> target;
        Ids shown;
    };
    const Case cases[] = {
        {"from what it holds", &from_what_it_holds, std::nullopt, {"difference", "total", "shift", "goal"}},
        {"from what it holds", &from_what_it_holds, sample_size, {"difference", "goal"}},
        {"from what it holds", &from_what_it_holds, power, {"difference", "total", "shift"}},
        {"from what it holds", &from_what_it_holds, detectable_effect, {"total", "goal"}},
        {"from what it holds", &from_what_it_holds, precision, {"difference"}},
        {"all or nothing", &all_or_nothing, std::nullopt, {"difference", "total", "shift", "goal"}},
        {"all or nothing", &all_or_nothing, sample_size, {"difference", "goal"}},
        {"all or nothing", &all_or_nothing, power, {"difference", "total", "shift"}},
        {"all or nothing", &all_or_nothing, detectable_effect, {"total", "goal"}},
        {"with stand-ins", &with_stand_ins, sample_size, {"difference", "goal"}},
        {"with stand-ins", &with_stand_ins, power, {"difference", "total", "shift"}},
        {"with stand-ins", &with_stand_ins, detectable_effect, {"total", "goal"}},
    };
    for (const Case& c : cases) {
        // The stand-ins are the form's values: a difference of 0.05, the
        // size 10 and the goal 0.9.
        Scenario s = two_means();
        s.values.set("n", 10).set("power_target", 0.9);
        s.kernel.derived_fn = *c.derive;
        Ids shown;
        const auto rows = derived_pass(s.kernel, s.modifiers, s.schema(), s.values, c.target);
        ASSERT_TRUE(rows.has_value()) << rows.error().text();
        for (const AssumptionRow& row : *rows) shown.push_back(row.param_id);
        EXPECT_EQ(shown, c.shown) << c.derived << ", " << (c.target ? target_name(*c.target) : "no target");
    }
}

TEST(DerivedPass, GroupRowsComeBeforeTheDerivedQuantitiesInTheFormsLanguage) {
    Scenario s = two_means();
    s.kernel.derived_fn = [](const Values&, const IdMap<double>& sizes) {
        return std::vector<DerivedExtra>{{"total", "Total", 2 * sizes.at("n")},
                                         {"fdr_level_per_test", "Level per test", 0.0000123}};
    };
    s.values.set("n", 1200);
    const i18n::Scope french(i18n::Lang::Fr);
    const auto rows = derived(s);
    ASSERT_TRUE(rows.has_value());
    // The general number form here, which keeps three significant digits
    // below 1e-4 as a result's per-test level does (in the decimal comma of
    // the form's language).
    EXPECT_EQ(*rows,
              (std::vector<AssumptionRow>{
                  derived_row("difference", "Difference in means", 1.3 - 1.25, "0,05"),
                  derived_row("total", "Total", 2400, "2\u202F400"),
                  derived_row("fdr_level_per_test", "Level per test", 0.0000123, "0,0000123")}));
}

// Each case sets up a failure after the canonical values: the computation
// stops on it, the form passes it over.
TEST(DerivedPass, PassesOverWhatStopsAComputation) {
    const i18n::Scope english(i18n::Lang::En);
    const auto value_of = [](const std::vector<AssumptionRow>& rows, std::string_view id) {
        for (const AssumptionRow& row : rows)
            if (row.param_id == id) return row.value;
        return std::optional<double>();
    };
    struct Case {
        const char* name;
        std::function<void(Scenario&)> setup;
        ComputeError stops_the_run;
        std::optional<double> difference;
        std::optional<double> alpha;
        std::optional<double> scale;
    };
    const ComputeError refused = ComputeError::invalid_parameter("x", "refused");
    const Case cases[] = {
        {"no level on the form: 0.05",
         [](Scenario& s) {
             s.add("levelless").replaced = {"alpha"};
             s.add("reporter").wrap_fn = testing::report_wrap;
         },
         ComputeError::missing_parameter("alpha"), 0.05, 0.05, 1.0},
        {"a refused analysis leaves the settings as they were",
         [refused](Scenario& s) {
             s.add("stricter").analysis_fn = [](Analysis& a) -> std::expected<void, ComputeError> {
                 a.alpha = 0.01;
                 return {};
             };
             s.add("refusing").analysis_fn = [refused](Analysis& a)
                 -> std::expected<void, ComputeError> {
                 a.alpha = 0.5;
                 return std::unexpected(refused);
             };
             s.add("reporter").wrap_fn = testing::report_wrap;
         },
         refused, 0.05, 0.01, 1.0},
        {"a refused effect scale counts as 1",
         [](Scenario& s) {
             s.add("diluting").scale = 1.2;
             s.add("reporter").wrap_fn = testing::report_wrap;
         },
         ComputeError::invalid_parameter(
             "diluting",
             "modifier `diluting` reports an effect scale of 1.2; it must be greater than 0 and "
             "at most 1"),
         0.05, 0.05, 1.0},
        {"a refused transform leaves the values as they were",
         [refused](Scenario& s) {
             s.add("doubling").rewrite = [](CanonicalSet& v) {
                 v.nums["difference"] *= 2;
                 return std::vector<Warning>{Warning::general("doubled", "doubled")};
             };
             s.add("refusing").rewrite = [refused](CanonicalSet& v)
                 -> std::expected<std::vector<Warning>, ComputeError> {
                 v.nums["difference"] = 100;
                 return std::unexpected(refused);
             };
         },
         refused, 0.1, std::nullopt, std::nullopt},
        {"a refused wrap drops the whole chain",
         [refused](Scenario& s) {
             s.add("reporter").wrap_fn = testing::report_wrap;
             s.add("refusing").wrap_fn = [refused](std::unique_ptr<Method>, const WrapContext&)
                 -> std::expected<std::unique_ptr<Method>, ComputeError> {
                 return std::unexpected(refused);
             };
             s.add("doubling").rewrite = [](CanonicalSet& v) {
                 v.nums["difference"] *= 2;
                 return std::vector<Warning>{};
             };
         },
         refused, 0.1, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        Scenario s = two_means();
        s.values.set("n", 64);
        s.target = InferenceTarget::power;
        c.setup(s);
        const auto run = s.run();
        ASSERT_FALSE(run.has_value()) << c.name;
        EXPECT_EQ(run.error(), c.stops_the_run) << c.name;
        const auto rows = derived(s);
        ASSERT_TRUE(rows.has_value()) << c.name << ": " << rows.error().text();
        EXPECT_NEAR(*value_of(*rows, "difference"), *c.difference, 1e-12) << c.name;
        EXPECT_EQ(value_of(*rows, "wrapped_alpha"), c.alpha) << c.name;
        EXPECT_EQ(value_of(*rows, "wrapped_scale"), c.scale) << c.name;
        for (const AssumptionRow& row : *rows) EXPECT_EQ(row.role, ParamRole::derived) << c.name;
    }
}

TEST(DerivedPass, ReturnsARefusalOfTheCanonicalValues) {
    Scenario s = testing::ruda();
    s.values.select_variant("effect", "ratio");
    EXPECT_EQ(derived(s).error(), ComputeError::unknown_variant("effect", "ratio"));
}

TEST(DerivedPass, SkipsAValueTheFormStillRefuses) {
    // An sd of −1 is left out in form mode: the rows are made without it.
    Scenario s = two_means();
    s.values.set("sd", -1.0);
    s.kernel.derived_fn = [](const Values& values, const IdMap<double>&) {
        return std::vector<DerivedExtra>{{"sd_given", "Spread given", values.num("sd") ? 1.0 : 0.0}};
    };
    const auto rows = derived(s);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ(rows->back().value, 0.0);
}

}  // namespace
}  // namespace sorvelt::engine
