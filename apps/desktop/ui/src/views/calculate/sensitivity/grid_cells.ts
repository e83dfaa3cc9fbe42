// How the cells of a sensitivity grid read: their text, their colour step
// between the smallest and largest answers, and which cell is the answer
// on the sheet.

import type { ComputeRequest, DesignGrid, GridCell } from '../../../records/records';
import { format_fixed } from '../../../i18n/numbers';
import { entered_number } from '../../../state/grid_axes';

export function has_value(cell: GridCell): cell is GridCell & { value: number } {
  return cell.error === null && cell.value !== null && Number.isFinite(cell.value);
}

const probability = (grid: DesignGrid) => grid.quantity_id === 'power' || grid.quantity_id === 'assurance';

// Three decimals for a power or an assurance, else the engine's display.
export function cell_text(grid: DesignGrid, cell: GridCell): string {
  return probability(grid) && has_value(cell) ? format_fixed(cell.value, 3) : cell.display;
}

// The colour step, 1 to 6, of each valued cell (none for the others): on a
// log scale between the smallest and largest values when all are
// positive, else linear; all equal values take step 3.
export function heat_classes(cells: readonly GridCell[]): (number | null)[] {
  const values = cells.filter(has_value).map((c) => c.value);
  const lo = Math.min(...values);
  const hi = Math.max(...values);
  return cells.map((cell) => {
    if (!has_value(cell)) return null;
    if (!(hi > lo)) return 3;
    const t = lo > 0 ? (Math.log(cell.value) - Math.log(lo)) / (Math.log(hi) - Math.log(lo)) : (cell.value - lo) / (hi - lo);
    return Math.min(6, Math.floor(6 * t) + 1);
  });
}

const same = (a: number, b: number) => Math.abs(a - b) <= 1e-12 * Math.max(1, Math.abs(b));

// Whether an axis value is the one the request holds for that parameter.
export function is_request_value(request: ComputeRequest, param_id: string, value: number): boolean {
  const entered = entered_number(request, param_id);
  return entered !== null && same(value, entered);
}

// The cell at the request's own values: the answer on the sheet.
export function is_base_cell(grid: DesignGrid, request: ComputeRequest, cell: GridCell): boolean {
  if (!is_request_value(request, grid.axis_a.param_id, cell.a)) return false;
  return grid.axis_b === null || (cell.b !== null && is_request_value(request, grid.axis_b.param_id, cell.b));
}

// The cell of a row and a column (a one-way grid's column is null).
export function cell_at(grid: DesignGrid, a: number, b: number | null): GridCell | undefined {
  return grid.cells.find((c) => c.a === a && c.b === b);
}
