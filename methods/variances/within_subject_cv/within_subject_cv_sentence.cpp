// The justification sentence of "variance-within-subject-cv": the subjects the
// normal test of the two within-subject CVs needs under the chosen model.

#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/variances/subjects_clause.hpp"
#include "methods/variances/within_subject_cv/within_subject_cv.hpp"

namespace sorvelt::variances {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// The two pieces that fill {arms} and {recruited} in the final sentence. They stand side by side
// there with no space between them, so recruited has to bring its own leading punctuation or be
// empty.
struct ArmsText {
    std::string arms;
    std::string recruited;
};

// Equal allocation: "34 subjects per arm" with the total and the recruits
// after it; unequal: both arms and the total in one clause.
ArmsText arms_text(const DesignSize& size, double k) {
    // k is the allocation ratio, treatment per control. The clause holds the counts already worked
    // out, and its unequal flag picks the wording below.
    const arms::Clause c =
        subjects_clause(size, within_subject_cv::size_axis, k, sentence::Per::arm);
    // With equal arms the total and any recruits arrive ready worded in in_all and go after the
    // arms text. The {n||s} form handles the plural: 34 reads "34 subjects per arm", 1 reads "1
    // subject per arm".
    if (!c.unequal) {
        return {i18n::render("kernel.variance-within-subject-cv.clause.arms.equal",
                             "{n} subject{n||s} per arm", {{"n", Arg::integer(c.n)}}),
                c.in_all};
    }
    // The recruited count is optional; without one the text is empty and the bracket below closes
    // right after the total.
    const std::string recruited =
        c.recruited ? i18n::render("kernel.variance-within-subject-cv.clause.recruited.reference",
                                   "; {r} recruited in the reference arm after dropout inflation",
                                   {{"r", Arg::integer(*c.recruited)}})
                    : std::string();
    // Counts of 34 and 68 read "34 subjects in the reference arm and 68 in the test arm (102 in
    // all)". Recruits are already inside the bracket, so the second field stays empty; filling it
    // would state them twice.
    return {
        i18n::render("kernel.variance-within-subject-cv.clause.arms.unequal",
                     "{n} subject{n||s} in the reference arm and {test} in the test arm ({total} "
                     "in all{recruited})",
                     {{"n", Arg::integer(c.n)},
                      {"test", Arg::num(c.n_treatment)},
                      {"total", Arg::integer(c.total)},
                      {"recruited", Arg::from(recruited)}}),
        {}};
}

}  // namespace

// Works from the canonical values, where the effect is the reduction whatever spelling the user
// entered, and so needs no branch on the spelling. The arms and model clauses are rendered first
// and then inserted as finished text into one sentence template.
std::string VarianceWithinSubjectCv::justification(const CanonicalSet& values,
                                                   const DesignSize& size, const Reported& reported,
                                                   double achieved) const {
    // A missing value becomes NaN instead of stopping the sentence, and a NaN here carries through
    // to the test CV computed below.
    const double d = num_or_nan(values.nums, within_subject_cv::reduction);
    const double cv_reference = num_or_nan(values.nums, "cv_control");
    const ArmsText arms = arms_text(size, reads::allocation_ratio(values.nums));
    // The fallback "simple" matches the schema's default for this choice and has to stay in step
    // with it. Replicates are mentioned under the simple model only, since the conditional one
    // takes σ* as entered.
    const std::string model =
        reported.choice("model", "simple") == "conditional"
            ? i18n::render("kernel.variance-within-subject-cv.clause.model.conditional",
                           "Ruda and Tse's conditional random-effects model with the entered σ*")
            : i18n::render(
                  "kernel.variance-within-subject-cv.clause.model.simple",
                  "Quan and Shih's simple random-effects model with {m} replicate{m||s} per "
                  "subject",
                  {{"m", Arg::num(num_or_nan(values.nums, "replicates"))}});
    // The test CV is recovered as reference minus reduction: 0.7 − 0.2 = 0.5. Adding instead would
    // flip the sign convention and report 0.9. The power quoted is the achieved power passed in,
    // not a requested one.
    return i18n::render(
        "kernel.variance-within-subject-cv.sentence",
        "A parallel study with replicate measurements requires {arms}{recruited} to have "
        "{power}% power for the {sided} normal test of the difference between the within-subject "
        "coefficients of variation at a significance level of {alpha}, assuming a CV of "
        "{cv_test} for the test product against {cv_reference} for the reference — a smaller CV "
        "being the better one — under {model} (Ruda, Vodi, Vazu and Zodovazozo, §9.2; PASS "
        "chapter 149).",
        {{"arms", Arg::from(arms.arms)},
         {"recruited", Arg::from(arms.recruited)},
         sentence::power_arg(achieved),
         sentence::sided_arg(reported),
         sentence::alpha_arg(values),
         {"cv_test", Arg::num(cv_reference - d)},
         {"cv_reference", Arg::from(reported.quote("cv_control", cv_reference))},
         {"model", Arg::from(model)}});
}

}  // namespace sorvelt::variances
