// Dragging a numeric label left and right to change its value: the step a
// drag moves by, and the value a horizontal travel gives.

import type { Bounds, TypicalRange } from '../../records/records';

export const SCRUB_START_PX = 3;
export const SCRUB_STEP_PX = 6;

// 1, 2 or 5 times the power of ten at or below x.
function round_step(x: number): number {
  const power = 10 ** Math.floor(Math.log10(x));
  const m = x / power;
  return (m < 1.5 ? 1 : m < 3.5 ? 2 : 5) * power;
}

// A twentieth of the typical range, else one tenth of the start's order of
// magnitude (0.01 from 0); an integer moves by whole steps.
export function base_step(start: number, typical: TypicalRange | null | undefined, integer: boolean): number {
  let step: number;
  if (typical && typical.high > typical.low) step = round_step((typical.high - typical.low) / 20);
  else if (start === 0) step = 0.01;
  else step = 10 ** (Math.floor(Math.log10(Math.abs(start))) - 1);
  return integer ? Math.max(1, Math.round(step)) : step;
}

// The decimals of a step, as many as it needs (ten for an SD of 1e-9 moved
// by 1e-10), at most the 100 toFixed writes: a fixed count would round a
// small value to 0.
export function step_decimals(step: number, integer: boolean): number {
  if (integer) return 0;
  return Math.min(100, Math.max(0, -Math.floor(Math.log10(step) + 1e-9)));
}

// The value after a horizontal travel of dx pixels from start, a tenth of
// the step with Shift, ten steps with Alt; rounded to the step and kept
// inside the bounds (one step inside an exclusive one).
export function scrubbed_value(
  start: number,
  dx: number,
  base: number,
  keys: { shift: boolean; alt: boolean },
  integer: boolean,
  bounds: Bounds | undefined,
): number {
  let step = keys.shift ? base / 10 : keys.alt ? base * 10 : base;
  if (integer) step = Math.max(1, Math.round(step));
  const decimals = step_decimals(step, integer);
  const fixed = (x: number) => Number(x.toFixed(decimals));
  let value = fixed(Math.round((start + (dx / SCRUB_STEP_PX) * step) / step) * step);
  const min = bounds?.min ?? null;
  const max = bounds?.max ?? null;
  if (min !== null && (bounds!.exclusive_min ? value <= min : value < min)) {
    value = bounds!.exclusive_min ? fixed(min + step) : min;
  }
  if (max !== null && (bounds!.exclusive_max ? value >= max : value > max)) {
    value = bounds!.exclusive_max ? fixed(max - step) : max;
  }
  return integer ? Math.round(value) : value;
}
