// Refusals of requests a user can send, through `ulvarn compute`: each says
// what the user can change in the user's own words, never how the program
// searched, and a near miss of a variant or an option names the one meant.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/command_line.hpp"
#include "core/json/codec.hpp"

namespace sorvelt::shell {
namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome compute(const ComputeRequest& request, std::string_view lang) {
    std::istringstream in(json::to_compact(request));
    std::ostringstream out, err;
    const std::string_view args[] = {"compute", "--lang", lang};
    // compute never serves.
    const int status = run_command_line(args, {in, out, err, nullptr}, nullptr);
    return {status, out.str(), err.str()};
}

// The request of a method's published example, by its id.
ComputeRequest example(std::string_view method_id, std::string_view fixture_id) {
    const Method* method = catalogue().find_method(method_id);
    EXPECT_NE(method, nullptr) << method_id;
    ComputeRequest request;
    request.method_id = std::string(method_id);
    if (method == nullptr) return request;
    for (const Fixture& f : method->fixtures()) {
        if (f.id != fixture_id) continue;
        for (const std::string& id : f.modifiers)
            request.modifiers.push_back(ModifierSpec{id});
        request.target = f.target;
        request.values = f.values;
        return request;
    }
    ADD_FAILURE() << "no example " << fixture_id << " of " << method_id;
    return request;
}

ComputeRequest readme_request() {
    ComputeRequest request;
    request.method_id = "means-two-sample-pooled";
    request.target = InferenceTarget::sample_size;
    request.values.set("difference", 5).set("sd", 10).set("alpha", 0.05).set("power_target", 0.9);
    return request;
}

ComputeRequest mcnemar_too_small() {
    ComputeRequest r;
    r.method_id = "proportions-paired-mcnemar-exact";
    r.target = InferenceTarget::sample_size;
    r.values.set("p_discordant", 0.3)
        .set("difference", -0.001)
        .set("alpha", 0.05)
        .set("power_target", 0.8);
    return r;
}

struct Case {
    const char* name;
    std::function<ComputeRequest()> request;
    // Said in the refusal's sentence, in English and in French.
    std::string english;
    std::string french;
};

// Words of the program's searches, which mean nothing to a user.
const char* const internal_words[] = {
    "bracket", "sign change", "integer refinement", "continuous root", "kernel",
    "noyau",   "crochet",     "changement de signe"};

TEST(RefusalWords, SayWhatTheUserCanChangeInEitherLanguage) {
    const std::vector<Case> cases = {
        {"a misspelt variant",
         [] {
             ComputeRequest r = readme_request();
             r.values.select_variant("effect", "standardized");
             return r;
         },
         "did you mean `standardised`?", "vouliez-vous dire `standardised`\u202F?"},
        {"a misspelt option",
         [] {
             ComputeRequest r = mcnemar_too_small();
             r.values.values.insert_or_assign("tails", ParamValue::choice("two-sided"));
             return r;
         },
         "did you mean `two_sided`?", "vouliez-vous dire `two_sided`\u202F?"},
        // Not "points the other way": the effect is only too small for the
        // 5,000 pairs the exact test admits.
        {"an exact test's effect too small for its largest size", mcnemar_too_small,
         "the largest this method admits", "le plus grand que cette méthode admette"},
        {"a follow-up that no length makes long enough",
         [] {
             ComputeRequest r =
                 example("survival-logrank-stratified", "bernstein-lagakos-1978-power");
             r.target = InferenceTarget::duration;
             r.values.set("power_target", 0.99);
             return r;
         },
         "however long the", "quelle que soit cette durée"},
        {"a half-width the limits of agreement never come down to",
         [] {
             ComputeRequest r = example("agreement-bland-altman", "pass-582-ex1-p0.9-w2.2");
             r.values.set("half_width_target", 1.5);
             return r;
         },
         "Enter a wider target half-width", "Saisissez une demi-largeur visée plus grande"},
        {"an assurance target a double's width from 1",
         [] {
             ComputeRequest r =
                 example("means-two-sample-known-variance", "pass-123-example-1-assurance-sd1.5");
             r.values.set("assurance_target", 0.9999999999999999);
             return r;
         },
         "assurance", "assurance"},
    };
    for (const Case& c : cases) {
        const ComputeRequest request = c.request();
        const Outcome english = compute(request, "en");
        EXPECT_EQ(english.status, 1) << c.name << ": " << english.out;
        EXPECT_NE(english.err.find(c.english), std::string::npos) << c.name << ": " << english.err;
        const Outcome french = compute(request, "fr");
        EXPECT_EQ(french.status, 1) << c.name;
        EXPECT_NE(french.err.find(c.french), std::string::npos) << c.name << ": " << french.err;
        for (const char* word : internal_words) {
            EXPECT_EQ(english.err.find(word), std::string::npos) << c.name << ": " << english.err;
            EXPECT_EQ(french.err.find(word), std::string::npos) << c.name << ": " << french.err;
        }
    }
}

}  // namespace
}  // namespace sorvelt::shell
