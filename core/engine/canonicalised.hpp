#pragma once
// The canonical values of one request: what every method reads, with the
// record of how each value came about. Every map and set is ordered by the
// bytes of its ids.

#include <vector>

#include "core/base/id_map.hpp"
#include "core/engine/entry_record.hpp"
#include "core/values/param_value.hpp"
#include "core/values/warning.hpp"

namespace sorvelt::engine {

struct Canonicalised {
    // The warnings raised: members that name nothing, atypical values.
    std::vector<Warning> warnings;
    // nums, choices, bools and vectors: the canonical value set. nums holds
    // the numbers of as_entered with each group's canonical value and each
    // converted margin written over them.
    CanonicalSet values;
    // Every accepted number in canonical units, before any parameterisation
    // variant or margin was converted.
    IdMap<double> as_entered;
    // Group id -> the variant used.
    IdMap<std::string> chosen_variants;
    // The parameters whose value came from their schema default.
    IdSet defaulted_ids;
    // The parameters the request gives a value, entered or by default: what
    // a parameter read only beside another's value looks for.
    IdSet valued_ids;
    // The size axes entered below their smallest size (but at 1 or more),
    // which a computation refuses with the method's reason
    // (short_sizes.hpp); a form pass holds no such size.
    IdSet below_smallest;
    // Filled by the computation: values a search solved for, and values a
    // modifier derived.
    IdSet solved_ids;
    IdSet derived_ids;
    // Under the detectable-effect target, the groups whose conversion reads
    // the entries of the effect solved for: converted at the effect's null,
    // and again at each effect a search tries (effect_dependents.hpp).
    IdSet effect_dependents;
    // The effect they were converted at, the effect's null.
    double effect_dependents_at = 0.0;
    // What became of each member of the request and of each default.
    EntryRecord entries;

    bool operator==(const Canonicalised&) const = default;
};

}  // namespace sorvelt::engine
