// The scenarios' design curves on one scale: the common span of each chart
// (the curves of one size axis and quantity), the series drawn onto an
// earlier one because they are the same curve, and the points each drawn
// line runs through.

import type { CurvePoint, DesignCurve } from '../../records/records';

export interface Series {
  id: string;
  name: string;
  colour: string;
  curve: DesignCurve;
  primary: boolean;
}

// A precision's curves share a scale only when they name one quantity: a
// full width W is not drawn on a half-width's scale.
export const chart_key = (curve: DesignCurve) =>
  curve.quantity === 'half_width' ? `${curve.axis_id} ${curve.quantity} ${curve.quantity_label}` : `${curve.axis_id} ${curve.quantity}`;

export const DASHES = ['', '7 4', '2 3', '10 3 2 3', '1 4', '12 4 4 4'];

// The span {lo, hi} each chart's curves are fetched again over, for the
// charts that hold the curves of at least two different requests.
export function common_spans(curves: readonly { request: string; curve: DesignCurve }[]): Map<string, { lo: number; hi: number }> {
  const groups = new Map<string, { requests: Set<string>; lo: number; hi: number }>();
  for (const { request, curve } of curves) {
    if (curve.points.length === 0) continue;
    const key = chart_key(curve);
    const group = groups.get(key) ?? { requests: new Set(), lo: Infinity, hi: -Infinity };
    group.requests.add(request);
    group.lo = Math.min(group.lo, curve.points[0].n);
    group.hi = Math.max(group.hi, curve.points.at(-1)!.n);
    groups.set(key, group);
  }
  const spans = new Map<string, { lo: number; hi: number }>();
  for (const [key, group] of groups) if (group.requests.size >= 2) spans.set(key, { lo: group.lo, hi: group.hi });
  return spans;
}

export function needs_span(curve: DesignCurve, span: { lo: number; hi: number }): boolean {
  if (curve.simulation) return false;
  return curve.points.length === 0 || curve.points[0].n !== span.lo || curve.points.at(-1)!.n !== span.hi;
}

// Each curve's values by size, made once for each curve the page holds.
const values_by_size = new WeakMap<DesignCurve, Map<number, number>>();
function values_of(curve: DesignCurve): Map<number, number> {
  let values = values_by_size.get(curve);
  if (values === undefined) {
    values = new Map(curve.points.map((p) => [p.n, p.value]));
    values_by_size.set(curve, values);
  }
  return values;
}

// Whether a curve's points share at least two sizes with the values of
// another and agree with them at each shared size within 1e-9 of the
// value. It stops at the first size they disagree at: the curves of a
// chart of hundreds of scenarios are compared two by two, and most differ
// at once.
function same_curve(points: readonly CurvePoint[], values: ReadonlyMap<number, number>): boolean {
  let shared = 0;
  for (const p of points) {
    const v = values.get(p.n);
    if (v === undefined) continue;
    if (Math.abs(v - p.value) > 1e-9 * Math.max(1, Math.abs(p.value))) return false;
    shared += 1;
  }
  return shared >= 2;
}

// For each series, the index of the earlier series it is drawn onto: one
// not itself drawn onto another, sharing at least two sizes and agreeing
// at every shared size within 1e-9 of the value.
export function drawn_onto(series: readonly Series[]): (number | null)[] {
  const onto: (number | null)[] = [];
  const lines: number[] = [];
  series.forEach((s, i) => {
    const values = values_of(s.curve);
    const found = lines.find((j) => same_curve(series[j].curve.points, values));
    onto.push(found ?? null);
    if (found === undefined) lines.push(i);
  });
  return onto;
}

// The points of a drawn line: its own with those of the series drawn onto
// it, and their operating points when not simulated, by size.
export function drawn_points(series: readonly Series[], onto: readonly (number | null)[], index: number): CurvePoint[] {
  const by_size = new Map<number, number>();
  series.forEach((s, i) => {
    if (i !== index && onto[i] !== index) return;
    for (const p of s.curve.points) by_size.set(p.n, p.value);
    if (!s.curve.simulation) by_size.set(s.curve.operating.n, s.curve.operating.value);
  });
  return [...by_size].sort((a, b) => a[0] - b[0]).map(([n, value]) => ({ n, value }));
}

// The value of a line at a size, interpolated in scale position; none
// outside its span.
export function value_at(points: readonly CurvePoint[], n: number, position: (n: number) => number): number | null {
  if (points.length === 0 || n < points[0].n || n > points.at(-1)!.n) return null;
  for (let i = 0; i < points.length; i += 1) {
    if (points[i].n === n) return points[i].value;
    if (points[i].n > n) {
      const a = points[i - 1];
      const b = points[i];
      const t = (position(n) - position(a.n)) / (position(b.n) - position(a.n));
      return a.value + (b.value - a.value) * t;
    }
  }
  return null;
}

export interface AnswerLabel {
  x: number;
  y: number;
  anchor: 'start' | 'end';
}

interface Box {
  left: number;
  right: number;
  top: number;
  bottom: number;
}

const overlaps = (a: Box, b: Box) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

// Whether a box overlaps any of the boxes but the one at `except`, looking
// only at those in the squares of the plot it covers, and once at the boxes
// of one place: hundreds of scenarios' answers, many at one point, were each
// compared with every label.
function overlaps_another(boxes: readonly Box[]): (box: Box, except: number) => boolean {
  const side = 16;
  const places = new Map<string, { box: Box; indices: number[] }>();
  boxes.forEach((box, j) => {
    const key = `${box.left} ${box.top}`;
    const place = places.get(key);
    if (place) place.indices.push(j);
    else places.set(key, { box, indices: [j] });
  });
  const squares = new Map<string, { box: Box; indices: number[] }[]>();
  const each_square = (box: Box, visit: (key: string) => void) => {
    for (let x = Math.floor(box.left / side); x <= Math.floor(box.right / side); x += 1)
      for (let y = Math.floor(box.top / side); y <= Math.floor(box.bottom / side); y += 1) visit(`${x} ${y}`);
  };
  for (const place of places.values()) {
    each_square(place.box, (key) => {
      const here = squares.get(key);
      if (here) here.push(place);
      else squares.set(key, [place]);
    });
  }
  return (box, except) => {
    let found = false;
    each_square(box, (key) => {
      for (const place of squares.get(key) ?? []) {
        if (!found && overlaps(box, place.box) && place.indices.some((j) => j !== except)) found = true;
      }
    });
    return found;
  };
}

// Where each answer's size is written beside its point: the first of four
// places (tried in an order that suits a rising or a falling curve) whose
// text overlaps no other answer point and no label already placed and
// stays inside the plot; none when no place fits.
export function answer_labels(
  answers: readonly { x: number; y: number; text: string; rising: boolean }[],
  plot: { width: number; height: number },
): (AnswerLabel | null)[] {
  const points: Box[] = answers.map((a) => ({ left: a.x - 7, right: a.x + 7, top: a.y - 7, bottom: a.y + 7 }));
  const crowded = overlaps_another(points);
  const placed: Box[] = [];
  return answers.map((a, i) => {
    const rising: [number, number, 'start' | 'end'][] = [
      [-10, -10, 'end'],
      [10, 18, 'start'],
      [-10, 18, 'end'],
      [10, -10, 'start'],
    ];
    const falling: [number, number, 'start' | 'end'][] = [
      [10, -10, 'start'],
      [-10, 18, 'end'],
      [10, 18, 'start'],
      [-10, -10, 'end'],
    ];
    const width = 6.9 * Array.from(a.text).length;
    for (const [dx, dy, anchor] of a.rising ? rising : falling) {
      const x = a.x + dx;
      const y = a.y + dy;
      const box = { left: anchor === 'start' ? x : x - width, right: anchor === 'start' ? x + width : x, top: y - 9, bottom: y + 2 };
      const inside = box.left >= 0 && box.right <= plot.width && box.top >= -14 && box.bottom <= plot.height;
      if (!inside || crowded(box, i) || placed.some((p) => overlaps(box, p))) continue;
      placed.push(box);
      return { x, y, anchor };
    }
    return null;
  });
}
