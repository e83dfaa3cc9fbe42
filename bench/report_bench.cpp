// A one-page report from its request to PDF bytes, with the typesetter warm:
// the section builder, the Typst markup and the compilation by the worker.
// Also the Word document (with its PNG figure) and the Markdown text.

#include <benchmark/benchmark.h>

#include "report/render.hpp"

namespace sorvelt::report {
namespace {

ReportInput one_page() {
    ReportInput in;
    in.title = "PRESSURE trial";
    in.method_title = "Two-sample t test (pooled variance)";
    in.maturity_label = "Validated";
    in.narrative = "A two-arm trial requires 64 participants per arm to detect a difference of 5 mmHg "
                   "with 80% power at a two-sided 5% level, assuming a standard deviation of 10 mmHg.";
    in.headline = {{"Sample size per group", "64"}, {"Total", "128"}};
    in.references = {"Vezazez SA. Sample sizes for clinical trials with Normal data. Stat Med. "
                     "2004;23(12):1921-1986."};
    in.reproducibility = {{"Engine", "2.0.1"}};
    in.generated = "2026-10-01";
    DesignCurve c;
    c.axis_label = "Sample size per group (n)";
    for (int n = 10; n <= 120; n += 10)
        c.points.push_back(*CurvePoint::make(n, 1 - 1.0 / (1 + n / 16.0)));
    c.operating = *CurvePoint::make(64, 0.8);
    c.target_value = 0.8;
    in.curve = c;
    return in;
}

void render_as(benchmark::State& state, ReportFormat format) {
    const ReportInput input = one_page();
    const ReportOptions options;
    if (!render(input, options, format)) state.SkipWithError("the report does not render");
    for (auto _ : state) {
        auto rendered = render(input, options, format);
        benchmark::DoNotOptimize(rendered);
    }
}

void BM_OnePageReportToPdf(benchmark::State& state) {
    render_as(state, ReportFormat::pdf);
}
BENCHMARK(BM_OnePageReportToPdf)->Unit(benchmark::kMillisecond);

void BM_OnePageReportToWord(benchmark::State& state) {
    render_as(state, ReportFormat::docx);
}
BENCHMARK(BM_OnePageReportToWord)->Unit(benchmark::kMillisecond);

void BM_OnePageReportToMarkdown(benchmark::State& state) {
    render_as(state, ReportFormat::markdown);
}
BENCHMARK(BM_OnePageReportToMarkdown)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sorvelt::report
