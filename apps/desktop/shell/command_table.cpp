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
constexpr Command on_pool(std::string_view name, Answer (*body)(const Context&, const Arguments&)) {
    return Command{name, nullptr, nullptr, body};
}

// In the order of the front end's command interface; a task's work runs on
// the pool for blocking work, after its dialog where it has one (the save
// dialog of the two exports and of save_project, the unsaved-changes
// question and the open dialog of open_project). The commands that are sent
// the whole project to check or write it run on the pool from the reading
// of their arguments on: the 12 MB a project at the limits of its file
// sends take 70 ms to read and 2 to 5 ms more to become the shell's
// records, and twenty seals asked side by side held the main thread's
// quick commands for seconds.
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
    as_task("export_validation_report", export_validation_report),  // pool
    as_task("export_report", export_report),                        // pool
    as_task("preview_report", preview_report),                      // pool, one at a time
    main_thread("reproducible_call", reproducible_call),
    main_thread("seal_status", seal_status),
    on_pool("seal_project", seal_project),
    as_task("save_project", save_project),  // pool
    on_pool("save_project_to", save_project_to),
    as_task("open_project", open_project),  // pool
    on_pool("autosave", autosave),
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
