import { afterEach, describe, expect, it } from 'vitest';
import type { EffectiveSchema, FixtureReport } from '../../records/records';
import { set_current_language } from '../../i18n/language';
import { checked_quantity, inputs_text, matching_reports, obtained_text, source_counts } from './validation_rows';

afterEach(() => set_current_language('en'));

function report(fixture_id: string, source: string, passed: boolean, description = 'rates 0.85 against 0.65 => 70 per arm'): FixtureReport {
  return {
    fixture_id,
    source,
    description,
    target: 'sample_size',
    modifiers: [],
    expect_key: 'participants_per_arm',
    expected: 70,
    tolerance: 0,
    actual: passed ? 70 : null,
    passed,
    error: passed ? null : 'refused',
  };
}

const REPORTS = [
  report('ruda-1', 'Ruda 2017, §4.2', true),
  report('pass-1', 'PASS chapter 213', false, 'two-sided alpha 0.01 => 120 per arm'),
  report('ruda-2', 'Ruda 2017, §4.2', true),
  report('machin-1', 'Machin 2018, Table 3.1', true),
];

describe('the examples of the Validation tab', () => {
  it('counts each source in the order first met', () => {
    expect(source_counts(REPORTS)).toEqual([
      { source: 'Ruda 2017, §4.2', total: 2, passed: 2 },
      { source: 'PASS chapter 213', total: 1, passed: 0 },
      { source: 'Machin 2018, Table 3.1', total: 1, passed: 1 },
    ]);
  });

  it.each([
    ['', false, ['ruda-1', 'pass-1', 'ruda-2', 'machin-1']],
    ['  ruda 2017, §4.2 ', false, ['ruda-1', 'ruda-2']],
    ['ALPHA 0.01', false, ['pass-1']],
    ['machin-1', false, ['machin-1']],
    ['', true, ['pass-1']],
    ['ruda', true, []],
  ])('filtered by %j, differences only %s, shows %j', (filter, differences, ids) => {
    expect(matching_reports(REPORTS, filter, differences).map((r) => r.fixture_id)).toEqual(ids);
  });

  it('words a row', () => {
    const schema: EffectiveSchema = {
      method_id: 'm',
      params: [{ id: 'power_target', label: 'Target power (1 − β)', help: '', type: 'real' }],
      size_axes: [{ id: 'participants_per_arm', label: 'Participants per arm (control arm)', solvable: true }],
    };
    expect(checked_quantity(schema, 'power_target')).toBe('Target power');
    expect(checked_quantity(schema, 'participants_per_arm')).toBe('Participants per arm');
    expect(checked_quantity(schema, 'gs_expected_sample_size')).toBe('expected sample size');
    expect(inputs_text('rates 0.85 against 0.65 => 70 per arm')).toBe('rates 0.85 against 0.65');
    expect(inputs_text('no answer given')).toBe('no answer given');
    expect(obtained_text(0.80191390685280134)).toBe('0.801914');
    expect(obtained_text(69.99999999997)).toBe('70');
    expect(obtained_text(null)).toBe('—');
    set_current_language('fr');
    expect(obtained_text(1234.5)).toBe('1\u202f234,5');
  });
});
