/*
 * Turns a report's input and options into a finished file or preview pages. Both functions first
 * build the same list of blocks, so the formats share their content and differ in the writer that
 * takes it. PDF and preview go through Typst markup and the typesetter, and an error from a writer
 * is passed on unchanged.
 */
#include "report/render.hpp"

#include "core/i18n/render.hpp"
#include "report/docx.hpp"
#include "report/markdown.hpp"
#include "report/sections.hpp"
#include "report/typesetting.hpp"
#include "report/typst_source.hpp"

namespace sorvelt::report {

std::expected<Rendered, ReportError> render(const ReportInput& input, const ReportOptions& options,
                                            ReportFormat format) {
    const std::vector<Block> blocks = sections::document(input, options);
    switch (format) {
        case ReportFormat::pdf: {
            const typst_source::Markup markup = typst_source::source(blocks);
            auto pdf = world::compile_pdf(markup.text, markup.figure);
            if (!pdf) return std::unexpected(pdf.error());
            return Rendered{std::move(*pdf), std::nullopt};
        }
        case ReportFormat::docx: {
            auto package = docx::render(blocks, input.title);
            if (!package) return std::unexpected(package.error());
            return Rendered{std::move(*package), std::nullopt};
        }
        case ReportFormat::markdown:
            break;
    }
    // Markdown is handled after the switch. Its SVG travels beside the text, whereas the other two
    // formats return no separate figure.
    Rendered out{markdown::document(blocks, options.figure_file), std::nullopt};
    if (options.figure_file) {
        // The first figure's SVG is the one returned, as there is a single file name to link to.
        for (const Block& b : blocks) {
            if (const auto* f = std::get_if<block::Figure>(&b)) {
                out.figure = f->svg;
                break;
            }
        }
    }
    return out;
}

std::expected<std::vector<std::string>, ReportError> preview_svg(const ReportInput& input,
                                                                 const ReportOptions& options) {
    const typst_source::Markup markup = typst_source::source(sections::document(input, options));
    // Checked before the typesetter is started. It counts the bytes of the markup, not of the
    // figure, and a markup of exactly the limit still passes.
    if (markup.text.size() > max_preview_markup) {
        return std::unexpected(ReportError{i18n::render(
            "report.error.preview-too-long",
            "the report is too long for the preview, which lays out at most {limit} bytes of text; "
            "export it to "
            "read it whole",
            {{"limit", i18n::Arg::integer(static_cast<std::int64_t>(max_preview_markup))}})});
    }
    return world::compile_svg(markup.text, markup.figure);
}

}  // namespace sorvelt::report
