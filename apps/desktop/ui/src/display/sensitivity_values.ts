// The five values around an entered one that a one-way sensitivity sweep
// tries, kept inside the parameter's bounds.

import type { Bounds, ParamSpec } from '../records/records';

function admissible(x: number, bounds: Bounds | undefined): boolean {
  if (!Number.isFinite(x)) return false;
  if (!bounds) return true;
  if (bounds.min !== null && (bounds.exclusive_min ? x <= bounds.min : x < bounds.min)) return false;
  if (bounds.max !== null && (bounds.exclusive_max ? x >= bounds.max : x > bounds.max)) return false;
  return true;
}

function probability_like(bounds: Bounds | undefined): boolean {
  return !!bounds && bounds.min !== null && bounds.max !== null && bounds.min >= 0 && bounds.max <= 1;
}

const offsets = [-2, -1, 0, 1, 2];

function candidates(param: ParamSpec, value: number): number[] {
  if (param.type === 'integer') {
    const step = Math.max(1, Math.round(Math.abs(value) * 0.1));
    return offsets.map((k) => Math.round(value + k * step));
  }
  if (probability_like(param.bounds)) {
    const step = value >= 0.2 && value <= 0.8 ? 0.05 : Math.max(Math.abs(value) * 0.2, 1e-4);
    return offsets.map((k) => value + k * step);
  }
  if (value === 0) return [-0.2, -0.1, 0, 0.1, 0.2];
  return [0.8, 0.9, 1, 1.1, 1.2].map((f) => value * f);
}

export function sensitivity_values(param: ParamSpec, value: number): number[] {
  const kept = new Set<number>();
  for (const candidate of candidates(param, value)) {
    const cut = Number(candidate.toPrecision(3));
    if (admissible(cut, param.bounds)) kept.add(cut);
  }
  return [...kept].sort((a, b) => a - b);
}
