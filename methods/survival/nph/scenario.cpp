/*
 * Supplies what a study form built on the period model needs around the calculation: its input
 * fields, the quantities it can solve for, a sentence describing the design, derived result rows,
 * and the conversion between effect scales. The ids declared in form_params are the keys that
 * model_from later reads, so the two must change together. Effects may be entered as a hazard
 * ratio or as a log reduction, but the model works on the log reduction alone, and the group
 * functions translate both ways. raw_form and zhao_scenario build complete sets of inputs in the
 * same ids from plain numbers.
 */
#include "methods/survival/nph/scenario.hpp"

#include <cmath>

#include "core/base/programming_error.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/survival/hazard_reduction.hpp"
#include "methods/survival/schema_parts.hpp"

namespace sorvelt::survival::nph {
namespace {

using i18n::Arg;
using schema_parts::below_one;
using schema_parts::not_negative;
using schema_parts::per_period;

// A count of periods, up to the model's longest study.
ParamSpec count(std::string_view id, std::string_view label, std::string_view help,
                std::int64_t default_value) {
    // Shares its upper limit with the check in model_from, so the form does not offer a length the
    // model would refuse.
    return schema_parts::count(id, label, help, max_periods, default_value);
}

}  // namespace

// Fields are pushed in a fixed order, lists after the counts that size them. The limits given here
// apply to one field or entry at a time; rules that span several entries, such as some control
// hazard being positive, are left to model_from.
Form form_params() {
    std::vector<ParamSpec> p;
    p.push_back(count("periods", "Study length, in whole time periods (K)",
                      "Accrual plus follow-up, in the unit every rate below is per — years for "
                      "yearly hazards and yearly losses, months for monthly. Every list below has "
                      "one entry per period.",
                      3));
    // Both option ids and the default are compared as literal strings in model_from, raw_form and
    // form_clause, so renaming one here means renaming it in each.
    p.push_back(params::choice(
        "entry", "Entry",
        "Whether participants enter over an accrual period, or all at once at the start.",
        {ChoiceOption::make("staggered", "Staggered over the accrual periods",
                            "Entry over the first periods at the pattern's relative rates; "
                            "everyone is followed to the study's end."),
         ChoiceOption::make("simultaneous", "Everyone at once",
                            "All enter at time zero and are followed for the whole study; the "
                            "accrual periods and pattern are not used.")},
        "staggered"));
    // The condition mirrors model_from, which reads the accrual count and pattern only under
    // staggered entry.
    p.push_back(count("accrual_periods", "Accrual, in whole periods",
                      "How many of the study's first periods participants enter during; the rest "
                      "is follow-up. Not used when everyone enters at once.",
                      1)
                    .used_only_when("entry", {"staggered"}));
    // Sized by accrual_periods rather than periods, matching the length staggered_entry demands.
    // Zero rates are allowed one by one, to leave a gap in entry, but not in every period.
    p.push_back(per_period("accrual_pattern", "Relative entry rate in each accrual period",
                           "How fast participants enter in each accrual period, as relative "
                           "rates: all ones is uniform entry; 1, 2, 2 puts twice the rate in the "
                           "second and third periods. Within a period entry is uniform.",
                           not_negative, 1.0, Dimension::dimensionless, "accrual_periods")
                    .used_only_when("entry", {"staggered"}));
    p.push_back(per_period("hazard_control", "Control hazard in each period",
                           "The control arm's hazard rate, per unit time, in each period of the "
                           "study — a constant for exponential survival, or a different rate per "
                           "period. From a survival proportion S over a period, the hazard is "
                           "−ln S; from a median M, ln 2 / M.",
                           not_negative, 0.5));
    // This field and the next are two variants of one effect. Their defaults agree, as -ln 0.6 =
    // 0.5108256237659907, so both describe the same default effect.
    p.push_back(schema_parts::real("hazard_ratio",
                                   "Hazard ratio to detect (λ_T / λ_C), where the effect is in "
                                   "force",
                                   "Treatment hazard over control hazard in a period where the "
                                   "onset fraction below is 1; below 1 favours the treatment.",
                                   schema_parts::positive, 0.6)
                    .in_variant("effect", "hazard_ratio"));
    p.push_back(schema_parts::real("log_hazard_reduction",
                                   "Log hazard reduction, ln(λ_C / λ_T) = −ln HR",
                                   "Positive favours the treatment; the scale the test lives on.",
                                   Bounds{}, 0.5108256237659907)
                    .in_variant("effect", "log_reduction"));
    // Left without bounds because an onset is an exponent on the hazard ratio. With an overall
    // ratio of 0.6, a period ratio of 0.8 needs ln 0.8 / ln 0.6 ≈ 0.437, and a ratio of 1.2 needs
    // about -0.357.
    p.push_back(per_period("effect_onset", "Fraction of the effect in force in each period",
                           "1 in every period is proportional hazards; 0, 1, 1, … a delayed "
                           "onset; 0.25, 0.5, 0.75, 1 a gradual one; any hazard ratio HR_k at "
                           "all as ln HR_k / ln HR, including values above 1 for a period where "
                           "the treatment does worse.",
                           Bounds{}, 1.0));
    // The bound is strict at 1 because the model turns each proportion q into the hazard -ln(1 -
    // q), which has no finite value there.
    p.push_back(per_period("loss_control", "Control proportion lost to follow-up in each period",
                           "Of those still in the study at the start of a period, the fraction "
                           "lost during it; losses are exponential within a period.",
                           below_one, 0.0, Dimension::probability));
    p.push_back(per_period("loss_treatment",
                           "Treatment proportion lost to follow-up in each period",
                           "As for the control arm.", below_one, 0.0, Dimension::probability));
    // The group returned beside the fields is the one whose conversions group_to_canonical and
    // group_from_canonical handle under the id "effect".
    return {std::move(p), schema_parts::period_effect_group()};
}

// Lists the unsupported targets too, each with a reason to show, while the supported ones carry
// none. The reason for precision comes from the caller and the other reasons are fixed here.
std::vector<TargetAvailability> form_targets(std::string precision_reason) {
    return {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false, std::move(precision_reason)},
        {InferenceTarget::assurance, false, std::string(schema_parts::assurance_reason)},
        {InferenceTarget::duration, false,
         "The study's length is the number of whole periods of the form; lengthen it there, one "
         "period at a time."},
    };
}

// Builds the allocation and entry phrases first and then places them in the outer sentence as
// ready-made text, so each part can be translated on its own.
std::string form_clause(const CanonicalSet& values, const Reported& reported) {
    const double r = reads::allocation_ratio(values.nums);
    // Equal allocation is left unsaid, and the tolerance lets a ratio that misses 1 only by
    // rounding count as equal. A ratio of 2 gives ", allocated 2:1 to treatment"; the phrase
    // carries its own comma, so leaving it out leaves no stray punctuation.
    const std::string allocation =
        std::fabs(r - 1) > 1e-12
            ? i18n::render("methods.survival.nph.clause.allocation",
                           ", allocated {ratio}:1 to treatment", {{"ratio", Arg::num(r)}})
            : std::string();
    // The fallback is the same as in model_from, so a missing choice is described the way it is
    // computed.
    const std::string entry =
        reported.choice("entry", "staggered") == "simultaneous"
            ? i18n::render("methods.survival.nph.clause.entry_simultaneous",
                           "everyone entering at once")
            : i18n::render(
                  "methods.survival.nph.clause.entry_staggered",
                  "accrual over the first {accrual} period{accrual||s}",
                  {{"accrual", Arg::num(reads::num_or_nan(values.nums, "accrual_periods"))}});
    // Here {accrual} takes the whole entry phrase built above, whereas inside that phrase the same
    // placeholder name takes the number of periods.
    return i18n::render(
        "methods.survival.nph.clause.form",
        "over {periods} period{periods||s} with {accrual}{allocation}, with the control "
        "hazard, the effect's onset and the losses as listed period by period",
        {{"periods", Arg::num(reads::num_or_nan(values.nums, "periods"))},
         {"accrual", Arg::from(entry)},
         {"allocation", Arg::from(allocation)}});
}

// The model must be complete, prefixes included, because both probabilities are integrated from it
// on the spot. These two rows are present with or without a sample size.
std::vector<DerivedExtra> shared_rows(const Model& model, std::optional<double> participants) {
    const double p0 = model.event_probability(0);
    const double p1 = model.event_probability(1);
    std::vector<DerivedExtra> rows;
    rows.push_back({"event_probability_control",
                    i18n::render("methods.survival.nph.derived.event_probability_control",
                                 "Probability that a control participant's event is observed by "
                                 "the end of the study"),
                    p0});
    rows.push_back({"event_probability_treatment",
                    i18n::render("methods.survival.nph.derived.event_probability_treatment",
                                 "Probability that a treatment participant's event is observed "
                                 "by the end of the study"),
                    p1});
    // Written as a negated comparison so that NaN is turned away along with totals below 2; the
    // rows below would mean nothing for either.
    if (!participants || !(*participants >= 2)) return rows;
    // Arm sizes are left unrounded: 101 participants at equal allocation show as 50.5 in each arm,
    // and the two rows still add up to the total.
    const double n0 = model.share[0] * *participants;
    const double n1 = model.share[1] * *participants;
    rows.push_back({"participants_control",
                    i18n::render("methods.survival.nph.derived.participants_control",
                                 "Participants in the control arm"),
                    n0});
    rows.push_back({"participants_treatment",
                    i18n::render("methods.survival.nph.derived.participants_treatment",
                                 "Participants in the treatment arm"),
                    n1});
    // Each arm's size times its own event probability. With 100 per arm and probabilities of 0.6
    // and 0.45, that is 60 + 45 = 105 events.
    rows.push_back({"expected_events",
                    i18n::render("methods.survival.nph.derived.expected_events",
                                 "Events expected in all by the end of the study"),
                    p1 * n1 + p0 * n0});
    return rows;
}

std::expected<std::optional<double>, ComputeError> effect_to_canonical(std::string_view variant,
                                                                       const Values& values) {
    // The variant is vetted before conversion, so an unknown id is reported by name as an error
    // instead of reaching the converter.
    if (!hazard_reduction::is_plain(variant))
        return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
    return hazard_reduction::to_canonical(variant, values);
}

// The inverse of effect_to_canonical: takes the log reduction and answers with the fields of the
// requested variant.
std::optional<std::vector<IdValue>> effect_from_canonical(std::string_view variant, double beta) {
    return hazard_reduction::from_canonical(variant, beta);
}

// The effect is the one group handled here, so any other id is an error. The variant is checked
// one step further on, in effect_to_canonical.
std::expected<std::optional<double>, ComputeError> group_to_canonical(std::string_view group,
                                                                      std::string_view variant,
                                                                      const Values& values) {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    return effect_to_canonical(variant, values);
}

// Starts from the canonical log reduction, whichever variant was first entered. Unlike the
// opposite direction, an unknown group or a missing value gives an empty answer and not an error.
std::optional<std::vector<IdValue>> group_from_canonical(std::string_view group,
                                                         std::string_view variant,
                                                         const Values& values) {
    const auto beta = values.num("log_hazard_reduction");
    if (group != "effect" || !beta) return std::nullopt;
    return effect_from_canonical(variant, *beta);
}

// Both arms get the same loss, repeated for every period, and the study length is taken from
// hazard_control. The onset list must be as long as that one, or model_from refuses it. No effect
// size or sample size is set, so the caller adds those.
RawValues raw_form(const std::vector<double>& hazard_control, const std::vector<double>& onset,
                   unsigned accrual_periods, double loss) {
    const std::size_t k = hazard_control.size();
    // Zero accrual periods stands for simultaneous entry. The count and pattern are still written,
    // as one period at rate 1, so that they agree with each other; model_from does not read them
    // in that case.
    const unsigned accrual = std::max(accrual_periods, 1u);
    RawValues v = RawValues()
                      .set_vector("accrual_pattern", std::vector<double>(accrual, 1.0))
                      .set_vector("hazard_control", hazard_control)
                      .set_vector("effect_onset", onset)
                      .set_vector("loss_control", std::vector<double>(k, loss))
                      .set_vector("loss_treatment", std::vector<double>(k, loss))
                      .set("alpha", 0.025);
    v.values.insert_or_assign("periods", ParamValue::integer(static_cast<std::int64_t>(k)));
    // Tests the argument as it was passed, not the raised accrual, which is at least 1 and could
    // no longer show that simultaneous entry was asked for.
    v.values.insert_or_assign("entry",
                              ParamValue::choice(accrual_periods == 0 ? "simultaneous" : "staggered"));
    v.values.insert_or_assign("accrual_periods", ParamValue::integer(accrual));
    v.values.insert_or_assign("tails", ParamValue::choice("one_sided"));
    return v;
}

// The scenarios share one control arm, entry pattern, loss and sample size, and differ only in how
// the effect is spread over the first 24 of 36 periods. An unknown name is a mistake in the
// calling code and throws.
RawValues zhao_scenario(std::string_view name) {
    // Onset fractions in periods 1–3, 4–6 and 7–24; 1 from period 25.
    struct Onsets {
        std::string_view name;
        double first, second, third;
    };
    // Each fraction is an exponent on the hazard ratio set at the end, about 0.757. In "crossing"
    // the first one gives 0.757^-0.944 ≈ 1.30, so the treatment does worse at first, and the later
    // 1.388 gives about 0.68. In "delay3" the ratio is 1 for three periods and then about 0.72.
    constexpr Onsets scenarios[] = {
        {"ph", 1, 1, 1},
        {"delay3", 0, 1.1685803656311542, 1.1685803656311542},
        {"delay6", 0, 0, 1.4063960267400382},
        {"crossing", -0.9437104670650732, 1.3884980479919826, 1.3884980479919826},
    };
    const Onsets* found = nullptr;
    for (const Onsets& s : scenarios)
        if (s.name == name) found = &s;
    if (found == nullptr) throw ProgrammingError("no Zhao scenario named " + std::string(name));
    // Filled with the later hazard first; the next line overwrites the first 24 periods with one
    // three times as high.
    std::vector<double> hazards(36, 0.01925408834888737);
    std::fill_n(hazards.begin(), 24, 0.057762265046662105);
    std::vector<double> onset(36, 1.0);
    // The index counts from 0, so k < 3 covers periods 1 to 3 and k < 6 periods 4 to 6. Periods 25
    // to 36 keep the 1 they were filled with.
    for (std::size_t k = 0; k < 24; ++k)
        onset[k] = k < 3 ? found->first : k < 6 ? found->second : found->third;
    // The loss is passed as a proportion, 1 - e^-0.001 ≈ 0.0009995, which loss_hazards turns back
    // into a hazard of 0.001 per period. Entry is uniform over the first 12 periods.
    return raw_form(hazards, onset, 12, -std::expm1(-0.001))
        .set("hazard_ratio", 0.7572865864148792)
        .set("participants_total", 698);
}

}  // namespace sorvelt::survival::nph
