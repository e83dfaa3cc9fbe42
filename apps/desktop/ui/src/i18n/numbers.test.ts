import { describe, expect, it } from 'vitest';
import {
  clause_separator,
  confidence_percent,
  decimals_shown,
  entry_number,
  entry_plain,
  format_count,
  format_difference,
  format_fixed,
  format_plain,
  format_size,
  is_singular,
  list_separator,
  localise_number,
  localise_numbers_in,
} from './numbers';

// U+202F, the narrow no-break space that groups French digits.
const n = '\u202f';

// U+2212, the minus sign texts write.
const m = '\u2212';

describe('localise_number', () => {
  it.each([
    ['12345.5', '12345.5', `12${n}345,5`],
    ['1234', '1234', `1${n}234`],
    ['-12345', `${m}12345`, `${m}12${n}345`],
    ['123.45', '123.45', '123,45'],
    ['-0.25', `${m}0.25`, `${m}0,25`],
    ['999', '999', '999'],
    ['1234567890.125', '1234567890.125', `1${n}234${n}567${n}890,125`],
    ['1e-7', '1e-7', '1e-7'],
    ['Infinity', 'Infinity', 'Infinity'],
    ['12 345', '12 345', '12 345'],
    ['.5', '.5', '.5'],
  ])('writes %s as %s, in French as %s', (text, english, french) => {
    expect(localise_number(text, 'en')).toBe(english);
    expect(localise_number(text, 'fr')).toBe(french);
  });

  it.each([
    ['-12345.5', '-12345.5', `-12${n}345,5`],
    ['0.25', '0.25', '0,25'],
    ['1e-7', '1e-7', '1e-7'],
  ])('keeps the typed sign of %s in a field: %s, in French %s', (text, english, french) => {
    expect(entry_number(text, 'en')).toBe(english);
    expect(entry_number(text, 'fr')).toBe(french);
  });
});

describe('a confidence level', () => {
  it.each([
    [0.05, '95', '95'],
    [0.025, '97.5', '97,5'],
    [0.001, '99.9', '99,9'],
    [0.1, '90', '90'],
    [0.0001, '99.99', '99,99'],
  ])('at alpha %s reads %s per cent, in French %s', (alpha, english, french) => {
    expect(confidence_percent(alpha, 'en')).toBe(english);
    expect(confidence_percent(alpha, 'fr')).toBe(french);
  });
});

// The plain form is the engine's (format_num_en): its cases, each with the
// French text. A number that is not zero never reads as zero.
const PLAIN: [number, string, string][] = [
  [0.1 + 0.2, '0.3', '0,3'],
  [0.5, '0.5', '0,5'],
  [1 / 3, '0.333333', '0,333333'],
  [1.23456789, '1.234568', '1,234568'],
  [2.0000005, '2.000001', '2,000001'],
  [0.1234565, '0.123456', '0,123456'],
  [-0.25, `${m}0.25`, `${m}0,25`],
  [12345.5, '12345.5', `12${n}345,5`],
  // Whole within 1e-9, below 1e15; floating noise keeps it whole.
  [86, '86', '86'],
  [2.9999999999996, '3', '3'],
  [2.0000000001, '2', '2'],
  [-7.9999999996, `${m}8`, `${m}8`],
  [-0, '0', '0'],
  [0, '0', '0'],
  // Too small for six decimals: six significant digits with a power of ten.
  [4.971428571428571e-10, '4.97143e-10', '4,97143e-10'],
  [1e-9, '1e-9', '1e-9'],
  [-3e-10, `${m}3e-10`, `${m}3e-10`],
  [1.5e-12, '1.5e-12', '1,5e-12'],
  [-1e-10, `${m}1e-10`, `${m}1e-10`],
  [-4.2712345678e-8, `${m}4.27123e-8`, `${m}4,27123e-8`],
  [4.99999e-7, '4.99999e-7', '4,99999e-7'],
  [5e-7, '5e-7', '5e-7'],
  [5e-324, '5e-324', '5e-324'],
  // From the smallest number six decimals show up to 1e-4, three
  // significant digits.
  [5.1e-7, '0.00000051', '0,00000051'],
  [6e-7, '0.0000006', '0,0000006'],
  [-6e-7, `${m}0.0000006`, `${m}0,0000006`],
  [1.04e-5, '0.0000104', '0,0000104'],
  [-0.000012345, `${m}0.0000123`, `${m}0,0000123`],
  [0.00009999999, '0.0001', '0,0001'],
  [0.0001, '0.0001', '0,0001'],
  [0.00012345, '0.000123', '0,000123'],
  // At most 17 digits, and from 1e16 up a power of ten.
  [999999999999999, '999999999999999', `999${n}999${n}999${n}999${n}999`],
  [1e15, '1000000000000000', `1${n}000${n}000${n}000${n}000${n}000`],
  [1000000000000000.125, '1000000000000000.1', `1${n}000${n}000${n}000${n}000${n}000,1`],
  [-12345678901234.567, `${m}12345678901234.566`, `${m}12${n}345${n}678${n}901${n}234,566`],
  [9999999999999998, '9999999999999998', `9${n}999${n}999${n}999${n}999${n}998`],
  [1e16, '1e16', '1e16'],
  [-1.2345678e20, `${m}1.23457e20`, `${m}1,23457e20`],
  [1e21, '1e21', '1e21'],
  [Number.MAX_VALUE, '1.79769e308', '1,79769e308'],
  [Infinity, 'Infinity', 'Infinity'],
  [-Infinity, '-Infinity', '-Infinity'],
  [NaN, 'NaN', 'NaN'],
];

describe('the number forms', () => {
  it.each(PLAIN)('format_plain(%s) is %s, in French %s', (x, english, french) => {
    expect(format_plain(x, 'en')).toBe(english);
    expect(format_plain(x, 'fr')).toBe(french);
  });

  // What the form fills a field with: the sheet's digits in the field's
  // form, the sign as typed.
  it.each(PLAIN.filter(([x]) => Number.isFinite(x)))('entry_plain(%s) is the plain form %s with the typed sign', (x, english, french) => {
    const typed = (text: string) => text.replaceAll(m, '-');
    expect(entry_plain(x, 'en')).toBe(typed(english));
    expect(entry_plain(x, 'fr')).toBe(typed(french));
  });

  it.each([
    [0.8122523963562355, '0.812252', '0,812252'],
    [-0.35667494393873245, '-0.356675', '-0,356675'],
    [17.142857142857142, '17.142857', '17,142857'],
  ])('entry_plain(%s) is %s, in French %s', (x, english, french) => {
    expect(entry_plain(x, 'en')).toBe(english);
    expect(entry_plain(x, 'fr')).toBe(french);
  });

  it.each([
    [1234567.6, '1,234,568', `1${n}234${n}568`],
    [-1234.4, `${m}1,234`, `${m}1${n}234`],
    [999.5, '1,000', `1${n}000`],
    [0, '0', '0'],
    [12, '12', '12'],
    [1e21, '1,000,000,000,000,000,000,000', `1${n}000${n}000${n}000${n}000${n}000${n}000${n}000`],
  ])('format_count(%s) is %s, in French %s', (x, english, french) => {
    expect(format_count(x, 'en')).toBe(english);
    expect(format_count(x, 'fr')).toBe(french);
  });

  it.each([
    [0.125, 2, '0.13'],
    [-0.125, 2, `${m}0.13`],
    [2.5, 0, '3'],
    [-2.5, 0, `${m}3`],
    [80.46, 1, '80.5'],
    [0.05, 3, '0.050'],
  ])('format_fixed(%s, %s) is %s, an exact tie going away from zero', (x, d, text) => {
    expect(format_fixed(x, d, 'en')).toBe(text);
  });

  // A number those decimals would write as zero, when it is not, takes the
  // plain form: a power far below the level, a ratio, a small change.
  it.each([
    [0.0004, 3, '0.0004', '0,0004'],
    [-0.0004, 3, `${m}0.0004`, `${m}0,0004`],
    [0.0004999, 3, '0.0005', '0,0005'],
    [3e-10, 1, '3e-10', '3e-10'],
    [0.04, 0, '0.04', '0,04'],
    [0.0005, 3, '0.001', '0,001'],
    [0, 3, '0.000', '0,000'],
    [-0, 1, '0.0', '0,0'],
  ])('format_fixed(%s, %s) is %s, in French %s', (x, d, english, french) => {
    expect(format_fixed(x, d, 'en')).toBe(english);
    expect(format_fixed(x, d, 'fr')).toBe(french);
  });

  it.each([
    ['0.812', 3],
    ['0,8', 1],
    ['86', 0],
    ['4.97143e-10', 15],
    [`${m}3e-10`, 10],
    ['1e16', 0],
    ['1,5e-12', 13],
  ])('%s shows %s decimals', (text, d) => {
    expect(decimals_shown(text)).toBe(d);
  });

  // The size of a difference between two shown numbers, to the decimals of
  // the finer; never zero for one that is not.
  it.each<[number, string[], string, string]>([
    [0.013, ['0.802', '0.789'], '0.013', '0,013'],
    [0.05, ['0.35', '0.3'], '0.05', '0,05'],
    [0.5, ['2.5', '3'], '0.5', '0,5'],
    [1e-10, ['0.3', '0.3'], '1e-10', '1e-10'],
    [7e-10, ['1e-9', '3e-10'], '7e-10', '7e-10'],
    [1e-9 - 4.971428571428571e-10, ['1e-9', '4.97143e-10'], '5.02857e-10', '5,02857e-10'],
    [1e-20, ['1e-9', '1e-9'], '1e-20', '1e-20'],
    [0.4999999995, ['0.5', '5e-10'], '0.5', '0,5'],
  ])('a difference of %s between %j reads %s, in French %s', (size, texts, english, french) => {
    expect(format_difference(size, texts, 'en')).toBe(english);
    expect(format_difference(size, texts, 'fr')).toBe(french);
  });

  it('writes fixed decimals the French way', () => {
    expect(format_fixed(1234.5, 1, 'fr')).toBe(`1${n}234,5`);
  });

  it.each([
    [{ axis_id: 'n', stage: 'analysed' as const, value: 64, exact: 63.52, whole: true }, '64', '64'],
    [{ axis_id: 'n', stage: 'analysed' as const, value: 64, exact: 63.5217391304, whole: false }, '63.521739', '63,521739'],
    [{ axis_id: 'n', stage: 'analysed' as const, value: 1235, exact: 1234.5, whole: false }, '1234.5', `1${n}234,5`],
    [{ axis_id: 'n', stage: 'recruited' as const, value: 12000, exact: 11999.2, whole: true }, '12000', `12${n}000`],
  ])('format_size of %o is %s, in French %s', (component, english, french) => {
    expect(format_size(component, 'en')).toBe(english);
    expect(format_size(component, 'fr')).toBe(french);
  });

  it('separates list items and clauses the French way', () => {
    expect(list_separator('en')).toBe(', ');
    expect(list_separator('fr')).toBe(`${n}; `);
    expect(clause_separator('en')).toBe('; ');
    expect(clause_separator('fr')).toBe(`${n}; `);
  });

  it.each([
    [1, 'en', true],
    [0, 'en', false],
    [2, 'en', false],
    [1.5, 'en', false],
    [0, 'fr', true],
    [1, 'fr', true],
    [1.5, 'fr', true],
    [2, 'fr', false],
  ] as const)('is_singular(%s) in %s is %s', (count, lang, singular) => {
    expect(is_singular(count, lang)).toBe(singular);
  });
});

// A published example's inputs in French: its numbers as French writes
// them, its references as they stand; in English the text itself.
describe('the numbers of a text', () => {
  it.each([
    ['two-sided alpha 0.05, power 0.80 => 82', 'two-sided alpha 0,05, power 0,80 => 82'],
    ['means 0.1, 0.6, 0.6, 1 and SD 1', `means 0,1${n}; 0,6${n}; 0,6${n}; 1 and SD 1`],
    ['stages 10, 5, 5; 24 of 40 genes among 4,000', `stages 10, 5, 5; 24 of 40 genes among 4${n}000`],
    ['Ruda §7.3.4.1, Table 8.6 and Equation 4.2, PASS 730', 'Ruda §7.3.4.1, Table 8.6 and Equation 4.2, PASS 730'],
    ['σ0² 1, σ1² 0.3, criterion -0.2966 at 1.7448', 'σ0² 1, σ1² 0,3, criterion -0,2966 at 1,7448'],
  ])('%s', (english, french) => {
    expect(localise_numbers_in(english, 'fr')).toBe(french);
    expect(localise_numbers_in(english, 'en')).toBe(english);
  });
});
