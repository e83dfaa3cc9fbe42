/*
 * Checks how an estimand is read from JSON, brought into its current form, shown as labelled rows
 * and written back. An older text may carry one strategy for all intercurrent events, whereas the
 * current form lists events with a strategy each; normalise() turns the first into the second.
 * Rows are for display, so they trim texts and leave out blank ones, while the JSON keeps texts
 * exactly as entered. The row tests compare whole lists, so order and repeats count as well as
 * wording.
 */
#include <gtest/gtest.h>

#include "core/i18n/lang.hpp"
#include "core/values/estimand.hpp"

namespace sorvelt {
namespace {

using json::from_text;
using json::from_value;
using json::to_compact;
using json::to_pretty;
using json::to_value;

// Takes literal label and value pairs, so that an expected table can be written inline and
// compared in one step.
std::vector<DisplayRow> rows(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    std::vector<DisplayRow> out;
    for (auto [label, value] : pairs)
        out.push_back({label, value});
    return out;
}

TEST(Estimand, DefaultEstimand) {
    const Estimand e;
    // These three texts are written even when empty, whereas the treatment and the event list
    // appear only when they hold something. The reader requires none of them, so an empty object
    // gives the default.
    EXPECT_EQ(to_compact(e), R"({"population":"","endpoint":"","summary_measure":""})");
    EXPECT_TRUE(e.rows().empty());
    EXPECT_EQ(*from_text<Estimand>("{}"), e);
}

TEST(Estimand, OlderSingleStrategyIsBroughtForward) {
    auto read = from_text<Estimand>(R"({"intercurrent_strategy":"hypothetical"})");
    ASSERT_TRUE(read.has_value()) << read.error().message;
    Estimand e = *read;
    EXPECT_EQ(e.intercurrent_strategy, IntercurrentStrategy::hypothetical);
    EXPECT_TRUE(e.intercurrent_events.empty());
    // Shown as its strategy before normalising, but never written.
    EXPECT_EQ(e.rows(), rows({{"Intercurrent-event strategy", "Hypothetical"}}));
    // Neither the strategy nor an event list is in this text, so normalise() has to come before
    // writing if the strategy is to be kept.
    EXPECT_EQ(to_compact(e), R"({"population":"","endpoint":"","summary_measure":""})");

    e.normalise();
    EXPECT_FALSE(e.intercurrent_strategy.has_value());
    // The strategy moves into a single event with an empty description, and the old field is
    // cleared. Such an event shows the same row as the old field did, so the display does not
    // change.
    EXPECT_EQ(e.intercurrent_events,
              (std::vector<IntercurrentEvent>{{"", IntercurrentStrategy::hypothetical}}));
    EXPECT_EQ(e.rows(), rows({{"Intercurrent-event strategy", "Hypothetical"}}));
    EXPECT_EQ(
        to_compact(e),
        R"({"population":"","endpoint":"","intercurrent_events":[{"event":"","strategy":"hypothetical"}],)"
        R"("summary_measure":""})");

    // A second call finds no single strategy left and must not add another event.
    const Estimand once = e;
    e.normalise();
    EXPECT_EQ(e, once);
}

TEST(Estimand, ListedEventsWinOverTheSingleStrategy) {
    auto read = from_text<Estimand>(
        R"({"intercurrent_strategy":"composite_variable",)"
        R"("intercurrent_events":[{"event":"rescue medication","strategy":"treatment_policy"}]})");
    ASSERT_TRUE(read.has_value()) << read.error().message;
    // With both forms present the list decides, for the rows and for normalise() alike:
    // "composite_variable" is dropped and not appended as a further event.
    const auto shown = rows({{"Intercurrent event", "rescue medication: Treatment policy"}});
    EXPECT_EQ(read->rows(), shown);
    Estimand e = *read;
    e.normalise();
    EXPECT_FALSE(e.intercurrent_strategy.has_value());
    EXPECT_EQ(e.intercurrent_events, read->intercurrent_events);
    EXPECT_EQ(e.rows(), shown);
}

TEST(Estimand, NormaliseWithoutSingleStrategyChangesNothing) {
    Estimand e;
    e.treatment = "drug";
    e.intercurrent_events = {{"death", IntercurrentStrategy::composite_variable}};
    const Estimand before = e;
    e.normalise();
    EXPECT_EQ(e, before);
}

TEST(Estimand, RowsInOrderWhicheverAreBlank) {
    Estimand e;
    e.treatment = "   ";  // not empty, so written, but blank, so no row
    e.population = "  adults with type 2 diabetes ";
    e.endpoint = "";
    // The second description is only a no-break space and a space, which counts as blank, so its
    // row has the strategy alone under another label. The two equal "death" events both stay,
    // since the list is not stripped of duplicates.
    e.intercurrent_events = {
        {"  discontinuation ", IntercurrentStrategy::while_on_treatment},
        {"\u00A0 ", IntercurrentStrategy::principal_stratum},
        {"death", IntercurrentStrategy::composite_variable},
        {"death", IntercurrentStrategy::composite_variable},
    };
    e.summary_measure = " difference in means ";
    EXPECT_EQ(e.rows(), rows({
                            {"Population", "adults with type 2 diabetes"},
                            {"Intercurrent event", "discontinuation: While on treatment"},
                            {"Intercurrent-event strategy", "Principal stratum"},
                            {"Intercurrent event", "death: Composite variable"},
                            {"Intercurrent event", "death: Composite variable"},
                            {"Summary measure", "difference in means"},
                        }));
    // Texts are written as they stand, spaces included.
    EXPECT_EQ(to_compact(e),
              "{\"treatment\":\"   \",\"population\":\"  adults with type 2 diabetes "
              "\",\"endpoint\":\"\","
              "\"intercurrent_events\":[{\"event\":\"  discontinuation "
              "\",\"strategy\":\"while_on_treatment\"},"
              "{\"event\":\"\u00A0 \",\"strategy\":\"principal_stratum\"},"
              "{\"event\":\"death\",\"strategy\":\"composite_variable\"},"
              "{\"event\":\"death\",\"strategy\":\"composite_variable\"}],"
              "\"summary_measure\":\" difference in means \"}");
    // Reading does not trim either, otherwise the padded texts would come back different from what
    // was written.
    EXPECT_EQ(*from_text<Estimand>(to_compact(e)), e);
    EXPECT_EQ(*from_text<Estimand>(to_pretty(e)), e);
    EXPECT_EQ(*from_value<Estimand>(to_value(e)), e);

    Estimand full;
    full.treatment = "drug A";
    full.endpoint = "HbA1c at week 26";
    // The fields left empty, population among them, give no row and no placeholder.
    EXPECT_EQ(full.rows(), rows({{"Treatment", "drug A"}, {"Endpoint", "HbA1c at week 26"}}));
}

TEST(Estimand, RowsInFrench) {
    auto french = i18n::scope(i18n::Lang::Fr);
    Estimand e;
    e.population = "adultes";
    // Only labels and strategy names are translated; the event text is the user's own and is
    // merely trimmed. French sets a narrow no-break space (U+202F) before the colon, where English
    // has none.
    e.intercurrent_events = {{" décès ", IntercurrentStrategy::composite_variable},
                             {"", IntercurrentStrategy::while_on_treatment}};
    e.summary_measure = "différence des moyennes";
    EXPECT_EQ(
        e.rows(),
        rows({
            {"Population", "adultes"},
            {"Événement intercurrent", "décès\u202F: Variable composite"},
            {"Stratégie de prise en compte des événements intercurrents", "Pendant le traitement"},
            {"Mesure de synthèse", "différence des moyennes"},
        }));
}

TEST(Estimand, StrategyLabelsAndNames) {
    const std::tuple<IntercurrentStrategy, const char*, const char*> strategies[] = {
        {IntercurrentStrategy::treatment_policy, "treatment_policy", "Treatment policy"},
        {IntercurrentStrategy::hypothetical, "hypothetical", "Hypothetical"},
        {IntercurrentStrategy::composite_variable, "composite_variable", "Composite variable"},
        {IntercurrentStrategy::while_on_treatment, "while_on_treatment", "While on treatment"},
        {IntercurrentStrategy::principal_stratum, "principal_stratum", "Principal stratum"},
    };
    // The name is the stored form and the label the displayed one. Writing a strategy gives its
    // name in quotes, and reading that must lead back to the same strategy.
    for (auto [strategy, name, label] : strategies) {
        EXPECT_EQ(strategy_name(strategy), name);
        EXPECT_EQ(strategy_label(strategy), label);
        EXPECT_EQ(to_compact(strategy), std::string("\"") + name + "\"");
        EXPECT_EQ(*from_text<IntercurrentStrategy>(to_compact(strategy)), strategy);
    }
}

TEST(Estimand, Reader) {
    // An event needs a strategy but not a description, which is empty when missing. Unknown
    // members are skipped.
    const auto no_text = from_text<IntercurrentEvent>(R"({"strategy":"hypothetical","note":1})");
    ASSERT_TRUE(no_text.has_value());
    EXPECT_EQ(*no_text, (IntercurrentEvent{"", IntercurrentStrategy::hypothetical}));

    // Null means absent for the older strategy field alone; the list below refuses it for the
    // event list and for a text.
    const auto null_strategy = from_text<Estimand>(R"({"intercurrent_strategy":null,"later":{}})");
    ASSERT_TRUE(null_strategy.has_value());
    EXPECT_EQ(*null_strategy, Estimand());

    using Optional = std::optional<Estimand>;
    EXPECT_EQ(*from_text<Optional>("null"), Optional());
    EXPECT_EQ(to_compact(Optional()), "null");

    // Strategy names must match in full and in case, so "composite" does not stand for
    // "composite_variable". A repeated key is refused even when both values agree.
    const char* refused[] = {
        R"({"intercurrent_events":[{"event":"death"}]})",
        R"({"intercurrent_events":[{"event":"death","strategy":"Hypothetical"}]})",
        R"({"intercurrent_events":[{"event":"death","strategy":"composite"}]})",
        R"({"intercurrent_events":[{"event":1,"strategy":"hypothetical"}]})",
        R"({"intercurrent_events":[{"strategy":"hypothetical","strategy":"hypothetical"}]})",
        R"({"intercurrent_events":null})",
        R"({"intercurrent_events":{"event":"death","strategy":"hypothetical"}})",
        R"({"intercurrent_strategy":"everything"})",
        R"({"population":null})",
        R"({"summary_measure":["mean"]})",
        R"({"endpoint":"a","endpoint":"b"})",
        R"("treatment")",
    };
    for (const char* text : refused)
        EXPECT_FALSE(from_text<Estimand>(text).has_value()) << text;
}

}  // namespace
}  // namespace sorvelt
