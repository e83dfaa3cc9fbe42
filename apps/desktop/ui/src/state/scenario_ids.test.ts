import { describe, expect, it } from 'vitest';
import type { Scenario } from '../records/records';
import { canonical_request } from './calculation_form';
import { mended_ids, shown_id, usable_scenario_id, with_file_ids } from './scenario_ids';

function scenario(id: string, name: string): Scenario {
  return {
    id,
    name,
    is_primary: false,
    request: canonical_request({ method_id: 'means-one-sample' }),
    result: null,
    estimand: null,
    narrative: null,
    plan: null,
    navigator: null,
  };
}

describe('scenario ids', () => {
  it.each([
    ['primary', true],
    ['scenario-2', true],
    ['a.b', true],
    ['.', true],
    ['Étude 1', true],
    // Ids in any Unicode form, which earlier releases wrote and sealed.
    ['E\u0301tude 1', true],
    ['\u212b', true],
    ['\u1112\u1161\u11ab', true],
    ['', false],
    ['a/b', false],
    ['a\\b', false],
    ['..', false],
    ['a..b', false],
    ['a\u0000b', false],
    ['line\nend', false],
    ['del\u007f', false],
    ['next line\u0085', false],
    ['csi\u009b31m', false],
    ['nbsp\u00a0', true],
    ['lone \ud800 surrogate', false],
    ['lone \udc00 low surrogate', false],
    ['pair \ud83d\udcc4', true],
  ])('%j is usable as an entry name: %s', (id, usable) => {
    expect(usable_scenario_id(id)).toBe(usable);
  });

  it('gives every unusable and every repeated id a fresh one, keeping order, names and content', () => {
    const list = [
      scenario('a/b', 'Slash'),
      scenario('p', 'First p'),
      scenario('', 'Empty'),
      scenario('p', 'Second p'),
      scenario('scenario-1', 'Taken'),
      scenario('a\u0000b', 'Nul'),
      scenario('..', 'Points'),
      scenario('a\\b', 'Backslash'),
    ];
    const { scenarios, renamed } = mended_ids(list);
    expect(scenarios.map((s) => [s.id, s.name])).toEqual([
      ['scenario-2', 'Slash'],
      ['p', 'First p'],
      ['scenario-3', 'Empty'],
      ['scenario-4', 'Second p'],
      ['scenario-1', 'Taken'],
      ['scenario-5', 'Nul'],
      ['scenario-6', 'Points'],
      ['scenario-7', 'Backslash'],
    ]);
    expect(scenarios.map((s) => ({ ...s, id: '' }))).toEqual(list.map((s) => ({ ...s, id: '' })));
    expect(renamed).toEqual([
      { from: 'a/b', to: 'scenario-2', name: 'Slash' },
      { from: '', to: 'scenario-3', name: 'Empty' },
      { from: 'p', to: 'scenario-4', name: 'Second p' },
      { from: 'a\u0000b', to: 'scenario-5', name: 'Nul' },
      { from: '..', to: 'scenario-6', name: 'Points' },
      { from: 'a\\b', to: 'scenario-7', name: 'Backslash' },
    ]);
    // Back under the file's ids, as a seal froze them.
    expect(with_file_ids(scenarios, renamed).map((s) => s.id)).toEqual(list.map((s) => s.id));
  });

  it('gives an id a fresh one when an earlier scenario holds it in another Unicode form', () => {
    const list = [scenario('\u00e9', 'Composed'), scenario('e\u0301', 'Decomposed'), scenario('\u2126', 'Ohm sign')];
    const { scenarios, renamed } = mended_ids(list);
    expect(scenarios.map((s) => s.id)).toEqual(['\u00e9', 'scenario-1', '\u2126']);
    expect(renamed).toEqual([{ from: 'e\u0301', to: 'scenario-1', name: 'Decomposed' }]);
  });

  it('leaves usable, distinct ids alone', () => {
    const list = [scenario('primary', 'A'), scenario('scenario-2', 'B'), scenario('e\u0301', 'C'), scenario('\u212b', 'D')];
    const { scenarios, renamed } = mended_ids(list);
    expect(scenarios).toEqual(list);
    expect(renamed).toEqual([]);
  });

  it('shows control characters and lone surrogates as escapes', () => {
    expect(shown_id('a\u0000b\n')).toBe('a\\u0000b\\u000a');
    expect(shown_id('\u009b31m \ud800 \ud83d\udcc4')).toBe('\\u009b31m \\ud800 \ud83d\udcc4');
  });
});
