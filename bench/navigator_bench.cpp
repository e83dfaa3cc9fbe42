// What a navigator request costs: the routing table is parsed (and
// translated) afresh for every request, so its parse is the floor of every
// answer. Measured: the parse of the shipped TOML text alone, in runs on the
// worker pool and in one piece, the parse and translation in English and in
// French, the report's description of a path, and whole resolutions through
// the catalogue facade.
#include <benchmark/benchmark.h>

#include "core/i18n/lang.hpp"
#include <limits>

#include "bench/catalogue.hpp"
#include "core/navigator/requests.hpp"
#include "core/navigator/routing_table_read.hpp"
#include "core/navigator/shipped_table_text.hpp"

namespace {

using namespace sorvelt;
using bench::facade;

void BM_ParseShippedTable(benchmark::State& state) {
    std::size_t routes = 0;
    for (auto _ : state) {
        const auto table = RoutingTable::parse(navigator::shipped_table_text());
        routes = table ? table->routes.size() : 0;
        benchmark::DoNotOptimize(routes);
    }
    state.counters["routes"] = static_cast<double>(routes);
    state.counters["bytes"] = static_cast<double>(navigator::shipped_table_text().size());
}
BENCHMARK(BM_ParseShippedTable)->Unit(benchmark::kMillisecond);

// The same text read in one piece on one thread, for comparison.
void BM_ParseShippedTableInOnePiece(benchmark::State& state) {
    for (auto _ : state) {
        const auto table = navigator::read_routing_table(navigator::shipped_table_text(),
                                                         std::numeric_limits<std::size_t>::max());
        benchmark::DoNotOptimize(table.has_value());
    }
}
BENCHMARK(BM_ParseShippedTableInOnePiece)->Unit(benchmark::kMillisecond);

void BM_ShippedTable(benchmark::State& state, i18n::Lang lang) {
    const auto in_language = i18n::scope(lang);
    for (auto _ : state) {
        const RoutingTable table = RoutingTable::shipped();
        benchmark::DoNotOptimize(table.version);
    }
}
BENCHMARK_CAPTURE(BM_ShippedTable, english, i18n::Lang::En)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShippedTable, french, i18n::Lang::Fr)->Unit(benchmark::kMillisecond);

void BM_DescribePath(benchmark::State& state) {
    const RoutingTable table = RoutingTable::shipped();
    const Answers answers{"measurement", "two_parallel", "non_inferior", "a_priori_power",
                          {"dropout", "interim_look"}};
    for (auto _ : state) {
        const auto rows = table.describe(answers);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_DescribePath)->Unit(benchmark::kMicrosecond);

// A whole navigator_resolve request: parse, translate, resolve.
void BM_NavigatorResolve(benchmark::State& state, Answers answers, i18n::Lang lang) {
    const auto in_language = i18n::scope(lang);
    for (auto _ : state) {
        const auto resolution = navigator::resolve(facade(), answers);
        benchmark::DoNotOptimize(resolution.has_value());
    }
}
BENCHMARK_CAPTURE(BM_NavigatorResolve, plain_pair_english,
                  Answers{"measurement", "two_parallel", std::nullopt, std::nullopt, {}},
                  i18n::Lang::En)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NavigatorResolve, plain_pair_french,
                  Answers{"measurement", "two_parallel", std::nullopt, std::nullopt, {}},
                  i18n::Lang::Fr)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NavigatorResolve, unrouted_pair_english,
                  Answers{"categorical", "dose_escalation", std::nullopt, std::nullopt, {}},
                  i18n::Lang::En)
    ->Unit(benchmark::kMillisecond);

// Resolution alone, on a table already loaded.
void BM_ResolveOnLoadedTable(benchmark::State& state) {
    const RoutingTable table = RoutingTable::shipped();
    const Answers answers{"measurement", "two_parallel", "non_inferior", std::nullopt, {"dropout"}};
    for (auto _ : state) {
        const auto resolution = table.resolve(answers, facade());
        benchmark::DoNotOptimize(resolution.has_value());
    }
}
BENCHMARK(BM_ResolveOnLoadedTable)->Unit(benchmark::kMicrosecond);

}  // namespace
