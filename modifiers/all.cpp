/*
 * Builds the ordered list of modifiers, with new objects on each call that the caller owns through
 * unique_ptr. Position in the list is the only record of the order, so an insertion or swap here
 * changes how modifiers combine.
 */
#include "modifiers/all.hpp"

#include "modifiers/allocation.hpp"
#include "modifiers/assurance.hpp"
#include "modifiers/dropout.hpp"
#include "modifiers/fdr.hpp"
#include "modifiers/frame.hpp"
#include "modifiers/group_sequential.hpp"
#include "modifiers/multiplicity.hpp"
#include "modifiers/nonadherence.hpp"
#include "modifiers/posterior_error.hpp"

namespace sorvelt::modifiers {

std::vector<std::unique_ptr<Modifier>> all() {
    std::vector<std::unique_ptr<Modifier>> list;
    list.push_back(std::make_unique<PosteriorErrorModifier>());
    list.push_back(std::make_unique<FrameModifier>());
    list.push_back(std::make_unique<MultiplicityModifier>());
    list.push_back(std::make_unique<FdrModifier>());
    list.push_back(std::make_unique<AllocationModifier>());
    list.push_back(std::make_unique<NonAdherenceModifier>());
    list.push_back(std::make_unique<DropoutModifier>());
    list.push_back(std::make_unique<GroupSequentialModifier>());
    // Last, because assurance must wrap outside whatever the earlier modifiers have wrapped.
    list.push_back(std::make_unique<AssuranceModifier>());
    return list;
}

}  // namespace sorvelt::modifiers
