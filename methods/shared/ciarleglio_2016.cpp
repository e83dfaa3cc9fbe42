// Ciarleglio, Arendt & Peduzzi (2016), "Selection of the effect size for
// sample size determination for a continuous response in a superiority
// clinical trial using a hybrid classical and Bayesian procedure", Clinical
// Trials 13, Table 4: the conditional expected power (CEP) of the two-sample
// z and t tests at the naive size, and the size per group for a CEP of 0.80,
// under a normal prior on the effect truncated to θ > 0 and a known σ or a
// uniform or gamma prior on σ.

#include <array>
#include <charconv>
#include <string>

#include "core/json/number_text.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/priors.hpp"

namespace sorvelt::priors {
namespace {

enum class SigmaModel { uniform, gamma, known };

struct Row {
    SigmaModel sigma;
    double mu;   // mean of the effect's prior
    double tau;  // its standard deviation
    double cep;  // published CEP at the naive size
    int size;    // published size per group for a CEP of 0.80
};

constexpr std::array<Row, 12> rows = {{
    {SigmaModel::uniform, 5.26, 2.76, 0.699, 99},
    {SigmaModel::uniform, 5.36, 3.1, 0.698, 98},
    {SigmaModel::uniform, 5.3, 2, 0.714, 84},
    {SigmaModel::uniform, 6, 2, 0.722, 62},
    {SigmaModel::gamma, 5.26, 2.76, 0.703, 97},
    {SigmaModel::gamma, 5.36, 3.1, 0.701, 97},
    {SigmaModel::gamma, 5.3, 2, 0.72, 81},
    {SigmaModel::gamma, 6, 2, 0.73, 60},
    {SigmaModel::known, 5.26, 2.76, 0.702, 92},
    {SigmaModel::known, 5.36, 3.1, 0.7, 92},
    {SigmaModel::known, 5.3, 2, 0.721, 76},
    {SigmaModel::known, 6, 2, 0.732, 55},
}};

// The paper's naive continuous sizes of the rows with an uncertain σ, by row
// index mod 4 (the same for the uniform and the gamma rows).
constexpr std::array<double, 4> naive_sizes_uncertain_sigma = {56.36, 54.313, 55.527, 43.546};

constexpr double sigma = 9.88;
constexpr double gamma_shape = 7.02;
constexpr double gamma_rate = 0.71;
constexpr double uniform_min = 3.42;
constexpr double uniform_max = 16.34;

constexpr std::string_view source =
    "Ciarleglio, Arendt & Peduzzi 2016, Table 4 (Clinical Trials 13)";
constexpr std::string_view id_prefix = "ciarleglio-2016-table-4-row-";

std::string three_decimals(double x) {
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 3).ptr;
    return std::string(buffer, end);
}

std::string_view sigma_text(SigmaModel model) {
    switch (model) {
        case SigmaModel::uniform:
            return "~ U(3.42, 16.34)";
        case SigmaModel::gamma:
            return "~ Gamma(7.02, rate 0.71)";
        case SigmaModel::known:
            return "known 9.88";
    }
    return {};
}

RawValues base_values(const Row& row) {
    RawValues values;
    values.set("difference", row.mu).set("sd", sigma).set("alpha", 0.05);
    normal(values, Slot::effect(), Truncation{0, 1000}, row.mu, row.tau);
    if (row.sigma == SigmaModel::gamma) {
        values.values.insert_or_assign("nuisance_a", ParamValue::choice("sd"));
        values.values.insert_or_assign("nuisance_a_prior", ParamValue::choice("gamma"));
        values.set("nuisance_a_prior_location", gamma_shape)
            .set("nuisance_a_prior_scale", 1 / gamma_rate);
    } else if (row.sigma == SigmaModel::uniform) {
        values.values.insert_or_assign("nuisance_a", ParamValue::choice("sd"));
        values.values.insert_or_assign("nuisance_a_prior", ParamValue::choice("uniform"));
        values.set("nuisance_a_prior_min", uniform_min).set("nuisance_a_prior_max", uniform_max);
    }
    return values;
}

}  // namespace

std::vector<Fixture> ciarleglio_2016(std::string_view method_id, std::string_view size_param) {
    const bool known_variance = method_id == "means-two-sample-known-variance";
    // The per-group size of the two-sided 5 % z-test with power 0.8 is N / (μ/σ)².
    const double z = dist::norm_quantile(0.975) + dist::norm_quantile(0.8);
    const double n_unit = 2 * z * z;

    std::vector<Fixture> out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        if ((row.sigma == SigmaModel::known) != known_variance) continue;
        const double naive = known_variance ? n_unit / ((row.mu / sigma) * (row.mu / sigma))
                                            : naive_sizes_uncertain_sigma[i % 4];
        const std::string prior = "prior θ ~ N(" + json::shortest_positional(row.mu) + ", " +
                                  json::shortest_positional(row.tau) + ") given θ > 0, σ " +
                                  std::string(sigma_text(row.sigma));
        const std::string row_id = std::string(id_prefix) + std::to_string(i);

        Fixture cep;
        cep.id = row_id + "-cep";
        cep.source = source;
        cep.description = prior + ": CEP at the naive design's continuous size " +
                          three_decimals(naive) + " => " + json::shortest_positional(row.cep);
        cep.target = InferenceTarget::power;
        cep.modifiers = {"assurance"};
        cep.values = base_values(row);
        cep.values.set(std::string(size_param), naive).set("power_target", 0.8);
        cep.expect_key = "assurance";
        cep.expected = row.cep;
        cep.tolerance = 0.001;
        out.push_back(std::move(cep));

        if (!known_variance) continue;
        Fixture size;
        size.id = row_id + "-size";
        size.source = source;
        size.description =
            prior + ": CEP 0.80 => " + std::to_string(row.size) +
            " per group (the paper's size is from its D rounded to three places; tolerance one)";
        size.target = InferenceTarget::assurance;
        size.modifiers = {"assurance"};
        size.values = base_values(row);
        size.values.set("assurance_target", 0.8).set("power_target", 0.8);
        size.expect_key = size_param;
        size.expected = row.size;
        size.tolerance = 1;
        out.push_back(std::move(size));
    }
    return out;
}

}  // namespace sorvelt::priors
