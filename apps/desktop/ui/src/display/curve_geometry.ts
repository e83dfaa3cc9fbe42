// The geometry of a design curve drawn by hand as SVG: a 664 × 300 view
// whose plot spans x 40 to 640 and y 14 to 254; the size axis linear, or
// logarithmic when it spans more than a factor of 100; the value axis from
// 0 to 1 for a probability, else to a little above the largest value.

import type { CurvePoint } from '../records/records';
import { log_ticks, nice_ticks } from './ticks';

export const VIEW = { width: 664, height: 300 };
export const PLOT = { left: 40, right: 640, top: 14, bottom: 254, width: 600, height: 240 };

export interface CurveScale {
  log: boolean;
  // Where a size sits between the ends, from 0 to 1, and back.
  position(n: number): number;
  size(t: number): number;
  ticks(count: number): number[];
}

export function curve_scale(lo: number, hi: number): CurveScale {
  if (lo > 0 && hi / lo > 100) {
    const span = Math.log(hi / lo);
    return {
      log: true,
      position: (n) => Math.log(n / lo) / span,
      size: (t) => lo * Math.exp(t * span),
      ticks: (count) => log_ticks(lo, hi, count),
    };
  }
  const span = Math.max(hi - lo, 1);
  return {
    log: false,
    position: (n) => (n - lo) / span,
    size: (t) => lo + t * span,
    ticks: (count) => nice_ticks(lo, hi, count, true),
  };
}

export function is_probability(quantity: string): boolean {
  return quantity === 'power' || quantity === 'assurance';
}

export interface BandPoint {
  n: number;
  lo: number;
  hi: number;
}

// The top of the value axis: 1 for a probability, otherwise 6 % above the
// largest value drawn.
export function value_top(
  quantity: string,
  points: readonly CurvePoint[],
  operating: CurvePoint,
  target: number | null,
  band: readonly BandPoint[] = [],
): number {
  if (is_probability(quantity)) return 1;
  const values = [
    ...points.map((p) => p.value),
    ...band.flatMap((b) => [b.lo, b.hi]),
    operating.value,
    target ?? 0,
    Number.MIN_VALUE,
  ];
  return 1.06 * Math.max(...values.filter(Number.isFinite));
}

export function value_ticks(quantity: string, top: number): number[] {
  return is_probability(quantity) ? [0, 0.2, 0.4, 0.6, 0.8, 1] : nice_ticks(0, top, 5, false);
}

export interface Frame {
  x(n: number): number;
  y(v: number): number;
}

export function curve_frame(scale: CurveScale, top: number): Frame {
  return {
    x: (n) => PLOT.left + scale.position(n) * PLOT.width,
    y: (v) => PLOT.top + (1 - v / top) * PLOT.height,
  };
}

const one_decimal = (v: number) => v.toFixed(1);

// "M" to the first point, then "L" to each next one.
export function curve_path(points: readonly CurvePoint[], frame: Frame): string {
  return points
    .map((p, i) => `${i === 0 ? 'M' : 'L'}${one_decimal(frame.x(p.n))} ${one_decimal(frame.y(p.value))}`)
    .join('');
}

export const SAMPLES = 97;

// The drawn curve read at 97 evenly spaced x positions, by linear
// interpolation between its neighbouring points (the ends held beyond
// them); the bottom of the plot for a curve without points.
export function resampled(xy: readonly (readonly [number, number])[]): number[] {
  const out: number[] = [];
  for (let i = 0; i < SAMPLES; i += 1) {
    const x = PLOT.left + (PLOT.width * i) / (SAMPLES - 1);
    if (xy.length === 0) {
      out.push(PLOT.bottom);
      continue;
    }
    const after = xy.findIndex(([px]) => px >= x);
    if (after <= 0) {
      out.push(after === 0 ? xy[0][1] : xy[xy.length - 1][1]);
      continue;
    }
    const [x0, y0] = xy[after - 1];
    const [x1, y1] = xy[after];
    out.push(x1 === x0 ? y1 : y0 + ((y1 - y0) * (x - x0)) / (x1 - x0));
  }
  return out;
}

export function sampled_path(ys: readonly number[]): string {
  return ys
    .map((y, i) => `${i === 0 ? 'M' : 'L'}${one_decimal(PLOT.left + (PLOT.width * i) / (SAMPLES - 1))} ${one_decimal(y)}`)
    .join('');
}

export const ease_out_cubic = (s: number) => 1 - (1 - s) ** 3;

// The target power a drag of the target line to y asks for: two decimals,
// kept within 0.5 and 0.99.
export function dragged_target(y: number): number {
  const value = Math.round((1 - (y - PLOT.top) / PLOT.height) * 100) / 100;
  return Math.min(0.99, Math.max(0.5, value));
}

// The index of the point whose x is nearest to x.
export function nearest_index(xs: readonly number[], x: number): number {
  let best = 0;
  for (let i = 1; i < xs.length; i += 1) if (Math.abs(xs[i] - x) < Math.abs(xs[best] - x)) best = i;
  return best;
}

export const READOUT_HEIGHT = 44;

// Where the readout box of a point goes: right of it unless it would pass
// the plot's right edge, else left of it; a box too wide for either side
// (a long axis name read in the middle) stays whole inside the figure.
// Below the point unless its bottom would pass the axis.
export function readout_box(px: number, py: number, first: string, second: string) {
  const width = Math.max(7.4 * first.length, 6.8 * second.length) + 24;
  const right = px + 15;
  const left = px - 15 - width;
  const x = right + width <= PLOT.right ? right : left >= 0 ? left : Math.max(0, Math.min(right, VIEW.width - width));
  const y = py + 44 + READOUT_HEIGHT > PLOT.bottom ? py - 14 - READOUT_HEIGHT : py + 44;
  return { x, y, width, height: READOUT_HEIGHT };
}
