// The one number a result is read by, and the difference between two of
// them: the history, the last-answer card and the sheet's change chip all
// show these.

import type { ComputeResult } from '../records/records';
import { split_note } from '../display/titles';
import { finest_decimals, format_difference, format_fixed, format_plain, format_size } from '../i18n/numbers';

export interface Headline {
  text: string;
  number: number;
}

// Whether the arms of the result are of unequal sizes: its allocation ratio
// is not 1. A size's note on unequal allocation ("control arm when
// allocation is unequal") is said only then.
export function unequal_allocation(result: ComputeResult): boolean {
  const ratio = result.assumptions?.find((r) => r.param_id === 'allocation_ratio')?.value;
  return typeof ratio === 'number' && Math.abs(ratio - 1) > 1e-12;
}

// The label of a size axis as the result can use it: whole with unequal
// allocation, else without its note.
export function size_label(label: string, result: ComputeResult): string {
  return unequal_allocation(result) ? label : split_note(label).head;
}

// The power or assurance with three decimals, the detectable effect as a
// plain number, otherwise the first size component; none when the result
// lacks that quantity.
export function headline_value(result: ComputeResult): Headline | null {
  const achieved = result.achieved ?? {};
  const quantity = (name: string): number | null =>
    typeof achieved[name] === 'number' && Number.isFinite(achieved[name]) ? achieved[name] : null;
  switch (result.target) {
    case 'power':
    case 'assurance': {
      const value = quantity(result.target);
      return value === null ? null : { text: format_fixed(value, 3), number: value };
    }
    case 'detectable_effect': {
      const value = quantity('detectable_effect');
      return value === null ? null : { text: format_plain(value), number: value };
    }
    default: {
      const first = result.size?.components?.[0];
      if (!first) return null;
      return { text: format_size(first), number: first.whole ? first.value : first.exact };
    }
  }
}

// The size a result recruits on the axis of its headline: the component
// to recruit there, else the one analysed (nothing lost, as many recruited);
// none for a result that is not read by a size.
export function recruited_value(result: ComputeResult): Headline | null {
  if (result.target === 'power' || result.target === 'assurance' || result.target === 'detectable_effect') return null;
  const components = result.size?.components ?? [];
  const first = components[0];
  if (!first) return null;
  const recruited = components.find((c) => c.axis_id === first.axis_id && c.stage === 'recruited') ?? first;
  return { text: format_size(recruited), number: recruited.whole ? recruited.value : recruited.exact };
}

// What a change between two answers of one target moved, for the history
// and the sheet's change chip: the headline, unless it stayed while the
// size to recruit moved (dropout switched on keeps the size analysed and
// raises the size to recruit), then that size, marked by its stage.
export interface Movement {
  from: string;
  to: string;
  delta: string;
  stage?: 'recruited';
}

export function movement(before: ComputeResult, after: ComputeResult): Movement | null {
  const was = headline_value(before);
  const is = headline_value(after);
  if (before.target !== after.target || !was || !is) return null;
  const delta = headline_delta(was, is);
  const recruited = [recruited_value(before), recruited_value(after)];
  if (delta.startsWith('±') && recruited[0] && recruited[1]) {
    const moved = headline_delta(recruited[0], recruited[1]);
    if (!moved.startsWith('±')) return { from: recruited[0].text, to: recruited[1].text, delta: moved, stage: 'recruited' };
  }
  return { from: was.text, to: is.text, delta };
}

// after − before with as many decimals as the more precise of the two:
// "±0", "+6", "−0.013" (U+2212), "−3.48e-10", localised; "±" where those
// decimals show no change.
export function headline_delta(before: Headline, after: Headline): string {
  const texts = [before.text, after.text];
  const difference = after.number - before.number;
  const size = Math.abs(difference);
  if (Number(size.toFixed(finest_decimals(texts))) === 0) return '±' + format_difference(0, texts);
  return (difference > 0 ? '+' : '\u2212') + format_difference(size, texts);
}
