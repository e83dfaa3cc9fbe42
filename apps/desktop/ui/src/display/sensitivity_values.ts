// The five values around an entered one that a sensitivity grid tries, kept
// inside the parameter's bounds and inside the open interval the design
// admits it in (a non-inferiority margin's): the entered value itself, as
// entered, in the middle, so that the grid holds the answer on the sheet.

import type { Bounds, ParamSpec } from '../records/records';

function admissible(x: number, bounds: Bounds | undefined): boolean {
  if (!Number.isFinite(x)) return false;
  if (!bounds) return true;
  if (bounds.min !== null && (bounds.exclusive_min ? x <= bounds.min : x < bounds.min)) return false;
  if (bounds.max !== null && (bounds.exclusive_max ? x >= bounds.max : x > bounds.max)) return false;
  return true;
}

function probability_like(bounds: Bounds | undefined): boolean {
  return !!bounds && bounds.min !== null && bounds.max !== null && bounds.min >= 0 && bounds.max <= 1;
}

const offsets = [-2, -1, 0, 1, 2];

// The values tried and the step between them.
function candidates(param: ParamSpec, value: number): { values: number[]; step: number } {
  if (param.type === 'integer') {
    const step = Math.max(1, Math.round(Math.abs(value) * 0.1));
    return { values: offsets.map((k) => Math.round(value + k * step)), step };
  }
  if (probability_like(param.bounds)) {
    // Near either end the steps shrink with the room left to it, so that the
    // values stay on both sides of the one entered: 0.9 in [0, 1] tries 0.86
    // to 0.94, as 0.1 tries 0.06 to 0.14.
    const bounds = param.bounds!;
    const room = Math.min(value - bounds.min!, bounds.max! - value);
    const step = value >= 0.2 && value <= 0.8 ? 0.05 : Math.max(Math.abs(room) * 0.2, 1e-4);
    return { values: offsets.map((k) => value + k * step), step };
  }
  if (value === 0) return { values: [-0.2, -0.1, 0, 0.1, 0.2], step: 0.1 };
  return { values: [0.8, 0.9, 1, 1.1, 1.2].map((f) => value * f), step: Math.abs(value) * 0.1 };
}

// Three significant digits, or as many more as a step finer than them needs
// to keep two of its own (0.9986 beside 0.999).
function cut(x: number, step: number): number {
  if (x === 0) return 0;
  const resolution = 10 ** (Math.floor(Math.log10(Math.abs(x))) - 2);
  if (step >= resolution) return Number(x.toPrecision(3));
  return Number(x.toFixed(Math.min(100, 1 - Math.floor(Math.log10(step)))));
}

export interface Interval {
  above: number | null;
  below: number | null;
}

const inside = (x: number, interval: Interval | null) =>
  interval === null || ((interval.above === null || x > interval.above) && (interval.below === null || x < interval.below));

// The candidates again, closer in: when the design admits the value only
// inside an interval that the usual steps leave, the steps shrink with the
// room left to its nearer end, as they do near a proportion's ends.
function within(param: ParamSpec, value: number, interval: Interval | null): { values: number[]; step: number } {
  const usual = candidates(param, value);
  if (interval === null || param.type === 'integer' || !inside(value, interval) || usual.values.every((v) => inside(v, interval))) return usual;
  const room = Math.min(
    interval.above === null ? Infinity : value - interval.above,
    interval.below === null ? Infinity : interval.below - value,
  );
  const step = room * 0.2;
  return { values: offsets.map((k) => value + k * step), step };
}

export function sensitivity_values(param: ParamSpec, value: number, admitted: Interval | null = null): number[] {
  const kept = new Set<number>();
  const { values, step } = within(param, value, admitted);
  for (const [k, candidate] of values.entries()) {
    const shown = offsets[k] === 0 ? value : cut(candidate, step);
    if (admissible(shown, param.bounds) && (offsets[k] === 0 || inside(shown, admitted))) kept.add(shown);
  }
  return [...kept].sort((a, b) => a - b);
}
