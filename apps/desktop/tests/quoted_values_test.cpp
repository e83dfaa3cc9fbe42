// The texts a user reads back, through `ulvarn compute`, in English and in
// French: an entered value is quoted as entered, in the sentence and in its
// row, whatever digits it has (a limit the user did not type is never shown
// for it), also where the method reads it back from another form (a ratio
// from its logarithm, a coefficient of variation from its log-scale SD),
// while a number worked out keeps the six-digit form (an effect solved for,
// in the variant it was entered in, on the entry's side of a conversion
// that folds p and 1 − p onto one value) and a percentage short of 100 %
// never reads as 100 %; a goal entered (a target power, a relative error)
// is quoted as entered, also where the power is solved to reach it; the
// numbers of one sentence agree with
// each other; a size below what a method admits is refused with the method's
// own reason; and under unequal allocation with dropout each arm's recruited
// count and the recruited total are stated. Also, across the catalogue, a
// duration axis is a length of time.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/tests/compute_command.hpp"
#include "apps/desktop/tests/compute_table.hpp"
#include "apps/desktop/tests/example_requests.hpp"
#include "core/i18n/arg.hpp"
#include "core/i18n/format_num.hpp"
#include "core/i18n/lang.hpp"
#include "core/values/compute_request.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/param_value.hpp"
#include "core/values/simulation_records.hpp"
#include "core/values/size_axis.hpp"

namespace sorvelt::shell {
namespace {

using compute_command::Asked;
using compute_command::asking;
using compute_command::each_in_both_languages;
using compute_command::Outcome;
using compute_command::with_choice;

// Where the text is looked for: an assumption row's display, the sentence,
// or the refusal.
enum class Where { row, sentence, refusal };

struct Case {
    const char* name;
    ComputeRequest request;
    Where where;
    // The row's parameter id, for a row.
    std::string row;
    std::string english;
    std::string french;
};

std::string shown(const Outcome& answer, const Case& c) {
    if (c.where == Where::refusal) return answer.err;
    const auto result = nlohmann::json::parse(answer.out);
    if (c.where == Where::sentence) return result.at("justification");
    for (const auto& row : result.at("assumptions")) {
        if (row.at("param_id") == c.row) return row.at("display");
    }
    return "no row " + c.row;
}

TEST(QuotedValues, AsEnteredAndWithTheirReasonsInEitherLanguage) {
    using T = InferenceTarget;
    const std::string nnbsp = "\u202F";
    // The effect that n per group detect, a group apart entered as 0.3166.
    const auto kruskal_detected_at = [](double n) {
        return asking("anova-kruskal-wallis", T::detectable_effect,
                      RawValues()
                          .set("p_exceed_apart", 0.3166)
                          .set("participants_per_group", n)
                          .select_variant("effect", "one_group_apart"));
    };
    const std::vector<Case> cases = {
        // Read back from its logarithm as 9.999999999999763e299.
        {"a risk ratio of 1e300",
         asking("proportions-two-sample-risk-ratio", T::sample_size,
                RawValues().set("risk_ratio", 1e300)),
         Where::refusal, "",
         "a control rate of 0.3 at a risk ratio of 1e300 puts the treatment rate at 3e299, which "
         "is not a proportion",
         "un taux de 0,3 dans le groupe contrôle avec un risque relatif de 1e300 place le taux du "
         "groupe traité à 3e299"},
        // Read back from its log-scale SD as 10000000000.000004 or
        // 9999999999.999969.
        {"a coefficient of variation of 1e10 in its row",
         asking("means-ratio-lognormal", T::sample_size,
                RawValues().set("cv", 1e10).select_variant("spread", "cv")),
         Where::row, "cv", "10000000000",
         "10" + nnbsp + "000" + nnbsp + "000" + nnbsp + "000"},
        {"a coefficient of variation of 1e10 in the sentence",
         asking("means-ratio-lognormal", T::sample_size,
                RawValues().set("cv", 1e10).select_variant("spread", "cv")),
         Where::sentence, "", "a between-subject coefficient of variation of 10000000000, for",
         "un coefficient de variation intersujet de 10" + nnbsp + "000" + nnbsp + "000" + nnbsp +
             "000, pour"},
        // 4e-7 plus 0.00001 is 0.0000104, which six decimals wrote 0.00001.
        {"a difference of 0.00001 from a control rate of 4e-7",
         asking("proportions-two-sample-z", T::sample_size,
                RawValues().set("p_control", 4e-7).set("difference", 1e-5)),
         Where::sentence, "",
         "a response rate of 0.0000104 against 4e-7 in the control group (a risk difference of "
         "0.00001)",
         "un taux de réponse de 0,0000104 contre 4e-7 dans le groupe contrôle (une différence de "
         "risques de 0,00001)"},
        {"the treatment rate's row",
         asking("proportions-two-sample-z", T::sample_size,
                RawValues().set("p_control", 4e-7).set("difference", 1e-5)),
         Where::row, "p_treatment", "0.0000104", "0,0000104"},
        // The axis admits 2 and up; the method says why.
        {"a one-sample t-test of one participant",
         asking("means-one-sample", T::power, RawValues().set("participants", 1)),
         Where::refusal, "",
         "parameter `participants` is invalid: a one-sample t-test needs at least two participants",
         "un test t à un échantillon nécessite au moins deux participants"},
        {"a pooled t-test of one participant per arm",
         asking("means-two-sample-pooled", T::power,
                RawValues().set("participants_per_arm", 1)),
         Where::refusal, "",
         "parameter `participants_per_arm` is invalid: the two arms together must leave at least "
         "one degree of freedom for the pooled variance",
         "les deux bras réunis doivent laisser au moins un degré de liberté pour l’estimation de "
         "la variance commune"},
        // Entered digits, and a percentage that keeps those telling it from 100 %.
        {"a target power of 0.999999999 in the sentence",
         asking("means-two-sample-pooled", T::sample_size,
                RawValues().set("power_target", 0.999999999)),
         Where::sentence, "", "The target power was 99.9999999%",
         "La puissance visée était de 99,9999999" + nnbsp + "%"},
        {"a target power of 0.999999999 in its row",
         asking("means-two-sample-pooled", T::sample_size,
                RawValues().set("power_target", 0.999999999)),
         Where::row, "power_target", "0.999999999", "0,999999999"},
        {"a power short of 1 as a percentage",
         asking("means-two-sample-pooled", T::sample_size,
                RawValues().set("power_target", 0.999999999)),
         Where::sentence, "", "with 99.9999999% power",
         "avec une puissance de 99,9999999" + nnbsp + "%"},
        // The design effect 1 − ρ is worked out: 1e-9 is its value.
        {"a site ICC of 0.999999999 in the sentence",
         asking("means-multisite", T::sample_size, RawValues().set("icc", 0.999999999)),
         Where::sentence, "", "site intraclass correlation 0.999999999, design effect 1e-9",
         "corrélation intraclasse du centre 0,999999999, effet de plan 1e-9"},
        {"a site ICC of 0.999999999 in its row",
         asking("means-multisite", T::sample_size, RawValues().set("icc", 0.999999999)),
         Where::row, "icc", "0.999999999", "0,999999999"},
        {"a difference of −0.999999999",
         asking("means-two-sample-pooled", T::sample_size,
                RawValues().set("difference", -0.999999999)),
         Where::row, "difference", "\u22120.999999999", "\u22120,999999999"},
        {"a difference of 1.000000001",
         asking("means-two-sample-pooled", T::sample_size,
                RawValues().set("difference", 1.000000001)),
         Where::sentence, "", "a difference of 1.000000001 (SD 0.1)",
         "une différence de 1,000000001 (écart-type 0,1)"},
        {"the largest double as a difference",
         asking("means-two-sample-pooled", T::power,
                RawValues().set("difference", 1.7976931348623157e308).set("participants_per_arm", 10)),
         Where::sentence, "", "a difference of 1.7976931348623157e308 (SD 0.1)",
         "une différence de 1,7976931348623157e308 (écart-type 0,1)"},
        // Equal means have no contrast, not the −2.22045e-16 the
        // coefficients' rounding leaves.
        {"a dose-response contrast of equal means",
         asking("pharma-dose-response-continuous", T::power,
                RawValues()
                    .set_vector("group_means", std::vector<double>{1, 1, 1, 1})
                    .set("participants_reference", 20)),
         Where::sentence, "", "and a value of 0 to be detected", "et de valeur 0, soit détecté"},
        // A share and its complement give one spread, √(p(1 − p)), or one
        // noncentrality, and the share is the one entered, not the other
        // root worked back from that value.
        {"a Cox binary covariate's share above one half",
         asking("survival-cox-regression", T::sample_size,
                with_choice(RawValues()
                                .set("event_rate", 0.85)
                                .set("r_squared", 0)
                                .set("alpha", 0.05)
                                .set("log_hazard_ratio", 0.9404)
                                .set("covariate_share", 0.699)
                                .set("power_target", 0.9)
                                .select_variant("effect", "log_hazard_ratio")
                                .select_variant("covariate", "binary"),
                            "tails", "one_sided")),
         Where::sentence, "",
         "requires 55 participants, of whom about 47 are expected to have the event, to detect a "
         "log hazard ratio of 0.9404 per unit of the covariate of interest with 90.4% power at a "
         "one-sided significance level of 0.05. The calculation assumes a binary covariate with "
         "0.699 of subjects in one group",
         "requiert 55 participants, dont environ 47 devraient présenter l’événement, pour "
         "détecter un logarithme du rapport des risques de 0,9404 par unité de la covariable "
         "d’intérêt avec une puissance de 90,4" + nnbsp +
             "% à un seuil de signification unilatéral de 0,05. Le calcul suppose une covariable "
             "binaire dont l’un des groupes réunit 0,699 des sujets"},
        {"a Cox binary covariate's share in its row",
         asking("survival-cox-regression", T::sample_size,
                RawValues().set("covariate_share", 0.699).select_variant("covariate", "binary")),
         Where::row, "covariate_share", "0.699", "0,699"},
        {"a Kruskal–Wallis group apart below one half",
         asking("anova-kruskal-wallis", T::sample_size,
                RawValues().set("p_exceed_apart", 0.3166).select_variant("effect",
                                                                        "one_group_apart")),
         Where::sentence, "",
         "requires 36 participants per group — 108 in total — to give 80.2% power at a "
         "significance level of 0.05 for the Kruskal–Wallis test, with one group apart from the "
         "other 2, which are assumed exchangeable, at a probability of 0.3166 that its "
         "observations exceed theirs",
         "requiert 36 participants par groupe — 108 au total — pour obtenir une puissance de "
         "80,2" + nnbsp +
             "% à un seuil de signification de 0,05 pour le test de Kruskal–Wallis, avec un "
             "groupe à part des 2 autres, supposés échangeables, et une probabilité de 0,3166 que "
             "ses observations dépassent les leurs"},
        {"a Kruskal–Wallis group apart in its row",
         asking("anova-kruskal-wallis", T::sample_size,
                RawValues().set("p_exceed_apart", 0.3166).select_variant("effect",
                                                                        "one_group_apart")),
         Where::row, "p_exceed_apart", "0.3166", "0,3166"},
        // Solved for, the group apart is worked back on the entry's side of
        // one half, never as the other root (1 − 0.390258 at 100 per group)
        // nor as the entry (0.3166 at 36, the size that 0.3166 needs, which
        // detects a noncentrality of 0.08921, not 0.089695).
        {"a Kruskal–Wallis group apart below one half detected at 100 per group",
         kruskal_detected_at(100), Where::sentence, "",
         "with one group apart from the other 2, which are assumed exchangeable, at a probability "
         "of 0.390258 that its observations exceed theirs",
         "avec un groupe à part des 2 autres, supposés échangeables, et une probabilité de "
         "0,390258 que ses observations dépassent les leurs"},
        {"a Kruskal–Wallis group apart below one half detected at 100 per group, in its row",
         kruskal_detected_at(100), Where::row, "p_exceed_apart", "0.390258", "0,390258"},
        {"a Kruskal–Wallis group apart detected at the size its entry needs",
         kruskal_detected_at(36), Where::sentence, "",
         "at a probability of 0.317096 that its observations exceed theirs",
         "et une probabilité de 0,317096 que ses observations dépassent les leurs"},
        {"a Kruskal–Wallis group apart detected at the size its entry needs, in its row",
         kruskal_detected_at(36), Where::row, "p_exceed_apart", "0.317096", "0,317096"},
        // Beside an effect solved for, a share above one half that the
        // computation reads as entered stays as entered.
        {"a Cox binary covariate's share above one half beside a detected effect",
         asking("survival-cox-regression", T::detectable_effect,
                RawValues()
                    .set("covariate_share", 0.699)
                    .set("participants", 55)
                    .select_variant("covariate", "binary")),
         Where::sentence, "", "a binary covariate with 0.699 of subjects in one group",
         "une covariable binaire dont l’un des groupes réunit 0,699 des sujets"},
        // Sizes entered on axes that are not whole, as entered: the
        // participants of a site, of a cluster-period, of a level-2 unit,
        // a cluster's person-time and a further follow-up.
        {"the participants of a site",
         asking("cluster-multisite-means", T::power,
                RawValues().set("participants_per_site", 50.00617285).set("sites", 20)),
         Where::sentence, "", "requires 20 sites of 50.00617285 participants each",
         "demande 20 centres de 50,00617285 participants chacun"},
        {"the level-1 units of a level-2 unit",
         asking("cluster-three-level-means", T::power,
                RawValues()
                    .set("level1_units", 10.00617285)
                    .set("level2_units", 5)
                    .set("level3_units", 10)),
         Where::sentence, "", "each with 5 level-2 units of 10.00617285 level-1 units",
         "comptant chacune 5 unités de niveau 2 de 10,00617285 unités de niveau 1"},
        {"a cluster's person-time",
         asking("cluster-parallel-rates", T::power,
                RawValues()
                    .set("person_years_per_cluster", 424.0061728)
                    .set("clusters_per_arm", 10)),
         Where::sentence, "", "each observed for 424.0061728 units of person-time",
         "chacune observée pendant 424,0061728 unités de personnes-temps"},
        {"a further follow-up of two exponential arms",
         asking("survival-logrank-exponential", T::power,
                RawValues()
                    .set("follow_up_duration", 2.00617285)
                    .set("participants_per_arm", 100)),
         Where::sentence, "", "with 1 time unit of accrual and 2.00617285 of further follow-up",
         "avec 1 unité de temps d’inclusion et 2,00617285 de suivi supplémentaire"},
        // Shares entered as proportions and written as percentages or
        // percentiles, and a level's complement as a confidence.
        {"a pilot's confidence level as a percentage",
         asking("pilot-main-trial-ucl", T::sample_size,
                RawValues().set("confidence_level", 0.8000987656)),
         Where::sentence, "",
         "as the upper 80.00987656% confidence limit of that estimate on 22 degrees of freedom, "
         "1.161331 — so that the main trial reaches its power in at least 80.00987656% of the "
         "pilots",
         "la limite supérieure de confiance à 80,00987656" + nnbsp +
             "% de cette estimation sur 22 degrés de liberté, soit 1,161331 — de sorte que "
             "l’essai principal atteigne sa puissance dans au moins 80,00987656" + nnbsp + "%"},
        {"a reference coverage as a percentage",
         asking("reference-interval-normal", T::precision,
                RawValues().set("reference_coverage", 0.9501172841)),
         Where::sentence, "", "for the 95.01172841% reference interval",
         "pour que l’intervalle de référence à 95,01172841" + nnbsp + "%"},
        {"a reference limit as a percentile",
         asking("reference-interval-regression", T::precision,
                RawValues().set("reference_limit_percentile", 0.9501172841)),
         Where::sentence, "", "covariate-specific 95.01172841th-percentile reference limit",
         "de la limite de référence au 95,01172841e percentile"},
        {"a level's complement as a confidence",
         asking("survey-mean-simple-random", T::precision, RawValues().set("alpha", 0.0499876543)),
         Where::sentence, "", "to within ±0.2 with 95.00123457% confidence",
         "à ±0,2 près avec une confiance de 95,00123457" + nnbsp + "%"},
        // The goals entered, as entered: a relative error or margin as a
        // percentage, a power an effect or a follow-up is solved to reach,
        // and the chance a target power leaves.
        {"a relative error of 0.999999999",
         asking("survey-cluster-two-stage", T::precision,
                RawValues().set("half_width_target", 0.999999999)),
         Where::sentence, "", "to within 99.9999999% of its true value",
         "à 99,9999999" + nnbsp + "% près de sa vraie valeur"},
        {"a reference interval's relative margin of 0.123456789",
         asking("reference-interval-normal", T::precision,
                RawValues().set("half_width_target", 0.123456789)),
         Where::sentence, "", "no wider than 12.3456789% of the interval itself",
         "ne dépassant pas 12,3456789" + nnbsp + "% de l’intervalle lui-même"},
        {"a difference detected with a power of 0.123456789",
         asking("means-two-sample-pooled", T::detectable_effect,
                RawValues().set("power_target", 0.123456789).set("participants_per_arm", 50)),
         Where::sentence, "", "with 12.3456789% power", "avec une puissance de 12,3456789" + nnbsp + "%"},
        // The power at the difference solved for is 1.3e-13 short of the
        // target, more than the entry's own reading back allows.
        {"a crossover's difference detected with a power of 0.123456789",
         asking("proportions-crossover-2x2", T::detectable_effect,
                RawValues()
                    .set("power_target", 0.123456789)
                    .set("participants_per_sequence", 25)),
         Where::sentence, "", "with 12.3456789% power at a two-sided significance level",
         "avec une puissance de 12,3456789" + nnbsp + "% à un seuil"},
        {"a follow-up for a power of 0.8000987656",
         asking("survival-logrank-exponential", T::duration,
                RawValues().set("power_target", 0.8000987656).set("participants_per_arm", 100)),
         Where::sentence, "", "with 80.00987656% power at a two-sided significance level",
         "avec une puissance de 80,00987656" + nnbsp + "%"},
        {"the chance a target power of 0.123456789 leaves",
         asking("tolerance-interval-normal", T::sample_size,
                RawValues().set("power_target", 0.123456789)),
         Where::sentence, "", "against the 0.876543211 at most asked for",
         "pour un maximum demandé de 0,876543211"},
        // Twice as many in the treatment arm, a tenth lost.
        {"unequal arms inflated for dropout",
         asking("means-two-sample-pooled", T::sample_size,
                RawValues()
                    .set("difference", 0.5)
                    .set("sd", 1)
                    .set("allocation_ratio", 2)
                    .set("dropout_rate", 0.1),
                {"allocation", "dropout"}),
         Where::sentence, "",
         "requires 48 participants in the control arm and 96 in the treatment arm (144 in all; 54 "
         "in the control arm and 108 in the treatment arm recruited after dropout inflation, 162 "
         "in all)",
         "requiert 48 participants dans le bras contrôle et 96 dans le bras traité (144 au total" +
             nnbsp +
             "; 54 dans le bras contrôle et 108 dans le bras traité à recruter après majoration "
             "pour les sorties d’étude, 162 au total)"},
    };
    const auto status = [](const Case& c) { return c.where == Where::refusal ? 1 : 0; };
    each_in_both_languages(cases, status, [&](const Case& c, const Asked& answer) {
        const std::string text = shown(answer, c);
        const std::string& said = answer.in_its_language(c.english, c.french);
        EXPECT_NE(text.find(said), std::string::npos) << text;
        if (c.where == Where::refusal) {
            EXPECT_EQ(text.find("outside the legal range"), std::string::npos) << text;
        }
    });
}

// Whether text holds number as a number of its own: not inside a longer
// run of digits.
bool holds_number(const std::string& text, const std::string& number) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t at = text.find(number); at != std::string::npos;
         at = text.find(number, at + 1)) {
        const std::size_t end = at + number.size();
        const bool joined_before = at > 0 && (digit(text[at - 1]) || text[at - 1] == '.');
        const bool joined_after =
            end < text.size() &&
            (digit(text[end]) || (text[end] == '.' && end + 1 < text.size() &&
                                  digit(text[end + 1])));
        if (!joined_before && !joined_after) return true;
    }
    return false;
}

std::optional<double> number_of(const ParamValue& value) {
    if (const double* x = value.if_real()) return *x;
    if (const std::int64_t* n = value.if_integer()) return static_cast<double>(*n);
    return std::nullopt;
}

// A number with more digits than six decimals keep, next to a value entered:
// a size 0.00617285 above it, a share 0.0000987656 beside it (below it near
// 1).
double with_digits(double x, bool share) {
    const double y = !share ? x + 0.00617285 : x + 1e-4 < 1 ? x + 0.0000987656 : x - 0.0000987656;
    // The decimal a user types: ten significant digits.
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", y);
    return std::strtod(text, nullptr);
}

// The power, where the method offers it; else the first target it offers.
InferenceTarget asked_target(const EffectiveSchema& schema) {
    const auto power = std::ranges::find(schema.targets, InferenceTarget::power,
                                         &TargetAvailability::target);
    if (power != schema.targets.end() && power->available) return InferenceTarget::power;
    const auto offered = std::ranges::find(schema.targets, true, &TargetAvailability::available);
    return offered != schema.targets.end() ? offered->target : InferenceTarget::power;
}

// Across the catalogue, each size entered on an axis that is not whole and
// each share (a probability), entered with digits beyond six decimals in the
// power request of a published example, is never written rounded to six
// decimals in the sentence, nor as a percentage of it or of its complement
// (a confidence level of 0.8000987656 is not 80.009877 %). The request is
// the power of a published example, or the first target the method offers.
TEST(QuotedValues, EveryEnteredSizeAndShareKeepsItsDigitsInTheSentence) {
    for (const auto& method : catalogue().methods()) {
        const auto plain = catalogue().effective_schema(method->id(), {});
        ASSERT_TRUE(plain) << method->id();
        const auto base = example_requests::base_request(*method, asked_target(*plain));
        if (!base) continue;
        const auto schema = catalogue().effective_schema(base->method_id, base->modifiers);
        ASSERT_TRUE(schema) << method->id();
        for (const ParamSpec& spec : schema->params) {
            const auto axis = std::ranges::find(schema->size_axes, spec.id, &SizeAxis::id);
            const bool size = axis != schema->size_axes.end() && !axis->whole;
            const bool share = spec.scale.dimension() == Dimension::probability &&
                               std::holds_alternative<ParamType::Real>(spec.param_type.kind);
            if (!size && !share) continue;
            const auto entered = base->values.values.find(spec.id);
            const std::optional<double> x =
                entered != base->values.values.end() ? number_of(entered->second)
                : spec.default_value                 ? number_of(*spec.default_value)
                                                     : std::nullopt;
            if (!x || (share && !(*x > 0 && *x < 1))) continue;
            const double typed = with_digits(*x, share);
            if (!spec.param_type.bounds()->admits(typed)) continue;
            ComputeRequest request = *base;
            request.values.units.erase(spec.id);
            request.values.set(spec.id, typed);
            request.simulation = SimulationSpec{SimulationSpec::min_replications, std::nullopt};
            const auto answer = catalogue().compute(request);
            if (!answer) continue;
            std::vector<double> written = {typed};
            if (share) written.insert(written.end(), {100 * typed, 100 * (1 - typed)});
            for (const double w : written) {
                const std::string rounded = engine::format_num_en(w);
                // Six decimals that hold the whole number are not a rounding.
                if (std::strtod(rounded.c_str(), nullptr) == w) continue;
                EXPECT_FALSE(holds_number(answer->justification, rounded))
                    << method->id() << " " << spec.id << " = " << typed << ": " << rounded
                    << " in\n"
                    << answer->justification;
            }
        }
    }
}

// The goal of every target that has one, entered with digits beyond six
// decimals (0.123456789, 0.8000987656, 0.999999999), is never written in the
// sentence rounded to six decimals, as a percentage of it or of its
// complement rounded so, nor as its complement rounded so (a target power
// of 0.123456789 leaves 0.876543211, not 0.876543); and where the power is
// solved to reach it (a detectable effect, a follow-up) the sentence states
// it, never at one decimal (12.3 % for 12.3456789 %). The request is each
// target's published example, or the first example asked for it.
TEST(QuotedValues, EveryGoalEnteredKeepsItsDigitsInTheSentence) {
    using T = InferenceTarget;
    for (const auto& method : catalogue().methods()) {
        const auto schema = catalogue().effective_schema(method->id(), {});
        ASSERT_TRUE(schema) << method->id();
        for (const T target : {T::sample_size, T::detectable_effect, T::precision, T::duration}) {
            const auto offered =
                std::ranges::find(schema->targets, target, &TargetAvailability::target);
            if (offered == schema->targets.end() || !offered->available) continue;
            const auto base = example_requests::base_request(*method, target);
            if (!base) continue;
            const std::string goal_id =
                target == T::precision ? "half_width_target" : "power_target";
            for (const double typed : {0.123456789, 0.8000987656, 0.999999999}) {
                ComputeRequest request = *base;
                request.values.units.erase(goal_id);
                request.values.set(goal_id, typed);
                request.simulation = SimulationSpec{SimulationSpec::min_replications, std::nullopt};
                const auto answer = catalogue().compute(request);
                if (!answer) continue;
                const std::string& sentence = answer->justification;
                const auto rounded_in = [&](double w, const std::string& after) {
                    const std::string rounded = engine::format_num_en(w);
                    return std::strtod(rounded.c_str(), nullptr) != w &&
                           holds_number(sentence, rounded + after);
                };
                const std::string where = std::string(method->id()) + " " +
                                          std::string(target_name(target)) + " " + goal_id + " = " +
                                          engine::format_num_en(typed) + ":\n" + sentence;
                // A whole number alone ("1") is too common to tell.
                for (const double w : {typed, 1 - typed}) {
                    if (engine::format_num_en(w).find('.') != std::string::npos) {
                        EXPECT_FALSE(rounded_in(w, "")) << where;
                    }
                }
                for (const double w : {100 * typed, 100 * (1 - typed)})
                    EXPECT_FALSE(rounded_in(w, "%")) << where;
                if (target == T::detectable_effect || target == T::duration) {
                    const std::string one_decimal =
                        i18n::Arg::fixed(100 * typed, 1).render(i18n::Lang::En) + "%";
                    EXPECT_FALSE(holds_number(sentence, one_decimal)) << where;
                }
            }
        }
    }
}

// A follow-up, an accrual period or a cluster's person-time is a length of
// time, not a count, on every method that has one as a size axis.
TEST(QuotedValues, EveryDurationAxisIsALengthOfTime) {
    int durations = 0;
    for (const auto& method : catalogue().methods()) {
        const auto schema = catalogue().effective_schema(method->id(), {});
        if (!schema) continue;
        for (const SizeAxis& axis : schema->size_axes) {
            const auto spec = std::ranges::find(schema->params, axis.id, &ParamSpec::id);
            if (spec == schema->params.end()) continue;
            const Dimension expected =
                axis.kind == SizeKind::duration ? Dimension::time : Dimension::count;
            EXPECT_EQ(spec->scale, ScaleRef::fixed(expected)) << method->id() << " " << axis.id;
            durations += axis.kind == SizeKind::duration;
        }
    }
    // The survival follow-up and accrual axes and the clusters' person-time.
    EXPECT_GE(durations, 8);
}

}  // namespace
}  // namespace sorvelt::shell
