/*
 * Fills the whole table in the constructor, building each subset's row from a row finished earlier
 * in the same pass, so that a later lookup is only pointer arithmetic.
 */
#include "methods/pharma/dose_finding_pending_factors.hpp"

#include <cmath>

#include "core/base/saturate.hpp"

namespace sorvelt::pharma::dose_finding {

// The initialisers depend on one another in declaration order: table_ needs groups_, which needs
// lags_. A window of 6 and an interval of 1 give 7 lags and (7 + 3) / 4 = 2 groups.
PendingFactors::PendingFactors(const Crm& crm, double arrival_interval, double window)
    : nodes_(crm.grid().size()),
      lags_(saturate_cast<std::size_t>(std::ceil(window / arrival_interval)) + 1),
      groups_((lags_ + lags_per_group - 1) / lags_per_group),
      table_(crm.doses() * groups_ * 16 * nodes_, 1.0) {
    for (std::size_t dose = 0; dose < crm.doses(); ++dose) {
        const std::span<const double> toxic = crm.toxic(dose);
        for (std::size_t group = 0; group < groups_; ++group) {
            // Each subset is the one without its highest lag times that
            // lag's factor, so the factors enter in increasing lag order.
            for (unsigned mask = 1; mask < 16; ++mask) {
                unsigned high = 3;
                while ((mask >> high & 1u) == 0)
                    --high;
                const double lag = static_cast<double>(group * lags_per_group + high + 1);
                const double share = lag * arrival_interval / window;
                // Clearing the highest bit leaves a smaller mask, whose row is already final; mask
                // 0 keeps the initial 1.0.
                const double* before = row(dose, group, mask & ~(1u << high));
                double* out = table_.data() + ((dose * groups_ + group) * 16 + mask) * nodes_;
                for (std::size_t v = 0; v < nodes_; ++v)
                    out[v] = before[v] * (1 - share * toxic[v]);
            }
        }
    }
}

}  // namespace sorvelt::pharma::dose_finding
