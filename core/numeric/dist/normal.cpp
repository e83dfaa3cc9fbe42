// Standard normal: Φ from erfc, Φ⁻¹ by Wichura's algorithm AS 241 (PPND16), about 1e-16 relative.
#include "core/numeric/dist/normal.hpp"

#include <cmath>
#include <cstring>
#include <numbers>

#include "core/numeric/dist/precondition.hpp"

namespace sorvelt::dist {

namespace {

// Degree-7 polynomial c0 + c1·r + … + c7·r⁷ by Horner's rule from the top.
double polynomial7(const double (&c)[8], double r) {
    // Starts at the highest coefficient and folds in c[6] down to c[0], one multiply and one add
    // each. norm_quantile_in_place repeats this exact order, so a change here must be made there
    // too or their doubles part.
    double value = c[7];
    for (int i = 6; i >= 0; --i) value = value * r + c[i];
    return value;
}

// AS 241 coefficient tables: central region |p − ½| ≤ 0.425 ...
constexpr double central_num[8] = {
    3.3871328727963666080e0, 1.3314166789178437745e+2, 1.9715909503065514427e+3,
    1.3731693765509461125e+4, 4.5921953931549871457e+4, 6.7265770927008700853e+4,
    3.3430575583588128105e+4, 2.5090809287301226727e+3};
constexpr double central_den[8] = {
    1.0, 4.2313330701600911252e+1, 6.8718700749205790830e+2, 5.3941960214247511077e+3,
    2.1213794301586595867e+4, 3.9307895800092710610e+4, 2.8729085735721942674e+4,
    5.2264952788528545610e+3};
// ... intermediate tail, r = √(−ln m) ≤ 5 ...
constexpr double near_num[8] = {
    1.42343711074968357734e0, 4.63033784615654529590e0, 5.76949722146069140550e0,
    3.64784832476320460504e0, 1.27045825245236838258e0, 2.41780725177450611770e-1,
    2.27238449892691845833e-2, 7.74545014278341407640e-4};
// Evaluated at √(−ln m) − 1.6, which starts near 0: m = 0.075 at the edge of the central region
// gives 1.609 − 1.6.
constexpr double near_den[8] = {
    1.0, 2.05319162663775882187e0, 1.67638483018380384940e0, 6.89767334985100004550e-1,
    1.48103976427480074590e-1, 1.51986665636164571966e-2, 5.47593808499534494600e-4,
    1.05075007164441684324e-9};
// ... and far tail, r > 5.
constexpr double far_num[8] = {
    6.65790464350110377720e0, 5.46378491116411436990e0, 1.78482653991729133580e0,
    2.96560571828504891230e-1, 2.65321895265761230930e-2, 1.24266094738807843860e-3,
    2.71155556874348757815e-5, 2.01033439929228813265e-7};
constexpr double far_den[8] = {
    1.0, 5.99832206555887937690e-1, 1.36929880922735805310e-1, 1.48753612908506148525e-2,
    7.86869131145613259100e-4, 1.84631831751005468180e-5, 1.42151175831644588870e-7,
    2.04426310338993978564e-15};

}  // namespace

// Taking erfc of −x/√2 yields a small lower tail directly, not as a difference from 1 that would
// cancel its digits.
double norm_cdf(double x) {
    return 0.5 * std::erfc(-x / std::numbers::sqrt2);
}

double norm_quantile(double p) {
    // Written as a negated conjunction so that NaN, which fails both comparisons, is stopped too.
    if (!(p > 0 && p < 1)) fail_precondition("norm_quantile requires 0 < p < 1", p);
    const double q = p - 0.5;
    if (std::fabs(q) <= 0.425) {
        // 0.180625 is 0.425², so r runs from 0 at the region's edge to 0.180625 at the median.
        const double r = 0.180625 - q * q;
        return q * polynomial7(central_num, r) / polynomial7(central_den, r);
    }
    // m is the smaller tail, so both sides share one fit and the sign is restored at the return.
    // For p = 0.01, √(−ln m) is about 2.146, the near fit gives about 2.326, and −2.326 is
    // returned.
    const double m = q < 0 ? p : 1.0 - p;
    double r = std::sqrt(-std::log(m));
    double value;
    if (r <= 5.0) {
        r -= 1.6;
        value = polynomial7(near_num, r) / polynomial7(near_den, r);
    } else {
        r -= 5.0;
        value = polynomial7(far_num, r) / polynomial7(far_den, r);
    }
    return q < 0 ? -value : value;
}

double norm_upper_quantile(double q) {
    if (!(q > 0 && q < 1)) fail_precondition("norm_upper_quantile requires 0 < q < 1", q);
    // 0 − z, so that the median is +0 rather than −0.
    return 0.0 - norm_quantile(q);
}

}  // namespace sorvelt::dist

namespace sorvelt::dist {

#if defined(__x86_64__)
[[gnu::target_clones("avx2", "default")]]
#endif
void norm_quantile_in_place(std::span<double> probabilities) {
    typedef double Four __attribute__((vector_size(4 * sizeof(double))));
    const std::size_t n = probabilities.size();
    double* at = probabilities.data();
    std::size_t v = 0;
    for (; v + 4 <= n; v += 4) {
        Four p;
        // The span promises only the alignment of double, while Four may need more, so the entries
        // are copied instead of read through a cast pointer.
        std::memcpy(&p, at + v, sizeof p);
        const Four q = p - 0.5;
        const Four r = 0.180625 - q * q;
        Four num = Four{} + central_num[7];
        Four den = Four{} + central_den[7];
        for (int i = 6; i >= 0; --i) {
            num = num * r + central_num[i];
            den = den * r + central_den[i];
        }
        // Grouped as (q · num) / den, as in norm_quantile; another grouping could round
        // differently.
        const Four value = q * num / den;
        // Each lane is tested alone and at[v + i] still holds its input probability here, so p =
        // 0.95 (q = 0.45) drops its lane's value and takes the scalar path.
        for (int i = 0; i < 4; ++i) {
            // Not a number fails the test and goes to norm_quantile's check.
            at[v + i] = std::fabs(q[i]) <= 0.425 ? value[i] : norm_quantile(at[v + i]);
        }
    }
    // Handles the last n mod 4 entries: with n = 10, entries 8 and 9.
    for (; v < n; ++v)
        at[v] = norm_quantile(at[v]);
}

}  // namespace sorvelt::dist
