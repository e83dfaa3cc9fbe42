// Whether the project has unsaved changes: its snapshot against the one
// taken at the last open, save, seal or new project. A baseline that is
// pending is taken at the next settled state (once the schema of the open
// method has filled its defaults in); a recovered project has none, so it
// stays unsaved until it is saved.

export type Baseline = { kind: 'pending' } | { kind: 'none' } | { kind: 'set'; snapshot: string };

export const PENDING: Baseline = { kind: 'pending' };
export const NO_BASELINE: Baseline = { kind: 'none' };

export function baseline_of(snapshot: string): Baseline {
  return { kind: 'set', snapshot };
}

export function is_unsaved(baseline: Baseline, snapshot: string): boolean {
  return baseline.kind === 'none' || (baseline.kind === 'set' && baseline.snapshot !== snapshot);
}
