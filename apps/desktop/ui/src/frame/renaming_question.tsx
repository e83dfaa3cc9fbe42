// The question before a save writes under new ids scenarios that the newest
// seal froze under ids no project file can hold: saved, the plan no longer
// matches that seal. Escape leaves the project unsaved.

import { useLayoutEffect, useRef } from 'preact/hooks';
import { render_message } from '../i18n/messages';
import type { AppStore } from '../state/app_store';
import { shown_line } from '../state/project_model';
import { type RenamedId, shown_id } from '../state/scenario_ids';
import { AlertDialog } from '../ui/alert_dialog';

export function RenamingQuestion({ store, renamed }: { store: AppStore; renamed: RenamedId[] }) {
  const cancel = useRef<HTMLButtonElement>(null);
  useLayoutEffect(() => cancel.current?.focus(), []);
  return (
    <AlertDialog id="renaming" testid="renaming-question" on_escape={() => store.answer_renaming(false)}>
      <h2 id="renaming-title" class="text-[16px] font-semibold">
        {render_message('project.new-ids.title', 'Save under new scenario ids?')}
      </h2>
      <div id="renaming-body">
        <p class="mt-2 text-[13.5px] leading-relaxed text-ink-soft">
          {render_message(
            'project.new-ids.body',
            'The seal of the plan holds scenario ids that a project file cannot hold. Saving writes these scenarios under new ids, so the plan will no longer match that seal; seal the plan again once it is saved.',
          )}
        </p>
        <ul class="mt-2 flex flex-col gap-1 text-[13px] text-ink-soft" data-testid="renaming-list">
          {renamed.map((r) => (
            <li key={r.to} class="[overflow-wrap:anywhere]">
              {render_message('project.new-ids.item', '{name}: “{from}” becomes “{to}”', {
                name: shown_line(r.name),
                from: shown_line(shown_id(r.from)),
                to: r.to,
              })}
            </li>
          ))}
        </ul>
      </div>
      <div class="mt-5 flex flex-wrap justify-end gap-2">
        <button ref={cancel} type="button" class="btn" onClick={() => store.answer_renaming(false)}>
          {render_message('common.cancel', 'Cancel')}
        </button>
        <button type="button" class="btn-primary" onClick={() => store.answer_renaming(true)} data-testid="renaming-save">
          {render_message('project.new-ids.save', 'Save under new ids')}
        </button>
      </div>
    </AlertDialog>
  );
}
