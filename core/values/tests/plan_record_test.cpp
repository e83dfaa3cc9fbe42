/*
 * Checks PlanRecord from its fields to its three outputs: the JSON text, the display rows and the
 * list of expected variables. Rows and expected variables trim texts and skip blank ones, while
 * the JSON writer keeps texts as they were entered until tidy has been applied. Labels follow the
 * current language, whereas the JSON names of the analysis sets are fixed strings that the reader
 * matches exactly.
 */
#include <gtest/gtest.h>

#include "core/i18n/lang.hpp"
#include "core/values/plan_record.hpp"

namespace sorvelt {
namespace {

using json::from_text;
using json::from_value;
using json::to_compact;
using json::to_pretty;
using json::to_value;

// Builds the expected rows from literal pairs. The pointers must not be null, since each one
// becomes a string.
std::vector<DisplayRow> rows(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    std::vector<DisplayRow> out;
    for (auto [label, value] : pairs)
        out.push_back({label, value});
    return out;
}

TEST(PlanRecord, DefaultRecordIsEmptyEverywhere) {
    const PlanRecord plan;
    EXPECT_EQ(to_compact(plan), "{}");
    EXPECT_TRUE(plan.rows().empty());
    EXPECT_TRUE(plan.expected_variables().empty());
    EXPECT_TRUE(plan.is_empty());
    // Tidying an empty record changes nothing, so tidy adds no defaults.
    EXPECT_EQ(plan.tidy(), plan);
    EXPECT_EQ(*from_text<PlanRecord>("{}"), plan);
}

TEST(PlanRecord, BlankTextsAreEmptyButWrittenUntilTidied) {
    PlanRecord plan;
    plan.endpoint_variable = "  ";
    plan.endpoint_unit = "\t";
    // The no-break space here and the ideographic space below lie outside ASCII, so a blank test
    // that knows ASCII spaces alone would take these fields for filled.
    plan.analysis_set_definition = "\u00A0";
    plan.relevant_difference = " \u3000 ";
    plan.arms = {"", "   "};
    plan.covariates = {" "};
    plan.strata = {""};
    EXPECT_TRUE(plan.is_empty());
    EXPECT_TRUE(plan.rows().empty());
    EXPECT_TRUE(plan.expected_variables().empty());
    // The writer leaves out empty strings and empty lists, not blank ones. A list holding one
    // empty string has an element, so strata appears as [""] although is_empty reports true.
    EXPECT_EQ(to_compact(plan),
              "{\"endpoint_variable\":\"  "
              "\",\"endpoint_unit\":\"\\t\",\"analysis_set_definition\":\"\u00A0\","
              "\"relevant_difference\":\" \u3000 \",\"arms\":[\"\",\"   \"],\"covariates\":[\" "
              "\"],\"strata\":[\"\"]}");
    // Tidying trims each text to nothing and drops the blank list entries, so every member is then
    // omitted.
    const PlanRecord tidied = plan.tidy();
    EXPECT_TRUE(tidied.is_empty());
    EXPECT_EQ(to_compact(tidied), "{}");
}

TEST(PlanRecord, AnalysisSetAloneMakesTheRecordNotEmpty) {
    PlanRecord plan;
    // The chosen set counts as content by itself, with no definition beside it. It yields a row
    // but no expected variable, as it names no column of data.
    plan.analysis_set = AnalysisSet::safety;
    EXPECT_FALSE(plan.is_empty());
    EXPECT_FALSE(plan.tidy().is_empty());
    EXPECT_EQ(plan.rows(), rows({{"Analysis set", "Safety set"}}));
    EXPECT_TRUE(plan.expected_variables().empty());
    EXPECT_EQ(to_compact(plan), R"({"analysis_set":"safety"})");
}

TEST(PlanRecord, AnalysisSetRow) {
    struct Case {
        std::optional<AnalysisSet> set;
        const char* definition;
        const char* value;  // nullptr: no row
    };
    // Label and definition share one row. With both, they are joined by a colon; with a blank
    // definition, the label stands alone; with no set, the trimmed definition stands alone; with
    // neither, there is no row.
    const Case cases[] = {
        {AnalysisSet::full_analysis_set, "  all randomised patients\n",
         "Full analysis set (intention to treat): all randomised patients"},
        {AnalysisSet::per_protocol, " ", "Per protocol"},
        {std::nullopt, " all treated ", "all treated"},
        {std::nullopt, " ", nullptr},
    };
    for (const Case& c : cases) {
        PlanRecord plan;
        plan.analysis_set = c.set;
        plan.analysis_set_definition = c.definition;
        const auto got = plan.rows();
        // The null case has to be split off before rows is called, because building a string from
        // a null pointer is undefined.
        if (c.value == nullptr) {
            EXPECT_TRUE(got.empty()) << c.definition;
        } else {
            EXPECT_EQ(got, rows({{"Analysis set", c.value}})) << c.definition;
        }
    }
}

TEST(PlanRecord, AnalysisSetLabelsAndNames) {
    const std::pair<AnalysisSet, const char*> labels[] = {
        {AnalysisSet::full_analysis_set, "Full analysis set (intention to treat)"},
        {AnalysisSet::modified_intention_to_treat, "Modified intention to treat"},
        {AnalysisSet::per_protocol, "Per protocol"},
        {AnalysisSet::safety, "Safety set"},
        {AnalysisSet::other, "Other analysis set"},
    };
    for (auto [set, label] : labels) {
        EXPECT_EQ(analysis_set_label(set), label);
        PlanRecord plan;
        plan.analysis_set = set;
        // The label is display text; the round trip goes through the JSON name, so each set needs
        // a name that the reader knows.
        EXPECT_EQ(*from_text<PlanRecord>(to_compact(plan)), plan) << label;
    }
    EXPECT_EQ(analysis_set_name(AnalysisSet::modified_intention_to_treat),
              "modified_intention_to_treat");
}

TEST(PlanRecord, FullRecordRowsInOrder) {
    PlanRecord plan;
    plan.endpoint_variable = " SBP ";
    plan.endpoint_unit = "mmHg";
    plan.analysis_set = AnalysisSet::modified_intention_to_treat;
    plan.analysis_set_definition = "at least one dose";
    plan.relevant_difference = " 5 mmHg ";
    // The blank middle entry must vanish without leaving a stray comma: the row reads "placebo,
    // active".
    plan.arms = {"  placebo ", "", "active"};
    plan.covariates = {"age", "age, sex"};
    plan.strata = {"centre", "age"};
    // The row order is fixed. Joining hides where entries end: the covariates "age" and "age, sex"
    // show as "age, age, sex", so the row cannot be split back into the list.
    EXPECT_EQ(plan.rows(), rows({
                               {"Endpoint variable", "SBP"},
                               {"Unit", "mmHg"},
                               {"Analysis set", "Modified intention to treat: at least one dose"},
                               {"Smallest clinically relevant difference", "5 mmHg"},
                               {"Arms", "placebo, active"},
                               {"Covariates", "age, age, sex"},
                               {"Strata", "centre, age"},
                           }));
    // Entries are never split at commas or merged: the second covariate stays
    // one entry, and a name both covariate and stratum gives one of each.
    const std::vector<ExpectedVariable> expected = {
        {"Endpoint", "SBP", "mmHg"},   {"Arm", "", "placebo, active"}, {"Covariate", "age", ""},
        {"Covariate", "age, sex", ""}, {"Stratum", "centre", ""},      {"Stratum", "age", ""},
    };
    // All arms share one entry with an empty name and the joined arms in the third field, while
    // covariates and strata give one entry each. The unit travels with the endpoint.
    EXPECT_EQ(plan.expected_variables(), expected);

    const PlanRecord tidied = plan.tidy();
    EXPECT_EQ(tidied.endpoint_variable, "SBP");
    EXPECT_EQ(tidied.relevant_difference, "5 mmHg");
    EXPECT_EQ(tidied.arms, (std::vector<std::string>{"placebo", "active"}));
    EXPECT_EQ(tidied.covariates, (std::vector<std::string>{"age", "age, sex"}));
    EXPECT_EQ(tidied.analysis_set, plan.analysis_set);
    // A second tidy must change nothing, and the rows must be the same before and after, since
    // rows does its own trimming.
    EXPECT_EQ(tidied.tidy(), tidied);
    EXPECT_EQ(tidied.rows(), plan.rows());
}

TEST(PlanRecord, RowsAndVariablesInFrench) {
    // The language holds while this object lives, so it must be kept in a named variable; a
    // discarded temporary would end the scope at once.
    auto french = i18n::scope(i18n::Lang::Fr);
    PlanRecord plan;
    plan.endpoint_variable = "PAS";
    plan.analysis_set = AnalysisSet::full_analysis_set;
    plan.analysis_set_definition = " tous les patients randomisés ";
    plan.arms = {"placebo", " actif"};
    EXPECT_EQ(
        plan.rows(),
        rows({
            {"Variable du critère de jugement", "PAS"},
            {"Population d’analyse",
             "Population d’analyse complète (intention de traiter) : tous les patients randomisés"},
            {"Bras", "placebo, actif"},
        }));
    // Roles are translated along with the row labels, while the user's own texts are trimmed but
    // otherwise kept.
    EXPECT_EQ(plan.expected_variables(),
              (std::vector<ExpectedVariable>{{"Critère de jugement", "PAS", ""},
                                             {"Bras", "", "placebo, actif"}}));
    EXPECT_EQ(analysis_set_label(AnalysisSet::safety), "Population de tolérance");
}

TEST(PlanRecord, EndpointAndUnitApart) {
    PlanRecord blank_unit;
    blank_unit.endpoint_variable = "HbA1c";
    blank_unit.endpoint_unit = "   ";
    EXPECT_EQ(blank_unit.expected_variables(),
              (std::vector<ExpectedVariable>{{"Endpoint", "HbA1c", ""}}));
    // A blank unit gives no row, and the variable is still expected with an empty third field.
    EXPECT_EQ(blank_unit.rows(), rows({{"Endpoint variable", "HbA1c"}}));

    PlanRecord unit_only;
    // A unit without an endpoint still shows as a row and makes the record not empty, but there is
    // no variable to expect.
    unit_only.endpoint_unit = " % ";
    EXPECT_TRUE(unit_only.expected_variables().empty());
    EXPECT_EQ(unit_only.rows(), rows({{"Unit", "%"}}));
    EXPECT_FALSE(unit_only.is_empty());
}

TEST(PlanRecord, WrittenFormOmitsEmptyAndRoundTrips) {
    PlanRecord plan;
    plan.endpoint_variable = "SBP";
    plan.analysis_set = AnalysisSet::other;
    // The arms are written with their spaces and the empty entry, so reading the text back gives
    // an equal record. Trimming in the writer would break that equality.
    plan.arms = {" a ", ""};
    plan.strata = {"centre"};
    EXPECT_EQ(
        to_compact(plan),
        R"({"endpoint_variable":"SBP","analysis_set":"other","arms":[" a ",""],"strata":["centre"]})");
    EXPECT_EQ(*from_text<PlanRecord>(to_compact(plan)), plan);
    EXPECT_EQ(*from_text<PlanRecord>(to_pretty(plan)), plan);
    EXPECT_EQ(*from_value<PlanRecord>(to_value(plan)), plan);

    using Optional = std::optional<PlanRecord>;
    // An absent record is written as null, which stays distinct from a present but empty one,
    // written as {}.
    EXPECT_EQ(to_compact(Optional()), "null");
    EXPECT_EQ(*from_text<Optional>("null"), Optional());
    EXPECT_EQ(*from_text<Optional>(to_compact(Optional(plan))), Optional(plan));
}

TEST(PlanRecord, Reader) {
    // A null analysis_set reads as unset, and the unknown note is dropped, so it does not return
    // when the record is written again.
    const auto read =
        from_text<PlanRecord>(R"({"analysis_set":null,"arms":["placebo"],"note":"kept out"})");
    ASSERT_TRUE(read.has_value()) << read.error().message;
    EXPECT_FALSE(read->analysis_set.has_value());
    EXPECT_EQ(read->arms, (std::vector<std::string>{"placebo"}));
    EXPECT_EQ(to_compact(*read), R"({"arms":["placebo"]})");

    // Null is refused for lists and texts, unlike analysis_set. Names are case-sensitive, one
    // wrong element refuses the whole list, and a repeated member is an error rather than the last
    // one winning.
    const char* refused[] = {
        R"({"analysis_set":"itt"})",      R"({"analysis_set":"Safety"})",
        R"({"analysis_set":3})",          R"({"arms":"placebo"})",
        R"({"arms":["placebo",1]})",      R"({"strata":null})",
        R"({"endpoint_variable":null})",  R"({"relevant_difference":5})",
        R"({"arms":["a"],"arms":["b"]})", R"(["SBP"])",
    };
    for (const char* text : refused)
        EXPECT_FALSE(from_text<PlanRecord>(text).has_value()) << text;
    EXPECT_EQ(from_text<PlanRecord>(R"({"analysis_set":"itt"})").error().message,
              "unknown variant \"itt\", expected one of \"full_analysis_set\", "
              "\"modified_intention_to_treat\", \"per_protocol\", \"safety\", \"other\"");
}

}  // namespace
}  // namespace sorvelt
