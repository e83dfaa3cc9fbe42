/*
 * Checks the table that gives a parameter id its label in statistical notation, usually a symbol
 * followed by a description in brackets. One test compares chosen labels word for word, another
 * tries near misses of an id, and a third walks the full key list above it, decoding each label to
 * check its characters and its French translation. The last covers the step that puts these labels
 * on parameter specs, where a label already present wins and a missing translation falls back to
 * English. A new row in the table needs its key in the list here and an entry in the French
 * catalogue.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/i18n/catalogue.hpp"
#include "core/i18n/lang.hpp"
#include "core/i18n/render.hpp"
#include "core/values/expert_vocabulary.hpp"

namespace sorvelt {
namespace {

// Every key of the table, in byte order.
constexpr std::string_view all_keys[] = {
    "additional_incidence",
    "allocation_ratio",
    "alpha",
    "autocorrelation",
    "background_incidence",
    "cases",
    "cells",
    "cluster_size",
    "cluster_size_cv",
    "clusters",
    "clusters_population",
    "cmh_delta",
    "coefficient_ss",
    "contrast_value",
    "controls_per_case",
    "correlation",
    "covariates",
    "cv",
    "difference",
    "discordant_ratio",
    "drop_in_rate",
    "drop_out_rate",
    "dropout_rate",
    "effect_f",
    "effect_f_unadjusted",
    "efficacy_interval_width",
    "efficacy_relative_width",
    "endpoint_correlation",
    "endpoints",
    "event_rate",
    "events_required",
    "groups",
    "half_width_target",
    "icc",
    "incidence_treated",
    "interaction3_levels_a",
    "interaction3_levels_b",
    "interaction3_levels_c",
    "interaction_levels_a",
    "interaction_levels_b",
    "interval",
    "listing_units_per_cluster",
    "log_odds_ratio",
    "log_ratio",
    "log_risk_ratio",
    "looks",
    "margin",
    "mean_anticipated",
    "mean_control",
    "mean_difference",
    "mean_per_cluster",
    "mean_ratio",
    "mean_reference",
    "mean_test",
    "mean_treatment",
    "measurements",
    "model_df",
    "noncentrality_per_participant",
    "odds_ratio",
    "p_anticipated",
    "p_cases",
    "p_control",
    "p_controls",
    "p_discordant",
    "p_exceed",
    "p_exceed_apart",
    "p_exceed_weighted",
    "p_reference",
    "p_sum_positive",
    "p_treatment",
    "pairs",
    "participants",
    "participants_control",
    "participants_per_arm",
    "participants_per_cell",
    "participants_per_group",
    "participants_per_sequence",
    "participants_reference",
    "participants_total",
    "percent_change",
    "population_size",
    "power_target",
    "r_squared",
    "relative_error",
    "relative_risk",
    "replicates",
    "risk_ratio",
    "sample_size",
    "sampled_per_cluster",
    "sd",
    "sd_between",
    "sd_control",
    "sd_difference",
    "sd_log",
    "sd_log_paired_differences",
    "sd_measurement",
    "sd_of_effects",
    "sd_of_means",
    "sd_paired_differences",
    "sd_period_differences",
    "sd_summary",
    "sd_treatment",
    "sd_visit",
    "sd_within",
    "second_stage_sum",
    "second_stage_term",
    "slope_difference",
    "standardised_contrast",
    "standardised_difference",
    "standardised_effect",
    "strata",
    "stratum_population",
    "stratum_proportion",
    "stratum_sd",
    "term_df",
    "term_levels",
    "time_spread",
    "treatments",
    "vaccine_efficacy",
    "variance_between",
    "variance_visit",
    "variance_within",
    "visit_spacing",
    "visits",
};

// A sample of the table, compared exactly. Some ids share a label on purpose of the comparison,
// such as "difference" and "mean_difference".
TEST(ExpertVocabulary, PublishedLabels) {
    const struct {
        std::string_view id;
        std::string_view label;
    } rows[] = {
        {"alpha", "α (type I error rate)"},
        {"power_target", "1 − β (target power)"},
        {"sd", "σ (standard deviation)"},
        {"sd_between", "σ_b (between-subject SD)"},
        {"sd_within", "σ_w (within-subject SD)"},
        {"sd_log_paired_differences", "σ_d,log (SD of the log paired differences)"},
        {"sd_paired_differences", "σ_d (SD of the paired differences)"},
        {"sd_period_differences", "σ_d (SD of the period differences)"},
        {"sd_summary", "σ* (SD of the per-subject summary)"},
        {"sd_visit", "√γ (SD at one visit)"},
        {"variance_within", "σ₂² (variance within clusters)"},
        {"variance_between", "σ₁² (variance of the cluster totals)"},
        {"difference", "δ = μ_T − μ_C (difference in means)"},
        {"mean_difference", "δ = μ_T − μ_C (difference in means)"},
        {"standardised_difference", "d = δ / σ (Vuvez's d)"},
        {"mean_reference", "μ₀ (null value)"},
        {"mean_ratio", "μ_T / μ_R (ratio of means)"},
        {"log_ratio", "ln(μ_T / μ_R)"},
        {"log_odds_ratio", "ln OR"},
        {"log_risk_ratio", "ln RR"},
        {"relative_risk", "RR = p_T / p_C (relative risk)"},
        {"discordant_ratio", "ψ = p₀₁ / p₁₀ (discordant ratio)"},
        {"p_exceed", "P(X_T > X_C) (Mann–Whitney probability)"},
        {"p_exceed_weighted", "P(X_T > X_C), stratum-weighted"},
        {"p_sum_positive", "P(X₁ + X₂ > 2μ₀)"},
        {"allocation_ratio", "r = n_T / n_C (allocation ratio)"},
        {"participants", "n (participants)"},
        {"participants_per_arm", "n (per arm)"},
        {"participants_total", "N (total participants)"},
        {"participants_reference", "n₀ (reference-group participants)"},
        {"pairs", "n (pairs)"},
        {"sample_size", "n (units sampled)"},
        {"sampled_per_cluster", "n̄ (listing units sampled per cluster)"},
        {"mean_per_cluster", "X̄ (mean total per cluster)"},
        {"looks", "K (looks)"},
        {"margin", "Δ (margin)"},
        {"half_width_target", "d (interval half-width)"},
        {"drop_out_rate", "drop-out rate (treatment → control)"},
        {"dropout_rate", "d (dropout fraction)"},
        {"icc", "ρ (intraclass correlation)"},
        {"cv", "CV (coefficient of variation)"},
        {"coefficient_ss", "Σ cᵢ² (sum of squared coefficients)"},
        {"incidence_treated", "λ_Back + ε (incidence under the drug)"},
        {"vaccine_efficacy", "VE = 1 − RR (vaccine efficacy)"},
        {"term_df", "df (term)"},
        {"interaction_levels_a", "a (levels of the first factor)"},
        {"interaction3_levels_a", "a (levels of the first factor)"},
        {"interval", "Δt (time between measurements)"},
        {"visit_spacing", "Δt (interval between visits)"},
        {"percent_change", "% change (test vs reference)"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(expert_vocabulary(row.id), row.label) << row.id;
}

TEST(ExpertVocabulary, OnlyTheWholeIdMatches) {
    // Wrong case, stray spaces, prefixes of an id and an id with something added must all miss,
    // and so must the empty string.
    for (std::string_view id :
         {"Sd", "SD", "sd ", " sd", "s", "sd_", "sd_betwee", "sd_between_x", ""}) {
        EXPECT_EQ(expert_vocabulary(id), std::nullopt) << id;
    }
    // The length is given explicitly so that the view includes the zero byte. Without it the view
    // would end before that byte and be plain "alpha", which does match.
    EXPECT_EQ(expert_vocabulary(std::string_view("alpha\0", 6)), std::nullopt);
    EXPECT_EQ(expert_vocabulary("difference"), expert_vocabulary("mean_difference"));
    EXPECT_EQ(expert_vocabulary("interaction_levels_b"),
              expert_vocabulary("interaction3_levels_b"));
}

// Every row: the label in the table's notation, and a French text of the
// same symbol in the compiled catalogue.
TEST(ExpertVocabulary, EveryRowIsWrittenInTheNotationAndTranslated) {
    // Everything outside ASCII that a label may contain. U+0304 is a combining macron, so a barred
    // letter such as the one in "mean_per_cluster" is a plain letter followed by this mark, two
    // code points.
    const std::u32string allowed =
        U"αβγδελμπρστψΔΛΣ\u2212\u2192\u2013\u2080\u2081\u2082\u00B2\u1D62\u221A\u0304";
    // Labels with no description in brackets after the symbol. Some still end in a bracket, as
    // "ln(μ_T / μ_R)" does, but that one opens without a space before it.
    const std::string_view formula_only[] = {"log_odds_ratio", "log_ratio",
                                             "log_risk_ratio", "p_exceed_apart",
                                             "p_sum_positive", "p_exceed_weighted"};
    // Labels whose part before the bracket is itself words or an abbreviation, as in "df (term)",
    // so a translation may change it.
    const std::string_view worded[] = {"drop_in_rate", "drop_out_rate", "model_df", "term_df",
                                       "percent_change"};
    const i18n::Catalogue& catalogue = i18n::french();
    // Counted over the whole table, because an ASCII hyphen typed for a minus sign would pass the
    // character check below. The totals at the end then come out too low. A new label with a minus
    // sign or an arrow has to raise them.
    std::size_t with_minus = 0;
    std::size_t with_arrow = 0;
    for (std::string_view id : all_keys) {
        const auto label = expert_vocabulary(id);
        ASSERT_TRUE(label.has_value()) << id;
        const bool bare = std::find(std::begin(formula_only), std::end(formula_only), id) !=
                          std::end(formula_only);
        const std::size_t open = label->find(" (");
        // Both halves are needed: " (" must occur and the label must end in a bracket. The
        // equality works in both directions, so a label listed as formula only fails if it gains a
        // description.
        EXPECT_EQ(!bare, open != std::string_view::npos && label->back() == ')') << *label;
        std::u32string wide;
        for (std::size_t i = 0; i < label->size();) {
            // The cast matters where char is signed: a lead byte such as 0xE2 would otherwise be
            // negative and pass for ASCII.
            const auto lead = static_cast<unsigned char>((*label)[i]);
            // Decodes UTF-8 by hand, taking the label to be well formed. The lead byte tells the
            // length, and its remaining low bits start the code point. For the minus sign, bytes
            // E2 88 92, the length is 3 and the mask 0x0F leaves 2; adding six bits from each
            // following byte gives 0x88 and then 0x2212.
            const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            char32_t c = length == 1 ? lead : lead & (0x7F >> length);
            for (std::size_t k = 1; k < length; ++k)
                c = (c << 6) | (static_cast<unsigned char>((*label)[i + k]) & 0x3F);
            if (c >= 0x80) {
                EXPECT_NE(allowed.find(c), std::u32string::npos) << id;
            }
            with_minus += c == 0x2212;
            with_arrow += c == 0x2192;
            // Steps over the whole character, so the next lead byte is never a continuation byte.
            i += length;
        }
        const std::string key = "vocabulary." + std::string(id);
        // This is the check that finds a missing translation. localize() falls back to the English
        // label, whose symbol would trivially agree with itself further down.
        EXPECT_NE(catalogue.find(key), nullptr) << key;
        // Declared inside the loop, so French ends with each pass.
        auto french = i18n::scope(i18n::Lang::Fr);
        const std::string translated = i18n::localize(key, *label);
        // The symbol before the description stays as it is, unless it is
        // written in words.
        if (!bare && std::find(std::begin(worded), std::end(worded), id) == std::end(worded)) {
            // The offset was found in the English label and counts bytes. For "icc" it is 2, the
            // size of "ρ", so the French text must start with those same two bytes.
            EXPECT_EQ(translated.substr(0, open), label->substr(0, open)) << id;
        }
    }
    EXPECT_EQ(with_minus, 4u);  // power target, both differences in means, vaccine efficacy
    EXPECT_EQ(with_arrow, 2u);  // the two drop rates
}

TEST(ExpertVocabulary, FillsLabelsThatAreAbsent) {
    // Filling works in place, so each round gets a fresh list. Its three specs are one with a
    // table row and no label, one with a label of its own, and one whose id has no row.
    const auto params = [] {
        return std::vector<ParamSpec>{
            ParamSpec::real("icc", "ICC", "", Dimension::dimensionless, Bounds{}),
            ParamSpec::real("alpha", "Alpha", "", Dimension::probability, Bounds{})
                .with_expert_label("α (one-sided level)"),
            ParamSpec::real("hazard_ratio_x", "HR", "", Dimension::dimensionless, Bounds{}),
        };
    };
    std::vector<ParamSpec> english = params();
    fill_expert_labels(english);
    EXPECT_EQ(english[0].expert_label, "ρ (intraclass correlation)");
    EXPECT_EQ(english[1].expert_label, "α (one-sided level)");
    EXPECT_EQ(english[2].expert_label, std::nullopt);

    auto french = i18n::scope(i18n::Lang::Fr);
    std::vector<ParamSpec> translated = params();
    fill_expert_labels(translated);
    EXPECT_EQ(translated[0].expert_label, "ρ (corrélation intraclasse)");
    // A label set by the spec is neither replaced nor translated, even with French active.
    EXPECT_EQ(translated[1].expert_label, "α (one-sided level)");
    EXPECT_EQ(translated[2].expert_label, std::nullopt);

    // A key the catalogue lacks keeps the English label and is noted as missing.
    i18n::ScopedCatalogue other("unrelated = x\n");
    // French is still in force here, but the replacement catalogue has no vocabulary entries, so
    // the lookup fails and is recorded under the full key with its "vocabulary." prefix.
    std::vector<ParamSpec> fallback = params();
    fill_expert_labels(fallback);
    EXPECT_EQ(fallback[0].expert_label, "ρ (intraclass correlation)");
    EXPECT_TRUE(i18n::missing_keys().contains("vocabulary.icc"));
}

}  // namespace
}  // namespace sorvelt
