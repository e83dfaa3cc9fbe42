#pragma once
// Typesetting Typst markup into PDF bytes or SVG pages, in a closed world:
// the markup is the file "report.typ", the optional figure the file
// "curve.svg", the fonts the seventeen the compiler embeds (Libertinus
// Serif, New Computer Modern and its Math, DejaVu Sans Mono), no system font,
// no other file and no date. Compilations from several threads take turns on
// the one typesetter process.

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/contract/progress_hooks.hpp"
#include "report/report_format.hpp"

namespace sorvelt::report::world {

// The PDF of the markup. A failure's detail is the compiler's first error
// ("unknown Typst error" when it names none), the PDF writer's first error
// ("unknown PDF export error"), or why the typesetter could not answer.
// cancelled, when set, is asked while the typesetter works; once it answers
// true the typesetter is stopped and the compilation fails.
std::expected<std::string, ReportError> compile_pdf(std::string_view markup,
                                                    const std::optional<std::string>& figure,
                                                    const CancelCheck& cancelled = {});

// One standalone SVG document per page, in page order; failures as above.
std::expected<std::vector<std::string>, ReportError> compile_svg(
    std::string_view markup, const std::optional<std::string>& figure);

}  // namespace sorvelt::report::world
