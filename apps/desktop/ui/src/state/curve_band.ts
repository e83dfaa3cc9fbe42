// The band one input's range draws on the curve of the Calculate tab: a
// grid of its own beside the job on the sheet, asked for from the band's
// request, the curve and the answer on the sheet. A change of any of them
// drops the band's grid in flight and asks again once the change is
// committed; the band's answers are told by its own job id.

import type { CommandApi } from '../bridge/command_api';
import type { AppState } from './app_state';
import type { CalculationRun } from './calculation_run';
import { band_grid, band_of, band_possible } from './grid_requests';
import { Wait } from './wait';

export interface CurveBandHost {
  state(): AppState;
  update_run(patch: Partial<CalculationRun>): void;
}

export class CurveBand {
  private readonly wait = new Wait();
  private key = '';
  private job: string | null = null;

  constructor(
    private readonly api: Pick<typeof CommandApi, 'designGrid' | 'cancelCompute'>,
    private readonly host: CurveBandHost,
  ) {}

  forget(): void {
    this.wait.stop();
    this.key = '';
    if (this.job !== null) this.api.cancelCompute(this.job).catch(() => {});
    this.job = null;
  }

  // After every change: the band follows its request, the curve and the
  // answer.
  schedule(): void {
    const { form, calculation } = this.host.state();
    const key =
      calculation.band_request === null
        ? ''
        : JSON.stringify([calculation.band_request, calculation.curve, form.shown_request, form.schema?.method_id]);
    if (key === this.key) return;
    this.forget();
    this.key = key;
    this.wait.restart(0, (alive) => {
      if (alive()) this.start();
    });
  }

  private start(): void {
    const { form, calculation } = this.host.state();
    const { band_request, curve } = calculation;
    const { shown_request, result, schema } = form;
    if (
      band_request === null ||
      curve === null ||
      shown_request === null ||
      result === null ||
      !band_possible(curve, schema, band_request.param_id)
    ) {
      if (calculation.band !== null) this.host.update_run({ band: null });
      return;
    }
    const { request, axis_a, axis_b } = band_grid(curve, shown_request, result, schema!, band_request);
    const job = crypto.randomUUID();
    this.job = job;
    this.api
      .designGrid(request, axis_a, axis_b, job)
      .then((grid) => {
        if (this.job === job) this.host.update_run({ band: band_of(grid, schema!, band_request) });
      })
      .catch(() => {
        if (this.job === job) this.host.update_run({ band: null });
      })
      .finally(() => {
        if (this.job === job) this.job = null;
      });
  }
}
