// The question when a method is chosen while the scenario on screen holds
// work that opening it in place would replace (a scenario the newest seal
// froze, inputs the user entered): open it as a new scenario, which keeps that work, replace
// the scenario, or leave things as they are. Escape leaves them.

import { useLayoutEffect, useRef } from 'preact/hooks';
import { render_message, render_message_with_elements } from '../i18n/messages';
import type { PendingOpening } from '../state/app_state';
import type { AppStore } from '../state/app_store';
import { shown_line } from '../state/project_model';
import { AlertDialog } from '../ui/alert_dialog';

export function OpeningQuestion({ store, opening }: { store: AppStore; opening: PendingOpening }) {
  const keep = useRef<HTMLButtonElement>(null);
  useLayoutEffect(() => keep.current?.focus(), []);
  const { catalogue, project } = store.state;
  const method = catalogue.find((m) => m.id === opening.method_id)?.title ?? opening.method_id;
  const scenario = shown_line(project.scenarios.find((s) => s.id === project.on_screen_id)?.name ?? '');
  const elements = {
    method: <strong class="font-semibold">{method}</strong>,
    scenario: <strong class="font-semibold">{scenario}</strong>,
  };
  // The scenario stays "as it was sealed" only while the plan still is, as
  // the check of the newest seal says.
  const status = store.state.seal_status;
  const as_sealed =
    opening.reason === 'sealed' && status?.digest === project.seals.at(-1)?.digest && status?.unchanged === true;
  const body =
    opening.reason === 'sealed'
      ? as_sealed
        ? render_message_with_elements(
            'scenarios.open-method.body.sealed',
            '{scenario} belongs to the sealed plan. Opening {method} in its place would replace its method and inputs as they were sealed.',
            elements,
          )
        : render_message_with_elements(
            'scenarios.open-method.body.sealed-changed',
            '{scenario} belongs to the sealed plan, which has changed since it was sealed. Opening {method} in its place would replace its method and inputs.',
            elements,
          )
      : render_message_with_elements(
          'scenarios.open-method.body.edited',
          'Opening {method} in place of {scenario} would replace the method and the inputs entered there.',
          elements,
        );
  const answer = (choice: 'new-scenario' | 'replace' | 'cancel') => store.answer_opening(choice);
  return (
    <AlertDialog id="opening" testid="opening-question" on_escape={() => answer('cancel')}>
      <h2 id="opening-title" class="text-[16px] font-semibold">
        {render_message('scenarios.open-method.title', 'Keep {scenario}?', { scenario })}
      </h2>
      <p id="opening-body" class="mt-2 text-[13.5px] leading-relaxed text-ink-soft">
        {body}
      </p>
      <p class="mt-2 text-[13px] text-muted">
        {as_sealed
          ? render_message(
              'scenarios.open-method.explained.sealed',
              'As a new scenario, {method} opens beside it and {scenario} stays as it was sealed; the plan then holds one scenario more, so seal it again once it is settled.',
              { method, scenario },
            )
          : opening.reason === 'sealed'
            ? render_message(
                'scenarios.open-method.explained.sealed-changed',
                'As a new scenario, {method} opens beside it and {scenario} stays as it is now; the plan then holds one scenario more, so seal it again once it is settled.',
                { method, scenario },
              )
            : render_message(
                'scenarios.open-method.explained',
                'As a new scenario, {method} opens beside it and {scenario} stays as it is.',
                { method, scenario },
              )}
      </p>
      <div class="mt-5 flex flex-wrap justify-end gap-2">
        <button type="button" class="btn" onClick={() => answer('cancel')}>
          {render_message('common.cancel', 'Cancel')}
        </button>
        <button type="button" class="btn" onClick={() => answer('replace')} data-testid="opening-replace">
          {render_message('scenarios.open-method.replace', 'Replace {scenario}', { scenario })}
        </button>
        <button ref={keep} type="button" class="btn-primary" onClick={() => answer('new-scenario')} data-testid="opening-new">
          {render_message('scenarios.open-method.new-scenario', 'Open as a new scenario')}
        </button>
      </div>
    </AlertDialog>
  );
}
