import { describe, expect, it } from 'vitest';
import type { EffectiveSchema, RawValues } from '../records/records';
import {
  type CalculationForm,
  available_target,
  canonical_request,
  default_simulation_fields,
  empty_form,
  fill_defaults,
  inputs_edited,
  request_of,
  simulation_fields_of,
  simulation_problems,
  simulation_request,
} from './calculation_form';

describe('the simulation fields', () => {
  it.each([
    [['10000', '', ''], null, null],
    [['20000', '', ''], null, { replications: 20000, target_mc_se: null }],
    [['10000', '0,01', ''], null, { replications: 10000, target_mc_se: 0.01 }],
    [[' 5000 ', '0.005', '42'], 42, { replications: 5000, target_mc_se: 0.005 }],
    [['abc', '1', '0'], null, null],
    [['1000000001', '', '1.5'], null, null],
    [['0', '', '9007199254740991'], 9007199254740991, null],
    [['', '0.2', '9007199254740992'], null, { replications: 10000, target_mc_se: 0.2 }],
    [['1e4', '-0.1', '-3'], null, null],
  ])('%j ask for seed %j and simulation %j', ([replications, target_mc_se, seed], expected_seed, simulation) => {
    expect(simulation_request({ replications, target_mc_se, seed })).toEqual({ seed: expected_seed, simulation });
  });

  const engine = { min_replications: 200, max_replications: 100_000_000, max_target_mc_se: 0.5 };
  it.each([
    [['1000000000', '', ''], { replications: true, target_mc_se: false }, null],
    [['150', '0.6', ''], { replications: true, target_mc_se: true }, null],
    [['100000000', '0,49', ''], { replications: false, target_mc_se: false }, { replications: 100_000_000, target_mc_se: 0.49 }],
    [[' ', '', ''], { replications: false, target_mc_se: false }, null],
  ])('%j within the engine bounds: refused %j, asking for %j', ([replications, target_mc_se, seed], problems, simulation) => {
    const fields = { replications, target_mc_se, seed };
    expect(simulation_problems(fields, engine)).toEqual(problems);
    expect(simulation_request(fields, engine).simulation).toEqual(simulation);
  });

  it('are read back from a stored request', () => {
    const request = canonical_request({ seed: 7, simulation: { replications: 2000, target_mc_se: 0.01 } });
    expect(simulation_fields_of(request)).toEqual({ replications: '2000', target_mc_se: '0.01', seed: '7' });
    expect(simulation_fields_of(canonical_request({}))).toEqual({ replications: '10000', target_mc_se: '', seed: '' });
  });
});

describe('requests', () => {
  it('are written in one form whatever order their maps and keys came in', () => {
    const from_file = canonical_request({
      values: {
        variants: { effect: 'difference' },
        values: { sd: { value: 1, kind: 'real' } as never, alpha: { kind: 'real', value: 0.05 } },
        units: {},
      },
      target: 'power',
      method_id: 'm',
    });
    expect(JSON.stringify(from_file)).toBe(
      '{"method_id":"m","modifiers":[],"target":"power","values":{"values":{"alpha":{"kind":"real","value":0.05},"sd":{"kind":"real","value":1}},"units":{},"variants":{"effect":"difference"}},"seed":null,"simulation":null}',
    );
  });
});

describe('the schema of the method on screen', () => {
  const schema: EffectiveSchema = {
    method_id: 'm',
    params: [
      { id: 'alpha', label: '', help: '', type: 'real', default: { kind: 'real', value: 0.05 } },
      { id: 'sd', label: '', help: '', type: 'real', default: null, default_unit: 'mmHg' },
      { id: 'power', label: '', help: '', type: 'real', default: { kind: 'real', value: 0.8 } },
    ],
    groups: [{ id: 'effect', default_variant: 'difference' }],
    targets: [
      { target: 'sample_size', available: false },
      { target: 'power', available: true },
      { target: 'detectable_effect', available: true },
    ],
  };

  it('fills in its defaults without replacing what was entered', () => {
    const filled = fill_defaults(
      { values: { power: { kind: 'real', value: 0.9 } }, units: {}, variants: { effect: 'ratio' } },
      schema,
    );
    expect(filled).toEqual({
      values: { power: { kind: 'real', value: 0.9 }, alpha: { kind: 'real', value: 0.05 } },
      units: { sd: 'mmHg' },
      variants: { effect: 'ratio' },
    });
  });

  // A request that gives a unit for a value it leaves out computes with the
  // default in its own unit: the form must not put the default beside the
  // unit given, which would read 0.05 as 0.05 % (153 per arm for 64).
  it.each<[string, RawValues, RawValues['units']]>([
    ['a unit given without a value', { values: {}, units: { alpha: 'percent' }, variants: {} }, { alpha: 'proportion' }],
    ['a unit given with a value', { values: { alpha: { kind: 'real', value: 5 } }, units: { alpha: 'percent' }, variants: {} }, { alpha: 'percent' }],
    ['no unit', { values: {}, units: {}, variants: {} }, { alpha: 'proportion' }],
  ])('puts each default beside its own unit: %s', (_, values, units) => {
    const percent: EffectiveSchema = {
      method_id: 'm',
      params: [
        {
          id: 'alpha',
          label: '',
          help: '',
          type: 'real',
          default: { kind: 'real', value: 0.05 },
          default_unit: 'proportion',
          unit_choices: [
            { id: 'proportion', label: '' },
            { id: 'percent', label: '' },
          ],
        },
      ],
    };
    const filled = fill_defaults(values, percent);
    expect(filled.units).toEqual(units);
    const form = { ...empty_form(), method_id: 'm', schema: percent, values: filled };
    expect(request_of(form).values.units).toEqual(units);
  });

  it('is all the request sends: values kept for a modifier switched off stay in the form only', () => {
    const values = {
      values: { sd: { kind: 'real', value: 2 }, dropout_rate: { kind: 'real', value: 0.1 } },
      units: { sd: 'mmHg', dropout_rate: 'proportion' },
      variants: { effect: 'ratio', frame: 'equivalence' },
    } as const;
    const form = { ...empty_form(), method_id: 'm', schema, values: structuredClone(values) as never };
    expect(request_of(form).values).toEqual({
      values: { sd: { kind: 'real', value: 2 } },
      units: { sd: 'mmHg' },
      variants: { effect: 'ratio' },
    });
    expect(form.values).toEqual(values);
    // Before the schema of these modifiers has come, nothing is left out.
    const waiting = { ...form, modifier_ids: ['dropout'] };
    expect(Object.keys(request_of(waiting).values.values)).toEqual(['dropout_rate', 'sd']);
  });

  // A survey's precision as a half-width (0.2 by default) or a relative
  // error of the anticipated mean: the request holds the chosen spelling's
  // values only, however many the form keeps for a switch back.
  it.each<[string, string | undefined, string[]]>([
    ['the default spelling', undefined, ['half_width_target', 'sd']],
    ['the half-width chosen', 'half_width', ['half_width_target', 'sd']],
    ['the relative error chosen', 'relative_error', ['mean_anticipated', 'relative_error', 'sd']],
  ])('sends only what the chosen variants read: %s', (_, chosen, sent) => {
    const survey: EffectiveSchema = {
      method_id: 'survey',
      params: ['sd', 'half_width_target', 'relative_error', 'mean_anticipated'].map((id) => ({ id, label: id, help: '', type: 'real' })),
      groups: [
        {
          id: 'precision',
          default_variant: 'half_width',
          variants: [
            { id: 'half_width', label: 'Half-width', help: '', params: ['half_width_target'] },
            { id: 'relative_error', label: 'Relative error', help: '', params: ['relative_error', 'mean_anticipated'] },
          ],
        },
      ],
    };
    const real = (value: number) => ({ kind: 'real', value }) as const;
    const values = {
      values: { sd: real(1), half_width_target: real(0.2), relative_error: real(0.1), mean_anticipated: real(5) },
      units: { half_width_target: 'proportion' },
      variants: (chosen ? { precision: chosen } : {}) as Record<string, string>,
    };
    const request = request_of({ ...empty_form(), method_id: 'survey', schema: survey, values });
    expect(Object.keys(request.values.values)).toEqual(sent);
    expect(Object.keys(request.values.units)).toEqual(sent.includes('half_width_target') ? ['half_width_target'] : []);
  });

  it('sends no value that the request does not read, nor a unit without its value', () => {
    const grouped: EffectiveSchema = {
      ...schema,
      params: [
        ...schema.params,
        { id: 'difference', label: '', help: '', type: 'real', group: 'effect', variant: 'difference' },
        { id: 'ratio', label: '', help: '', type: 'real', group: 'effect', variant: 'ratio', default_unit: 'proportion' },
        { id: 'route', label: '', help: '', type: 'choice', default: { kind: 'choice', value: 'formula' } },
        { id: 'hazard', label: '', help: '', type: 'real', used_when: [{ choice: 'route', options: ['simulation'] }] },
      ],
      groups: [
        {
          id: 'effect',
          default_variant: 'difference',
          variants: [
            { id: 'difference', label: '', help: '', params: ['difference'] },
            { id: 'ratio', label: '', help: '', params: ['ratio'] },
          ],
        },
      ],
    };
    const entered: RawValues = {
      values: {
        difference: { kind: 'real', value: 2 },
        ratio: { kind: 'real', value: 1.5 },
        hazard: { kind: 'real', value: 0.1 },
      },
      units: { ratio: 'proportion', sd: 'mmHg' },
      variants: {},
    };
    const form = { ...empty_form(), method_id: 'm', schema: grouped, values: entered };
    expect(request_of(form).values).toEqual({ values: { difference: { kind: 'real', value: 2 } }, units: {}, variants: {} });
    const switched = {
      ...form,
      values: {
        ...entered,
        values: { ...entered.values, route: { kind: 'choice', value: 'simulation' } },
        variants: { effect: 'ratio' },
      },
    } as CalculationForm;
    expect(request_of(switched).values).toEqual({
      values: {
        ratio: { kind: 'real', value: 1.5 },
        hazard: { kind: 'real', value: 0.1 },
        route: { kind: 'choice', value: 'simulation' },
      },
      units: { ratio: 'proportion' },
      variants: { effect: 'ratio' },
    });
  });

  it('keeps the target it offers, else takes the first it offers', () => {
    expect(available_target('detectable_effect', schema)).toBe('detectable_effect');
    expect(available_target('sample_size', schema)).toBe('power');
    expect(available_target('duration', { ...schema, targets: [] })).toBe('duration');
  });

  // The form as a method opens: its defaults in, its first offered target.
  const opened: CalculationForm = {
    ...empty_form(),
    method_id: 'm',
    schema,
    values: fill_defaults(empty_form().values, schema),
    target: 'power',
  };
  it.each([
    ['the method as it opened', {}, false],
    ['an entered value', { values: { ...opened.values, values: { ...opened.values.values, sd: { kind: 'real', value: 2 } } } }, true],
    ['a default changed', { values: { ...opened.values, values: { ...opened.values.values, alpha: { kind: 'real', value: 0.1 } } } }, true],
    ['another variant', { values: { ...opened.values, variants: { effect: 'ratio' } } }, true],
    ['another target', { target: 'detectable_effect' }, true],
    ['simulation settings', { simulation: { ...default_simulation_fields(), seed: '7' } }, true],
    ['a modifier, its schema not yet there', { modifier_ids: ['dropout'] }, true],
    ['no method', { method_id: null }, false],
  ] as const)('counts %s as edited: %s', (_, change, edited) => {
    expect(inputs_edited({ ...opened, ...(change as Partial<CalculationForm>) })).toBe(edited);
  });
});
