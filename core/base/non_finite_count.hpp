#pragma once
// How many numbers that are not finite the program's number texts (the
// engine's form, the message arguments, the plain positional form) have
// written, on any thread, since the program started. A check of an answer's
// texts for such numbers can be skipped when the count did not move while
// the answer was made; a count moved by other work only costs a scan.

#include <cstdint>

namespace sorvelt {

std::uint64_t non_finite_numbers_written();

// Called by the number texts each time they write one.
void count_non_finite_number_written();

}  // namespace sorvelt
