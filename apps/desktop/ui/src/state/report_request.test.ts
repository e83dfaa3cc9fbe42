import { describe, expect, it, vi } from 'vitest';
import type { ComputeRequest, ComputeResult, EffectiveSchema } from '../records/records';
import type { Api } from './app_store';
import {
  type OnScreenMaterial,
  ReportMaterials,
  build_report_request,
  default_choice,
  headline_rows,
  report_subject,
} from './report_request';

const schema: EffectiveSchema = {
  method_id: 'means-two-sample',
  params: [],
  size_axes: [{ id: 'n_per_group', label: 'Participants per group (analysed)', solvable: true }],
  references: [{ key: 'a', citation: 'Chow SC. Sample size calculations. 2008.' }],
  module_title: 'Means',
  meta: { title: 'Two-sample t test (pooled variance)' },
};

function result(extra: Partial<ComputeResult>): ComputeResult {
  return {
    method_id: 'means-two-sample',
    engine_version: '2.0.1',
    target: 'sample_size',
    size: { components: [{ axis_id: 'n_per_group', stage: 'analysed', value: 64, exact: 63.77, whole: true }] },
    achieved: {},
    ...extra,
  };
}

const alpha = (value: number) => [{ param_id: 'alpha', label: 'α', value, display: '', unit: null, role: 'entered' }];

describe('the report headline', () => {
  it.each([
    ['a size with its power', result({ achieved: { power: 0.80123 } }), 'en', [['Participants per group (analysed) (analysed)', '64'], ['Achieved power', '0.801']]],
    [
      'a simulated power with its Monte Carlo error',
      result({ achieved: { power: 0.8034 }, simulation: { replications_requested: 1000, replications_used: 1000, mc_se: 0.0126, early_stopped: false, seed: 1 } }),
      'en',
      [['Participants per group (analysed) (analysed)', '64'], ['Achieved power (simulated)', '0.803 ± 0.013']],
    ],
    ['a named power', result({ size: { components: [] }, achieved: { power: 0.9 }, power_label: 'Power of the log-rank test' }), 'en', [['Power of the log-rank test', '0.900']]],
    ['a recruited size of an axis not in the schema', result({ size: { components: [{ axis_id: 'events', stage: 'recruited', value: 12.5, exact: 12.5, whole: false }] } }), 'fr', [['events (recrutés)', '12,5']]],
    ['a precision result', result({ target: 'precision', size: { components: [] }, achieved: { half_width: 0.05 }, assumptions: alpha(0.05) }), 'en', [['Interval half-width', '0.05']]],
    ['a half-width under a size target', result({ size: { components: [] }, achieved: { half_width: 0.05 }, assumptions: alpha(0.05) }), 'en', [['Expected interval half-width (95% confidence)', '0.05']]],
    ['a half-width without α', result({ size: { components: [] }, achieved: { half_width: 0.05 } }), 'en', [['Expected interval half-width', '0.05']]],
    ['an effect and an assurance', result({ size: { components: [] }, achieved: { detectable_effect: 0.4, assurance: 0.7 } }), 'en', [['Detectable effect', '0.4'], ['Assurance (expected power over the prior)', '0.700']]],
  ] as const)('for %s', (_, r, lang, rows) => {
    expect(headline_rows(r, schema, lang)).toEqual(rows);
  });
});

describe('the report subject', () => {
  it('names the method, the scenario and the solved size with its axis words', () => {
    expect(report_subject(result({}), schema, 'Primary analysis')).toBe('Two-sample t test · Primary analysis · 64 participants per group');
    expect(report_subject(result({ target: 'power' }), schema, 'B')).toBe('Two-sample t test · B');
    expect(report_subject(null, schema, 'B')).toBeNull();
  });
});

describe('the report request', () => {
  it('carries the method title with its module, the references and the choice', () => {
    const request = build_report_request(
      { result: result({}), schema, curve: null, grid: null },
      { ...default_choice('en'), format: 'docx', citationStyle: 'apa' },
      { title: 'Untitled project', estimand: null, narrative: null, scenario_name: 'Primary analysis', is_primary: true, plan: null, navigator: null, seal: null, project: null, seal_saved: false },
      [],
    );
    expect(request).toMatchObject({
      title: 'Untitled project',
      method_title: 'Two-sample t test (pooled variance) (Means)',
      references: ['Chow SC. Sample size calculations. 2008.'],
      format: 'docx',
      citation_style: 'apa',
      language: 'en',
      curve: null,
      grid: null,
      narrative: null,
    });
  });
});

describe('the report material', () => {
  const request = { method_id: 'means-two-sample', modifiers: [], target: 'sample_size' } as unknown as ComputeRequest;
  function api() {
    return {
      compute: vi.fn<Api['compute']>(async () => result({})),
      effectiveSchema: vi.fn<Api['effectiveSchema']>(async () => schema),
      designCurve: vi.fn<Api['designCurve']>(),
      designGrid: vi.fn<Api['designGrid']>(),
    };
  }
  const screen: OnScreenMaterial = { result: result({}), schema, curve: null, grid: null, shown_request: request, language: 'en' };

  it('uses the screen in its own language and asks another language once per result', async () => {
    const a = api();
    const materials = new ReportMaterials(a);
    await materials.material(screen, 'en');
    expect(a.compute).not.toHaveBeenCalled();
    await materials.material(screen, 'fr');
    await materials.material(screen, 'fr');
    expect(a.compute).toHaveBeenCalledTimes(1);
    expect(a.compute.mock.calls[0][3]).toBe('fr');
    expect(a.effectiveSchema).toHaveBeenCalledWith('means-two-sample', [], 'fr');
    await materials.material({ ...screen, result: result({}) }, 'fr');
    expect(a.compute).toHaveBeenCalledTimes(2);
  });

  it('forgets a failed request so that the next one tries again, and fails without a result', async () => {
    const a = api();
    a.compute.mockRejectedValueOnce('busy');
    const materials = new ReportMaterials(a);
    await expect(materials.material(screen, 'fr')).rejects.toBe('busy');
    await materials.material(screen, 'fr');
    expect(a.compute).toHaveBeenCalledTimes(2);
    await expect(materials.material({ ...screen, result: null }, 'fr')).rejects.toThrow('no result');
  });
});
