#pragma once
// The input an aggregate bioequivalence criterion above zero is refused on.
// A linearised criterion (individual γ, in vitro ζ) adds the terms of the
// test product against the room the reference's variance leaves; the
// refusal points to the reference's variance unless one term takes up all
// that room by itself (a mean difference of 1e15 is not the reference
// variance's fault): then to the largest such term's input.

#include <span>
#include <string_view>

namespace sorvelt::pharma {

struct CriterionTerm {
    // The input the term is formed from, and the term.
    std::string_view id;
    double value;
};

std::string_view criterion_culprit(std::string_view reference_id, double room,
                                   std::span<const CriterionTerm> terms);

}  // namespace sorvelt::pharma
