#pragma once
// A canonical value the computation used, worked back to one number of the
// variant the user entered it in, on the entry's side of a fold.
//
// A conversion may map two entries to one value (a binary covariate's share
// p and 1 − p to the spread √(p(1 − p)); a group apart by p and by 1 − p to
// one noncentrality), and the method works a value back to the root on one
// side of that fold, which need not be the entry's:
//   - at the value the entries themselves give, the number shown is the
//     entry when the method's root is the entry to within 1e-9 of it (a
//     coefficient of variation of 1e10 read back as 9999999999.99997) or
//     lies across a fold from it (folded_back, conversion_probes.hpp);
//   - at another value (an effect solved for, one a modifier changed), the
//     number is worked back and never replaced by the entry: when the
//     entry's own value reads back across a fold from it, the method's root
//     r is mirrored through the fold, to entry + (the entry's read-back) − r,
//     and that number is kept when its value reads back as r does, to 1e-9
//     of r. A fold that mirrors p onto 1 − p so gives the root on the entry's
//     side to a few units in the last place of 1; a fold that does not
//     mirror keeps the method's root.

#include <string_view>

#include "core/contract/method.hpp"
#include "core/engine/conversion_probes.hpp"

namespace sorvelt::engine {

// The number id of the conversion's variant at the canonical values at, of
// which canonical_id holds the group's canonical value; back is what the
// method's from_canonical gives for id there. The conversion's entries are
// the values as canonicalisation read them.
double on_entry_side(const Conversion& conversion, std::string_view canonical_id, const Values& at,
                     std::string_view id, double back);

}  // namespace sorvelt::engine
