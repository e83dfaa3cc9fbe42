// The Validation view: every method's published examples run on this
// computer, three methods at a time; the proof as one bar of modules as
// wide as their examples; the maturities; this installation with its last
// full run and the exported report's digest; and the modules with their
// methods and what reproduced.

import { useEffect, useRef, useState } from 'preact/hooks';
import type { MethodSummary } from '../../records/records';
import { current_language } from '../../i18n/language';
import { render_message, render_message_with_elements } from '../../i18n/messages';
import { format_count } from '../../i18n/numbers';
import type { AppStore } from '../../state/app_store';
import type { FullRun, ValidationRuns } from '../../state/validation_runner';
import { CopyButton } from '../../ui/copy_button';
import { Icon } from '../../ui/icons';
import { MaturityChip } from '../../ui/maturity_chip';
import {
  type ModuleRow,
  type Tally,
  band_text,
  digest_lines,
  failing,
  maturity_segments,
  methods_in_order,
  module_rows,
  run_of,
  status_of,
  tally,
} from './validation_modules';

const DIGEST_FEEDBACK_MS = 1500;
const HATCHED =
  'repeating-linear-gradient(-45deg, var(--color-err-ink) 0 3px, var(--color-err-bg) 3px 7px)';

const maturity_colour: Record<string, string> = {
  validated: 'var(--color-proof-a)',
  beta: 'var(--color-mat-beta)',
  experimental: 'var(--color-mat-exp)',
};

function Spinner() {
  return <span class="inline-block h-3.5 w-3.5 flex-none animate-spin rounded-full border-2 border-brand-100 border-t-brand-600" />;
}

function StatusIcon({ tone }: { tone: ReturnType<typeof status_of>['tone'] }) {
  if (tone === 'running') return <Spinner />;
  if (tone === 'failed') return <Icon name="refused" size={17} />;
  if (tone === 'complete') return <Icon name="tick" size={17} />;
  return <Icon name="shield" size={17} />;
}

function Proof({ rows, runs, full }: { rows: ModuleRow[]; runs: ValidationRuns; full: FullRun }) {
  const [hovered, setHovered] = useState<number | null>(null);
  const ids = rows.flatMap((r) => r.methods.map((m) => m.id));
  const total_examples = rows.reduce((sum, r) => sum + r.examples, 0);
  const all = tally(ids, runs);
  const started = all.methods_run > 0 || full.running_all;
  const status = status_of(all, ids.length, full.running_all);
  const tallies = rows.map((row) => tally(row.methods.map((m) => m.id), runs));
  const some_failing = tallies.some(failing);
  const tone_class = { failed: 'text-err-ink', running: 'text-ink-soft', complete: 'text-ok-ink', plain: 'text-muted' }[status.tone];
  return (
    <section
      aria-label={render_message('validation.proof.label', 'Every example, by module')}
      class="flex flex-col gap-4 rounded-2xl bg-surface-2 p-6"
      data-testid="validation-proof"
    >
      <div class="flex flex-wrap items-end gap-x-6 gap-y-2">
        <div>
          <p class="eyebrow">
            {started
              ? render_message('validation.proof.reproduced', 'Reproduced on this machine')
              : render_message('validation.proof.published', 'Published examples')}
          </p>
          <p class="flex items-baseline gap-3">
            <span class="font-mono text-[64px] font-semibold leading-none tracking-[-0.04em]" data-testid="validation-proof-number">
              {format_count(started ? all.passed : total_examples)}
            </span>
            <span class="text-[14px] text-ink-soft">
              {started
                ? render_message('validation.proof.of', 'of {total} examples', { total: format_count(total_examples) })
                : render_message('validation.proof.to-reproduce', 'examples to reproduce')}
            </span>
          </p>
        </div>
        <p role="status" aria-live="polite" class={`ml-auto flex items-center gap-2 text-[14px] font-medium ${tone_class}`} data-testid="validation-status" data-tone={status.tone}>
          <StatusIcon tone={status.tone} />
          {status.text}
        </p>
      </div>
      <div
        role="img"
        aria-label={render_message('validation.proof.bar', '{count} modules, each as wide as its number of examples', {
          count: format_count(rows.length),
        })}
        class="flex h-11 gap-0.5 overflow-hidden rounded-[10px]"
        onPointerLeave={() => setHovered(null)}
        data-testid="validation-proof-bar"
      >
        {rows.map((row, i) => {
          const t = tallies[i];
          const bad = failing(t);
          const colour = i % 2 === 0 ? 'var(--color-proof-a)' : 'var(--color-proof-b)';
          const share = row.examples > 0 ? Math.min(1, t.ran / row.examples) : 0;
          return (
            <div
              key={row.id}
              class="relative h-full overflow-hidden"
              style={{
                flexGrow: Math.max(row.examples, 0),
                flexBasis: 0,
                minWidth: bad ? '12px' : '3px',
                background: bad ? HATCHED : t.complete ? colour : 'var(--color-proof-todo)',
                boxShadow: hovered === i ? 'inset 0 0 0 2px var(--color-ink)' : undefined,
              }}
              data-testid="validation-band"
              data-state={bad ? 'failing' : t.complete ? 'complete' : 'todo'}
              onPointerEnter={() => setHovered(i)}
            >
              {!bad && !t.complete && (
                <span class="absolute inset-y-0 left-0 transition-[width] duration-300" style={{ width: `${100 * share}%`, background: colour }} />
              )}
            </div>
          );
        })}
      </div>
      <div class="flex flex-wrap items-center justify-between gap-2 text-[12.5px] text-muted">
        <span>{render_message('validation.proof.caption', 'Each band is one module, as wide as its examples')}</span>
        <span data-testid="validation-band-text">
          {hovered !== null ? (
            <>
              <strong class="font-semibold text-ink">{rows[hovered].title}</strong>
              {' · '}
              {band_text(rows[hovered], tallies[hovered])}
            </>
          ) : some_failing ? (
            <span class="flex items-center gap-1.5">
              <span class="inline-block h-3 w-4 rounded-sm" style={{ background: HATCHED }} />
              {render_message('validation.proof.hatched', 'A module where an example did not reproduce')}
            </span>
          ) : (
            render_message('validation.proof.counts', '{modules} modules · {methods} methods', {
              modules: format_count(rows.length),
              methods: format_count(ids.length),
            })
          )}
        </span>
      </div>
    </section>
  );
}

function maturity_line(maturity: string, label: string) {
  const bold = { label: <strong class="font-semibold">{label}</strong> };
  switch (maturity) {
    case 'validated':
      return render_message_with_elements('validation.maturity.validated', '{label} — examples from at least two independent published sources reproduce.', bold);
    case 'beta':
      return render_message_with_elements('validation.maturity.beta', '{label} — one published source reproduces; a second, independent one is wanted.', bold);
    case 'experimental':
      return render_message_with_elements('validation.maturity.experimental', '{label} — not yet held to a published example.', bold);
    default:
      return <strong class="font-semibold">{label}</strong>;
  }
}

function MaturityBar({ catalogue, height }: { catalogue: readonly MethodSummary[]; height: string }) {
  const segments = maturity_segments(catalogue);
  return (
    <div
      class={`flex ${height} gap-px overflow-hidden rounded-full`}
      title={segments.map((s) => `${format_count(s.count)} ${s.label}`).join(' · ')}
    >
      {segments.map((s) => (
        <span
          key={s.maturity}
          style={{ flexGrow: s.count, flexBasis: 0, minWidth: '4px', background: maturity_colour[s.maturity] ?? 'var(--color-line-strong)' }}
        />
      ))}
    </div>
  );
}

function MaturityCard({ catalogue }: { catalogue: readonly MethodSummary[] }) {
  return (
    <section class="card flex flex-col gap-3 p-5" data-testid="validation-maturity">
      <header class="flex items-baseline justify-between">
        <h2 class="text-[14px] font-semibold">{render_message('validation.maturity.title', 'Maturity')}</h2>
        <span class="text-[12.5px] text-muted">
          {render_message('validation.maturity.methods', '{count} methods', { count: format_count(catalogue.length) })}
        </span>
      </header>
      <MaturityBar catalogue={catalogue} height="h-2.5" />
      <ul class="flex flex-col gap-2 text-[12.5px]">
        {maturity_segments(catalogue).map((s) => (
          <li key={s.maturity} class="flex items-start gap-2.5">
            <span class="mt-1 inline-block h-2.5 w-2.5 flex-none rounded-sm" style={{ background: maturity_colour[s.maturity] ?? 'var(--color-line-strong)' }} />
            <span class="w-10 flex-none text-right font-mono">{format_count(s.count)}</span>
            <span class="text-ink-soft">{maturity_line(s.maturity, s.label)}</span>
          </li>
        ))}
      </ul>
    </section>
  );
}

function hours_minutes(at: number): string {
  return new Date(at).toLocaleTimeString(current_language(), { hour: '2-digit', minute: '2-digit', hour12: false });
}

function Installation({ full, engine_version }: { full: FullRun; engine_version: string | null }) {
  const written = full.exported && 'written' in full.exported ? full.exported.written : null;
  const folder = written ? written.path.slice(0, written.path.lastIndexOf('/') + 1) : '';
  const file = written ? written.path.slice(folder.length) : '';
  const [first, second] = written ? digest_lines(written.digest) : ['', ''];
  return (
    <section class="card flex flex-col gap-3 p-5" data-testid="validation-installation">
      <h2 class="text-[14px] font-semibold">{render_message('validation.install.title', 'This installation')}</h2>
      <dl class="grid grid-cols-[auto_1fr] gap-x-4 gap-y-1.5 text-[13px]">
        <dt class="text-muted">{render_message('validation.install.engine', 'Engine')}</dt>
        <dd class="font-mono">{engine_version ?? '…'}</dd>
        <dt class="text-muted">{render_message('validation.install.full-run', 'Full run')}</dt>
        <dd data-testid="validation-full-run">
          {full.last_full_run !== null && full.last_full_run_at !== null
            ? render_message('validation.install.full-run.at', '{seconds} s, at {time}', {
                seconds: format_count(Math.round(full.last_full_run)),
                time: hours_minutes(full.last_full_run_at),
              })
            : render_message('validation.install.full-run.none', 'Not yet')}
        </dd>
        {written && (
          <>
            <dt class="text-muted">{render_message('validation.install.report', 'Report')}</dt>
            <dd class="selectable break-all font-mono text-[12px]" data-testid="validation-report-path">
              <span class="text-muted">{folder}</span>
              {file}
            </dd>
          </>
        )}
        <dt class="text-muted">{render_message('validation.install.digest', 'Digest')}</dt>
        <dd>
          {written ? (
            <div class="flex items-start gap-2">
              <p class="selectable font-mono text-[12px] leading-snug" data-testid="validation-digest">
                {first}
                <br />
                {second}
              </p>
              <CopyButton
                class="btn-icon h-7 w-auto px-2 text-[12px]"
                title={render_message('validation.install.copy', 'Copy the digest')}
                feedback_ms={DIGEST_FEEDBACK_MS}
                text={() => written.digest}
              >
                <Icon name="copy" size={15} />
              </CopyButton>
            </div>
          ) : (
            <span class="text-muted">{render_message('validation.install.digest.none', 'In the validation report')}</span>
          )}
        </dd>
      </dl>
      <p class="text-[12px] text-muted">
        {written
          ? render_message('validation.install.compare', 'Compare it with the digest in the release notes of {version}: the same digest, the same numbers.', {
              version: engine_version ?? '…',
            })
          : render_message('validation.install.how', "Export the report to read this run's digest. Sorvelt prints each version's digest in its release notes.")}
      </p>
    </section>
  );
}

function reproduced_cell(t: Tally, row: ModuleRow) {
  if (t.not_reproduced > 0) {
    return (
      <span class="flex items-center justify-end gap-1 text-err-ink">
        <Icon name="cross" size={13} />
        {render_message('validation.reproduced.not', '{count} not reproduced', { count: format_count(t.not_reproduced) })}
      </span>
    );
  }
  if (t.errors > 0) return <span class="text-err-ink">{render_message('validation.method.error', 'could not run')}</span>;
  if (t.complete) {
    return (
      <span class="flex items-center justify-end gap-1 text-ok-ink">
        <Icon name="tick" size={13} />
        {render_message('validation.reproduced.all', 'all')}
      </span>
    );
  }
  if (t.methods_run > 0 || t.running) {
    return (
      <span class="flex items-center justify-end gap-1.5 text-muted">
        {t.running && <Spinner />}
        {render_message('validation.reproduced.of', '{count} of {total}', { count: format_count(t.ran), total: format_count(row.examples) })}
      </span>
    );
  }
  return <span class="text-muted">—</span>;
}

function MethodLine({ store, method }: { store: AppStore; method: MethodSummary }) {
  const run = run_of(store.state.validation_runs, method.id);
  const reports = run.reports ?? [];
  const passed = reports.filter((r) => r.passed).length;
  let state;
  if (run.running) {
    state = (
      <span class="flex items-center gap-1.5 text-muted">
        <Spinner />
        {render_message('validation.running', 'running…')}
      </span>
    );
  } else if (run.error !== null) {
    state = (
      <span class="text-err-ink" title={run.error}>
        {render_message('validation.method.error', 'could not run')}
      </span>
    );
  } else if (run.reports === null) {
    state = (
      <button type="button" class="font-medium text-brand-700 hover:underline" onClick={() => void store.validation.run(method.id)}>
        {render_message('validation.method.run', 'run')}
      </button>
    );
  } else if (passed === reports.length) {
    state = (
      <span class="flex items-center gap-1 text-ok-ink">
        <Icon name="tick" size={13} />
        {render_message('validation.reproduced.all', 'all')}
      </span>
    );
  } else {
    state = (
      <span class="flex items-center gap-1 text-err-ink">
        <Icon name="cross" size={13} />
        {render_message('validation.reproduced.of', '{count} of {total}', { count: format_count(passed), total: format_count(reports.length) })}
      </span>
    );
  }
  return (
    <tr class="h-[34px] bg-surface-2 text-[12.5px]" data-testid="validation-method" data-method={method.id}>
      <td class="pl-10 pr-3">
        <button
          type="button"
          class="text-left text-brand-700 hover:underline"
          onClick={() => {
            store.open_method(method.id);
            store.set_tab('validation');
          }}
        >
          {method.title}
        </button>
      </td>
      <td />
      <td class="px-3">
        <MaturityChip maturity={String(method.maturity ?? '')} label={method.maturity_label} />
      </td>
      <td class="px-3 text-right font-mono">{format_count(method.fixture_count)}</td>
      <td class="px-3 text-right">{state}</td>
    </tr>
  );
}

function Modules({ store, rows }: { store: AppStore; rows: ModuleRow[] }) {
  const runs = store.state.validation_runs;
  const [open, setOpen] = useState<ReadonlySet<string>>(new Set());
  // A module opens by itself the first time it fails; then only the user
  // opens and closes it.
  const opened_by_itself = useRef(new Set<string>());
  const tallies = rows.map((row) => tally(row.methods.map((m) => m.id), runs));
  const newly_failing = rows.filter((row, i) => failing(tallies[i]) && !opened_by_itself.current.has(row.id));
  useEffect(() => {
    if (newly_failing.length === 0) return;
    for (const row of newly_failing) opened_by_itself.current.add(row.id);
    setOpen((now) => new Set([...now, ...newly_failing.map((r) => r.id)]));
  }, [newly_failing.map((r) => r.id).join(' ')]);
  const largest = Math.max(1, ...rows.map((r) => r.examples));
  const toggle = (id: string) =>
    setOpen((now) => {
      const next = new Set(now);
      if (next.has(id)) next.delete(id);
      else next.add(id);
      return next;
    });
  return (
    <section class="flex flex-col gap-2">
      <h2 class="sr-only">{render_message('validation.modules.title', 'By module')}</h2>
      <table class="w-full border-collapse text-[13px]" data-testid="validation-modules">
        <thead>
          <tr class="text-left text-[12px] text-muted">
            <th class="py-1.5 pr-3 font-medium">{render_message('validation.column.module', 'Module')}</th>
            <th class="px-3 py-1.5 text-right font-medium">{render_message('validation.column.methods', 'Methods')}</th>
            <th class="px-3 py-1.5 font-medium">{render_message('validation.column.maturity', 'Maturity')}</th>
            <th class="px-3 py-1.5 text-right font-medium">{render_message('validation.column.examples', 'Examples')}</th>
            <th class="px-3 py-1.5 text-right font-medium">{render_message('validation.column.reproduced', 'Reproduced')}</th>
          </tr>
        </thead>
        <tbody>
          {rows.map((row, i) => {
            const t = tallies[i];
            const is_open = open.has(row.id);
            return [
              <tr
                key={row.id}
                class="h-[38px] cursor-pointer border-t border-line-soft hover:bg-surface-2"
                aria-expanded={is_open}
                data-testid="validation-module"
                data-module={row.id}
                onClick={() => toggle(row.id)}
              >
                <td class="pr-3">
                  <span class="flex items-center gap-2">
                    <span class={`text-muted transition-transform ${is_open ? 'rotate-90' : ''}`}>
                      <Icon name="chevron" size={14} />
                    </span>
                    <span class="font-medium">{row.title}</span>
                  </span>
                </td>
                <td class="px-3 text-right font-mono">{format_count(row.methods.length)}</td>
                <td class="px-3">
                  <div class="w-[72px]">
                    <MaturityBar catalogue={row.methods} height="h-2" />
                  </div>
                </td>
                <td class="px-3">
                  <span class="flex items-center justify-end gap-2">
                    <span class="hidden w-[160px] min-[1180px]:block">
                      <span class="flex h-2 overflow-hidden rounded-full" style={{ width: `${(100 * row.examples) / largest}%` }}>
                        <span style={{ flexGrow: t.passed, background: 'var(--color-proof-a)' }} />
                        {t.not_reproduced > 0 && <span class="w-1 flex-none bg-err-ink" />}
                        <span style={{ flexGrow: Math.max(0, row.examples - t.ran), background: 'var(--color-bar-todo)' }} />
                      </span>
                    </span>
                    <span class="font-mono">{format_count(row.examples)}</span>
                  </span>
                </td>
                <td class="px-3 text-right" data-testid="validation-reproduced">
                  {reproduced_cell(t, row)}
                </td>
              </tr>,
              ...(is_open ? methods_in_order(row, runs).map((method) => <MethodLine key={method.id} store={store} method={method} />) : []),
            ];
          })}
        </tbody>
      </table>
    </section>
  );
}

export function ValidationView({ store }: { store: AppStore }) {
  const { catalogue, validation_runs, validation_full, engine_version } = store.state;
  const rows = module_rows(catalogue);
  const total = rows.reduce((sum, r) => sum + r.examples, 0);
  const failed = validation_full.exported && 'error' in validation_full.exported ? validation_full.exported.error : null;
  return (
    <div class="mx-auto flex max-w-[1180px] flex-col gap-6 p-8 max-[759px]:p-4" data-testid="validation-view">
      <header class="flex flex-col gap-2">
        <h1 class="text-[28px] font-semibold leading-tight">{render_message('validation.title', 'Validation')}</h1>
        <p class="max-w-[72ch] text-[14px] text-ink-soft">
          {render_message_with_elements(
            'validation.intro',
            'Every method is held to numbers printed in published sources. Run them here to check that this installation reproduces all {count} of them.',
            { count: <span class="font-mono">{format_count(total)}</span> },
          )}
        </p>
      </header>
      {failed !== null && (
        <p role="alert" class="rounded-[10px] border border-err-ink/30 bg-err-bg px-3 py-2 text-[13px] text-err-ink">
          {render_message('validation.report.failed', 'The validation report was not written: {error}', { error: failed })}
        </p>
      )}
      <Proof rows={rows} runs={validation_runs} full={validation_full} />
      <div class="grid grid-cols-[repeat(auto-fit,minmax(340px,1fr))] gap-4">
        <MaturityCard catalogue={catalogue} />
        <Installation full={validation_full} engine_version={engine_version} />
      </div>
      <Modules store={store} rows={rows} />
      <p class="text-[12.5px] text-muted">
        {render_message(
          'validation.footer',
          'The same examples run in the engine\'s test suite on every build. Open a method to see each example beside the number its source printed.',
        )}
      </p>
    </div>
  );
}
