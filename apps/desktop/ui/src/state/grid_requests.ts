// The requests that read the engine around an answer: the sensitivity
// grid's, in the cell choice asked for, and the curve band's, over the
// curve's sizes and one input's range; and the band read back from its
// grid.

import type { ComputeRequest, ComputeResult, DesignCurve, DesignGrid, EffectiveSchema } from '../records/records';
import { split_note } from '../display/titles';
import { format_plain } from '../i18n/numbers';
import { solved_values } from './target_switch';

// What the cells of a grid show: the answer itself, or the power at the
// sheet's size.
export type CellChoice = 'answer' | 'power';

// The grid the flow keeps, with what it was made for.
export interface GridRun {
  grid: DesignGrid;
  request: ComputeRequest;
  choice: CellChoice;
}

// The input a band spans, from the one-way chart.
export interface BandRequest {
  param_id: string;
  low: number;
  high: number;
}

export interface Band {
  label: string;
  points: { n: number; lo: number; hi: number }[];
}

// The user may have the cells show the power when the result solved for
// the sample size and the method offers power.
export function cell_choice_offered(result: ComputeResult | null, schema: EffectiveSchema | null): boolean {
  return (
    result?.target === 'sample_size' &&
    (schema?.targets ?? []).some((t) => t.target === 'power' && t.available)
  );
}

// The request solving for the power at the result's own design: the
// solved quantities carried into its values.
export function power_request(request: ComputeRequest, result: ComputeResult, schema: EffectiveSchema): ComputeRequest {
  return {
    ...request,
    target: 'power',
    values: { ...request.values, values: { ...request.values.values, ...solved_values(result, schema) } },
  };
}

export function grid_request(
  request: ComputeRequest,
  result: ComputeResult,
  schema: EffectiveSchema,
  choice: CellChoice,
): ComputeRequest {
  return choice === 'power' && cell_choice_offered(result, schema) ? power_request(request, result, schema) : request;
}

export const BAND_SIZES = 50;

// The curve's distinct sizes, at most 50 of them spread along it.
export function band_sizes(curve: DesignCurve): number[] {
  const sizes = [...new Set(curve.points.map((p) => p.n))];
  if (sizes.length <= BAND_SIZES) return sizes;
  const picked = Array.from({ length: BAND_SIZES }, (_, t) => sizes[Math.round((t * (sizes.length - 1)) / (BAND_SIZES - 1))]);
  return [...new Set(picked)];
}

// Whether a band can be drawn on this curve for this input: a power curve,
// not simulated, along a size axis of the schema, the input one of its
// parameters.
export function band_possible(curve: DesignCurve | null, schema: EffectiveSchema | null, param_id: string): boolean {
  return (
    curve !== null &&
    schema !== null &&
    curve.quantity === 'power' &&
    !curve.simulation &&
    schema.params.some((p) => p.id === param_id) &&
    (schema.size_axes ?? []).some((a) => a.id === curve.axis_id)
  );
}

// The band's grid: the curve's axis over its sizes, the input over its
// range, at the result's design.
export function band_grid(
  curve: DesignCurve,
  request: ComputeRequest,
  result: ComputeResult,
  schema: EffectiveSchema,
  band: BandRequest,
) {
  const sizes = band_sizes(curve);
  const power = power_request(request, result, schema);
  const at_first = {
    ...power,
    values: {
      ...power.values,
      values: { ...power.values.values, [curve.axis_id]: { kind: 'integer' as const, value: Math.round(sizes[0] ?? 0) } },
    },
  };
  return {
    request: at_first,
    axis_a: { param_id: curve.axis_id, values: sizes },
    axis_b: { param_id: band.param_id, values: [band.low, band.high] },
  };
}

// The band a grid gives: the sizes where both ends have a value, with the
// smaller and the larger power; labelled with the input's short label and
// its range.
export function band_of(grid: DesignGrid, schema: EffectiveSchema, band: BandRequest): Band {
  const points: Band['points'] = [];
  for (const n of grid.axis_a.values) {
    const values = grid.cells
      .filter((c) => c.a === n && c.error === null && c.value !== null && Number.isFinite(c.value))
      .map((c) => c.value as number);
    if (values.length === 2) points.push({ n, lo: Math.min(...values), hi: Math.max(...values) });
  }
  const label = schema.params.find((p) => p.id === band.param_id)?.label ?? band.param_id;
  return {
    label: `${split_note(label).head} ${format_plain(band.low)}\u2013${format_plain(band.high)}`,
    points,
  };
}
