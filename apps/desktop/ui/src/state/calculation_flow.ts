// The calculation on screen as it runs: opening a method, its effective
// schema and derived values, the calculation as a job with an id that can
// be cancelled and that reports progress (sheet_job.ts), live
// recalculation, the curve after a result, switching the target, restoring
// a request, the history of answers, the sensitivity grid, and recomputing
// every scenario. Beside it, each with its own jobs: the curve of a result
// put back on the sheet (restored_curve.ts), the sheet asked for again in a
// new language (sheet_language.ts), and the band a one-way range draws on
// the curve (curve_band.ts).
//
// Every answer is checked before use: calculations and curves by the
// current job id, schemas and derived values by generation counters that a
// reset advances, timed work by the wait it belongs to. A stale answer is
// dropped, so a slow answer never overwrites a newer one.

import type { CommandApi, GridAxis } from '../bridge/command_api';
import { dialog_status_text, parse_command_error } from '../bridge/errors';
import type {
  ComputeRequest,
  ComputeResult,
  InferenceTarget,
  ParamValue,
  Progress,
  Scenario,
} from '../records/records';
import type { Lang } from '../i18n/language';
import { render_message } from '../i18n/messages';
import {
  type CalculationForm,
  type SimulationFields,
  available_target,
  empty_form,
  fill_defaults,
  request_of,
  schema_matches,
  simulation_fields_of,
  simulation_limits,
  simulation_problems,
} from './calculation_form';
import {
  type CalculationRun,
  DERIVED_DELAY_MS,
  LIVE_DELAY_MS,
  idle_run,
  is_simulated,
  refusal_of,
} from './calculation_run';
import type { AppState } from './app_state';
import { CurveBand } from './curve_band';
import { type BandRequest, type CellChoice, cell_choice_offered, grid_request } from './grid_requests';
import { type Opening, recorded, reexpressed, restarted_history } from './history';
import type { NavigatorAnswers, Recommendation } from './navigator_answers';
import { has_method } from './project_model';
import { RestoredCurve } from './restored_curve';
import { SheetJob, type JobHost } from './sheet_job';
import { SheetLanguage } from './sheet_language';
import type { AnswerAgain } from './stored_answers';
import { switched_target } from './target_switch';
import { ChangeWait } from './wait';

type Api = typeof CommandApi;

export interface FlowHost {
  state(): AppState;
  commit(patch: Partial<AppState>): void;
  set_status(text: string): void;
  // The scenarios of the project other than the one on screen, and putting
  // fresh results into them.
  other_scenarios(): Scenario[];
  take_results(results: ReadonlyMap<string, ComputeResult>): void;
  // The answer on the sheet, `held`, asked for again in the language:
  // shown in its place when it holds the same numbers, else kept and said
  // why (PageLanguageAnswers.take_on_sheet).
  take_asked_again(held: ComputeResult, answer: AnswerAgain, language: Lang): void;
}

export class CalculationFlow {
  private schema_generation = 0;
  private derived_generation = 0;
  private readonly live_wait = new ChangeWait();
  private readonly derived_wait = new ChangeWait();
  private readonly sheet_job: SheetJob;
  private readonly restored_curve: RestoredCurve;
  private readonly sheet_language: SheetLanguage;
  private readonly band: CurveBand;

  constructor(
    private readonly api: Api,
    private readonly host: FlowHost,
  ) {
    const run: JobHost = {
      state: () => this.state,
      update_run: (patch) => this.update_run(patch),
      set_status: (text) => host.set_status(text),
    };
    this.sheet_job = new SheetJob(api, run);
    this.restored_curve = new RestoredCurve(api, run);
    this.band = new CurveBand(api, run);
    this.sheet_language = new SheetLanguage(api, this.sheet_job, this.restored_curve, {
      ...run,
      calculate: () => this.calculate(),
      take_asked_again: (held, answer, language) => host.take_asked_again(held, answer, language),
    });
  }

  private get state(): AppState {
    return this.host.state();
  }

  private run_patch(patch: Partial<CalculationRun>): Partial<AppState> {
    return { calculation: { ...this.state.calculation, ...patch } };
  }

  private update_run(patch: Partial<CalculationRun>): void {
    this.host.commit(this.run_patch(patch));
  }

  private update_form(patch: Partial<CalculationForm>, run: Partial<CalculationRun> = {}): void {
    this.host.commit({ form: { ...this.state.form, ...patch }, ...this.run_patch(run) });
  }

  // --- resets -----------------------------------------------------------------------

  // Drops the answers in flight and the running job (cancelled in the shell,
  // a failure ignored): the run a new method, scenario or project starts
  // with.
  reset(live: boolean): CalculationRun {
    this.schema_generation += 1;
    this.derived_generation += 1;
    this.live_wait.forget();
    this.derived_wait.forget();
    this.sheet_job.reset();
    this.band.forget();
    this.restored_curve.forget();
    const job = this.state.calculation.job_id;
    if (job !== null) this.api.cancelCompute(job).catch(() => {});
    return idle_run(live);
  }

  // Shows a method on the calculation tab; one other than the method on
  // screen opens afresh.
  open_method(method_id: string): void {
    if (this.state.form.method_id === method_id) this.host.commit({ view: 'calculate', tab: 'calculate' });
    else this.start_method(method_id);
  }

  // Opens a method with empty values and the history restarted, together
  // with the other changes given (a new scenario on screen); the estimand,
  // plan and narrative of the scenario on screen stay.
  start_method(
    method_id: string,
    extra: Partial<AppState> = {},
    form: Partial<CalculationForm> = {},
    opened: Opening = { from: 'catalogue' },
  ): void {
    const on_open = this.state.preferences.computeOnOpen;
    const run = { ...this.reset(on_open), first_run: on_open };
    this.host.commit({
      view: 'calculate',
      tab: 'calculate',
      navigator: null,
      ...extra,
      form: { ...empty_form(), ...form, method_id },
      calculation: run,
      history: restarted_history(opened, null, Date.now()),
    });
    this.load_schema();
  }

  // Opens the Design Navigator's recommendation: its method with its
  // modifiers switched on, its target, its preset choices, and the answers
  // that chose it recorded as the scenario's navigator path.
  open_recommendation(recommendation: Recommendation, answers: NavigatorAnswers, extra: Partial<AppState> = {}): void {
    const values: Record<string, ParamValue> = {};
    for (const [id, option] of Object.entries(recommendation.choices ?? {})) values[id] = { kind: 'choice', value: option };
    const empty = empty_form();
    this.start_method(
      recommendation.kernel_id,
      {
        navigator: {
          answers: { ...answers },
          table_version: recommendation.table_version ?? 0,
          recommended: recommendation.kernel_id,
        },
        ...extra,
      },
      {
        modifier_ids: [...(recommendation.modifiers ?? [])],
        target: recommendation.target ?? 'sample_size',
        values: { ...empty.values, values },
      },
      { from: 'navigator' },
    );
  }

  // --- the effective schema ---------------------------------------------------------

  load_schema(): void {
    const { form, confirmed_language } = this.state;
    if (form.method_id === null || confirmed_language === null) return;
    const generation = ++this.schema_generation;
    this.api
      .effectiveSchema(form.method_id, form.modifier_ids)
      .then((schema) => {
        const now = this.state.form;
        if (generation !== this.schema_generation || schema.method_id !== now.method_id) return;
        const next = {
          ...now,
          schema,
          values: fill_defaults(now.values, schema),
          target: available_target(now.target, schema),
        };
        // The same method and options again, in another language: the
        // refusal on screen still stands (it is asked for again in that
        // language, language_confirmed).
        const refusal = schema_matches(now) ? this.state.calculation.refusal : null;
        const shown_request = answered_anew(now, next);
        this.host.commit({
          form: shown_request ? { ...next, shown_request } : next,
          ...this.run_patch({ refusal }),
          ...(shown_request ? { history: reexpressed(this.state.history, now.shown_request!, shown_request) } : {}),
        });
      })
      .catch((error) => {
        if (generation === this.schema_generation) this.host.set_status(parse_command_error(error).message);
      });
  }

  // --- what the form sends ----------------------------------------------------------

  set_value(id: string, value: ParamValue | null): void {
    const entered = { ...this.state.form.values.values };
    if (value === null) delete entered[id];
    else entered[id] = value;
    this.update_form({ values: { ...this.state.form.values, values: entered } });
  }

  set_unit(id: string, unit: string): void {
    const values = this.state.form.values;
    this.update_form({ values: { ...values, units: { ...values.units, [id]: unit } } });
  }

  set_variant(group: string, variant: string): void {
    const values = this.state.form.values;
    this.update_form({ values: { ...values, variants: { ...values.variants, [group]: variant } } });
  }

  // Switching a modifier on appends it; the schema follows.
  set_modifier(id: string, on: boolean): void {
    const ids = this.state.form.modifier_ids.filter((m) => m !== id);
    this.update_form({ modifier_ids: on ? [...ids, id] : ids });
    this.load_schema();
  }

  set_simulation_fields(fields: SimulationFields): void {
    this.update_form({ simulation: fields });
  }

  // --- calculating ------------------------------------------------------------------

  calculate(): void {
    const state = this.state;
    const form = state.form;
    if (form.method_id === null) return;
    // Settings the engine would refuse are not replaced by its defaults:
    // the calculation waits until they are corrected.
    const problems = simulation_problems(form.simulation, simulation_limits(form.schema));
    if (problems.replications || problems.target_mc_se) {
      this.sheet_language.refused_in(state.language);
      this.update_run({
        refusal: {
          message: render_message(
            'calculate.refusal.simulation-settings',
            'the simulation settings under the form are not usable as entered',
          ),
          param_id: null,
          missing: false,
          kind: 'invalid_parameter',
        },
      });
      return;
    }
    const job = crypto.randomUUID();
    const previous = state.calculation.job_id;
    if (previous !== null) this.api.cancelCompute(previous).catch(() => {});
    const on_open = state.calculation.first_run;
    const request = request_of(form);
    const asked_in = state.language;
    this.live_wait.stop();
    this.restored_curve.forget();
    this.sheet_job.start(job, request, { first_run: false });
    let gave_up = false;
    const traced_progress = this.sheet_job.progress_of(job);
    const on_progress = (message: unknown) => {
      if (!this.sheet_job.current(job) || gave_up) return;
      if (on_open) {
        // A simulated method opened with compute-on-open waits for the user.
        gave_up = true;
        this.api.cancelCompute(job).catch(() => {});
        this.update_run({
          live: false,
          notice: render_message(
            'calculate.notice.simulated',
            'This method simulates its answer, which takes from a few seconds to a minute. Set the assumptions, then press Calculate.',
          ),
        });
        return;
      }
      traced_progress(message);
    };
    this.api
      .compute(request, job, on_progress, asked_in)
      .then(async (result) => {
        if (!this.sheet_job.current(job)) return;
        this.succeeded(request, result, asked_in);
        await this.sheet_job.follow_with_curve(request, job, on_progress, asked_in);
      })
      .catch((error) => {
        if (!this.sheet_job.current(job)) return;
        const parsed = parse_command_error(error);
        if (parsed.kind === 'cancelled') {
          this.update_run({ live: false });
          if (!gave_up) this.host.set_status(render_message('status.calculation-cancelled', 'Calculation cancelled.'));
        } else {
          this.sheet_language.refused_in(asked_in);
          this.update_run({ refusal: refusal_of(parsed) });
        }
      })
      .finally(() => {
        if (!this.sheet_job.current(job)) return;
        this.sheet_job.ended();
        this.sheet_language.calculation_ended(asked_in);
      });
  }

  private succeeded(request: ComputeRequest, result: ComputeResult, language: Lang): void {
    const state = this.state;
    this.host.commit({
      form: { ...state.form, result, shown_request: request },
      calculation: {
        ...state.calculation,
        result_language: language,
        refusal: null,
        live: true,
        curve: null,
        curve_cancelled: false,
        curve_refusal: null,
        grid: null,
      },
      history: recorded(state.history, state.form.schema, request, result, Date.now()),
    });
  }

  // Draws the curve of the answer on the sheet again after it was
  // cancelled, as a job of its own with its progress shown and Cancel.
  draw_curve(): void {
    const { form, calculation } = this.state;
    const request = form.shown_request;
    if (request === null || form.result === null || calculation.busy) return;
    const job = crypto.randomUUID();
    this.restored_curve.forget();
    this.sheet_job.start(job, request, { curve_cancelled: false, curve_refusal: null }, false);
    const on_progress = this.sheet_job.progress_of(job);
    void this.sheet_job.follow_with_curve(request, job, on_progress).finally(() => {
      if (this.sheet_job.current(job)) this.sheet_job.ended();
    });
  }

  // A result put back on the sheet brings its curve (restored_curve.ts).
  draw_restored_curve(): void {
    this.restored_curve.draw();
  }

  // An answer asked for again in another language is given up at once
  // (SheetLanguage.cancel); any other job is cancelled in the shell.
  cancel(): void {
    const job = this.state.calculation.job_id;
    if (job === null || this.sheet_language.cancel()) return;
    this.api.cancelCompute(job).catch((error) => this.host.set_status(dialog_status_text(error)));
  }

  // The shell writes in a new language: what the engine wrote on screen in
  // another one is asked for again (SheetLanguage.language_confirmed).
  language_confirmed(language: Lang): void {
    this.sheet_language.language_confirmed(language);
  }

  // The answer put back on the sheet, asked for again in the language
  // unless there is no need; says whether it is (SheetLanguage.show_in).
  show_in(language: Lang): boolean {
    return this.sheet_language.show_in(language);
  }

  // --- target, restore, history ------------------------------------------------------

  switch_target(to: InferenceTarget): void {
    const { form, calculation } = this.state;
    const next = switched_target(
      {
        target: form.target,
        values: form.values,
        memory: calculation.target_memory,
        method_id: form.method_id,
        schema: form.schema,
        result: form.result,
        shown_request: form.shown_request,
        refused: calculation.refusal !== null,
      },
      to,
    );
    if (next.target === form.target) return;
    this.update_form({ target: next.target, values: next.values }, { target_memory: next.memory });
  }

  // Puts a request of the history, or of the last answer, back into the form.
  restore_request(request: ComputeRequest): void {
    const form = this.state.form;
    const same_modifiers = JSON.stringify(form.modifier_ids) === JSON.stringify(request.modifiers.map((m) => m.id));
    this.update_form(
      {
        target: request.target,
        modifier_ids: request.modifiers.map((m) => m.id),
        values: request.values,
        simulation: simulation_fields_of(request),
      },
      { target_memory: null },
    );
    if (!same_modifiers) this.load_schema();
  }

  // --- the sensitivity grid and the curve band ------------------------------------------

  // What the grid's cells show: the choice made, where it may be made.
  cell_choice(): CellChoice {
    const { form, calculation } = this.state;
    return cell_choice_offered(form.result, form.schema) ? calculation.cell_choice : 'answer';
  }

  // Whether the grid belongs to the answer on the sheet and the cells'
  // choice.
  grid_fresh(): boolean {
    const { form, calculation } = this.state;
    const grid = calculation.grid;
    return (
      grid !== null &&
      form.shown_request !== null &&
      grid.choice === this.cell_choice() &&
      JSON.stringify(grid.request) === JSON.stringify(form.shown_request)
    );
  }

  // Runs the grid around the answer on the sheet. It takes over the current
  // job id without cancelling the job before it, whose answers are ignored
  // from now on.
  // Runs the grid, unless a calculation runs: the grid would take its job,
  // its answer would be dropped, and nothing would ask for it again. Says
  // whether the grid started.
  run_grid(axis_a: GridAxis, axis_b: GridAxis | null): boolean {
    const { form, calculation } = this.state;
    const shown = form.shown_request;
    if (shown === null || form.result === null || form.schema === null || calculation.busy) return false;
    const choice = this.cell_choice();
    const request = grid_request(shown, form.result, form.schema, choice);
    const job = crypto.randomUUID();
    this.sheet_job.start_grid(job);
    const on_progress = (message: unknown) => {
      if (this.sheet_job.current(job)) this.update_run({ progress: message as Progress });
    };
    this.api
      .designGrid(request, axis_a, axis_b, job, on_progress)
      .then((grid) => {
        if (this.sheet_job.current(job)) this.update_run({ grid: { grid, request: shown, choice } });
      })
      .catch((error) => {
        if (this.sheet_job.current(job)) this.host.set_status(parse_command_error(error).message);
      })
      .finally(() => {
        if (this.sheet_job.current(job)) this.sheet_job.ended({ grid_running: false });
      });
    return true;
  }

  set_cell_choice(choice: CellChoice): void {
    this.update_run({ cell_choice: choice, grid: null });
  }

  // Writes a cell's inputs into the form: whole numbers for integer
  // parameters.
  use_cell(values: Readonly<Record<string, number>>): void {
    const schema = this.state.form.schema;
    const entered = { ...this.state.form.values.values };
    for (const [id, value] of Object.entries(values)) {
      const integer = schema?.params.find((p) => p.id === id)?.type === 'integer';
      entered[id] = integer ? { kind: 'integer', value: Math.round(value) } : { kind: 'real', value };
    }
    this.update_form({ values: { ...this.state.form.values, values: entered } });
  }

  // The band of one input's range on the curve, shown on the Calculate tab;
  // its grid follows the request (curve_band.ts).
  set_band(param_id: string, values: readonly number[]): void {
    const band_request: BandRequest = { param_id, low: Math.min(...values), high: Math.max(...values) };
    this.host.commit({ tab: 'calculate', ...this.run_patch({ band_request }) });
  }

  remove_band(): void {
    this.update_run({ band_request: null, band: null });
  }

  // --- every scenario ----------------------------------------------------------------

  async recompute_all(): Promise<void> {
    const on_screen = this.state.form.method_id !== null;
    if (on_screen) this.calculate();
    const others = this.host.other_scenarios().filter(has_method);
    const engine = this.state.engine_version ?? '';
    if (others.length === 0) {
      this.host.set_status(
        render_message('status.recomputed-one', 'Recomputed the scenario on screen with engine {engine}.', { engine }),
      );
      return;
    }
    try {
      const outcomes = await this.api.runScenarios(others.map((s) => [s.id, s.request]));
      const results = new Map<string, ComputeResult>();
      for (const outcome of outcomes) if (outcome.result) results.set(outcome.id, outcome.result);
      this.host.take_results(results);
      const count = outcomes.length + (on_screen ? 1 : 0);
      const refused = outcomes.filter((o) => o.error).length;
      this.host.set_status(
        refused > 0
          ? render_message(
              'status.recomputed-many.refused',
              'Recomputed {count} scenarios with engine {engine}; {refused} refused (open them to see why).',
              { count, engine, refused },
            )
          : render_message('status.recomputed-many', 'Recomputed {count} scenarios with engine {engine}.', {
              count,
              engine,
            }),
      );
    } catch (error) {
      this.host.set_status(dialog_status_text(error));
    }
  }

  // --- timed work after every change --------------------------------------------------

  after_commit(): void {
    this.schedule_derived();
    this.schedule_live();
    this.band.schedule();
  }

  // 150 ms after the last change of method, modifiers, values, target or
  // language: the values the answer under the target reads derive them.
  private schedule_derived(): void {
    const { form, confirmed_language } = this.state;
    const key =
      form.method_id === null
        ? ''
        : JSON.stringify([form.method_id, form.modifier_ids, request_of(form).values, form.target, confirmed_language]);
    this.derived_wait.watch(key, DERIVED_DELAY_MS, (alive) => {
      const now = this.state.form;
      if (!alive() || now.method_id === null) return;
      const generation = ++this.derived_generation;
      const target = now.target;
      // The values the request would send: the chosen spellings' only.
      this.api
        .derivedValues(now.method_id, now.modifier_ids, request_of(now).values, target)
        .then((rows) => {
          if (generation === this.derived_generation) this.update_run({ derived: rows, derived_target: target });
        })
        .catch(() => {
          if (generation === this.derived_generation) this.update_run({ derived: [], derived_target: target });
        });
    });
  }

  // While live recalculation is on and the method's schema is loaded, every
  // change of the request starts a calculation 200 ms later; a further
  // change restarts the wait. A form back at the answer on the sheet asks
  // for nothing, nor does one at the request of the calculation running
  // (whose curve may still be drawing after its answer is on the sheet);
  // while the answer on the sheet is asked for again in another language,
  // the form at that answer asks for nothing either, whatever the schema
  // has filled in meanwhile (load_schema).
  private schedule_live(): void {
    const { form, calculation } = this.state;
    const armed = calculation.live && schema_matches(form);
    const key = armed ? JSON.stringify(request_of(form)) : '';
    this.live_wait.watch(key, LIVE_DELAY_MS, (alive) => {
      const now = this.state;
      if (!alive() || !now.calculation.live || !schema_matches(now.form)) return;
      const asked = JSON.stringify(request_of(now.form));
      const shown = now.form.shown_request === null ? null : JSON.stringify(now.form.shown_request);
      const calculating = now.calculation.busy && now.calculation.rewriting === null;
      const settled = calculating ? this.sheet_job.asks_for(asked) : asked === shown && now.calculation.refusal === null;
      if (settled) return;
      this.calculate();
    });
  }
}

// Whether labels can be dragged: live recalculation on, a result, and
// neither it nor its curve simulated.
export function scrubbing_allowed(form: CalculationForm, run: CalculationRun): boolean {
  return run.live && form.result !== null && !is_simulated(form.result) && !is_simulated(run.curve);
}

const same_request = (a: ComputeRequest, b: ComputeRequest): boolean => JSON.stringify(a) === JSON.stringify(b);

// The request that the answer on the sheet answers once the schema has filled
// the form in, when it is another: an answer for the form as it stood (a
// stored result put back) answers the request the form sends now, since the
// defaults filled in and the unread values left out ask for the same answer.
// The sheet then does not calculate it again.
function answered_anew(before: CalculationForm, after: CalculationForm): ComputeRequest | null {
  const shown = before.shown_request;
  if (shown === null || after.target !== before.target || !same_request(shown, request_of(before))) return null;
  const asked = request_of(after);
  return same_request(asked, shown) ? null : asked;
}
