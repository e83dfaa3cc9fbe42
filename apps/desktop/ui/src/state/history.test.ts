import { afterEach, describe, expect, it } from 'vitest';
import type { ComputeRequest, ComputeResult, EffectiveSchema, ParamValue } from '../records/records';
import { set_current_language } from '../i18n/language';
import { canonical_request } from './calculation_form';
import { headline_delta, headline_value } from './headline';
import { HISTORY_MERGE_MS, type History, type Opening, describe_change, entry_now, recorded, restarted_history } from './history';

afterEach(() => set_current_language('en'));

const schema: EffectiveSchema = {
  method_id: 'm',
  params: [
    { id: 'power_target', label: 'Target power', help: '', type: 'real' },
    { id: 'sd', label: 'Standard deviation (of the outcome in each arm, assumed equal)', help: '', type: 'real' },
    { id: 'tails', label: 'Sidedness', help: '', type: 'choice', options: [{ id: 'one', label: 'One-sided', help: '' }, { id: 'two', label: 'Two-sided', help: '' }] },
    { id: 'exact', label: 'Exact test', help: '', type: 'bool' },
    { id: 'weights', label: 'Weights', help: '', type: 'vector' },
    { id: 'alpha', label: 'Alpha', help: '', type: 'real', unit_choices: [{ id: 'percent', label: 'percent' }] },
  ],
  groups: [{ id: 'effect', label: 'Effect size', default_variant: 'difference', variants: [{ id: 'ratio', label: 'Hazard ratio', help: '', params: [] }] }],
  size_axes: [{ id: 'n', label: 'Participants per arm (control arm when allocation is unequal)', solvable: true }],
  admitted_modifiers: [
    { id: 'dropout', title: 'Dropout', conflicts: [] },
    { id: 'allocation', title: 'Allocation', conflicts: [] },
  ],
};

function request(values: Record<string, ParamValue> = {}, extra: Partial<ComputeRequest> = {}): ComputeRequest {
  return canonical_request({ method_id: 'm', values: { values, units: {}, variants: {} }, ...extra });
}
const real = (value: number): ParamValue => ({ kind: 'real', value });

describe('the change between two requests', () => {
  const base = request({ power_target: real(0.8), tails: { kind: 'choice', value: 'two' } });
  it.each<[string, ComputeRequest, { text: string; key: string } | null]>([
    ['nothing', base, null],
    ['the target', { ...base, target: 'power' }, { text: 'Solve for power', key: 'target' }],
    ['one value', request({ power_target: real(0.9), tails: { kind: 'choice', value: 'two' } }), { text: 'Target power 0.8 → 0.9', key: 'value:power_target' }],
    ['a value entered', request({ power_target: real(0.8), tails: { kind: 'choice', value: 'two' }, sd: real(1.5) }), { text: 'Standard deviation — → 1.5', key: 'value:sd' }],
    ['a choice', request({ power_target: real(0.8), tails: { kind: 'choice', value: 'one' } }), { text: 'Sidedness Two-sided → One-sided', key: 'value:tails' }],
    ['a switch and a vector', request({ power_target: real(0.8), tails: { kind: 'choice', value: 'two' }, exact: { kind: 'bool', value: true }, weights: { kind: 'vector', value: [0.5, 1] } }), { text: '2 inputs changed', key: '2 inputs changed' }],
    ['a size', request({ power_target: real(0.8), tails: { kind: 'choice', value: 'two' }, n: { kind: 'integer', value: 64 } }), { text: 'Participants per arm — → 64', key: 'value:n' }],
    ['a modifier with its default', { ...request({ power_target: real(0.8), tails: { kind: 'choice', value: 'two' }, dropout_rate: real(0.1) }), modifiers: [{ id: 'dropout' }] }, { text: 'Dropout on', key: 'Dropout on' }],
    ['one modifier on and another off', { ...base, modifiers: [{ id: 'allocation' }] }, { text: 'Allocation on', key: 'Allocation on' }],
    ['a variant', { ...base, values: { ...base.values, variants: { effect: 'ratio' } } }, { text: 'Effect size expressed as hazard ratio', key: 'Effect size expressed as hazard ratio' }],
    ['a unit', { ...base, values: { ...base.values, units: { alpha: 'percent' } } }, { text: 'Alpha in percent', key: 'Alpha in percent' }],
    ['the seed', { ...base, seed: 7 }, { text: 'Simulation settings changed', key: 'Simulation settings changed' }],
  ])('%s', (_, after, change) => {
    expect(describe_change(schema, base, after)).toEqual(change);
  });

  it('names a switch of spelling once, though the values of the spelling left go with it', () => {
    const spelled: EffectiveSchema = {
      ...schema,
      params: [...schema.params, { id: 'hazard_ratio', label: 'Hazard ratio', help: '', type: 'real' }, { id: 'median_control', label: 'Control median', help: '', type: 'real' }],
      groups: [
        {
          id: 'effect',
          label: 'Effect size',
          default_variant: 'ratio',
          variants: [
            { id: 'ratio', label: 'Hazard ratio', help: '', params: ['hazard_ratio'] },
            { id: 'medians', label: 'Two medians', help: '', params: ['median_control'] },
          ],
        },
      ],
    };
    const before = request({ hazard_ratio: real(0.7), sd: real(1) });
    before.values.units = { hazard_ratio: 'ratio' };
    const after = request({ median_control: real(12), sd: real(1) });
    after.values.variants = { effect: 'medians' };
    after.values.units = { median_control: 'months' };
    expect(describe_change(spelled, before, after)?.text).toBe('Effect size expressed as two medians');
    // A value of the design that moves with it is a change of its own.
    const moved = request({ median_control: real(12), sd: real(2) });
    moved.values.variants = { effect: 'medians' };
    expect(describe_change(spelled, before, moved)?.text).toBe('2 inputs changed');
  });

  it('counts one modifier switched on and another off as two changes', () => {
    const before = { ...base, modifiers: [{ id: 'dropout' }] };
    expect(describe_change(schema, before, { ...base, modifiers: [{ id: 'allocation' }] })?.text).toBe('2 inputs changed');
  });

  it('names an input as its field reads: a margin by the outcome scale\'s chosen spelling', () => {
    const ratios: EffectiveSchema = {
      method_id: 'crossover',
      params: [{ id: 'margin', label: 'Margin', help: '', type: 'real', scale: 'group', scale_group: 'effect' }],
      groups: [
        {
          id: 'effect',
          default_variant: 'ratio',
          is_outcome_scale: true,
          variants: [
            { id: 'ratio', label: 'Ratio', help: '', params: [], margin_label: 'Equivalence limit, as a ratio (1.25 for the standard 80–125% limits; the lower limit is its reciprocal)' },
            { id: 'log_ratio', label: 'Log ratio', help: '', params: [] },
          ],
        },
      ],
    };
    const at = (margin: number, variant: string) =>
      canonical_request({ method_id: 'crossover', values: { values: { margin: real(margin) }, units: {}, variants: { effect: variant } } });
    expect(describe_change(ratios, at(1.25, 'ratio'), at(0.8, 'ratio'))?.text).toBe('Equivalence limit, as a ratio 1.25 → 0.8');
    expect(describe_change(ratios, at(0.2, 'log_ratio'), at(0.1, 'log_ratio'))?.text).toBe('Margin 0.2 → 0.1');
  });

  it('solves for a power by the name the method gives it', () => {
    const named: EffectiveSchema = {
      ...schema,
      power_words: { label: 'Probability of correct selection', phrase: 'the probability of correct selection' },
    };
    expect(describe_change(named, base, { ...base, target: 'power' })?.text).toBe('Solve for the probability of correct selection');
    expect(describe_change(named, { ...base, target: 'power' }, base)?.text).toBe('Solve for sample size');
  });

  it('writes vectors and numbers in French', () => {
    set_current_language('fr');
    const after = request({ power_target: real(0.8), tails: { kind: 'choice', value: 'two' }, weights: { kind: 'vector', value: [0.25, 1500] } });
    expect(describe_change(schema, base, after)?.text).toBe('Weights — → 0,25\u202f; 1\u202f500');
  });
});

describe('headline values', () => {
  const result = (target: ComputeResult['target'], achieved: Record<string, number>, components: ComputeResult['size']['components'] = []) =>
    ({ method_id: 'm', engine_version: '2.0.1', target, size: { components }, achieved }) as ComputeResult;
  it.each<[ComputeResult, string | null]>([
    [result('power', { power: 0.80191 }), '0.802'],
    [result('assurance', { assurance: 0.6 }), '0.600'],
    [result('detectable_effect', { detectable_effect: 0.1234567 }), '0.123457'],
    [result('sample_size', {}, [{ axis_id: 'n', stage: 'analysed', value: 70, exact: 69.66, whole: true }]), '70'],
    [result('duration', {}, [{ axis_id: 't', stage: 'analysed', value: 0, exact: 2.5, whole: false }]), '2.5'],
    [result('sample_size', {}), null],
    [result('power', {}), null],
  ])('of %j is %j', (r, text) => {
    expect(headline_value(r)?.text ?? null).toBe(text);
  });

  it.each([
    ['64', 64, '70', 70, '+6'],
    ['70', 70, '64', 64, '\u22126'],
    ['0.802', 0.802, '0.789', 0.789, '\u22120.013'],
    ['0.8', 0.8, '0.800', 0.8, '±0.000'],
    ['2.5', 2.5, '3', 3, '+0.5'],
    // A detectable effect with a power of ten moves by its own digits.
    ['4.97143e-10', 4.971428571428571e-10, '1.49143e-10', 1.4914285714285714e-10, '\u22123.48e-10'],
    ['1e-9', 1e-9, '3e-10', 3e-10, '\u22127e-10'],
    ['4.97143e-10', 4.971428571428571e-10, '4.97143e-10', 4.971428571428571e-10, '±0'],
  ])('from %s to %s is %s', (a, an, b, bn, delta) => {
    expect(headline_delta({ text: a, number: an }, { text: b, number: bn })).toBe(delta);
  });
});

describe('the history of answers', () => {
  const sized = (n: number, target: ComputeResult['target'] = 'sample_size') =>
    ({
      method_id: 'm',
      engine_version: '2.0.1',
      target,
      size: { components: [{ axis_id: 'n', stage: 'analysed', value: n, exact: n, whole: true }] },
      achieved: {},
    }) as ComputeResult;
  const at = (power: number) => request({ power_target: real(power) });

  function answered(history: History, power: number, n: number, now: number): History {
    return recorded(history, schema, at(power), sized(n), now);
  }

  it('merges changes of one input within 4 s, from the first value to the last, and drops a change undone', () => {
    let history = restarted_history({ from: 'catalogue' }, null, 0);
    history = answered(history, 0.8, 64, 1000);
    // The first answer only gives the opening entry its request.
    expect(history.entries).toEqual([{ id: 1, at: 0, text: 'Opened from the catalogue', opening: { from: 'catalogue' }, request: at(0.8) }]);
    history = answered(history, 0.85, 73, 2000);
    history = answered(history, 0.9, 86, 2000 + HISTORY_MERGE_MS - 1);
    expect(history.entries.map((e) => [e.text, e.from, e.to, e.delta])).toEqual([
      ['Opened from the catalogue', undefined, undefined, undefined],
      ['Target power 0.8 → 0.9', '64', '86', '+22'],
    ]);
    history = answered(history, 0.8, 64, 7000);
    expect(history.entries.map((e) => e.text)).toEqual(['Opened from the catalogue']);
  });

  it('starts a new entry once 4 s have passed, or for another input', () => {
    let history = restarted_history({ from: 'scenario', scenario: 'Trial' }, null, 0);
    history = answered(history, 0.8, 64, 0);
    history = answered(history, 0.85, 73, 1000);
    history = answered(history, 0.9, 86, 1000 + HISTORY_MERGE_MS);
    history = recorded(history, schema, request({ power_target: real(0.9), sd: real(2) }), sized(90), 1000 + HISTORY_MERGE_MS + 10);
    expect(history.entries.map((e) => e.text)).toEqual([
      'Opened Trial',
      'Target power 0.8 → 0.85',
      'Target power 0.85 → 0.9',
      'Standard deviation — → 2',
    ]);
  });

  it('writes no change for the same request, and no difference between answers of different targets', () => {
    let history = restarted_history({ from: 'scenario', scenario: 'Trial' }, null, 0);
    history = answered(history, 0.8, 64, 0);
    history = answered(history, 0.8, 64, 10);
    expect(history.entries).toHaveLength(1);
    history = recorded(history, schema, { ...at(0.8), target: 'power' }, sized(64, 'power'), 20);
    expect(history.entries[1]).toMatchObject({ text: 'Solve for power' });
    expect(history.entries[1].delta).toBeUndefined();
  });

  it('keeps the newest 40 entries', () => {
    let history = restarted_history({ from: 'scenario', scenario: 'Trial' }, null, 0);
    for (let i = 0; i <= 45; i += 1) history = answered(history, 0.5 + i / 100, 10 + i, i * HISTORY_MERGE_MS);
    expect(history.entries).toHaveLength(40);
    expect(history.entries.at(-1)?.text).toBe('Target power 0.94 → 0.95');
  });

  it('writes a change again in the language of the page, with the schema on screen', () => {
    let history = restarted_history({ from: 'scenario', scenario: 'Trial' }, null, 0);
    history = recorded(history, schema, at(0.05), { ...sized(64), target: 'power', achieved: { power: 0.8019 } } as ComputeResult, 0);
    history = recorded(history, schema, at(0.06), { ...sized(64), target: 'power', achieved: { power: 0.8512 } } as ComputeResult, 10);
    const change = history.entries.at(-1)!;
    expect([change.text, change.from, change.to]).toEqual(['Target power 0.05 → 0.06', '0.802', '0.851']);
    set_current_language('fr');
    const french = { ...schema, params: schema.params.map((p) => (p.id === 'power_target' ? { ...p, label: 'Puissance visée' } : p)) };
    expect(entry_now(change, french)).toMatchObject({ text: 'Puissance visée 0,05 → 0,06', from: '0,802', to: '0,851' });
    // Without the method's schema it stays as it was written.
    expect(entry_now(change, { ...french, method_id: 'other' }).text).toBe('Target power 0.05 → 0.06');
  });

  it.each<[Opening, string, string]>([
    [{ from: 'catalogue' }, 'Opened from the catalogue', 'Ouvert depuis le catalogue'],
    [{ from: 'scenario', scenario: 'Trial' }, 'Opened Trial', 'Scénario «\u202FTrial\u202F» ouvert'],
  ])('writes what opened it again in the language of the page: %j', (opening, english, french) => {
    const [entry] = restarted_history(opening, null, 0).entries;
    expect(entry_now(entry, schema).text).toBe(english);
    set_current_language('fr');
    expect(entry_now(entry, null).text).toBe(french);
  });
});
