/*
 * Looks up the symbolic label of a parameter id in a table fixed at compile time. The rows are
 * written in byte order, which is easy to read and to check, then copied into a second array
 * sorted by key length, which is the one expert_vocabulary searches. Static assertions stop the
 * build when a key is repeated, out of order or the row count changes unannounced. On top of the
 * lookup, fill_expert_labels gives parameters that lack a label the translated text. Nothing here
 * changes after compilation, so no table has to be set up before the first call.
 */
#include "core/values/expert_vocabulary.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "core/i18n/render.hpp"

namespace sorvelt {
namespace {

// Both views point at string literals, so copying a row copies no text and a label handed out
// stays valid for the whole run.
struct Row {
    std::string_view id;
    std::string_view label;
};

// Keys unique, in byte order; two keys may share a label.
constexpr Row rows_in_key_order[] = {
    {"additional_incidence", "ε (additional incidence)"},
    {"allocation_ratio", "r = n_T / n_C (allocation ratio)"},
    {"alpha", "α (type I error rate)"},
    {"autocorrelation", "ρ (autocorrelation)"},
    {"background_incidence", "λ_Back (background incidence)"},
    {"cases", "n (cases)"},
    {"cells", "k (cells)"},
    {"cluster_size", "m (cluster size)"},
    {"cluster_size_cv", "CV_m (coefficient of variation of the cluster sizes)"},
    {"clusters", "k (clusters)"},
    {"clusters_population", "M (clusters in the population)"},
    {"cmh_delta", "δ (common difference across strata)"},
    {"coefficient_ss", "Σ cᵢ² (sum of squared coefficients)"},
    {"contrast_value", "Σ cᵢμᵢ (value of the contrast)"},
    {"controls_per_case", "m (controls per case)"},
    {"correlation", "ρ (correlation)"},
    {"covariates", "p (covariates)"},
    {"cv", "CV (coefficient of variation)"},
    {"difference", "δ = μ_T − μ_C (difference in means)"},
    {"discordant_ratio", "ψ = p₀₁ / p₁₀ (discordant ratio)"},
    {"drop_in_rate", "drop-in rate (control → treatment)"},
    {"drop_out_rate", "drop-out rate (treatment → control)"},
    {"dropout_rate", "d (dropout fraction)"},
    {"effect_f", "f (Vuvez's f)"},
    {"effect_f_unadjusted", "f (Vuvez's f before adjustment)"},
    {"efficacy_interval_width", "w (width of the efficacy interval)"},
    {"efficacy_relative_width", "w_rel (relative width of the efficacy interval)"},
    {"endpoint_correlation", "ρ (correlation between endpoints)"},
    {"endpoints", "m (endpoints)"},
    {"event_rate", "λ (event rate)"},
    {"events_required", "D (events required)"},
    {"groups", "k (groups)"},
    {"half_width_target", "d (interval half-width)"},
    {"icc", "ρ (intraclass correlation)"},
    {"incidence_treated", "λ_Back + ε (incidence under the drug)"},
    {"interaction3_levels_a", "a (levels of the first factor)"},
    {"interaction3_levels_b", "b (levels of the second factor)"},
    {"interaction3_levels_c", "c (levels of the third factor)"},
    {"interaction_levels_a", "a (levels of the first factor)"},
    {"interaction_levels_b", "b (levels of the second factor)"},
    {"interval", "Δt (time between measurements)"},
    {"listing_units_per_cluster", "N̄ (listing units per cluster)"},
    {"log_odds_ratio", "ln OR"},
    {"log_ratio", "ln(μ_T / μ_R)"},
    {"log_risk_ratio", "ln RR"},
    {"looks", "K (looks)"},
    {"margin", "Δ (margin)"},
    {"mean_anticipated", "μ (anticipated mean)"},
    {"mean_control", "μ_C (control-group mean)"},
    {"mean_difference", "δ = μ_T − μ_C (difference in means)"},
    {"mean_per_cluster", "X̄ (mean total per cluster)"},
    {"mean_ratio", "μ_T / μ_R (ratio of means)"},
    {"mean_reference", "μ₀ (null value)"},
    {"mean_test", "μ_T (test-product mean)"},
    {"mean_treatment", "μ_T (treatment-group mean)"},
    {"measurements", "m (measurements per subject)"},
    {"model_df", "df (model)"},
    {"noncentrality_per_participant", "Λ / n (noncentrality per participant)"},
    {"odds_ratio", "OR (odds ratio)"},
    {"p_anticipated", "π (anticipated proportion)"},
    {"p_cases", "p₁ (exposure among cases)"},
    {"p_control", "p_C (control-group proportion)"},
    {"p_controls", "p₀ (exposure among controls)"},
    {"p_discordant", "p₀₁ + p₁₀ (proportion of discordant pairs)"},
    {"p_exceed", "P(X_T > X_C) (Mann–Whitney probability)"},
    {"p_exceed_apart", "P(X_odd > X_other)"},
    {"p_exceed_weighted", "P(X_T > X_C), stratum-weighted"},
    {"p_reference", "p₀ (reference proportion)"},
    {"p_sum_positive", "P(X₁ + X₂ > 2μ₀)"},
    {"p_treatment", "p_T (treatment-group proportion)"},
    {"pairs", "n (pairs)"},
    {"participants", "n (participants)"},
    {"participants_control", "n_C (control-group participants)"},
    {"participants_per_arm", "n (per arm)"},
    {"participants_per_cell", "n (per cell)"},
    {"participants_per_group", "n (per group)"},
    {"participants_per_sequence", "n (per sequence)"},
    {"participants_reference", "n₀ (reference-group participants)"},
    {"participants_total", "N (total participants)"},
    {"percent_change", "% change (test vs reference)"},
    {"population_size", "N (population size)"},
    {"power_target", "1 − β (target power)"},
    {"r_squared", "R² (coefficient of determination)"},
    {"relative_error", "ε (relative error)"},
    {"relative_risk", "RR = p_T / p_C (relative risk)"},
    {"replicates", "r (replicates)"},
    {"risk_ratio", "RR (risk ratio)"},
    {"sample_size", "n (units sampled)"},
    {"sampled_per_cluster", "n̄ (listing units sampled per cluster)"},
    {"sd", "σ (standard deviation)"},
    {"sd_between", "σ_b (between-subject SD)"},
    {"sd_control", "σ_C (control-group SD)"},
    {"sd_difference", "σ_d (SD of the differences)"},
    {"sd_log", "σ_log (SD on the log scale)"},
    {"sd_log_paired_differences", "σ_d,log (SD of the log paired differences)"},
    {"sd_measurement", "σ_e (SD of the measurement error)"},
    {"sd_of_effects", "τ (SD of the true effects)"},
    {"sd_of_means", "σ_μ (SD of the group means)"},
    {"sd_paired_differences", "σ_d (SD of the paired differences)"},
    {"sd_period_differences", "σ_d (SD of the period differences)"},
    {"sd_summary", "σ* (SD of the per-subject summary)"},
    {"sd_treatment", "σ_T (treatment-group SD)"},
    {"sd_visit", "√γ (SD at one visit)"},
    {"sd_within", "σ_w (within-subject SD)"},
    {"second_stage_sum", "Σ₂ (sum of the second-stage terms)"},
    {"second_stage_term", "V₂ (second-stage variance term)"},
    {"slope_difference", "δ_β (difference in slopes)"},
    {"standardised_contrast", "ψ / σ (standardised contrast)"},
    {"standardised_difference", "d = δ / σ (Vuvez's d)"},
    {"standardised_effect", "δ / σ (standardised effect)"},
    {"strata", "L (strata)"},
    {"stratum_population", "N_h (population of the stratum)"},
    {"stratum_proportion", "P_h (proportion in the stratum)"},
    {"stratum_sd", "σ_h (SD within the stratum)"},
    {"term_df", "df (term)"},
    {"term_levels", "k (levels of the term)"},
    {"time_spread", "τ (spread of the measurement times)"},
    {"treatments", "k (treatments)"},
    {"vaccine_efficacy", "VE = 1 − RR (vaccine efficacy)"},
    {"variance_between", "σ₁² (variance of the cluster totals)"},
    {"variance_visit", "γ (variance at one visit)"},
    {"variance_within", "σ₂² (variance within clusters)"},
    {"visit_spacing", "Δt (interval between visits)"},
    {"visits", "T (visits)"},
};

// Comparing neighbours is enough: if each key is less than the next, no two keys anywhere in the
// table are equal. The comparison is strict, so a repeated key fails as well as a misplaced one.
// An underscore sorts after digits and before lower-case letters, which is why
// "interaction3_levels_c" precedes "interaction_levels_a" and "p_treatment" precedes "pairs".
constexpr bool keys_strictly_increasing = [] {
    for (std::size_t i = 1; i < std::size(rows_in_key_order); ++i) {
        if (!(rows_in_key_order[i - 1].id < rows_in_key_order[i].id)) return false;
    }
    return true;
}();
static_assert(keys_strictly_increasing, "vocabulary keys must be unique and in byte order");

// Ordered by key length first, so that a lookup compares the id's bytes only
// with keys of its own length.
constexpr bool shorter_first(const Row& a, const Row& b) {
    // "sd" comes before "alpha" because 2 is less than 5, though by bytes alone it would come
    // after. Between keys of equal length the bytes decide, so "alpha", "cases" and "cells" keep
    // that order. The sort and the search must both use this same function, or the binary search
    // could miss rows that exist.
    return a.id.size() != b.id.size() ? a.id.size() < b.id.size() : a.id < b.id;
}

// Sorted while compiling, on a copy, so the source table stays in the order checked above. The
// sort is not stable, but unique keys leave no ties for it to reorder.
constexpr auto by_length = [] {
    std::array<Row, std::size(rows_in_key_order)> rows{};
    std::copy(std::begin(rows_in_key_order), std::end(rows_in_key_order), rows.begin());
    std::sort(rows.begin(), rows.end(), shorter_first);
    return rows;
}();

// Adding or removing a row means changing this number too, or the build stops.
static_assert(by_length.size() == 124);

}  // namespace

std::optional<std::string_view> expert_vocabulary(std::string_view id) {
    // The probe needs no label because shorter_first reads just the ids.
    const Row probe{id, {}};
    // Finds the first row not ordered before the id, which need not be a match. For "sdx" the
    // search passes "cv", "sd" and "icc" and stops at "alpha", the first longer key, so the ids
    // still have to be compared.
    const auto it = std::lower_bound(by_length.begin(), by_length.end(), probe, shorter_first);
    // The end test must come first, since the end has no row to read: an id longer than every key
    // lands there. An empty id stops at the first row, "cv", and is refused by the comparison.
    if (it == by_length.end() || it->id != id) return std::nullopt;
    return it->label;
}

// Changes the parameters in place and keeps their order. A label already set takes precedence over
// the vocabulary, so a method can word a common id in its own way, provided its label is set
// before this call.
void fill_expert_labels(std::vector<ParamSpec>& params) {
    for (ParamSpec& spec : params) {
        if (spec.expert_label) continue;
        // An id without a row is no error; the parameter stays without an expert label.
        if (const auto label = expert_vocabulary(spec.id)) {
            // For the id "sd" the message key is "vocabulary.sd" and the English text "σ (standard
            // deviation)". The label is stored as text in the language of this call, so a later
            // change of language does not alter it. Renaming a table key also changes the message
            // key its translations are found under.
            spec.expert_label = i18n::localize("vocabulary." + spec.id, *label);
        }
    }
}

}  // namespace sorvelt
