// Saving and reopening a project of 50 scenarios, each with the result the
// catalogue computed for it, as a user's save and open do it: the bundle
// built in memory, written through a synced temporary file and renamed, then
// read back, parsed, migrated and ordered. Also sealing the same project and
// checking the seal, which the front end asks for after every change.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>

#include "methods/registration.hpp"
#include "project/load.hpp"
#include "project/save.hpp"
#include "project/seal.hpp"

namespace {

using namespace sorvelt;
namespace fs = std::filesystem;

// Builds the same project on each call: fifty pooled two-sample requests differing only in the
// difference, from 1 to 50 against an SD of 10, so standardized effects run from 0.1 to 5. Each
// result is computed here, outside the callers' timed loops.
project::Project fifty_scenarios() {
    const Ulvarn catalogue = methods::ulvarn({});
    project::Project p;
    p.manifest = {project::current_format, std::string(project::app_version), "Benchmark trial", "Notes",
                  "2025-03-04T09:15:02Z", "2025-03-04T09:15:02Z", {}, {}};
    for (int i = 0; i < 50; ++i) {
        project::Scenario s;
        s.id = "scenario-" + std::to_string(i);
        s.name = "Difference " + std::to_string(1 + i);
        s.is_primary = i == 0;
        s.request.method_id = "means-two-sample-pooled";
        s.request.values.set("difference", 1.0 + i).set("sd", 10.0).set("alpha", 0.05).set("power_target", 0.9);
        (void)catalogue.pin_defaults(s.request);
        auto result = catalogue.compute(s.request);
        // A failed computation throws with its error as JSON, so the result below is dereferenced
        // only when there is one.
        if (!result) throw std::runtime_error(json::to_compact(result.error()));
        s.result = std::move(*result);
        p.scenarios.push_back(std::move(s));
    }
    // Sealing comes after the last scenario is added, since the seal has to match the finished
    // project; BM_ProjectSealCheck later takes this one as seals.back().
    p.seals.push_back(*project::seal(p, "2025-03-04T09:20:00Z", "2.0.1", "2.0.1"));
    return p;
}

// Owns a fresh temporary directory for one benchmark and deletes it with its contents on scope
// exit. A copy would delete the same directory again, so keep a single owner.
struct Folder {
    fs::path path;
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "ulvarn-bench-XXXXXX").string();
        // mkdtemp writes the chosen name over the six trailing X characters, so it needs the
        // string's own mutable buffer.
        path = ::mkdtemp(pattern.data());
    }
    ~Folder() { fs::remove_all(path); }
};

void BM_ProjectSave(benchmark::State& state) {
    const project::Project p = fifty_scenarios();
    const Folder folder;
    for (auto _ : state) benchmark::DoNotOptimize(project::save(folder.path / "plan.sorvelt", p));
    // Read while the folder still exists, giving the size of the file left by the last save.
    state.counters["bytes"] = static_cast<double>(fs::file_size(folder.path / "plan.sorvelt"));
}
BENCHMARK(BM_ProjectSave)->Unit(benchmark::kMillisecond);

// The project is computed and saved once before the loop, so the timing covers loading alone.
void BM_ProjectOpen(benchmark::State& state) {
    const Folder folder;
    (void)project::save(folder.path / "plan.sorvelt", fifty_scenarios());
    for (auto _ : state) benchmark::DoNotOptimize(project::load(folder.path / "plan.sorvelt"));
}
BENCHMARK(BM_ProjectOpen)->Unit(benchmark::kMillisecond);

void BM_ProjectSaveAndReopen(benchmark::State& state) {
    const project::Project p = fifty_scenarios();
    const Folder folder;
    for (auto _ : state) {
        (void)project::save(folder.path / "plan.sorvelt", p);
        auto opened = project::load(folder.path / "plan.sorvelt");
        // Testing opened first keeps the scenario count from being read off a failed load.
        if (!opened || opened->scenarios.size() != 50) state.SkipWithError("the project did not read back");
        benchmark::DoNotOptimize(opened);
    }
}
BENCHMARK(BM_ProjectSaveAndReopen)->Unit(benchmark::kMillisecond);

void BM_ProjectSeal(benchmark::State& state) {
    const project::Project p = fifty_scenarios();
    // The project is const, so new seals are discarded and each pass seals the same content.
    for (auto _ : state) benchmark::DoNotOptimize(project::seal(p, "2025-03-04T09:30:00Z", "2.0.1", "2.0.1"));
}
BENCHMARK(BM_ProjectSeal)->Unit(benchmark::kMillisecond);

void BM_ProjectSealCheck(benchmark::State& state) {
    const project::Project p = fifty_scenarios();
    // The second check runs only if the first holds, so the timing covers both only while the seal
    // matches.
    for (auto _ : state) benchmark::DoNotOptimize(seal_matches(p.seals.back(), p) && p.seals.back().document_intact());
}
BENCHMARK(BM_ProjectSealCheck)->Unit(benchmark::kMillisecond);

}  // namespace
