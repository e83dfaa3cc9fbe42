/*
 * Runs the facade's validation under a progress line, then writes the report and turns the
 * presence of failures into the exit status.
 */
#include "apps/desktop/commands/validate.hpp"

#include <cstdint>

#include "apps/desktop/commands/progress_line.hpp"
#include "apps/desktop/commands/validation_text.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::shell {

int validate(const Ulvarn& facade, std::ostream& out, std::FILE* terminal) {
    const auto methods = static_cast<std::int64_t>(facade.methods().size());
    // Declared outside the block to outlive the progress line, whose life ends before the report
    // is written, so the two do not overlap on a shared terminal.
    ValidationRun run;
    {
        const ProgressLine line(terminal, [methods](long seconds) {
            return i18n::render(
                "shell.validate.progress",
                "Validating the published examples of {count} method{count||s}… {seconds} s",
                {{"count", i18n::Arg::integer(methods)}, {"seconds", i18n::Arg::integer(seconds)}});
        });
        run = facade.validation_run();
    }
    out << validation_text(run);
    out.flush();
    return run.failures().empty() ? 0 : 1;
}

}  // namespace sorvelt::shell
