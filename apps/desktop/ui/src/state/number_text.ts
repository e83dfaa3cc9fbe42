// Numbers as people type them into the form, in either interface language:
// a French decimal comma, English thousands separators, spaces, apostrophes
// and exponents. A text either reads as a finite number, is on its way to
// one (a sign, "0,", "1e"), or can never become one; only the first is ever
// sent.

import type { Bounds } from '../records/records';
import type { Lang } from '../i18n/language';

// A sign, digits with an optional fraction or a fraction alone, an optional
// exponent.
const number_pattern = /^[+-]?(?:\d+(?:\.\d+)?|\.\d+)(?:[eE][+-]?\d+)?$/;
// What a number looks like while it is being typed: any beginning of one.
const beginning_pattern = /^[+-]?(?:(?:\d+(?:\.\d*)?|\.\d+)(?:[eE][+-]?\d*)?|\.)?$/;

export type NumberReading =
  | { kind: 'empty' }
  | { kind: 'number'; value: number }
  // Not a number yet, but it may become one as the typing goes on.
  | { kind: 'unfinished' }
  | { kind: 'unreadable' };

// A number's minus sign as texts write it (U+2212, copied from a sentence
// or a report) read as the hyphen-minus one types.
export function typed_minus(text: string): string {
  return text.replace(/\u2212/g, '-');
}

// The text with every grouping character gone and the decimal mark a point,
// or none when the marks contradict each other.
function normalised(text: string, integer: boolean, lang: Lang): string | null {
  const bare = typed_minus(text.trim().replace(/[\s\u00a0\u202f'\u2019]/g, ''));
  const comma = bare.includes(',');
  const point = bare.includes('.');
  if (lang === 'fr') {
    if (comma && point) return null;
    return bare.replace(',', '.');
  }
  if (comma && point) {
    return bare.lastIndexOf(',') > bare.lastIndexOf('.')
      ? bare.replaceAll('.', '').replace(',', '.')
      : bare.replaceAll(',', '');
  }
  if (comma) {
    const commas = bare.split(',').length - 1;
    return integer || commas > 1 ? bare.replaceAll(',', '') : bare.replace(',', '.');
  }
  return bare;
}

export function read_number_text(text: string, integer: boolean, lang: Lang): NumberReading {
  if (text.trim() === '') return { kind: 'empty' };
  const plain = normalised(text, integer, lang);
  if (plain === null) return { kind: 'unreadable' };
  if (plain === '') return { kind: 'empty' };
  if (number_pattern.test(plain)) {
    const value = Number(plain);
    if (Number.isFinite(value)) return { kind: 'number', value };
    return { kind: 'unreadable' };
  }
  return beginning_pattern.test(plain) ? { kind: 'unfinished' } : { kind: 'unreadable' };
}

// One cell of a vector: the current language's decimal mark, in French with
// its grouping spaces removed.
export function read_vector_cell(text: string, lang: Lang): number | null {
  let plain = typed_minus(text.trim());
  if (lang === 'fr') plain = plain.replace(/[\s\u00a0\u202f]/g, '');
  plain = plain.replace(',', '.');
  if (!number_pattern.test(plain)) return null;
  const value = Number(plain);
  return Number.isFinite(value) ? value : null;
}

// The decimals of a number as written plainly: 6 for one written with an
// exponent, never more than 6.
function decimals_of(plain: string): number {
  if (/[eE]/.test(plain)) return 6;
  const point = plain.indexOf('.');
  return point < 0 ? 0 : Math.min(6, plain.length - point - 1);
}

// ArrowUp (+1) or ArrowDown (−1) from the text typed, else from the value,
// else from 0: the new number and its decimals, or none when the step would
// leave an inclusive bound.
export function stepped_number(
  text: string,
  value: number | null,
  integer: boolean,
  direction: 1 | -1,
  bounds: Bounds | undefined,
  lang: Lang,
): { value: number; decimals: number } | null {
  const typed = read_number_text(text, integer, lang);
  let base = 0;
  let written = '0';
  if (typed.kind === 'number') {
    base = typed.value;
    written = normalised(text, integer, lang) ?? '0';
  } else if (value !== null && Number.isFinite(value)) {
    base = value;
    written = String(value);
  }
  const decimals = integer ? 0 : decimals_of(written.replace(/^[+-]/, ''));
  const step = 10 ** -decimals;
  const rounded = (x: number) => Number(x.toFixed(decimals));
  let next = rounded(base + direction * step);
  const min = bounds?.min ?? null;
  const max = bounds?.max ?? null;
  if (min !== null && (bounds!.exclusive_min ? next <= min : next < min)) {
    if (!bounds!.exclusive_min) return null;
    next = rounded(min + step);
  }
  if (max !== null && (bounds!.exclusive_max ? next >= max : next > max)) {
    if (!bounds!.exclusive_max) return null;
    next = rounded(max - step);
  }
  return { value: next, decimals };
}
