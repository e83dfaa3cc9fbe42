import { afterEach, describe, expect, it } from 'vitest';
import { set_current_language } from '../../i18n/language';
import type { AssumptionRow, ComputeResult, DesignCurve, EffectiveSchema, ParamSpec, Scenario } from '../../records/records';
import { type Series, answer_labels, common_spans, drawn_onto, drawn_points, needs_span, value_at } from './curve_series';
import { WIDTH_PRECISION } from '../calculate/width_fixture';
import { comparison_rows, delta_text, tile_chip, tile_figures } from './scenario_rows';

describe('the delta of a changed value', () => {
  it.each<[number, number, boolean, string]>([
    [0.6, 0.5, false, '+20%'],
    [0.35, 0.3, true, '+0.05'],
    [0.3, 0.35, true, '−0.05'],
    [2, 0, false, '+2'],
    [100.5, 100, false, '+0.5%'],
    [90, 100, false, '−10%'],
    // Values that are not zero, and changes that are not, never read as 0.
    [1e-9, 3e-10, false, '+233%'],
    [3e-10, 1e-9, false, '−70%'],
    [1e-9, 0, false, '+1e-9'],
    [1e-9, 3e-10, true, '+7e-10'],
    [100.001, 100, false, '+0.001%'],
    [0.3000000001, 0.3, true, '+1e-10'],
  ])('%s against %s (probability %s) reads %s', (a, b, probability, text) => {
    expect(delta_text(a, b, probability)).toBe(text);
  });
});

function param(id: string, label: string, dimension = 'outcome_scale'): ParamSpec {
  return { id, label, help: '', type: 'real', dimension, default_unit: null } as ParamSpec;
}

const schema = {
  method_id: 'm',
  params: [param('effect', 'Effect size (standardised)'), param('p_control', 'Control rate', 'probability')],
  size_axes: [{ id: 'n', label: 'Participants per arm' }],
} as unknown as EffectiveSchema;

function scenario(id: string, values: Record<string, number>, primary = false, target: Scenario['request']['target'] = 'sample_size'): Scenario {
  return {
    id,
    name: id,
    is_primary: primary,
    request: {
      method_id: 'm',
      modifiers: [],
      target,
      values: { values: Object.fromEntries(Object.entries(values).map(([k, v]) => [k, { kind: 'real', value: v }])), units: {}, variants: {} },
      seed: null,
      simulation: null,
    },
    result: null,
    estimand: null,
    narrative: null,
    plan: null,
    navigator: null,
  } as Scenario;
}

describe('the rows of what differs', () => {
  it('mark the changed input of a copy with its delta, and name it on the chip', () => {
    const scenarios = [scenario('primary', { effect: 0.5, p_control: 0.3 }, true), scenario('copy', { effect: 0.6, p_control: 0.35 })];
    const rows = comparison_rows(scenarios, () => schema, (id) => id);
    const effect = rows.find((r) => r.key === 'value:effect')!;
    expect(effect.label).toBe('Effect size (standardised)');
    expect(effect.cells.map((c) => [c.text, c.changed, c.delta])).toEqual([
      ['0.5', false, null],
      ['0.6', true, '+20%'],
    ]);
    expect(rows.find((r) => r.key === 'value:p_control')!.cells[1].delta).toBe('+0.05');
    expect(tile_chip(rows, 1, 0, 'Sample size').text).toBe('2 changes');
    expect(tile_chip(rows, 0, 0, 'Sample size').text).toBe('Primary');
    const one = comparison_rows([scenarios[0], scenario('copy', { effect: 0.6, p_control: 0.3 })], () => schema, (id) => id);
    expect(tile_chip(one, 1, 0, 'Sample size')).toMatchObject({ text: 'Effect size changed', title: 'Effect size 0.6' });
  });

  it('show the target as changed and a solved size as never changed', () => {
    const scenarios = [scenario('primary', { effect: 0.5 }, true), { ...scenario('power', { effect: 0.5, n: 64 }, false, 'power') }];
    const rows = comparison_rows(scenarios, () => schema, (id) => id);
    expect(rows.map((r) => r.key)).toEqual(['target', 'value:effect', 'value:n']);
    const n = rows.find((r) => r.key === 'value:n')!;
    expect(n.cells.map((c) => [c.solved, c.changed])).toEqual([
      [true, false],
      [false, false],
    ]);
    expect(tile_chip(rows, 1, 0, 'Power').text).toBe('Solves for power');
  });

  it('show the inputs of another method without comparing them with the primary', () => {
    const other = scenario('logrank', { effect: 10, p_control: 0.6 });
    other.request = { ...other.request, method_id: 'other' };
    const rows = comparison_rows([scenario('primary', { effect: 0.5, p_control: 0.3 }, true), other], () => schema, (id) => id);
    expect(rows.find((r) => r.key === 'method')!.cells.map((c) => c.changed)).toEqual([false, true]);
    for (const key of ['value:effect', 'value:p_control']) {
      expect(rows.find((r) => r.key === key)!.cells.map((c) => [c.text, c.changed, c.delta]), key).toEqual([
        [key === 'value:effect' ? '0.5' : '0.3', false, null],
        [key === 'value:effect' ? '10' : '0.6', false, null],
      ]);
    }
    expect(tile_chip(rows, 1, 0, 'Sample size').text).toBe('Another method');
  });

  it("leave a cell empty where a scenario has no such input, changed only in the primary's method", () => {
    const other_schema = { method_id: 'other', params: [param('rate', 'Event rate', 'probability')], size_axes: [] } as unknown as EffectiveSchema;
    const of_method = (s: Scenario, method_id: string) => ({ ...s, request: { ...s.request, method_id } });
    const scenarios = [
      scenario('primary', { effect: 0.5, p_control: 0.3 }, true),
      scenario('no control rate', { effect: 0.5 }),
      of_method(scenario('other', { rate: 0.2 }), 'other'),
    ];
    const rows = comparison_rows(scenarios, (s) => (s.request.method_id === 'other' ? other_schema : schema), (id) => id);
    const cells = (key: string) => rows.find((r) => r.key === key)!.cells.map((c) => [c.text, c.changed]);
    expect(cells('value:p_control')).toEqual([
      ['0.3', false],
      ['—', true],
      ['—', false],
    ]);
    expect(cells('value:rate')).toEqual([
      ['—', false],
      ['—', false],
      ['0.2', false],
    ]);
    expect(tile_chip(rows, 1, 0, 'Sample size').text).toBe('Control rate changed');
    expect(tile_chip(rows, 2, 0, 'Sample size').text).toBe('Another method');
  });

  it('compare a list of numbers number by number, a kind against its kind', () => {
    const with_values = (id: string, values: Scenario['request']['values']['values'], primary = false) => {
      const s = scenario(id, {}, primary);
      s.request = { ...s.request, values: { ...s.request.values, values } };
      return s;
    };
    const rows = comparison_rows(
      [
        with_values('primary', { weights: { kind: 'vector', value: [0.5, 0.5] }, arms: { kind: 'integer', value: 2 } }, true),
        with_values('same', { weights: { kind: 'vector', value: [0.5, 0.5] }, arms: { kind: 'integer', value: 2 } }),
        with_values('one moved', { weights: { kind: 'vector', value: [0.5, 0.6] }, arms: { kind: 'real', value: 2 } }),
        with_values('one more', { weights: { kind: 'vector', value: [0.5, 0.5, 0.5] } }),
      ],
      () => schema,
      (id) => id,
    );
    expect(rows.find((r) => r.key === 'value:weights')!.cells.map((c) => [c.text, c.changed])).toEqual([
      ['0.5,0.5', false],
      ['0.5,0.5', false],
      ['0.5,0.6', true],
      ['0.5,0.5,0.5', true],
    ]);
    expect(rows.find((r) => r.key === 'value:arms')!.cells.map((c) => c.changed)).toEqual([false, false, true, true]);
  });
});

function curve(lo: number, hi: number, values: (n: number) => number = (n) => n / 1000, target: number | null = 0.8): DesignCurve {
  const points = [];
  for (let n = lo; n <= hi; n += 20) points.push({ n, value: values(n) });
  return { axis_id: 'n', axis_label: 'n', quantity: 'power', quantity_label: 'Power', points, operating: points[1], target_value: target };
}

const series = (id: string, c: DesignCurve, primary = false): Series => ({ id, name: id, colour: 'red', curve: c, primary });

describe('the scenario curves', () => {
  it('are fetched again over the common span of a chart', () => {
    const spans = common_spans([
      { request: 'a', curve: curve(20, 200) },
      { request: 'b', curve: curve(40, 400) },
    ]);
    expect([...spans]).toEqual([['n power', { lo: 20, hi: 400 }]]);
    expect(needs_span(curve(20, 200), spans.get('n power')!)).toBe(true);
    expect(needs_span(curve(20, 400), spans.get('n power')!)).toBe(false);
    // One request alone has nothing to share a span with.
    expect(common_spans([{ request: 'a', curve: curve(20, 200) }]).size).toBe(0);
  });

  it('share a chart and a span only for precisions of one quantity', () => {
    const precision = (label: string, lo: number, hi: number): DesignCurve => ({
      ...curve(lo, hi, (n) => 10 / n, null),
      quantity: 'half_width',
      quantity_label: label,
    });
    const spans = common_spans([
      { request: 'w', curve: precision('Full interval width (W)', 20, 200) },
      { request: 'w2', curve: precision('Full interval width (W)', 40, 300) },
      { request: 'h', curve: precision('Interval half-width, or relative error (r)', 40, 400) },
      // Power curves share one chart whatever the method calls its power.
      { request: 'p', curve: curve(20, 200) },
      { request: 'q', curve: { ...curve(40, 400), quantity_label: 'Probability of correct selection' } },
    ]);
    expect([...spans]).toEqual([
      ['n half_width Full interval width (W)', { lo: 20, hi: 300 }],
      ['n power', { lo: 20, hi: 400 }],
    ]);
  });

  it('draw a curve that is another one onto it, its points joining the line', () => {
    const all = [series('p', curve(20, 200), true), series('t', curve(40, 300, undefined, 0.9)), series('o', curve(20, 200, (n) => n / 500))];
    const onto = drawn_onto(all);
    expect(onto).toEqual([null, 0, null]);
    const line = drawn_points(all, onto, 0);
    expect(line[0].n).toBe(20);
    expect(line.at(-1)!.n).toBe(300);
    expect(value_at(line, 30, (n) => n)).toBeCloseTo(0.03, 12);
    expect(value_at(line, 400, (n) => n)).toBeNull();
  });

  it('draw a curve onto another only when they agree at every size they share', () => {
    const parting = curve(20, 200, (n) => (n < 100 ? n / 1000 : n / 900));
    expect(drawn_onto([series('p', curve(20, 200), true), series('q', parting)])).toEqual([null, null]);
    // One size in common is no shared curve.
    expect(drawn_onto([series('p', curve(20, 200), true), series('q', curve(200, 400))])).toEqual([null, null]);
  });
});

describe('the answer labels', () => {
  it('take the first place that fits, away from the other answers and labels', () => {
    const plot = { width: 600, height: 240 };
    // A rising curve's label goes above left of its point.
    expect(answer_labels([{ x: 300, y: 100, text: '64', rising: true }], plot)).toEqual([{ x: 290, y: 90, anchor: 'end' }]);
    // At the left edge that place leaves the plot: below right instead.
    expect(answer_labels([{ x: 5, y: 100, text: '64', rising: true }], plot)).toEqual([{ x: 15, y: 118, anchor: 'start' }]);
    // Two answers at one point: the second avoids the first's label.
    const [a, b] = answer_labels(
      [
        { x: 300, y: 100, text: '64', rising: true },
        { x: 300, y: 100, text: '64', rising: true },
      ],
      plot,
    );
    expect(a).toEqual({ x: 290, y: 90, anchor: 'end' });
    expect(b).toEqual({ x: 310, y: 118, anchor: 'start' });
    const [c, d] = answer_labels(
      [
        { x: 300, y: 100, text: '64', rising: true },
        { x: 330, y: 100, text: '80', rising: false },
      ],
      plot,
    );
    expect(c).toEqual({ x: 290, y: 90, anchor: 'end' });
    expect(d).toEqual({ x: 340, y: 90, anchor: 'start' });
  });

  it('give hundreds of answers at one point its four places, and the rest none', () => {
    const crowd = Array.from({ length: 999 }, () => ({ x: 300, y: 100, text: '64', rising: true }));
    const labels = answer_labels([...crowd, { x: 500, y: 200, text: '64', rising: true }], { width: 600, height: 240 });
    expect(labels.slice(0, 4)).toEqual([
      { x: 290, y: 90, anchor: 'end' },
      { x: 310, y: 118, anchor: 'start' },
      { x: 290, y: 118, anchor: 'end' },
      { x: 310, y: 90, anchor: 'start' },
    ]);
    expect(labels.slice(4, 999).every((l) => l === null)).toBe(true);
    expect(labels[999]).toEqual({ x: 490, y: 190, anchor: 'end' });
  });
});

describe('the figures of a tile', () => {
  afterEach(() => set_current_language('en'));
  const row = (param_id: string, display: string, value: number | null, role: string, label = param_id): AssumptionRow => ({
    param_id,
    label,
    value,
    display,
    unit: null,
    role,
  });
  // A one-sample variance whose interval is asked for whole (W) by default,
  // or by its half-width, as the engine's schema has it.
  const variance = {
    method_id: 'variance-one-sample',
    ...WIDTH_PRECISION,
    size_axes: [{ id: 'participants', label: 'Participants', solvable: true }],
  } as unknown as EffectiveSchema;
  // The engine's own half-width, shared by the methods that size an interval
  // without a target of their own.
  const one_mean = {
    method_id: 'means-one-sample',
    params: [{ id: 'half_width_target', label: 'Target confidence-interval half-width', help: '', type: 'real', source: { source: 'core' } }],
    size_axes: [{ id: 'participants', label: 'Participants', solvable: true }],
  } as unknown as EffectiveSchema;
  // A method whose own target is no half-width.
  const rule_of_three = {
    method_id: 'proportions-rule-of-three',
    params: [{ id: 'half_width_target', label: 'Largest acceptable upper bound on the rate', help: '', type: 'real', source: { source: 'kernel' } }],
    size_axes: [{ id: 'participants', label: 'Participants', solvable: true }],
  } as unknown as EffectiveSchema;

  const precision = (half_width: number, assumptions: AssumptionRow[]): ComputeResult => ({
    method_id: 'm',
    engine_version: '2.0.1',
    target: 'precision',
    size: { components: [{ axis_id: 'participants', stage: 'analysed', value: 94, exact: 93.55, whole: true }] },
    achieved: { half_width },
    assumptions,
  });
  const lower = row('variance_lower', '1.1', 1.1, 'derived', 'Lower confidence limit for the variance at this size');
  // W = 0.9 sized to 94, with the width reached there (U − L); the same
  // result as an earlier release stored it, without that row.
  const stored_w = [row('alpha', '0.05', 0.05, 'default'), row('interval_width', '0.9', 0.9, 'entered'), row('half_width_target', '0.45', 0.45, 'derived'), lower];
  const reached = row('precision_reached', '0.897645', 0.8976448806677484, 'derived', 'Full interval width reached at this size');

  it.each<[string, EffectiveSchema | null, ComputeResult, [string, string, string][]]>([
    [
      'a full width W, in the width reached and the width entered',
      variance,
      precision(0.4488224403338742, [...stored_w, reached]),
      [
        ['Full interval width', 'Full interval width (W) · target 0.9', '0.897645'],
        ['Lower confidence limit for the variance at this size', 'Lower confidence limit for the variance at this size', '1.1'],
      ],
    ],
    [
      'a full width W stored without the width reached, in the half-width the search compared',
      variance,
      precision(0.4488224403338742, stored_w),
      [
        ['Interval half-width', 'Interval half-width, or relative error (r) · target 0.45', '0.448822'],
        ['Lower confidence limit for the variance at this size', 'Lower confidence limit for the variance at this size', '1.1'],
      ],
    ],
    [
      "the engine's own half-width, at its confidence",
      one_mean,
      precision(0.0499, [row('alpha', '0.05', 0.05, 'default'), row('half_width_target', '0.05', 0.05, 'entered')]),
      [['Interval half-width', 'Interval half-width · at 95% confidence', '0.0499']],
    ],
    [
      "a method's own target, by its name",
      rule_of_three,
      precision(0.00299, [row('half_width_target', '0.003', 0.003, 'entered')]),
      [['Largest acceptable upper bound on the rate', 'Largest acceptable upper bound on the rate · target 0.003', '0.00299']],
    ],
    [
      'a full width W while the schema is not yet known, as a half-width and never twice',
      null,
      precision(0.4488224403338742, [row('interval_width', '0.9', 0.9, 'entered'), reached]),
      [['Half-width', 'Half-width', '0.448822']],
    ],
  ])('state %s', (_, schema, result, figures) => {
    expect(tile_figures(result, schema).map((f) => [f.label, f.title, f.value])).toEqual(figures);
  });

  // The variance of the width W sized to 94 participants reports the power
  // of its chi-square test of σ² = σ₀² there; a reference interval, its
  // margin of error in percent.
  it.each([
    [
      'en',
      [
        ['Power of the test at this size', "Power of the method's test to detect the effect entered, at this size", '0.807'],
        ['Full interval width', 'Full interval width (W) · target 0.9', '0.897645'],
        ['Relative margin of error at this size, in percent', "Relative margin of error at this size, in percent (PASS's ME)", '9.993503'],
      ],
    ],
    [
      'fr',
      [
        ['Puissance du test à cet effectif', 'Puissance du test de la méthode pour détecter l’effet saisi, à cet effectif', '0,807'],
        ['Full interval width', 'Full interval width (W) · objectif 0.9', '0,897645'],
        ['Marge d’erreur relative à cet effectif, en pourcentage', 'Marge d’erreur relative à cet effectif, en pourcentage (ME de PASS)', '9,993503'],
      ],
    ],
  ] as const)('state in %s the power beside a precision as its test’s, and a row’s unit', (lang, figures) => {
    set_current_language(lang);
    const percent =
      lang === 'en'
        ? row('margin_of_error_percent', '9.993503', 9.993503417583808, 'derived', "Relative margin of error at this size, in percent (PASS's ME)")
        : row('margin_of_error_percent', '9,993503', 9.993503417583808, 'derived', 'Marge d’erreur relative à cet effectif, en pourcentage (ME de PASS)');
    const r: ComputeResult = {
      ...precision(0.4488224403338742, [...stored_w.slice(0, 3), reached, percent]),
      achieved: { half_width: 0.4488224403338742, power: 0.8071945954541186 },
    };
    expect(tile_figures(r, variance).map((f) => [f.label, f.title, f.value])).toEqual(figures);
  });

  it('keep the half-width of an answer to another target', () => {
    const power: ComputeResult = { ...precision(0.41, [...stored_w, reached]), target: 'power', achieved: { power: 0.8, half_width: 0.41 } };
    expect(tile_figures(power, variance).map((f) => [f.label, f.value])).toEqual([
      ['Participants', '94'],
      ['Half-width', '0.41'],
      ['Lower confidence limit for the variance at this size', '1.1'],
    ]);
  });

  // A log-rank power simulated in an English page, on its tile in a French
  // one: its figures take the engine's French words for the same request
  // where the number is the one stored; a row the French words lack, or
  // give with another number, stays as stored.
  it('state a result written in another language in the words given, with the numbers stored', () => {
    set_current_language('fr');
    const logrank = {
      method_id: 'survival-logrank-exponential',
      params: [],
      size_axes: [{ id: 'participants_per_arm', label: 'Participants par bras', solvable: true }],
    } as unknown as EffectiveSchema;
    const english = [
      { ...row('study_duration', '3', 3, 'derived', 'Total study duration, accrual plus follow-up (T)'), unit: 'time units' },
      row('expected_events', '185.454228', 185.45422751638262, 'derived', 'Expected number of events observed, both arms'),
      row('power_ceiling', '0.989259', 0.9892587660159708, 'derived', 'Highest power these participants can reach'),
    ];
    const simulated: ComputeResult = {
      method_id: 'survival-logrank-exponential',
      engine_version: '2.0.1',
      target: 'power',
      size: { components: [{ axis_id: 'participants_per_arm', stage: 'analysed', value: 150, exact: 150, whole: true }] },
      achieved: { power: 0.93476 },
      assumptions: english,
      simulation: { replications_requested: 100000, replications_used: 100000, mc_se: 0.00078, early_stopped: false, seed: 20260915 },
    };
    const french = [
      { ...row('study_duration', '3', 3, 'derived', 'Durée totale de l’étude, inclusion plus suivi (T)'), unit: 'unités de temps' },
      row('expected_events', '185,454228', 185.45422751638262, 'derived', 'Nombre attendu d’événements observés, deux bras réunis'),
      row('power_ceiling', '0,95', 0.95, 'derived', 'Puissance maximale'),
    ];
    expect(tile_figures(simulated, logrank, french).map((f) => [f.label, f.value])).toEqual([
      ['Participants par bras', '150'],
      ['Durée totale de l’étude', '3 unités de temps'],
      ['Nombre attendu d’événements observés', '185,454228'],
    ]);
    expect(tile_figures({ ...simulated, assumptions: [english[2]] }, logrank, french).map((f) => [f.label, f.value])[1]).toEqual([
      'Highest power these participants can reach',
      '0.989259',
    ]);
  });
});
