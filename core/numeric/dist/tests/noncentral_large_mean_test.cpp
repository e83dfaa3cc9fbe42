// The noncentral chi-square and F laws from ncp = 2000 on, where the mixture
// is an integral over the Poisson index.

#include <gtest/gtest.h>

#include <boost/math/distributions/non_central_chi_squared.hpp>
#include <boost/math/distributions/non_central_f.hpp>
#include <cmath>
#include <initializer_list>

#include "core/numeric/dist/noncentral_chi_squared.hpp"
#include "core/numeric/dist/noncentral_f.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"

namespace sorvelt::dist {
namespace {

using testing::at;
using testing::WorstError;

// The mixed incomplete gammas reach shapes near 1e4, where the series gives
// way to Temme's expansion and is good to about 1e-11 itself.
TEST(NoncentralLargeMean, ChiSquareAgreesWithBoost) {
    WorstError error("ncchi2_cdf, ncp >= 2000 (absolute)");
    for (double df : {1.0, 10.0, 1000.0, 3e4}) {
        for (double ncp : {2000.0, 2e4, 1e6}) {
            const boost::math::non_central_chi_squared_distribution<long double> law(df, ncp);
            const double sd = std::sqrt(2 * (df + 2 * ncp));
            for (double z : {-6.0, -2.0, -0.5, 0.0, 1.0, 3.0}) {
                const double x = df + ncp + z * sd;
                error.absolute(ncchi2_cdf(x, df, ncp), boost::math::cdf(law, static_cast<long double>(x)),
                               at("x", x, "df", df, "ncp", ncp));
            }
        }
    }
    error.expect_below(1e-11);
}

TEST(NoncentralLargeMean, FAgreesWithBoost) {
    WorstError error("ncf_cdf, ncp >= 2000 (absolute)");
    for (double df1 : {1.0, 12.0}) {
        for (double df2 : {5.0, 200.0}) {
            for (double ncp : {2000.0, 5e4}) {
                const boost::math::non_central_f_distribution<long double> law(df1, df2, ncp);
                const double median = static_cast<double>(boost::math::median(law));
                for (double factor : {0.5, 0.9, 1.0, 1.1, 2.0}) {
                    const double x = median * factor;
                    error.absolute(ncf_cdf(x, df1, df2, ncp), boost::math::cdf(law, static_cast<long double>(x)),
                                   at("x", x, "df1", df1, "ncp", ncp) + " " + at("df2", df2));
                }
            }
        }
    }
    error.expect_below(1e-12);
}

// The window just below ncp = 2000 and the integral from it agree to the
// window's accuracy (1e-12), the noncentrality moving by one unit in the
// last place.
TEST(NoncentralLargeMean, SwitchIsContinuous) {
    WorstError error("ncchi2_cdf and ncf_cdf across ncp = 2000");
    const double below = std::nextafter(2000.0, 0.0);
    for (double df : {1.0, 10.0, 500.0}) {
        const double sd = std::sqrt(2 * (df + 4000));
        for (double z : {-4.0, -1.0, 0.0, 0.5, 2.0}) {
            const double x = df + 2000 + z * sd;
            error.absolute(ncchi2_cdf(x, df, 2000.0), ncchi2_cdf(x, df, below), at("chi-square df", df, "z", z));
            const double f = x / df;
            error.absolute(ncf_cdf(f, df, 50, 2000.0), ncf_cdf(f, df, 50, below), at("F df1", df, "z", z));
        }
    }
    error.expect_below(1e-12);
}

}  // namespace
}  // namespace sorvelt::dist
