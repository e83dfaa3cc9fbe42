// The method's Validation tab: its published examples run on this machine,
// each beside the number its source printed, forty rows at a time, with a
// filter and the sources that hold them; what its maturity label means;
// the references it implements.

import { useEffect, useState } from 'preact/hooks';
import type { EffectiveSchema, FixtureReport } from '../../records/records';
import { render_message } from '../../i18n/messages';
import { format_fixed, format_plain, is_singular, localise_number, localise_numbers_in } from '../../i18n/numbers';
import { type MethodRun, run_counts } from '../../state/validation_runner';
import { Icon } from '../../ui/icons';
import { MaturityChip } from '../../ui/maturity_chip';
import {
  ROWS_AT_A_TIME,
  checked_quantity,
  inputs_text,
  matching_reports,
  maturity_explanation,
  obtained_text,
  source_counts,
  target_words,
} from './validation_rows';

export interface ValidationTabProps {
  schema: EffectiveSchema;
  run: MethodRun;
  // The method has been run (or is running) this session.
  has_run: boolean;
  visible: boolean;
  engine_version: string | null;
  onRun(): void;
}

const count = (n: number) => localise_number(String(n));

function summary_title(schema: EffectiveSchema, run: MethodRun): string {
  const { total, passed } = run_counts(run);
  if (run.running && run.reports === null) {
    return render_message('method-validation.summary.running', 'Running the published examples on this machine…');
  }
  if (run.error) return render_message('method-validation.summary.error', 'The examples could not be run');
  if (run.reports === null) return render_message('method-validation.summary.not-run', 'Not run yet');
  const maturity = schema.maturity_label ?? '';
  if (passed === total) {
    return is_singular(total)
      ? render_message('method-validation.summary.all-pass-one', '{maturity} — all {total} published example reproduced', {
          maturity,
          total: count(total),
        })
      : render_message('method-validation.summary.all-pass-other', '{maturity} — all {total} published examples reproduced', {
          maturity,
          total: count(total),
        });
  }
  return render_message('method-validation.summary.some-differ', '{passed} of {total} published examples reproduced — {differ} differ', {
    passed: count(passed),
    total: count(total),
    differ: count(total - passed),
  });
}

function Summary({ schema, run, engine_version, onRun }: ValidationTabProps) {
  const { total, passed } = run_counts(run);
  const outcome = run.reports === null ? 'none' : passed === total && !run.error ? 'ok' : 'err';
  const tone = {
    none: 'border-line bg-panel',
    ok: 'border-ok-ink/40 bg-ok-bg/60',
    err: 'border-err-ink/40 bg-err-bg/60',
  }[outcome];
  return (
    <section aria-live="polite" class={`flex items-start gap-4 rounded-[14px] border p-5 ${tone}`} data-testid="validation-summary" data-outcome={outcome}>
      <span class={outcome === 'err' || run.error ? 'text-err-ink' : 'text-ok-ink'}>
        <Icon name="shield" size={28} />
      </span>
      <div class="min-w-0 flex-1">
        <h3 class="text-[16px] font-semibold">{summary_title(schema, run)}</h3>
        <p class="mt-1 text-[13px] text-muted">
          {run.error
            ? run.error
            : run.ran_at !== null && run.seconds !== null
              ? render_message(
                  'method-validation.summary.ran',
                  "Run {when} on this machine · engine {engine} · {seconds} s. The same examples run in the engine's test suite on every build.",
                  { when: new Date(run.ran_at).toLocaleString(), engine: engine_version ?? '…', seconds: format_fixed(run.seconds, 1) },
                )
              : render_message(
                  'method-validation.summary.how',
                  'Each example re-runs the calculation a source printed and compares the answer within the stated tolerance.',
                )}
        </p>
      </div>
      <button type="button" class="btn" disabled={run.running} onClick={onRun}>
        <Icon name="play" size={15} />
        {run.running ? render_message('method-validation.running', 'Running…') : render_message('method-validation.rerun', 'Re-run examples')}
      </button>
    </section>
  );
}

function ExampleRow({ schema, report }: { schema: EffectiveSchema; report: FixtureReport }) {
  const titles = report.modifiers.map((id) => schema.admitted_modifiers?.find((m) => m.id === id)?.title ?? id);
  const target = target_words(report.target);
  return (
    <tr class="border-t border-line-soft align-top" data-testid="validation-row" data-passed={report.passed}>
      <td class="max-w-[220px] py-2 pr-2 font-medium text-ink">{report.source}</td>
      <td class="py-2 pr-2">
        {/* The inputs in the source's words, which are English, with their
            numbers as the interface writes them. */}
        <p class="selectable" lang="en">
          {localise_numbers_in(inputs_text(report.description))}
        </p>
        <p class="text-[12px] text-muted">
          {titles.length > 0
            ? render_message('method-validation.fixture.solves-for-with', 'solves for {target} · with {modifiers}', {
                target,
                modifiers: titles.join(', '),
              })
            : render_message('method-validation.fixture.solves-for', 'solves for {target}', { target })}
        </p>
      </td>
      <td class="py-2 pr-2 text-right" title={report.expect_key}>
        <p class="font-mono">{format_plain(report.expected)}</p>
        <p class="text-[11.5px] text-muted">{checked_quantity(schema, report.expect_key)}</p>
      </td>
      {/* The tolerance under the number obtained, which it bounds: in a
          narrow sheet (the inspector docked beside it) six columns leave the
          status no room for its whole badge. */}
      <td class="py-2 pr-2 text-right" title={report.error ?? undefined}>
        <p class="font-mono">{obtained_text(report.actual)}</p>
        <p class="whitespace-nowrap text-[11.5px] text-muted" data-testid="validation-tolerance">
          {report.tolerance === 0 ? render_message('method-validation.fixture.exact', 'exact') : `± ${format_plain(report.tolerance)}`}
        </p>
      </td>
      <td class="py-2">
        {report.passed ? (
          <span class="chip bg-ok-bg text-ok-ink">
            <Icon name="tick" size={12} />
            {render_message('method-validation.status.pass', 'Pass')}
          </span>
        ) : (
          <span class="chip bg-err-bg text-err-ink">
            <Icon name="cross" size={12} />
            {render_message('method-validation.status.differs', 'Differs')}
          </span>
        )}
        {report.error && <p class="mt-1 max-w-[200px] text-[12px] text-err-ink">{report.error}</p>}
      </td>
    </tr>
  );
}

function Examples({ schema, run, filter, setFilter, differences, setDifferences, shown, setShown }: {
  schema: EffectiveSchema;
  run: MethodRun;
  filter: string;
  setFilter(text: string): void;
  differences: boolean;
  setDifferences(on: boolean): void;
  shown: number;
  setShown(n: number): void;
}) {
  const matching = matching_reports(run.reports ?? [], filter, differences);
  const rest = matching.length - shown;
  return (
    <section class="card flex min-w-0 flex-col gap-3 p-5" data-testid="validation-examples">
      <header class="flex flex-wrap items-start gap-3">
        <div class="min-w-0 flex-1">
          <h3 class="text-[14px] font-semibold">{render_message('method-validation.examples.title', 'Published examples')}</h3>
          <p class="text-[12.5px] text-muted">
            {render_message('method-validation.examples.intro', 'Each row is a number a source printed, recomputed here from the inputs it states.')}
          </p>
        </div>
        <div class="flex flex-wrap items-center gap-3">
          <label class="tl-field w-[220px] items-center pl-2">
            <Icon name="search" size={15} class="flex-none text-muted" />
            <input
              type="search"
              class="px-2 font-sans text-[13px]"
              value={filter}
              placeholder={render_message('method-validation.examples.filter', 'Filter examples')}
              aria-label={render_message('method-validation.examples.filter', 'Filter examples')}
              data-testid="validation-filter"
              onInput={(e) => setFilter(e.currentTarget.value)}
            />
          </label>
          <label class="flex items-center gap-1.5 text-[12.5px]">
            <input type="checkbox" checked={differences} onChange={(e) => setDifferences(e.currentTarget.checked)} />
            {render_message('method-validation.examples.differences-only', 'Differences only')}
          </label>
        </div>
      </header>
      {run.reports === null ? (
        <p class="text-[13px] text-muted">
          {run.running
            ? render_message('method-validation.running', 'Running…')
            : render_message('method-validation.examples.not-run', 'No run yet.')}
        </p>
      ) : matching.length === 0 ? (
        <p class="text-[13px] text-muted">
          {differences
            ? render_message('method-validation.examples.none-differs', 'No example differs.')
            : render_message('method-validation.examples.none-matches', 'No example matches the filter.')}
        </p>
      ) : (
        <div class="overflow-x-auto">
          <table class="w-full text-[13px]">
            <thead>
              <tr class="text-left text-[12px] text-muted">
                <th class="py-1 pr-2 font-medium">{render_message('method-validation.column.source', 'Source')}</th>
                <th class="py-1 pr-2 font-medium">{render_message('method-validation.column.inputs', 'Inputs and printed answer')}</th>
                <th class="py-1 pr-2 text-right font-medium">{render_message('method-validation.column.expected', 'Expected')}</th>
                <th class="py-1 pr-2 text-right font-medium">
                  {render_message('method-validation.column.obtained', 'Obtained')}
                  <span class="block text-[11.5px] font-normal">{render_message('method-validation.column.tolerance', 'Tolerance')}</span>
                </th>
                <th class="py-1 font-medium">{render_message('method-validation.column.status', 'Status')}</th>
              </tr>
            </thead>
            <tbody>
              {matching.slice(0, shown).map((report) => (
                <ExampleRow key={report.fixture_id} schema={schema} report={report} />
              ))}
            </tbody>
          </table>
        </div>
      )}
      {rest > 0 && (
        <div class="flex flex-wrap items-center gap-3 text-[12.5px]" data-testid="validation-more">
          <span class="text-muted">
            {render_message('method-validation.examples.showing', 'Showing {shown} of {total}', {
              shown: count(shown),
              total: count(matching.length),
            })}
          </span>
          <button type="button" class="btn h-7" onClick={() => setShown(shown + ROWS_AT_A_TIME)}>
            {render_message('method-validation.examples.show-more', 'Show {count} more', { count: count(Math.min(ROWS_AT_A_TIME, rest)) })}
          </button>
          <button type="button" class="btn-ghost" onClick={() => setShown(matching.length)}>
            {render_message('method-validation.examples.show-all', 'Show all')}
          </button>
        </div>
      )}
    </section>
  );
}

export function ValidationTab(props: ValidationTabProps) {
  const { schema, run, has_run, visible, onRun } = props;
  const [filter, setFilterText] = useState('');
  const [differences, setDifferencesFlag] = useState(false);
  const [shown, setShown] = useState(ROWS_AT_A_TIME);
  useEffect(() => {
    if (visible && !has_run) onRun();
  }, [visible, has_run]);
  const setFilter = (text: string) => {
    setFilterText(text);
    setShown(ROWS_AT_A_TIME);
  };
  const setDifferences = (on: boolean) => {
    setDifferencesFlag(on);
    setShown(ROWS_AT_A_TIME);
  };
  const explanation = maturity_explanation(String(schema.meta?.maturity ?? ''));
  return (
    <div class="@container flex flex-col gap-4" data-testid="validation-tab">
      <Summary {...props} />
      <div class="grid grid-cols-1 gap-4 @min-[780px]:grid-cols-[minmax(0,1fr)_340px]">
        <Examples
          schema={schema}
          run={run}
          filter={filter}
          setFilter={setFilter}
          differences={differences}
          setDifferences={setDifferences}
          shown={shown}
          setShown={setShown}
        />
        <div class="flex flex-col gap-4">
          <section class="card flex flex-col gap-2.5 p-5" data-testid="validation-sources">
            <h3 class="text-[14px] font-semibold">{render_message('method-validation.sources.title', 'Sources')}</h3>
            <div>
              <MaturityChip maturity={String(schema.meta?.maturity ?? '')} label={schema.maturity_label ?? ''} />
            </div>
            {explanation && <p class="text-[12.5px] text-ink-soft">{explanation}</p>}
            <ul class="flex flex-col gap-1.5">
              {source_counts(run.reports ?? []).map((source) => (
                <li key={source.source} class="flex items-baseline gap-3 text-[12.5px]">
                  <button
                    type="button"
                    class="min-w-0 flex-1 text-left text-brand-700 hover:underline"
                    title={render_message('method-validation.sources.show', "Show this source's examples")}
                    onClick={() => setFilter(source.source)}
                  >
                    {source.source}
                  </button>
                  <span class={`font-mono ${source.passed === source.total ? 'text-ok-ink' : 'text-err-ink'}`}>
                    {`${count(source.passed)}/${count(source.total)}`}
                  </span>
                </li>
              ))}
            </ul>
          </section>
          <section class="card flex flex-col gap-2.5 p-5">
            <h3 class="text-[14px] font-semibold">{render_message('method-validation.references.title', 'References implemented')}</h3>
            <ul class="flex flex-col gap-1.5">
              {(schema.references ?? []).map((reference) => (
                <li key={reference.key} class="selectable text-[12.5px] leading-snug text-ink-soft">
                  {reference.citation}
                </li>
              ))}
            </ul>
          </section>
        </div>
      </div>
    </div>
  );
}
