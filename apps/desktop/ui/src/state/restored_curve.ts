// The curve of a result put back on the sheet (a project opened or
// recovered, another scenario chosen, a copy made), drawn as a fresh one's
// is. It is drawn under a job of its own, with no progress shown over the
// sheet; a reset or a newer answer on the sheet makes it stale, and one
// asked for again in another language brings its own curve.

import type { CommandApi } from '../bridge/command_api';
import type { AppState } from './app_state';
import type { CalculationRun } from './calculation_run';
import { curve_of } from './sheet_job';

export interface RestoredCurveHost {
  state(): AppState;
  update_run(patch: Partial<CalculationRun>): void;
}

export class RestoredCurve {
  private job: string | null = null;

  constructor(
    private readonly api: Pick<typeof CommandApi, 'designCurve' | 'cancelCompute'>,
    private readonly host: RestoredCurveHost,
  ) {}

  draw(): void {
    const { shown_request: request, result } = this.host.state().form;
    this.forget();
    if (request === null || result === null) return;
    const job = crypto.randomUUID();
    this.job = job;
    // The curve belongs to the result: once its schema has come, the same
    // result answers the request the form sends then
    // (CalculationFlow.load_schema).
    const still_shown = () => this.job === job && this.host.state().form.result === result;
    const written = this.host.state().language;
    curve_of(this.api, request, job, undefined, written)
      .then((curve) => {
        if (still_shown()) this.host.update_run({ curve, curve_language: written });
      })
      .catch(() => {})
      .finally(() => {
        if (this.job === job) this.job = null;
      });
  }

  // Made stale: its job is cancelled in the shell (a failure ignored).
  forget(): void {
    if (this.job !== null) this.api.cancelCompute(this.job).catch(() => {});
    this.job = null;
  }
}
