// The published worked examples of "bayesian-mean-credible-interval": Ruda
// et al.'s Tables 13.1 and 13.2 (average coverage with the precision
// unknown; a row the prior alone meets, printed 0, is no example), then
// Joseph and Bélisle's Table 1: each example by the three criteria, by the
// mixed approach's criteria that it prints (its simulated coverage and worst
// outcome sizes within 1%) and, for the first four, by the frequentist z
// interval.

#include <array>
#include <cmath>
#include <string>

#include "methods/phase2/credible_mean/credible_mean.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::phase2 {
namespace {

using example::choose;
using example::num;

// Turns printed tables of sample sizes into fixtures that each state a precision target and expect
// a participant count. Constexpr rows hold the figures; add_ruda and add_joseph walk them, build
// the inputs through prior_values, and hand each case to precise, which fixes the inference target
// and the size axis. A stored 0 means the cell yields no fixture, except in the three fully
// Bayesian columns of Joseph's table, which hold no zeros and are not checked. The list is rebuilt
// on every call, in the order in which the three tables are added.
Fixture precise(std::string id, std::string source, std::string description, RawValues values,
                double expected, double tolerance) {
    return example::expecting({std::move(id), std::move(source), std::move(description)},
                              InferenceTarget::precision, {}, std::move(values),
                              std::string(credible_mean_design::axis), expected, tolerance);
}

// Takes the full interval length, as the tables print it, and stores half of it, because the
// parameter is a half-width: a printed length of 0.2 becomes a target of 0.1. Approach and
// criterion are left unset here; Ruda's cases leave them so, and those of Joseph set them
// afterwards.
RawValues prior_values(double v, double beta, double n0, double alpha, double length) {
    RawValues values = RawValues()
                           .set("prior_shape", v)
                           .set("prior_rate", beta)
                           .set("prior_n0", n0)
                           .set("alpha", alpha)
                           .set("half_width_target", length / 2);
    choose(values, "precision", "unknown");
    return values;
}

// β, n₀, l, then the sizes at α 0.2, 0.1, 0.05 and 0.01.
struct RudaRow {
    double beta, n0, length;
    std::array<double, 4> sizes;
};
// Column order of RudaRow::sizes: sizes[a] belongs to ruda_alphas[a], so reordering one without
// the other attaches sizes to the wrong α.
constexpr std::array<double, 4> ruda_alphas = {0.2, 0.1, 0.05, 0.01};
// The prior shape v is not stored in the rows; the caller supplies 2 for this table. Rows that
// differ only in n₀ offer a check on the figures: n₀ of 50 in place of 10 lowers each size by 40,
// as in 761 and 721. Where that would go below zero the size is 0, as with 28 − 40 in the fourth
// row.
constexpr std::array<RudaRow, 8> table_13_1 = {{
    {2, 10, 0.2, {226, 445, 761, 2110}},
    {2, 10, 0.5, {28, 63, 114, 330}},
    {2, 50, 0.2, {186, 405, 721, 2070}},
    {2, 50, 0.5, {0, 23, 74, 290}},
    {5, 10, 0.2, {578, 1127, 1918, 5290}},
    {5, 10, 0.5, {85, 172, 299, 838}},
    {5, 50, 0.2, {538, 1087, 1878, 5250}},
    {5, 50, 0.5, {45, 132, 259, 798}},
}};
// Belongs with v = 5. Both tables have the same type, so the compiler cannot catch a table passed
// with the other's shape.
constexpr std::array<RudaRow, 8> table_13_2 = {{
    {2, 10, 0.2, {66, 122, 189, 392}},
    {2, 10, 0.5, {3, 12, 22, 55}},
    {2, 50, 0.2, {26, 82, 149, 352}},
    {2, 50, 0.5, {0, 0, 0, 15}},
    {5, 10, 0.2, {179, 319, 487, 995}},
    {5, 10, 0.5, {21, 43, 70, 151}},
    {5, 50, 0.2, {139, 279, 447, 955}},
    {5, 50, 0.5, {0, 3, 30, 111}},
}};

void add_ruda(std::vector<Fixture>& out, const std::string& table, double v,
              const std::array<RudaRow, 8>& rows) {
    for (const RudaRow& row : rows) {
        for (std::size_t a = 0; a < ruda_alphas.size(); ++a) {
            const double n = row.sizes[a];
            // The comparison with 0 is exact because the sizes are whole numbers written as
            // literals. Of the 64 cells in the two tables, five are skipped here.
            if (n == 0) continue;
            const double alpha = ruda_alphas[a];
            // The id carries the table, β, n₀, length and α, which together tell one cell from
            // another. A tolerance of 0 demands the printed size itself.
            out.push_back(
                precise("ruda-table-" + table + "-acc-b" + num(row.beta) + "-n0" + num(row.n0) +
                            "-l" + num(row.length) + "-a" + num(alpha),
                        "Ruda, Vodi, Vazu & Zodovazozo 2018, Table " + table + " (ACC column)",
                        "v " + num(v) + ", β " + num(row.beta) + ", n₀ " + num(row.n0) +
                            ", interval length " + num(row.length) + ", α " + num(alpha) + " => " +
                            num(n) + " by the average coverage criterion",
                        prior_values(v, row.beta, row.n0, alpha, row.length), n, 0));
        }
    }
}

// Joseph & Bélisle's Table 1: v, β, n₀, l, coverage, then ACC, ALC, WOC,
// mixed ACC, mixed ALC, mixed WOC and frequentist sizes (0 where none).
struct JosephRow {
    double v, beta, n0, length, coverage;
    std::array<double, 7> sizes;
};
// The second row repeats an input set of Ruda's Table 13.1 (v 2, β 2, n₀ 10, length 0.2, α 0.05),
// and both give 761 by average coverage.
constexpr std::array<JosephRow, 6> joseph_table_1 = {{
    {2, 2, 10, 0.5, 0.99, {330, 160, 589, 345, 171, 604, 107}},
    {2, 2, 10, 0.2, 0.95, {761, 595, 2152, 771, 606, 2174, 385}},
    {2, 2, 10, 0.2, 0.8, {226, 248, 914, 237, 259, 0, 165}},
    {2, 2, 10, 0.2, 0.5, {45, 61, 245, 55, 72, 0, 46}},
    {100, 100, 100, 0.2, 0.95, {289, 288, 344, 392, 389, 473, 0}},
    {100, 100, 10, 0.2, 0.95, {379, 378, 436, 393, 389, 473, 0}},
}};

void add_joseph(std::vector<Fixture>& out) {
    const std::string source = "Joseph & Bélisle 1997, Table 1 (printed p. 220)";
    constexpr std::array<std::string_view, 3> criteria = {"acc", "alc", "woc"};
    constexpr std::array<std::string_view, 3> upper = {"ACC", "ALC", "WOC"};
    for (std::size_t k = 0; k < joseph_table_1.size(); ++k) {
        const JosephRow& row = joseph_table_1[k];
        const std::string example = std::to_string(k + 1);
        const auto description = [&](double n, const std::string& suffix) {
            return "Example " + example + ": ν " + num(row.v) + ", β " + num(row.beta) + ", n₀ " +
                   num(row.n0) + ", interval length " + num(row.length) + ", coverage " +
                   num(row.coverage) + " => " + num(n) + " " + suffix;
        };
        // Starts from the unknown-precision inputs and turns the coverage into α, so 0.95 gives
        // 0.05 up to rounding.
        const auto values = [&](std::string_view approach, std::string_view criterion) {
            RawValues v = prior_values(row.v, row.beta, row.n0, 1 - row.coverage, row.length);
            choose(v, "approach", approach);
            choose(v, "criterion", criterion);
            return v;
        };
        for (std::size_t c = 0; c < criteria.size(); ++c) {
            const double n = row.sizes[c];
            out.push_back(precise(
                "joseph-belisle-table-1-example-" + example + "-" + std::string(criteria[c]),
                source, description(n, "by the " + std::string(upper[c]) + " criterion"),
                values("fully_bayesian", criteria[c]), n, 0));
        }
        for (std::size_t c = 0; c < criteria.size(); ++c) {
            // The mixed sizes sit at indices 3 to 5, in the same criterion order as indices 0 to
            // 2.
            const double n = row.sizes[3 + c];
            if (n == 0) continue;
            const bool simulated = criteria[c] != "alc";
            // The allowance is rounded up to a whole participant: a printed 345 gives ceil(3.45) =
            // 4, and 604 gives 7. The average length sizes must match exactly.
            out.push_back(precise(
                "joseph-belisle-table-1-example-" + example + "-mbl-" + std::string(criteria[c]),
                source,
                description(n, "by the mixed approach's " + std::string(upper[c]) + " criterion" +
                                   (simulated ? " (printed from a simulation, within 1%)" : "")),
                values("mixed", criteria[c]), n, simulated ? std::ceil(0.01 * n) : 0));
        }
        if (const double n = row.sizes[6]; n != 0) {
            // With the precision known and the mixed approach, the schema reads neither n₀ nor the
            // criterion, so "acc" is only a placeholder for the helper's argument. The choice of
            // "known" has to come after values(), which has already chosen "unknown".
            RawValues v = values("mixed", "acc");
            choose(v, "precision", "known");
            v.set("sd", 1);
            out.push_back(precise("joseph-belisle-table-1-example-" + example + "-freq", source,
                                  description(n, "by the frequentist inequality (1), σ = 1"),
                                  std::move(v), n, 0));
        }
    }
}

}  // namespace

std::vector<Fixture> credible_mean_examples() {
    std::vector<Fixture> out;
    add_ruda(out, "13.1", 2, table_13_1);
    add_ruda(out, "13.2", 5, table_13_2);
    add_joseph(out);
    return out;
}

std::vector<Fixture> BayesianCredibleMean::fixtures() const {
    return credible_mean_examples();
}

}  // namespace sorvelt::phase2
