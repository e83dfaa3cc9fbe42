#pragma once
// The derived rows of the regression methods that a form can show: a value
// the doubles cannot hold (an overflowed product, a ratio of two infinities)
// is left out rather than shown as inf or NaN.

#include <cmath>
#include <initializer_list>
#include <vector>

#include "core/contract/method_records.hpp"

namespace sorvelt::regression {

inline std::vector<DerivedExtra> finite_rows(std::initializer_list<DerivedExtra> rows) {
    std::vector<DerivedExtra> finite;
    for (const DerivedExtra& row : rows)
        if (std::isfinite(row.value)) finite.push_back(row);
    return finite;
}

}  // namespace sorvelt::regression
