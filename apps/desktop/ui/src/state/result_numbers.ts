// Whether two answers to one request hold the same numbers: its sizes,
// the quantities achieved, every row's value, the simulation's figures,
// each where the same ids place it. Nothing else of a result is a number of
// its answer: the texts written in a language (labels, displays, units, the
// sentence, the maturity and power labels, the warnings) differ in every
// one of them between two languages, and what a text states is a number
// held beside it; a row's role says how a value came in (a default the
// page wrote into the request is entered when the request is asked again),
// and a row without a value holds no number (an earlier release listed
// options it did not read, this one leaves them out). A value that one
// answer has and the other lacks, or leaves empty, is a difference; rows in
// another order are not.
//
// Two numbers are the same when they agree to twelve significant digits:
// the program writes a computed number with at most six decimals (a size's
// exact root with two), so that no number it shows reads past its twelfth
// digit, while the same arithmetic done in another order, by another build,
// moves the last digits of a double (by 1.3e-15 at most in the sealed
// projects of the previous releases).

import type { ComputeResult } from '../records/records';

type Leaf = string | number | boolean | null;

// The members of a record that are not objects, by their names in order.
function members(record: unknown, path: string, out: [string, Leaf][]): void {
  if (record === null || typeof record !== 'object') return;
  for (const key of Object.keys(record).sort()) {
    const value = (record as Record<string, unknown>)[key];
    if (value === null || typeof value !== 'object') out.push([`${path}.${key}`, (value ?? null) as Leaf]);
  }
}

function numbers_of(result: ComputeResult): [string, Leaf][] {
  const out: [string, Leaf][] = [];
  (result.size?.components ?? []).forEach((component, i) => members(component, `size/${i}`, out));
  members(result.achieved ?? {}, 'achieved', out);
  // Rows are told by their ids, in whatever order they come.
  const valued = (result.assumptions ?? []).filter((row) => row.value !== null && row.value !== undefined);
  valued.sort((a, b) => (a.param_id < b.param_id ? -1 : a.param_id > b.param_id ? 1 : 0));
  for (const row of valued) out.push([`row:${row.param_id}`, row.value]);
  members(result.simulation ?? {}, 'simulation', out);
  return out;
}

const DIGITS = 1e-12;

// Whether two numbers agree to twelve significant digits.
export function same_number(a: number, b: number): boolean {
  return a === b || Math.abs(a - b) <= DIGITS * Math.max(Math.abs(a), Math.abs(b));
}

function same_leaf(a: Leaf, b: Leaf): boolean {
  return typeof a === 'number' && typeof b === 'number' ? same_number(a, b) : a === b;
}

export function same_numbers(a: ComputeResult, b: ComputeResult): boolean {
  const x = numbers_of(a);
  const y = numbers_of(b);
  return x.length === y.length && x.every(([path, value], i) => path === y[i][0] && same_leaf(value, y[i][1]));
}
