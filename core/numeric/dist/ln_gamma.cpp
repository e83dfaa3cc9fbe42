// ln Γ by the Lanczos approximation (g = 607/128, 15 terms), ln B by Stirling forms from 10 up; about 1e-15.
#include "core/numeric/dist/ln_gamma.hpp"

#include <array>
#include <cmath>

#include "core/numeric/dist/precondition.hpp"

namespace sorvelt::dist {

namespace {

constexpr double ln_sqrt_2pi = 0.9189385332046727;
constexpr double lanczos_g = 4.7421875;
constexpr double lanczos[15] = {
    0.9999999999999971,     57.15623566586292,       -59.59796035547549,
    14.136097974741746,     -0.4919138160976202,     3.399464998481189e-5,
    4.652362892704858e-5,   -9.837447530487956e-5,   0.0001580887032249125,
    -0.00021026444172410488, 0.00021743961811521265, -0.0001643181065367639,
    8.441822398385275e-5,   -2.6190838401581408e-5,  3.6899182659531625e-6};

double lanczos_ln_gamma(double x) {
    const double z = x - 1.0;
    // The series terms c_j/(z + j) take their denominators as x + (j − 1):
    // the same double as z + j whenever x ≥ ½ (x − 1 is then exact), and
    // for small x it keeps the digits that x − 1 would round away.
    double a = lanczos[0];
    for (int j = 1; j < 15; ++j) a += lanczos[j] / (x + (j - 1));
    const double t = z + lanczos_g + 0.5;
    return (x - 0.5) * std::log(t) - t + ln_sqrt_2pi + std::log(a);
}

// ln Γ at the halves ½, 1, …, 32 (index = twice the argument), computed once
// by the same formula: the shapes of the mixtures and of the binomial and
// beta laws take these arguments over and over.
constexpr int halves = 64;

const std::array<double, halves + 1>& ln_gamma_of_halves() {
    static const std::array<double, halves + 1> table = [] {
        std::array<double, halves + 1> out{};
        for (int i = 1; i <= halves; ++i) out[i] = lanczos_ln_gamma(0.5 * i);
        return out;
    }();
    return table;
}

}  // namespace

double ln_gamma(double x) {
    if (!(x > 0)) fail_precondition("ln_gamma requires x > 0", x);
    const double twice = 2 * x;
    if (twice <= halves) {
        const int index = static_cast<int>(twice);
        if (index == twice) return ln_gamma_of_halves()[index];
    }
    return lanczos_ln_gamma(x);
}

double stirling_correction(double x) {
    const double h = 1.0 / (x * x);
    return (1.0 / 12 -
            h * (1.0 / 360 -
                 h * (1.0 / 1260 - h * (1.0 / 1680 - h * (1.0 / 1188 - h * (691.0 / 360360 - h / 156)))))) /
           x;
}

double ln_beta(double a, double b) {
    // Ordered so that ln_beta(a, b) and ln_beta(b, a) are the same double; a
    // NaN always lands in p, whose ln_gamma stops on it.
    const bool b_first = b < a || std::isnan(b);
    const double p = b_first ? b : a;
    const double q = b_first ? a : b;
    if (p >= 10) {
        const double s = p + q;
        return -0.5 * std::log(q) + ln_sqrt_2pi + (stirling_correction(p) + stirling_correction(q) - stirling_correction(s)) +
               (p - 0.5) * std::log(p / s) + q * std::log1p(-p / s);
    }
    if (q >= 10) {
        const double s = p + q;
        return ln_gamma(p) + (stirling_correction(q) - stirling_correction(s)) + p - p * std::log(s) +
               (q - 0.5) * std::log1p(-p / s);
    }
    return ln_gamma(p) + ln_gamma(q) - ln_gamma(p + q);
}

}  // namespace sorvelt::dist
