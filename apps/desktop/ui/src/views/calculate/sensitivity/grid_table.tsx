// The sensitivity grid as a heat map: one full calculation per cell, the
// cell at the form's values ringed, each cell opening a popover that
// offers to keep it as a scenario or make it the design.

import { useEffect, useRef, useState } from 'preact/hooks';
import type { ComputeRequest, DesignGrid, GridCell } from '../../../records/records';
import { sentence_lower } from '../../../display/value_text';
import { render_message } from '../../../i18n/messages';
import { format_count, format_fixed, format_plain } from '../../../i18n/numbers';
import { before_note } from '../sheet_items';
import { cell_at, cell_text, has_value, heat_classes, is_base_cell, is_request_value } from './grid_cells';

export interface GridTableProps {
  grid: DesignGrid;
  request: ComputeRequest;
  fresh: boolean;
  live: boolean;
  // The sheet's answer, when the cells are sizes to compare with it.
  answer: number | null;
  // The replications behind a simulated answer on the sheet.
  result_replications: number | null;
  onUse(values: Record<string, number>): void;
  onAddScenario(values: Record<string, number>): void;
}

interface OpenCell {
  cell: GridCell;
  // The popover's place in the table's box.
  top: number;
  left: number | null;
  right: number | null;
}

function caption(grid: DesignGrid): string {
  const quantity = before_note(grid.quantity_label);
  const first = sentence_lower(before_note(grid.axis_a.label));
  return grid.axis_b
    ? render_message('sensitivity.caption.two-way', '{quantity} by {first} and {second}', {
        quantity,
        first,
        second: sentence_lower(before_note(grid.axis_b.label)),
      })
    : render_message('sensitivity.caption.one-way', '{quantity} by {axis}', { quantity, axis: first });
}

function inputs_of(grid: DesignGrid, cell: GridCell): Record<string, number> {
  const values: Record<string, number> = { [grid.axis_a.param_id]: cell.a };
  if (grid.axis_b && cell.b !== null) values[grid.axis_b.param_id] = cell.b;
  return values;
}

function cell_label(grid: DesignGrid, cell: GridCell): string {
  const rows = `${before_note(grid.axis_a.label)} ${format_plain(cell.a)}`;
  const columns = grid.axis_b && cell.b !== null ? `, ${before_note(grid.axis_b.label)} ${format_plain(cell.b)}` : '';
  return `${rows}${columns}: ${cell_text(grid, cell)}`;
}

function Popover({ grid, open, base, answer, onUse, onAddScenario }: { grid: DesignGrid; open: OpenCell; base: boolean } & Pick<GridTableProps, 'answer' | 'onUse' | 'onAddScenario'>) {
  const { cell } = open;
  const values = inputs_of(grid, cell);
  return (
    <div
      role="dialog"
      aria-label={render_message('sensitivity.cell.label', "This cell's inputs")}
      class="absolute z-10 flex w-[262px] animate-pop flex-col gap-2 rounded-xl bg-raised p-3.5 text-[12.5px] shadow-popover"
      style={{ top: `${open.top}px`, left: open.left === null ? undefined : `${open.left}px`, right: open.right === null ? undefined : `${open.right}px` }}
      data-testid="grid-popover"
    >
      <dl class="grid grid-cols-[1fr_auto] gap-x-3 gap-y-0.5">
        <dt class="truncate text-muted">{before_note(grid.axis_a.label)}</dt>
        <dd class="font-mono">{format_plain(cell.a)}</dd>
        {grid.axis_b && cell.b !== null && (
          <>
            <dt class="truncate text-muted">{before_note(grid.axis_b.label)}</dt>
            <dd class="font-mono">{format_plain(cell.b)}</dd>
          </>
        )}
      </dl>
      <p class="font-mono text-[22px] font-semibold leading-tight">{cell_text(grid, cell)}</p>
      {base ? (
        <p class="text-muted">{render_message('sensitivity.cell.base', 'The answer on the sheet.')}</p>
      ) : (
        <>
          {answer !== null && answer > 0 && has_value(cell) && (
            <p class="text-ink-soft">
              {render_message('sensitivity.cell.ratio', '{ratio} times the answer on the sheet.', {
                ratio: format_fixed(cell.value / answer, 1),
              })}{' '}
              {render_message('sensitivity.cell.offer', 'Keep it to compare, or make it the design.')}
            </p>
          )}
          <div class="flex gap-2">
            <button type="button" class="btn h-7 flex-1" onClick={() => onAddScenario(values)}>
              {render_message('sensitivity.cell.add-scenario', 'Add as scenario')}
            </button>
            <button type="button" class="btn-primary h-7 flex-1" onClick={() => onUse(values)}>
              {render_message('sensitivity.cell.use', 'Use these')}
            </button>
          </div>
        </>
      )}
    </div>
  );
}

export function GridTable(props: GridTableProps) {
  const { grid, request, fresh, live } = props;
  const box = useRef<HTMLDivElement>(null);
  const [open, setOpen] = useState<OpenCell | null>(null);
  useEffect(() => setOpen(null), [grid]);
  useEffect(() => {
    if (open === null) return;
    const key = (event: KeyboardEvent) => event.key === 'Escape' && setOpen(null);
    const press = (event: PointerEvent) => {
      if (!box.current?.contains(event.target as Node)) setOpen(null);
    };
    document.addEventListener('keydown', key);
    document.addEventListener('pointerdown', press);
    return () => {
      document.removeEventListener('keydown', key);
      document.removeEventListener('pointerdown', press);
    };
  }, [open]);

  const classes = heat_classes(grid.cells);
  const heat = new Map(grid.cells.map((c, i) => [c, classes[i]]));
  const valued = grid.cells.filter(has_value);
  const lowest = valued.reduce<GridCell | null>((m, c) => (m === null || c.value! < m.value! ? c : m), null);
  const highest = valued.reduce<GridCell | null>((m, c) => (m === null || c.value! > m.value! ? c : m), null);
  const columns: (number | null)[] = grid.axis_b ? grid.axis_b.values : [null];

  const choose = (cell: GridCell, event: MouseEvent) => {
    if (open?.cell === cell) return setOpen(null);
    const table = box.current!.getBoundingClientRect();
    const at = (event.currentTarget as HTMLElement).getBoundingClientRect();
    const right_side = at.left + at.width / 2 > table.left + table.width / 2;
    setOpen({
      cell,
      top: at.bottom - table.top + 6,
      left: right_side ? null : at.left - table.left,
      right: right_side ? table.right - at.right : null,
    });
  };

  const refused = grid.cells.some((c) => !has_value(c));
  const recruited = grid.cells.some((c) => c.recruited !== null);
  const base_style = 'inset 0 0 0 2px var(--color-signal)';
  return (
    <div class={`flex flex-col gap-3 transition-opacity ${fresh ? '' : 'opacity-[0.62]'}`} data-testid="grid-table" data-fresh={fresh}>
      <div class="flex flex-wrap items-center gap-3">
        <p class="text-[13.5px] font-semibold" data-testid="grid-caption">
          {caption(grid)}
        </p>
        {lowest && highest && (
          <div class="ml-auto flex items-center gap-1.5 font-mono text-[11px] text-muted" aria-hidden="true">
            {cell_text(grid, lowest)}
            {[1, 2, 3, 4, 5, 6].map((step) => (
              <span key={step} class="inline-block h-2 w-[22px] rounded-sm" style={{ background: `var(--color-heat-${step})` }} />
            ))}
            {cell_text(grid, highest)}
          </div>
        )}
      </div>
      <div ref={box} class="relative">
        <div class={grid.axis_b && grid.axis_b.values.length > 10 ? 'overflow-x-auto' : ''}>
          <table class="border-separate border-spacing-1 text-[12.5px]" aria-label={caption(grid)}>
            <thead>
              {grid.axis_b && (
                <tr>
                  <th class="w-[124px]" />
                  <th colSpan={grid.axis_b.values.length} class="text-left font-medium text-ink-soft">
                    {`${before_note(grid.axis_b.label)} →`}
                  </th>
                </tr>
              )}
              <tr>
                <th class="w-[124px] text-right font-medium text-ink-soft">{`${before_note(grid.axis_a.label)} ↓`}</th>
                {grid.axis_b ? (
                  grid.axis_b.values.map((b) => (
                    <th
                      key={b}
                      class={`font-mono ${is_request_value(request, grid.axis_b!.param_id, b) ? 'font-semibold text-ink' : 'font-normal text-muted'}`}
                    >
                      {format_plain(b)}
                    </th>
                  ))
                ) : (
                  <th class="font-normal text-muted">{before_note(grid.quantity_label)}</th>
                )}
              </tr>
            </thead>
            <tbody>
              {grid.axis_a.values.map((a) => (
                <tr key={a}>
                  <th
                    class={`pr-2 text-right font-mono ${is_request_value(request, grid.axis_a.param_id, a) ? 'font-semibold text-ink' : 'font-normal text-muted'}`}
                  >
                    {format_plain(a)}
                  </th>
                  {columns.map((b) => {
                    const cell = cell_at(grid, a, b);
                    if (!cell || !has_value(cell)) {
                      return (
                        <td key={String(b)} class="h-[50px] min-w-[64px] rounded-md bg-surface-2 text-center text-muted" title={cell?.error ?? undefined} data-testid="grid-cell" data-refused>
                          —
                        </td>
                      );
                    }
                    const step = heat.get(cell)!;
                    const base = is_base_cell(grid, request, cell);
                    return (
                      <td key={String(b)} class="p-0">
                        <button
                          type="button"
                          class={`relative h-[50px] w-full min-w-[64px] rounded-md px-2 font-mono hover:shadow-[inset_0_0_0_1.5px_var(--color-ink)] ${step >= 5 ? 'text-heat-ink-strong' : 'text-heat-ink'}`}
                          style={{
                            background: `var(--color-heat-${step})`,
                            boxShadow: open?.cell === cell ? 'inset 0 0 0 2px var(--color-ink)' : base ? base_style : undefined,
                          }}
                          aria-label={cell_label(grid, cell)}
                          data-testid="grid-cell"
                          data-heat={step}
                          data-base={base || undefined}
                          onClick={(event) => choose(cell, event)}
                        >
                          {cell_text(grid, cell)}
                          {cell.recruited !== null && <span class="ml-1 text-[11px] opacity-75">({cell.recruited})</span>}
                          {base && <span class="absolute right-1.5 top-1.5 h-[7px] w-[7px] rounded-full bg-signal" />}
                        </button>
                      </td>
                    );
                  })}
                </tr>
              ))}
            </tbody>
          </table>
        </div>
        {open && <Popover {...props} open={open} base={is_base_cell(grid, request, open.cell)} />}
      </div>
      <div class="flex flex-col gap-0.5 text-[12px] text-muted" data-testid="grid-notes">
        <p>
          {render_message(
            'sensitivity.heat.note',
            "Every cell is the engine's own answer, not an interpolation; the ringed cell is the answer on the sheet.",
          )}
        </p>
        {live && <p>{render_message('sensitivity.heat.follows', 'The grid follows the form as you type.')}</p>}
        {recruited && <p>{render_message('sensitivity.note.recruited', 'Recruited sizes in parentheses.')}</p>}
        {refused && <p>{render_message('sensitivity.note.refused', 'A dash is a cell the engine refused; hover for its words.')}</p>}
        {grid.simulation && (
          <p>
            {render_message('sensitivity.note.simulated', 'Each cell is a Monte Carlo estimate at {replications} replications, seed {seed}.', {
              replications: format_count(grid.simulation.replications_per_point),
              seed: String(grid.simulation.seed),
            })}
            {/* The engine gives the cell at the form's values the answer itself. */}
            {props.result_replications !== null &&
              props.result_replications !== grid.simulation.replications_per_point &&
              grid.cells.some((cell) => is_base_cell(grid, request, cell)) &&
              ` ${render_message('sensitivity.note.simulated-base', 'The ringed cell is the answer itself, at {replications} replications.', {
                replications: format_count(props.result_replications),
              })}`}
          </p>
        )}
        <p class="font-mono" title={fresh ? grid.fingerprint : undefined} data-testid="grid-state">
          {fresh
            ? render_message('sensitivity.fingerprint', 'grid {fingerprint}', { fingerprint: grid.fingerprint.slice(0, 12) })
            : live
              ? render_message('sensitivity.updating', 'Updating with the form…')
              : render_message('sensitivity.stale', 'Made before the last change: run the grid again.')}
        </p>
      </div>
    </div>
  );
}
