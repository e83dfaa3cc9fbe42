// ln Γ by the Lanczos approximation (g = 607/128, 15 terms), ln B by Stirling forms from 10 up; about 1e-15.
#include "core/numeric/dist/ln_gamma.hpp"

#include <array>
#include <cmath>

#include "core/base/saturate.hpp"
#include "core/numeric/dist/log1pmx.hpp"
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
        const int index = saturate_cast<int>(twice);
        if (index == twice) return ln_gamma_of_halves()[index];
    }
    return lanczos_ln_gamma(x);
}

double ln_gamma_1p(double a) {
    if (!(a >= 0)) fail_precondition("ln_gamma_1p requires a >= 0", a);
    if (a >= 0.25) return ln_gamma(1 + a);
    // ζ(n) − 1 for n = 2 … 25 (mpmath, 20 digits); the last term kept is
    // below 2e-23 of the first at a = ¼.
    constexpr double zeta_minus_one[24] = {
        0.64493406684822643647,   0.2020569031595942854,    0.082323233711138191516,
        0.036927755143369926331,  0.017343061984449139715,  0.0083492773819228268398,
        0.0040773561979443393787, 0.0020083928260822144179, 0.00099457512781808533715,
        0.0004941886041194645587, 0.00024608655330804829864, 0.00012271334757848914675,
        6.1248135058704829259e-5, 3.0588236307020493552e-5, 1.5282259408651871733e-5,
        7.6371976378997622736e-6, 3.8172932649998398565e-6, 1.9082127165539389257e-6,
        9.5396203387279611315e-7, 4.7693298678780646312e-7, 2.3845050272773299e-7,
        1.1921992596531107307e-7, 5.9608189051259479612e-8, 2.9803503514652280186e-8};
    constexpr double euler_gamma = 0.57721566490153286061;
    // Σₙ (−a)ⁿ (ζ(n) − 1)/n = a²·(c₂ − a·(c₃ − a·(…))) with cₙ = (ζ(n) − 1)/n.
    double sum = 0;
    for (int n = 25; n >= 2; --n) sum = zeta_minus_one[n - 2] / n - a * sum;
    // −ln(1 + a) + a = −log1pmx(a), taken whole so that only −γ·a is of
    // the first order in a.
    return -euler_gamma * a - log1pmx(a) + a * a * sum;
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
