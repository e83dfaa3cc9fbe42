#include "apps/desktop/shell/command_table.hpp"

#include <array>

#include "apps/desktop/shell/commands/bodies.hpp"

namespace sorvelt::shell {
namespace {

using namespace commands;

constexpr Command main_thread(std::string_view name,
                              Answer (*body)(const Context&, const Arguments&)) {
    return Command{name, body, nullptr};
}
constexpr Command as_task(std::string_view name,
                          void (*body)(const Context&, const Arguments&, Reply)) {
    return Command{name, nullptr, body};
}

// In the order of the front end's command interface; a task's work runs on
// the pool for blocking work (after the save dialog, for the two exports)
// or within the task itself (after its file dialog where it has one). The
// commands that save, open or export a file and the report preview answer
// that they are not available until their bodies are built.
constexpr std::array<Command, 31> table = {
    main_thread("modules", modules),
    main_thread("catalogue", catalogue),
    main_thread("navigator_questions", navigator_questions),
    main_thread("navigator_resolve", navigator_resolve),
    main_thread("effective_schema", effective_schema),
    main_thread("derived_values", derived_values),
    as_task("compute", compute),            // pool
    as_task("design_curve", design_curve),  // pool
    as_task("design_grid", design_grid),    // pool
    main_thread("cancel_compute", cancel_compute),
    as_task("run_scenarios", run_scenarios),                // pool
    as_task("method_validation", method_validation),        // pool
    as_task("export_validation_report", unavailable_task),  // pool
    as_task("export_report", unavailable_task),             // pool
    as_task("preview_report", unavailable_task),            // pool
    main_thread("reproducible_call", reproducible_call),
    main_thread("seal_status", seal_status),
    main_thread("seal_project", seal_project),
    as_task("save_project", unavailable_task),     // within the task
    as_task("save_project_to", unavailable_task),  // within the task
    as_task("open_project", unavailable_task),     // within the task
    as_task("autosave", autosave),                 // pool
    as_task("recover", recover),                   // pool
    main_thread("recovery_status", recovery_status),
    main_thread("discard_recovery", discard_recovery),
    main_thread("set_unsaved", set_unsaved),
    main_thread("set_language", set_language),
    main_thread("menu_state", menu_state),
    main_thread("menu_events", menu_events),
    main_thread("engine_version", engine_version),
    main_thread("acknowledgements", acknowledgements),
};

}  // namespace

const Command* find_command(std::string_view name) {
    for (const Command& command : table) {
        if (command.name == name) return &command;
    }
    return nullptr;
}

}  // namespace sorvelt::shell
