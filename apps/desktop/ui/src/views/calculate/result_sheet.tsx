// How an answer reads: one large number with its name, the other
// quantities the engine achieved and a few derived values beside it, the
// engine's warnings, the power curve, the sentence for the protocol, the
// boundaries of a group-sequential design look by look, and every
// assumption with its role. Dimmed while the form no longer asks for it.

import type { ComponentChildren } from 'preact';
import type { ComputeResult, EffectiveSchema } from '../../records/records';
import { split_note } from '../../display/titles';
import { render_message, render_message_with_elements } from '../../i18n/messages';
import type { Lang } from '../../i18n/language';
import { RollingNumber } from '../../ui/rolling_number';
import { role_label } from '../../ui/role_label';
import {
  type SheetItem,
  derived_items,
  figure_items,
  headline_caption,
  headline_font_px,
  headline_words,
  is_look_row,
  looks_table,
  reads_as_prose,
  result_items,
  split_headline,
} from './sheet_items';

export interface ResultSheetProps {
  result: ComputeResult;
  schema: EffectiveSchema;
  dimmed: boolean;
  // The change that led here, beside the answer while not dimmed.
  change: { delta: string; text: string; note?: string } | null;
  curve?: ComponentChildren;
  narrative: ComponentChildren;
  // The language the result was written in, when it is known.
  written_in?: Lang | null;
}

function Headline({ item, result, change }: { item: SheetItem; result: ComputeResult; change: ResultSheetProps['change'] }) {
  const words = headline_words(item, result);
  return (
    <div class="flex flex-wrap items-end gap-x-5 gap-y-3" data-testid="result-headline-block">
      <div class="min-w-0">
        <p class="eyebrow" title={item.title}>
          {headline_caption(item, result)}
        </p>
        <div class="mt-1 flex items-center gap-4">
          <p
            class="font-mono font-semibold leading-[0.86] tracking-[-0.055em]"
            style={{ fontSize: `${headline_font_px(item.value)}px` }}
            data-testid="result-headline"
          >
            <RollingNumber value={item.value} />
          </p>
          <span
            aria-hidden="true"
            class="h-3.5 w-3.5 flex-none rounded-full bg-signal"
            style={{ boxShadow: '0 0 0 5px color-mix(in srgb, var(--color-signal) 22%, transparent)' }}
          />
        </div>
      </div>
      <div class="flex min-w-0 flex-col gap-1.5 pb-2">
        {words && (
          <p class="text-[17px] font-semibold" data-testid="result-unit">
            {words}
          </p>
        )}
        {(item.note || item.exact) && (
          <p class="text-[13px] text-muted" data-testid="result-note">
            {item.note}
            {item.note && item.exact && ' · '}
            {item.exact &&
              render_message_with_elements('results.exact-root', 'exact root {value}', {
                value: <span class="font-mono">{item.exact}</span>,
              })}
          </p>
        )}
        {change && (
          <p
            key={`${change.delta} ${change.text}`}
            class="inline-flex h-[26px] animate-pop items-center gap-2 self-start rounded-full bg-track px-3 text-[12.5px]"
            data-testid="answer-change"
          >
            <strong class="font-mono">{change.delta}</strong>
            {change.note && <span>{change.note} ·</span>}
            <span>{change.text}</span>
          </p>
        )}
      </div>
    </div>
  );
}

// Three figures a row where the sheet has room for them, one a row where it
// has not (the sheet's own width decides, not the window's): a figure's
// value is never cut short of its digits.
function Figures({ items }: { items: readonly SheetItem[] }) {
  if (items.length === 0) return null;
  return (
    <div class="@container">
      <div class="grid grid-cols-1 border-y border-line @min-[560px]:grid-cols-3" data-testid="result-figures">
        {items.map((cell, i) => (
          <div
            key={`${cell.kind}-${cell.label}`}
            class={`flex min-w-0 flex-col gap-0.5 border-line px-4 py-3 ${i > 0 ? '@max-[559px]:border-t' : ''} ${i % 3 ? '@min-[560px]:border-l' : ''} ${i >= 3 ? '@min-[560px]:border-t' : ''}`}
            data-testid="result-figure"
          >
            <p class="flex-1 text-[12px] leading-snug text-muted [overflow-wrap:anywhere]" title={cell.title}>
              {cell.label}
            </p>
            <p
              class={cell.prose ? 'text-[13px] leading-snug' : 'font-mono text-[22px] font-semibold [overflow-wrap:anywhere]'}
              data-testid="result-figure-value"
            >
              {cell.value}
            </p>
            {(cell.note || cell.exact) && (
              <p class="text-[11.5px] text-muted">
                {[cell.note, cell.exact && render_message('results.exact-root', 'exact root {value}', { value: cell.exact })]
                  .filter(Boolean)
                  .join(' · ')}
              </p>
            )}
          </div>
        ))}
      </div>
    </div>
  );
}

function Looks({ result }: { result: ComputeResult }) {
  const table = looks_table(result);
  if (!table) return null;
  return (
    <details open class="disclosure" data-testid="looks-table">
      <summary>{render_message('results.looks.title', 'Looks')}</summary>
      <div class="mt-2 overflow-x-auto">
        <table class="w-full text-[13px]">
          <thead>
            <tr class="text-left text-[12px] text-muted">
              <th class="py-1 pr-4 font-medium">{render_message('results.looks.look', 'Look')}</th>
              {table.columns.map((column) => (
                <th key={column} class="py-1 pr-4 text-right font-medium">
                  {column}
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {table.rows.map((row) => (
              <tr key={row.look} class="border-t border-line-soft">
                <td class="py-1.5 pr-4 font-mono">{row.look}</td>
                {row.cells.map((cell, i) => (
                  <td key={i} class="py-1.5 pr-4 text-right font-mono">
                    {cell}
                  </td>
                ))}
              </tr>
            ))}
          </tbody>
        </table>
      </div>
    </details>
  );
}

function Assumptions({ result }: { result: ComputeResult }) {
  const rows = (result.assumptions ?? []).filter((row) => !is_look_row(row));
  return (
    <details open class="disclosure" data-testid="assumptions">
      <summary>
        <span>
          {render_message('results.assumptions.title', 'Assumptions')}{' '}
          <span class="text-[12px] font-normal text-muted">
            {render_message('report-dialog.section.assumptions.note', 'every input, with its status')}
          </span>
        </span>
      </summary>
      <table class="mt-2 w-full text-[13px]">
        <thead class="sr-only">
          <tr>
            <th>{render_message('results.assumptions.assumption', 'Assumption')}</th>
            <th>{render_message('results.assumptions.value', 'Value')}</th>
            <th>{render_message('results.assumptions.role', 'Role')}</th>
          </tr>
        </thead>
        <tbody>
          {rows.map((row) => {
            const label = split_note(row.label);
            const value = row.unit ? `${row.display} ${row.unit}` : row.display;
            const prose = reads_as_prose(row.display);
            return (
              <tr key={row.param_id} class="border-t border-line-soft" data-param={row.param_id} data-role={row.role}>
                <td class={`py-1.5 pr-4 ${row.role === 'entered' ? 'text-ink' : 'text-muted'}`} title={label.note ? row.label : undefined}>
                  {label.head}
                </td>
                <td class={`py-1.5 pr-4 text-right ${prose ? 'text-[13px]' : 'whitespace-nowrap font-mono'}`}>{value}</td>
                <td class="w-0 py-1.5 text-right">
                  <span
                    class={`chip h-5 ${row.role === 'entered' ? 'bg-track text-ink-soft' : 'border border-line text-muted'}`}
                  >
                    {role_label(row.role)}
                  </span>
                </td>
              </tr>
            );
          })}
        </tbody>
      </table>
    </details>
  );
}

export function ResultSheet({ result, schema, dimmed, change, curve, narrative, written_in }: ResultSheetProps) {
  const { headline, others } = split_headline(result_items(result, schema, written_in ?? undefined), result);
  const figures = figure_items(others, derived_items(result, schema));
  return (
    <section
      aria-live="polite"
      class={`flex flex-col gap-[22px] transition-opacity ${dimmed ? 'opacity-[0.62]' : ''}`}
      data-testid="result-sheet"
      data-dimmed={dimmed || undefined}
    >
      {headline && <Headline item={headline} result={result} change={dimmed ? null : change} />}
      <Figures items={figures} />
      {(result.warnings ?? []).map((warning) => (
        <p
          key={`${warning.code}-${warning.param_id ?? ''}`}
          class="rounded-[10px] border border-warn-ink/20 bg-warn-bg px-3 py-2 text-[13px] text-warn-ink"
          data-testid="result-warning"
          data-code={warning.code}
        >
          {warning.message}
        </p>
      ))}
      {curve}
      {narrative}
      <Looks result={result} />
      <Assumptions result={result} />
    </section>
  );
}
