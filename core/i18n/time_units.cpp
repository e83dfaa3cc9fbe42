/*
 * Both texts come from render; in the amount, shown fills {x} while count, passed as {n}, decides
 * the noun's ending.
 */
#include "core/i18n/time_units.hpp"

#include "core/i18n/render.hpp"

namespace sorvelt::i18n {

std::string own_time_unit() {
    return render("unit.own-time", "time units");
}

std::string own_time_amount(const Arg& shown, double count) {
    return render("unit.own-time.amount", "{x} time unit{n||s}",
                  {{"x", shown}, {"n", Arg::num(count)}});
}

}  // namespace sorvelt::i18n
