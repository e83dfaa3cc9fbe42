// The one number a result is read by, and the difference between two of
// them: the history, the last-answer card and the sheet's change chip all
// show these.

import type { ComputeResult } from '../records/records';
import { format_fixed, format_plain, format_size } from '../i18n/numbers';

export interface Headline {
  text: string;
  number: number;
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

function decimals(text: string): number {
  const mark = Math.max(text.lastIndexOf('.'), text.lastIndexOf(','));
  return mark < 0 ? 0 : text.length - mark - 1;
}

// after − before with as many decimals as the more precise of the two:
// "±0", "+6", "−0.013" (U+2212), localised.
export function headline_delta(before: Headline, after: Headline): string {
  const d = Math.max(decimals(before.text), decimals(after.text));
  const difference = after.number - before.number;
  const size = Math.abs(difference);
  if (Number(size.toFixed(d)) === 0) return '±' + format_fixed(0, d);
  return (difference > 0 ? '+' : '\u2212') + format_fixed(size, d);
}
