/*
 * Maps claim ids and inference targets to the words the resolver needs: a choice id for the frame
 * modifier, and a phrase to set inside a sentence.
 */
#include "core/navigator/navigator_words.hpp"

#include "core/i18n/case_mapping.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::navigator {

std::optional<std::string_view> frame_of(std::string_view claim_id) {
    if (claim_id == "superior_by_margin") return "superiority_margin";
    if (claim_id == "non_inferior") return "non_inferiority";
    if (claim_id == "equivalent") return "equivalence";
    // Resolution also uses this result to tell margin claims from the rest, so no value here means
    // that the claim switches no frame modifier on.
    return std::nullopt;
}

std::string target_words(InferenceTarget target) {
    switch (target) {
        case InferenceTarget::sample_size:
            return i18n::localize("navigator.resolve.target.sample_size", "a sample size");
        case InferenceTarget::power:
            return i18n::localize("navigator.resolve.target.power", "the power at a given size");
        case InferenceTarget::detectable_effect:
            return i18n::localize("navigator.resolve.target.detectable_effect",
                                  "the smallest effect a size detects");
        case InferenceTarget::precision:
            return i18n::localize("navigator.resolve.target.precision",
                                  "the size that gives a confidence interval its width");
        case InferenceTarget::assurance:
        case InferenceTarget::duration:
            // No answer leads to these; their label serves.
            break;
    }
    // The switch has no default, so a compiler that warns of unhandled enumerators can point here
    // when a target is added; until then its label is used.
    return i18n::lower_case(target_label(target));
}

}  // namespace sorvelt::navigator
