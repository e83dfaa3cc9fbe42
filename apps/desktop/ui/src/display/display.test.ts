import { afterEach, describe, expect, it } from 'vitest';
import type { ParamSpec, VectorFill } from '../records/records';
import { set_current_language } from '../i18n/language';
import { sensitivity_values } from './sensitivity_values';
import { nice_ticks } from './ticks';
import { author_year, shortened, split_aside, split_note } from './titles';
import { sentence_form, sentence_lower, value_text } from './value_text';
import { fill_vector } from './vector_fill';

afterEach(() => set_current_language('en'));

function param(type: ParamSpec['type'], bounds?: Partial<NonNullable<ParamSpec['bounds']>>): ParamSpec {
  return {
    id: 'p',
    label: 'P',
    help: '',
    type,
    bounds: bounds && { min: null, max: null, exclusive_min: false, exclusive_max: false, ...bounds },
  };
}

describe('nice_ticks', () => {
  it.each([
    [0, 1, 5, false, [0, 0.2, 0.4, 0.6, 0.8, 1]],
    [10, 10, 5, true, [10]],
    [12, 3, 5, true, [12]],
    [0, 100, 5, true, [0, 20, 40, 60, 80, 100]],
    [17, 233, 5, true, [50, 100, 150, 200]],
    [0, 3, 5, true, [0, 1, 2, 3]],
    [0.05, 0.95, 4, false, [0.5]],
    [0.05, 0.95, 5, false, [0.2, 0.4, 0.6, 0.8]],
    [-1, 1, 4, false, [-1, -0.5, 0, 0.5, 1]],
    [0, 0.0003, 3, false, [0, 0.0001, 0.0002, 0.0003]],
  ])('from %s to %s with %s intervals (integers %s) are %j', (low, high, count, integers, ticks) => {
    expect(nice_ticks(low, high, count, integers)).toEqual(ticks);
  });
});

describe('sensitivity_values', () => {
  it.each([
    // Near an end the values close in on the one entered, on both sides.
    [param('real', { min: 0, max: 1 }), 0.9, [0.86, 0.88, 0.9, 0.92, 0.94]],
    [param('real', { min: 0, max: 1 }), 0.5, [0.4, 0.45, 0.5, 0.55, 0.6]],
    [param('real', { min: 0, max: 1, exclusive_min: true }), 0.1, [0.06, 0.08, 0.1, 0.12, 0.14]],
    [param('real', { min: 0, max: 1, exclusive_min: true }), 0.0001, [0.0001, 0.0002, 0.0003]],
    [param('real', { min: 0, max: 1, exclusive_max: true }), 0.95, [0.93, 0.94, 0.95, 0.96, 0.97]],
    [param('real', { min: 0, max: 1, exclusive_max: true }), 0.999, [0.9986, 0.9988, 0.999, 0.9992, 0.9994]],
    // The value entered stays as entered; the others keep three digits.
    [param('real', { min: 0, max: 1 }), 0.123456, [0.0741, 0.0988, 0.123456, 0.148, 0.173]],
    [param('real'), 1.23456, [0.988, 1.11, 1.23456, 1.36, 1.48]],
    [param('integer', { min: 2 }), 64, [52, 58, 64, 70, 76]],
    [param('integer', { min: 2 }), 3, [2, 3, 4, 5]],
    [param('real'), 0, [-0.2, -0.1, 0, 0.1, 0.2]],
    [param('real', { min: 0, exclusive_min: true }), 12.5, [10, 11.3, 12.5, 13.8, 15]],
    [param('real'), -2, [-2.4, -2.2, -2, -1.8, -1.6]],
    [param('real', { min: 0, max: 100 }), 1234.5678, []],
  ])('around %# at %s are %j', (spec, value, expected) => {
    expect(sensitivity_values(spec, value)).toEqual(expected);
  });
});

describe('fill_vector', () => {
  it.each<[VectorFill | null, number, number[]]>([
    [{ rule: 'equal_fractions' }, 3, [1 / 3, 2 / 3, 1]],
    [{ rule: 'linear', from: 0.1, to: 0.7 }, 4, [0.1, 0.3, 0.5, 0.7]],
    [{ rule: 'linear', from: 2, to: 8 }, 1, [2]],
    [{ rule: 'constant', value: 0.25 }, 3, [0.25, 0.25, 0.25]],
    [{ rule: 'spaced', start: 10, step: 2.5 }, 3, [10, 12.5, 15]],
    [{ rule: 'constant', value: 1 }, 0, []],
    [null, 4, []],
  ])('%j for %s elements gives %j', (fill, n, values) => {
    expect(fill_vector(fill, n)).toEqual(values);
  });

  it('ends a linear fill and equal fractions exactly where they should', () => {
    expect(fill_vector({ rule: 'equal_fractions' }, 7).at(-1)).toBe(1);
    expect(fill_vector({ rule: 'linear', from: 0.1, to: 0.3 }, 7).at(-1)).toBe(0.3);
  });
});

describe('titles', () => {
  it.each([
    ['Two-sample t test (pooled variance)', 'Two-sample t test', 'Pooled variance'],
    ['Log-rank test (exponential survival) (simulated)', 'Log-rank test (exponential survival)', 'Simulated'],
    ['Kappa (two raters (binary))', 'Kappa (two raters (binary))', null],
    ['One-sample t test', 'One-sample t test', null],
    ['(all of it)', '(all of it)', null],
    ['Test ()', 'Test ()', null],
  ])('split_aside(%j) is %j with aside %j', (title, short, aside) => {
    expect(split_aside(title)).toEqual({ short, aside });
  });

  it.each([
    ['Standard deviation (of the outcome in each arm, assumed equal)', 'Standard deviation', 'Of the outcome in each arm, assumed equal'],
    ['Standard deviation (short note)', 'Standard deviation (short note)', null],
    ['SD (of the outcome in each arm, assumed equal)', 'SD (of the outcome in each arm, assumed equal)', null],
    ['Dropout rate (the share (0 to 1) lost before the analysis)', 'Dropout rate', 'The share (0 to 1) lost before the analysis'],
    ['Dropout rate (the share lost before the analysis, (unbalanced)', 'Dropout rate (the share lost before the analysis, (unbalanced)', null],
    ['Allocation ratio', 'Allocation ratio', null],
  ])('split_note(%j) is %j with note %j', (label, head, note) => {
    expect(split_note(label)).toEqual({ head, note });
  });

  // Cut to five characters as a reader counts them: an accent typed apart
  // (e and U+0301), a flag of two code points and a family joined by
  // zero-width joiners each stay whole.
  it.each([
    ['Trial', 'Trial'],
    ['Trials', 'Tria…'],
    ['Essai\u0301', 'Essai\u0301'],
    ['Esse\u0301ai', 'Esse\u0301…'],
    ['ab\u{1F1EB}\u{1F1F7}cd', 'ab\u{1F1EB}\u{1F1F7}cd'],
    ['abc\u{1F1EB}\u{1F1F7}de', 'abc\u{1F1EB}\u{1F1F7}…'],
    ['a\u{1F468}\u200D\u{1F469}\u200D\u{1F467}bcde', 'a\u{1F468}\u200D\u{1F469}\u200D\u{1F467}bc…'],
    ['n'.repeat(1000), 'nnnn…'],
  ])('shortened(%j, 5) is %j', (text, short) => {
    expect(shortened(text, 5)).toBe(short);
  });

  it.each([
    ['Fleiss JL, Levin B, Paik MC. Statistical methods for rates and proportions. 3rd ed. Wiley; 2003.', 'Fleiss et al. 2003'],
    ['Schoenfeld DA. Sample-size formula for the proportional-hazards regression model. Biometrics. 1983;39:499-503.', 'Schoenfeld 1983'],
    ['NCSS. PASS 2023 Power Analysis and Sample Size Software. Kaysville, Utah.', null],
    ['Anonymous handbook without a year.', null],
    ['Chow S-C, Shao J, Wang H. Sample Size Calculations in Clinical Research. 2nd ed. 2008; reprinted 2017.', 'Chow et al. 2008'],
    ['Lachin JM, Foulkes MA. Evaluation of sample size and power for analyses of survival. Biometrics. 1986;42(3):507-519.', 'Lachin & Foulkes 1986'],
    ['Ruda S-C, Zov J-P. Design and Analysis of Bioavailability and Bioequivalence Studies. 2000.', 'Ruda & Zov 2000'],
    ['van Smeden M, Moons KGM, de Groot JAH, et al. Sample size for binary logistic prediction models. 2019.', 'van Smeden et al. 2019'],
    ['Dodd LE, et al. A working group on weighted tests. 2020.', 'Dodd et al. 2020'],
  ])('author_year(%j) is %j', (reference, tag) => {
    expect(author_year(reference)).toBe(tag);
  });

  // Long names of earlier files, at other lengths: a character beyond the
  // first plane is never cut in half.
  it.each([
    ['Primary analysis', 16, 'Primary analysis'],
    ['Primary analysis', 7, 'Primar…'],
    ['e\u0301'.repeat(3), 2, 'e\u0301…'],
    ['😀😀😀', 2, '😀…'],
    ['😀😀', 2, '😀😀'],
  ])('shortened(%j, %i) is %j', (text, limit, shown) => {
    expect(shortened(text, limit)).toBe(shown);
  });
});

describe('value texts', () => {
  it.each([
    ['Standard deviation', 'standard deviation'],
    ['ICC of the clusters', 'ICC of the clusters'],
    ['Écart type', 'écart type'],
    ['a', 'a'],
    ['A', 'a'],
    ['', ''],
    ['3 arms', '3 arms'],
  ])('sentence_lower(%j) is %j', (text, lowered) => {
    expect(sentence_lower(text)).toBe(lowered);
  });

  it.each([
    ['value 1.5 is outside the legal range (above 0 and below 1)', 'Value 1.5 is outside the legal range (above 0 and below 1).'],
    ['  the rates must differ! ', 'The rates must differ!'],
    ['Is it?', 'Is it?'],
    ['écart trop grand.', 'Écart trop grand.'],
    ['   ', ''],
  ])('sentence_form(%j) is %j', (message, sentence) => {
    expect(sentence_form(message)).toBe(sentence);
  });

  it('writes each kind of entered value', () => {
    const choice: ParamSpec = {
      ...param('choice'),
      options: [{ id: 'two_sided', label: 'Two-sided', help: '' }],
    };
    expect(value_text(param('real'), null)).toBe('—');
    expect(value_text(param('real'), { kind: 'real', value: 0.1 + 0.2 })).toBe('0.3');
    expect(value_text(param('integer'), { kind: 'integer', value: 1200 })).toBe('1200');
    expect(value_text(choice, { kind: 'choice', value: 'two_sided' })).toBe('Two-sided');
    expect(value_text(choice, { kind: 'choice', value: 'one_sided' })).toBe('one_sided');
    expect(value_text(param('bool'), { kind: 'bool', value: true })).toBe('yes');
    expect(value_text(param('vector'), { kind: 'vector', value: [0.25, 0.5] })).toBe('0.25, 0.5');
    set_current_language('fr');
    expect(value_text(param('integer'), { kind: 'integer', value: 1200 })).toBe('1\u202f200');
    expect(value_text(param('bool'), { kind: 'bool', value: false })).toBe('non');
    expect(value_text(param('vector'), { kind: 'vector', value: [0.25, 0.5] })).toBe('0,25\u202f; 0,5');
  });
});
