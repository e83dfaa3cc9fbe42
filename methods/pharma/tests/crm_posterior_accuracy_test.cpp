// The CRM model's fixed grid against the posterior means of adaptive
// integration in high precision (tests/reference/crm_posterior_reference.inc,
// mpmath): both priors, a wide normal prior, four skeletons (one with
// guesses at 0.01 and 0.98), the two fineness of the grid, and patient data
// from none to 256 patients, every patient toxic at the lowest dose, forty
// safe at the highest, and patients in follow-up with nothing complete.
//
// The grid's mean is within 1e-13 of the integral's (relative to the mean,
// or absolutely for a mean of ln a near 0) wherever the posterior lies
// within the grid's range: the trapezoidal rule in ln a converges faster
// than any power of the step for these smooth, fast-falling integrands, so
// what is left is the exponential prior's mass below a = e^−30 (about 1e-13
// of it) and rounding. Where the posterior reaches past the grid's end —
// the exponential prior's grid ends at a = e^4, and forty patients without a
// DLT at a top guess of 0.98 put 1.4e-5 of the posterior beyond it — the
// mean is short by about that share (2e-5 of the mean there). The
// estimate from tabulated factors and a walked support is the same within a
// few roundings.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "methods/pharma/dose_finding_model.hpp"
#include "methods/pharma/dose_finding_pending_factors.hpp"

namespace sorvelt::pharma::dose_finding {
namespace {

struct Reference {
    int prior;
    double sigma;
    std::size_t patients;
    int skeleton;
    std::vector<std::pair<int, int>> complete;
    std::vector<std::pair<int, int>> pending;
    double mean;
    // The share of the posterior beyond the grid's ends.
    double outside;
};

const std::vector<Reference> references = {
#include "methods/pharma/tests/reference/crm_posterior_reference.inc"
};

std::vector<double> skeleton(int which) {
    if (which == 0) return {0.05, 0.12, 0.25, 0.4, 0.55};
    if (which == 1) return {0.05, 0.1, 0.2, 0.3, 0.5, 0.7};
    if (which == 3) return {0.01, 0.02, 0.5, 0.98};
    std::vector<double> s;
    for (const double x : {-1.47, -1.1, -0.69, -0.42, 0.0, 0.42})
        s.push_back((std::tanh(x) + 1) / 2);
    return s;
}

TEST(CrmPosteriorAccuracy, TheGridAgreesWithAdaptiveIntegration) {
    ASSERT_EQ(references.size(), 180u);
    double worst = 0;
    int beyond = 0;
    for (const Reference& r : references) {
        const CrmPrior prior = r.prior == 0 ? CrmPrior{CrmPrior::Kind::normal, r.sigma}
                                            : CrmPrior{CrmPrior::Kind::exponential, 1.0};
        const Crm crm(skeleton(r.skeleton), prior, false, r.patients, 0.25);
        std::vector<double> weights = crm.prior_weights();
        for (const auto& [dose, toxic] : r.complete)
            crm.update(weights, static_cast<std::size_t>(dose), toxic != 0);
        std::vector<Pending> pending;
        std::vector<const double*> rows;
        const PendingFactors factors(crm, 0.5, 6.0);
        for (const auto& [dose, lag] : r.pending) {
            pending.push_back({static_cast<std::size_t>(dose), lag * 0.5 / 6.0});
            const auto l = static_cast<std::size_t>(lag - 1);
            rows.push_back(factors.row(static_cast<std::size_t>(dose), l / 4, 1u << (l % 4)));
        }
        std::vector<PendingRow> scratch;
        std::vector<double> base = weights;
        const double got = crm.estimate_weighted(base, pending, scratch);
        const double scale = std::max(1.0, std::fabs(r.mean));
        const double error = std::fabs(got - r.mean) / scale;
        if (r.outside < 1e-10) worst = std::max(worst, error);
        beyond += r.outside > 1e-10;
        EXPECT_LE(error, 1e-13 + 10 * r.outside) << r.prior << " " << r.sigma << " " << r.patients << " "
                                << r.skeleton << " " << r.complete.size() << " "
                                << r.pending.size() << ": " << got << " against " << r.mean;
        std::vector<double> walked = weights;
        PosteriorSupport support{walked.size() / 2, 0, walked.size() - 1};
        const double tabulated = crm.estimate_on_support(walked, support, rows);
        EXPECT_LE(std::fabs(tabulated - got), 1e-14 * scale);
    }
    EXPECT_EQ(beyond, 2);
    char worst_text[32];
    std::snprintf(worst_text, sizeof worst_text, "%.2g", worst);
    RecordProperty("worst_relative_error_within_the_grid", worst_text);
}

}  // namespace
}  // namespace sorvelt::pharma::dose_finding
