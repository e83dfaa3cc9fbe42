// Whether the answer on the sheet is up to date with the form, or shown as
// stored though this release calculates it otherwise or refuses it, in the
// top bar of the calculation view: a dot (a spinner while busy) and a text,
// which recalculate when pressed, or a separate "Calculate" while stale.
// Nothing shows before the first answer.

import { sentence_lower } from '../display/value_text';
import { current_language } from '../i18n/language';
import { render_message } from '../i18n/messages';
import type { AppStore } from '../state/app_store';
import { request_of } from '../state/calculation_form';
import { result_state } from '../state/calculation_run';
import { status_notice, stored_answer } from '../state/stored_answers';
import { power_words } from '../state/targets';
import { shortcut_text } from '../ui/shortcuts';
import { phase_label } from '../views/calculate/search_progress';

function percent_text(done: number, total: number): string {
  return new Intl.NumberFormat(current_language(), { style: 'percent', maximumFractionDigits: 0 }).format(done / total);
}

export function ResultStatus({ store }: { store: AppStore }) {
  const { form, calculation, project } = store.state;
  if (form.result === null) return null;
  const state = result_state(calculation, request_of(form), form.shown_request);
  const refused = state === 'stale' && calculation.refusal !== null && !calculation.refusal.missing;
  // An answer of a file or seal that this release calculates otherwise or
  // refuses, shown as stored while the form asks for its request.
  const stored = state === 'current' ? stored_answer(project.answered_otherwise, project.on_screen_id, form.result) : null;
  const progress = calculation.progress;
  let dot: preact.JSX.Element;
  let text: string;
  let title: string | undefined;
  if (state === 'busy') {
    dot = <span class="h-3 w-3 animate-spin rounded-full border-2 border-brand-100 border-t-brand-600" />;
    const shown =
      progress && progress.phase !== 'grid' && progress.total > 0
        ? {
            phase: sentence_lower(phase_label(progress.phase, power_words(form.schema, form.result)?.phrase ?? null)),
            percent: percent_text(progress.done, progress.total),
          }
        : null;
    // The answer on the sheet asked for again in the page's language, which
    // the message names in its own words.
    if (calculation.rewriting !== null) {
      text = shown
        ? render_message('calculate.rewriting.progress', 'Asking for the answer again in English: {phase}, {percent}', shown)
        : render_message('calculate.rewriting', 'Asking for the answer again in English…');
    } else {
      text = shown
        ? render_message('calculate.simulating', 'Simulating: {phase}, {percent}', shown)
        : render_message('calculate.busy', 'Calculating…');
    }
  } else if (refused) {
    dot = <span class="h-2 w-2 rounded-full bg-err-ink" />;
    text = render_message('calculate.refused', 'No answer for these values');
    title = render_message('calculate.refused.title', "No answer for these values: the sheet says why, in the engine's words.");
  } else if (state === 'stale') {
    dot = <span class="h-2 w-2 rounded-full bg-warn-ink" />;
    text = render_message('results.status.stale', 'Not up to date with the form');
    title = render_message('calculate.stale', 'The result below is from the last calculation, not from the values now entered.');
  } else if (stored) {
    dot = <span class="h-2 w-2 rounded-full bg-warn-ink" />;
    text = status_notice(stored);
  } else {
    dot = <span class="h-2 w-2 rounded-full bg-ok-dot" />;
    text = render_message('results.status.current', 'Up to date with the form');
  }
  const live = state === 'current' && calculation.live && (
    <span class="hidden text-muted min-[1320px]:inline">
      {' · '}
      {render_message('results.status.live', 'recalculates as you type')}
    </span>
  );
  const content = (
    <>
      {dot}
      <span class={refused ? 'text-err-ink' : state === 'stale' || stored ? 'text-warn-ink' : ''}>{text}</span>
      {live}
    </>
  );
  if (state === 'stale' && !refused) {
    return (
      <div class="flex items-center gap-2 text-[12.5px]" data-testid="result-status" data-state={state}>
        <span class="flex items-center gap-2" title={title}>
          {content}
        </span>
        <button type="button" class="btn-primary h-7" onClick={() => store.flow.calculate()}>
          {render_message('calculate.go', 'Calculate')}
        </button>
      </div>
    );
  }
  return (
    <button
      type="button"
      class="btn-ghost text-[12.5px]"
      aria-label={render_message('results.recalculate', 'Recalculate')}
      title={title ?? render_message('results.recalculate.title', 'Recalculate ({shortcut})', { shortcut: shortcut_text({ key: '↩' }) })}
      disabled={state === 'busy'}
      data-testid="result-status"
      data-state={refused ? 'refused' : stored ? 'stored' : state}
      onClick={() => store.flow.calculate()}
    >
      {content}
    </button>
  );
}
