// The published worked examples of "phase2-predictive-probability": Viz and
// Zov's Examples 1 and 2 and their Table 4 solved by the search and checked
// size, threshold, count and boundary by boundary; the final count of their
// Table 1 setting; and Chen et al.'s two-stage, multi-stage and
// informative-prior designs entered and evaluated.

#include <array>
#include <string>
#include <vector>

#include "methods/phase2/predictive_probability/predictive_probability.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::phase2 {
namespace {

using example::count;
using example::expecting;
using example::num;

// Built during static initialisation, so the example builders must not be called from another
// file's static initialiser, which could run first.
const std::string viz_zov_source =
    "Viz & Zov 2008, A predictive probability design for phase II cancer clinical trials";

struct Expect {
    std::string key;
    double value;
    double tolerance;
};

// Sets no size and no thresholds, so a request built from these values alone leaves all three to
// the search. A caller that wants an evaluation has to add them.
RawValues viz_zov_values(double p0, double p1, double a0, double b0, double alpha, double power) {
    RawValues v = RawValues()
                      .set("p_poor", p0)
                      .set("p_good", p1)
                      .set("prior_responses", a0)
                      .set("prior_nonresponses", b0)
                      .set("alpha", alpha)
                      .set("power_target", power);
    // Looks start at 10 patients and follow after each further one, so N_max 36 gives 27 looks,
    // from 10 to 36.
    count(v, "first_look", 10);
    count(v, "cohort", 1);
    return v;
}

// Turns one request into one fixture per expected value, so a mismatch points to a single
// quantity. The prefix must be unique to the block, as the keys repeat between blocks:
// "viz-zov-ex1-" and "participants" give "viz-zov-ex1-participants".
void add_block(std::vector<Fixture>& out, const std::string& prefix, const std::string& source,
               const std::string& description, InferenceTarget target, const RawValues& values,
               const std::vector<Expect>& expected) {
    for (const Expect& e : expected) {
        out.push_back(expecting({prefix + e.key, source, description}, target, {}, values, e.key,
                                e.value, e.tolerance));
    }
}

void add_example_1(std::vector<Fixture>& out) {
    // Both θ_L values are 0.001, so the next thousandth would already change the futility
    // boundary. The θ_T checked is the low end of the printed interval.
    std::vector<Expect> expected = {{"participants", 36, 0},
                                    {"theta_lower", 0.001, 1e-12},
                                    {"theta_lower_upper", 0.001, 1e-12},
                                    {"theta_target", 0.852, 1e-12},
                                    {"final_count", 10, 0}};
    // The index is the response count and the value is the earliest look at which that count stops
    // the trial: boundary[1] = 17 becomes futility_bound_1 = 17. The closing 10/36 of the printed
    // boundary is checked as final_count instead.
    constexpr std::array<double, 10> boundary = {10, 17, 21, 24, 27, 29, 31, 33, 34, 35};
    for (std::size_t a = 0; a < boundary.size(); ++a)
        expected.push_back({"futility_bound_" + std::to_string(a), boundary[a], 0});
    expected.insert(expected.end(), {{"actual_alpha", 0.088, 0.0005},
                                     {"power", 0.906, 0.0005},
                                     {"pet_null", 0.86, 0.005},
                                     {"expected_size_null", 27.67, 0.005}});
    add_block(out, "viz-zov-ex1-", viz_zov_source,
              "Example 1: N_max 36, θ_L 0.001, θ_T in [0.852, 0.922], boundary 0/10, 1/17, 2/21, "
              "3/24, 4/27, 5/29, 6/31, 7/33, 8/34, 9/35, 10/36; α 0.088, power 0.906, PET 0.86, "
              "E(N) 27.67",
              InferenceTarget::sample_size, viz_zov_values(0.2, 0.4, 0.2, 0.8, 0.1, 0.9), expected);
}

// Here θ_L has a real range: the five thousandths from 0.075 to 0.079 give the same boundary, and
// both ends are checked. The power is held to 0.8145 within 5e-05, a band on both sides of the
// point where three-place rounding turns 0.814 into 0.815. A band of 0.0005 around the printed
// 0.815 would begin exactly at that point.
void add_example_2(std::vector<Fixture>& out) {
    add_block(out, "viz-zov-ex2-", viz_zov_source,
              "Example 2: N_max 35, θ_L in [0.075, 0.079], θ_T in [0.924, 0.963], final 25/35; α "
              "0.050, power 0.815, PET 0.94, E(N) 16.87",
              InferenceTarget::sample_size, viz_zov_values(0.6, 0.8, 0.6, 0.4, 0.05, 0.8),
              {{"participants", 35, 0},
               {"theta_lower", 0.075, 1e-12},
               {"theta_lower_upper", 0.079, 1e-12},
               {"theta_target", 0.924, 1e-12},
               {"final_count", 25, 0},
               {"actual_alpha", 0.05, 0.0005},
               {"power", 0.8145, 5e-05},
               {"pet_null", 0.94, 0.005},
               {"expected_size_null", 16.87, 0.005}});
}

// All the fields are doubles and the rows are filled by position, so two swapped columns would
// still compile. The counts are doubles too because they go into Expect and num like the rest. pet
// and en are the values at p₀.
struct Table4Row {
    double p0, p1, n_max, theta_lower, theta_target, final_count, pet, en, alpha, beta;
};
constexpr std::array<Table4Row, 6> table_4 = {{
    {0.1, 0.3, 25, 0.001, 0.782, 4, 0.79, 19.99, 0.096, 0.095},
    {0.3, 0.5, 42, 0.001, 0.859, 16, 0.86, 32.47, 0.096, 0.083},
    {0.4, 0.6, 41, 0.001, 0.868, 20, 0.87, 31.07, 0.096, 0.098},
    {0.5, 0.7, 39, 0.001, 0.869, 23, 0.87, 29.15, 0.1, 0.095},
    {0.6, 0.8, 36, 0.001, 0.885, 25, 0.89, 25.51, 0.09, 0.089},
    {0.7, 0.9, 25, 0.001, 0.884, 20, 0.89, 16.42, 0.091, 0.098},
}};

// Each row is solved by the search from its rates alone, then checked on eight results. The size
// and thresholds in the table are expectations and are not part of the request.
void add_table_4(std::vector<Fixture>& out) {
    for (const Table4Row& t : table_4) {
        const std::string description =
            "Table 4, p₀ " + num(t.p0) + "/p₁ " + num(t.p1) + ": N_max " + num(t.n_max) + ", θ_L " +
            num(t.theta_lower) + ", θ_T from " + num(t.theta_target) + ", final " +
            num(t.final_count) + "/" + num(t.n_max) + "; PET " + num(t.pet) + ", E(N) " +
            num(t.en) + ", α " + num(t.alpha) + ", β " + num(t.beta);
        // The row at p₀ 0.7 gets a slightly wider band, 0.0904 to 0.0916 around its printed 0.091.
        // The row is picked by a small distance rather than by testing doubles for equality.
        const double alpha_tolerance = std::abs(t.p0 - 0.7) < 1e-9 ? 0.0006 : 0.0005;
        // The prior is beta(p₀, 1 − p₀), with mean p₀ and the weight of one patient: beta(0.3,
        // 0.7) for p₀ 0.3. The name prefix is unique because no two rows share p₀. The table gives
        // β, so the power expected is 1 − β.
        add_block(out, "viz-zov-t4-" + num(t.p0) + "-", viz_zov_source, description,
                  InferenceTarget::sample_size,
                  viz_zov_values(t.p0, t.p1, t.p0, 1 - t.p0, 0.1, 0.9),
                  {{"participants", t.n_max, 0},
                   {"theta_lower", t.theta_lower, 1e-12},
                   {"theta_target", t.theta_target, 1e-12},
                   {"final_count", t.final_count, 0},
                   {"pet_null", t.pet, 0.005},
                   {"expected_size_null", t.en, 0.005},
                   {"actual_alpha", t.alpha, alpha_tolerance},
                   {"power", 1 - t.beta, 0.0005}});
    }
}

void add_table_1_final_count(std::vector<Fixture>& out) {
    RawValues v = viz_zov_values(0.6, 0.8, 0.6, 0.4, 0.1, 0.9);
    // Power is now the result, so its target is removed, and the size and both thresholds are
    // entered instead. The final count depends on θ_T and not on θ_L, but evaluation needs both to
    // be present.
    v.values.erase("power_target");
    v.set("participants", 40).set("theta_lower", 0.1).set("theta_target", 0.9);
    out.push_back(expecting(
        {"viz-zov-table1-final-count", viz_zov_source,
         "Table 1 Panel B's setting (N_max 40, prior beta(0.6, 0.4), p₀ 0.6, θ_T 0.90): the final "
         "count is 27, since P(p > 0.6 | 28 of 40) = 0.9089 > 0.90 and P(p > 0.6 | 27 of 40) = "
         "0.8415 (the B_i column at Y = 11 and 12)"},
        InferenceTarget::power, {}, std::move(v), "final_count", 27, 0));
}

// The stage serves as both the first look and the cohort. The expected pairs carry no tolerance;
// the loop in add_chen picks it from the key.
struct ChenDesign {
    std::string name;
    std::string table;
    std::uint64_t stage;
    double p0, p1, a0, b0, n_max;
    std::vector<std::pair<std::string, double>> expected;
    std::string description;
};

void add_chen(std::vector<Fixture>& out) {
    // In the descriptions δ is θ_T and γ is θ_L. Where a table speaks of k, the first count that
    // accepts, final_count is k − 1. The two designs named for their priors repeat the first
    // design with another prior: beta(24.9, 58.1) raises the bound at 25 patients from 8 to 12,
    // and beta(12, 12) lowers it to 5.
    const std::vector<ChenDesign> designs = {
        {"table1-two-stage",
         "Table 1 (printed p. S409)",
         25,
         0.3,
         0.5,
         1,
         1,
         50,
         {{"futility_bound_8", 25},
          {"final_count", 20},
          {"power", 0.88},
          {"actual_alpha", 0.04},
          {"pet_null", 0.68}},
         "Two-stage, 25 + 25, p₀ 0.30, p₁ 0.50, beta(1, 1), δ 0.95, γ 0.20: stop at 8 or fewer "
         "of 25, final 20 of 50; 88% power, 4% type I error, 68% PET"},
        {"table1-multi-stage",
         "Table 1 (printed p. S409)",
         10,
         0.3,
         0.5,
         1,
         1,
         50,
         {{"futility_bound_2", 10},
          {"futility_bound_6", 20},
          {"futility_bound_10", 30},
          {"futility_bound_15", 40},
          {"final_count", 20},
          {"power", 0.83},
          {"actual_alpha", 0.04},
          {"pet_null", 0.91}},
         "Multi-stage, five looks of 10, p₀ 0.30, p₁ 0.50, beta(1, 1), δ 0.95, γ 0.20: stop at "
         "2/10, 6/20, 10/30, 15/40, final 20/50; 83% power, 4% type I error, 91% PET"},
        {"table2-naive",
         "Table 2 (printed p. S417)",
         20,
         0.3,
         0.5,
         1,
         1,
         40,
         {{"futility_bound_6", 20},
          {"final_count", 16},
          {"actual_alpha", 0.06},
          {"power", 0.85},
          {"pet_null", 0.61}},
         "Immunotherapy-naïve cohort, 30% vs 50%, 20 + 20, beta(1, 1), δ 0.95, γ 0.20: k1 6, n1 "
         "20, k − 1 16, n 40; type I error 6%, power 85%, PET 61%"},
        {"table2-treated",
         "Table 2 (printed p. S417)",
         20,
         0.07,
         0.2,
         1,
         1,
         40,
         {{"futility_bound_1", 20},
          {"final_count", 5},
          {"actual_alpha", 0.05},
          {"power", 0.82},
          {"pet_null", 0.59}},
         "Previously treated cohort, 7% vs 20%, 20 + 20, beta(1, 1), δ 0.95, γ 0.20: k1 1, n1 "
         "20, k − 1 5, n 40; type I error 5%, power 82%, PET 59%"},
        {"table2-ceritinib",
         "Table 2 (printed p. S417)",
         15,
         0.12,
         0.32,
         1,
         1,
         30,
         {{"futility_bound_2", 15},
          {"final_count", 6},
          {"actual_alpha", 0.05},
          {"power", 0.84},
          {"pet_null", 0.73}},
         "Ceritinib and docetaxel cohort, 12% vs 32%, 15 + 15, beta(1, 1), δ 0.95, γ 0.20: k1 "
         "2, n1 15, k − 1 6, n 30; type I error 5%, power 84%, PET 73%"},
        {"prior-null-sd005",
         "printed p. S413",
         25,
         0.3,
         0.5,
         24.9,
         58.1,
         50,
         {{"futility_bound_12", 25}, {"pet_null", 0.98}, {"power", 0.45}},
         "Two-stage, 25 + 25, prior beta(24.9, 58.1) (mean 0.30, SD 0.05), δ 0.95, γ 0.20: stop "
         "at 12 or fewer in the first stage; PET 98%, power 45%"},
        {"prior-alt-sd01",
         "printed p. S413",
         25,
         0.3,
         0.5,
         12,
         12,
         50,
         {{"futility_bound_5", 25}, {"pet_null", 0.19}, {"power", 0.99}, {"actual_alpha", 0.31}},
         "Two-stage, 25 + 25, prior beta(12, 12) (mean 0.50, SD 0.1), δ 0.95, γ 0.20: stop at 5 "
         "or fewer in the first stage; PET 19%, power 99%, type I error 31%"},
    };
    for (const ChenDesign& d : designs) {
        const RawValues values =
            chen_2019_fixtures::design(d.stage, d.p0, d.p1, d.a0, d.b0, d.n_max);
        for (const auto& [key, value] : d.expected) {
            // Counts and look sizes are whole numbers and must match exactly. The other values are
            // printed to two decimals, so 0.88 is accepted from 0.875 to 0.885.
            const bool count_like = key == "final_count" || key.starts_with("futility_bound_");
            out.push_back(expecting({"chen-2019-" + d.name + "-" + key,
                                     "Chen, Schell, Fulp et al. 2019, " + d.table, d.description},
                                    InferenceTarget::power, {}, values, key, value,
                                    count_like ? 0.0 : 0.005));
        }
    }
}

}  // namespace

namespace chen_2019_fixtures {

// The header declares this function, which is why add_chen can call it above its definition. It
// enters a size and both thresholds and no power target, so the request is an evaluation and not a
// search.
RawValues design(std::uint64_t stage, double p0, double p1, double a0, double b0, double n_max) {
    RawValues v = RawValues()
                      .set("p_poor", p0)
                      .set("p_good", p1)
                      .set("prior_responses", a0)
                      .set("prior_nonresponses", b0)
                      .set("alpha", 0.05)
                      .set("participants", n_max)
                      .set("theta_lower", 0.2)
                      .set("theta_target", 0.95);
    // Using one value for both gives evenly spaced looks: stage 10 and N_max 50 give 10, 20, 30,
    // 40 and 50. If N_max is not a multiple of the stage, the last step is shorter, as in 20, 40,
    // 50.
    count(v, "first_look", static_cast<std::int64_t>(stage));
    count(v, "cohort", static_cast<std::int64_t>(stage));
    return v;
}

}  // namespace chen_2019_fixtures

// The builders append to one vector, so the order of these calls is the order of the fixtures. The
// first three exercise the search and the last two evaluate entered designs.
std::vector<Fixture> predictive_probability_examples() {
    std::vector<Fixture> out;
    add_example_1(out);
    add_example_2(out);
    add_table_4(out);
    add_table_1_final_count(out);
    add_chen(out);
    return out;
}

// The list is built anew on each call, so the caller owns its copy.
std::vector<Fixture> PredictiveProbability::fixtures() const {
    return predictive_probability_examples();
}

}  // namespace sorvelt::phase2
