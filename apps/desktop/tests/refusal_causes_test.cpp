// What a refusal names, through `ulvarn compute`, in English and in French:
// the target asked for (never the power under a sample-size request), the
// entry that produced the quantity refused, in the user's words (never the
// canonical parameter, a variant's id or "canonical value", nor an input
// that did not produce it), a quantity within rounding of a limit as that
// limit, and a formula's or a simulation's range rather than a size a search
// tried beyond it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/desktop/tests/compute_command.hpp"
#include "apps/desktop/tests/compute_table.hpp"
#include "core/values/compute_request.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::shell {
namespace {

using compute_command::Asked;
using compute_command::asking;
using compute_command::each_in_both_languages;
using compute_command::with_choice;

struct Case {
    const char* name;
    ComputeRequest request;
    // The parameter an invalid_parameter names, or the target of a
    // no_solution.
    std::string kind;
    std::string named;
    std::string english;
    std::string french;
};

// Texts no refusal shows: an internal name, a rounding residue, a size a
// search tried past a formula's range.
const char* const never_shown[] = {"canonical value",
                                   "valeur canonique",
                                   "no solution for `power`",
                                   "aucune solution pour `power`",
                                   "1.11022e-16",
                                   "1,11022e-16",
                                   "2.22045e-16",
                                   "2,22045e-16",
                                   "asked at 2048",
                                   "`equally_spaced`"};

TEST(RefusalCauses, NameTheTargetAndTheEntryInEitherLanguage) {
    using T = InferenceTarget;
    const std::string nnbsp = "\u202F";
    const std::vector<Case> cases = {
        // The power is not a number at these entries: the sample size is
        // refused, on the entry extreme in magnitude.
        {"a clustered log-rank sample size at a hazard ratio of 1e300",
         asking("cluster-parallel-survival", T::sample_size,
                RawValues().set("hazard_ratio", 1e300)),
         "invalid_parameter", "hazard_ratio", "the value 1e300 is too extreme for this computation",
         "la valeur 1e300 est trop extrême pour ce calcul"},
        {"a log-rank sample size at a control hazard of 1e-17",
         asking("survival-logrank-exponential", T::sample_size,
                RawValues().set("hazard_control", 1e-17)),
         "invalid_parameter", "hazard_control",
         "the value 1e-17 is too extreme for this computation",
         "la valeur 1e-17 est trop extrême pour ce calcul"},
        // Residues quoted as the limits they are.
        {"a maximum-combination test the wrong way",
         asking("survival-maxcombo", T::sample_size, RawValues().set("hazard_ratio", 1.5)),
         "no_solution", "sample_size", "falls as the size grows, to 0 at the largest size searched",
         "jusqu’à 0 au plus grand effectif essayé"},
        {"a dose-response contrast of equal means",
         asking("pharma-dose-response-continuous", T::sample_size,
                RawValues().set_vector("group_means", std::vector<double>{1, 1, 1, 1})),
         "no_solution", "sample_size",
         "the effect entered is exactly the value the test compares against",
         "l’effet saisi est exactement la valeur de référence du test"},
        // The formula's range, not a size the search tried beyond it.
        {"a CRM formula target beyond its range",
         asking("pharma-dose-escalation-crm-formula", T::sample_size,
                RawValues().set("odds_ratio", 1.2)),
         "no_solution", "sample_size",
         "cannot exceed 0.770243 at this design, below the target 0.8: the formula is evaluated "
         "up to 1024 patients",
         "ne peut pas dépasser 0,770243, en deçà de la puissance visée 0,8" + nnbsp +
             ": la formule est évaluée jusqu’à 1" + nnbsp + "024 patients"},
        // The entry that produced the quantity refused.
        {"a control rate of 1e300 beside a treatment rate of 0.75",
         asking("rates-two-poisson-difference", T::power,
                RawValues()
                    .set("rate_control", 1e300)
                    .set("rate_treatment", 0.75)
                    .set("participants_per_group", 50)),
         "invalid_parameter", "rate_control",
         "beside the value 1e300, the computation cannot keep \u201cTreatment-group rate "
         "\u03bb\u2082\u201d at 0.75: it would read it as 0",
         "à côté de la valeur 1e300, le calcul ne peut pas conserver «" + nnbsp +
             "Taux du groupe traité \u03bb\u2082" + nnbsp + "» à 0,75"},
        {"a treatment CV of 1e-300",
         asking("variance-within-subject-cv", T::power,
                RawValues().set("cv_treatment", 1e-300).set("subjects_per_arm", 20)),
         "invalid_parameter", "cv_treatment",
         "the computation cannot keep the value 1e-300 beside the other values entered",
         "le calcul ne peut pas conserver la valeur 1e-300 à côté des autres valeurs saisies"},
        {"a stepped-wedge SD of 1e-300",
         asking("cluster-stepped-wedge-means", T::power,
                RawValues().set("sd", 1e-300).set("clusters", 12)),
         "invalid_parameter", "sd",
         "the standard deviation 1e-300 is too small for the outcome variance, its square",
         "l’écart-type 1e-300 est trop petit pour que la variance du critère"},
        {"a visit spacing of 1e-300",
         asking("means-rate-of-change", T::power,
                RawValues().set("visit_spacing", 1e-300).set("participants_total", 100)),
         "invalid_parameter", "visit_spacing",
         "the value 1e-300 cannot be used: with the other values entered, it gives no \u201cSpread "
         "of the visit times\u201d",
         "la valeur 1e-300 est inutilisable"},
        {"a Weibull shape of 1e6 beside the control median",
         asking("survival-one-sample-cure", T::sample_size, RawValues().set("weibull_shape", 1e6)),
         "invalid_parameter", "weibull_shape",
         "beside the value 1000000, the computation cannot keep \u201cControl median survival "
         "time\u201d at 2",
         "à côté de la valeur 1" + nnbsp + "000" + nnbsp + "000"},
        // The level, read by no conversion, left the median its room: the
        // shape is named, however far from 1 the level is.
        {"a Weibull shape of 1e6 beside a level of 1e-7",
         asking("survival-one-sample-cure", T::sample_size,
                RawValues().set("weibull_shape", 1e6).set("alpha", 1e-7)),
         "invalid_parameter", "weibull_shape",
         "beside the value 1000000, the computation cannot keep \u201cControl median survival "
         "time\u201d at 2",
         "à côté de la valeur 1" + nnbsp + "000" + nnbsp + "000"},
        // As the power target says: the event rate is out of reach, not a
        // size below two.
        {"a genotype hazard ratio of 1e-12",
         asking("pharma-snp-survival", T::sample_size,
                RawValues().set("genotype_hazard_ratio", 1e-12)),
         "invalid_parameter", "event_rate", "no follow-up gives an event rate of 0.75",
         "aucun suivi ne donne un taux d’événements de 0,75"},
        {"control hazards of 5e-15 per period",
         asking("survival-logrank-piecewise", T::sample_size,
                RawValues()
                    .set_vector("hazard_control", std::vector<double>{5e-15, 5e-15, 5e-15})
                    .set("hazard_ratio", 0.7)),
         "no_solution", "sample_size",
         "but with \u201cControl hazard in each period\u201d at 5e-15, 5e-15, 5e-15 no study of "
         "that size detects it; at its default, 0.5, 0.5, 0.5, one would",
         "à sa valeur par défaut, 0,5" + nnbsp + "; 0,5" + nnbsp +
             "; 0,5, une étude le "
             "détecterait"},
        {"an in vitro within-canister SD of 1e15",
         asking("pharma-in-vitro-be", T::sample_size, RawValues().set("sd_within_test", 1e15)),
         "invalid_parameter", "sd_within_test", "the linearised criterion ζ is 1e30",
         "le critère linéarisé ζ vaut 1e30"},
        {"bioequivalence limits of 1.0000000000000002",
         asking("pharma-two-stage-be", T::power,
                RawValues().set("be_limit", 1.0000000000000002).set("stage_1_per_sequence", 12)),
         "invalid_parameter", "be_limit",
         "the limits 0.9999999999999998 to 1.0000000000000002 are too narrow to hold the assumed "
         "ratio 0.95",
         "les bornes 0,9999999999999998 et 1,0000000000000002 sont trop resserrées"},
        {"a weighted log-rank accrual of 1e15",
         asking("survival-weighted-logrank", T::sample_size,
                RawValues().set("accrual_duration", 1e15)),
         "invalid_parameter", "accrual_duration", "is too long for this method",
         "est trop longue pour cette méthode"},
        {"a weighted log-rank study too long at one sub-interval per unit time",
         asking("survival-weighted-logrank", T::sample_size,
                RawValues().set("accrual_duration", 2e7).set("intervals_per_unit", 1)),
         "invalid_parameter", "accrual_duration",
         "a study of 20000002 time units is too long for this method, which follows at most "
         "10000000 of them",
         "une étude de 20" + nnbsp + "000" + nnbsp + "002 unités de temps"},
        // The test form, left to its default, needs what δ alone does not
        // give: the refusal says so for a power and a size, and points at
        // the test form, whose other option works from δ.
        {"a Cochran power from δ alone",
         asking("proportions-cmh-stratified", T::power,
                RawValues()
                    .set("cmh_delta", 0.3)
                    .set("participants_total", 100)
                    .select_variant("effect", "delta")),
         "invalid_parameter", "test_form",
         "the test form is Cochran's statistic, which is computed from the response rates in each "
         "stratum, not from δ alone: enter the rates in each stratum, or choose Ruda's Equation "
         "6.4, which sizes the trial from δ",
         "la forme du test est la statistique de Cochran, qui se calcule à partir des taux de "
         "réponse de chaque strate, non de δ seul" +
             nnbsp +
             ": saisissez les taux de chaque strate, ou choisissez l’équation 6.4 de Ruda, qui "
             "dimensionne l’essai à partir de δ"},
        {"a corrected Cochran size from δ alone",
         asking("proportions-cmh-stratified", T::sample_size,
                with_choice(RawValues().set("cmh_delta", 0.3).select_variant("effect", "delta"),
                            "test_form", "cochran_corrected")),
         "invalid_parameter", "test_form", "not from δ alone: enter the rates in each stratum",
         "non de δ seul" + nnbsp + ": saisissez les taux de chaque strate"},
        // The strata come from the total screened, the field on the form.
        {"a total screened whose non-diseased stratum the exact test cannot enumerate",
         asking("diagnostic-sensitivity-and-specificity", T::power,
                RawValues().set("participants", 60000).set("prevalence", 0.1)),
         "invalid_parameter", "participants",
         "the non-diseased stratum holds 54000 of the participants screened, beyond the 50000 the "
         "exact test is enumerated for in a stratum",
         "la strate des non-malades compte 54" + nnbsp + "000 des participants dépistés"},
        // A refusal no effect moves, given at the null itself, is the
        // answer under the detectable effect as under the size: it was
        // said that the values entered left the effect too little room.
        {"MaxCombo's custom weights left at their defaults, under the detectable effect",
         asking("survival-maxcombo", T::detectable_effect,
                with_choice(RawValues().set("participants_total", 300.0), "weight_set", "custom")),
         "invalid_parameter", "fh_rho", "weights 1 and 2 are the same",
         "les poids 1 et 2 sont identiques"},
        // Beyond the simulation's declared limit, at 0.997 as at 0.995.
        {"a simulated log-rank test at a hazard ratio of 0.997",
         asking("survival-logrank-exponential", T::sample_size,
                with_choice(RawValues().set("hazard_ratio", 0.997), "route", "simulation")),
         "no_solution", "sample_size", "the largest size the design admits",
         "la plus grande taille que le plan admet"},
    };
    each_in_both_languages(cases, 1, [&](const Case& c, const Asked& answer) {
        const nlohmann::json& error = answer.json;
        EXPECT_EQ(error.at("kind"), c.kind) << error.dump();
        const char* field = c.kind == "invalid_parameter" ? "param_id" : "target";
        EXPECT_EQ(error.at(field), c.named) << error.dump();
        const std::string& said = answer.in_its_language(c.english, c.french);
        EXPECT_NE(answer.err.find(said), std::string::npos) << answer.err;
        for (const char* text : never_shown)
            EXPECT_EQ(answer.err.find(text), std::string::npos) << answer.err;
    });
}

}  // namespace
}  // namespace sorvelt::shell
