// The assumption table of a result: which quantities get a row, with which
// role and source, for each target; how each type of value is shown; and the
// group that fails the whole table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/engine/assumption_rows.hpp"
#include "core/engine/canonicalise.hpp"
#include "core/engine/tests/canonical_form.hpp"
#include "core/engine/tests/run_kernel.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt::engine {
namespace {

using testing::Scenario;

// What a test checks of a row.
struct Shown {
    std::string param_id;
    ParamRole role;
    std::string source;
    std::string display;

    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* out) {
    *out << s.param_id << " " << role_name(s.role) << " " << s.source << " \"" << s.display
         << "\"";
}

std::vector<Shown> shown(const std::vector<AssumptionRow>& rows) {
    std::vector<Shown> out;
    for (const AssumptionRow& row : rows) {
        std::string source(row.source.name());
        if (const std::string* id = row.source.modifier_id()) source += ":" + *id;
        if (const std::string* id = row.source.axis_id()) source += ":" + *id;
        out.push_back({row.param_id, row.role, source, row.display});
    }
    return out;
}

constexpr ParamRole entered = ParamRole::entered;
constexpr ParamRole by_default = ParamRole::default_value;
constexpr ParamRole derived = ParamRole::derived;
constexpr ParamRole solved = ParamRole::solved;

// Two means entered, the level entered, the dropout rate left at its
// default, a per-test level derived by the method.
Scenario two_means(InferenceTarget target) {
    Scenario s;
    s.target = target;
    s.values.set("alpha", 0.05).set("mean_treatment", 1.3).set("mean_control", 1.25).set("sd", 0.1);
    s.values.select_variant("effect", "means");
    testing::RunModifier& dropout = s.add("dropout");
    dropout.params = {ParamSpec::real("dropout_rate", "Dropout rate", "", Dimension::probability,
                                      Bounds{0.0, 1.0, false, true})
                          .with_default(ParamValue::real(0.1))};
    s.kernel.derived_fn = [](const Values&, const IdMap<double>&) {
        return std::vector<DerivedExtra>{{"fdr_level_per_test", "Level per test", 0.0000123},
                                         {"gs_level_per_test", "Level per look", 0.0125}};
    };
    return s;
}

TEST(AssumptionRows, RolesAndSourcesFollowTheTarget) {
    const i18n::Scope english(i18n::Lang::En);
    const Shown alpha{"alpha", entered, "core", "0.05"};
    const Shown goal{"power_target", by_default, "core", "0.8"};
    const Shown sd{"sd", entered, "kernel", "0.1"};
    const Shown dropout{"dropout_rate", by_default, "modifier:dropout", "0.1"};
    const Shown level{"fdr_level_per_test", derived, "kernel", "0.0000123"};
    const Shown look{"gs_level_per_test", derived, "kernel", "0.0125"};
    struct Case {
        InferenceTarget target;
        std::optional<double> n;
        std::vector<Shown> rows;
    };
    const Case cases[] = {
        // The size solved for has no row: the design size carries it.
        {InferenceTarget::sample_size, std::nullopt,
         {alpha, goal, sd, dropout, {"difference", derived, "kernel", "0.05"},
          {"mean_treatment", entered, "kernel", "1.3"}, {"mean_control", entered, "kernel", "1.25"},
          level, look}},
        // A size entered and then solved shows the size used.
        {InferenceTarget::sample_size, 100.0,
         {alpha, goal, sd, {"n", derived, "size_axis:n", "63"}, dropout,
          {"difference", derived, "kernel", "0.05"}, {"mean_treatment", entered, "kernel", "1.3"},
          {"mean_control", entered, "kernel", "1.25"}, level, look}},
        // The target power is not used.
        {InferenceTarget::power, 64.0,
         {alpha, sd, {"n", entered, "size_axis:n", "64"}, dropout,
          {"difference", derived, "kernel", "0.05"}, {"mean_treatment", entered, "kernel", "1.3"},
          {"mean_control", entered, "kernel", "1.25"}, level, look}},
        // The canonical difference is the answer; the means follow from it.
        {InferenceTarget::detectable_effect, 64.0,
         {alpha, goal, sd, {"n", entered, "size_axis:n", "64"}, dropout,
          {"difference", solved, "kernel", "0.049525"},
          {"mean_treatment", derived, "kernel", "1.299525"},
          {"mean_control", derived, "kernel", "1.25"}, level, look}},
    };
    for (const Case& c : cases) {
        Scenario s = two_means(c.target);
        if (c.n) s.values.set("n", *c.n);
        const auto result = s.run();
        ASSERT_TRUE(result.has_value()) << result.error().text();
        EXPECT_EQ(shown(result->assumptions), c.rows) << target_name(c.target);
    }
}

// The two means entered under a route that reads them, beside an input only
// the other route reads; under the formula the method derives the control
// mean again, and the hazard the effect implies.
Scenario routed(std::string_view route) {
    Scenario s = two_means(InferenceTarget::sample_size);
    ParamSpec route_choice =
        ParamSpec::real("route", "Route", "", Dimension::dimensionless, Bounds{});
    route_choice.param_type = ParamType{
        ParamType::Choice{{ChoiceOption::make("formula", "Formula", ""),
                           ChoiceOption::make("simulation", "Simulation", "")}}};
    route_choice.unit_choices.clear();
    route_choice.default_unit.reset();
    s.kernel.declared.params.push_back(
        std::move(route_choice).with_default(ParamValue::choice("formula")));
    s.kernel.declared.params.push_back(
        ParamSpec::real("hazard", "Hazard", "", Dimension::dimensionless, Bounds{})
            .with_default(ParamValue::real(0.1))
            .used_only_when("route", {"simulation"}));
    for (ParamSpec& p : s.kernel.declared.params)
        if (p.group) p = std::move(p).used_only_when("route", {"formula"});
    // The simulation reads the hazard in place of the effect, and so does its
    // sentence.
    s.kernel.power_fn = [formula = s.kernel.power_fn](const PowerContext& ctx) -> testing::RunAnswer {
        if (ctx.choice("route", "formula") == "formula") return formula(ctx);
        return 1 - std::exp(-ctx.nums.at("hazard") * ctx.sizes.at("n"));
    };
    s.kernel.sentence_fn = [](const CanonicalSet&, const DesignSize&, const Reported&, double) {
        return std::string("Sized.");
    };
    s.kernel.derived_fn = [](const Values& values, const IdMap<double>&) {
        std::vector<DerivedExtra> rows;
        if (values.choice("route", "formula") == "formula") {
            rows.push_back({"mean_control", "Control mean, again",
                            values.num("mean_control").value_or(0)});
            rows.push_back({"hazard", "Hazard the effect implies", 0.2});
        }
        rows.push_back({"pooled", "Pooled", 1});
        return rows;
    };
    s.values.values.insert_or_assign("route", ParamValue::choice(std::string(route)));
    return s;
}

TEST(AssumptionRows, ShowEachQuantityInPlayOnce) {
    const i18n::Scope english(i18n::Lang::En);
    const auto ids = [](std::string_view route) {
        const auto result = routed(route).run();
        EXPECT_TRUE(result.has_value()) << result.error().text();
        std::vector<std::string> out;
        for (const AssumptionRow& row : result->assumptions) out.push_back(row.param_id);
        return out;
    };
    // The effect's spellings are read by the formula; the hazard entered is
    // not, while the hazard the method derives is reported under its id, and
    // the control mean the method derives again keeps its variant's row.
    EXPECT_EQ(ids("formula"), (std::vector<std::string>{"alpha", "power_target", "sd", "route",
                                                        "dropout_rate", "difference",
                                                        "mean_treatment", "mean_control", "hazard",
                                                        "pooled"}));
    // The simulation reads the hazard and none of the effect's spellings.
    EXPECT_EQ(ids("simulation"), (std::vector<std::string>{"alpha", "power_target", "sd", "route",
                                                           "hazard", "dropout_rate", "pooled"}));
    const auto result = routed("formula").run();
    ASSERT_TRUE(result.has_value());
    const auto hazard = std::ranges::find(result->assumptions, "hazard", &AssumptionRow::param_id);
    ASSERT_NE(hazard, result->assumptions.end());
    EXPECT_EQ(hazard->role, ParamRole::derived);
    EXPECT_EQ(hazard->value, 0.2);
}

TEST(AssumptionRows, AnUngroupedEffectFoundIsSolved) {
    const i18n::Scope english(i18n::Lang::En);
    Scenario s = testing::ruda(InferenceTarget::detectable_effect);
    ParamSpec& difference = s.kernel.declared.params.front();
    difference.group.reset();
    difference.variant.reset();
    s.kernel.declared.groups.clear();
    // Without an outcome-scale group there is no scale for a half-width.
    std::erase_if(s.kernel.declared.targets, [](const TargetAvailability& t) {
        return t.target == InferenceTarget::precision;
    });
    s.values.set("n", 64);
    const auto result = s.run();
    ASSERT_TRUE(result.has_value()) << result.error().text();
    const auto row = std::ranges::find(result->assumptions, "difference", &AssumptionRow::param_id);
    ASSERT_NE(row, result->assumptions.end());
    EXPECT_EQ(row->role, ParamRole::solved);
    EXPECT_EQ(row->value, result->achieved.get("detectable_effect"));
}

// The small form of the canonicalisation tests: a choice, a switch, a list,
// a time, a margin on the effect's scale and two sizes, solved for power.
struct Form {
    EffectiveSchema schema = testing::canonical_form();
    testing::TestKernel kernel;
    Canonicalised canonical;
    IdMap<double> sizes = {{"n", 10.0}, {"clusters", 3.0}};

    Form() {
        RawValues raw = testing::complete_entries();
        raw.set("margin", 0.5).set("n", 10).set("clusters", 3).set("arms", 3);
        raw.set_vector("weights", std::vector<double>{0.25, 0.5, 1});
        raw.values.insert_or_assign("tails", ParamValue::choice("one_sided"));
        raw.values.insert_or_assign("paired", ParamValue::boolean(true));
        auto made = canonicalise(schema, kernel, raw, false, InferenceTarget::power);
        if (!made) throw std::runtime_error(made.error().text());
        canonical = std::move(*made);
    }
    std::vector<AssumptionRow> rows() const {
        return *build_assumptions(schema, kernel, canonical, sizes, InferenceTarget::power);
    }
};

TEST(AssumptionRows, ShowEachTypeOfValue) {
    const i18n::Scope english(i18n::Lang::En);
    Form form;
    const std::vector<AssumptionRow> rows = form.rows();
    const auto row = [&rows](std::string_view id) {
        const auto it = std::ranges::find(rows, id, &AssumptionRow::param_id);
        return it == rows.end() ? AssumptionRow{} : *it;
    };
    std::vector<std::string> ids;
    for (const AssumptionRow& r : rows) ids.push_back(r.param_id);
    // No goal of another target; the grouped numbers come after, from the
    // variants, and a method that expresses none of its variants (this one)
    // still shows its chosen variant's entries as entered.
    EXPECT_EQ(ids, (std::vector<std::string>{"alpha", "tails", "paired", "arms", "weights",
                                             "follow_up", "margin", "n", "clusters", "difference",
                                             "sd"}));
    EXPECT_EQ(row("difference").role, ParamRole::entered);
    EXPECT_EQ(row("difference").display, "1");
    EXPECT_EQ(row("tails").display, "One-sided");
    EXPECT_FALSE(row("tails").value.has_value());
    EXPECT_EQ(row("paired").display, "yes");
    EXPECT_EQ(row("weights").display, "0.25, 0.5, 1");
    EXPECT_FALSE(row("weights").value.has_value());
    EXPECT_EQ(row("follow_up").display, "30");
    EXPECT_EQ(row("follow_up").unit, "days");
    EXPECT_EQ(row("follow_up").role, ParamRole::default_value);
    EXPECT_FALSE(row("arms").unit.has_value());
    // A margin on the effect's scale is labelled by the chosen variant.
    EXPECT_EQ(row("margin").label, "Margin (difference)");
    EXPECT_EQ(row("margin").value, 0.5);
    EXPECT_EQ(row("n").source, ParamSource::size_axis("n"));

    // An option the parameter does not list shows its id.
    form.canonical.values.choices["tails"] = "both";
    const std::vector<AssumptionRow> again = form.rows();
    EXPECT_EQ(std::ranges::find(again, "tails", &AssumptionRow::param_id)->display, "both");
}

TEST(AssumptionRows, AGroupedListIsShownForTheChosenVariantOnly) {
    const i18n::Scope english(i18n::Lang::En);
    Form form;
    const auto list = [](std::string_view id, std::string_view variant, double fill) {
        return ParamSpec::vector(id, id, "", Dimension::dimensionless, Bounds{}, "arms", "Arm {i}",
                                 fill)
            .in_variant("spread", variant);
    };
    form.schema.params.push_back(list("sd_weights", "sd", 1.0));
    form.schema.params.push_back(list("variance_weights", "variance", 2.0));
    RawValues raw = testing::complete_entries();
    raw.set("n", 10).set("clusters", 3).set("arms", 3);
    raw.set_vector("sd_weights", std::vector<double>{1, 1, 1});
    raw.set_vector("variance_weights", std::vector<double>{2, 2, 2});
    auto canonical = canonicalise(form.schema, form.kernel, raw, false, InferenceTarget::power);
    ASSERT_TRUE(canonical.has_value()) << canonical.error().text();
    form.canonical = std::move(*canonical);
    // The list of the variant not chosen is not read, so not even kept; were
    // it kept, it would still have no row.
    EXPECT_FALSE(form.canonical.values.vectors.contains("variance_weights"));
    form.canonical.values.vectors.insert_or_assign("variance_weights", std::vector<double>{2, 2, 2});
    const std::vector<AssumptionRow> rows = form.rows();
    EXPECT_NE(std::ranges::find(rows, "sd_weights", &AssumptionRow::param_id), rows.end());
    EXPECT_EQ(std::ranges::find(rows, "variance_weights", &AssumptionRow::param_id), rows.end());
}

TEST(AssumptionRows, InFrenchListsUseTheSemicolon) {
    Form form;
    const i18n::Scope french(i18n::Lang::Fr);
    const std::vector<AssumptionRow> rows = form.rows();
    const auto row = [&rows](std::string_view id) {
        return *std::ranges::find(rows, id, &AssumptionRow::param_id);
    };
    EXPECT_EQ(row("weights").display, "0,25\u202F; 0,5\u202F; 1");
    EXPECT_EQ(row("paired").display, "oui");
}

TEST(AssumptionRows, AGroupWithoutItsCanonicalVariantFailsTheTable) {
    Form form;
    form.schema.groups[1].canonical_variant = "range";
    EXPECT_EQ(build_assumptions(form.schema, form.kernel, form.canonical, form.sizes,
                                InferenceTarget::power)
                  .error(),
              ComputeError::unknown_variant("spread", "range"));
}

}  // namespace
}  // namespace sorvelt::engine
