// What the page says when the plan was not sealed, as it says that a file
// did not open: the program's reason as a sentence (which limit of a project
// file one more seal would pass and what would make room, or why the project
// cannot be saved as it stands), and that nothing was changed. Escape or the
// one button closes it.

import { useLayoutEffect, useRef } from 'preact/hooks';
import { sentence_form } from '../display/value_text';
import { render_message, render_message_with_elements } from '../i18n/messages';
import type { UnsealedPlan } from '../records/records';
import type { AppStore } from '../state/app_store';
import { shown_line, shown_name } from '../state/project_model';
import { AlertDialog } from '../ui/alert_dialog';

export function UnsealedDialog({ store, unsealed }: { store: AppStore; unsealed: UnsealedPlan }) {
  const ok = useRef<HTMLButtonElement>(null);
  useLayoutEffect(() => ok.current?.focus(), []);
  const project = shown_line(shown_name(store.state.project.name, store.state.language));
  const close = () => store.dismiss_unsealed();
  return (
    <AlertDialog id="unsealed" testid="unsealed-plan" on_escape={close}>
      <h2 id="unsealed-title" class="text-[16px] font-semibold">
        {render_message('seal.refused.title', 'The plan was not sealed')}
      </h2>
      <div id="unsealed-body">
        <p
          class="selectable mt-2 text-[13.5px] leading-relaxed text-ink-soft [overflow-wrap:anywhere]"
          data-testid="unsealed-reason"
        >
          {sentence_form(unsealed.reason)}
        </p>
        <p class="mt-2 text-[13.5px] leading-relaxed text-ink-soft">
          {render_message_with_elements(
            'seal.refused.unchanged',
            'Nothing was changed: no seal was added to {project}.',
            { project: <strong class="font-semibold">{project}</strong> },
          )}
        </p>
      </div>
      <div class="mt-5 flex justify-end">
        <button ref={ok} type="button" class="btn-primary" onClick={close}>
          {render_message('seal.refused.close', 'Close')}
        </button>
      </div>
    </AlertDialog>
  );
}
