// The routes of the shipped routing table against the tables they were
// written from: each route's method, alternatives and overrides; each
// override's method, alternatives, absorptions and own refusals; and how
// every route treats every option of the claim, justification and modifier
// questions. Then the rules a valid table keeps that need no catalogue.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/navigator/routing_table.hpp"
#include "core/navigator/shipped_table_text.hpp"
#include "core/navigator/table_texts.hpp"

namespace sorvelt {
namespace {

using Ids = std::vector<std::string>;

// Parsed once, at the first call, and shared by the tests of this file. It is const and lives
// until the program ends, so pointers and references into it stay valid, as `route_of` needs.
const RoutingTable& shipped() {
    static const RoutingTable table = [] {
        auto parsed = RoutingTable::parse(navigator::shipped_table_text());
        EXPECT_TRUE(parsed) << parsed.error().message;
        // A text that fails to parse gives an empty table in place of a dereferenced error. The
        // failure is already recorded above, and the count of 53 routes then fails as well.
        return parsed.value_or(RoutingTable{});
    }();
    return table;
}

// The options of "claim", "justification" and "modifiers", in the columns'
// order.
const Ids columns = {"differ", "superior_by_margin", "non_inferior", "equivalent", "precise",
                     "a_priori_power", "precision", "smallest_effect", "resource_constraint",
                     "heuristic", "unequal_allocation", "dropout", "nonadherence", "interim_look",
                     "multiple_tests", "many_features", "baseline_covariate", "repeated_measures",
                     "rare_event", "delayed_effect", "replicate_crossover", "highly_variable",
                     "narrow_therapeutic_index", "replicate_ecgs"};

// One route as expected. Take measurement × two_parallel, "....1..... ......34RRRRR2": the fifth
// column, `precise`, triggers override 1; `baseline_covariate` and `repeated_measures` trigger 3
// and 4; the next five options are refused; `replicate_ecgs` triggers 2. Digits count from 1 in
// the order of the route's overrides, and a single character leaves room for nine.
struct RouteRow {
    std::string outcome;
    std::string comparison;
    std::string kernel;
    // In order of preference as the table lists them: the comparison is by position, so swapping
    // two is a failure.
    Ids alternatives;
    // One cell per column, the claims and justifications apart from the
    // modifier options by a space: R the route refuses the option, A it
    // absorbs it, a digit the option triggers that override, "." neither.
    std::string cells;
};

// clang-format off
const std::vector<RouteRow> route_rows = {
    {"measurement", "one_group", "means-one-sample", {"means-wilcoxon-signed-rank", "bayesian-mean-credible-interval"}, ".......... R.R...RRRRRRRR"},
    {"measurement", "two_parallel", "means-two-sample-pooled", {"means-two-sample-welch", "means-mann-whitney"}, "....1..... ......34RRRRR2"},
    {"measurement", "paired", "means-crossover-2x2", {"means-one-sample", "means-wilcoxon-signed-rank"}, "....1..... R.R6..RRRR4235"},
    {"measurement", "several_groups", "anova-one-way-f", {"means-dunnett-vs-control", "means-tukey-all-pairs"}, ".123R..... R.RR4R56RRRRRR"},
    {"measurement", "clusters", "cluster-parallel-means", {"cluster-stepped-wedge-means", "cluster-matched-means"}, "....R..... ...R..RRRRRRRR"},
    {"measurement", "regression", "regression-linear-coefficient", {"regression-linear-slope", "regression-multiple-r2-increase"}, ".RRRR..... R.RRRRARRRRRRR"},
    {"measurement", "case_control", "epi-matched-case-control-quantitative", {}, ".RRRR..... R.RR..RRRRRRRR"},
    {"binary", "one_group", "proportions-one-sample-z", {"proportions-one-sample-exact", "proportions-rule-of-three"}, ".......... R.R...RR1RRRRR"},
    {"binary", "two_parallel", "proportions-two-sample-z", {"proportions-two-sample-risk-ratio", "proportions-two-sample-odds-ratio"}, ".......... ......2R1RRRRR"},
    {"binary", "paired", "proportions-paired-mcnemar-z", {"proportions-paired-mcnemar-exact", "proportions-crossover-2x2"}, ".123...... R.RRRRRR4RRRRR"},
    {"binary", "several_groups", "proportions-dunnett-vs-control", {"proportions-cochran-armitage-trend", "categorical-chi-square-independence"}, "....R..1.. ..RRARRRRRRRRR"},
    {"binary", "clusters", "cluster-parallel-proportions", {"cluster-stepped-wedge-proportions", "cluster-matched-proportions"}, "....R..... ...R..RRRRRRRR"},
    {"binary", "single_arm_early_stopping", "phase2-simon-two-stage", {"phase2-fleming-multistage", "phase2-predictive-probability"}, ".RRRR..R.. R.RARRRRRRRRRR"},
    {"binary", "regression", "regression-logistic", {}, ".RRRR..... R.RRRRARRRRRRR"},
    {"binary", "case_control", "epi-matched-case-control-binary", {"epi-matched-case-control-dupont", "proportions-vaccine-efficacy-case-control"}, ".RRR1..... R.RR..RRRRRRRR"},
    {"time_to_event", "one_group", "survival-one-sample-exponential", {"survival-one-sample-weibull", "survival-one-sample-cure"}, ".RRRR..... R.RRRRRRRRRRRR"},
    {"time_to_event", "two_parallel", "survival-logrank-schoenfeld", {"survival-logrank-exponential", "survival-logrank-freedman"}, "....R..3.. ..R...2RR1RRRR"},
    {"time_to_event", "clusters", "cluster-parallel-survival", {}, ".RRRR..... ..RR..RRRRRRRR"},
    {"time_to_event", "single_arm_early_stopping", "survival-one-sample-weibull", {"survival-one-sample-cure", "survival-one-sample-exponential"}, ".RRRR..... R.RRRRRRRRRRRR"},
    {"time_to_event", "regression", "survival-cox-regression", {"regression-mediation-cox"}, ".RRRR..... R.R...ARRRRRRR"},
    {"count_rate", "one_group", "rates-one-poisson", {}, ".RRRR..... R.RRRRRRRRRRRR"},
    {"count_rate", "two_parallel", "rates-two-poisson-ratio", {"rates-negative-binomial-ratio", "rates-two-poisson-difference"}, "....R..... ..R...R1RRRRRR"},
    {"count_rate", "clusters", "cluster-parallel-rates", {"cluster-stepped-wedge-rates"}, "....R..... .R.RRRRRRRRRRR"},
    {"count_rate", "regression", "regression-poisson", {}, ".RRRR..... R.RRRRARRRRRRR"},
    {"ordinal", "one_group", "categorical-chi-square-goodness-of-fit", {}, ".RRRR..... R.RRRRRRRRRRRR"},
    {"ordinal", "two_parallel", "ordinal-proportional-odds", {"ordinal-mann-whitney", "categorical-chi-square-independence"}, "....R..... ..RRRRRRRRRRRR"},
    {"ordinal", "paired", "categorical-marginal-homogeneity", {}, ".RRRR..... R.RRRRRRRRRRRR"},
    {"ordinal", "several_groups", "categorical-chi-square-independence", {}, ".RRRR..... ..RRRRRRRRRRRR"},
    {"categorical", "one_group", "categorical-chi-square-goodness-of-fit", {}, ".RRRR..... R.RRRRRRRRRRRR"},
    {"categorical", "two_parallel", "categorical-chi-square-independence", {}, ".RRRR..... ..RRRRRRRRRRRR"},
    {"categorical", "paired", "categorical-marginal-homogeneity", {"categorical-carryover-crossover"}, ".RRRR..... R.RRRRRRRRRRRR"},
    {"categorical", "several_groups", "categorical-chi-square-independence", {}, ".RRRR..... ..RRRRRRRRRRRR"},
    {"accuracy", "one_group", "diagnostic-sensitivity-and-specificity", {"diagnostic-roc-auc-one", "diagnostic-likelihood-ratio"}, ".RRR...1.. R.RRRRRRRRRRRR"},
    {"accuracy", "two_parallel", "diagnostic-two-sensitivities", {"diagnostic-two-specificities", "diagnostic-roc-auc-two-independent"}, ".RRRR..... ..RRRRRRRRRRRR"},
    {"accuracy", "paired", "diagnostic-paired-sensitivities", {"diagnostic-paired-specificities", "diagnostic-roc-auc-two-paired"}, ".RRRR..... R.RRRRRRRRRRRR"},
    {"correlation", "one_group", "correlation-pearson-one", {"correlation-spearman", "correlation-kendall"}, ".RRR...... R.RRRRRRRRRRRR"},
    {"correlation", "two_parallel", "correlation-pearson-two-independent", {}, ".RRRR..... ..RRRRRRRRRRRR"},
    {"correlation", "paired", "correlation-pearson-two-dependent-common", {"correlation-pearson-two-dependent-none"}, ".RRRR..... R.RRRRRRRRRRRR"},
    {"correlation", "meta_analysis", "meta-correlation", {}, "....R..... RRRR..RRRRRRRR"},
    {"agreement", "one_group", "agreement-kappa", {"reliability-icc", "reliability-cronbach-alpha"}, ".RRR...... R.RRRRRRRRRRRR"},
    {"agreement", "two_parallel", "reliability-cronbach-alpha-two", {}, ".RRRR..... ..RRRRRRRRRRRR"},
    {"agreement", "paired", "agreement-bland-altman", {"agreement-lin-ccc", "agreement-deming-regression"}, ".RRR...... R.RRRRRRRRRRRR"},
    {"variability", "one_group", "variance-one-sample", {"reference-interval-normal", "capability-cp-interval"}, ".RRR...... R.RR..RRRRRRRR"},
    {"variability", "two_parallel", "variance-ratio", {"variance-within-subject-cv"}, ".......... ..RR..RRRRRRRR"},
    {"variability", "paired", "variance-within-subject", {"variance-between-subject", "variance-total-replicated"}, "....R..... ..RR..RRRRARRR"},
    {"measurement", "prediction_model", "prediction-development-continuous", {"prediction-validation-continuous"}, "RRRR.R.RR. R.RRRRRRRRRRRR"},
    {"binary", "prediction_model", "prediction-development-binary", {"prediction-validation-binary"}, "RRRR.R.RR. R.RRRRRRRRRRRR"},
    {"time_to_event", "prediction_model", "prediction-development-survival", {}, "RRRR.R.RR. R.RRRRRRRRRRRR"},
    {"measurement", "meta_analysis", "meta-mean-difference", {"meta-paired-means"}, "....R..... RRRR..RRRRRRRR"},
    {"binary", "meta_analysis", "meta-odds-ratio", {}, "....R..... RRRR..RRRRRRRR"},
    {"binary", "dose_escalation", "pharma-dose-escalation-crm", {"pharma-dose-escalation-boin", "pharma-dose-escalation-tite-crm"}, "ARRRR..R.. R.RRRRRRRRRRRR"},
    {"time_to_event", "dose_escalation", "pharma-dose-escalation-tite-crm", {"pharma-dose-escalation-crm", "pharma-dose-escalation-boin"}, "ARRRR..R.. R.RRRRRRRRRRRR"},
    {"measurement", "dose_escalation", "pharma-dose-proportionality", {}, "RRRAR..... R.RRRRRRRRRRRR"},
};

// One override as expected, found by its route and its place in it. The digit in the route's cells
// and `number` here are the same count, so reordering the overrides of a route means changing both
// tables.
struct OverrideRow {
    std::string outcome;
    std::string comparison;
    // Counts from 1, unlike the index into `when`.
    int number;
    std::string kind;  // "claim", "modifier" or "justification"
    std::string trigger;
    std::string kernel;
    Ids alternatives;
    Ids absorbs;
    // Ids alone, in any order, since they are sorted before the comparison. The sentences are
    // checked elsewhere for not being empty.
    Ids own_refusals;
};

// An override can absorb its own trigger, as `multiple_tests` does for measurement ×
// several_groups. It can also absorb or refuse an option that triggers a sibling: for measurement
// × paired, `highly_variable` absorbs `replicate_crossover`, the trigger of override 4, and
// refuses `narrow_therapeutic_index`, the trigger of override 3.
const std::vector<OverrideRow> override_rows = {
    {"measurement", "two_parallel", 1, "claim", "precise", "means-two-sample-welch", {"means-two-sample-pooled", "means-mann-whitney"}, {}, {}},
    {"measurement", "two_parallel", 2, "modifier", "replicate_ecgs", "pharma-qt-parallel", {"means-two-sample-pooled", "pharma-qt-crossover"}, {}, {"precise", "repeated_measures"}},
    {"measurement", "two_parallel", 3, "modifier", "baseline_covariate", "ancova", {"means-two-sample-pooled", "means-mmrm-last-visit"}, {}, {"superior_by_margin", "non_inferior", "equivalent", "precise"}},
    {"measurement", "two_parallel", 4, "modifier", "repeated_measures", "means-mmrm-last-visit", {"means-rate-of-change", "means-qol-time-series"}, {}, {"superior_by_margin", "non_inferior", "equivalent", "precise"}},
    {"measurement", "paired", 1, "claim", "precise", "means-one-sample", {"means-crossover-2x2"}, {}, {}},
    {"measurement", "paired", 2, "modifier", "highly_variable", "pharma-rsabe-fda", {"pharma-abel-ema", "pharma-abe-replicate"}, {"equivalent", "replicate_crossover"}, {"differ", "superior_by_margin", "non_inferior", "precise", "smallest_effect", "narrow_therapeutic_index"}},
    {"measurement", "paired", 3, "modifier", "narrow_therapeutic_index", "pharma-nti-fda", {"means-crossover-2x2-ratio", "pharma-abe-replicate"}, {"equivalent", "replicate_crossover"}, {"differ", "superior_by_margin", "non_inferior", "precise", "smallest_effect"}},
    {"measurement", "paired", 4, "modifier", "replicate_crossover", "pharma-abe-replicate", {"means-crossover-2x2-ratio", "pharma-individual-be"}, {}, {"precise"}},
    {"measurement", "paired", 5, "modifier", "replicate_ecgs", "pharma-qt-crossover", {"means-crossover-2x2", "pharma-qt-parallel"}, {}, {"precise", "repeated_measures"}},
    {"measurement", "paired", 6, "modifier", "interim_look", "means-one-sample", {"means-crossover-2x2", "pharma-two-stage-be"}, {}, {}},
    {"measurement", "several_groups", 1, "claim", "superior_by_margin", "means-dunnett-vs-control", {"anova-one-way-f", "means-planned-contrast"}, {}, {}},
    {"measurement", "several_groups", 2, "claim", "non_inferior", "means-dunnett-vs-control", {"anova-one-way-f", "means-planned-contrast"}, {}, {}},
    {"measurement", "several_groups", 3, "claim", "equivalent", "means-dunnett-vs-control", {"anova-one-way-f", "means-planned-contrast"}, {}, {}},
    {"measurement", "several_groups", 4, "modifier", "multiple_tests", "means-dunnett-vs-control", {"means-tukey-all-pairs", "means-planned-contrast"}, {"multiple_tests"}, {}},
    {"measurement", "several_groups", 5, "modifier", "baseline_covariate", "ancova", {"anova-one-way-f"}, {}, {"superior_by_margin", "non_inferior", "equivalent", "precise"}},
    {"measurement", "several_groups", 6, "modifier", "repeated_measures", "anova-repeated-measures", {"anova-one-way-f"}, {}, {"precise"}},
    {"binary", "one_group", 1, "modifier", "rare_event", "proportions-one-sample-exact", {"proportions-rule-of-three", "proportions-one-sample-z"}, {}, {"interim_look", "multiple_tests", "many_features"}},
    {"binary", "two_parallel", 1, "modifier", "rare_event", "proportions-two-sample-fisher", {"proportions-low-incidence", "proportions-two-sample-z"}, {}, {"superior_by_margin", "non_inferior", "equivalent", "precise", "nonadherence", "interim_look", "multiple_tests", "many_features"}},
    {"binary", "two_parallel", 2, "modifier", "baseline_covariate", "regression-logistic", {"proportions-two-sample-z"}, {}, {"superior_by_margin", "non_inferior", "equivalent", "precise", "unequal_allocation", "nonadherence", "interim_look", "multiple_tests", "many_features"}},
    {"binary", "paired", 1, "claim", "superior_by_margin", "proportions-crossover-2x2", {"proportions-paired-mcnemar-z"}, {}, {}},
    {"binary", "paired", 2, "claim", "non_inferior", "proportions-crossover-2x2", {"proportions-paired-mcnemar-z"}, {}, {}},
    {"binary", "paired", 3, "claim", "equivalent", "proportions-crossover-2x2", {"proportions-paired-mcnemar-z"}, {}, {}},
    {"binary", "paired", 4, "modifier", "rare_event", "proportions-paired-mcnemar-exact", {"proportions-paired-mcnemar-z"}, {}, {"superior_by_margin", "non_inferior", "equivalent", "precise"}},
    {"binary", "several_groups", 1, "justification", "smallest_effect", "categorical-chi-square-independence", {"proportions-dunnett-vs-control", "proportions-cochran-armitage-trend"}, {}, {"superior_by_margin", "non_inferior", "equivalent", "precise", "nonadherence", "interim_look", "multiple_tests", "many_features"}},
    {"binary", "case_control", 1, "claim", "precise", "proportions-vaccine-efficacy-case-control", {"epi-matched-case-control-binary"}, {}, {"multiple_tests", "many_features"}},
    {"time_to_event", "two_parallel", 1, "modifier", "delayed_effect", "survival-weighted-logrank", {"survival-maxcombo", "survival-rmst"}, {}, {"superior_by_margin", "non_inferior", "equivalent", "precise", "nonadherence", "interim_look", "multiple_tests", "many_features"}},
    {"time_to_event", "two_parallel", 2, "modifier", "baseline_covariate", "survival-cox-regression", {"survival-logrank-schoenfeld"}, {}, {"superior_by_margin", "non_inferior", "equivalent", "precise", "unequal_allocation", "nonadherence"}},
    {"time_to_event", "two_parallel", 3, "justification", "smallest_effect", "survival-logrank-exponential", {"survival-logrank-schoenfeld", "survival-logrank-freedman"}, {}, {"precise", "interim_look", "repeated_measures", "rare_event"}},
    {"count_rate", "two_parallel", 1, "modifier", "repeated_measures", "rates-andersen-gill", {"rates-negative-binomial-ratio", "rates-two-poisson-ratio"}, {}, {"precise", "interim_look", "multiple_tests", "many_features"}},
    {"accuracy", "one_group", 1, "justification", "smallest_effect", "diagnostic-sensitivity", {"diagnostic-specificity", "diagnostic-roc-auc-one"}, {}, {"superior_by_margin", "non_inferior", "equivalent", "unequal_allocation", "nonadherence", "interim_look", "multiple_tests", "many_features", "baseline_covariate", "repeated_measures", "rare_event", "delayed_effect"}},
};
// clang-format on

const Route* route_of(std::string_view outcome, std::string_view comparison) {
    // A plain scan that stops at the first match. That a pair has no second route is checked by
    // the test of the table's rules.
    for (const Route& r : shipped().routes) {
        if (r.outcome == outcome && r.comparison == comparison) return &r;
    }
    // Null for a pair without a route, such as one that has an unrouted entry.
    return nullptr;
}

// Gives the option id whichever of the three fields holds it. With one field set, the order of the
// checks makes no difference.
std::optional<std::string> trigger_of(const Override& w) {
    if (w.claim) return w.claim;
    if (w.modifier) return w.modifier;
    // Also the answer when nothing is set: nullopt, which compares unequal to every option id.
    return w.justification;
}

// Drops the sentences. The ids come out in ascending order, the iteration order of the keyed
// table, which is why the expected side goes through `sorted`.
Ids keys_of(const Refusals& refuse) {
    Ids out;
    for (const auto& [id, sentence] : refuse)
        out.push_back(id);
    return out;
}

// Takes its argument by value and sorts that copy, so the expected rows stay as written.
Ids sorted(Ids ids) {
    std::ranges::sort(ids);
    return ids;
}

// Rebuilds each route's row of cells from the parsed table and compares it with the expected
// string. A mismatch prints both strings, and the place where they differ gives the option through
// `columns`.
TEST(ShippedRoutes, EachRouteRecommendsItsMethodAndTreatsEveryOptionAsTheMatrixSays) {
    // Both sizes are fatal checks, because the loop indexes the two lists with the same i.
    ASSERT_EQ(shipped().routes.size(), 53u);
    ASSERT_EQ(route_rows.size(), 53u);
    for (std::size_t i = 0; i < route_rows.size(); ++i) {
        const RouteRow& row = route_rows[i];
        const Route& r = shipped().routes[i];
        const std::string where = row.outcome + " × " + row.comparison;
        // Routes are matched by position. A route inserted or moved would make every later row
        // differ, so the pair is a fatal check that stops at the first one out of place.
        ASSERT_EQ(r.outcome, row.outcome) << where;
        ASSERT_EQ(r.comparison, row.comparison) << where;
        EXPECT_EQ(r.kernel, row.kernel) << where;
        EXPECT_EQ(r.alternatives, row.alternatives) << where;
        EXPECT_FALSE(r.why.empty()) << where;
        std::string cells;
        // Each option starts as "." and is marked by refusals, then absorptions, then triggers. A
        // second mark turns the cell into "!", which no expected row contains, so an option
        // treated in two ways fails here.
        for (const std::string& option : columns) {
            char cell = '.';
            if (r.refuse.contains(option)) cell = 'R';
            // The absorbed option is looked up in a list, and R gives way to "!" here, not to A: a
            // route may not both absorb and refuse.
            if (std::ranges::find(r.absorbs, option) != r.absorbs.end()) cell = cell == 'R' ? '!' : 'A';
            for (std::size_t n = 0; n < r.when.size(); ++n) {
                // The comparison is between an optional and a string, so an override without a
                // trigger matches no column. Two overrides with the same trigger also end in "!":
                // the first writes its digit and the second finds the cell taken.
                if (trigger_of(r.when[n]) == option) cell = cell == '.' ? char('1' + n) : '!';
            }
            cells += cell;
            // Ten cells are the five claims and the five justifications. The space makes the
            // length 11, so the condition holds once per row, and a full row is 10 + 1 + 14 = 25
            // characters.
            if (cells.size() == 10) cells += ' ';
        }
        EXPECT_EQ(cells, row.cells) << where;
        // The route's refusals are those of the matrix and no others.
        std::size_t refused = 0;
        // Counts the R cells of the expected row. For measurement × one_group, "R.R...RRRRRRRR"
        // gives 2 + 8 = 10 and the first half gives none.
        for (char c : row.cells)
            refused += c == 'R';
        // The loop over the columns cannot see a refusal whose id is not a column, such as a
        // misspelt option. It would still raise the size, and so it is caught here.
        EXPECT_EQ(r.refuse.size(), refused) << where;
    }
}

// Works from both sides. The first half counts the overrides in the table, the second looks up
// each expected row. With 30 on both sides and each row naming a different override, none is left
// without a row.
TEST(ShippedRoutes, EachOverrideRecommendsItsMethodAndCarriesItsOwnRefusals) {
    std::size_t overrides = 0;
    std::map<std::string, int> by_kind;
    for (const Route& r : shipped().routes) {
        overrides += r.when.size();
        for (const Override& w : r.when) {
            // Files an override under the first trigger it has. The check that follows demands
            // exactly one of the three, so none is filed under a kind while it also has another.
            by_kind[w.claim ? "claim" : w.modifier ? "modifier" : "justification"]++;
            EXPECT_EQ(int(w.claim.has_value()) + int(w.modifier.has_value()) +
                          int(w.justification.has_value()),
                      1);
        }
    }
    EXPECT_EQ(overrides, 30u);
    // 9 + 3 + 18 = 30, the total above.
    EXPECT_EQ(by_kind, (std::map<std::string, int>{{"claim", 9}, {"justification", 3}, {"modifier", 18}}));
    ASSERT_EQ(override_rows.size(), 30u);
    for (const OverrideRow& row : override_rows) {
        const Route* r = route_of(row.outcome, row.comparison);
        // Fatal, as is the next check: a missing route would be dereferenced, and a number beyond
        // the route's overrides would index past the end.
        ASSERT_NE(r, nullptr);
        ASSERT_LE(row.number, int(r->when.size()));
        const Override& w = r->when[row.number - 1];
        const std::string where = row.outcome + " × " + row.comparison + " #" + std::to_string(row.number);
        // Reads the one field that the row's kind names. An override with the right option id in
        // the wrong field therefore gives nullopt and fails.
        const std::optional<std::string>& trigger =
            row.kind == "claim" ? w.claim : row.kind == "modifier" ? w.modifier : w.justification;
        EXPECT_EQ(trigger, row.trigger) << where;
        EXPECT_EQ(w.kernel, row.kernel) << where;
        EXPECT_EQ(w.alternatives, row.alternatives) << where;
        EXPECT_EQ(w.absorbs, row.absorbs) << where;
        // The sentences are left out of the comparison, and the row's order does not matter.
        EXPECT_EQ(keys_of(w.refuse), sorted(row.own_refusals)) << where;
        EXPECT_FALSE(w.why.empty()) << where;
        // The reader accepts presets on an override, but the shipped table uses none there. An
        // override that gains one needs an expectation of its own here.
        EXPECT_TRUE(w.preset.empty()) << where;
    }
}

// Totals over the whole table, which notice a change even where a row was adapted along with it.
TEST(ShippedRoutes, OnePresetTheHeuristicAndTheCountsOfRefusals) {
    std::size_t on_routes = 0, on_overrides = 0;
    for (const Route& r : shipped().routes) {
        on_routes += r.refuse.size();
        for (const Override& w : r.when)
            on_overrides += w.refuse.size();
        // The single pair that may have a preset.
        const bool preset_route = r.outcome == "binary" && r.comparison == "two_parallel";
        // Tests both directions at once: this pair must have a preset, and every other route must
        // have none.
        EXPECT_EQ(r.preset.empty(), !preset_route) << r.outcome << " × " << r.comparison;
    }
    // Equals the number of R cells in `route_rows`, as the matrix test ties each route's refusals
    // to its cells.
    EXPECT_EQ(on_routes, 754u);
    // The sum of the lengths of `own_refusals` over the 30 override rows.
    EXPECT_EQ(on_overrides, 97u);
    // The three claims that involve a margin get the score variance. `differ` and `precise` have
    // no entry, so no choice is preset for them.
    const Presets score = {{"equivalent", {{"variance", "score"}}},
                           {"non_inferior", {{"variance", "score"}}},
                           {"superior_by_margin", {{"variance", "score"}}}};
    EXPECT_EQ(route_of("binary", "two_parallel")->preset, score);
    EXPECT_EQ(shipped().heuristic.kernel, "pilot-main-trial-ucl");
    EXPECT_EQ(shipped().heuristic.alternatives, (Ids{"pilot-main-trial-nct"}));
}

// These rules are about consistency within the table, so they hold whatever methods it recommends.
// A change to the routes should keep this test unchanged apart from the counts, while the two
// matrices above follow the content.
TEST(ShippedRoutes, KeepTheRulesOfAValidTable) {
    const RoutingTable& t = shipped();
    // The union of the option ids of the named questions. It dereferences each lookup, so the
    // names passed must be questions of the table.
    const auto options_of = [&t](std::initializer_list<std::string_view> questions) {
        std::set<std::string> out;
        for (std::string_view q : questions) {
            for (const Option_& o : t.question(q)->options)
                out.insert(o.id);
        }
        return out;
    };
    // 5 + 5 + 14 = 24 ids, the same options as the columns of the matrix. Outcomes and comparisons
    // are left out: they select a route and are not refused by one.
    const std::set<std::string> refusable = options_of({"claim", "justification", "modifiers"});
    // Without the justifications: a route may refuse one or be overridden by it, but may not
    // absorb it. That leaves 5 + 14 = 19 ids.
    const std::set<std::string> absorbable = options_of({"claim", "modifiers"});
    // Every pair has exactly one route or one unrouted entry.
    std::map<std::pair<std::string, std::string>, int> pairs;
    // Routes and unrouted entries count into the same map, so a pair that is given twice reaches
    // 2, whether by two routes, two entries or one of each.
    for (const Route& r : t.routes)
        pairs[{r.outcome, r.comparison}]++;
    for (const Unrouted& u : t.unrouted)
        pairs[{u.outcome, u.comparison}]++;
    std::size_t covered = 0;
    for (const Option_& o : t.question("outcome")->options) {
        for (const Option_& c : t.question("comparison")->options) {
            // A pair with neither a route nor an entry is inserted here with 0 and fails. The
            // extra parentheses are needed because the macro would take the comma inside the
            // braces for a separator of its arguments.
            EXPECT_EQ((pairs[{o.id, c.id}]), 1) << o.id << " × " << c.id;
            ++covered;
        }
    }
    // 10 outcomes × 11 comparisons.
    EXPECT_EQ(covered, 110u);
    // By now each pair of the grid has a key, inserted at the latest by the lookup above. More
    // than 110 keys would mean that a route or entry names an outcome or comparison that is no
    // option.
    EXPECT_EQ(pairs.size(), 110u);
    // 110 pairs less the 53 routes. Turning an unrouted pair into a route changes both numbers.
    EXPECT_EQ(t.unrouted.size(), 57u);
    EXPECT_EQ(t.search_only.size(), 59u);

    // The last eight columns of the matrix. The six modifier options before them, such as
    // `dropout`, may stay "." on a route, which the final loop of this test would not allow for
    // these eight.
    const Ids design_options = {"baseline_covariate", "repeated_measures", "rare_event",
                                "delayed_effect", "replicate_crossover", "highly_variable",
                                "narrow_therapeutic_index", "replicate_ecgs"};
    for (const Route& r : t.routes) {
        const std::string where = r.outcome + " × " + r.comparison;
        EXPECT_LE(r.alternatives.size(), 2u) << where;
        // Filled from the overrides and used three times below: for repeated triggers, for
        // refusals of a trigger and for unanswered design options. The loop over the overrides
        // must therefore come first.
        std::set<std::string> triggers;
        for (const Override& w : r.when) {
            EXPECT_LE(w.alternatives.size(), 2u) << where;
            EXPECT_NE(w.kernel, r.kernel) << where << ": an override recommends its route's kernel";
            // Each trigger has to be an option of the question its field belongs to. A modifier's
            // id under `claim` would load without complaint and could not match any claim the
            // question offers.
            if (w.claim) {
                EXPECT_TRUE(options_of({"claim"}).contains(*w.claim)) << where;
            }
            if (w.modifier) {
                EXPECT_TRUE(options_of({"modifiers"}).contains(*w.modifier)) << where;
            }
            if (w.justification) {
                EXPECT_TRUE(options_of({"justification"}).contains(*w.justification)) << where;
            }
            // Needs a trigger to be present. The reader does not demand one; the override test
            // does.
            triggers.insert(*trigger_of(w));
            for (const auto& [id, sentence] : w.refuse) {
                EXPECT_TRUE(refusable.contains(id)) << where << " refuses " << id;
                EXPECT_FALSE(sentence.empty()) << where;
                // Holds within one override. A sibling may absorb what this one refuses, so the
                // lists are not compared across overrides.
                EXPECT_EQ(std::ranges::find(w.absorbs, id), w.absorbs.end()) << where << " absorbs and refuses " << id;
            }
            for (const std::string& id : w.absorbs)
                EXPECT_TRUE(absorbable.contains(id)) << where << " absorbs " << id;
        }
        // A set keeps one copy of a repeated trigger, so two overrides with the same one leave it
        // smaller than the list.
        EXPECT_EQ(triggers.size(), r.when.size()) << where << ": two overrides of one trigger";
        for (const auto& [id, sentence] : r.refuse) {
            EXPECT_TRUE(refusable.contains(id)) << where << " refuses " << id;
            EXPECT_FALSE(sentence.empty()) << where;
            // If the route refused an option that also triggers an override, the same answer would
            // have two outcomes. The matrix would show "!" in that cell.
            EXPECT_FALSE(triggers.contains(id)) << where << " refuses its own trigger " << id;
            EXPECT_EQ(std::ranges::find(r.absorbs, id), r.absorbs.end()) << where << " absorbs and refuses " << id;
        }
        for (const std::string& id : r.absorbs)
            EXPECT_TRUE(absorbable.contains(id)) << where << " absorbs " << id;
        // A preset is keyed by an option id, here a claim or modifier. The parameters and choices
        // inside it are not examined, since that would need the catalogue.
        for (const auto& [id, choices] : r.preset)
            EXPECT_TRUE(absorbable.contains(id)) << where << " presets " << id;
        // An option that changes the method is never dropped without a word.
        for (const std::string& id : design_options) {
            const bool answered = triggers.contains(id) || r.refuse.contains(id) ||
                                  std::ranges::find(r.absorbs, id) != r.absorbs.end();
            EXPECT_TRUE(answered) << where << " leaves " << id << " unanswered";
        }
    }
}

// Keys must be unique because a text is addressed by its key alone: two texts under one key could
// not be told apart.
TEST(ShippedRoutes, EveryShownTextHasItsOwnKey) {
    // A copy, because the walk hands out each text as a mutable reference and the shared table is
    // const.
    RoutingTable copy = shipped();
    std::set<std::string> keys;
    std::map<std::string, int> by_area;
    navigator::for_each_text(copy, [&](const std::string& key, std::string&) {
        // `second` is false when the key was already in the set, so the failure names the repeated
        // key.
        EXPECT_TRUE(keys.insert(key).second) << key;
        // The area is the key up to its second dot. "navigator." is ten characters long, so the
        // search starts just behind the first dot. A key without a second dot gives npos, and
        // `substr` then returns it whole.
        by_area[key.substr(0, key.find('.', 10))]++;
    });
    // The sum of the areas below: 1 + 124 + 934 + 59 + 57.
    EXPECT_EQ(keys.size(), 1175u);
    // The counts agree with the other tests. Questions: 5 prompts, 5 helps, 45 labels, 45 details
    // and 24 consequences make 124, so the empty consequences are not counted. Routes: 53 + 30
    // reasons and 754 + 97 refusals make 934. The last two areas have one text for each
    // search-only and unrouted entry.
    EXPECT_EQ(by_area, (std::map<std::string, int>{{"navigator.heuristic", 1},
                                                    {"navigator.question", 124},
                                                    {"navigator.route", 934},
                                                    {"navigator.search-only", 59},
                                                    {"navigator.unrouted", 57}}));
}

}  // namespace
}  // namespace sorvelt
