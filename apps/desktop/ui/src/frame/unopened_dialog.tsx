// What the page says when a project file chosen in the open dialog does not
// open: which file, why in plain words (damaged or incomplete, from a newer
// version, or not readable), the program's own words beneath, and that the
// project on screen was left as it was. Escape or the one button closes it.

import { useLayoutEffect, useRef } from 'preact/hooks';
import { render_message, render_message_with_elements } from '../i18n/messages';
import type { UnopenedProject } from '../records/records';
import type { AppStore } from '../state/app_store';
import { AlertDialog } from '../ui/alert_dialog';
import { shown_line, shown_name } from '../state/project_model';

function cause_text(cause: UnopenedProject['cause']): string {
  switch (cause) {
    case 'damaged':
      return render_message(
        'project.not-opened.damaged',
        'The file is damaged or incomplete: it does not hold a whole project as Ulvarn saves one.',
      );
    case 'newer':
      return render_message(
        'project.not-opened.newer',
        'The file was saved by a newer version of Ulvarn; update the application to open it.',
      );
    case 'unreadable':
      return render_message('project.not-opened.unreadable', 'The file could not be read.');
  }
}

export function UnopenedDialog({ store, unopened }: { store: AppStore; unopened: UnopenedProject }) {
  const ok = useRef<HTMLButtonElement>(null);
  useLayoutEffect(() => ok.current?.focus(), []);
  const project = shown_line(shown_name(store.state.project.name, store.state.language));
  const close = () => store.dismiss_unopened();
  return (
    <AlertDialog id="unopened" testid="unopened-project" on_escape={close}>
      <h2 id="unopened-title" class="text-[16px] font-semibold [overflow-wrap:anywhere]">
        {render_message('project.not-opened.title', '{file} was not opened', { file: unopened.file })}
      </h2>
      <div id="unopened-body">
        <p class="mt-2 text-[13.5px] leading-relaxed text-ink-soft">{cause_text(unopened.cause)}</p>
        <p class="mt-2 text-[13.5px] leading-relaxed text-ink-soft">
          {render_message_with_elements(
            'project.not-opened.unchanged',
            'Nothing was changed: {project} is still open, as it was.',
            { project: <strong class="font-semibold">{project}</strong> },
          )}
        </p>
      </div>
      <p class="selectable mt-3 text-[12.5px] text-muted [overflow-wrap:anywhere]" data-testid="unopened-detail">
        {render_message('project.not-opened.detail', 'Details: {detail}', { detail: unopened.detail })}
      </p>
      <div class="mt-5 flex justify-end">
        <button ref={ok} type="button" class="btn-primary" onClick={close}>
          {render_message('project.not-opened.close', 'Close')}
        </button>
      </div>
    </AlertDialog>
  );
}
