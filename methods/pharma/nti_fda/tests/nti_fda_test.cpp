// "pharma-nti-fda": the three checks of one study, θ and the derived rows,
// the refusal of Δ before anything else and the other refusals in their
// order, the ceiling its unscaled limits make a bound, one and eight
// threads, the sentence in both languages, and the powers against an
// independent R simulation.

#include <gtest/gtest.h>
#include <tbb/global_control.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/pharma/nti_fda/nti_fda.hpp"
#include "methods/pharma/tests/simulated_power.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::pharma {
namespace {

using refusal_text::refusal_of;
using simulated_power::Study;

// Shared by all the tests, which can run in any order because the object is const and each test
// builds its own Study.
const NtiFda method;

// Takes the ratio as a reader would write it but stores its logarithm, the canonical form the
// method reads. n is the total over both sequences. The interaction starts at 0, and tests that
// need another value overwrite it.
Study defaults(double ratio, double sd_wr, double sd_ratio, double limit, double n) {
    Study run;
    run.in.nums = {{"log_ratio", std::log(ratio)},
                   {"sd_within_reference", sd_wr},
                   {"sd_ratio", sd_ratio},
                   {"sd_ratio_limit", limit},
                   {"sd_interaction", 0},
                   {"sigma_w0", 0.1},
                   {"delta_limit", 1.11111},
                   {"alpha", 0.05}};
    run.in.sizes = {{"participants", n}};
    return run;
}

// Drives Setting::passes with hand-made draws, so no simulation is involved and each refusal can
// be traced to one check.
TEST(NtiFda, AStudyMustPassAllThreeChecksInAnyOrder) {
    EXPECT_DOUBLE_EQ(nti_fda::theta(1.11111, 0.1), 1.1100627539546393);
    nti_fda::Setting setting;
    // The bound comes to 2.5, so a draw passes the variability comparison while s2_wt is at most
    // 2.5 · s2_wr. For the good draw that means 0.01 against 0.025.
    setting.variability_bound = 2.5 * 2.5 * 0.4;
    setting.criterion = {1.717, 33.92, 22, nti_fda::theta(1.11111, 0.1)};
    const scaled_be::Draw good{0.01, 0.02, 0.01, 0.01};
    EXPECT_TRUE(setting.passes(good));
    // Each check alone fails a study the other two pass.
    scaled_be::Draw variable = good;
    variable.s2_wt = 0.03;  // above 2.5² · 0.4 · 0.01
    EXPECT_FALSE(setting.passes(variable));
    // With s2_wr at 1 the scaled limit θ·s2_wr is about 1.11 and the variability bound is 2.5, so
    // neither of those checks can be the one that fails. The estimate of 0.2 is itself below ln
    // 1.25, about 0.2231, which shows that the interval's end is tested and not the estimate.
    // Moving only the estimate to 0.15 makes the same draw pass.
    scaled_be::Draw unscaled = {0.2, 0.02, 1, 0.01};  // wide scaled limit, interval past ln 1.25
    EXPECT_GT(scaled_be::ln_125, 0.2);
    EXPECT_FALSE(setting.passes(unscaled));
    unscaled.estimate = 0.15;
    EXPECT_TRUE(setting.passes(unscaled));
    // Here θ·s2_wr is about 0.0028 while the squared estimate is already 0.0064, so the scaled
    // criterion fails. The equal variances pass the variability comparison.
    scaled_be::Draw scaled = {0.08, 0.02, 0.0025, 0.0025};  // inside 80–125%, past θ·s²
    EXPECT_FALSE(setting.passes(scaled));
    // An undefined value fails.
    scaled_be::Draw undefined = good;
    // A comparison with NaN is false, so the checks have to be written as conditions for passing;
    // one written as "fail when above" would let this draw through.
    undefined.s2_wr = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(setting.passes(undefined));
}

// Pins the rows by position as well as by id, so inserting a row or changing their order breaks
// this test. With 24 subjects the split is 12 and 12 and the degrees of freedom are 24 − 2 = 22.
TEST(NtiFda, DerivedRows) {
    Study run = defaults(1, 0.1, 1, 2.5, 24);
    const auto rows = method.derived_extras(run.in.values(), {{"participants", 24}});
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].value, 12);
    EXPECT_EQ(rows[1].value, 12);
    EXPECT_EQ(rows[2].id, "theta");
    EXPECT_DOUBLE_EQ(rows[2].value, 1.1100627539546393);
    // At σ_WR = σ_W0 the implied limit is Δ itself.
    EXPECT_EQ(rows[3].id, "implied_limit_upper");
    EXPECT_NEAR(rows[3].value, 1.11111, 1e-12);
    EXPECT_EQ(rows[4].id, "sd_where_limits_meet");
    // The SD at which the scaled limit equals the unscaled one is ln 1.25 / √θ, that is 0.22314 /
    // 1.05360, about 0.2118.
    EXPECT_DOUBLE_EQ(rows[4].value, 0.2117924991606519);
    EXPECT_EQ(rows[5].id, "df_each");
    EXPECT_EQ(rows[5].value, 22);
    // An odd total puts the extra subject in the first sequence, so 25 gives 13. With 3 subjects
    // one sequence is left with a single subject, and only three rows remain. A Δ of 1 leaves no
    // rows at all.
    EXPECT_EQ(method.derived_extras(run.in.values(), {{"participants", 25}})[0].value, 13);
    EXPECT_EQ(method.derived_extras(run.in.values(), {{"participants", 3}}).size(), 3u);
    run.in.nums["delta_limit"] = 1;
    EXPECT_TRUE(method.derived_extras(run.in.values(), {}).empty());
}

// Each case is one fault, listed in the order the method should report them. A run carries its own
// fault and all the later ones, so getting the expected message proves that this check comes
// before the rest.
TEST(NtiFda, RefusalsInTheirReadingOrder) {
    using Step = void (*)(Study&);
    // Step is a plain function pointer, so the lambdas in the table cannot capture anything.
    struct Case {
        Step breaks;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {[](Study& r) { r.in.nums.erase("sigma_w0"); }, "missing sigma_w0"},
        {[](Study& r) { r.in.nums["delta_limit"] = 1; },
         "delta_limit: the regulatory constant Δ is an upper limit for the ratio and must "
         "exceed 1; got 1"},
        {[](Study& r) { r.in.nums.erase("delta_limit"); }, "missing delta_limit"},
        {[](Study& r) { r.in.nums.erase("log_ratio"); }, "missing log_ratio"},
        {[](Study& r) { r.in.nums.erase("sd_within_reference"); }, "missing sd_within_reference"},
        {[](Study& r) { r.in.nums.erase("sd_ratio"); }, "missing sd_ratio"},
        {[](Study& r) { r.in.nums.erase("sd_ratio_limit"); }, "missing sd_ratio_limit"},
        {[](Study& r) { r.in.sizes["participants"] = 3; },
         "participants: each of the design's 2 sequences needs at least two subjects for the "
         "within-subject variances to be estimated; 3 subjects in all leave fewer"},
        {[](Study& r) { r.in.sizes.erase("participants"); }, "missing participants"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Study run = defaults(1, 0.1, 1, 2.5, 24);
        // Faults are applied from the last down to i because some touch the same input: Δ is first
        // erased and then set to 1, and the participants are erased and then set to 3. Applied
        // forwards, the erasure would win and hide the case under test. The test in the loop
        // header runs before the decrement, so the unsigned index stops correctly at i = 0.
        for (std::size_t j = cases.size(); j-- > i;)
            cases[j].breaks(run);
        EXPECT_EQ(refusal_of(run.power(method)), cases[i].expected) << i;
    }
    // The schema bounds Δ where the method does: above 1, so the form
    // refuses 1 itself and admits anything above it.
    const ParameterSchema schema = method.schema();
    // The lookup must succeed before the iterator is dereferenced below, hence ASSERT and not
    // EXPECT.
    const auto delta = std::ranges::find(schema.params, "delta_limit", &ParamSpec::id);
    ASSERT_NE(delta, schema.params.end());
    const Bounds& bounds = std::get<ParamType::Real>(delta->param_type.kind).bounds;
    EXPECT_FALSE(bounds.admits(1));
    EXPECT_FALSE(bounds.admits(0.5));
    EXPECT_TRUE(bounds.admits(1.0000001));
    // Δ is refused before any other input is read, an absent σ_W0 aside.
    Study bare;
    // Nearly every input is absent here, yet the refusal must name Δ and not one of the missing
    // values.
    bare.in.nums = {{"sigma_w0", 0.1}, {"delta_limit", 0.9}};
    EXPECT_EQ(refusal_text::refused_param_of(bare.power(method)), "delta_limit");
    // The interaction SD is the one input in this set that may be left out; the power must still
    // come back as a value.
    Study no_interaction = defaults(1, 0.1, 1, 2.5, 24);
    no_interaction.in.nums.erase("sd_interaction");
    EXPECT_TRUE(no_interaction.power(method));
    // A σ_W0 so small that θ overflows, after every input is read.
    Study tiny = defaults(1, 0.1, 1, 2.5, 24);
    // ln Δ / σ_W0 is still finite at about 1.05e299, but its square exceeds the largest double.
    // The other inputs are all present, so nothing else can be refused first.
    tiny.in.nums["sigma_w0"] = 1e-300;
    EXPECT_EQ(refusal_of(tiny.power(method)),
              "sigma_w0: the limit θ = (ln Δ / σ_W0)² overflows: σ_W0 is far too small");
}

TEST(NtiFda, TheUnscaledLimitsMakeTheCeilingABoundAndThreadsAgree) {
    // The ratios sit on the upper limit, above it and below the lower limit of 0.80, so both sides
    // are covered.
    for (const double ratio : {1.25, 1.3, 0.79}) {
        // value() throws when there is no ceiling, so the test also requires that one exists for
        // each of these ratios.
        const double c = scaled_be::point_estimate_ceiling(std::log(ratio)).value();
        Study probe = defaults(ratio, 0.1, 1, 2.5, 24);
        EXPECT_EQ(method.power_ceiling(probe.in.context(), "participants")->value, c);
        // The ceiling depends on the ratio alone, so it has to hold across small and large SDs and
        // sizes. The power is itself an estimate from 4000 studies, and even that estimate must
        // not exceed the bound.
        for (const double sd : {0.05, 0.2, 0.4})
            for (const double n : {12.0, 48.0, 200.0}) {
                Study run = defaults(ratio, sd, 1, 2.5, n);
                EXPECT_LE(*run.power(method, 4000), c) << ratio << " " << sd << " " << n;
            }
    }
    double powers[2] = {};
    int slot = 0;
    for (const int threads : {1, 8}) {
        // The control must end with each pass of the loop: when several are alive, TBB applies the
        // smallest limit, so a surviving limit of 1 would also hold the second run to one thread.
        const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, threads);
        Study run = defaults(1.02, 0.15, 1.3, 2.5, 24);
        run.in.nums["sd_interaction"] = 0.05;
        powers[slot++] = *run.power(method, 10000);
    }
    // Exact equality is intended: the estimate may not depend on how the replicates are shared
    // among threads, so a tolerance here would hide a change in that.
    EXPECT_EQ(powers[0], powers[1]);
    EXPECT_EQ(method.size_search({}), SizeSearch::monte_carlo);
}

TEST(NtiFda, TheSentenceInBothLanguages) {
    // The SD is the log-scale equivalent of a coefficient of variation of 0.1, since √ln(1 + 0.1²)
    // = √ln 1.01, so the sentence must print 0.1 again.
    Study run = defaults(0.95, std::sqrt(std::log1p(0.01)), 1, 2.5, 24);
    const auto sentence = [&](std::int64_t n, std::optional<std::int64_t> recruited) {
        return method.justification(run.in.canonical(),
                                    call_inputs::size_on("participants", n, recruited),
                                    run.in.reported(), 0.8567);
    };
    EXPECT_EQ(sentence(24, 27),
              "A four-period full replicate crossover (TRTR | RTRT) requires 24 subjects in all "
              "(12 / 12 by sequence) (27 recruited after dropout inflation) for a simulated "
              "power of 85.7% to show bioequivalence of a narrow-therapeutic-index drug under "
              "the FDA's rule: the 95% upper confidence bound of (μT − μR)² − θσ²WR by Howe's "
              "approximation must not exceed zero, with θ = (ln 1.11111/0.1)² = 1.110063; the "
              "90% confidence interval of the ratio of geometric means must lie within "
              "80.00–125.00%; and the upper limit of the 90% interval for σWT/σWR must not "
              "exceed 2.5. It assumes a true ratio of geometric means of 0.95, a reference "
              "within-subject coefficient of variation of 0.1, a test-to-reference ratio of "
              "within-subject SDs of 1 and a subject-by-formulation interaction SD of 0. Each "
              "simulated study is analysed as the guidance's Appendix F does (FDA 2026; Jiang et "
              "al. 2015).");
    EXPECT_NE(sentence(3, std::nullopt).find("requires 3 subjects in all ( by sequence)"),
              std::string::npos);
    // The scope object is named so that French stays active to the end of the test; an unnamed
    // temporary would end at once.
    const auto french = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
    (void)sentence(24, 27);
    (void)method.derived_extras(run.in.values(), {{"participants", 24}});
    run.in.nums["delta_limit"] = 1;
    (void)run.power(method);
    // Has to come last, after the sentence, the derived rows and a refusal have been rendered in
    // French, since it judges the texts requested so far.
    french_texts::expect_no_missing_keys(method);
}

// The rows of the included file fill these fields by position, so the order here and in that file
// must change together.
struct Reference {
    double sd_wr, ratio, sd_ratio, limit, sd_interaction;
    int subjects;
    double power;
};
constexpr Reference r_powers[] = {
#include "methods/pharma/nti_fda/tests/reference/nti_fda_reference.inc"
};

TEST(NtiFdaReference, PowersAgreeWithAnIndependentSimulation) {
    constexpr double studies = 1e5;
    for (const Reference& r : r_powers) {
        Study run = defaults(r.ratio, r.sd_wr, r.sd_ratio, r.limit, r.subjects);
        run.in.nums["sd_interaction"] = r.sd_interaction;
        const auto power = run.power(method, static_cast<std::uint64_t>(studies));
        ASSERT_TRUE(power);
        // Both powers carry sampling error, so the variances add: 2p(1 − p)/100,000, provided the
        // reference used as many studies. At p = 0.5 the standard error is about 0.0022 and the
        // tolerance about 0.0067. Near 0 or 1 the tolerance shrinks towards nothing.
        EXPECT_NEAR(*power, r.power, 3 * std::sqrt(2 * r.power * (1 - r.power) / studies))
            << "sd " << r.sd_wr << " ratio " << r.ratio << " sd ratio " << r.sd_ratio;
    }
}

}  // namespace
}  // namespace sorvelt::pharma
