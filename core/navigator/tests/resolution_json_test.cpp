// The JSON the navigator answers a resolution with.

#include <gtest/gtest.h>

#include "core/json/codec.hpp"
#include "core/navigator/resolution.hpp"

namespace sorvelt {
namespace {

// The text is compared whole, which fixes the order of the fields with "kind" at the front, where
// a reader can tell a recommendation from a refusal before the rest.
TEST(ResolutionJson, ARecommendationWritesItsKindFirstAndEveryField) {
    Recommendation r;
    r.kernel_id = "proportions-two-sample-z";
    r.title = "Two proportions, z test";
    r.module_title = "Proportions & binary";
    r.alternatives = {{"proportions-two-sample-risk-ratio", "Risk ratio"}};
    r.why = "Two independent proportions.";
    r.modifiers = {"frame", "dropout"};
    r.modifier_titles = {"Hypothesis frame", "Dropout"};
    // Written with variance first but expected with frame first: choices come out in the order of
    // their keys, so equal choices give equal text.
    r.choices = {{"variance", "score"}, {"frame", "non_inferiority"}};
    r.target = InferenceTarget::sample_size;
    r.notes = {"Non-inferiority needs a margin."};
    r.table_version = 1;
    EXPECT_EQ(json::to_compact(Resolution(r)),
              R"({"kind":"recommendation","kernel_id":"proportions-two-sample-z","title":"Two )"
              R"(proportions, z test","module_title":"Proportions & binary","alternatives":[{)"
              R"("kernel_id":"proportions-two-sample-risk-ratio","title":"Risk ratio"}],"why":)"
              R"("Two independent proportions.","modifiers":["frame","dropout"],)"
              R"("modifier_titles":["Hypothesis frame","Dropout"],"choices":{"frame":)"
              R"("non_inferiority","variance":"score"},"target":"sample_size","notes":[)"
              R"("Non-inferiority needs a margin."],"table_version":1})");
    // Fields left at their defaults are still written, as "", [], {} or 0, so a reader need not
    // handle absent ones. The target is the one field set.
    Recommendation bare;
    bare.target = InferenceTarget::detectable_effect;
    EXPECT_EQ(json::to_compact(Resolution(bare)),
              R"({"kind":"recommendation","kernel_id":"","title":"","module_title":"",)"
              R"("alternatives":[],"why":"","modifiers":[],"modifier_titles":[],"choices":{},)"
              R"("target":"detectable_effect","notes":[],"table_version":0})");
}

// An empty list of suggestions is written as [] and not left out. A suggestion has the same
// kernel_id and title form as an alternative of a recommendation.
TEST(ResolutionJson, ARefusalWritesItsReasonAndSuggestions) {
    EXPECT_EQ(json::to_compact(Resolution(Refusal{"No method.", {}})),
              R"({"kind":"refusal","because":"No method.","suggest":[]})");
    EXPECT_EQ(json::to_compact(Resolution(Refusal{"Paired survival.", {{"survival-logrank-schoenfeld", "Log-rank"}}})),
              R"({"kind":"refusal","because":"Paired survival.","suggest":[{"kernel_id":)"
              R"("survival-logrank-schoenfeld","title":"Log-rank"}]})");
}

}  // namespace
}  // namespace sorvelt
