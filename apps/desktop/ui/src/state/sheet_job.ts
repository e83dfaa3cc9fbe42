// The job whose answers count on the sheet, one at a time: a calculation,
// an answer asked for again in another language, a curve drawn again, a
// sensitivity grid. While it runs the sheet is busy, slow after 800 ms, and
// shows its progress and the trace of the sizes tried; the curve of an
// answer follows it under the same id. Every answer of a job is checked
// against the current id first: a job replaced, or dropped by a reset,
// changes nothing.

import type { CommandApi } from '../bridge/command_api';
import { parse_command_error } from '../bridge/errors';
import type { ComputeRequest, DesignCurve, Progress } from '../records/records';
import type { Lang } from '../i18n/language';
import { render_message } from '../i18n/messages';
import type { AppState } from './app_state';
import { type CalculationRun, SLOW_AFTER_MS, traced } from './calculation_run';
import { Wait } from './wait';

type CurveApi = Pick<typeof CommandApi, 'designCurve'>;

export interface JobHost {
  state(): AppState;
  update_run(patch: Partial<CalculationRun>): void;
  set_status(text: string): void;
}

export class SheetJob {
  private readonly slow_wait = new Wait();
  // The request of the calculation job running (its answer, then its
  // curve); null while the job is a grid.
  private request: string | null = null;

  constructor(
    private readonly api: CurveApi,
    private readonly host: JobHost,
  ) {}

  current(job: string): boolean {
    return this.host.state().calculation.job_id === job;
  }

  // Whether the job running asks for the request `asked` (as JSON text).
  asks_for(asked: string): boolean {
    return asked === this.request;
  }

  // A job for `request` started as the current one: busy under its id,
  // nothing left of the run before it (its progress and trace, a notice, an
  // answer asked for again), slow once it has run 800 ms unless told
  // otherwise.
  start(job: string, request: ComputeRequest, patch: Partial<CalculationRun> = {}, slows = true): void {
    this.request = JSON.stringify(request);
    this.host.update_run({ job_id: job, busy: true, rewriting: null, slow: false, notice: null, trace: [], progress: null, ...patch });
    if (slows) this.slow_after(job);
  }

  // A sensitivity grid started as the current job, which asks for no
  // answer of the sheet.
  start_grid(job: string): void {
    this.request = null;
    this.host.update_run({ job_id: job, busy: true, grid_running: true, slow: false, progress: null, trace: [] });
    this.slow_after(job);
  }

  private slow_after(job: string): void {
    this.slow_wait.restart(SLOW_AFTER_MS, (alive) => {
      if (alive() && this.current(job) && this.host.state().calculation.busy) this.host.update_run({ slow: true });
    });
  }

  // The job's progress records, while it is current: the progress shown and
  // the trace of the sizes tried.
  progress_of(job: string): (message: unknown) => void {
    return (message) => {
      if (!this.current(job)) return;
      const record = message as Progress;
      this.host.update_run({ progress: record, trace: traced(this.host.state().calculation.trace, record) });
    };
  }

  // The job ended, or given up: no job, no progress, neither busy nor slow,
  // with the other changes given.
  ended(patch: Partial<CalculationRun> = {}): void {
    this.slow_wait.stop();
    this.host.update_run({ job_id: null, progress: null, busy: false, slow: false, ...patch });
  }

  // A reset: the run starts idle, and nothing is to turn slow.
  reset(): void {
    this.slow_wait.stop();
  }

  // The power curve of the answer, drawn under the same job. Cancelled, it
  // leaves the answer on the sheet and says that the curve was not drawn.
  async follow_with_curve(
    request: ComputeRequest,
    job: string,
    on_progress: (m: unknown) => void,
    language?: Lang,
  ): Promise<void> {
    const written = language ?? this.host.state().language;
    try {
      const curve = await curve_of(this.api, request, job, on_progress, written);
      if (this.current(job)) this.host.update_run({ curve, curve_language: written });
    } catch (error) {
      if (!this.current(job)) return;
      const failure = parse_command_error(error);
      const cancelled = failure.kind === 'cancelled';
      this.host.update_run({ curve: null, curve_cancelled: cancelled, curve_refusal: cancelled ? null : failure.message });
      if (cancelled) {
        this.host.set_status(render_message('status.curve-cancelled', 'Curve cancelled; the answer stands.'));
      }
    }
  }
}

// The design curve of a request's inputs, under a job, in the language
// given or the page's.
export function curve_of(
  api: CurveApi,
  request: ComputeRequest,
  job: string,
  on_progress?: (m: unknown) => void,
  language?: Lang,
): Promise<DesignCurve> {
  const modifiers = request.modifiers.map((m) => m.id);
  const { method_id, target, values, seed, simulation } = request;
  return api.designCurve(method_id, modifiers, target, values, seed, simulation, job, on_progress, language);
}
