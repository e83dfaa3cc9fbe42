// Refusals of requests a user can send, through `ulvarn compute`: each says
// what the user can change in the user's own words, never how the program
// searched, and a near miss of a variant or an option names the one meant.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/tests/compute_command.hpp"
#include "core/engine/search_bounds.hpp"

namespace sorvelt::shell {
namespace {

using compute_command::asking;
using compute_command::compute;
using compute_command::Outcome;

// The request of a method's published example, by its id.
ComputeRequest example(std::string_view method_id, std::string_view fixture_id) {
    // EXPECT_NE records a failure without stopping, hence the null check below: an unknown method
    // still yields a request, holding its id and nothing else, and the test fails by name.
    const Method* method = catalogue().find_method(method_id);
    EXPECT_NE(method, nullptr) << method_id;
    ComputeRequest request;
    request.method_id = std::string(method_id);
    if (method == nullptr) return request;
    for (const Fixture& f : method->fixtures()) {
        if (f.id != fixture_id) continue;
        for (const std::string& id : f.modifiers)
            request.modifiers.push_back(ModifierSpec{id});
        // Target and entries are copied as the example has them, so a case that overwrites one
        // entry afterwards leaves the rest at the published figures.
        request.target = f.target;
        request.values = f.values;
        return request;
    }
    // ADD_FAILURE does not return from the function, and a fatal assertion could not be used in
    // one that returns a value, so a request without values goes back to the caller.
    ADD_FAILURE() << "no example " << fixture_id << " of " << method_id;
    return request;
}

// A sample-size request with a standardised effect of 5 / 10 = 0.5. The case of the misspelt
// variant is laid over it and differs from it in the variant alone.
ComputeRequest readme_request() {
    ComputeRequest request;
    request.method_id = "means-two-sample-pooled";
    request.target = InferenceTarget::sample_size;
    request.values.set("difference", 5).set("sd", 10).set("alpha", 0.05).set("power_target", 0.9);
    return request;
}

// By the usual normal approximation, 0.3 discordant pairs and a difference of 0.001 need about
// 7.85 × 0.3 / 0.001², some 2.4 million pairs, at a two-sided level of 5% and a power of 80%,
// against the 5,000 the exact test admits. The case of the misspelt option starts from the same
// request.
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

// Two one-sided tests of a true value beyond the equivalence limits.
RawValues outside_equivalence(RawValues values, double margin) {
    values.values.insert_or_assign("frame", ParamValue::choice("equivalence"));
    // set works on the object in place and hands it back, so std::move lets the by-value parameter
    // leave the function without another copy.
    return std::move(values.set("margin", margin));
}

struct Case {
    const char* name;
    // Called only when the loop at the end of the test reaches the case, so a failed lookup in
    // example is recorded there. It holds either a lambda or a plain function such as
    // mcnemar_too_small.
    std::function<ComputeRequest()> request;
    // Said in the refusal's sentence, each of them, in English and in French.
    std::vector<std::string> english;
    // The fragments are compared byte for byte, so the French ones carry the decimal comma and the
    // narrow no-break space U+202F where the message has them.
    std::vector<std::string> french;
};

// Words of the program's searches, which mean nothing to a user.
const char* const internal_words[] = {
    "bracket", "sign change", "integer refinement", "continuous root", "kernel",
    "noyau",   "crochet",     "changement de signe"};

TEST(RefusalWords, SayWhatTheUserCanChangeInEitherLanguage) {
    std::vector<Case> cases = {
        {"a misspelt variant",
         [] {
             ComputeRequest r = readme_request();
             r.values.select_variant("effect", "standardized");
             return r;
         },
         {"did you mean `standardised`?"},
         {"vouliez-vous dire `standardised`\u202F?"}},
        {"a misspelt option",
         [] {
             // A hyphen stands where the id has an underscore. The underlying request would be
             // refused for its size as well, so the fragment expected also shows that the option
             // is what gets reported.
             ComputeRequest r = mcnemar_too_small();
             r.values.values.insert_or_assign("tails", ParamValue::choice("two-sided"));
             return r;
         },
         {"did you mean `two_sided`?"},
         {"vouliez-vous dire `two_sided`\u202F?"}},
        // Not "points the other way": the effect is only too small for the
        // 5,000 pairs the exact test admits.
        {"an exact test's effect too small for its largest size",
         mcnemar_too_small,
         {"the largest this method admits"},
         {"le plus grand que cette méthode admette"}},
        {"a follow-up that no length makes long enough",
         [] {
             ComputeRequest r =
                 example("survival-logrank-stratified", "bernstein-lagakos-1978-power");
             // The example's own target is replaced and the power to reach is set to 0.99; the
             // other entries stay. The refusal has to say that a longer follow-up alone never gets
             // there.
             r.target = InferenceTarget::duration;
             r.values.set("power_target", 0.99);
             return r;
         },
         {"however long the"},
         {"quelle que soit cette durée"}},
        {"a half-width the limits of agreement never come down to",
         [] {
             ComputeRequest r = example("agreement-bland-altman", "pass-582-ex1-p0.9-w2.2");
             // A larger sample narrows the half-width only down to z·σ, here 1.644854 × 1. The 1.5
             // asked for lies under that floor, so no size reaches it.
             r.values.set("half_width_target", 1.5);
             return r;
         },
         {"it stays above z·σ = 1.644854 × 1 = 1.644854", "Enter a half-width above 1.644854"},
         {"elle reste supérieure à z·σ = 1,644854 × 1 = 1,644854",
          "Saisissez une demi-largeur supérieure à 1,644854"}},
        {"an assurance target a double's width from 1",
         [] {
             ComputeRequest r =
                 example("means-two-sample-known-variance", "pass-123-example-1-assurance-sd1.5");
             // The literal rounds to 1 − 2⁻⁵³, the largest double below 1, so the target is still
             // strictly less than 1. The word looked for is spelt alike in both languages.
             r.values.set("assurance_target", 0.9999999999999999);
             return r;
         },
         {"assurance"},
         {"assurance"}},
        // The limits of agreement, not the mean difference of 0 the design
        // compares nothing against, keep the target out of reach.
        {"limits of agreement wider than the largest acceptable difference",
         [] {
             // The limits are 0 ± 1.959964 × 1.027 = ±2.012883, wider than the 1.852 allowed
             // whatever the sample size.
             return asking("agreement-bland-altman", InferenceTarget::sample_size,
                           RawValues()
                               .set("mean_difference", 0.0)
                               .set("sd_difference", 1.027)
                               .set("maximum_difference", 1.852));
         },
         {"the expected limits of agreement, \u22122.012883 to 2.012883, do not lie within ±1.852",
          "Enter a larger acceptable difference"},
         {"les limites de concordance attendues, de \u22122,012883 à 2,012883, ne sont pas "
          "comprises dans ±1,852",
          "Saisissez une différence acceptable plus grande"}},
        // A difference of 1e-9 SD is not zero: it needs some 1.6e19 per arm.
        {"a difference too small for the largest size searched",
         [] {
             // The two-sample formula gives 2 × (1.96 + 0.84)² / (1e-9)², about 1.57e19 per arm.
             // The first fragment keeps this refusal apart from that of an effect exactly at the
             // null.
             return asking("means-two-sample-pooled", InferenceTarget::sample_size,
                           RawValues().set("difference", 1e-9).set("sd", 1.0));
         },
         {"is not the value the test compares against",
          "lies beyond the largest size searched. Enter the smallest effect worth detecting"},
         {"n’est pas la valeur de référence du test",
          "dépasse le plus grand effectif essayé. Saisissez le plus petit effet qu’il importe de "
          "détecter"}},
        {"a true ratio outside the equivalence limits",
         [] {
             // 1.3 is beyond the limit of 1.25. The advice checked here is to widen the limit; the
             // next case checks the other half, a different true value.
             return asking("means-crossover-2x2-ratio", InferenceTarget::sample_size,
                           outside_equivalence(RawValues().set("mean_ratio", 1.3), 1.25),
                           {"frame"});
         },
         {"the true value lies outside the equivalence limits",
          "or a wider “Equivalence limit, as a ratio”"},
         {"la valeur vraie se situe hors des bornes d’équivalence",
          "élargissez «\u202FBorne d’équivalence, en rapport\u202F»"}},
        {"a true difference outside the equivalence margin",
         [] {
             return asking(
                 "means-two-sample-pooled", InferenceTarget::sample_size,
                 outside_equivalence(RawValues().set("difference", 0.05).set("sd", 1.0), 0.03),
                 {"frame"});
         },
         {"the true value lies outside the equivalence limits", "Enter an assumed true value"},
         {"la valeur vraie se situe hors des bornes d’équivalence",
          "Saisissez une valeur vraie supposée"}},
        // The interaction's power peaks, and beyond some odds ratio its
        // likelihood has no maximum to find.
        {"an interaction whose power peaks short of the target",
         [] {
             // No target power is entered, so the default applies. The fragments stop at 0.6 and
             // match whatever digits follow, which leaves the test free of the peak's last
             // decimals.
             return asking("pharma-gxe-interaction", InferenceTarget::detectable_effect,
                           RawValues().set("matched_sets", 50));
         },
         {"the power peaks at 0.6", "Enter a target power of at most 0.6"},
         {"la puissance culmine à 0,6", "Saisissez une puissance visée d’au plus 0,6"}},
        {"a gene–gene interaction whose power peaks short of the target",
         [] {
             return asking("pharma-gxg-interaction", InferenceTarget::detectable_effect,
                           RawValues().set("sampling_units", 50));
         },
         {"the power peaks at 0.", "Enter a target power of at most 0."},
         {"la puissance culmine à 0,", "Saisissez une puissance visée d’au plus 0,"}},
        // Near an odds ratio of 20, not at the edge of the doubles.
        {"a logistic regression whose power peaks short of the target",
         [] {
             return asking("regression-logistic", InferenceTarget::detectable_effect,
                           RawValues()
                               .set("alpha", 0.0047)
                               .set("power_target", 0.909)
                               .set("event_probability_null", 0.4364)
                               .set("participants", 35));
         },
         {"the power peaks at 0.65", "Enter a target power of at most 0.65"},
         {"la puissance culmine à 0,65", "Saisissez une puissance visée d’au plus 0,65"}},
    };
    // A power that no effect raises to the target at a small size: the
    // rise is named, not the largest effect the search tries.
    struct SmallSize {
        const char* method;
        const char* axis;
        int size;
    };
    const SmallSize small_sizes[] = {
        {"survival-rmst", "participants_total", 10},
        {"survival-weighted-logrank", "participants_total", 10},
        {"agreement-deming-regression", "participants", 5},
        {"variance-between-subject", "subjects_per_group", 3},
        {"epi-propensity-stratified", "participants", 10},
    };
    for (const SmallSize& small : small_sizes) {
        // Each row becomes a case named after its method. The row is copied into the lambda, which
        // is called only after this loop has ended.
        cases.push_back(
            {small.method,
             [small] {
                 return asking(small.method, InferenceTarget::detectable_effect,
                               RawValues().set(small.axis, small.size));
             },
             {"however large the effect", "Enter a lower target power, or a larger sample"},
             {"aussi grand que soit l’effet",
              "Saisissez une puissance visée plus basse, ou un échantillon plus grand"}});
    }
    for (const Case& c : cases) {
        // Built once and sent twice, so the two languages answer the same request.
        const ComputeRequest request = c.request();
        const Outcome english = compute(request, "en");
        EXPECT_EQ(english.status, 1) << c.name << ": " << english.out;
        for (const std::string& said : c.english)
            EXPECT_NE(english.err.find(said), std::string::npos) << c.name << ": " << english.err;
        const Outcome french = compute(request, "fr");
        EXPECT_EQ(french.status, 1) << c.name;
        for (const std::string& said : c.french)
            EXPECT_NE(french.err.find(said), std::string::npos) << c.name << ": " << french.err;
        // The list mixes English and French words and both messages are searched for all of them,
        // so a term left untranslated is caught too. The match is on substrings: `kernels` would
        // fail as `kernel` does.
        for (const char* word : internal_words) {
            EXPECT_EQ(english.err.find(word), std::string::npos) << c.name << ": " << english.err;
            EXPECT_EQ(french.err.find(word), std::string::npos) << c.name << ": " << french.err;
        }
        // The word list holds no figures; here the engine's own test for a named search bound must
        // find nothing in either message.
        for (const Outcome* answer : {&english, &french}) {
            EXPECT_EQ(engine::search_bound_named(answer->err), std::nullopt)
                << c.name << ": " << answer->err;
        }
    }
}

}  // namespace
}  // namespace sorvelt::shell
