// Whether two answers to one request hold the same numbers: its sizes,
// the quantities achieved, every row's value, the simulation's figures,
// each where the same ids place it. The texts written in a language (labels,
// displays, units, the sentence, the maturity and power labels) and the
// warnings are left aside, since one answer written in two languages
// differs in every one of them; what a text states is a number held beside
// it. A row that one answer has and the other lacks, or a value that one
// leaves empty, is a difference too; rows in another order are not.
//
// Two numbers are the same when they agree to twelve significant digits:
// the program writes a computed number with at most six decimals (a size's
// exact root with two), so that no number it shows reads past its twelfth
// digit, while the same arithmetic done in another order, by another build,
// moves the last digits of a double (by 1.3e-15 at most in the sealed
// projects of the previous releases).

import type { ComputeResult } from '../records/records';

const WRITTEN = new Set(['label', 'display', 'unit', 'justification', 'maturity_label', 'power_label', 'message']);

type Leaf = string | number | boolean | null;

// Every value of the record that is not written in a language, by its
// path, the members of an object in the order of their names.
function leaves(value: unknown, path: string, out: [string, Leaf][]): void {
  if (value === undefined) return;
  if (value === null || typeof value !== 'object') {
    out.push([path, value as Leaf]);
  } else if (Array.isArray(value)) {
    // Rows are told by their ids, in whatever order they come.
    const rows = value.every((item) => typeof item?.param_id === 'string');
    if (rows) {
      const ids = (value as { param_id: string }[]).map((row) => row.param_id);
      [...value.keys()]
        .sort((i, j) => (ids[i] < ids[j] ? -1 : ids[i] > ids[j] ? 1 : 0))
        .forEach((i) => leaves(value[i], `${path}:${ids[i]}`, out));
    } else {
      value.forEach((item, i) => leaves(item, `${path}/${i}`, out));
    }
  } else {
    for (const key of Object.keys(value).sort()) {
      if (!WRITTEN.has(key)) leaves((value as Record<string, unknown>)[key], `${path}.${key}`, out);
    }
  }
}

function numbers_of(result: ComputeResult): [string, Leaf][] {
  const { warnings: _warnings, ...held } = result;
  const out: [string, Leaf][] = [];
  leaves(held, '', out);
  return out;
}

const DIGITS = 1e-12;

function same_leaf(a: Leaf, b: Leaf): boolean {
  if (typeof a === 'number' && typeof b === 'number') return a === b || Math.abs(a - b) <= DIGITS * Math.max(Math.abs(a), Math.abs(b));
  return a === b;
}

export function same_numbers(a: ComputeResult, b: ComputeResult): boolean {
  const x = numbers_of(a);
  const y = numbers_of(b);
  return x.length === y.length && x.every(([path, value], i) => path === y[i][0] && same_leaf(value, y[i][1]));
}
