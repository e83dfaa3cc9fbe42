import { describe, expect, it } from 'vitest';
import type { DesignCurve, EffectiveSchema, ParamSpec, Scenario } from '../../records/records';
import { type Series, answer_labels, common_spans, drawn_onto, drawn_points, needs_span, value_at } from './curve_series';
import { comparison_rows, delta_text, tile_chip } from './scenario_rows';

describe('the delta of a changed value', () => {
  it.each<[number, number, boolean, string]>([
    [0.6, 0.5, false, '+20%'],
    [0.35, 0.3, true, '+0.05'],
    [0.3, 0.35, true, '−0.05'],
    [2, 0, false, '+2'],
    [100.5, 100, false, '+0.5%'],
    [90, 100, false, '−10%'],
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
});
