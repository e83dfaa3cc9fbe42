import { describe, expect, it } from 'vitest';
import type { ComputeResult } from '../records/records';
import { same_numbers } from './result_numbers';

// A detectable slope as the engine answers it in English, and the same
// answer written in French.
const english: ComputeResult = {
  method_id: 'regression-linear-slope',
  engine_version: '2.0.1',
  target: 'detectable_effect',
  size: { components: [{ axis_id: 'participants', stage: 'analysed', value: 100, exact: 100, whole: true }] },
  achieved: { detectable_effect: 0.282941, power: 0.8 },
  assumptions: [
    { param_id: 'alpha', label: 'Significance level', value: 0.05, display: '0.05', unit: null, role: 'default' },
    { param_id: 'sd_y', label: 'SD of the outcome', value: 1.118034, display: '1.118034', unit: 'units', role: 'entered' },
  ],
  warnings: [{ code: 'typical_range', param_id: 'sd_y', message: 'outside its typical range' }],
  justification: 'A slope of 0.282941 is detected with 80% power.',
  maturity_label: 'Validated',
  simulation: { replications_requested: 2000, replications_used: 2000, mc_se: 0.0089, early_stopped: false, seed: 20260915 },
};
const french: ComputeResult = {
  ...english,
  assumptions: english.assumptions!.map((r) => ({
    ...r,
    label: `${r.label} (fr)`,
    display: r.display.replace('.', ','),
    unit: r.unit === null ? null : 'unités',
  })),
  warnings: [],
  justification: 'Une pente de 0,282941 est détectée avec une puissance de 80 %.',
  maturity_label: 'Validée',
};

const rows = english.assumptions!;

describe('two answers to one request', () => {
  it('hold the same numbers whatever their texts say, in any language, their warnings included, and their rows in any order', () => {
    expect(same_numbers(english, french)).toBe(true);
    expect(same_numbers(english, structuredClone(english))).toBe(true);
    expect(same_numbers(english, { ...french, assumptions: [...french.assumptions!].reverse() })).toBe(true);
  });

  // A survey's mean as an earlier release answered it (its correction's
  // convention listed without a value, a default its page then wrote into
  // the request) and as this release answers the request the file holds.
  it('hold the same numbers whatever role a row has, beside rows without a value', () => {
    const correction = { param_id: 'finite_population_correction', label: 'Correction', value: null, display: 'Only with a population', unit: null, role: 'default' };
    const earlier = { ...english, assumptions: [...rows, correction] };
    const entered = { ...french, assumptions: french.assumptions!.map((r) => ({ ...r, role: 'entered' })) };
    expect(same_numbers(earlier, entered)).toBe(true);
    expect(same_numbers(entered, earlier)).toBe(true);
  });

  it('hold the same numbers under another fingerprint or engine version, which are no numbers of the answer', () => {
    expect(same_numbers({ ...english, fingerprint: 'a'.repeat(64) }, { ...french, fingerprint: 'b'.repeat(64), engine_version: '2.1.0' })).toBe(true);
  });

  // A pooled t test's exact root as the previous release stored it and as
  // this one works it out, the same arithmetic in another order.
  it('hold the same number where only the last digits of a double move', () => {
    const root = (exact: number): Partial<ComputeResult> => ({ size: { components: [{ ...english.size.components[0], exact }] } });
    expect(same_numbers({ ...english, ...root(63.76561019095235) }, { ...french, ...root(63.76561019095244) })).toBe(true);
    expect(same_numbers({ ...english, ...root(63.76561019095235) }, { ...french, ...root(63.76561019) })).toBe(false);
  });

  it.each<[string, Partial<ComputeResult>]>([
    ['an effect detected otherwise', { achieved: { detectable_effect: 0.304388, power: 0.8 } }],
    ['an exact size otherwise', { size: { components: [{ ...english.size.components[0], exact: 99.6 }] } }],
    ['a size of another stage', { size: { components: [{ ...english.size.components[0], stage: 'recruited' }] } }],
    ['a row worked out otherwise', { assumptions: [rows[0], { ...rows[1], value: 1.2 }] }],
    ['a row of another quantity', { assumptions: [rows[0], { ...rows[1], param_id: 'sd_residual' }] }],
    ['a row left empty', { assumptions: [rows[0], { ...rows[1], value: null }] }],
    ['a row fewer', { assumptions: [rows[0]] }],
    ['a row more', { assumptions: [...rows, { ...rows[0], param_id: 'power_target', value: 0.8 }] }],
    ['a quantity fewer', { achieved: { detectable_effect: 0.282941 } }],
    ['a simulation drawn otherwise', { simulation: { ...(english.simulation as object), mc_se: 0.0091 } }],
    ['a simulation stopped early', { simulation: { ...(english.simulation as object), early_stopped: true } }],
    ['a simulation from another seed', { simulation: { ...(english.simulation as object), seed: 1 } }],
  ])('differ in %s', (_, change) => {
    expect(same_numbers(english, { ...french, ...change })).toBe(false);
  });
});
