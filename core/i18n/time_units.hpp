#pragma once
// The method's own time unit, the one its rates and hazards are per, in
// which every duration is entered and shown: its label, and an amount of it
// that agrees with its number ("1 time unit", "24 time units"; in French
// "1 unité de temps", "24 unités de temps").

#include <string>

#include "core/i18n/arg.hpp"

namespace sorvelt::i18n {

// "time units", in the calling thread's language.
std::string own_time_unit();

// shown followed by the unit, its noun agreeing with count.
std::string own_time_amount(const Arg& shown, double count);

}  // namespace sorvelt::i18n
