// The largest standard error of kappa against the linear programme solved by
// SciPy's linprog (reference/make_kappa_reference.py, output committed beside
// it) over random margins of 2 to 20 categories and kappas inside their
// attainable range.

#include <gtest/gtest.h>

#include <vector>

#include "methods/correlation/kappa_tables.hpp"

namespace sorvelt::correlation::kappa {
namespace {

struct TauRow {
    std::vector<double> p;
    double kappa;
    double tau;
};
#include "methods/correlation/tests/reference/kappa_tau_max_reference.inc"

TEST(KappaTablesReference, TheLargestStandardErrorAgreesWithLinprog) {
    for (const TauRow& row : tau_rows) {
        const auto tau = tau_max(row.p, row.kappa);
        ASSERT_TRUE(tau) << row.p.size() << " categories, kappa " << row.kappa;
        EXPECT_NEAR(*tau, row.tau, 1e-12) << row.p.size() << " categories, kappa " << row.kappa;
    }
}

}  // namespace
}  // namespace sorvelt::correlation::kappa
