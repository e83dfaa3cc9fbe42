// The message service: loading the French catalogue and rendering messages.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/i18n/catalogue.hpp"
#include "core/i18n/embedded_catalogue.hpp"
#include "core/i18n/render.hpp"

namespace {

using sorvelt::i18n::Arg;

// A catalogue of the full size the program is expected to carry: about 12,400
// messages and 3.9 MB, with the comment lines of every entry, a few multi-line
// values and selects.
std::string full_size_catalogue() {
    std::string text = "# header\n# header\n# header\n";
    for (int i = 0; i < 12400; ++i) {
        // The running number keeps each id distinct, while the family number repeats every 190
        // entries: entry 195 becomes kernel--method-family-5--param--parameter_195--help.
        const std::string id = "kernel--method-family-" + std::to_string(i % 190) +
                               "--param--parameter_" + std::to_string(i) + "--help";
        text += "\n# en: 0123abcd reviewed: no\n# EN: The English text of message " +
                std::to_string(i) + " with a {value} and a {unit}.\n";
        // This test must come before the one for 20, since every multiple of 2000 is also a
        // multiple of 20 and would otherwise never become a select. Over 12,400 entries it gives 7
        // selects, 613 multi-line values and 11,780 single-line ones.
        if (i % 2000 == 0) {
            text += id + " = { $count ->\n    [one] un exemple\n   *[other] { $count } exemples\n}\n";
        } else if (i % 20 == 0) {
            text += id + " =\n    Première ligne d’un texte sur plusieurs lignes avec { $value }\n";
            text += "      et une ligne plus indentée, puis { $unit } et du texte pour la longueur.\n";
        } else {
            // The doubled backslash leaves the escape itself in the text, so the parser meets a
            // quoted literal to decode and not the narrow space character.
            text += id + " = Le texte français du message, avec une valeur { $value } exprimée en " +
                    "{ $unit }{\"\\u202F\"}; il est aussi long qu’une aide de paramètre.\n";
        }
    }
    return text;
}

void BM_ParseEmbeddedCatalogue(benchmark::State& state) {
    const std::string_view text = sorvelt::i18n::embedded_french_catalogue();
    // The parsed result is a temporary that dies within the iteration, so its destruction is timed
    // here, unlike in the full-size benchmark below.
    for (auto _ : state) benchmark::DoNotOptimize(sorvelt::i18n::parse_catalogue(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseEmbeddedCatalogue)->Unit(benchmark::kMicrosecond);

void BM_ParseFullSizeCatalogue(benchmark::State& state) {
    const std::string text = full_size_catalogue();
    state.counters["bytes"] = static_cast<double>(text.size());
    for (auto _ : state) {
        // Held by pointer so that the catalogue can be destroyed at a chosen moment, while the
        // clock is stopped.
        auto catalogue = std::make_unique<sorvelt::i18n::Catalogue>(sorvelt::i18n::parse_catalogue(text));
        benchmark::DoNotOptimize(catalogue.get());
        // The process keeps its catalogue: its destruction is not part of loading.
        state.PauseTiming();
        catalogue.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseFullSizeCatalogue)->Unit(benchmark::kMillisecond);

void BM_RenderEnglish(benchmark::State& state) {
    for (auto _ : state) {
        // The argument list is rebuilt on each pass, so the time covers making the four arguments
        // as well as rendering.
        benchmark::DoNotOptimize(sorvelt::i18n::render(
            "core.solver.no-sign-change",
            "no sign change over the search bracket [{a}, {b}] (f = {fa} and {fb})",
            {{"a", Arg::real(0.5)}, {"b", Arg::real(1024.25)}, {"fa", Arg::real(-0.1)},
             {"fb", Arg::real(-0.2)}}));
    }
}
BENCHMARK(BM_RenderEnglish);

void BM_RenderFrench(benchmark::State& state) {
    // The result needs a name: a discarded temporary would be destroyed at the end of this
    // statement, before the loop starts.
    auto french = sorvelt::i18n::scope(sorvelt::i18n::Lang::Fr);
    for (auto _ : state) {
        // Same id, text and arguments as the English benchmark, so the two times can be compared
        // directly.
        benchmark::DoNotOptimize(sorvelt::i18n::render(
            "core.solver.no-sign-change",
            "no sign change over the search bracket [{a}, {b}] (f = {fa} and {fb})",
            {{"a", Arg::real(0.5)}, {"b", Arg::real(1024.25)}, {"fa", Arg::real(-0.1)},
             {"fb", Arg::real(-0.2)}}));
    }
}
BENCHMARK(BM_RenderFrench);

}  // namespace
