// What the progress panel of a simulated calculation says: the phase in
// words, the size being tried or confirmed, why, and the geometry of the
// chart of the search so far.

import type { Progress } from '../../records/records';
import { render_message } from '../../i18n/messages';
import { format_count } from '../../i18n/numbers';

// With the phrase of a method that names its power ("the probability of
// correct selection"), the power phase estimates that quantity.
export function phase_label(phase: string, phrase: string | null = null): string {
  switch (phase) {
    case 'search':
      return render_message('simulation.phase.search', 'Searching the size');
    case 'confirm':
      return render_message('simulation.phase.confirm', 'Confirming the answer');
    case 'power':
      return phrase === null
        ? render_message('simulation.phase.power', 'Estimating the power')
        : render_message('simulation.phase.power-named', 'Estimating {quantity}', { quantity: phrase });
    case 'curve':
      return render_message('simulation.phase.curve', 'Drawing the curve');
    case 'grid':
      return render_message('simulation.phase.grid', 'Running the sensitivity grid');
    default:
      return phase;
  }
}

// The bar's fill in percent.
export function done_percent(record: Progress): number {
  return record.total > 0 ? Math.min(100, (100 * record.done) / record.total) : 0;
}

export interface SearchTrace {
  searched: Progress[];
  confirmed: Progress[];
  // A size confirmed at the full budget whose estimate fell below the
  // target, other than the one running.
  short: Progress | null;
}

export function search_trace(trace: readonly Progress[], current: Progress, target: number | null): SearchTrace {
  const searched = trace.filter((r) => r.phase === 'search' && r.size !== null);
  const confirmed = trace.filter((r) => r.phase === 'confirm' && r.size !== null);
  const fell_short = (r: Progress) =>
    r.size !== current.size && r.total > 0 && r.done === r.total && target !== null && r.estimate < target;
  return { searched, confirmed, short: confirmed.find(fell_short) ?? null };
}

export function headline(current: Progress, axis: string, phrase: string | null = null): string {
  const size = current.size === null ? null : format_count(current.size);
  if (current.phase === 'confirm' && size !== null) {
    return render_message('simulation.live.confirm', 'Confirming the answer at {size} {axis}', { size, axis });
  }
  if (current.phase === 'search' && size !== null) {
    return render_message('simulation.live.search', 'Searching the size: trying {size} {axis}', { size, axis });
  }
  return phase_label(current.phase, phrase);
}

export function explanation(current: Progress, short: Progress | null, phrase: string | null = null): string | null {
  if (current.phase === 'confirm') {
    return short && short.size !== null
      ? render_message(
          'simulation.live.short',
          '{size} fell short of the target at the full budget; the answer is the smallest size that reaches it',
          { size: format_count(short.size) },
        )
      : phrase === null
        ? render_message(
            'simulation.live.confirm-why',
            'The answer is the smallest size whose power, at the full budget, reaches the target',
          )
        : render_message(
            'simulation.live.confirm-why-named',
            'The answer is the smallest size at which {quantity}, at the full budget, reaches the target',
            { quantity: phrase },
          );
  }
  if (current.phase === 'search') {
    return render_message(
      'simulation.live.search-why',
      'Each size is tried on part of the budget; the closest is then confirmed on all of it',
    );
  }
  return null;
}

const TICK_STEPS = [1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000];

// The step of the size axis's ticks: the first that leaves at most nine
// intervals up to 1.06 times the largest size.
export function size_tick_step(largest: number): number {
  const span = largest * 1.06;
  return TICK_STEPS.find((step) => span / step <= 9) ?? 20000;
}

export const CHART_WIDTH = 600;
export const CHART_HEIGHT = 220;

export function chart_x(size: number, largest: number): number {
  return (size / (largest * 1.06)) * CHART_WIDTH;
}

export function chart_y(value: number): number {
  return (1 - Math.min(1, Math.max(0, value))) * CHART_HEIGHT;
}

// A label of the chart: the text under its point, on a leader that drops
// `below` units and then runs 40 sideways; on the left when asked or when
// the point is in the right part of the chart.
export interface ChartLabel {
  key: string;
  text: string;
  x: number;
  y: number;
  below: number;
  left: boolean;
  bold: boolean;
}

export interface PlacedLabel extends ChartLabel {
  on_left: boolean;
  // Where the leader turns, and the text's end at it.
  lx: number;
  ly: number;
}

const LABEL_SIZE = 11.5;
// The advance of a monospaced glyph, in ems.
const GLYPH_ADVANCE = 0.6;

function box(label: PlacedLabel): { left: number; right: number; top: number; bottom: number } {
  const width = label.text.length * LABEL_SIZE * GLYPH_ADVANCE;
  const start = label.on_left ? label.lx - 4 - width : label.lx + 4;
  return { left: start - 2, right: start + width + 2, top: label.ly - 6, bottom: label.ly + 8 };
}

// The labels placed in the order given, which is their order of importance;
// one whose text would run into a label already placed is left out.
export function placed_labels(labels: readonly ChartLabel[]): PlacedLabel[] {
  const placed: PlacedLabel[] = [];
  for (const label of labels) {
    const on_left = label.left || label.x > 432;
    const ly = Math.min(label.y + label.below, CHART_HEIGHT + 28);
    const candidate = { ...label, on_left, ly, lx: on_left ? label.x - 40 : label.x + 40 };
    const b = box(candidate);
    const collides = placed.some((other) => {
      const o = box(other);
      return b.left < o.right && o.left < b.right && b.top < o.bottom && o.top < b.bottom;
    });
    if (!collides) placed.push(candidate);
  }
  return placed;
}
