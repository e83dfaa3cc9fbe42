// The narrow panel beside an answer that says how far to trust it and how
// to reproduce it: the method's evidence (its published examples, run here
// on request, and its references), the R and Python calls that reproduce
// the result with the sorvelt package, its fingerprint, and the session's
// history of answers with a way back to each.

import type { ComponentChildren } from 'preact';
import { useEffect, useState } from 'preact/hooks';
import type { ComputeRequest, ComputeResult, EffectiveSchema, MethodSummary } from '../../records/records';
import { render_message } from '../../i18n/messages';
import { format_count, format_fixed, format_standard_error, is_singular } from '../../i18n/numbers';
import type { Api } from '../../state/app_store';
import { type History, entry_now } from '../../state/history';
import { type MethodRun, run_counts } from '../../state/validation_runner';
import { copy_to_clipboard } from '../../ui/clipboard';
import { COPY_FEEDBACK_MS } from '../../ui/copy_button';
import { relative_time } from '../../ui/relative_time';
import { simulation_of, stage_word } from './sheet_items';

const CLOCK_MS = 30_000;

export interface InspectorProps {
  api: Api;
  schema: EffectiveSchema;
  row: MethodSummary | undefined;
  run: MethodRun;
  engine_version: string | null;
  onRun(): void;
  onValidationTab(): void;
  result: ComputeResult | null;
  request: ComputeRequest | null;
  grid_fingerprint: string | null;
  history: History;
  onRestore(request: ComputeRequest): void;
  placement: 'docked' | 'over';
  onClose(): void;
}

function Section({ title, aside, children }: { title: string; aside?: ComponentChildren; children: ComponentChildren }) {
  return (
    <section class="flex flex-col gap-2.5">
      <header class="flex items-center justify-between gap-2">
        <h3 class="eyebrow">{title}</h3>
        {aside}
      </header>
      {children}
    </section>
  );
}

export function evidence_text(maturity: string, count: number, run: MethodRun): string {
  const counts = run_counts(run);
  if (run.running) {
    return render_message('inspector.evidence.running', 'Running {count} published examples…', { count: format_count(count) });
  }
  if (counts.total > 0) {
    return counts.passed === counts.total
      ? render_message('inspector.evidence.all', '{maturity} — all {count} published examples reproduced', {
          maturity,
          count: format_count(counts.total),
        })
      : render_message('inspector.evidence.some', '{passed} of {count} published examples reproduced', {
          passed: format_count(counts.passed),
          count: format_count(counts.total),
        });
  }
  if (count === 0) return render_message('inspector.evidence.none', '{maturity} — no published example to reproduce', { maturity });
  return is_singular(count)
    ? render_message('inspector.evidence.one', '{maturity} — {count} published example', { maturity, count: format_count(count) })
    : render_message('inspector.evidence.many', '{maturity} — {count} published examples', { maturity, count: format_count(count) });
}

function Evidence({ schema, row, run, engine_version, onRun, onValidationTab, now }: InspectorProps & { now: number }) {
  const count = row?.fixture_count ?? 0;
  const counts = run_counts(run);
  const all = counts.total > 0 && counts.passed === counts.total;
  return (
    <Section
      title={render_message('inspector.evidence', 'Evidence')}
      aside={
        <button type="button" class="text-[12px] font-medium text-brand-700 hover:underline" onClick={onValidationTab}>
          {render_message('calculate.tab.validation', 'Validation')}
        </button>
      }
    >
      <p class="text-[13px] font-semibold" data-testid="inspector-evidence">
        {evidence_text(schema.maturity_label ?? '', count, run)}
      </p>
      {counts.total > 0 && (
        <div class="h-1.5 overflow-hidden rounded-full bg-bar-track">
          <div
            class={`h-full rounded-full ${all ? 'bg-ok-ink' : 'bg-warn-ink'}`}
            style={{ width: `${(100 * counts.passed) / counts.total}%` }}
          />
        </div>
      )}
      {run.ran_at !== null && run.seconds !== null ? (
        <p class="text-[12px] text-muted">
          {render_message('inspector.evidence.ran', 'Run {when} on this machine · engine {version} · {seconds} s', {
            when: relative_time(run.ran_at, now),
            version: engine_version ?? '…',
            seconds: format_fixed(run.seconds, 1),
          })}
        </p>
      ) : (
        count > 0 &&
        !run.running && (
          <button type="button" class="btn-ghost self-start" onClick={onRun}>
            {render_message('inspector.evidence.run', 'Run them on this machine')}
          </button>
        )
      )}
      {run.error && <p class="text-[12px] text-err-ink">{run.error}</p>}
      <ul class="flex flex-col gap-1.5">
        {(schema.references ?? []).map((reference) => (
          <li key={reference.key} class="selectable text-[12px] leading-snug text-ink-soft">
            {reference.citation}
          </li>
        ))}
      </ul>
    </Section>
  );
}

type Script = 'python' | 'r';

// The two reproducing calls of a request, fetched as soon as it changes.
function use_scripts(api: Api, request: ComputeRequest | null) {
  const key = request === null ? '' : JSON.stringify(request);
  const [fetched, setFetched] = useState<{ key: string; python?: string; r?: string }>({ key: '' });
  useEffect(() => {
    if (request === null) return;
    let alive = true;
    setFetched({ key });
    for (const language of ['python', 'r'] as const) {
      api
        .reproducibleCall(request, language)
        .then((script) => alive && setFetched((now) => (now.key === key ? { ...now, [language]: script } : now)))
        .catch(() => {});
    }
    return () => {
      alive = false;
    };
  }, [key]);
  // The call for the current request: the one fetched, else fetched now.
  return (language: Script): Promise<string> => {
    const ready = fetched.key === key ? fetched[language] : undefined;
    return ready !== undefined ? Promise.resolve(ready) : api.reproducibleCall(request!, language);
  };
}

function Reproducibility({ api, result, request, grid_fingerprint }: InspectorProps) {
  const script = use_scripts(api, request);
  const [copied, setCopied] = useState<Script | null>(null);
  const [failed, setFailed] = useState(false);
  useEffect(() => {
    if (copied === null) return;
    const timer = setTimeout(() => setCopied(null), COPY_FEEDBACK_MS);
    return () => clearTimeout(timer);
  }, [copied]);
  const copy = (language: Script) => {
    setFailed(false);
    script(language)
      .then(copy_to_clipboard)
      .then(
        () => setCopied(language),
        () => setFailed(true),
      );
  };
  const simulation = result ? simulation_of(result) : null;
  return (
    <Section title={render_message('results.repro.title', 'Reproducibility')}>
      {result ? (
        <>
          <div class="grid grid-cols-2 gap-2">
            <button
              type="button"
              class="btn"
              disabled={request === null}
              title={render_message('results.repro.python.title', 'Copy the Python call that reproduces this result with the sorvelt package')}
              onClick={() => copy('python')}
            >
              {copied === 'python' ? render_message('results.copied', 'Copied') : render_message('results.repro.python', 'Python call')}
            </button>
            <button
              type="button"
              class="btn"
              disabled={request === null}
              title={render_message('results.repro.r.title', 'Copy the R call that reproduces this result with the sorvelt package')}
              onClick={() => copy('r')}
            >
              {copied === 'r' ? render_message('results.copied', 'Copied') : render_message('results.repro.r', 'R call')}
            </button>
          </div>
          {failed && <p class="text-[12px] text-err-ink">{render_message('results.copy-failed', 'Could not copy')}</p>}
          <dl class="grid grid-cols-[auto_1fr] gap-x-3 gap-y-1 text-[12px]" data-testid="inspector-repro">
            <dt class="text-muted">{render_message('inspector.repro.method', 'method')}</dt>
            <dd class="selectable truncate font-mono">{result.method_id}</dd>
            <dt class="text-muted">{render_message('inspector.repro.engine', 'engine')}</dt>
            <dd class="font-mono">{result.engine_version}</dd>
            <dt class="text-muted">{render_message('inspector.repro.fingerprint', 'fingerprint')}</dt>
            <dd class="selectable font-mono" title={result.fingerprint} data-testid="inspector-fingerprint">
              {(result.fingerprint ?? '').slice(0, 12)}
            </dd>
            {grid_fingerprint && (
              <>
                <dt class="text-muted">{render_message('inspector.repro.grid', 'grid')}</dt>
                <dd class="selectable font-mono" title={grid_fingerprint} data-testid="inspector-grid">
                  {grid_fingerprint.slice(0, 12)}
                </dd>
              </>
            )}
            {simulation && (
              <dd class="col-span-2 font-mono text-muted">
                {render_message('results.repro.simulation', 'seed {seed} · {replications} replications · MC SE {se}', {
                  seed: String(simulation.seed),
                  replications: format_count(simulation.replications_used),
                  se: format_standard_error(simulation.mc_se, 4),
                })}
              </dd>
            )}
          </dl>
        </>
      ) : (
        <p class="text-[12.5px] text-muted">
          {render_message('inspector.repro.none', 'Calculate, and the calls that reproduce the result are here.')}
        </p>
      )}
    </Section>
  );
}

function HistoryList({ history, schema, onRestore, now }: InspectorProps & { now: number }) {
  if (history.entries.length === 0) return null;
  const entries = [...history.entries].reverse().map((entry) => entry_now(entry, schema));
  return (
    <Section
      title={render_message('inspector.history', 'History')}
      aside={<span class="text-[11.5px] text-muted">{render_message('inspector.history.session', 'this session')}</span>}
    >
      <ol class="flex flex-col gap-2.5" data-testid="inspector-history">
        {entries.map((entry, i) => (
          <li key={entry.id} class="flex gap-2.5" data-testid="history-entry">
            <span
              class={`mt-[5px] h-[9px] w-[9px] flex-none rounded-full ${i === 0 ? 'bg-brand-600' : 'border border-line-strong'}`}
            />
            <div class="min-w-0 flex-1">
              <p class="text-[12.5px] leading-snug">
                {entry.text}
                {entry.from !== undefined && entry.to !== undefined && (
                  <>
                    {' · '}
                    <span class="font-mono">{`${entry.from} → ${entry.to}`}</span>
                    {entry.stage && ` ${stage_word(entry.stage)}`}
                  </>
                )}
              </p>
              <p class="flex items-center gap-2 text-[11.5px] text-muted">
                {relative_time(entry.at, now)}
                {i > 0 && entry.request && (
                  <button
                    type="button"
                    class="font-medium text-brand-700 hover:underline"
                    aria-label={render_message('inspector.history.restore.label', 'Restore the form as it was: {change}', {
                      change: entry.text,
                    })}
                    onClick={() => onRestore(entry.request!)}
                  >
                    {render_message('inspector.history.restore', 'Restore')}
                  </button>
                )}
              </p>
            </div>
          </li>
        ))}
      </ol>
    </Section>
  );
}

export function Inspector(props: InspectorProps) {
  const [now, setNow] = useState(() => Date.now());
  useEffect(() => {
    setNow(Date.now());
    const clock = setInterval(() => setNow(Date.now()), CLOCK_MS);
    return () => clearInterval(clock);
  }, [props.history]);
  useEffect(() => {
    if (props.placement !== 'over') return;
    const close = (event: KeyboardEvent) => {
      if (event.key === 'Escape') props.onClose();
    };
    document.addEventListener('keydown', close);
    return () => document.removeEventListener('keydown', close);
  }, [props.placement, props.onClose]);
  const placed =
    props.placement === 'docked'
      ? 'relative w-[296px] flex-none border-l border-line'
      : 'absolute inset-y-0 right-0 z-20 w-[296px] border-l border-line shadow-popover';
  return (
    <aside
      aria-label={render_message('inspector.label', 'Inspector')}
      class={`${placed} flex animate-slide-in flex-col gap-6 overflow-y-auto bg-shell p-[18px]`}
      data-testid="inspector"
      data-placement={props.placement}
    >
      <Evidence {...props} now={now} />
      <Reproducibility {...props} />
      <HistoryList {...props} now={now} />
    </aside>
  );
}
