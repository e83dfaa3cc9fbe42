import { describe, expect, it } from 'vitest';
import type { ComputeResult, Scenario } from '../records/records';
import { canonical_request } from './calculation_form';
import {
  blank_estimand,
  blank_plan,
  copy_of,
  estimand_is_empty,
  initial_scenario,
  name_from_path,
  next_copy_number,
  plan_is_empty,
  project_snapshot,
  scenario_summaries,
  translated_default_names,
  with_copy_after,
  with_primary,
  without_scenario,
} from './project_model';

function scenario(id: string, name: string, method_id = 'means-one-sample', extra: Partial<Scenario> = {}): Scenario {
  return { ...initial_scenario('en'), id, name, is_primary: id === 'primary', request: canonical_request({ method_id }), ...extra };
}

function result(components: { stage: 'analysed' | 'recruited'; value: number }[]): ComputeResult {
  return {
    method_id: 'm',
    engine_version: '2.0.1',
    target: 'sample_size',
    size: { components: components.map((c) => ({ axis_id: 'n', exact: c.value, whole: true, ...c })) },
  };
}

describe('project names from file paths', () => {
  it.each([
    ['/home/u/Trial A.SORVELT', 'Trial A'],
    ['/home/u/plan.sorvelt', 'plan'],
    ['C:\\Users\\u\\Étude.Sorvelt', 'Étude'],
    ['/home/u/notes.sorvelt.bak', 'notes.sorvelt.bak'],
    ['/home/u/.sorvelt', ''],
    ['plan', 'plan'],
  ])('%s names the project %j', (path, name) => {
    expect(name_from_path(path)).toBe(name);
  });
});

describe('copies of a scenario', () => {
  it('take the first number that names no scenario by id or by name', () => {
    const list = [scenario('primary', 'Primary analysis'), scenario('scenario-3', 'Scenario 3')];
    expect(next_copy_number(list, 'en')).toBe(4);
    expect(next_copy_number([scenario('primary', 'Primary analysis')], 'en')).toBe(2);
    expect(next_copy_number([scenario('primary', 'Scenario 2'), scenario('x', 'y')], 'en')).toBe(3);
    expect(next_copy_number([scenario('primary', 'Scénario 2')], 'fr')).toBe(3);
  });

  it('keep every field of their source but id, name and the primary flag, right after it', () => {
    const list = [scenario('primary', 'Primary analysis'), scenario('scenario-2', 'Scenario 2')];
    const copy = copy_of(list[0], 3, 'en');
    expect(copy).toEqual({ ...list[0], id: 'scenario-3', name: 'Scenario 3', is_primary: false });
    expect(with_copy_after(list, 'primary', copy).map((s) => s.id)).toEqual(['primary', 'scenario-3', 'scenario-2']);
  });
});

describe('the scenario list', () => {
  const list = [scenario('primary', 'Primary analysis'), scenario('scenario-2', 'Scenario 2'), scenario('scenario-3', 'Other')];

  it('never loses the primary scenario or the one on screen', () => {
    expect(without_scenario(list, 'primary', 'scenario-2').map((s) => s.id)).toEqual(['primary', 'scenario-2', 'scenario-3']);
    expect(without_scenario(list, 'scenario-2', 'scenario-2')).toHaveLength(3);
    expect(without_scenario(list, 'scenario-3', 'primary').map((s) => s.id)).toEqual(['primary', 'scenario-2']);
  });

  it('has one primary scenario', () => {
    expect(with_primary(list, 'scenario-3').map((s) => s.is_primary)).toEqual([false, false, true]);
  });

  it('renames default names when the language changes and keeps the names users gave', () => {
    const named = [...list, scenario('scenario-4', 'Scenario 2b'), scenario('scenario-5', 'Scenario 12')];
    expect(translated_default_names(named, 'en', 'fr').map((s) => s.name)).toEqual([
      'Analyse principale',
      'Scénario 2',
      'Other',
      'Scenario 2b',
      'Scénario 12',
    ]);
    const back = translated_default_names(translated_default_names(named, 'en', 'fr'), 'fr', 'en');
    expect(back.map((s) => s.name)).toEqual(named.map((s) => s.name));
  });

  it('is summarised for the sidebar: scenarios with a method, their colour and their answer', () => {
    const project = [
      scenario('primary', 'Primary analysis', 'm', { result: result([{ stage: 'recruited', value: 80 }, { stage: 'analysed', value: 64 }]) }),
      scenario('empty', 'No method yet', ''),
      ...Array.from({ length: 7 }, (_, i) => scenario(`s${i}`, `S${i}`, 'm', { result: i === 0 ? result([{ stage: 'recruited', value: 9 }]) : null })),
    ];
    const summaries = scenario_summaries(project, 's1');
    expect(summaries.map((s) => s.id)).toEqual(['primary', 's0', 's1', 's2', 's3', 's4', 's5', 's6']);
    expect(summaries.map((s) => s.colour.match(/\d+/)![0])).toEqual(['1', '2', '3', '4', '5', '6', '7', '1']);
    expect(summaries.map((s) => s.answer)).toEqual(['64', '9', null, null, null, null, null, null]);
    expect(summaries.filter((s) => s.on_screen).map((s) => s.id)).toEqual(['s1']);
  });
});

describe('the snapshot', () => {
  it('leaves results out, so that a new result never makes the project unsaved', () => {
    const before = [scenario('primary', 'Primary analysis')];
    const after = [{ ...before[0], result: result([{ stage: 'analysed', value: 64 }]) }];
    expect(project_snapshot(null, after, 0)).toBe(project_snapshot(null, before, 0));
  });

  it('holds the own name, every saved part of the scenarios and the count of seals', () => {
    const base = project_snapshot('Trial', [scenario('primary', 'Primary analysis')], 1);
    expect(project_snapshot(null, [scenario('primary', 'Primary analysis')], 1)).not.toBe(base);
    expect(project_snapshot('Trial', [scenario('primary', 'Primary analysis')], 2)).not.toBe(base);
    expect(project_snapshot('Trial', [scenario('primary', 'Primary analysis', 'other')], 1)).not.toBe(base);
    expect(project_snapshot('Trial', [scenario('primary', 'Primary analysis', 'means-one-sample', { narrative: { text: 'x', generated: '', language: 'en' } })], 1)).not.toBe(base);
    expect(JSON.parse(base)).toEqual({
      name: 'Trial',
      scenarios: [
        {
          id: 'primary',
          name: 'Primary analysis',
          primary: true,
          request: canonical_request({ method_id: 'means-one-sample' }),
          estimand: null,
          narrative: null,
          plan: null,
          navigator: null,
        },
      ],
      seals: 1,
    });
  });
});

describe('estimand and plan forms', () => {
  it('count as empty when only white space was entered', () => {
    expect(estimand_is_empty({ ...blank_estimand(), population: '  \n' })).toBe(true);
    expect(estimand_is_empty({ ...blank_estimand(), endpoint: 'SBP' })).toBe(false);
    expect(estimand_is_empty({ ...blank_estimand(), intercurrent_events: [{}] })).toBe(false);
    expect(plan_is_empty({ ...blank_plan(), arms: [' ', ''] })).toBe(true);
    expect(plan_is_empty({ ...blank_plan(), covariates: ['age'] })).toBe(false);
    expect(plan_is_empty({ ...blank_plan(), analysis_set: 'itt' })).toBe(false);
  });
});
