/*
 * Runs examples through a facade from end to end and checks their reports, the language of the
 * texts, the order and digest of whole runs, progress and cancellation. The tests set up z
 * kernels, move them into a facade and then ask it for one method's reports or for the evidence of
 * many. Thread limits and languages are set by scope objects that act until they are destroyed, so
 * the block in which one stands decides which runs it affects.
 */
#include <gtest/gtest.h>
#include <tbb/global_control.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "core/catalogue/tests/example_kernel.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt {
namespace {

using catalogue_testing::facade_of;
using catalogue_testing::methods_of;
using catalogue_testing::z_fixture;
using catalogue_testing::ZKernel;

// Returns the concrete type, so that a test can still set the examples or the defect before the
// kernel is moved into a facade as a plain Method.
std::unique_ptr<ZKernel> z(std::string id, std::string module = "M1") {
    return std::make_unique<ZKernel>(std::move(id), std::move(module));
}

TEST(MethodValidation, ReportsEveryExampleInOrderWhateverBecomesOfTheOthers) {
    auto method = z("means-two-sample-known-variance");
    Fixture refused = z_fixture("not-admitted", "n", 526, 0);
    refused.modifiers = {"posterior_error"};
    // Each of the first four ends differently: a match, a computed 526 against an expected 525
    // with no tolerance, a modifier that is not admitted, and a key the result lacks. The last one
    // passes, which shows that no earlier failure stopped the rest.
    method->examples = {
        z_fixture("per-arm", "n", 526, 0),
        z_fixture("per-arm-off-by-one", "n", 525, 0),
        refused,
        z_fixture("no-such-key", "participants", 526, 0),
        z_fixture("achieved", "power", 0.9, 0.001),
    };
    const Ulvarn facade = facade_of(methods_of(std::move(method)));

    const auto reports = facade.method_validation("means-two-sample-known-variance");
    ASSERT_TRUE(reports.has_value());
    ASSERT_EQ(reports->size(), 5u);
    const auto& r = *reports;
    EXPECT_EQ(r[0].fixture_id, "per-arm");
    EXPECT_EQ(r[0].actual, 526.0);
    EXPECT_TRUE(r[0].passed);
    EXPECT_EQ(r[0].error, std::nullopt);
    // A missed value is still reported beside the failed verdict, whereas the refused example
    // below has no value at all.
    EXPECT_EQ(r[1].actual, 526.0);
    EXPECT_FALSE(r[1].passed);
    EXPECT_EQ(r[2].actual, std::nullopt);
    EXPECT_FALSE(r[2].passed);
    EXPECT_EQ(r[2].error,
              "method `means-two-sample-known-variance` does not admit modifier "
              "`posterior_error`");
    EXPECT_EQ(r[2].modifiers, std::vector<std::string>{"posterior_error"});
    EXPECT_EQ(r[3].error, "expect_key `participants` not found in the result");
    EXPECT_TRUE(r[4].passed);
    EXPECT_GE(*r[4].actual, 0.9);

    // The id asked for is a prefix of the registered one, which is not enough, since lookups
    // compare whole ids.
    EXPECT_EQ(facade.method_validation("means-two-sample").error(),
              ComputeError::unknown_method("means-two-sample"));
    auto empty = z("means-one-sample");
    // The kernel comes with an example of its own, hence the clear. Having no examples is an empty
    // list and not a refusal.
    empty->examples.clear();
    EXPECT_TRUE(
        facade_of(methods_of(std::move(empty))).method_validation("means-one-sample")->empty());
}

TEST(MethodValidation, BuildsTheExamplesInEnglishAndRendersRefusalsInTheCallersLanguage) {
    auto method = z("means-two-sample-known-variance");
    Fixture refused = z_fixture("not-admitted", "n", 526, 0);
    refused.modifiers = {"posterior_error"};
    method->examples = {refused};
    // Refers to the kernel itself, which stays in place when its unique_ptr moves, so it can be
    // read as long as the facade lives.
    const ZKernel& seen = *method;
    const Ulvarn facade = facade_of(methods_of(std::move(method)));

    const auto fr = i18n::scope(i18n::Lang::Fr);
    const auto reports = facade.method_validation("means-two-sample-known-variance");
    // The kernel notes the language at each request for its examples. A single English entry shows
    // that they were built once and not in the caller's French, which the next check finds
    // restored.
    EXPECT_EQ(seen.example_languages, std::vector<i18n::Lang>{i18n::Lang::En});
    EXPECT_EQ(i18n::current(), i18n::Lang::Fr);
    EXPECT_EQ((*reports)[0].error,
              "la méthode `means-two-sample-known-variance` n’admet pas le "
              "modificateur `posterior_error`");
    // The description comes from the example, built in English, while the error above was rendered
    // for the French caller.
    EXPECT_EQ((*reports)[0].description, "Participants per arm");
}

TEST(MethodValidation, ADefectOfTheMethodFailsItsExampleWithTheMessage) {
    auto method = z("means-two-sample-known-variance");
    method->defective = true;
    const Ulvarn facade = facade_of(methods_of(std::move(method)));
    // The defect becomes the error of its report, so the call itself still returns a value.
    const auto reports = facade.method_validation("means-two-sample-known-variance");
    ASSERT_EQ(reports->size(), 1u);
    EXPECT_FALSE((*reports)[0].passed);
    EXPECT_EQ((*reports)[0].error, "z kernel: a defect");
}

// Twelve methods over four modules, registered out of catalogue order, each
// with a passing example, a failing one and a refused one.
Ulvarn twelve_methods() {
    std::vector<std::unique_ptr<Method>> methods;
    const char* modules[] = {"M5", "M1", "M18", "M2"};
    // Counting down registers method-11 first, and i % 4 spreads the modules so that each holds
    // three methods: 11 % 4 is 3, hence M2. Within M2 the catalogue lists method-11, method-3,
    // method-7, because ids are compared byte by byte and not as numbers.
    for (int i = 11; i >= 0; --i) {
        auto method = z("method-" + std::to_string(i), modules[i % 4]);
        Fixture refused = z_fixture("refused", "n", 526, 0);
        refused.modifiers = {"assurance"};
        method->examples = {z_fixture("pass", "n", 526, 0),
                            z_fixture("fail", "power", 0.5, 0.01, InferenceTarget::sample_size),
                            refused};
        methods.push_back(std::move(method));
    }
    return facade_of(std::move(methods));
}

std::vector<std::string> ids_of(const ValidationRun& run) {
    std::vector<std::string> ids;
    for (const MethodEvidence& method : run.methods)
        ids.push_back(method.summary.id);
    return ids;
}

TEST(ValidationRun, KeepsCatalogueOrderAndTheDigestOnOneThreadAndOnManyInEitherLanguage) {
    const Ulvarn facade = twelve_methods();
    ValidationRun one;
    {
        // Limits TBB to one thread only while this object lives. The block ends the limit before
        // the next run, and the result is declared outside so that it outlasts the block.
        const tbb::global_control single(tbb::global_control::max_allowed_parallelism, 1);
        one = facade.validation_run();
    }
    const ValidationRun many = facade.validation_run();
    ValidationRun french;
    {
        const auto fr = i18n::scope(i18n::Lang::Fr);
        french = facade.validation_run();
        EXPECT_EQ(i18n::current(), i18n::Lang::Fr);
    }

    std::vector<std::string> catalogue_ids;
    for (const MethodSummary& row : facade.catalogue())
        catalogue_ids.push_back(row.id);
    EXPECT_EQ(ids_of(one), catalogue_ids);
    EXPECT_EQ(ids_of(many), catalogue_ids);
    EXPECT_EQ(ids_of(french), catalogue_ids);
    // Twelve methods with three examples each, of which one per method passes.
    EXPECT_EQ(one.fixture_count(), 36u);
    EXPECT_EQ(one.passed_count(), 12u);
    EXPECT_EQ(one.engine_version, "2.0.1");
    EXPECT_EQ(many.digest(), one.digest());
    // The French run has other error texts, but a refusal enters the digest as a fixed word.
    EXPECT_EQ(french.digest(), one.digest());

    // Every worker spoke the caller's language.
    EXPECT_EQ(french.methods.front().summary.module_title, "Moyennes et critères continus");
    // Reports keep the order of the examples, so index 2 is the refused one. The language belongs
    // to a thread, so a worker that had not been given the caller's would show up here.
    for (const MethodEvidence& method : french.methods) {
        EXPECT_EQ(method.reports[2].error,
                  "la méthode `" + method.summary.id + "` n’admet pas le modificateur `assurance`");
        EXPECT_EQ(method.references, (std::vector<Reference>{{"cohen1988", "Cohen J (1988)."}}));
    }
}

// The run reports the examples run after each method, up to all of them,
// and a cancel stops it between methods with the cancelled error.
TEST(ValidationRun, ReportsItsProgressAndStopsBetweenMethodsWhenCancelled) {
    const Ulvarn facade = twelve_methods();
    std::mutex lock;
    std::vector<Progress> heard;
    ProgressHooks hooks;
    // May be called from several workers at once, so the vector is guarded.
    hooks.progress = [&](const Progress& p) {
        const std::lock_guard guard(lock);
        heard.push_back(p);
    };
    const auto run = facade.evidence(facade.catalogue(), hooks);
    ASSERT_TRUE(run.has_value());
    EXPECT_EQ(run->digest(), facade.validation_run().digest());
    ASSERT_EQ(heard.size(), 12u);
    std::vector<std::uint64_t> done;
    for (const Progress& p : heard) {
        EXPECT_EQ(p.phase, "examples");
        EXPECT_EQ(p.total, 36u);
        done.push_back(p.done);
    }
    // Calls from different workers can arrive in any order, so the counts are sorted first. The
    // smallest is one method's three examples and the largest is all 36.
    std::sort(done.begin(), done.end());
    EXPECT_EQ(done.front(), 3u);
    EXPECT_EQ(done.back(), 36u);
    for (const MethodEvidence& method : run->methods) EXPECT_GE(method.seconds, 0.0);

    std::atomic<int> asked{0};
    std::atomic<int> ran{0};
    ProgressHooks stopping;
    stopping.progress = [&](const Progress&) { ++ran; };
    // Cancelled once two methods have been asked about.
    stopping.cancelled = [&] { return ++asked > 2; };
    // Takes effect from here to the end of the test, so the runs above were not limited. With one
    // thread the methods are asked about and run one after another.
    const tbb::global_control single(tbb::global_control::max_allowed_parallelism, 1);
    const auto stopped = facade.evidence(facade.catalogue(), stopping);
    ASSERT_FALSE(stopped.has_value());
    EXPECT_EQ(stopped.error(), ComputeError::cancelled());
    EXPECT_EQ(ran.load(), 2) << "no method starts once the run is cancelled";
}

TEST(ValidationRun, LeavesOutRowsWhoseMethodTheFacadeDoesNotHold) {
    const Ulvarn facade = twelve_methods();
    std::vector<MethodSummary> rows = facade.catalogue();
    MethodSummary stranger;
    stranger.id = "not-registered";
    // Placed between known rows, so the equal digest below also shows that the rows after it were
    // kept and in order.
    rows.insert(rows.begin() + 3, stranger);
    const ValidationRun run = facade.evidence(rows);
    EXPECT_EQ(run.methods.size(), 12u);
    EXPECT_EQ(run.digest(), facade.validation_run().digest());
}

}  // namespace
}  // namespace sorvelt
