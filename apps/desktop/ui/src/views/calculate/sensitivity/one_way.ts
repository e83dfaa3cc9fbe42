// The one-way chart: each entered number varied alone across its typical
// range (or ±20 % without one), the answer at both ends, and the inputs
// sorted by how far they swing the answer.

import type { Bounds, ComputeRequest, ComputeResult, DesignGrid, EffectiveSchema, ParamSpec } from '../../../records/records';
import { entered_number, grid_candidates } from '../../../state/grid_axes';
import { cell_at, cell_text, has_value } from './grid_cells';

export interface OneWayInput {
  param: ParamSpec;
  value: number;
  low: number;
  high: number;
  // Across the typical range, else ±20 %.
  typical: boolean;
}

// An end beyond a bound (or on an exclusive one) is brought to the bound,
// or halfway to it from the value when the bound is exclusive.
function within(end: number, value: number, bound: number | null, exclusive: boolean, below: boolean): number {
  if (bound === null) return end;
  const beyond = below ? end < bound || (exclusive && end === bound) : end > bound || (exclusive && end === bound);
  if (!beyond) return end;
  return exclusive ? (value + bound) / 2 : bound;
}

function kept(end: number, integer: boolean): number {
  return integer ? Math.round(end) : Number(end.toPrecision(3));
}

function input_of(param: ParamSpec, value: number): OneWayInput | null {
  const typical = param.typical && param.typical.high > param.typical.low ? param.typical : null;
  let low: number;
  let high: number;
  if (typical) [low, high] = [typical.low, typical.high];
  else if (value !== 0) [low, high] = [Math.min(0.8 * value, 1.2 * value), Math.max(0.8 * value, 1.2 * value)];
  else return null;
  const bounds: Bounds = param.bounds ?? { min: null, max: null, exclusive_min: false, exclusive_max: false };
  const integer = param.type === 'integer';
  low = kept(within(low, value, bounds.min, bounds.exclusive_min, true), integer);
  high = kept(within(high, value, bounds.max, bounds.exclusive_max, false), integer);
  return low === high ? null : { param, value, low, high, typical: typical !== null };
}

// The inputs a grid can vary, each with its range.
export function one_way_inputs(schema: EffectiveSchema, request: ComputeRequest, result: ComputeResult): OneWayInput[] {
  const inputs: OneWayInput[] = [];
  for (const param of grid_candidates(schema, request, result)) {
    const value = entered_number(request, param.id);
    if (value === null || !Number.isFinite(value)) continue;
    const input = input_of(param, value);
    if (input) inputs.push(input);
  }
  return inputs;
}

export interface OneWayEnd {
  value: number | null;
  text: string;
  error: string | null;
}

export interface OneWayRow {
  input: OneWayInput;
  // Both ends once the input's grid has answered; a refused grid gives an
  // error instead.
  ends: { low: OneWayEnd; high: OneWayEnd } | null;
  error: string | null;
}

export function end_of(grid: DesignGrid, at: number): OneWayEnd {
  const cell = cell_at(grid, at, null);
  if (!cell) return { value: null, text: '—', error: null };
  return has_value(cell)
    ? { value: cell.value, text: cell_text(grid, cell), error: null }
    : { value: null, text: '—', error: cell.error };
}

export function swing(row: OneWayRow): number | null {
  const low = row.ends?.low.value;
  const high = row.ends?.high.value;
  return low == null || high == null ? null : Math.abs(high - low);
}

// Largest swing first; an input without both answers last.
export function by_swing(rows: readonly OneWayRow[]): OneWayRow[] {
  return [...rows].sort((a, b) => {
    const sa = swing(a);
    const sb = swing(b);
    if (sa === null || sb === null) return (sa === null ? 1 : 0) - (sb === null ? 1 : 0);
    return sb - sa;
  });
}

// Where a value sits along the bars, from 0 to 1: between the smallest and
// the largest of the answers and the sheet's answer.
export function bar_position(centre: number, rows: readonly OneWayRow[]): (v: number) => number {
  const values = [centre];
  for (const row of rows) {
    for (const end of [row.ends?.low, row.ends?.high]) if (end?.value != null) values.push(end.value);
  }
  const x0 = Math.min(...values);
  const span = Math.max(...values) - x0 || 1;
  return (v) => (v - x0) / span;
}
