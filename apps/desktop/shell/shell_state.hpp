#pragma once
// The shell's process-wide values. The program makes one ShellState and
// hands it to its command handler for the life of the process; each value
// has a guard of its own and none is held with another. The unsaved-work
// flag is the process's own, whatever the state. The shell keeps no
// copy of the project and no per-call state besides these.

#include <atomic>

#include "apps/desktop/project/unsaved.hpp"
#include "apps/desktop/shell/fixed_answers.hpp"
#include "apps/desktop/shell/jobs.hpp"
#include "apps/desktop/shell/language.hpp"
#include "apps/desktop/shell/menu_channel.hpp"
#include "apps/desktop/shell/reports/method_evidence.hpp"
#include "apps/desktop/shell/reports/preview_lane.hpp"
#include "apps/desktop/shell/reports/validation_records.hpp"
#include "project/text_bounds.hpp"

namespace sorvelt::shell {

struct ShellState {
    // The interface language, English at start.
    InterfaceLanguage language;
    // The open project has unsaved changes: set by set_unsaved, cleared by a
    // successful save and by discarding in the unsaved-changes prompts;
    // sequentially consistent loads and stores. The process's one flag,
    // which the recovery writer reads under its lock.
    std::atomic<bool>& unsaved = unsaved::DIRTY;
    // A question before unsaved work is given up is on the screen: a further
    // close, quit or new-project request waits for its answer instead of
    // putting up a second one.
    std::atomic<bool> asking_before_discarding{false};
    // The running background computations.
    jobs::Table jobs;
    // The last menu state and the menu channel.
    menu_channel::Store menu;
    // The validation counts of each method the report preview has shown.
    EvidenceCache evidence;
    // Each method's latest run of its published examples, per language.
    ValidationRecords validations;
    // The report previews, drawn one at a time.
    PreviewLane previews;
    // The answers of the commands that read what does not change while the
    // program runs, per language.
    FixedAnswers fixed;
    // The texts over their bounds that the project files and recovery copies
    // opened since the start held, which a save writes back as they were.
    project::LongTextsRead long_texts_read;
};

}  // namespace sorvelt::shell
