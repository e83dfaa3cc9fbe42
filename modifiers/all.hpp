#pragma once
// The modifiers the catalogue registers, before any method, in the one order
// in which every accepted set of them is consulted: transforms, analysis
// settings, wrapping (the first wraps innermost) and justification clauses.
//
//   1 posterior_error   PosteriorErrorModifier
//   2 frame             FrameModifier
//   3 multiplicity      MultiplicityModifier
//   4 fdr               FdrModifier
//   5 allocation        AllocationModifier
//   6 nonadherence      NonAdherenceModifier
//   7 dropout           DropoutModifier
//   8 group_sequential  GroupSequentialModifier
//   9 assurance         AssuranceModifier
//
// The order carries meaning: posterior_error derives the level before anyone
// reads it, frame sets the frame before multiplicity divides the level, and
// the clauses read in this order whatever order a request names them in.

#include <memory>
#include <vector>

#include "core/contract/modifier.hpp"

namespace sorvelt::modifiers {

// A new object of each built modifier, in the order above.
std::vector<std::unique_ptr<Modifier>> all();

}  // namespace sorvelt::modifiers
