import { describe, expect, it } from 'vitest';
import type { FixtureReport, MethodSummary } from '../../records/records';
import { NOT_RUN, type ValidationRuns } from '../../state/validation_runner';
import { band_text, digest_lines, maturity_segments, methods_in_order, module_rows, run_all_order, status_of, tally } from './validation_modules';

function method(id: string, module: string, fixture_count: number, maturity = 'validated'): MethodSummary {
  return {
    id,
    module,
    module_title: `Module ${module}`,
    title: id,
    summary: '',
    synonyms: [],
    tags: [],
    maturity,
    maturity_label: maturity[0].toUpperCase() + maturity.slice(1),
    admitted_modifiers: [],
    available_targets: [],
    fixture_count,
    reference_count: 1,
  };
}

const report = (passed: boolean) => ({ passed }) as FixtureReport;
const ran = (...passed: boolean[]) => ({ ...NOT_RUN, reports: passed.map(report) });

const catalogue = [
  method('a1', 'M1', 5),
  method('b1', 'M2', 10, 'beta'),
  method('a2', 'M1', 5, 'experimental'),
  method('c1', 'M3', 10),
  method('d1', 'M4', 2, 'pilot'),
];

describe('the modules of the Validation view', () => {
  it('come largest first, ties in the order met, their methods in catalogue order', () => {
    const rows = module_rows(catalogue);
    expect(rows.map((r) => [r.id, r.examples, r.methods.map((m) => m.id)])).toEqual([
      ['M1', 10, ['a1', 'a2']],
      ['M2', 10, ['b1']],
      ['M3', 10, ['c1']],
      ['M4', 2, ['d1']],
    ]);
    expect(run_all_order(rows)).toEqual(['a1', 'a2', 'b1', 'c1', 'd1']);
  });

  it('list the maturities validated, beta, experimental, then any other', () => {
    expect(maturity_segments(catalogue).map((s) => [s.maturity, s.count])).toEqual([
      ['validated', 2],
      ['beta', 1],
      ['experimental', 1],
      ['pilot', 1],
    ]);
  });

  it('put a method that failed or did not reproduce first', () => {
    const [m1] = module_rows(catalogue);
    expect(methods_in_order(m1, { a2: { ...NOT_RUN, error: 'refused' } }).map((m) => m.id)).toEqual(['a2', 'a1']);
    expect(methods_in_order(m1, { a1: ran(true), a2: ran(true) }).map((m) => m.id)).toEqual(['a1', 'a2']);
  });
});

describe('the tally and its words', () => {
  const ids = ['a1', 'a2', 'b1'];
  it.each<[string, ValidationRuns, boolean, string]>([
    ['none run', {}, false, 'Not run since Ulvarn was opened'],
    ['some run', { a1: ran(true, true) }, false, '1 of 3 methods run so far'],
    ['a full run going', { a1: ran(true), a2: { ...NOT_RUN, running: true } }, true, 'Running: 1 of 3 methods'],
    ['everything reproduced', { a1: ran(true), a2: ran(true), b1: ran(true) }, false, 'Every published example reproduced'],
    ['one example off', { a1: ran(true, false), a2: ran(true) }, false, '1 example did not reproduce'],
    ['two in one method', { a1: ran(false, false), a2: ran(true) }, true, '2 examples in one method did not reproduce'],
    ['three in two methods', { a1: ran(false, false), a2: ran(false) }, false, '3 examples in 2 methods did not reproduce'],
    ['a failed run', { a1: { ...NOT_RUN, error: 'refused' } }, false, '1 method could not run'],
    ['two failed runs', { a1: { ...NOT_RUN, error: 'x' }, b1: { ...NOT_RUN, error: 'y' } }, true, '2 methods could not run'],
  ])('with %s reads %j', (_, runs, running_all, text) => {
    expect(status_of(tally(ids, runs), ids.length, running_all).text).toBe(text);
  });

  it('counts a failed run under the methods, not the examples', () => {
    const t = tally(ids, { a1: { ...NOT_RUN, error: 'refused' }, a2: ran(true, true) });
    expect(t).toMatchObject({ ran: 2, passed: 2, methods_run: 1, errors: 1, not_reproduced: 0, complete: false });
    const [m1] = module_rows(catalogue);
    expect(band_text(m1, tally(['a1', 'a2'], { a1: { ...NOT_RUN, error: 'refused' } }))).toBe('1 of 2 methods could not run');
    expect(band_text(m1, tally(['a1', 'a2'], { a1: ran(true, true) }))).toBe('2 of 10 examples run');
    expect(band_text(m1, tally(['a1', 'a2'], {}))).toBe('10 examples, not run');
  });
});

describe('the digest', () => {
  it('is written in groups of eight, four to the first line', () => {
    const digest = '0123456789abcdef'.repeat(4);
    expect(digest_lines(digest)).toEqual([
      '01234567 89abcdef 01234567 89abcdef',
      '01234567 89abcdef 01234567 89abcdef',
    ]);
  });
});
