// Parameter schemas: the expert-vocabulary lookup that runs for every
// parameter of every assembled schema, the localisation of a schema, and the
// compact form of a parameter that every effective_schema answer writes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/values/expert_vocabulary.hpp"
#include "core/values/localize_schema.hpp"
#include "core/values/param_spec.hpp"

namespace {

using namespace sorvelt;

// Held as strings, so the timed loop doesn't pay for building them from literals.
const std::vector<std::string> ids = {
    "alpha",           "sd",        "sd_within", "participants_per_arm", "icc", "hazard_ratio",
    "mean_difference", "p_control", "visits",    "no_such_parameter_id"};

void BM_ExpertVocabularyLookup(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& id : ids)
            benchmark::DoNotOptimize(expert_vocabulary(id));
    }
    // One iteration looks up all ten ids, so items per second count single lookups, not passes
    // over the list.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(ids.size()));
}
BENCHMARK(BM_ExpertVocabularyLookup);

// The parameters differ only in their ids, p0 to p19; label, help, bounds and typical range are
// the same.
ParameterSchema twenty_parameters() {
    ParameterSchema schema;
    for (int i = 0; i < 20; ++i) {
        schema.params.push_back(ParamSpec::real("p" + std::to_string(i), "Parameter label",
                                                "A help text of some length.",
                                                Dimension::probability,
                                                Bounds{0.0, 1.0, true, true})
                                    .with_typical("A note on the usual values.", 0.1, 0.3));
    }
    return schema;
}

void BM_LocalizeSchemaFrench(benchmark::State& state) {
    // The named variable keeps French in force until the function returns; an unnamed temporary
    // would end with its own statement.
    auto french = i18n::scope(i18n::Lang::Fr);
    const ParameterSchema english = twenty_parameters();
    for (auto _ : state) {
        // localize_schema changes the schema in place, so each iteration starts from a fresh
        // English copy. The time reported therefore includes copying twenty parameters.
        ParameterSchema schema = english;
        i18n::localize_schema("kernel.bench", schema);
        benchmark::DoNotOptimize(schema);
    }
}
BENCHMARK(BM_LocalizeSchemaFrench);

void BM_ParamSpecCompact(benchmark::State& state) {
    // The spec is copied out because the schema is a temporary that dies at the end of this
    // statement; a reference to its first parameter would dangle.
    const ParamSpec spec = twenty_parameters().params.front();
    for (auto _ : state)
        benchmark::DoNotOptimize(json::to_compact(spec));
}
BENCHMARK(BM_ParamSpecCompact);

}  // namespace
