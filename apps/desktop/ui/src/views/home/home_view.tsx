// The home view: the Design Navigator's plain questions about the study,
// one answer per key press, and, once the first two are answered, the
// method it recommends (with why, what the protocol carries and the
// alternatives) or its reasoned refusal with what the catalogue offers
// instead.

import { Fragment } from 'preact';
import { useEffect, useRef, useState } from 'preact/hooks';
import { type CommandError, parse_command_error } from '../../bridge/errors';
import type { InferenceTarget } from '../../records/records';
import { split_aside, upper_first } from '../../display/titles';
import { sentence_lower } from '../../display/value_text';
import { render_message, render_message_with_elements } from '../../i18n/messages';
import { format_count } from '../../i18n/numbers';
import type { AppStore } from '../../state/app_store';
import {
  type NavigatorAnswers,
  type NavigatorQuestion,
  type Recommendation,
  type Resolution,
  choose,
  chosen,
  current_step,
  first_two_answered,
  is_answered,
  is_required,
  may_leave,
  plain_recommendation,
} from '../../state/navigator_answers';
import { Icon } from '../../ui/icons';
import { MaturityChip } from '../../ui/maturity_chip';
import { shortcut_text } from '../../ui/shortcuts';

export const ADVANCE_MS = 180;

function step_name(question: NavigatorQuestion, index: number): string {
  switch (question.id) {
    case 'outcome':
      return render_message('navigator.ui.step.outcome', 'Outcome');
    case 'comparison':
      return render_message('navigator.ui.step.comparison', 'Comparison');
    case 'claim':
      return render_message('navigator.ui.step.claim', 'Claim');
    case 'justification':
      return render_message('navigator.ui.step.justification', 'Justification');
    case 'modifiers':
      return render_message('navigator.ui.step.modifiers', 'Anything else');
    default:
      return render_message('navigator.ui.step.other', 'Question {n}', { n: format_count(index + 1) });
  }
}

function target_phrase(target: InferenceTarget | undefined): string {
  switch (target) {
    case 'power':
      return render_message('navigator.ui.target.power', 'the power at the stated size');
    case 'detectable_effect':
      return render_message('navigator.ui.target.detectable-effect', 'the smallest effect the stated size detects');
    case 'precision':
      return render_message('navigator.ui.target.precision', 'the size that gives the confidence interval its width');
    case 'assurance':
      return render_message('navigator.ui.target.assurance', 'the assurance');
    case 'duration':
      return render_message('navigator.ui.target.duration', 'the study duration');
    default:
      return render_message('navigator.ui.target.sample-size', 'the sample size');
  }
}


// A key press that belongs to a field, or with Option held, is not the
// navigator's.
function typing(event: KeyboardEvent): boolean {
  const target = event.target instanceof HTMLElement ? event.target : null;
  if (event.altKey) return true;
  if (!target) return false;
  return (
    target instanceof HTMLInputElement ||
    target instanceof HTMLTextAreaElement ||
    target instanceof HTMLSelectElement ||
    target.isContentEditable
  );
}

function use_questions(store: AppStore): { questions: NavigatorQuestion[]; error: string | null } {
  const language = store.state.confirmed_language;
  const [questions, setQuestions] = useState<NavigatorQuestion[]>([]);
  const [error, setError] = useState<string | null>(null);
  useEffect(() => {
    if (language === null) return;
    let alive = true;
    store.api
      .navigatorQuestions()
      .then((answer) => alive && (setQuestions(answer as NavigatorQuestion[]), setError(null)))
      .catch((e) => alive && setError(parse_command_error(e).message));
    return () => {
      alive = false;
    };
  }, [language]);
  return { questions, error };
}

function use_resolution(store: AppStore, answers: NavigatorAnswers): { resolution: Resolution | null; error: CommandError | null } {
  const [state, setState] = useState<{ key: string; resolution: Resolution | null; error: CommandError | null }>({
    key: '',
    resolution: null,
    error: null,
  });
  const ready = first_two_answered(answers);
  const key = JSON.stringify([answers, store.state.confirmed_language]);
  const latest = useRef(key);
  latest.current = key;
  useEffect(() => {
    if (!ready) return;
    store.api
      .navigatorResolve(answers)
      .then((resolution) => latest.current === key && setState({ key, resolution: resolution as Resolution, error: null }))
      .catch((e) => latest.current === key && setState({ key, resolution: null, error: parse_command_error(e) }));
  }, [key]);
  if (!ready) return { resolution: null, error: null };
  return { resolution: state.resolution, error: state.error };
}

function OptionButton({
  question,
  index,
  on,
  onChoose,
}: {
  question: NavigatorQuestion;
  index: number;
  on: boolean;
  onChoose(): void;
}) {
  const option = question.options[index];
  const digit = index < 9 ? String(index + 1) : null;
  return (
    <button
      type="button"
      role={question.multiple ? 'checkbox' : 'radio'}
      aria-checked={on}
      aria-keyshortcuts={digit ?? undefined}
      class={`flex items-start gap-3 rounded-xl border bg-raised p-3 text-left ${on ? 'border-brand-600 ring-[3px] ring-brand-50' : 'border-line hover:border-line-strong'}`}
      data-testid="navigator-option"
      data-option={option.id}
      onClick={onChoose}
    >
      <span
        class={`flex h-[26px] w-[26px] flex-none items-center justify-center rounded-md font-mono text-[12.5px] ${on ? 'bg-brand-600 text-white' : 'bg-surface-2 text-ink-soft'}`}
      >
        {digit ?? (on ? <Icon name="tick" size={13} /> : '')}
      </span>
      <span class="min-w-0 flex-1">
        <span class="block text-[14.5px] font-semibold">{option.label}</span>
        {option.detail && <span class="block text-[12.5px] text-ink-soft">{option.detail}</span>}
        {on && option.consequence && (
          <span class="mt-1.5 block rounded-md bg-surface-2 px-2 py-1 text-[12px] text-ink-soft">→ {option.consequence}</span>
        )}
      </span>
    </button>
  );
}

function RecommendationCard({
  store,
  recommendation,
  complete,
  onOpen,
}: {
  store: AppStore;
  recommendation: Recommendation;
  complete: boolean;
  onOpen(r: Recommendation): void;
}) {
  const row = store.state.catalogue.find((m) => m.id === recommendation.kernel_id);
  const { short, aside } = split_aside(recommendation.title);
  const modifiers = recommendation.modifiers ?? [];
  const titles = recommendation.modifier_titles ?? [];
  const chips = (
    <>
      {modifiers.map((id, i) => (
        <Fragment key={id}>
          <span class="chip chip-neutral">{titles[i] ?? id.replace(/_/g, ' ')}</span>{' '}
        </Fragment>
      ))}
    </>
  );
  const target = target_phrase(recommendation.target);
  // In French the participle agrees with one option or with several.
  const solves_for =
    modifiers.length === 1
      ? render_message_with_elements(
          'navigator.ui.solves-for.with',
          'Solves for {target} with {modifiers}switched on.',
          { modifiers: chips },
          { target },
        )
      : render_message_with_elements(
          'navigator.ui.solves-for.with-several',
          'Solves for {target} with {modifiers}switched on.',
          { modifiers: chips },
          { target },
        );
  return (
    <section class="card flex flex-col gap-3 p-5 shadow-sm" data-testid="navigator-recommendation" data-method={recommendation.kernel_id}>
      <header class="flex items-center justify-between gap-2">
        <p class="eyebrow">
          {complete
            ? render_message('navigator.ui.recommended', 'Recommended method')
            : render_message('navigator.ui.recommended.so-far', 'Recommended so far')}
        </p>
        {row && <MaturityChip maturity={String(row.maturity ?? '')} label={row.maturity_label} />}
      </header>
      <div>
        <h2 class="text-[18px] font-semibold leading-snug" title={recommendation.title}>
          {short}
        </h2>
        {(aside || recommendation.module_title) && (
          <p class="text-[12.5px] text-muted">{[aside, recommendation.module_title].filter(Boolean).join(' · ')}</p>
        )}
      </div>
      {recommendation.why && <p class="text-[13px] leading-relaxed text-ink-soft">{recommendation.why}</p>}
      {modifiers.length > 0 && (
        <p class="text-[13px]" data-testid="navigator-modifiers">
          {solves_for}
        </p>
      )}
      {(recommendation.notes ?? []).length > 0 && (
        <div class="flex flex-col gap-1.5">
          <p class="eyebrow">{render_message('navigator.ui.protocol-carries', 'What the protocol carries')}</p>
          <ul class="flex flex-col gap-1.5 text-[12.5px] text-ink-soft">
            {recommendation.notes!.map((note) => (
              <li key={note} class="flex gap-2">
                <span class="mt-0.5 flex-none text-brand-600">
                  <Icon name="tick" size={13} />
                </span>
                {note}
              </li>
            ))}
          </ul>
        </div>
      )}
      {(recommendation.alternatives ?? []).length > 0 && (
        <div class="flex flex-col gap-1">
          <p class="eyebrow" title={render_message('navigator.ui.alternatives.note', 'An alternative opens plain: switch on the options it takes yourself.')}>
            {render_message('navigator.ui.also-fits', 'Also fits')}
          </p>
          {recommendation.alternatives!.map((alternative) => (
            <button
              key={alternative.kernel_id}
              type="button"
              class="text-left text-[13px] text-brand-700 hover:underline"
              onClick={() => onOpen(plain_recommendation(alternative.kernel_id, alternative.title, recommendation.table_version))}
            >
              {split_aside(alternative.title).short}
            </button>
          ))}
        </div>
      )}
      <button
        type="button"
        class="btn-primary h-11 text-[14.5px]"
        title={render_message('navigator.ui.open', 'Open {method}', { method: recommendation.title })}
        data-testid="navigator-open"
        onClick={() => onOpen(recommendation)}
      >
        {render_message('navigator.ui.open-recommended', 'Open the recommended method')}
        <kbd class="ml-2 font-mono text-[11px] opacity-75">{shortcut_text({ key: '↵' })}</kbd>
      </button>
      {!complete && <p class="text-[12px] text-muted">{render_message('navigator.ui.refine', 'The last questions refine the options it opens with.')}</p>}
    </section>
  );
}

export function HomeView({ store }: { store: AppStore }) {
  const answers = store.state.navigator_answers;
  const { questions, error: questions_error } = use_questions(store);
  const { resolution, error } = use_resolution(store, answers);
  const [moved_to, setMovedTo] = useState<number | null>(null);
  const advance = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(() => () => void (advance.current && clearTimeout(advance.current)), []);
  const step = current_step(questions, answers, moved_to);
  const question = questions[step];
  const last = step === questions.length - 1;
  const complete = questions.length > 0 && questions.every((q) => is_answered(answers, q));
  const recommendation = resolution?.kind === 'recommendation' ? resolution : null;

  const open = (r: Recommendation) => store.open_recommendation(r, store.state.navigator_answers);
  const go = (to: number) => setMovedTo(Math.max(0, Math.min(questions.length - 1, to)));
  const pick = (index: number) => {
    if (!question || index >= question.options.length) return;
    const option = question.options[index].id;
    const was = chosen(answers, question.id).includes(option);
    const next = choose(answers, question, option);
    store.set_navigator_answers(next);
    if (!question.multiple && !was && !last) {
      // The question stays on screen for a moment, then the next one comes:
      // the one the answers now lead to when the user had not moved, else
      // the following one.
      if (advance.current) clearTimeout(advance.current);
      const from = step;
      const had_moved = moved_to !== null;
      setMovedTo(from);
      advance.current = setTimeout(() => {
        const natural = current_step(questions, next, null);
        setMovedTo(!had_moved && natural > from ? null : Math.min(questions.length - 1, from + 1));
      }, ADVANCE_MS);
    }
  };

  // Keys on the whole window while the view is shown.
  const keys = useRef<(event: KeyboardEvent) => void>(() => {});
  keys.current = (event: KeyboardEvent) => {
    if (typing(event) || !question) return;
    // Menus and dialogs over the view keep their own keys.
    if (event.target instanceof Element && event.target.closest('[role="menu"], [role="dialog"], [role="alertdialog"]')) return;
    const command = event.metaKey || event.ctrlKey;
    if (command && event.key === 'Enter') {
      if (recommendation) {
        event.preventDefault();
        open(recommendation);
      }
      return;
    }
    if (command) return;
    const target = event.target instanceof Element ? event.target : null;
    const on_option = target?.closest('[data-testid="navigator-option"]') != null;
    if (event.key === 'Enter' && (on_option || target?.closest('button, a') == null)) {
      event.preventDefault();
      if (!last) {
        if (may_leave(answers, question)) go(step + 1);
      } else if (recommendation) {
        open(recommendation);
      }
    } else if (event.key === 'Backspace' && step > 0) {
      event.preventDefault();
      go(step - 1);
    } else if (/^[1-9]$/.test(event.key)) {
      event.preventDefault();
      pick(Number(event.key) - 1);
    }
  };
  useEffect(() => {
    const listener = (event: KeyboardEvent) => keys.current(event);
    window.addEventListener('keydown', listener);
    return () => window.removeEventListener('keydown', listener);
  }, []);

  // A route to a method this build does not hold yet is told as such, not as
  // an error.
  const not_in_build = error?.kind === 'method_not_in_build' ? error : null;
  const shown_error = (not_in_build ? null : error?.message) ?? questions_error;
  const waiting = !first_two_answered(answers);
  const option_count = Math.min(9, question?.options.length ?? 0);
  return (
    <div class="mx-auto flex max-w-[1120px] flex-col gap-6 p-10 max-[1099px]:p-7" data-testid="home-view">
      <header class="flex flex-col gap-2">
        <p class="eyebrow">{render_message('navigator.ui.eyebrow', 'Design Navigator')}</p>
        <h1 class="text-[36px] font-semibold leading-tight tracking-[-0.02em]">
          {render_message('navigator.ui.heading', 'Let’s find the right calculation')}
        </h1>
        <p class="max-w-[70ch] text-[14.5px] text-ink-soft">
          {questions.length > 0
            ? render_message(
                'navigator.ui.intro.short.counted',
                '{count} questions about your study, in plain language. The Navigator names the method, says why, and opens it with the right options switched on.',
                { count: format_count(questions.length) },
              )
            : render_message(
                'navigator.ui.intro.short',
                'A few questions about your study, in plain language. The Navigator names the method, says why, and opens it with the right options switched on.',
              )}
        </p>
      </header>
      {questions.length > 0 && (
        <ol
          class="grid gap-3"
          style={{ gridTemplateColumns: `repeat(${questions.length}, minmax(0, 1fr))` }}
          aria-label={render_message('navigator.ui.progress', 'Question {current} of {total}', {
            current: format_count(step + 1),
            total: format_count(questions.length),
          })}
          data-testid="navigator-steps"
        >
          {questions.map((q, i) => (
            <li key={q.id} aria-current={i === step ? 'step' : undefined} class="flex flex-col gap-1.5">
              <span class="h-1 overflow-hidden rounded-full bg-line">
                <span
                  class="block h-full bg-brand-600"
                  style={{ width: is_answered(answers, q) ? '100%' : i === step ? '40%' : '0%' }}
                />
              </span>
              <span class={`text-[12.5px] ${i === step ? 'font-semibold text-ink' : 'text-muted'}`}>{step_name(q, i)}</span>
            </li>
          ))}
        </ol>
      )}
      {questions.some((q, i) => i !== step && is_answered(answers, q)) && (
        <div class="flex flex-wrap gap-2" data-testid="navigator-summary">
          {questions.map((q, i) =>
            i !== step && is_answered(answers, q) ? (
              <button key={q.id} type="button" class="chip chip-neutral h-7 gap-1.5" title={q.prompt} onClick={() => go(i)}>
                <span class="text-muted">{step_name(q, i)}</span>
                <span class="font-medium">
                  {chosen(answers, q.id)
                    .map((id) => q.options.find((o) => o.id === id)?.label ?? id)
                    .join(' · ')}
                </span>
                <span class="text-brand-700">{render_message('navigator.ui.summary.change', 'Change')}</span>
              </button>
            ) : null,
          )}
        </div>
      )}
      <div class="grid grid-cols-1 gap-6 min-[1180px]:grid-cols-[minmax(0,1fr)_400px]">
        <div class="order-2 flex flex-col gap-4 min-[1180px]:order-1">
          {question && (
            <section class="flex flex-col gap-4" data-testid="navigator-question" data-question={question.id}>
              <div class="flex items-start gap-3">
                <span class="flex h-7 w-7 flex-none items-center justify-center rounded-md bg-ink font-mono text-[13px] text-panel">
                  {step + 1}
                </span>
                <div>
                  <h2 class="text-[22px] font-semibold leading-snug">{question.prompt}</h2>
                  <p class="text-[13px] text-muted">
                    {is_required(question)
                      ? question.help
                      : upper_first(render_message('navigator.ui.optional', 'optional')) + (question.help ? ` · ${sentence_lower(question.help)}` : '')}
                  </p>
                </div>
              </div>
              <div
                role={question.multiple ? 'group' : 'radiogroup'}
                aria-label={question.prompt}
                class={`grid gap-2 ${question.options.length > 5 ? 'min-[1180px]:grid-cols-2' : ''}`}
              >
                {question.options.map((option, i) => (
                  <OptionButton
                    key={option.id}
                    question={question}
                    index={i}
                    on={chosen(answers, question.id).includes(option.id)}
                    onChoose={() => pick(i)}
                  />
                ))}
              </div>
              <div class="flex flex-wrap items-center gap-3 text-[12px] text-muted">
                {step > 0 && (
                  <button type="button" class="btn-ghost" onClick={() => go(step - 1)}>
                    ← {render_message('navigator.ui.back', 'Back')}
                  </button>
                )}
                <span class="mx-auto flex flex-wrap items-center gap-1.5" data-testid="navigator-keys">
                  <kbd class="kbd">1</kbd>–<kbd class="kbd">{option_count}</kbd>
                  {render_message('navigator.ui.keys.choose', 'choose')}
                  <kbd class="kbd ml-2">↵</kbd>
                  {last ? render_message('navigator.ui.keys.open', 'open the method') : render_message('navigator.ui.keys.next', 'next question')}
                  {step > 0 && (
                    <>
                      <kbd class="kbd ml-2">⌫</kbd>
                      {render_message('navigator.ui.keys.back', 'back')}
                    </>
                  )}
                </span>
                {!last && (
                  <button type="button" class="btn" disabled={!may_leave(answers, question)} data-testid="navigator-next" onClick={() => go(step + 1)}>
                    {!is_required(question) && !is_answered(answers, question)
                      ? render_message('navigator.ui.skip', 'Skip')
                      : render_message('navigator.ui.next-question', 'Next question')}
                  </button>
                )}
              </div>
            </section>
          )}
        </div>
        <div class="order-1 flex flex-col gap-4 min-[1180px]:order-2">
          {waiting && !shown_error && (
            <p class="rounded-xl border border-dashed border-line-strong p-5 text-[13px] text-muted max-[1179px]:hidden">
              {render_message('navigator.ui.waiting', 'Answer the first two questions and the recommendation appears here; the others refine it.')}
            </p>
          )}
          {shown_error && (
            <p role="alert" class="rounded-xl border border-warn-ink/20 bg-warn-bg p-4 text-[13px] text-warn-ink">
              {shown_error}
            </p>
          )}
          {not_in_build && !waiting && (
            <section role="alert" class="flex flex-col gap-2 rounded-xl border border-warn-ink/20 bg-warn-bg p-5 text-[13px] text-warn-ink" data-testid="navigator-not-in-build">
              <p class="eyebrow">{render_message('navigator.ui.not-in-build.heading', 'Not in this build yet')}</p>
              <p>
                {render_message_with_elements(
                  'navigator.ui.not-in-build.text',
                  'These answers lead to a method that this build does not hold yet, {method}:',
                  { method: <code class="font-mono text-[12.5px]">{String(not_in_build.kernel ?? '')}</code> },
                )}
              </p>
              {typeof not_in_build.why === 'string' && not_in_build.why !== '' && <p>{not_in_build.why}</p>}
              <button type="button" class="btn self-start" onClick={() => store.navigate('catalogue')} data-testid="navigator-browse-catalogue">
                {render_message('navigator.ui.not-in-build.catalogue', 'Browse the catalogue for a method it holds')}
              </button>
            </section>
          )}
          {resolution?.kind === 'refusal' && !waiting && (
            <section role="alert" class="flex flex-col gap-2 rounded-xl border border-warn-ink/20 bg-warn-bg p-5 text-[13px] text-warn-ink" data-testid="navigator-refusal">
              <p class="eyebrow">{render_message('navigator.ui.refusal.heading', 'No method for this design')}</p>
              <p>{resolution.because}</p>
              {resolution.suggest.length > 0 && (
                <>
                  <p>{render_message('navigator.ui.refusal.suggest', 'The catalogue offers instead:')}</p>
                  {resolution.suggest.map((s) => (
                    <button key={s.kernel_id} type="button" class="text-left font-medium underline" onClick={() => open(plain_recommendation(s.kernel_id, s.title))}>
                      {s.title}
                    </button>
                  ))}
                </>
              )}
            </section>
          )}
          {recommendation && !waiting && <RecommendationCard store={store} recommendation={recommendation} complete={complete} onOpen={open} />}
        </div>
      </div>
      <p class="text-[12.5px] text-muted">
        {render_message('navigator.ui.footnote', 'Where this build has no method for a design, the Navigator says so rather than guessing.')}
      </p>
    </div>
  );
}
