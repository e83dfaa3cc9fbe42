#pragma once
// The subjects clause of the replicated designs' sentences, whose size axis
// counts subjects per arm or per sequence on the reference side.

#include <string>
#include <string_view>

#include "core/values/design_size.hpp"
#include "methods/shared/arms_clause.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::variances {

// arms::clause for the analysed and recruited counts on `axis` at the
// allocation ratio k, its equal-allocation note counting recruits per `unit`.
arms::Clause subjects_clause(const DesignSize& size, std::string_view axis, double k,
                             sentence::Per unit);

struct SubjectsText {
    std::string groups;
    // The note after the groups under equal allocation, empty otherwise.
    std::string recruited;
};

// Under equal allocation "13 subjects per arm" and its note " (26 in all)";
// otherwise "20 subjects in the reference sequence and 30 in the test
// sequence (50 in all; 23 recruited in the reference sequence after dropout
// inflation)". Rendered under the caller's keys "<prefix>.clause.unit.arm"
// or ".sequence", "<prefix>.clause.groups.equal" or ".unequal" and
// "<prefix>.clause.recruited.reference".
SubjectsText subjects_text(const std::string& prefix, const DesignSize& size,
                           std::string_view axis, double k, bool per_sequence);

}  // namespace sorvelt::variances
