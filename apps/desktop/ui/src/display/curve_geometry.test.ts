import { describe, expect, it } from 'vitest';
import {
  PLOT,
  curve_frame,
  curve_path,
  curve_scale,
  dragged_target,
  nearest_index,
  readout_box,
  resampled,
  value_top,
  value_ticks,
} from './curve_geometry';
import { log_ticks } from './ticks';

describe('the size axis of a curve', () => {
  it.each([
    // Above a factor of 100 the axis is logarithmic.
    [10, 2000, true, [10, 30, 100, 300, 1000]],
    [3, 900, true, [5, 10, 20, 50, 100, 200, 500]],
    [10, 900, false, [200, 400, 600, 800]],
    [10, 1000, false, [200, 400, 600, 800, 1000]],
    [14, 140, false, [50, 100]],
    [0, 5000, false, [0, 1000, 2000, 3000, 4000, 5000]],
    [50, 50, false, [50]],
  ])('from %s to %s is logarithmic: %s, with ticks %j', (lo, hi, log, ticks) => {
    const scale = curve_scale(lo, hi);
    expect(scale.log).toBe(log);
    expect(scale.ticks(6)).toEqual(ticks);
  });

  it.each([
    // The 1-2-5 set gives eight ticks, one more than allowed: the 1-3 set.
    [20, 5000, [30, 100, 300, 1000, 3000]],
    // Both sets give too many: every second power of ten.
    [1, 1e9, [1, 100, 10000, 1e6, 1e8]],
    // No tick within a decade: the two ends.
    [150, 180, [150, 180]],
  ])('log ticks from %s to %s are %j', (lo, hi, ticks) => {
    expect(log_ticks(lo, hi, 6)).toEqual(ticks);
  });

  it('places sizes between the plot edges, a single point at the left', () => {
    const scale = curve_scale(10, 1000 * 10);
    const frame = curve_frame(scale, 1);
    expect(frame.x(10)).toBe(PLOT.left);
    expect(frame.x(10000)).toBeCloseTo(PLOT.right, 9);
    expect(frame.x(100)).toBeCloseTo(PLOT.left + PLOT.width / 3, 9);
    expect(scale.size(scale.position(316))).toBeCloseTo(316, 9);
    const single = curve_scale(64, 64);
    expect(curve_frame(single, 1).x(64)).toBe(PLOT.left);
  });
});

describe('the value axis of a curve', () => {
  const operating = { n: 10, value: 0.3 };
  it('runs to 1 for a probability and 6 % above the largest value otherwise', () => {
    expect(value_top('power', [{ n: 1, value: 0.4 }], operating, 0.8)).toBe(1);
    expect(value_top('half_width', [{ n: 1, value: 0.4 }], operating, null)).toBeCloseTo(0.424, 12);
    expect(value_top('half_width', [{ n: 1, value: 0.4 }], operating, 0.5, [{ n: 1, lo: 0.1, hi: 0.6 }])).toBeCloseTo(0.636, 12);
    expect(value_top('half_width', [], { n: 1, value: 0 }, null)).toBeGreaterThan(0);
    expect(value_ticks('assurance', 1)).toEqual([0, 0.2, 0.4, 0.6, 0.8, 1]);
    expect(value_ticks('half_width', 0.424)).toEqual([0, 0.1, 0.2, 0.3, 0.4]);
  });

  it('writes the path with one decimal', () => {
    const frame = curve_frame(curve_scale(10, 20), 1);
    expect(
      curve_path(
        [
          { n: 10, value: 0 },
          { n: 15, value: 0.5 },
          { n: 20, value: 1 / 3 },
        ],
        frame,
      ),
    ).toBe('M40.0 254.0L340.0 134.0L640.0 174.0');
  });

  it('resamples a curve at 97 positions, holding its ends', () => {
    const samples = resampled([
      [100, 200],
      [400, 50],
    ]);
    expect(samples).toHaveLength(97);
    expect(samples[0]).toBe(200);
    expect(samples[96]).toBe(50);
    // Sample 40 is at x = 40 + 600 · 40 / 96 = 290, 190/300 of the way along.
    expect(samples[40]).toBeCloseTo(200 - (150 * (290 - 100)) / 300, 9);
    expect(resampled([])).toEqual(Array(97).fill(PLOT.bottom));
  });
});

describe('dragging and reading the curve', () => {
  it.each([
    [14, 0.99],
    [0, 0.99],
    [62, 0.8],
    [63.2, 0.8],
    [134, 0.5],
    [200, 0.5],
    [254, 0.5],
    [50, 0.85],
  ])('a target line dragged to y = %s asks for %s', (y, target) => {
    expect(dragged_target(y)).toBe(target);
  });

  it('takes the point nearest the pointer', () => {
    expect(nearest_index([40, 100, 160], 129)).toBe(1);
    expect(nearest_index([40, 100, 160], 131)).toBe(2);
    expect(nearest_index([40], 600)).toBe(0);
  });

  it.each([
    // Right of and below the point while it fits.
    [100, 60, '70 participants', 'power 0.802', { x: 115, y: 104 }],
    // Left of it near the right edge, above it near the axis.
    [600, 200, '70 participants', 'power 0.802', { x: 600 - 15 - 135, y: 200 - 58 }],
    // Too wide for either side of a point in the middle: whole in the figure.
    [300, 60, '335 participants in the development dataset', 'criteria index target 2.966583', { x: 315, y: 104 }],
    [340, 60, '335 participants in the development dataset', 'criteria index target 2.966583', { x: 322, y: 104 }],
  ])('the readout of (%s, %s) sits at %j', (px, py, first, second, at) => {
    const box = readout_box(px, py, first, second);
    expect(box.width).toBeCloseTo(Math.max(7.4 * first.length, 6.8 * second.length) + 24, 9);
    expect({ x: Math.round(box.x), y: box.y }).toEqual(at);
    expect(box.height).toBe(44);
  });
});
