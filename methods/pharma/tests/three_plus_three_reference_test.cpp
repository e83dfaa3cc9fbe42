// The exact 3+3 rows against an enumeration of every path of the design
// with R's dbinom (tests/reference/three_plus_three_reference.inc).

#include <gtest/gtest.h>

#include <vector>

#include "methods/pharma/dose_finding_three_plus_three.hpp"

namespace sorvelt::pharma::dose_finding {
namespace {

// The included rows fill the fields by position, so their order is fixed by the table.
struct Reference {
    std::vector<double> truth;
    std::size_t mtd;
    double ter_correct, ter_patients, ter_dlts, ster_correct, ster_patients, ster_dlts;
};

const std::vector<Reference> references = {
#include "methods/pharma/tests/reference/three_plus_three_reference.inc"
};

TEST(ThreePlusThreeReference, AgreesWithAnEnumerationOfEveryPath) {
    // The count is checked first, because the loop would pass without comment on an empty table.
    ASSERT_EQ(references.size(), 10u);
    for (const Reference& r : references) {
        const auto rows = three_plus_three_rows(r.truth, r.mtd);
        ASSERT_EQ(rows.size(), 6u);
        const std::vector<double> expected = {r.ter_correct,  r.ter_patients,  r.ter_dlts,
                                              r.ster_correct, r.ster_patients, r.ster_dlts};
        // Rows are matched by position, so reordering them breaks the test. The tolerance is about
        // 1e-12 for values near 0 and grows in proportion for larger ones.
        for (std::size_t j = 0; j < 6; ++j)
            EXPECT_NEAR(rows[j].value, expected[j], 1e-12 * (1 + expected[j]))
                << rows[j].id << " at " << r.truth[0];
    }
}

}  // namespace
}  // namespace sorvelt::pharma::dose_finding
