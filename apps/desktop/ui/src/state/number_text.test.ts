import { describe, expect, it } from 'vitest';
import type { Bounds } from '../records/records';
import { entry_plain, format_plain } from '../i18n/numbers';
import { type NumberReading, read_number_text, read_vector_cell, stepped_number } from './number_text';

const n = '\u202f';
const number = (value: number): NumberReading => ({ kind: 'number', value });
const unfinished: NumberReading = { kind: 'unfinished' };
const unreadable: NumberReading = { kind: 'unreadable' };
const empty: NumberReading = { kind: 'empty' };

describe('a number typed into a field', () => {
  it.each<[string, boolean, 'en' | 'fr', NumberReading]>([
    ['0,05', false, 'fr', number(0.05)],
    ['0.05', false, 'en', number(0.05)],
    ['0,05', false, 'en', number(0.05)],
    ['0.05', false, 'fr', number(0.05)],
    ['1,234.5', false, 'en', number(1234.5)],
    ['1.234,5', false, 'en', number(1234.5)],
    ['1.234,5', false, 'fr', unreadable],
    ['1,5', false, 'en', number(1.5)],
    ['1,5', true, 'en', number(15)],
    ['1,000', false, 'en', number(1)],
    ['1,000', true, 'en', number(1000)],
    ['1,000,000', false, 'en', number(1000000)],
    ['1,000,000', true, 'en', number(1000000)],
    ['1,234,567', false, 'en', number(1234567)],
    ['1,234', false, 'en', number(1.234)],
    ['1,234', true, 'en', number(1234)],
    [`1${n}234,5`, false, 'fr', number(1234.5)],
    ['1\u00a0234,5', false, 'fr', number(1234.5)],
    ['12 000', true, 'en', number(12000)],
    ["12'000", true, 'fr', number(12000)],
    ['  -2.5e-3 ', false, 'en', number(-0.0025)],
    ['\u22120.15', false, 'en', number(-0.15)],
    [`\u22121${n}234,5`, false, 'fr', number(-1234.5)],
    ['\u2212', false, 'en', unfinished],
    ['.5', false, 'en', number(0.5)],
    ['+7', true, 'en', number(7)],
    ['3.5', true, 'en', number(3.5)],
    ['', false, 'en', empty],
    ['   ', false, 'fr', empty],
    ['-', false, 'en', unfinished],
    ['1e', false, 'en', unfinished],
    ['0,', false, 'fr', unfinished],
    ['0.', false, 'en', unfinished],
    ['1.5e-', false, 'en', unfinished],
    ['.', false, 'en', unfinished],
    ['abc', false, 'en', unreadable],
    ['e5', false, 'en', unreadable],
    ['1.2.3', false, 'en', unreadable],
    ['1e999', false, 'en', unreadable],
    ['0x10', true, 'en', unreadable],
  ])('%j (integer %s) in %s reads as %j', (text, integer, lang, reading) => {
    expect(read_number_text(text, integer, lang)).toEqual(reading);
  });
});

describe('a vector cell', () => {
  it.each<[string, 'en' | 'fr', number | null]>([
    ['0,25', 'fr', 0.25],
    ['0.25', 'fr', 0.25],
    [`1${n}234,5`, 'fr', 1234.5],
    ['0,25', 'en', 0.25],
    ['\u22120,25', 'fr', -0.25],
    [' 3 ', 'en', 3],
    ['1 234', 'en', null],
    ['', 'en', null],
    ['x', 'fr', null],
  ])('%j in %s reads as %s', (text, lang, value) => {
    expect(read_vector_cell(text, lang)).toBe(value);
  });
});

// What the form puts into a field itself reads back, in either language,
// as the number the sheet shows.
describe('a number the form wrote', () => {
  it.each([4.971428571428571e-10, 1e-9, -3e-10, 1.5e-12, 6e-7, 5.1e-7, -0.000012345, 0.8122523963562355, -12345.5, 1e15, 1e16, -1.2345678e20])(
    '%s reads back as shown',
    (x) => {
      const shown = Number(format_plain(x, 'en').replace('\u2212', '-'));
      for (const lang of ['en', 'fr'] as const) {
        expect(read_number_text(entry_plain(x, lang), false, lang)).toEqual(number(shown));
        expect(read_vector_cell(entry_plain(x, lang), lang)).toBe(shown);
      }
    },
  );
});

describe('stepping a number with the arrow keys', () => {
  const bounds = (b: Partial<Bounds>): Bounds => ({
    min: null,
    max: null,
    exclusive_min: false,
    exclusive_max: false,
    ...b,
  });
  it.each<[string, number | null, boolean, 1 | -1, Bounds | undefined, { value: number; decimals: number } | null]>([
    ['0.05', null, false, 1, undefined, { value: 0.06, decimals: 2 }],
    ['0.05', null, false, 1, bounds({ max: 0.1 }), { value: 0.06, decimals: 2 }],
    ['0.5', null, false, 1, undefined, { value: 0.6, decimals: 1 }],
    ['12', null, false, 1, undefined, { value: 13, decimals: 0 }],
    ['1e-7', null, false, 1, undefined, { value: 0.000001, decimals: 6 }],
    ['0.1234567', null, false, -1, undefined, { value: 0.123456, decimals: 6 }],
    ['0.99', null, false, 1, bounds({ max: 1 }), { value: 1, decimals: 2 }],
    ['1', null, false, 1, bounds({ max: 1 }), null],
    ['1', null, false, -1, bounds({ min: 0.5 }), null],
    ['0.01', null, false, -1, bounds({ min: 0, exclusive_min: true }), { value: 0.01, decimals: 2 }],
    ['0.99', null, false, 1, bounds({ max: 1, exclusive_max: true }), { value: 0.99, decimals: 2 }],
    ['', 64, true, -1, undefined, { value: 63, decimals: 0 }],
    ['abc', 0.25, false, 1, undefined, { value: 0.26, decimals: 2 }],
    ['', null, false, 1, undefined, { value: 1, decimals: 0 }],
    ['2,5', null, false, 1, undefined, { value: 2.6, decimals: 1 }],
  ])('%j (value %s, integer %s) stepped by %s within %j gives %j', (text, value, integer, direction, b, next) => {
    const lang = text.includes(',') ? 'fr' : 'en';
    expect(stepped_number(text, value, integer, direction, b, lang)).toEqual(next);
  });
});
