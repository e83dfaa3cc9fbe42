#pragma once
// What a variant's conversion makes of one of its inputs, asked of the
// method's to_canonical with that input moved and everything else as it was.
//
//   reads        whether the canonical value moves with the input: only an
//                input the conversion reads can leave another no room
//   folded_back  whether an entry that the canonical value reads back as
//                another number is whole all the same. A conversion may map
//                two entries to one value (a binary covariate's share p and
//                1 − p to the spread √(p(1 − p)); a group apart by p and by
//                1 − p to one noncentrality), and worked back it gives the
//                root on one side of that fold, which need not be the
//                entry's; the computation, which reads only the canonical
//                value, is the same for both. An entry the value has lost is
//                told apart by the entries between the two: a rate of 0.75
//                beside one of 1e300, read back as 0 from their difference,
//                has every rate between 0 and 0.75 give that difference too,
//                while across a fold their midpoint converts elsewhere.

#include <string_view>

#include "core/contract/method.hpp"

namespace sorvelt::engine {

struct Conversion {
    const Method& method;
    std::string_view group;
    std::string_view variant;
    // What the conversion reads: the numbers as entered, in canonical units,
    // with the lists, the selection and what is being solved for.
    const Values& entries;
};

// Whether the canonical value differs, or cannot be had, with the number id
// doubled, halved or at 1 (at 1 or −1 from 0): changes that a canonical value
// which has lost the precision of another entry still shows (a probability
// next to 1), or one that an extreme entry has run to 0 (a Weibull scale from
// a median and a shape of 1e6).
bool reads(const Conversion& conversion, std::string_view id);

// Whether entered, read back as back, lies across a fold from it: their
// midpoint converts to a value more than eight times as far from the entry's
// as the value of back is (and as a unit in its last place).
bool folded_back(const Conversion& conversion, std::string_view id, double entered, double back);

}  // namespace sorvelt::engine
