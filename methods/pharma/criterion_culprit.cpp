/*
 * Names the input to blame by scanning the terms for the largest positive one that reaches the
 * room, keeping the reference when none does.
 */
#include "methods/pharma/criterion_culprit.hpp"

namespace sorvelt::pharma {

std::string_view criterion_culprit(std::string_view reference_id, double room,
                                   std::span<const CriterionTerm> terms) {
    std::string_view culprit = reference_id;
    double largest = room;
    for (const CriterionTerm& term : terms) {
        // Reaching the room exactly is enough, and of equal terms the later wins. With a room of
        // zero or less, a zero term is still not blamed.
        if (term.value >= largest && term.value > 0) {
            largest = term.value;
            culprit = term.id;
        }
    }
    return culprit;
}

}  // namespace sorvelt::pharma
