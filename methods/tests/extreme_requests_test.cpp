// Requests of the whole-computation fuzz corpus that once crashed the
// process, stopped on an internal error or searched for minutes: each is
// read from its file there and answered with a refusal that names its cause.
// A simulated search whose power does not rise stops after 13 doublings (at
// 16384 from 2) or at the largest trial the simulation draws.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <variant>

#include "core/i18n/lang.hpp"
#include "core/json/codec.hpp"
#include "methods/registration.hpp"

namespace sorvelt::methods {
namespace {

std::string corpus_file(const std::string& name) {
    std::ifstream in("fuzz/corpus/whole_compute/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The parameter an invalid_parameter names, or the target of a no_solution.
std::string blamed(const ComputeError& error) {
    if (const auto* e = std::get_if<ComputeError::InvalidParameter>(&error.kind)) return e->param_id;
    if (const auto* e = std::get_if<ComputeError::NoSolution>(&error.kind)) return e->target;
    return {};
}

TEST(ExtremeRequests, EachIsRefusedWithItsCause) {
    const i18n::Scope english(i18n::Lang::En);
    struct Row {
        const char* file;
        const char* kind;
        const char* blamed;
        const char* text;
    };
    const Row rows[] = {
        {"tite_crm_size_search_at_a_window_and_an_interval_of_1e308.json", "invalid_parameter",
         "observation_window",
         "with patients arriving 1e308 apart, each followed for 1e308, the trial's length "
         "(N − 1)Δ + T is a time too long to be counted"},
        {"mrmc_size_at_an_accuracy_difference_of_1e200_over_a_reader_variance_of_1e308.json",
         "invalid_parameter", "variance_test_reader",
         "the value 1e308, with `accuracy_difference` at 1e200, is too extreme for this "
         "computation"},
        {"deming_power_at_an_intercept_and_a_cv_of_1e308.json", "invalid_parameter", "intercept",
         "the value 1e308, with `measurement_cv` at 1e308, is too extreme for this computation"},
        {"credible_interval_precision_at_a_prior_shape_of_1e16.json", "invalid_parameter",
         "prior_shape", "the value 1e16 is too extreme for this computation"},
        {"logrank_simulated_size_with_every_participant_lost_at_once.json", "no_solution",
         "sample_size",
         "the simulated power does not rise with the size (participants per arm): 0 at 5000 is "
         "no higher, beyond its Monte Carlo error, than 0 at 2"},
        {"weighted_logrank_simulated_size_at_a_gamma_of_921.json", "no_solution", "sample_size",
         "the simulated power does not rise with the size (participants in total, both arms): 0 "
         "at 10000"},
        // The work bound ends the search at 1000 per arm, below the thirteenth
        // doubling, and the power there is no higher than at 2.
        {"win_ratio_simulated_one_sided_size_at_an_event_hazard_ratio_of_1e300.json", "no_solution",
         "sample_size",
         "the simulated power does not rise with the size (participants per arm): 0 at 1000 is "
         "no higher, beyond its Monte Carlo error, than 0 at 2"},
    };
    const Ulvarn facade = ulvarn({});
    for (const Row& row : rows) {
        const std::string text = corpus_file(row.file);
        ASSERT_FALSE(text.empty()) << row.file << " is not in the corpus";
        const auto request = json::from_text<ComputeRequest>(text);
        ASSERT_TRUE(request) << row.file;
        const auto answer = facade.compute(*request);
        ASSERT_FALSE(answer) << row.file;
        EXPECT_EQ(answer.error().kind_name(), row.kind) << row.file;
        EXPECT_EQ(blamed(answer.error()), row.blamed) << row.file;
        EXPECT_TRUE(answer.error().text().find(row.text) != std::string::npos)
            << row.file << ": " << answer.error().text();
    }
}

}  // namespace
}  // namespace sorvelt::methods
