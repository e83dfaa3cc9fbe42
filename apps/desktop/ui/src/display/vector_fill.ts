// The values a vector parameter's fill rule gives for n elements.

import type { VectorFill } from '../records/records';

export function fill_vector(fill: VectorFill | null | undefined, n: number): number[] {
  if (!fill || n <= 0) return [];
  const index = Array.from({ length: n }, (_, i) => i);
  switch (fill.rule) {
    case 'constant':
      return index.map(() => fill.value);
    case 'linear':
      if (n === 1) return [fill.from];
      return index.map((i) => (i === n - 1 ? fill.to : fill.from + ((fill.to - fill.from) * i) / (n - 1)));
    case 'spaced':
      return index.map((i) => fill.start + fill.step * i);
    case 'equal_fractions':
      return index.map((i) => (i === n - 1 ? 1 : (i + 1) / n));
  }
}
