import { describe, expect, it, vi } from 'vitest';
import type { ComputeRequest, ComputeResult, DesignCurve, DesignGrid, EffectiveSchema } from '../records/records';
import type { Api } from './app_store';
import {
  type OnScreenMaterial,
  ReportMaterials,
  build_report_request,
  default_choice,
  headline_rows,
  report_grid_cells,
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
    [
      'a simulated power with a Monte Carlo error below half of the last decimal, in French',
      result({ achieved: { power: 0.8034 }, simulation: { replications_requested: 1000000, replications_used: 1000000, mc_se: 0.00045, early_stopped: false, seed: 1 } }),
      'fr',
      [['Participants per group (analysed) (analysés)', '64'], ['Puissance atteinte (simulée)', '0,803 ± 0,00045']],
    ],
    ['a named power', result({ size: { components: [] }, achieved: { power: 0.9 }, power_label: 'Power of the log-rank test' }), 'en', [['Power of the log-rank test', '0.900']]],
    ['a recruited size of an axis not in the schema', result({ size: { components: [{ axis_id: 'events', stage: 'recruited', value: 12.5, exact: 12.5, whole: false }] } }), 'fr', [['events (recrutés)', '12,5']]],
    ['a precision result', result({ target: 'precision', size: { components: [] }, achieved: { half_width: 0.05 }, assumptions: alpha(0.025) }), 'en', [['Interval half-width (97.5% confidence)', '0.05']]],
    ['a precision result in French', result({ target: 'precision', size: { components: [] }, achieved: { half_width: 0.05 }, assumptions: alpha(0.025) }), 'fr', [['Demi-largeur de l’intervalle (confiance à 97,5\u00A0%)', '0,05']]],
    ['a precision result without α', result({ target: 'precision', size: { components: [] }, achieved: { half_width: 0.05 } }), 'en', [['Interval half-width', '0.05']]],
    ['a half-width under a size target', result({ size: { components: [] }, achieved: { half_width: 0.05 }, assumptions: alpha(0.05) }), 'en', [['Expected interval half-width (95% confidence)', '0.05']]],
    ['a half-width without α', result({ size: { components: [] }, achieved: { half_width: 0.05 } }), 'en', [['Expected interval half-width', '0.05']]],
    ['an effect and an assurance', result({ size: { components: [] }, achieved: { detectable_effect: 0.4, assurance: 0.7 } }), 'en', [['Detectable effect', '0.4'], ['Assurance (expected power over the prior)', '0.700']]],
  ] as const)('for %s', (_, r, lang, rows) => {
    expect(headline_rows(r, schema, lang)).toEqual(rows);
  });

  // A size's note on unequal allocation is said with an allocation ratio
  // other than 1 only.
  it.each([
    [undefined, 'Participants per arm (analysed)'],
    [1, 'Participants per arm (analysed)'],
    [2, 'Participants per arm (control arm when allocation is unequal) (analysed)'],
  ])('names the size with an allocation ratio of %s', (ratio, label) => {
    const per_arm = { ...schema, size_axes: [{ id: 'n_per_group', label: 'Participants per arm (control arm when allocation is unequal)', solvable: true }] };
    const assumptions = ratio === undefined ? [] : [{ param_id: 'allocation_ratio', label: 'r', value: ratio, display: String(ratio), unit: null, role: 'entered' }];
    expect(headline_rows(result({ assumptions }), per_arm, 'en')).toEqual([[label, '64']]);
  });
});

describe('the report headline of a precision sized beside a test', () => {
  it.each([
    ['en', [['Participants per group (analysed) (analysed)', '94'], ["Power of the method's test to detect the effect entered, at this size", '0.807'], ['Interval half-width', '0.448822']]],
    ['fr', [['Participants per group (analysed) (analysés)', '94'], ['Puissance du test de la méthode pour détecter l’effet saisi, à cet effectif', '0,807'], ['Demi-largeur de l’intervalle', '0,448822']]],
  ] as const)('names in %s the power reported beside it as that of the method’s test', (lang, rows) => {
    const r = result({
      target: 'precision',
      size: { components: [{ axis_id: 'n_per_group', stage: 'analysed', value: 94, exact: 93.55, whole: true }] },
      achieved: { half_width: 0.4488224403338742, power: 0.8071945954541186 },
    });
    expect(headline_rows(r, schema, lang)).toEqual(rows);
  });
});

describe('the report headline of a precision the method names', () => {
  it('calls the quantity reached by the name of its target, not an interval half-width', () => {
    const own: EffectiveSchema = {
      ...schema,
      params: [{ id: 'half_width_target', label: 'Criteria index target', help: '', type: 'real', source: { source: 'kernel' } }],
    };
    const r = result({ target: 'precision', size: { components: [] }, achieved: { half_width: 0.999354 } });
    expect(headline_rows(r, own, 'en')).toEqual([['Criteria index target', '0.999354']]);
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
      { result: result({}), schema, curve: null, grid: null, notice: null },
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
      notice: null,
    });
  });

  // The shell checks the newest seal alone; the others stay in the page.
  it('sends a sealed project with its newest seal alone and the number of its seals', () => {
    const seal = (n: number) => ({ digest: `d${n}`, sealed_at: `2025-03-0${n}T09:00:00Z`, document: `{"n":${n}}` });
    const project = { name: 'Trial', scenarios: [], created: null, notes: null, seals: [seal(1), seal(2)] };
    const status = { digest: 'd2', sealed_at: '2025-03-02T09:00:00Z', file: 'seals/2.json', unchanged: true, intact: true, count: 2 };
    const request = build_report_request(
      { result: result({}), schema, curve: null, grid: null, notice: null },
      default_choice('en'),
      { title: 'Trial', estimand: null, narrative: null, scenario_name: 'Primary analysis', is_primary: true, plan: null, navigator: null, seal: status, project, seal_saved: true },
      [],
    );
    expect(request).toMatchObject({ seal: status, project: { ...project, seals: [seal(2)] }, seal_count: 2, seal_saved: true });
    expect(project.seals).toHaveLength(2);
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
  const screen: OnScreenMaterial = { result: result({}), schema, curve: null, grid: null, shown_request: request, language: 'en', stored: null };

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

  it('reports the result on screen when asked for again in another language it comes back with other numbers', async () => {
    const a = api();
    const written = { ...result({}), justification: 'en français' };
    a.compute.mockResolvedValueOnce(written).mockResolvedValueOnce({ ...written, size: { components: [] } });
    const materials = new ReportMaterials(a);
    expect((await materials.material(screen, 'fr')).result).toBe(written);
    const other = { ...screen, result: result({}) };
    expect((await materials.material(other, 'fr')).result).toBe(other.result);
  });

  // The answer a release sealed that this one refuses, reported in
  // French from an English page, and in English where the sheet shows it
  // as stored.
  it('reports the result on screen that this release refuses in another language, with what the sheet says, and keeps the curve on screen', async () => {
    const a = api();
    const curve = { axis_id: 'n_per_group', points: [] } as unknown as DesignCurve;
    a.compute.mockRejectedValue(JSON.stringify({ kind: 'no_solution', quantity: 'kappa', detail: 'la puissance visée ne dépasse pas le seuil' }));
    a.designCurve.mockRejectedValue('{"kind":"no_solution"}');
    const shown = { ...screen, curve };
    const french = await new ReportMaterials(a).material(shown, 'fr');
    expect(french).toMatchObject({ result: screen.result, schema, curve });
    expect(french.notice).toBe(
      'Cette réponse est présentée telle qu’elle a été enregistrée, dans la langue où elle a été rédigée\u202f: cette version refuse de la calculer, et la calculer à nouveau ne donnerait aucune réponse. La puissance visée ne dépasse pas le seuil.',
    );
    const stored = { held: screen.result!, refusal: { en: 'the target power is not above the level' } };
    const english = await new ReportMaterials(a).material({ ...shown, stored }, 'en');
    expect(english.notice).toBe(
      'This answer is shown as stored, in the language it was written in: this release refuses to calculate it, and calculating it again would give no answer. The target power is not above the level.',
    );
    expect((await new ReportMaterials(api()).material(screen, 'fr')).notice).toBeNull();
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
  // A result whose table took the difference and the SD as entered, the
  // request holding both: the grid the Sensitivity tab starts with.
  const sized: EffectiveSchema = {
    ...schema,
    effect_param: 'difference',
    params: [
      { id: 'difference', label: 'Difference', help: '', type: 'real', source: { source: 'kernel' } },
      { id: 'sd', label: 'SD', help: '', type: 'real', source: { source: 'kernel' } },
    ],
  };
  const entered = (id: string, value: number) => ({ param_id: id, label: id, value, display: String(value), unit: null, role: 'entered' });
  const sized_screen: OnScreenMaterial = {
    ...screen,
    schema: sized,
    result: result({ assumptions: [entered('difference', 5), entered('sd', 10)] }),
    shown_request: {
      ...request,
      values: { values: { difference: { kind: 'real', value: 5 }, sd: { kind: 'real', value: 10 } }, units: {}, variants: {} },
    },
  };

  it('computes, without a grid on screen, the grid the Sensitivity tab starts with, once per result', async () => {
    const a = api();
    const grid = { cells: [] } as unknown as DesignGrid;
    a.designGrid.mockResolvedValue(grid);
    const materials = new ReportMaterials(a);
    expect(report_grid_cells(sized_screen)).toBe(25);
    expect((await materials.material(sized_screen, 'en')).grid).toBe(grid);
    await materials.material(sized_screen, 'en');
    expect(a.designGrid).toHaveBeenCalledTimes(1);
    const [asked, axis_a, axis_b, , , lang] = a.designGrid.mock.calls[0];
    expect([asked, axis_a, axis_b, lang]).toEqual([
      sized_screen.shown_request,
      { param_id: 'difference', values: [4, 4.5, 5, 5.5, 6] },
      { param_id: 'sd', values: [8, 9, 10, 11, 12] },
      'en',
    ]);
    expect(a.compute).not.toHaveBeenCalled();
    // In another language it comes with the recomputed result.
    await materials.material(sized_screen, 'fr');
    expect(a.designGrid).toHaveBeenCalledTimes(2);
    expect(a.designGrid.mock.calls[1][5]).toBe('fr');
  });

  it('reports without a sensitivity table when the engine refuses that grid', async () => {
    const a = api();
    a.designGrid.mockRejectedValue('refused');
    const material = await new ReportMaterials(a).material(sized_screen, 'en');
    expect(material.grid).toBeNull();
    expect(material.result).toBe(sized_screen.result);
  });
});
