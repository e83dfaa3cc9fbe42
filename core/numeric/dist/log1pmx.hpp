#pragma once
// ln(1 + u) − u without the cancellation of the two terms near u = 0.

namespace sorvelt::dist {

// ln(1 + u) − u for u > −1 (−∞ at −1). For |u| < ½ by the series of
// 2·atanh(y) − u, y = u/(2 + u), that is −u·y + 2(y³/3 + y⁵/5 + …), about
// 2e-16 relative; otherwise log1p(u) − u, where the terms do not cancel.
double log1pmx(double u);

}  // namespace sorvelt::dist
