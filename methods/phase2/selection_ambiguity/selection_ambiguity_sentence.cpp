// The justification sentence of "phase2-selection-ambiguity".

#include <string>

#include "core/i18n/render.hpp"
#include "methods/phase2/selection_ambiguity/selection_ambiguity.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::phase2 {

using i18n::Arg;

// Sentence text comes from three sources: sizes from `size`, input values quoted through
// `reported`, and the achieved probability passed in. Optional parts are built first as strings
// and stay empty when they do not apply.
std::string SelectionAmbiguity::justification(const CanonicalSet& values, const DesignSize& size,
                                              const Reported& reported, double achieved) const {
    // An absent analysed size becomes 0, so the sentence is still built and reads 0 per arm.
    const std::int64_t n = size.analysed("participants_per_arm").value_or(0);
    const auto m = size.recruited("participants_per_arm");
    std::optional<std::pair<std::int64_t, std::int64_t>> recruited;
    // The pair holds the recruited number per arm and over both arms: 36 per arm gives 36 and 72.
    if (m) recruited = std::pair{*m, 2 * *m};
    // The total over the two arms is passed as text, so 32 per arm appears as "64".
    const std::string note = sentence::note(std::to_string(2 * n), recruited, sentence::Per::arm);
    std::string parts;
    const auto correct = reported.display("p_correct");
    const auto ambiguous = reported.display("p_ambiguous");
    // Both probabilities must be reported, or the clause is dropped whole. It begins with its own
    // space, so an empty `parts` leaves no gap after the percent sign.
    if (correct && ambiguous) {
        parts = i18n::render("kernel.phase2-selection-ambiguity.clause.parts",
                             " — the better treatment is selected outright with probability {c} "
                             "and the outcome is ambiguous with probability {a}",
                             {{"c", Arg::from(*correct)}, {"a", Arg::from(*ambiguous)}});
    }
    const auto quoted = [&](std::string_view id) {
        return Arg::from(reported.quote(id, reads::num_or_nan(values.nums, id)));
    };
    // The percent sign belongs to the template, and `power_arg` supplies the number before it:
    // 0.903 is printed as 90.3.
    return i18n::render(
        "kernel.phase2-selection-ambiguity.sentence",
        "A randomised phase II selection design with an ambiguous zone (Sargent & Goldberg 2001, "
        "as Ruda §5.5 presents it) of {n} participant{n||s} per arm{recruited} selects the "
        "treatment "
        "whose observed response rate is ahead by more than {ambiguity} and leaves a smaller "
        "difference to other considerations; if the better treatment's true rate exceeds the "
        "poorer treatment's {p1} by {delta}, the probability of a correct selection plus {credit} "
        "times the probability of an ambiguous outcome is {power}%{parts} (exact binomial "
        "calculation). No significance test is run, so no type I error applies.",
        {{"n", Arg::integer(n)},
         {"recruited", Arg::from(note)},
         {"ambiguity", quoted("ambiguity")},
         {"p1", quoted("p_poorer")},
         {"delta", quoted("difference")},
         {"credit", quoted("ambiguity_credit")},
         sentence::power_arg(achieved),
         {"parts", Arg::from(parts)}});
}

}  // namespace sorvelt::phase2
