// The state of the calculation on screen besides its form: the derived
// values of the inputs, the job that runs, its progress, the refusal or
// notice, live recalculation, what a target switch carried, the curve that
// follows a result, the sensitivity grid with what its cells show, and the
// band a one-way range draws on the curve.

import type { AssumptionRow, ComputeRequest, ComputeResult, DesignCurve, InferenceTarget, Progress } from '../records/records';
import type { CommandError } from '../bridge/errors';
import type { Lang } from '../i18n/language';
import type { Band, BandRequest, CellChoice, GridRun } from './grid_requests';
import type { TargetMemory } from './target_switch';

export interface Refusal {
  message: string;
  param_id: string | null;
  // The request left a required value out.
  missing: boolean;
  kind: string;
}

export interface CalculationRun {
  derived: AssumptionRow[];
  // The target they were asked under: the values its answer reads.
  derived_target: InferenceTarget | null;
  result_language: Lang | null;
  curve: DesignCurve | null;
  // The language the curve's own words (its quantity, its axis) were
  // written in.
  curve_language: Lang | null;
  // The curve of the answer on the sheet was cancelled before it was drawn.
  curve_cancelled: boolean;
  // Why the engine drew no curve of the answer on the sheet (a design whose
  // every point is too long to compute), in the curve's language.
  curve_refusal: string | null;
  grid: GridRun | null;
  cell_choice: CellChoice;
  band_request: BandRequest | null;
  band: Band | null;
  job_id: string | null;
  busy: boolean;
  // The running job is a sensitivity grid.
  grid_running: boolean;
  // The running job asks for the answer on the sheet again in this
  // language, the page's new one.
  rewriting: Lang | null;
  // Busy for more than 800 ms.
  slow: boolean;
  progress: Progress | null;
  // One record per phase and size seen in this run.
  trace: Progress[];
  refusal: Refusal | null;
  notice: string | null;
  live: boolean;
  // The calculation about to start was started by opening the method.
  first_run: boolean;
  target_memory: TargetMemory | null;
}

export const SLOW_AFTER_MS = 800;
export const LIVE_DELAY_MS = 200;
export const DERIVED_DELAY_MS = 150;

export function idle_run(live = false): CalculationRun {
  return {
    derived: [],
    derived_target: null,
    result_language: null,
    curve: null,
    curve_language: null,
    curve_cancelled: false,
    curve_refusal: null,
    grid: null,
    cell_choice: 'answer',
    band_request: null,
    band: null,
    job_id: null,
    busy: false,
    grid_running: false,
    rewriting: null,
    slow: false,
    progress: null,
    trace: [],
    refusal: null,
    notice: null,
    live,
    first_run: false,
    target_memory: null,
  };
}

// The derived values the form shows under its target: none that another
// target's answer reads, while those of its own are asked for.
export function derived_under(run: CalculationRun, target: InferenceTarget): AssumptionRow[] {
  return run.derived_target === target ? run.derived : [];
}

export function refusal_of(error: CommandError): Refusal {
  const kind = typeof error.kind === 'string' ? error.kind : '';
  return {
    message: error.message,
    param_id: typeof error.param_id === 'string' ? error.param_id : null,
    missing: kind === 'missing_parameter',
    kind,
  };
}

// The trace with a record in place of the earlier one of its phase and size.
export function traced(trace: readonly Progress[], record: Progress): Progress[] {
  const at = trace.findIndex((r) => r.phase === record.phase && r.size === record.size);
  if (at < 0) return [...trace, record];
  const next = [...trace];
  next[at] = record;
  return next;
}

export type ResultState = 'busy' | 'stale' | 'current';

// Whether the form still asks for the answer on the sheet: "busy" while a
// calculation runs or is about to, "stale" when the form differs from the
// answer's request or a refusal is shown.
export function result_state(
  run: CalculationRun,
  request: ComputeRequest,
  shown_request: ComputeRequest | null,
): ResultState {
  const differs = shown_request !== null && JSON.stringify(request) !== JSON.stringify(shown_request);
  if (run.busy || (differs && run.live && run.refusal === null)) return 'busy';
  if (differs || run.refusal !== null) return 'stale';
  return 'current';
}

// A result that the simulation settings decided.
export function is_simulated(result: ComputeResult | unknown | null): boolean {
  return typeof result === 'object' && result !== null && 'simulation' in result && !!(result as ComputeResult).simulation;
}
