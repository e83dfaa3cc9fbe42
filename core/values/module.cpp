/*
 * Holds the fixed table of modules and answers lookups on it. A code is turned into a row position
 * by index, and title uses that position to fetch the key and English text that it passes to
 * localize. The position of a row is its meaning for callers, so moving a row changes what index
 * returns. The array's size comes from count: an extra row doesn't compile, but a row too few
 * compiles and leaves an empty one at the end, so the two must change together.
 */
#include "core/values/module.hpp"

#include "core/i18n/render.hpp"

namespace sorvelt::module {
namespace {

// clang-format off: one row per module, each text kept whole.
constexpr std::array<Row, count> rows = {{
    {"M1", "module.M1.title", "Means & continuous", "module.M1.description",
     "Continuous endpoints compared as means, ratios or ranks, across parallel, paired, crossover and longitudinal designs."},
    {"M2", "module.M2.title", "Proportions & binary", "module.M2.description",
     "Binary endpoints as risk differences, risk ratios and odds ratios, with exact, score-based and stratified tests."},
    {"M3", "module.M3.title", "Categorical & ordinal", "module.M3.description",
     "Multi-category and ordered-category endpoints, sized on the ordinal scale rather than dichotomised."},
    {"M4", "module.M4.title", "Counts & rates", "module.M4.description",
     "Event counts and person-time rates, including overdispersion and recurrent events."},
    {"M5", "module.M5.title", "Time-to-event", "module.M5.description",
     "Survival endpoints with accrual, follow-up and dropout, under proportional and non-proportional hazards."},
    {"M6", "module.M6.title", "Correlation & reliability", "module.M6.description",
     "Correlation, agreement and reliability coefficients: ICC, kappa, alpha and method comparison."},
    {"M7", "module.M7.title", "Regression models", "module.M7.description",
     "Linear, logistic, Poisson and Cox coefficients, including covariate adjustment, interactions and mediation."},
    {"M8", "module.M8.title", "Diagnostic accuracy", "module.M8.description",
     "Sensitivity, specificity, ROC areas and net benefit for diagnostic and prognostic tests."},
    {"M9", "module.M9.title", "Prediction models", "module.M9.description",
     "Sample size for developing and for externally validating a clinical prediction model."},
    {"M10", "module.M10.title", "Clustered & multilevel", "module.M10.description",
     "Cluster-randomised, stepped-wedge, partially nested and multilevel designs, with ICC and small-sample corrections."},
    {"M11", "module.M11.title", "Epidemiology & survey", "module.M11.description",
     "Prevalence surveys and cohort, cross-sectional and case-control studies, with finite-population and design effects."},
    {"M12", "module.M12.title", "Single-arm & early phase", "module.M12.description",
     "Single-arm and multi-stage phase II screening designs, exact and Bayesian."},
    {"M13", "module.M13.title", "Composite & win statistics", "module.M13.description",
     "Hierarchical composite endpoints scored as a win ratio, win odds or net benefit."},
    {"M14", "module.M14.title", "Bayesian & assurance", "module.M14.description",
     "Assurance under a prior, credible-interval sizing, and borrowing from historical controls."},
    {"M15", "module.M15.title", "Meta-analysis", "module.M15.description",
     "Sizing a fixed- or random-effects synthesis, and the power of the heterogeneity test."},
    {"M16", "module.M16.title", "Variances & intervals", "module.M16.description",
     "Variances and coefficients of variation, and tolerance, reference and prediction intervals."},
    {"M17", "module.M17.title", "Pilot & feasibility", "module.M17.description",
     "Sizing a pilot for the precision of the parameters the main trial will be planned from."},
    {"M18", "module.M18.title", "Bioequivalence & drug development", "module.M18.description",
     "Bioequivalence (replicate, reference-scaled, narrow therapeutic index, two-stage, population, individual, in vitro), biosimilars, dose–response and dose finding, dose proportionality, QT/QTc, bridging and genetic association."},
}};
// clang-format on

}  // namespace

// Returns a reference to the constant table itself, which lives as long as the program, so callers
// may keep the reference or the views in its rows.
const std::array<Row, count>& table() { return rows; }

// Compares whole codes from the first row on, so "M1" stops at row 0 and can't be taken for "M10",
// which is found at position 9. If two rows had the same code, the earlier one would win.
std::optional<std::size_t> index(std::string_view code) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].code == code) return i;
    }
    // An unknown code gives an empty optional and no special number, so a caller must test the
    // result before using it as a subscript.
    return std::nullopt;
}

// For "M2" this looks up "module.M2.title" with "Proportions & binary" as the English text.
std::string title(std::string_view code) {
    if (auto i = index(code)) return i18n::localize(rows[*i].title_key, rows[*i].title);
    // An unlisted code still gets a key of the same pattern as the table's: "M19" is looked up as
    // "module.M19.title" with "M19" itself as the English text. The keys in the rows need to keep
    // that pattern for both paths to agree.
    return i18n::localize("module." + std::string(code) + ".title", code);
}

}  // namespace sorvelt::module
