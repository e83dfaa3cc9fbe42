// The justification of "proportions-vaccine-efficacy-cohort": the arms, then
// either the interval the precision target reaches, quoted from the derived
// rows at the level the interval is computed at, or the test of the
// vaccinated share of the cases with the cases the design expects.

#include <cmath>
#include <string>

#include "core/base/exact_count.hpp"
#include "core/i18n/format_num.hpp"
#include "core/i18n/render.hpp"
#include "methods/proportions/vaccine_efficacy/vaccine_efficacy.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/interval_confidence.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::proportions {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// "{n} participants per arm (… in all)", or with unequal allocation the
// placebo and vaccinated numbers apart.
std::string arms(std::int64_t n, std::optional<std::int64_t> recruited, double r) {
    // The tolerance keeps a ratio that differs from 1 by rounding error alone in the equal
    // wording, where one number describes both arms.
    if (std::fabs(r - 1) > 1e-12) {
        // The vaccinated arm is rounded up to whole people: 101 on placebo at a ratio of 1.5 gives
        // 151.5, so 152. The small subtraction absorbs floating-point noise, since 0.55 × 100
        // comes out as 55.00000000000001 and a bare ceil would add a 56th person.
        const double n_t = std::ceil(r * static_cast<double>(n) - 1e-9);
        const std::string recruited_clause =
            sentence::recruited_under("kernel.proportions-vaccine-efficacy-cohort", recruited);
        // The recruited number sits beside the placebo count, the arm the size axis measures. The
        // total adds the rounded arms, 101 + 152 = 253, so it agrees with the two numbers printed
        // before it.
        return i18n::render(
            "kernel.proportions-vaccine-efficacy-cohort.clause.arms.unequal",
            "{n} participant{n||s} on placebo{recruited} and {n_t} vaccinated ({total} "
            "in all)",
            {{"n", Arg::integer(n)},
             {"recruited", Arg::from(recruited_clause)},
             {"n_t", Arg::real(n_t)},
             {"total", Arg::integer(counts::sum(n, counts::whole(n_t)))}});
    }
    // Recruited numbers as per arm and both arms together: 113 recruited per arm gives the pair
    // 113 and 226. It stays empty when the design has no recruited size.
    std::optional<std::pair<std::int64_t, std::int64_t>> pair;
    if (recruited) pair.emplace(*recruited, counts::sum(*recruited, *recruited));
    // The note in brackets is given the analysed total as formatted text, so 101 per arm passes
    // "202" along with the recruited pair.
    return i18n::render(
        "kernel.proportions-vaccine-efficacy-cohort.clause.arms.equal",
        "{n} participant{n||s} per arm{recruited}",
        {{"n", Arg::integer(n)},
         {"recruited",
          Arg::from(sentence::note(engine::format_num(static_cast<double>(counts::sum(n, n))),
                                   pair, sentence::Per::arm))}});
}

}  // namespace

// Picks one of two sentences by the target: precision returns early with the interval, and every
// other target falls through to the test. The achieved power is used in the second sentence only.
std::string VaccineEfficacyCohort::justification(const CanonicalSet& values, const DesignSize& size,
                                                 const Reported& reported, double achieved) const {
    const double p_c = num_or_nan(values.nums, "p_control");
    const double efficacy = num_or_nan(values.nums, "vaccine_efficacy");
    const double r = reads::allocation_ratio(values.nums);
    // A size without this axis is treated as zero participants, which leads to zero expected cases
    // in the second sentence and does not fail.
    const std::int64_t n = size.analysed("participants_per_arm").value_or(0);
    const std::string arms_clause = arms(n, size.recruited("participants_per_arm"), r);
    // Both texts are prepared before the branch because each sentence quotes them. The value is
    // handed over with its parameter id, so the reported display can be looked up under that id.
    const Arg efficacy_text = Arg::from(reported.quote("vaccine_efficacy", efficacy));
    const Arg p_c_text = Arg::from(reported.quote("p_control", p_c));

    if (reported.target == InferenceTarget::precision) {
        // The limits, the width and the half-length are taken as displayed in the derived rows and
        // are not computed again, so the sentence shows the same digits as the table.
        const auto lower = reported.display("efficacy_lower_limit");
        const auto upper = reported.display("efficacy_upper_limit");
        // A range needs both ends. When either limit has no row, the whole phrase is replaced with
        // a pointer to the table, so half a range is never printed.
        const std::string limits =
            lower && upper
                ? i18n::render("kernel.proportions-vaccine-efficacy-cohort.clause.limits",
                               "{lower} to {upper}",
                               {{"lower", Arg::from(*lower)}, {"upper", Arg::from(*upper)}})
                : i18n::render("kernel.proportions-vaccine-efficacy-cohort.clause.limits.table",
                               "the limits in the table");
        // These two are looked up separately, and each has its own fallback phrase in the argument
        // list below, so one can be quoted while the other refers to the table.
        const auto width = reported.display("efficacy_interval_width_achieved");
        const auto half_length = reported.display("interval_half_length_log");
        return i18n::render(
            "kernel.proportions-vaccine-efficacy-cohort.sentence.precision",
            "A placebo-controlled vaccine trial requires {arms} to estimate the vaccine efficacy "
            "with a {confidence}% confidence interval running {limits}, a width of {width} on "
            "the efficacy scale, assuming an efficacy of {efficacy} and a disease incidence of "
            "{p_c} on placebo. The interval is Katz's logarithmic interval for the risk ratio — "
            "a half-length of {half_length} on the log(p_T/p_C) scale it is computed on — which "
            "is what Ruda's §20.6.1 and O'Neill (1988) both size.",
            {{"arms", Arg::from(arms_clause)},
             {"confidence", interval::confidence_percent(values, reported)},
             {"limits", Arg::from(limits)},
             {"width",
              Arg::from(width ? std::string(*width)
                              : i18n::render(
                                    "kernel.proportions-vaccine-efficacy-cohort.clause.width.table",
                                    "the width in the table"))},
             {"efficacy", efficacy_text},
             {"p_c", p_c_text},
             {"half_length",
              Arg::from(half_length
                            ? std::string(*half_length)
                            : i18n::render("kernel.proportions-vaccine-efficacy-cohort.clause."
                                           "half_length.table",
                                           "the half-length in the table"))}});
    }
    const double whole_n = static_cast<double>(n);
    // Expected cases over both arms, with the vaccinated arm rounded up exactly as in arms(), so
    // that the count belongs to the numbers printed. For 20,000 per arm, an incidence of 0.002 and
    // an efficacy of 0.5 it is 40 + 20 = 60. It is an expectation, hence rounding to the nearest
    // whole and the word "about" in the sentence.
    const double cases =
        std::round(whole_n * p_c + std::ceil(r * whole_n - 1e-9) * p_c * (1 - efficacy));
    // The vaccinated incidence is passed as a number worked out here, 0.002 × 0.5 = 0.001, because
    // it is derived from the canonical efficacy whichever spelling was entered. The efficacy and
    // the placebo incidence go in as the texts quoted above.
    return i18n::render(
        "kernel.proportions-vaccine-efficacy-cohort.sentence",
        "A placebo-controlled vaccine trial requires {arms}, about {cases} case{cases||s} in all, "
        "to "
        "detect a vaccine efficacy of {efficacy} (a disease incidence of {p_t} against {p_c} on "
        "placebo) with {power}% power at a {sided} significance level of {alpha}, by the test of "
        "the vaccinated share of the cases given their total (Ruda, Vodi, Vazu and Zodovazozo, "
        "§20.6.2).",
        {{"arms", Arg::from(arms_clause)},
         {"cases", Arg::num(cases)},
         {"efficacy", efficacy_text},
         {"p_t", Arg::num(p_c * (1 - efficacy))},
         {"p_c", p_c_text},
         sentence::power_arg(achieved),
         sentence::sided_arg(reported),
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::proportions
