import { describe, expect, it } from 'vitest';
import type { ComputeResult, EffectiveSchema, ParamValue, RawValues } from '../records/records';
import { canonical_request } from './calculation_form';
import { type TargetSwitchState, switched_target } from './target_switch';

const schema: EffectiveSchema = {
  method_id: 'm',
  params: [
    { id: 'n', label: 'Participants per arm', help: '', type: 'integer' },
    { id: 'follow_up', label: 'Follow-up', help: '', type: 'real' },
    { id: 'difference', label: 'Difference', help: '', type: 'real' },
    { id: 'tails', label: 'Sidedness', help: '', type: 'choice' },
  ],
};

function result(target: ComputeResult['target']): ComputeResult {
  return {
    method_id: 'm',
    engine_version: '2.0.1',
    target,
    size: {
      components: [
        { axis_id: 'n', stage: 'analysed', value: 64, exact: 63.2, whole: true },
        { axis_id: 'n', stage: 'recruited', value: 72, exact: 71.1, whole: true },
        { axis_id: 'follow_up', stage: 'analysed', value: 0, exact: 2.5, whole: false },
      ],
    },
    assumptions: [
      { param_id: 'difference', label: 'Difference', value: 0.31, display: '0.31', unit: null, role: 'solved' },
      { param_id: 'tails', label: 'Sidedness', value: 2, display: 'two', unit: null, role: 'solved' },
      { param_id: 'alpha', label: 'Alpha', value: 0.05, display: '0.05', unit: null, role: 'default' },
    ],
  };
}

const values = (entered: Record<string, ParamValue>): RawValues => ({ values: entered, units: {}, variants: {} });
const integer = (value: number): ParamValue => ({ kind: 'integer', value });
const real = (value: number): ParamValue => ({ kind: 'real', value });

function state(entered: Record<string, ParamValue>, patch: Partial<TargetSwitchState> = {}): TargetSwitchState {
  return {
    target: 'sample_size',
    values: values(entered),
    memory: null,
    method_id: 'm',
    schema,
    result: result('sample_size'),
    shown_request: canonical_request({ method_id: 'm' }),
    refused: false,
    ...patch,
  };
}

describe('switching the target', () => {
  it('carries the analysed sizes and solved rows into the form, and takes them back when switching back', () => {
    const before = state({ n: integer(50), difference: real(0.3) });
    const to_power = switched_target(before, 'power');
    expect(to_power.target).toBe('power');
    expect(to_power.values.values).toEqual({ n: integer(64), follow_up: real(2.5), difference: real(0.31) });
    expect(to_power.memory).toEqual({
      from: 'sample_size',
      previous: { n: integer(50), follow_up: null, difference: real(0.3) },
      applied: { n: integer(64), follow_up: real(2.5), difference: real(0.31) },
    });
    const back = switched_target({ ...before, ...to_power, result: result('power') }, 'sample_size');
    expect(back).toEqual({ target: 'sample_size', values: values({ n: integer(50), difference: real(0.3) }), memory: null });
  });

  it('restores on the way back only the values left as they were carried', () => {
    const to_power = switched_target(state({ n: integer(50) }), 'power');
    const edited = { ...to_power.values, values: { ...to_power.values.values, n: integer(80) } };
    const back = switched_target({ ...state({}), ...to_power, values: edited }, 'sample_size');
    expect(back.values.values).toEqual({ n: integer(80) });
  });

  it.each<[string, Partial<TargetSwitchState>]>([
    ['a refused form', { refused: true }],
    ['a result of another target', { result: result('power') }],
    ['a result of another method', { shown_request: canonical_request({ method_id: 'other' }) }],
    ['no result', { result: null, shown_request: null }],
  ])('carries nothing from %s', (_, patch) => {
    const switched = switched_target(state({ n: integer(50) }, patch), 'power');
    expect(switched).toEqual({ target: 'power', values: values({ n: integer(50) }), memory: null });
  });

  it('carries only the sizes of a solved detectable effect, and nothing already in the form', () => {
    const switched = switched_target(
      state({ n: integer(64) }, { target: 'detectable_effect', result: result('detectable_effect') }),
      'power',
    );
    expect(switched.values.values).toEqual({ n: integer(64), follow_up: real(2.5) });
    expect(switched.memory?.applied).toEqual({ follow_up: real(2.5) });
  });

  it('keeps the memory when switching on to a third target, so that the way back still restores', () => {
    const to_power = switched_target(state({ n: integer(50) }), 'power');
    const to_precision = switched_target({ ...state({}), ...to_power, result: result('power') }, 'precision');
    expect(to_precision.memory).toEqual(to_power.memory);
    const back = switched_target({ ...state({}), ...to_precision }, 'sample_size');
    expect(back.values.values).toEqual({ n: integer(50) });
  });
});
