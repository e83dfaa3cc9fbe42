// Closed-form size searches that land on hundreds of thousands of subjects,
// through `ulvarn compute` in English and in French: each answers the size
// the summed law gives. The point-biserial correlation's random design sums
// Tate's mixture over a few Chebyshev points of its components' scales; the
// sum over every component (about 1,900 at 61,604 subjects, 7,400 at
// 991,284) found the same sizes, their exact roots within 2e-13 of these,
// in 4.6 s and 14 s where these take milliseconds
// (bench/correlation_bench.cpp). And a search whose every evaluation runs
// the weighted log-rank's recursion is bounded as a whole, refused at once on
// the setting that makes a run long where it would have run for seconds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/desktop/tests/compute_command.hpp"
#include "core/base/processor_time.hpp"
#include "core/values/compute_request.hpp"
#include "core/values/inference_target.hpp"

namespace sorvelt::shell {
namespace {

using compute_command::asking;
using compute_command::compute;
using compute_command::with_integer;
using T = InferenceTarget;

TEST(LargeSizes, ThePointBiserialMixtureAtHundredsOfThousandsOfSubjects) {
    const struct {
        double correlation;
        int subjects;
        double exact;
    } cases[] = {
        {0.31, 61604, 61603.527456581},
        {0.3025, 991284, 991283.17550325},
    };
    for (const auto& c : cases) {
        const RawValues values = RawValues()
                                     .set("correlation_null", 0.3)
                                     .set("correlation", c.correlation)
                                     .set("probability_x", 0.5)
                                     .set("power_target", 0.8);
        for (const char* lang : {"en", "fr"}) {
            const compute_command::Outcome o =
                compute(asking("correlation-point-biserial", InferenceTarget::sample_size,
                               values.clone()),
                        lang);
            ASSERT_EQ(o.status, 0) << o.err;
            const nlohmann::json answer = nlohmann::json::parse(o.out);
            const nlohmann::json& size = answer["size"]["components"][0];
            EXPECT_EQ(size["value"], c.subjects) << lang;
            EXPECT_NEAR(size["exact"].get<double>(), c.exact, 1e-9 * c.exact) << lang;
            EXPECT_GE(answer["achieved"]["power"].get<double>(), 0.8) << lang;
        }
    }
}

// The delayed-effect log-rank's recursion walks the study in steps of 1/b of
// a time unit, and a search runs it again at every size or effect it tries:
// with an accrual of 3,239 and 1,870 sub-intervals per unit time, about 6
// million steps a run, the size took 3 s of processor time (161), the
// effect 13.7 s, and a size no study reaches 17.5 s before its refusal. A
// search now refuses a run of more than 250,000 steps at once, on the
// sub-intervals, or on the study's length where even one per unit time is
// too many; the power at a size, one run, is answered as before.
TEST(LargeSizes, ASearchOverALongRecursionIsRefusedOnItsSettingAtOnce) {
    const auto logrank = [](T target, double accrual, std::int64_t intervals,
                            std::int64_t participants = 0) {
        RawValues values = with_integer(RawValues().set("accrual_duration", accrual),
                                        "intervals_per_unit", intervals);
        if (participants > 0)
            values = with_integer(std::move(values), "participants_total", participants);
        return asking("survival-weighted-logrank", target, std::move(values));
    };
    struct Refusal {
        const char* name;
        ComputeRequest request;
        std::string field;
        std::string english;
        std::string french;
    };
    const std::string sub_intervals_en =
        "a search runs the recursion again at every value it tries, and at 6060670 steps over the "
        "study one run is more than the 250000 a search admits; use at most 77 sub-intervals per "
        "unit time over this study's 3241 time units, or ask for the power at a given size";
    const std::string nnbsp = "\u202F";
    const std::string sub_intervals_fr =
        "une recherche refait la récurrence pour chaque valeur qu’elle essaie, et avec 6" + nnbsp +
        "060" + nnbsp + "670 pas sur l’étude une seule exécution dépasse les 250" + nnbsp +
        "000 qu’une recherche admet" + nnbsp + "; prenez au plus 77 sous-intervalles par unité de "
        "temps sur les 3" + nnbsp + "241 unités de temps de cette étude, ou calculez la puissance "
        "pour un effectif donné";
    const std::vector<Refusal> refusals = {
        {"the size at 1,870 sub-intervals per unit time", logrank(T::sample_size, 3239, 1870),
         "intervals_per_unit", sub_intervals_en, sub_intervals_fr},
        {"the effect at 161 participants", logrank(T::detectable_effect, 3239, 1870, 161),
         "intervals_per_unit", sub_intervals_en, sub_intervals_fr},
        {"the size over 400,000 time units at one sub-interval each",
         logrank(T::sample_size, 400000, 1), "accrual_duration",
         "a study of 400002 time units is too long for that: a search follows at most 250000 of "
         "them, at one sub-interval per unit time",
         "une étude de 400" + nnbsp + "002 unités de temps est trop longue pour cela" + nnbsp +
             ": une recherche en suit au plus 250" + nnbsp +
             "000, à un sous-intervalle par unité de temps"},
    };
    for (const Refusal& c : refusals) {
        for (const auto& [lang, expected] : {std::pair{"en", c.english}, {"fr", c.french}}) {
            SCOPED_TRACE(std::string(c.name) + " (" + lang + ")");
            const double start = processor_seconds();
            const compute_command::Outcome answer = compute(c.request, lang);
            EXPECT_LT(processor_seconds() - start, 0.5);
            ASSERT_EQ(answer.status, 1) << answer.out;
            const nlohmann::json error = nlohmann::json::parse(answer.out);
            EXPECT_EQ(error.at("kind"), "invalid_parameter") << error.dump();
            EXPECT_EQ(error.at("param_id"), c.field) << error.dump();
            EXPECT_NE(answer.err.find(expected), std::string::npos) << answer.err;
        }
    }
    // One run answers the power as before, and 77 sub-intervals per unit
    // time, the most the refusal admits, size the trial within a second.
    struct Answer {
        const char* name;
        ComputeRequest request;
        std::int64_t size;
        double seconds;
    };
    const std::vector<Answer> answers = {
        {"the power at 161 participants", logrank(T::power, 3239, 1870, 161), 161, 2.0},
        {"the size at 77 sub-intervals per unit time", logrank(T::sample_size, 3239, 77), 161,
         1.0},
    };
    for (const Answer& c : answers) {
        for (const char* lang : {"en", "fr"}) {
            SCOPED_TRACE(std::string(c.name) + " (" + lang + ")");
            const double start = processor_seconds();
            const compute_command::Outcome answer = compute(c.request, lang);
            EXPECT_LT(processor_seconds() - start, c.seconds);
            ASSERT_EQ(answer.status, 0) << answer.err;
            EXPECT_EQ(nlohmann::json::parse(answer.out)["size"]["components"][0]["value"], c.size);
        }
    }
}

}  // namespace
}  // namespace sorvelt::shell
