import { describe, expect, it } from 'vitest';
import type { ComputeResult, DesignCurve, DesignGrid, EffectiveSchema } from '../records/records';
import { canonical_request } from './calculation_form';
import { band_grid, band_of, band_possible, band_sizes, cell_choice_offered, grid_request } from './grid_requests';

const SCHEMA: EffectiveSchema = {
  method_id: 'proportions-two-sample-z',
  params: [
    { id: 'difference', label: 'Difference to detect (p_T − p_C)', help: '', type: 'real' },
    { id: 'participants_per_arm', label: 'Participants per arm', help: '', type: 'integer' },
  ],
  size_axes: [{ id: 'participants_per_arm', label: 'Participants per arm', solvable: true }],
  targets: [
    { target: 'sample_size', available: true },
    { target: 'power', available: true },
  ],
};

const REQUEST = canonical_request({
  method_id: 'proportions-two-sample-z',
  target: 'sample_size',
  values: { values: { difference: { kind: 'real', value: 0.2 } }, units: {}, variants: {} },
});

const RESULT: ComputeResult = {
  method_id: 'proportions-two-sample-z',
  engine_version: '2.0.1',
  target: 'sample_size',
  size: { components: [{ axis_id: 'participants_per_arm', stage: 'analysed', value: 70, exact: 69.66, whole: true }] },
  achieved: { power: 0.802 },
};

function curve(sizes: number[], extra: Partial<DesignCurve> = {}): DesignCurve {
  return {
    axis_id: 'participants_per_arm',
    axis_label: 'Participants per arm',
    quantity: 'power',
    quantity_label: 'Power',
    points: sizes.map((n) => ({ n, value: n / 1000 })),
    operating: { n: 70, value: 0.802 },
    target_value: 0.8,
    ...extra,
  };
}

describe('the grid request', () => {
  it('asks for the power at the sheet\'s size only where the choice is offered', () => {
    expect(cell_choice_offered(RESULT, SCHEMA)).toBe(true);
    const power = grid_request(REQUEST, RESULT, SCHEMA, 'power');
    expect(power.target).toBe('power');
    expect(power.values.values.participants_per_arm).toEqual({ kind: 'integer', value: 70 });
    expect(grid_request(REQUEST, RESULT, SCHEMA, 'answer')).toBe(REQUEST);
    const no_power = { ...SCHEMA, targets: [{ target: 'sample_size' as const, available: true }] };
    expect(cell_choice_offered(RESULT, no_power)).toBe(false);
    expect(grid_request(REQUEST, RESULT, no_power, 'power')).toBe(REQUEST);
    expect(cell_choice_offered({ ...RESULT, target: 'power' }, SCHEMA)).toBe(false);
  });
});

describe('the curve band', () => {
  it.each([
    [Array.from({ length: 120 }, (_, i) => 10 + i), 50],
    [Array.from({ length: 61 }, (_, i) => 14 + 2 * i), 50],
    [Array.from({ length: 50 }, (_, i) => 10 + i), 50],
    [[10, 10, 12, 12, 14], 3],
  ])('takes at most 50 of the curve\'s distinct sizes, ends included (%#)', (sizes, count) => {
    const picked = band_sizes(curve(sizes));
    expect(picked).toHaveLength(count);
    expect(picked[0]).toBe(sizes[0]);
    expect(picked.at(-1)).toBe(sizes.at(-1));
    expect([...picked].sort((a, b) => a - b)).toEqual(picked);
  });

  it('is drawn only on a power curve along a size axis, never a simulated one', () => {
    expect(band_possible(curve([10, 20]), SCHEMA, 'difference')).toBe(true);
    expect(band_possible(curve([10, 20]), SCHEMA, 'dropout')).toBe(false);
    expect(band_possible(curve([10, 20], { quantity: 'half_width' }), SCHEMA, 'difference')).toBe(false);
    expect(band_possible(curve([10, 20], { simulation: { replications_per_point: 1000, seed: 1 } }), SCHEMA, 'difference')).toBe(false);
    expect(band_possible(curve([10, 20], { axis_id: 'clusters' }), SCHEMA, 'difference')).toBe(false);
    expect(band_possible(null, SCHEMA, 'difference')).toBe(false);
  });

  it('asks for the power over the sizes and the range, and keeps the sizes both ends answered', () => {
    const band = { param_id: 'difference', low: 0.15, high: 0.25 };
    const asked = band_grid(curve([14, 16, 18]), REQUEST, RESULT, SCHEMA, band);
    expect(asked.request.target).toBe('power');
    expect(asked.request.values.values.participants_per_arm).toEqual({ kind: 'integer', value: 14 });
    expect(asked.axis_a).toEqual({ param_id: 'participants_per_arm', values: [14, 16, 18] });
    expect(asked.axis_b).toEqual({ param_id: 'difference', values: [0.15, 0.25] });
    const cell = (a: number, b: number, value: number | null) => ({ a, b, value, display: '', recruited: null, error: value === null ? 'no' : null });
    const grid: DesignGrid = {
      axis_a: { param_id: 'participants_per_arm', label: '', values: [14, 16, 18] },
      axis_b: { param_id: 'difference', label: '', values: [0.15, 0.25] },
      quantity_id: 'power',
      quantity_label: 'Power',
      cells: [cell(14, 0.15, 0.2), cell(14, 0.25, 0.3), cell(16, 0.15, null), cell(16, 0.25, 0.35), cell(18, 0.15, 0.5), cell(18, 0.25, 0.4)],
      fingerprint: 'f',
    };
    expect(band_of(grid, SCHEMA, band)).toEqual({
      label: 'Difference to detect (p_T − p_C) 0.15\u20130.25',
      points: [
        { n: 14, lo: 0.2, hi: 0.3 },
        { n: 18, lo: 0.4, hi: 0.5 },
      ],
    });
  });
});
