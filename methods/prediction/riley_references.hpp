#pragma once
// The references the development methods for binary and time-to-event
// outcomes share: Riley et al.'s Part II and their BMJ guide.

#include "core/values/reference.hpp"

namespace sorvelt::prediction::references {

inline Reference riley_part_two() {
    return {"riley2019b",
            "Riley RD, Snell KIE, Ensor J, et al. Minimum sample size for developing a "
            "multivariable prediction model: Part II - binary and time-to-event outcomes. Stat "
            "Med. 2019;38(7):1276-1296."};
}

inline Reference riley_bmj() {
    return {"riley2020",
            "Riley RD, Ensor J, Snell KIE, et al. Calculating the sample size required for "
            "developing a clinical prediction model. BMJ. 2020;368:m441."};
}

}  // namespace sorvelt::prediction::references
