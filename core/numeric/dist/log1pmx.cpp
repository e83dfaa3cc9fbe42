// ln(1 + u) − u: the atanh series below |u| = ½, log1p(u) − u above; about 2e-16 relative.
#include "core/numeric/dist/log1pmx.hpp"

#include <cmath>

namespace sorvelt::dist {

double log1pmx(double u) {
    if (!(std::fabs(u) < 0.5)) return std::log1p(u) - u;
    // ln(1 + u) = 2·atanh(y) with y = u/(2 + u), and u − 2y = u·y, so
    // ln(1 + u) − u = −u·y + 2·Σ y^(2k+1)/(2k + 1) from k = 1.
    const double y = u / (2 + u);
    const double y2 = y * y;
    double power = y * y2;
    double sum = 0.0;
    // y^(2k+1) falls by y² < ⅑ a term; it stops once it is below 2⁻⁶⁰ of
    // the series' first term (17 terms at |u| near ½, 3 at |u| = 1e-3).
    const double last = std::fabs(power) * 0x1p-60;
    for (int k = 1; k <= 17 && std::fabs(power) > last; ++k) {
        sum += power / (2 * k + 1);
        power *= y2;
    }
    return -u * y + 2 * sum;
}

}  // namespace sorvelt::dist
