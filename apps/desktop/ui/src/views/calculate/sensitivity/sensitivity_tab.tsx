// The Sensitivity tab: how the answer moves when the assumptions move. A
// grid of full calculations over one or two inputs, coloured as a heat
// map, that follows the form 300 ms after its axes, the request or what
// its cells show last changed; under it the one-way chart.

import { useEffect, useRef, useState } from 'preact/hooks';
import type { GridAxis } from '../../../bridge/command_api';
import type { ComputeRequest, ComputeResult, DesignGrid, EffectiveSchema, SimulationDiagnostics } from '../../../records/records';
import { sentence_form } from '../../../display/value_text';
import { current_language } from '../../../i18n/language';
import { render_message } from '../../../i18n/messages';
import { format_count } from '../../../i18n/numbers';
import type { Api } from '../../../state/app_store';
import { is_simulated } from '../../../state/calculation_run';
import { axis_values, default_axes, grid_candidates, suggestion_text } from '../../../state/grid_axes';
import type { CellChoice, GridRun } from '../../../state/grid_requests';
import { headline_value } from '../../../state/headline';
import { target_label } from '../../../state/targets';
import { SIZE_TARGETS, before_note } from '../sheet_items';
import { GridTable } from './grid_table';
import { OneWayChart } from './one_way_chart';

export const GRID_DELAY_MS = 300;

export interface SensitivityTabProps {
  api: Api;
  schema: EffectiveSchema;
  request: ComputeRequest;
  result: ComputeResult;
  grid: GridRun | null;
  // The engine's words when the sheet has no answer for the form now: no
  // grid then, around an answer that is no longer there.
  refusal: string | null;
  // The flow's grid belongs to this request and cell choice.
  grid_fresh: boolean;
  running: boolean;
  visible: boolean;
  live: boolean;
  cell_choice: CellChoice;
  choice_offered: boolean;
  onCellChoice(choice: CellChoice): void;
  // Whether the grid started: not while a calculation runs.
  onRunGrid(a: GridAxis, b: GridAxis | null): boolean;
  onAxes(rows: string | null, columns: string | null): void;
  onUseCell(values: Record<string, number>): void;
  onAddScenario(values: Record<string, number>): void;
  onBand?: (param_id: string, values: number[]) => void;
}

const same_axis = (a: GridAxis | null, b: { param_id: string; values: number[] } | null) =>
  a === null || b === null ? a === b : a.param_id === b.param_id && JSON.stringify(a.values) === JSON.stringify(b.values);

export function SensitivityTab(props: SensitivityTabProps) {
  const { schema, request, result, visible, live, running } = props;
  const lang = current_language();
  const candidates = grid_candidates(schema, request, result);
  const param = (id: string | null) => candidates.find((p) => p.id === id);
  const suggested = (id: string | null) => suggestion_text(schema, param(id), request, lang);
  // The axes the user chose; until then, and for a choice the form has since
  // taken out of play, the default axes of the result on the sheet, which a
  // report asked for before the tab was opened carries too.
  const [chosen, setChosen] = useState<{ rows?: string; columns?: string | null }>({});
  const axes = default_axes(schema, candidates);
  const rows = chosen.rows !== undefined && param(chosen.rows) ? chosen.rows : axes.rows;
  const wanted_columns = chosen.columns === undefined ? axes.columns : chosen.columns;
  const columns = wanted_columns !== null && wanted_columns !== rows && param(wanted_columns) ? wanted_columns : null;
  // What the user typed into each values text; an axis not typed into shows
  // the suggestion around the value entered now, so that it follows the
  // form from the first look at the tab onwards.
  const [typed, setTyped] = useState<{ rows: string | null; columns: string | null }>({ rows: null, columns: null });
  const rows_text = typed.rows ?? suggested(rows);
  const columns_text = columns === null ? '' : (typed.columns ?? suggested(columns));
  const [shown, setShown] = useState<DesignGrid | null>(null);
  const last_run = useRef('');

  useEffect(() => props.onAxes(rows, columns), [rows, columns]);
  useEffect(() => {
    if (props.grid) {
      setShown(props.grid.grid);
      last_run.current = '';
    }
  }, [props.grid]);

  const choose_rows = (id: string) => {
    setChosen((c) => ({ ...c, rows: id, ...(id === columns ? { columns: null } : {}) }));
    if (id === columns) setTyped((t) => ({ ...t, columns: null }));
  };
  const choose_columns = (id: string | null) => setChosen((c) => ({ ...c, columns: id }));
  const suggest_both = () => setTyped({ rows: null, columns: null });

  const row_values = axis_values(param(rows), rows_text, lang);
  const column_values = axis_values(param(columns), columns_text, lang);
  const axis_a: GridAxis | null = rows !== null && row_values.length > 0 ? { param_id: rows, values: row_values } : null;
  const axis_b: GridAxis | null = columns !== null && column_values.length > 0 ? { param_id: columns, values: column_values } : null;
  const ready = axis_a !== null && (columns === null || axis_b !== null);
  const fresh =
    props.grid_fresh &&
    props.grid !== null &&
    same_axis(axis_a, props.grid.grid.axis_a) &&
    same_axis(axis_b, props.grid.grid.axis_b);

  // Live grids run by themselves, once per combination of axes, request
  // and cell choice.
  const run_key = JSON.stringify([axis_a, axis_b, request, props.cell_choice]);
  const refused = props.refusal !== null;
  useEffect(() => {
    if (refused || !visible || !live || !ready || running || fresh || last_run.current === run_key) return;
    // A calculation that started since waits for the grid's next turn.
    const timer = setTimeout(() => {
      if (props.onRunGrid(axis_a!, axis_b)) last_run.current = run_key;
    }, GRID_DELAY_MS);
    return () => clearTimeout(timer);
  }, [refused, visible, live, ready, running, fresh, run_key]);

  if (props.refusal !== null) {
    return (
      <div class="flex flex-col gap-1.5 rounded-[12px] border border-dashed border-line-strong px-4 py-6 text-[13px]" data-testid="sensitivity-grid" data-refused="true">
        <p class="font-medium text-ink">
          {render_message('sensitivity.refused', 'The sheet has no answer for these values, so there is no grid around it.')}
        </p>
        <p class="text-muted">{sentence_form(props.refusal)}</p>
      </div>
    );
  }

  const offer_suggestions = rows_text !== suggested(rows) || columns_text !== (columns === null ? '' : suggested(columns));
  const headline = headline_value(result);
  const answer = props.cell_choice === 'answer' && SIZE_TARGETS.includes(result.target) ? (headline?.number ?? null) : null;
  return (
    <div class="flex flex-col gap-5" data-testid="sensitivity-grid">
      <div class="grid grid-cols-[60px_minmax(0,220px)_minmax(0,1fr)] items-center gap-x-3 gap-y-2">
        <label for="sensitivity-rows" class="text-[12.5px] font-medium text-ink-soft">
          {render_message('sensitivity.rows', 'Rows')}
        </label>
        <select id="sensitivity-rows" class="tl-select" value={rows ?? ''} onChange={(e) => choose_rows(e.currentTarget.value)}>
          {candidates.map((p) => (
            <option key={p.id} value={p.id}>
              {before_note(p.label)}
            </option>
          ))}
        </select>
        <input
          class="tl-input"
          value={rows_text}
          placeholder={render_message('sensitivity.axis-a.placeholder', 'Values, e.g. 4, 5, 6')}
          aria-label={render_message('sensitivity.axis-a.values', 'Values of the first axis')}
          data-testid="grid-rows-values"
          onInput={(e) => {
            const text = e.currentTarget.value;
            setTyped((t) => ({ ...t, rows: text }));
          }}
        />
        <label for="sensitivity-columns" class="text-[12.5px] font-medium text-ink-soft">
          {render_message('sensitivity.columns', 'Columns')}
        </label>
        <select
          id="sensitivity-columns"
          class="tl-select"
          value={columns ?? ''}
          onChange={(e) => choose_columns(e.currentTarget.value === '' ? null : e.currentTarget.value)}
        >
          <option value="">{render_message('sensitivity.one-way', '— one-way —')}</option>
          {candidates
            .filter((p) => p.id !== rows)
            .map((p) => (
              <option key={p.id} value={p.id}>
                {before_note(p.label)}
              </option>
            ))}
        </select>
        <input
          class="tl-input"
          value={columns_text}
          disabled={columns === null}
          placeholder={render_message('sensitivity.axis-b.placeholder', 'Values, e.g. 8, 10, 12')}
          aria-label={render_message('sensitivity.axis-b.values', 'Values of the second axis')}
          data-testid="grid-columns-values"
          onInput={(e) => {
            const text = e.currentTarget.value;
            setTyped((t) => ({ ...t, columns: text }));
          }}
        />
      </div>
      {offer_suggestions && (
        <button type="button" class="-mt-2 self-start text-[12.5px] font-medium text-brand-700 hover:underline" onClick={suggest_both}>
          {render_message('sensitivity.suggest.both', 'Values around the ones entered')}
        </button>
      )}
      <div class="flex flex-wrap items-center gap-3">
        {props.choice_offered && (
          <div class="flex items-center gap-2">
            <span class="text-[12.5px] text-ink-soft">{render_message('sensitivity.cells-show', 'Cells show')}</span>
            <div class="seg w-[240px]" role="radiogroup" aria-label={render_message('sensitivity.cells-show', 'Cells show')}>
              {(['answer', 'power'] as const).map((choice) => (
                <button
                  key={choice}
                  type="button"
                  role="radio"
                  class="seg-item flex-1 truncate"
                  aria-checked={props.cell_choice === choice}
                  onClick={() => props.onCellChoice(choice)}
                >
                  {choice === 'answer'
                    ? target_label('sample_size')
                    : result.power_label
                      ? render_message('sensitivity.cells.named-at', '{quantity} at {size}', {
                          quantity: before_note(result.power_label),
                          size: headline?.text ?? '—',
                        })
                      : render_message('sensitivity.cells.power-at', 'Power at {size}', { size: headline?.text ?? '—' })}
                </button>
              ))}
            </div>
          </div>
        )}
        <div class="ml-auto flex items-center gap-3">
          {axis_a && (
            <span class="text-[12.5px] text-muted" data-testid="grid-count">
              {axis_b
                ? render_message('sensitivity.cells.two-way', '{rows} × {columns} cells', {
                    rows: format_count(axis_a.values.length),
                    columns: format_count(axis_b.values.length),
                  })
                : render_message('sensitivity.cells.one-way', '{count} cells', { count: format_count(axis_a.values.length) })}
            </span>
          )}
          <button
            type="button"
            class={live ? 'btn' : 'btn-primary'}
            disabled={!ready || running}
            onClick={() => props.onRunGrid(axis_a!, axis_b)}
          >
            {render_message('sensitivity.run', 'Run grid')}
          </button>
        </div>
      </div>
      {shown ? (
        <GridTable
          grid={shown}
          request={request}
          fresh={fresh}
          live={live}
          answer={answer}
          result_replications={is_simulated(result) ? (result.simulation as SimulationDiagnostics).replications_used : null}
          onUse={props.onUseCell}
          onAddScenario={props.onAddScenario}
        />
      ) : (
        <p class="rounded-[12px] border border-dashed border-line-strong px-4 py-6 text-center text-[13px] text-muted">
          {live
            ? render_message('sensitivity.heat.coming', 'The grid runs as soon as its axes have values.')
            : render_message('sensitivity.heat.ask', 'This method simulates its answers: run the grid when its axes are set.')}
        </p>
      )}
      <OneWayChart
        api={props.api}
        schema={schema}
        request={request}
        result={result}
        visible={visible}
        live={live}
        onBand={props.onBand}
      />
    </div>
  );
}
