import { describe, expect, it } from 'vitest';
import type { ComputeRequest, ComputeResult, DesignGrid, EffectiveSchema, GridCell, ParamSpec } from '../../../records/records';
import { canonical_request } from '../../../state/calculation_form';
import {
  axis_values,
  default_axes,
  grid_candidates,
  read_values_text,
  starting_grid,
  suggestion_text,
} from '../../../state/grid_axes';
import { cell_text, heat_classes, is_base_cell } from './grid_cells';
import { type OneWayRow, bar_position, by_swing, one_way_inputs } from './one_way';

function param(id: string, type: ParamSpec['type'], extra: Partial<ParamSpec> = {}): ParamSpec {
  return { id, label: id, help: '', type, ...extra };
}

const unit_interval = { min: 0, max: 1, exclusive_min: true, exclusive_max: true };

function request(values: Record<string, number | string>): ComputeRequest {
  const entered: ComputeRequest['values']['values'] = {};
  for (const [id, v] of Object.entries(values)) {
    entered[id] =
      typeof v === 'string' ? { kind: 'choice', value: v } : Number.isInteger(v) && id.startsWith('n') ? { kind: 'integer', value: v } : { kind: 'real', value: v };
  }
  return canonical_request({ method_id: 'm', values: { values: entered, units: {}, variants: {} } });
}

describe('the values suggested around an entered one', () => {
  it.each<[ParamSpec, Record<string, number>, 'en' | 'fr', string]>([
    [param('n', 'integer', { bounds: { min: 2, max: null, exclusive_min: false, exclusive_max: false } }), { n: 1200 }, 'fr', '960; 1\u202f080; 1\u202f200; 1\u202f320; 1\u202f440'],
    [param('n', 'integer'), { n: 1200 }, 'en', '960, 1080, 1200, 1320, 1440'],
    [param('p', 'real', { bounds: unit_interval }), { p: 0.1 }, 'en', '0.06, 0.08, 0.1, 0.12, 0.14'],
    [param('p', 'real', { bounds: unit_interval }), { p: 0.5 }, 'fr', '0,4; 0,45; 0,5; 0,55; 0,6'],
    [param('d', 'real'), { d: 0 }, 'en', '-0.2, -0.1, 0, 0.1, 0.2'],
    [param('d', 'real'), {}, 'en', ''],
  ])('for %#', (spec, values, lang, text) => {
    expect(suggestion_text({ method_id: 'm', params: [spec] }, spec, request(values), lang)).toBe(text);
  });

  it('reads back what it suggests', () => {
    const spec = param('n', 'integer');
    expect(read_values_text(suggestion_text({ method_id: 'm', params: [spec] }, spec, request({ n: 1200 }), 'fr'), 'fr')).toEqual([
      960, 1080, 1200, 1320, 1440,
    ]);
  });

  // A risk difference of 0 against a margin of 0.1: the frame admits a
  // difference beyond −0.1 under non-inferiority, beyond 0.1 under
  // superiority, inside ±0.1 under equivalence; the effect as a treated
  // rate is not the quantity the margin is on.
  const difference = param('difference', 'real', { group: 'effect', bounds: { min: -1, max: 1, exclusive_min: true, exclusive_max: true } });
  const framed: EffectiveSchema = {
    method_id: 'm',
    params: [
      difference,
      param('p_treatment', 'real', { group: 'effect', bounds: unit_interval }),
      param('margin', 'real', { scale: 'group', scale_group: 'effect', source: { source: 'modifier', modifier_id: 'frame' } }),
      param('frame', 'choice', { default: { kind: 'choice', value: 'equality_two_sided' } }),
      param('direction', 'choice', { default: { kind: 'choice', value: 'higher_better' } }),
    ],
    groups: [
      {
        id: 'effect',
        label: 'Effect size',
        default_variant: 'difference',
        canonical_variant: 'difference',
        variants: [
          { id: 'difference', label: 'Risk difference', help: '', params: ['difference'] },
          { id: 'proportion', label: 'Treatment rate', help: '', params: ['p_treatment'] },
        ],
      },
    ],
  };
  it.each<[Record<string, number | string>, string, string]>([
    [{ difference: 0, margin: 0.1, frame: 'non_inferiority' }, 'difference', '-0.04, -0.02, 0, 0.02, 0.04'],
    [{ difference: 0, margin: 0.1, frame: 'non_inferiority', direction: 'lower_better' }, 'difference', '-0.04, -0.02, 0, 0.02, 0.04'],
    // Values the usual steps keep inside stay as they were.
    [{ difference: -0.05, margin: 0.1, frame: 'non_inferiority' }, 'difference', '-0.06, -0.055, -0.05, -0.045, -0.04'],
    [{ difference: 0.11, margin: 0.1, frame: 'superiority_margin' }, 'difference', '0.106, 0.108, 0.11, 0.112, 0.114'],
    [{ p_treatment: 0.6, margin: 0.1, frame: 'non_inferiority' }, 'p_treatment', '0.5, 0.55, 0.6, 0.65, 0.7'],
    [{ difference: 0, margin: 0.05, frame: 'equivalence' }, 'difference', '-0.02, -0.01, 0, 0.01, 0.02'],
    [{ difference: 0, margin: 0.1, frame: 'equality_two_sided' }, 'difference', '-0.2, -0.1, 0, 0.1, 0.2'],
    [{ difference: 0, frame: 'non_inferiority' }, 'difference', '-0.2, -0.1, 0, 0.1, 0.2'],
  ])('keeps to what the frame admits under %j', (values, id, text) => {
    const framed_request = { ...request(values), modifiers: [{ id: 'frame' }] };
    const spec = framed.params.find((p) => p.id === id)!;
    expect(suggestion_text(framed, spec, framed_request, 'en')).toBe(text);
    // Without the frame the margin entered is read by nothing.
    expect(suggestion_text(framed, spec, request(values), 'en')).toBe(suggestion_text(framed, spec, request({ [id]: values[id] }), 'en'));
  });


  it.each<[string, 'en' | 'fr', number[]]>([
    ['4; 5; 6', 'fr', [4, 5, 6]],
    ['4,5', 'fr', [4.5]],
    ['4,5', 'en', [4, 5]],
    ['4 5\t6', 'en', [4, 5, 6]],
    ['0,25 0,3;; 1\u00a0000', 'fr', [0.25, 0.3, 1000]],
    ['1.5, x, , 2e-3, Infinity', 'en', [1.5, 0.002]],
    ['\u22120,2; -0,1', 'fr', [-0.2, -0.1]],
    ['\u22120.2, -0.1', 'en', [-0.2, -0.1]],
    ['', 'en', []],
  ])('reads %j in %s as %j', (text, lang, values) => {
    expect(read_values_text(text, lang)).toEqual(values);
  });

  it.each<[string, 'integer' | 'real', number[]]>([
    ['50.5, 60.6, 61, 70', 'integer', [51, 61, 70]],
    ['-2.5, 10.5', 'integer', [-3, 11]],
    ['50.5, 60.6', 'real', [50.5, 60.6]],
  ])('takes %j over a %s input as %j', (text, type, values) => {
    expect(axis_values(param('n', type), text, 'en')).toEqual(values);
  });
});

// A result whose assumption table lists each id with its role.
function result_of(roles: Record<string, string>): ComputeResult {
  return {
    method_id: 'm',
    engine_version: 'e',
    target: 'sample_size',
    size: { components: [] },
    assumptions: Object.entries(roles).map(([param_id, role]) => ({ param_id, label: param_id, value: 0, display: '0', unit: null, role })),
  };
}

describe('the axes the grid starts with', () => {
  const schema: EffectiveSchema = {
    method_id: 'm',
    effect_param: 'difference',
    params: [
      param('alpha', 'real', { source: { source: 'core' } }),
      param('p_control', 'real', { source: { source: 'kernel' } }),
      param('difference', 'real', { source: { source: 'kernel' } }),
      param('variance', 'choice', { source: { source: 'kernel' } }),
      param('dropout', 'real', { source: { source: 'modifier', modifier_id: 'dropout' } }),
    ],
  };
  const all_given = result_of({ alpha: 'default', p_control: 'entered', difference: 'entered', variance: 'default', dropout: 'entered' });

  it('takes the effect as rows and the method\'s first other input as columns', () => {
    const candidates = grid_candidates(schema, request({ alpha: 0.05, p_control: 0.65, difference: 0.2, variance: 'pooled' }), all_given);
    expect(candidates.map((p) => p.id)).toEqual(['alpha', 'p_control', 'difference']);
    expect(default_axes(schema, candidates)).toEqual({ rows: 'difference', columns: 'p_control' });
  });

  it('falls back to the first candidate, and to one way', () => {
    const candidates = grid_candidates(schema, request({ alpha: 0.05, dropout: 0.1 }), all_given);
    expect(default_axes(schema, candidates)).toEqual({ rows: 'alpha', columns: null });
    expect(default_axes(schema, [])).toEqual({ rows: null, columns: null });
  });

  // The effect of a log-rank design entered as a hazard ratio, its log the
  // canonical spelling; the request also holds the log's default, a derived
  // event probability, a solved size and an input only another route reads.
  const survival: EffectiveSchema = {
    method_id: 's',
    effect_param: 'log_hazard_reduction',
    params: [
      param('alpha', 'real', { source: { source: 'core' } }),
      param('hazard_ratio', 'real', { source: { source: 'kernel' }, group: 'effect', variant: 'hazard_ratio' }),
      param('log_hazard_reduction', 'real', { source: { source: 'kernel' }, group: 'effect', variant: 'log_reduction' }),
      param('event_probability', 'real', { source: { source: 'kernel' } }),
      param('survival_control', 'real', { source: { source: 'kernel' } }),
      param('hazard_simulated', 'real', { source: { source: 'kernel' } }),
      param('participants_per_arm', 'integer', { source: { source: 'size_axis', axis_id: 'participants_per_arm' } }),
    ],
    groups: [
      {
        id: 'effect',
        default_variant: 'hazard_ratio',
        canonical_variant: 'log_reduction',
        variants: [
          { id: 'hazard_ratio', label: 'HR', help: '', params: ['hazard_ratio'] },
          { id: 'log_reduction', label: 'log', help: '', params: ['log_hazard_reduction'] },
        ],
      },
    ],
  };
  const entered = request({
    alpha: 0.05,
    hazard_ratio: 0.7,
    log_hazard_reduction: 0.223,
    event_probability: 0.44,
    survival_control: 0.5,
    hazard_simulated: 0.1,
  });
  entered.values.values.participants_per_arm = { kind: 'integer', value: 100 };
  const computed = result_of({
    alpha: 'default',
    hazard_ratio: 'entered',
    log_hazard_reduction: 'derived',
    event_probability: 'derived',
    survival_control: 'default',
    participants_per_arm: 'solved',
  });

  it('are two independent inputs the computation took as given, the effect in the spelling entered', () => {
    const candidates = grid_candidates(survival, entered, computed);
    expect(candidates.map((p) => p.id)).toEqual(['alpha', 'hazard_ratio', 'survival_control']);
    expect(default_axes(survival, candidates)).toEqual({ rows: 'hazard_ratio', columns: 'survival_control' });
  });

  it('start the grid around the values entered, in the language\'s list', () => {
    expect(starting_grid(survival, entered, computed, 'fr')).toEqual({
      a: { param_id: 'hazard_ratio', values: [0.56, 0.63, 0.7, 0.77, 0.84] },
      b: { param_id: 'survival_control', values: [0.4, 0.45, 0.5, 0.55, 0.6] },
    });
    expect(starting_grid(survival, entered, result_of({}), 'en')).toBeNull();
  });
});

function cell(a: number, b: number | null, value: number | null, error: string | null = null): GridCell {
  return { a, b, value, display: value === null ? '—' : String(value), recruited: null, error };
}

function grid(cells: GridCell[], quantity_id = 'participants_per_arm', two_way = true): DesignGrid {
  return {
    axis_a: { param_id: 'difference', label: 'Difference', values: [...new Set(cells.map((c) => c.a))] },
    axis_b: two_way ? { param_id: 'p_control', label: 'Control', values: [...new Set(cells.map((c) => c.b as number))] } : null,
    quantity_id,
    quantity_label: quantity_id,
    cells,
    fingerprint: 'f',
  };
}

describe('the cells of a grid', () => {
  it.each<[string, GridCell[], (number | null)[]]>([
    // Positive answers on a log scale: 10 → 1000 in six steps.
    ['positive', [cell(1, 1, 10), cell(1, 2, 100), cell(2, 1, 999), cell(2, 2, 1000)], [1, 4, 6, 6]],
    // A zero answer: linear.
    ['with a zero', [cell(1, 1, 0), cell(1, 2, 0.5), cell(2, 1, 0.49), cell(2, 2, 1)], [1, 4, 3, 6]],
    // All equal: the third step; a refused cell has none.
    ['equal', [cell(1, 1, 70), cell(1, 2, 70), cell(2, 1, null, 'refused'), cell(2, 2, 70)], [3, 3, null, 3]],
  ])('take their colour steps when %s', (_, cells, classes) => {
    expect(heat_classes(cells)).toEqual(classes);
  });

  it('ring the cell at the request\'s values', () => {
    const g = grid([cell(0.15, 0.6, 150), cell(0.2, 0.65, 70), cell(0.2, 0.6, 79)]);
    const r = request({ difference: 0.2, p_control: 0.65 });
    expect(g.cells.map((c) => is_base_cell(g, r, c))).toEqual([false, true, false]);
    const one_way = grid([cell(0.15, null, 150), cell(0.2, null, 70)], 'participants_per_arm', false);
    expect(one_way.cells.map((c) => is_base_cell(one_way, r, c))).toEqual([false, true]);
  });

  it('write a power with three decimals and any other answer as the engine does', () => {
    expect(cell_text(grid([cell(0.2, 0.6, 0.80191)], 'power'), cell(0.2, 0.6, 0.80191))).toBe('0.802');
    expect(cell_text(grid([cell(0.2, 0.6, 70)]), { ...cell(0.2, 0.6, 70), display: '70' })).toBe('70');
    expect(cell_text(grid([], 'power'), cell(0.2, 0.6, null, 'refused'))).toBe('—');
  });
});

describe('the one-way chart', () => {
  const schema: EffectiveSchema = {
    method_id: 'm',
    params: [
      param('alpha', 'real', { bounds: unit_interval, typical: { low: 0.01, high: 0.05 } }),
      param('p', 'real', { bounds: { min: 0, max: 0.55, exclusive_min: true, exclusive_max: true } }),
      param('zero', 'real'),
      param('n_arms', 'integer', { bounds: { min: 2, max: null, exclusive_min: false, exclusive_max: false } }),
      param('low_bound', 'real', { bounds: { min: 0.9, max: null, exclusive_min: false, exclusive_max: false } }),
      param('flat', 'real', { typical: { low: 3, high: 3 } }),
      param('choice', 'choice'),
    ],
  };

  it('varies each entered number across its typical range or ±20 %, within its bounds', () => {
    const values = { alpha: 0.05, p: 0.5, zero: 0, n_arms: 3, low_bound: 1, flat: 0.0012345, choice: 'x' };
    const given = result_of(Object.fromEntries(Object.keys(values).map((id) => [id, 'entered'])));
    const inputs = one_way_inputs(schema, request(values), given);
    expect(inputs.map((i) => [i.param.id, i.low, i.high, i.typical])).toEqual([
      ['alpha', 0.01, 0.05, true],
      // 0.6 passes the exclusive maximum 0.55: halfway from 0.5 to it.
      ['p', 0.4, 0.525, false],
      // 2.4 and 3.6, rounded.
      ['n_arms', 2, 4, false],
      // 0.8 is below the minimum 0.9.
      ['low_bound', 0.9, 1.2, false],
      // Without a typical range wider than a point: ±20 %, three digits.
      ['flat', 0.000988, 0.00148, false],
    ]);
  });

  function row(id: string, low: number | null, high: number | null): OneWayRow {
    const end = (value: number | null) => ({ value, text: String(value), error: null });
    return {
      input: { param: param(id, 'real'), value: 1, low: 0, high: 2, typical: false },
      ends: low === null && high === null ? null : { low: end(low), high: end(high) },
      error: null,
    };
  }

  it('sorts by swing, the inputs without both answers last', () => {
    const rows = [row('a', 60, 80), row('b', null, null), row('c', 100, 40), row('d', 70, null), row('e', 69, 71)];
    expect(by_swing(rows).map((r) => r.input.param.id)).toEqual(['c', 'a', 'e', 'b', 'd']);
  });

  it('scales the bars to the answers and the centre', () => {
    const at = bar_position(70, [row('a', 60, 80), row('c', 100, 40)]);
    expect([at(40), at(70), at(100)]).toEqual([0, 0.5, 1]);
    expect(bar_position(70, [])(70)).toBe(0);
  });
});
