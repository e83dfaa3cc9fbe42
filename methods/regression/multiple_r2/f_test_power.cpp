/*
 * Computes the power of the F test and reads the effect and the size it needs. The power takes its
 * cut-off from critical_f, and both work on n − total − 1 denominator degrees of freedom. Neither
 * checks its arguments, so the two readers have to run first and their errors be passed on.
 */
#include "methods/regression/multiple_r2/f_test_power.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/fisher_f.hpp"
#include "core/numeric/dist/noncentral_f.hpp"
#include "methods/regression/missing_participants.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::regression::multiple_r2 {

double critical_f(double alpha, double tested, double total, double n) {
    return dist::f_upper_quantile(alpha, tested, n - total - 1);
}

double f_test_power(double alpha, double f_squared, double tested, double total, double n) {
    const double critical = critical_f(alpha, tested, total, n);
    // At f² = 0 the noncentrality is 0 and the result is alpha itself.
    return 1 - dist::ncf_cdf(critical, tested, n - total - 1, f_squared * n);
}

bool enough_observations(double n, double total) {
    return n - total >= 2;
}

std::expected<double, ComputeError> f_squared_under(const std::string& prefix,
                                                    const IdMap<double>& nums) {
    const auto f2 = inputs::required(nums, "f_squared");
    if (!f2) return f2;
    // An infinite f² gets the same refusal and text as a negative one; a finite f² whose product
    // with n overflows still passes.
    if (!(std::isfinite(*f2) && *f2 >= 0)) {
        return std::unexpected(inputs::refused(
            "f_squared", i18n::render(prefix + ".refusal.f_squared", "f² cannot be negative")));
    }
    return f2;
}

std::expected<double, ComputeError> observations_under(const std::string& prefix,
                                                       const IdMap<double>& sizes, double total) {
    const auto n = sizes.find("participants");
    if (n == sizes.end()) return std::unexpected(missing_participants());
    if (!enough_observations(n->second, total)) {
        return std::unexpected(inputs::refused(
            "participants",
            i18n::render(prefix + ".refusal.participants",
                         "at least m + 2 observations are needed for the residual degrees of "
                         "freedom")));
    }
    return n->second;
}

}  // namespace sorvelt::regression::multiple_r2
