// What moves the answer most: each entered number varied alone across its
// typical range (or ±20 %), one grid of two cells per input, all at once
// under their own job ids; the inputs sorted by how far they swing the
// answer. Work that a newer request, a hidden tab or leaving makes stale is
// cancelled.

import { useEffect, useRef, useState } from 'preact/hooks';
import { parse_command_error } from '../../../bridge/errors';
import type { ComputeRequest, ComputeResult, EffectiveSchema } from '../../../records/records';
import { split_note } from '../../../display/titles';
import { sentence_lower } from '../../../display/value_text';
import { render_message } from '../../../i18n/messages';
import { format_count, format_plain } from '../../../i18n/numbers';
import type { Api } from '../../../state/app_store';
import { headline_value } from '../../../state/headline';
import { before_note, SIZE_TARGETS } from '../sheet_items';
import { type OneWayRow, bar_position, by_swing, end_of, one_way_inputs } from './one_way';

export const ONE_WAY_DELAY_MS = 300;

export interface OneWayChartProps {
  api: Api;
  schema: EffectiveSchema;
  request: ComputeRequest;
  result: ComputeResult;
  visible: boolean;
  live: boolean;
  // Given when a row can be drawn as a band on the curve.
  onBand?: (param_id: string, values: number[]) => void;
}

// The rows of the latest request computed, and whether that is the one
// asked for now.
function use_one_way(props: OneWayChartProps) {
  const { api, request, result, schema, visible, live } = props;
  const key = JSON.stringify(request);
  const inputs = one_way_inputs(schema, request, result);
  const [shown, setShown] = useState<{ key: string; rows: OneWayRow[] } | null>(null);
  const [asked, setAsked] = useState<string | null>(null);
  const [computing, setComputing] = useState(false);
  const inputs_now = useRef(inputs);
  inputs_now.current = inputs;
  const wanted = visible && inputs.length > 0 && (live || asked === key) && shown?.key !== key;
  useEffect(() => {
    if (!wanted) return;
    const jobs = new Set<string>();
    let alive = true;
    const timer = setTimeout(
      () => {
        setComputing(true);
        const runs = inputs_now.current.map((input) => {
          const job = crypto.randomUUID();
          jobs.add(job);
          return api
            .designGrid(request, { param_id: input.param.id, values: [input.low, input.high] }, null, job)
            .then(
              (grid): OneWayRow => ({ input, ends: { low: end_of(grid, input.low), high: end_of(grid, input.high) }, error: null }),
              (error): OneWayRow => ({ input, ends: null, error: parse_command_error(error).message }),
            )
            .finally(() => jobs.delete(job));
        });
        Promise.all(runs).then((rows) => {
          if (!alive) return;
          setShown({ key, rows });
          setComputing(false);
        });
      },
      live ? ONE_WAY_DELAY_MS : 0,
    );
    return () => {
      alive = false;
      clearTimeout(timer);
      setComputing(false);
      for (const job of jobs) api.cancelCompute(job).catch(() => {});
    };
  }, [wanted, key]);
  return { inputs, shown, current: shown?.key === key, computing, ask: () => setAsked(key) };
}

export function OneWayChart(props: OneWayChartProps) {
  const { schema, result, live, onBand } = props;
  const { inputs, shown, current, computing, ask } = use_one_way(props);
  const headline = headline_value(result);
  const centre = headline?.number ?? 0;
  const rows = shown ? by_swing(shown.rows) : [];
  const at = bar_position(centre, rows);
  const sized = SIZE_TARGETS.includes(result.target);
  const first_axis = schema.size_axes?.[0];
  const unit = sentence_lower(before_note(first_axis?.label ?? ''));
  const quantity = (result.power_label ?? render_message('targets.power', 'Power')).toLowerCase();
  return (
    <section class="flex flex-col gap-3 border-t border-line pt-5" data-testid="sensitivity-oneway">
      <header class="flex flex-wrap items-start gap-3">
        <div class="min-w-0 flex-1">
          <h3 class="text-[14px] font-semibold">{render_message('sensitivity.oneway.title', 'What moves the answer most')}</h3>
          <p class="text-[12.5px] text-muted">
            {render_message(
              'sensitivity.oneway.intro',
              'Each input alone, across its typical range or ±20% without one; the others as entered · centre line at {answer}',
              { answer: headline?.text ?? '—' },
            )}
          </p>
        </div>
        {rows.length > 0 && (
          <div class="flex items-center gap-3 text-[12px] text-muted">
            <span class="flex items-center gap-1.5">
              <span class="inline-block h-2.5 w-2.5 rounded-sm bg-lower" />
              {sized
                ? render_message('sensitivity.oneway.fewer', 'fewer {unit}', { unit })
                : render_message('sensitivity.oneway.lower', 'lower {quantity}', { quantity })}
            </span>
            <span class="flex items-center gap-1.5">
              <span class="inline-block h-2.5 w-2.5 rounded-sm bg-higher" />
              {sized
                ? render_message('sensitivity.oneway.more', 'more {unit}', { unit })
                : render_message('sensitivity.oneway.higher', 'higher {quantity}', { quantity })}
            </span>
          </div>
        )}
      </header>
      {inputs.length === 0 && <p class="text-[13px] text-muted">{render_message('sensitivity.oneway.none', 'No entered number to vary.')}</p>}
      {!live && !current && inputs.length > 0 && (
        <div class="flex items-center gap-3">
          <button type="button" class="btn-primary" disabled={computing} onClick={ask}>
            {computing ? render_message('calculate.busy', 'Calculating…') : render_message('sensitivity.oneway.run', 'Run the one-way chart')}
          </button>
          <span class="text-[12.5px] text-muted">
            {render_message('sensitivity.oneway.cost', '{count} simulated calculations', { count: format_count(2 * inputs.length) })}
          </span>
        </div>
      )}
      {rows.length > 0 && (
        <ol class={`flex flex-col gap-1 transition-opacity ${current ? '' : 'opacity-[0.62]'}`} data-testid="oneway-rows">
          {rows.map((row) => (
            <li key={row.input.param.id}>
              <OneWayBar row={row} centre={centre} at={at} onBand={onBand} />
            </li>
          ))}
        </ol>
      )}
      {rows.length > 0 && (
        <div class="flex flex-col gap-0.5 text-[12px] text-muted">
          <p>
            {render_message(
              'sensitivity.oneway.note',
              '{count} answers from the engine, two per input. An input already at the edge of its typical range moves the answer one way only.',
              { count: format_count(2 * rows.length) },
            )}
          </p>
          {onBand && <p>{render_message('sensitivity.oneway.band-hint', 'Choose an input to draw its range as a band on the curve.')}</p>}
        </div>
      )}
    </section>
  );
}

function OneWayBar({
  row,
  centre,
  at,
  onBand,
}: {
  row: OneWayRow;
  centre: number;
  at: (v: number) => number;
  onBand?: (param_id: string, values: number[]) => void;
}) {
  const { input, ends } = row;
  const valued = ends && ends.low.value !== null && ends.high.value !== null ? ends : null;
  // The input values giving the smaller and the larger answer.
  const low_first = !valued || valued.low.value! <= valued.high.value!;
  const lower = valued ? (low_first ? valued.low : valued.high) : null;
  const higher = valued ? (low_first ? valued.high : valued.low) : null;
  const order = low_first ? [input.low, input.high] : [input.high, input.low];
  const error = row.error ?? ends?.low.error ?? ends?.high.error ?? undefined;
  const pct = (v: number) => `${(100 * at(v)).toFixed(2)}%`;
  const content = (
    <div class="flex items-center gap-3 py-1" data-testid="oneway-row" data-param={input.param.id}>
      <div class="w-[190px] flex-none text-left">
        <p class="truncate text-[13px]" title={input.param.label}>
          {split_note(input.param.label).head}
        </p>
        <p class="font-mono text-[11px] text-muted">
          {`${order.map((v) => format_plain(v)).join(' ↔ ')} · `}
          {input.typical ? render_message('sensitivity.oneway.typical', 'typical range') : render_message('sensitivity.oneway.share', '±20%')}
        </p>
      </div>
      <div class="relative h-[22px] flex-1 px-[34px]">
        <div class="relative h-full">
          <span class="absolute -bottom-1.5 -top-1.5 w-px bg-ink-soft/55" style={{ left: pct(centre) }} />
          {!valued && (
            <span class="absolute top-0.5 font-mono text-[11px] text-muted" style={{ left: pct(centre) }} title={error}>
              —
            </span>
          )}
          {lower && lower.value! < centre && (
            <>
              <span class="absolute top-[3px] h-4 rounded-l bg-lower" style={{ left: pct(lower.value!), width: `calc(${pct(centre)} - ${pct(lower.value!)})` }} />
              <span class="absolute top-0.5 -translate-x-full pr-1 font-mono text-[11px]" style={{ left: pct(lower.value!) }}>
                {lower.text}
              </span>
            </>
          )}
          {higher && higher.value! > centre && (
            <>
              <span class="absolute top-[3px] h-4 rounded-r bg-higher" style={{ left: pct(centre), width: `calc(${pct(higher.value!)} - ${pct(centre)})` }} />
              <span class="absolute top-0.5 pl-1 font-mono text-[11px]" style={{ left: pct(higher.value!) }}>
                {higher.text}
              </span>
            </>
          )}
        </div>
      </div>
    </div>
  );
  if (!onBand) return content;
  return (
    <button
      type="button"
      class="block w-full rounded-md hover:bg-surface-2"
      title={render_message('sensitivity.oneway.band', 'Draw this range as a band on the curve')}
      onClick={() => onBand(input.param.id, [input.low, input.high])}
    >
      {content}
    </button>
  );
}
