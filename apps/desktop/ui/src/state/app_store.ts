// The state of the running application, held by the root view: the view on
// screen, the catalogue, the open project with its scenarios and unsaved
// state, the calculation on screen with its protocol records, the runs of
// the methods' published examples, where the inspector shows, recovery,
// the seal state, the status line and the preferences. Views read `state` and call the operations;
// every change notifies the subscribers once.
//
// Every answer is checked for staleness before use: seal checks and timed
// work by the wait they belong to, the language by the newest choice; the
// calculation's answers by its flow (calculation_flow.ts).

import type { CommandApi } from '../bridge/command_api';
import { dialog_status_text, unopened_project, unsealed_plan } from '../bridge/errors';
import type { ComputeResult, OpenedProject, ProjectPayload, Recovered, Scenario, Seal } from '../records/records';
import { type Lang, set_current_language } from '../i18n/language';
import { render_message } from '../i18n/messages';
import type { AppState, CalculateTab, PendingOpening, ViewId } from './app_state';
import { CalculationFlow } from './calculation_flow';
import {
  empty_form,
  form_of_request,
  inputs_edited,
  request_of,
  scenario_request,
  schema_matches,
} from './calculation_form';
import { idle_run } from './calculation_run';
import { type Opening, empty_history, restarted_history } from './history';
import { type Preferences, load_preferences, update_preferences } from './preferences';
import {
  type Estimand,
  type OnScreen,
  type PlanForm,
  blank_estimand,
  blank_plan,
  copy_of,
  estimand_form,
  has_method,
  name_from_path,
  new_project,
  next_copy_number,
  plan_form,
  primary_of,
  project_scenarios,
  project_snapshot,
  scenario_from_file,
  scenario_on_screen,
  shown_line,
  shown_name,
  translated_default_names,
  with_filed_names,
  with_names_before,
  with_copy_after,
  with_primary,
  without_scenario,
} from './project_model';
import { added_copy, names_in_language, recovered_name, recovery_name, with_project_name, with_scenario_name } from './project_names';
import { type Baseline, NO_BASELINE, PENDING, baseline_of, is_unsaved } from './unsaved';
import { PageLanguageAnswers } from './page_language_answers';
import { with_filed_results } from './renderings';
import { written_language } from './written_language';
import { in_sealed_plan, sealed_scenario_ids } from './sealed_plan';
import { type RenamedId, mended_ids, shown_id, with_file_ids } from './scenario_ids';
import { clause_separator } from '../i18n/numbers';
import { NO_ANSWERS, type NavigatorAnswers, type Recommendation } from './navigator_answers';
import { NO_FULL_RUN, ValidationRunner } from './validation_runner';
import { Wait } from './wait';

export type InspectorPlacement = 'docked' | 'over' | 'away';

export const AUTOSAVE_DELAY_MS = 2000;
export const SEAL_CHECK_DELAY_MS = 300;
export const STATUS_CLEAR_MS = 10_000;

export type Api = typeof CommandApi;


// Where the store meets the page: the system language may change while the
// preference is "system".
export interface Environment {
  system_language(): Lang;
}

export class AppStore {
  state: AppState;
  private readonly listeners = new Set<() => void>();
  private readonly autosave_wait = new Wait();
  private readonly seal_wait = new Wait();
  private readonly status_wait = new Wait();
  private language_choice = 0;
  private reported_unsaved: boolean | null = null;
  private autosave_key = '';
  private seal_key = '';
  // The answer awaited while the page asks whether to save under new ids.
  private renaming_answer: ((save: boolean) => void) | null = null;
  // Each state's snapshot, taken once: every change compares it.
  private readonly snapshots = new WeakMap<AppState, string>();
  // The calculation on screen: opening methods, calculating, the target,
  // the history.
  readonly flow: CalculationFlow;
  readonly validation: ValidationRunner;
  // Every answer of the project shown in the page's language.
  private readonly answers: PageLanguageAnswers;

  constructor(
    // The commands, which views also call for what is theirs alone (the
    // reproducing calls, a sentence in another language).
    readonly api: Api,
    private readonly environment: Environment,
    preferences: Preferences = load_preferences(),
  ) {
    const language = preferences.language === 'system' ? environment.system_language() : preferences.language;
    set_current_language(language);
    this.state = {
      view: 'home',
      tab: 'calculate',
      preferences,
      language,
      confirmed_language: null,
      catalogue: [],
      catalogue_language: null,
      modules: [],
      engine_version: null,
      project: new_project(language),
      form: empty_form(),
      calculation: idle_run(),
      history: empty_history(),
      estimand: blank_estimand(),
      plan: blank_plan(),
      narrative: null,
      navigator: null,
      baseline: PENDING,
      recovery: null,
      recovery_checked: false,
      autosaved_at: null,
      seal_status: null,
      status: '',
      validation_runs: {},
      validation_full: NO_FULL_RUN,
      catalogue_search: '',
      navigator_answers: NO_ANSWERS,
      wide: false,
      inspector_overlay: false,
      opening: null,
      unopened: null,
      unsealed: null,
      renaming: null,
    };
    this.flow = new CalculationFlow(api, {
      state: () => this.state,
      commit: (patch) => this.commit(patch),
      set_status: (text) => this.set_status(text),
      other_scenarios: () => this.scenarios().filter((s) => s.id !== this.state.project.on_screen_id),
      take_results: (results) => this.take_results(results),
      take_asked_again: (held, answer, language) => this.answers.take_on_sheet(held, answer, language),
    });
    this.answers = new PageLanguageAnswers(api, {
      state: () => this.state,
      commit: (patch) => this.commit(patch),
      scenarios: () => this.scenarios(),
      show_on_sheet_in: (language) => this.flow.show_in(language),
    });
    this.validation = new ValidationRunner(api, {
      runs: () => this.state.validation_runs,
      set_runs: (validation_runs) => this.commit({ validation_runs }),
      full: () => this.state.validation_full,
      set_full: (validation_full) => this.commit({ validation_full }),
    });
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  // --- derived values ---------------------------------------------------------

  private on_screen(state: AppState = this.state): OnScreen {
    const held = state.project.scenarios.find((s) => s.id === state.project.on_screen_id);
    return {
      request: scenario_request(state.form, held?.request ?? null),
      asked: request_of(state.form),
      result: state.form.result,
      shown_request: state.form.shown_request,
      estimand: state.estimand,
      plan: state.plan,
      narrative: state.narrative,
      navigator: state.navigator,
    };
  }

  // The project's scenarios, the one on screen in its current form.
  scenarios(state: AppState = this.state): Scenario[] {
    return project_scenarios(state.project, scenario_on_screen(state.project, this.on_screen(state), state.language));
  }

  snapshot(state: AppState = this.state): string {
    let snapshot = this.snapshots.get(state);
    if (snapshot === undefined) {
      snapshot = project_snapshot(state.project.name, this.scenarios(state), state.project.seals.length);
      this.snapshots.set(state, snapshot);
    }
    return snapshot;
  }

  // The project as a save writes it: default names the page shows in its
  // language under the names their file gives them, results it shows
  // rendered anew in its language as the scenarios held them.
  payload(state: AppState = this.state): ProjectPayload {
    const { filed_names, filed_results } = state.project;
    return {
      name: shown_name(state.project.name, state.language),
      scenarios: with_filed_results(with_filed_names(this.scenarios(state), filed_names, state.language), filed_results),
      created: state.project.created,
      notes: state.project.notes,
      seals: state.project.seals,
    };
  }

  // The payload under the ids the project's file gives its scenarios: what
  // its seals are checked against, since a seal froze those ids.
  filed_payload(state: AppState = this.state): ProjectPayload {
    const payload = this.payload(state);
    return { ...payload, scenarios: with_file_ids(payload.scenarios, state.project.file_ids) };
  }

  unsaved(state: AppState = this.state): boolean {
    return is_unsaved(state.baseline, this.snapshot(state));
  }

  // Whether a scenario with a method has no result, or one from another
  // version of the engine.
  needs_recomputation(state: AppState = this.state): boolean {
    return this.scenarios(state).some(
      (s) =>
        has_method(s) &&
        (s.result === null || (state.engine_version !== null && s.result.engine_version !== state.engine_version)),
    );
  }

  // --- changes ----------------------------------------------------------------

  private commit(patch: Partial<AppState>): void {
    let next: AppState = { ...this.state, ...patch };
    if (next.view !== 'catalogue' && next.catalogue_search !== '') next = { ...next, catalogue_search: '' };
    if (next.baseline.kind === 'pending' && (next.form.method_id === null || schema_matches(next.form))) {
      next = { ...next, baseline: baseline_of(this.snapshot(next)) };
    }
    const unsaved = this.unsaved(next);
    if (!unsaved && next.autosaved_at !== null) next = { ...next, autosaved_at: null };
    if (next.project.seals.length === 0 && next.seal_status !== null) next = { ...next, seal_status: null };
    this.state = next;
    if (unsaved !== this.reported_unsaved) {
      this.reported_unsaved = unsaved;
      this.api.setUnsaved(unsaved).catch(() => {});
    }
    this.schedule_autosave(unsaved);
    this.schedule_seal_check();
    this.flow.after_commit();
    for (const listener of this.listeners) listener();
  }

  set_status(text: string): void {
    this.commit({ status: text });
    if (text === '') this.status_wait.stop();
    else this.status_wait.restart(STATUS_CLEAR_MS, (alive) => alive() && this.commit({ status: '' }));
  }

  navigate(view: ViewId): void {
    this.commit({ view });
  }

  set_tab(tab: CalculateTab): void {
    this.commit({ tab });
  }

  set_catalogue_search(catalogue_search: string): void {
    this.commit({ catalogue_search });
  }

  set_navigator_answers(navigator_answers: NavigatorAnswers): void {
    this.commit({ navigator_answers });
  }

  // --- where the inspector shows ---------------------------------------------------

  set_wide(wide: boolean): void {
    if (wide !== this.state.wide) this.commit({ wide });
  }

  inspector_placement(state: AppState = this.state): InspectorPlacement {
    if (state.wide) return state.preferences.inspector ? 'docked' : 'away';
    return state.inspector_overlay ? 'over' : 'away';
  }

  // On a wide page the preference is turned over and kept; on a narrow one
  // the overlay opens or closes.
  toggle_inspector(): void {
    if (this.state.wide) this.set_preferences({ inspector: !this.state.preferences.inspector });
    else this.commit({ inspector_overlay: !this.state.inspector_overlay });
  }

  close_inspector_overlay(): void {
    if (this.state.inspector_overlay) this.commit({ inspector_overlay: false });
  }

  // --- the protocol records of the scenario on screen ------------------------------

  set_estimand(estimand: Estimand): void {
    this.commit({ estimand });
  }

  set_plan(plan: PlanForm): void {
    this.commit({ plan });
  }

  set_narrative(narrative: Scenario['narrative']): void {
    this.commit({ narrative });
  }

  set_preferences(patch: Partial<Preferences>): void {
    const preferences = update_preferences(this.state.preferences, patch);
    this.commit({ preferences });
    if (patch.language !== undefined) this.language_may_have_changed();
  }

  // --- start-up and the language ---------------------------------------------------

  start(): void {
    // The page starts saved, and says so once.
    this.reported_unsaved = false;
    this.api.setUnsaved(false).catch(() => {});
    this.confirm_language(this.state.language);
    this.api
      .engineVersion()
      .then((version) => this.commit({ engine_version: version }))
      .catch(() => {});
    this.api
      .recoveryStatus()
      .then((info) => this.commit({ recovery: info ?? null, recovery_checked: true }))
      .catch(() => this.commit({ recovery: null, recovery_checked: true }));
    this.commit({});
  }

  // The system's languages changed, or the preference did.
  language_may_have_changed(): void {
    const preference = this.state.preferences.language;
    const next = preference === 'system' ? this.environment.system_language() : preference;
    const previous = this.state.language;
    if (next === previous) return;
    set_current_language(next);
    const was_unsaved = this.unsaved();
    const project = names_in_language(this.state.project, previous, next);
    this.commit({ language: next, project, baseline: was_unsaved ? this.state.baseline : PENDING });
    this.confirm_language(next);
  }

  private confirm_language(language: Lang): void {
    const choice = ++this.language_choice;
    const settled = () => {
      if (choice !== this.language_choice) return;
      const earlier = this.state.confirmed_language;
      this.commit({ confirmed_language: language });
      this.load_catalogue();
      this.flow.load_schema();
      this.flow.language_confirmed(language);
      if (earlier !== null && earlier !== language) this.after_language_change();
    };
    this.api.setLanguage(language).then(settled, settled);
  }

  private load_catalogue(): void {
    const failed = (error: unknown) => this.set_status(dialog_status_text(error));
    const language = this.state.confirmed_language;
    this.api
      .catalogue()
      .then((catalogue) => {
        this.commit({ catalogue, catalogue_language: language });
        this.answers.catalogue_came();
      })
      .catch(failed);
    this.api
      .modules()
      .then((modules) => this.commit({ modules }))
      .catch(failed);
  }

  // The other scenarios' results are asked for again in the new language
  // and shown in it.
  private after_language_change(): void {
    this.set_status('');
    this.answers.language_changed();
  }

  // --- timed work -------------------------------------------------------------------

  private schedule_autosave(unsaved: boolean): void {
    const s = this.state;
    const key = with_snapshot([unsaved, s.project.path, result_identity(s.form.result)], this.snapshot());
    if (key === this.autosave_key) return;
    this.autosave_key = key;
    this.autosave_wait.stop();
    if (!unsaved) return;
    this.autosave_wait.restart(AUTOSAVE_DELAY_MS, () => {
      if (!this.unsaved() || !this.state.recovery_checked || this.state.recovery !== null) return;
      const payload = this.payload();
      this.api
        .autosave({ ...payload, name: recovery_name(this.state.project, payload.name) }, this.state.project.path)
        .then((saved_at) => {
          if (saved_at) this.commit({ autosaved_at: saved_at });
        })
        .catch(() => {});
    });
  }

  private schedule_seal_check(): void {
    const s = this.state;
    if (s.project.seals.length === 0) {
      this.seal_key = '';
      this.seal_wait.stop();
      return;
    }
    const key = with_snapshot(
      [s.project.file_ids, s.project.seals.map((seal) => seal.digest), result_identity(s.form.result), s.form.shown_request],
      this.snapshot(),
    );
    if (key === this.seal_key) return;
    this.seal_key = key;
    this.seal_wait.restart(SEAL_CHECK_DELAY_MS, (alive) => {
      this.api
        .sealStatus(this.filed_payload())
        .then((status) => alive() && this.commit({ seal_status: status }))
        .catch(() => {});
    });
  }

  // --- the project's flows ---------------------------------------------------------------

  set_project_name(text: string): void {
    this.commit({ project: with_project_name(this.state.project, text) });
  }

  // Starts an empty project. Every control that calls it asks first while
  // the project has unsaved changes (the menu's item is asked by the shell).
  new_project(): void {
    this.commit({
      project: new_project(this.state.language),
      form: empty_form(),
      calculation: this.flow.reset(false),
      history: empty_history(),
      estimand: blank_estimand(),
      plan: blank_plan(),
      narrative: null,
      navigator: null,
      navigator_answers: NO_ANSWERS,
      view: 'home',
      tab: 'calculate',
      baseline: PENDING,
      opening: null,
      // What a refusal to open another file, or to seal the plan, said of
      // the project on screen no longer holds.
      unopened: null,
      unsealed: null,
    });
    this.api.discardRecovery().catch(() => {});
    this.set_status(render_message('status.new-project', 'New project.'));
  }

  async open_project_file(): Promise<void> {
    let opened: OpenedProject;
    try {
      opened = await this.api.openProject();
    } catch (error) {
      const unopened = unopened_project(error);
      if (unopened) this.commit({ unopened });
      else this.set_status(dialog_status_text(error));
      return;
    }
    const primary = primary_of(opened.scenarios ?? []);
    if (!primary) return;
    this.take_project(opened, name_from_path(opened.path) || opened.name, opened.path, primary, PENDING);
    const said = render_message('status.opened', 'Opened {name}', { name: shown_line(opened.name) });
    this.set_status(said);
    if ((opened.seals ?? []).length > 0) this.say_seal_at_opening(said);
  }

  // A project whose latest seal no longer matches says so as it opens, not
  // only on the Scenarios view's chip; a later status is left alone.
  private say_seal_at_opening(opened: string): void {
    const payload = this.filed_payload();
    this.api
      .sealStatus(payload)
      .then((status) => {
        if (status === null || this.state.status !== opened) return;
        if (!status.intact) {
          this.set_status(
            render_message(
              'status.opened.seal-damaged',
              '{opened}. Its seal is damaged: the sealed document does not match its seal.',
              { opened },
            ),
          );
        } else if (!status.unchanged) {
          this.set_status(
            render_message('status.opened.seal-changed', '{opened}. Its plan has changed since it was sealed.', { opened }),
          );
        }
      })
      .catch(() => {});
  }

  async save_current_project(): Promise<void> {
    const path = this.state.project.path;
    if (path === null) return this.save_project_as();
    if (!(await this.agreed_to_new_ids())) return;
    const state = this.state;
    const payload = this.payload(state);
    const renamed = state.project.file_ids;
    try {
      const saved = await this.api.saveProjectTo(payload, path);
      this.saved(state, this.state.project.name, saved);
      this.set_status(with_renamed(render_message('status.saved', 'Saved to {path}', { path: saved }), renamed));
    } catch (error) {
      this.set_status(dialog_status_text(error));
    }
  }

  async save_project_as(): Promise<void> {
    if (!(await this.agreed_to_new_ids())) return;
    const state = this.state;
    const payload = this.payload(state);
    const renamed = state.project.file_ids;
    try {
      const saved = await this.api.saveProject(payload);
      this.saved(state, name_from_path(saved) || this.state.project.name, saved);
      this.set_status(with_renamed(render_message('status.saved', 'Saved to {path}', { path: saved }), renamed));
    } catch (error) {
      this.set_status(dialog_status_text(error));
    }
  }

  // Whether a save may write the scenarios that the page holds under new ids
  // (scenario_ids.ts): at once when the newest seal froze none of them;
  // otherwise the page asks, since the plan then no longer matches that
  // seal. Declined, the save does not happen and the status says so.
  private async agreed_to_new_ids(): Promise<boolean> {
    const sealed = sealed_scenario_ids(this.state.project.seals.at(-1));
    const frozen = this.state.project.file_ids.filter((r) => sealed.has(r.from));
    if (frozen.length === 0) return true;
    this.renaming_answer?.(false);
    const save = await new Promise<boolean>((resolve) => {
      this.renaming_answer = resolve;
      this.commit({ renaming: frozen });
    });
    if (!save) this.set_status(dialog_status_text('save cancelled'));
    return save;
  }

  answer_renaming(save: boolean): void {
    const answer = this.renaming_answer;
    this.renaming_answer = null;
    this.commit({ renaming: null });
    answer?.(save);
  }

  // Seals the plan as it stands and saves the project with its new seal; a
  // seal made before a failed save stays, so the project shows unsaved. A
  // seal refused is said as a refusal to open a file is, in a dialog that
  // says why and what would make room, nothing being changed.
  async seal_plan(): Promise<void> {
    // The new seal freezes the ids the save writes.
    const renamed = this.state.project.file_ids;
    let seal: Seal;
    try {
      seal = await this.api.sealProject(this.payload());
    } catch (error) {
      const unsealed = unsealed_plan(error);
      if (unsealed) this.commit({ unsealed });
      else this.set_status(dialog_status_text(error));
      return;
    }
    try {
      this.commit({ project: { ...this.state.project, seals: [...this.state.project.seals, seal] } });
      const state = this.state;
      const payload = this.payload(state);
      const path = state.project.path;
      const saved = path === null ? await this.api.saveProject(payload) : await this.api.saveProjectTo(payload, path);
      this.saved(state, path === null ? name_from_path(saved) || this.state.project.name : this.state.project.name, saved);
      this.set_status(
        with_renamed(
          render_message(
            'status.sealed',
            'Plan sealed, seal {digest}, and saved to {path}. Deposit the seal where a date is recorded.',
            { digest: seal.digest, path: saved },
          ),
          renamed,
        ),
      );
    } catch (error) {
      this.set_status(dialog_status_text(error));
    }
  }

  // What was written, from the page as it stood (`at`), is the new baseline,
  // under the name it was saved with; the file now gives every scenario the
  // id the page holds it under.
  private saved(at: AppState, name: string | null, path: string): void {
    const seals = at.project.seals.length;
    this.commit({
      project: { ...this.state.project, name, path, saved_seals: seals, file_ids: [] },
      baseline: baseline_of(project_snapshot(name, this.scenarios(at), seals)),
    });
  }

  dismiss_unopened(): void {
    this.commit({ unopened: null });
  }

  dismiss_unsealed(): void {
    this.commit({ unsealed: null });
  }

  dismiss_recovery(): void {
    this.commit({ recovery: null });
    this.api.discardRecovery().catch(() => {});
  }

  async recover_project(): Promise<void> {
    let recovered: Recovered;
    try {
      recovered = await this.api.recover();
    } catch (error) {
      this.commit({ recovery: null });
      this.set_status(dialog_status_text(error));
      return;
    }
    const name = recovered_name(recovered);
    const primary = primary_of(recovered.scenarios ?? []);
    if (primary) {
      this.take_project(recovered, name, recovered.path, primary, NO_BASELINE);
    } else {
      this.commit({
        recovery: null,
        baseline: NO_BASELINE,
        project: {
          ...this.state.project,
          name,
          read_name: name,
          path: recovered.path,
          created: recovered.created ?? null,
          notes: recovered.notes ?? null,
          seals: recovered.seals ?? [],
          saved_seals: 0,
          file_ids: [],
        },
      });
    }
    this.set_status(
      render_message('status.recovered', 'Recovered {name} as it was at {when}. Save it to keep it.', {
        name: shown_line(recovered.name),
        when: recovered.saved_at,
      }),
    );
  }

  // A project from a file or the recovery copy replaces the open one, its
  // primary scenario on screen in the calculation view; the recovery prompt
  // closes, and so does a refusal to open a file, whose words (that the
  // project on screen is still open) no longer hold: a second file can be
  // opened beneath it through the window's menu and its accelerator.
  private take_project(
    source: OpenedProject | Recovered,
    name: string | null,
    path: string | null,
    primary: Scenario,
    baseline: Baseline,
  ): void {
    // Scenarios still under a default name take it in the page's language,
    // whichever language named them.
    const language = this.state.language;
    // Ids that no file can hold, and repeated ones, which would make two
    // scenarios one, are held under fresh ids from the start.
    const filed = source.scenarios.map(scenario_from_file);
    const { scenarios, renamed: file_ids } = mended_ids(
      translated_default_names(filed, language === 'fr' ? 'en' : 'fr', language),
    );
    const shown = scenarios[Math.max(0, source.scenarios.indexOf(primary))];
    const opening: Opening =
      'saved_at' in source ? { from: 'recovery', scenario: shown.name } : { from: 'file', scenario: shown.name, name };
    this.show_scenario(shown, opening, {
      project: {
        name,
        read_name: name,
        path,
        created: source.created ?? null,
        notes: source.notes ?? null,
        seals: source.seals ?? [],
        // The recovery copy is no project file: its seals are kept once saved.
        saved_seals: 'saved_at' in source ? 0 : (source.seals ?? []).length,
        scenarios,
        on_screen_id: shown.id,
        file_ids,
        // A save writes the names the file gives.
        filed_names: with_names_before({}, filed, scenarios),
        filed_results: {},
        answered_otherwise: {},
      },
      view: 'calculate',
      tab: 'calculate',
      baseline,
      recovery: null,
      unopened: null,
      unsealed: null,
    });
    this.answers.project_opened();
  }

  // --- scenarios -------------------------------------------------------------------------------

  // Puts a scenario into the form, with the other changes that go with it in
  // one step: its method, modifiers, target, values (the schema's defaults
  // added at once when the loaded schema is the same), simulation settings,
  // result and protocol records; the calculation starts afresh, live when
  // the scenario has a result, its history with the text given.
  private show_scenario(scenario: Scenario, opening: Opening, with_changes: Partial<AppState>): void {
    const previous = this.state.form;
    const request = scenario.request;
    const same_method = (request.method_id === '' ? null : request.method_id) === previous.method_id;
    const form = form_of_request(request, same_method ? previous.schema : null);
    // The stored result answers the request the form sends for the stored
    // one: the defaults filled in and the values left unread ask for the
    // same answer.
    const shown_request = scenario.result ? request_of(form) : null;
    form.result = scenario.result;
    form.shown_request = shown_request;
    const computation = scenario.result && shown_request ? { request: shown_request, result: scenario.result } : null;
    const { catalogue, catalogue_language } = this.state;
    const written = scenario.result && written_language(scenario.result, catalogue, catalogue_language);
    this.commit({
      ...with_changes,
      opening: null,
      form,
      calculation: { ...this.flow.reset(scenario.result !== null), result_language: written ?? null },
      history: restarted_history(opening, computation, Date.now()),
      estimand: estimand_form(scenario.estimand),
      plan: plan_form(scenario.plan),
      narrative: scenario.narrative,
      navigator: scenario.navigator,
    });
    if (form.schema === null) this.flow.load_schema();
    // Asked for again in the page's language, it brings its curve.
    if (!this.answers.sheet_in_page_language()) this.flow.draw_restored_curve();
  }

  switch_scenario(id: string): void {
    const scenarios = this.scenarios();
    const target = scenarios.find((s) => s.id === id);
    if (id === this.state.project.on_screen_id || !target) {
      this.commit({ view: 'calculate', tab: 'calculate' });
      return;
    }
    this.show_scenario(target, { from: 'scenario', scenario: target.name }, {
      project: { ...this.state.project, scenarios, on_screen_id: id },
      view: 'calculate',
      tab: 'calculate',
    });
  }

  add_scenario(source_id: string): void {
    const scenarios = this.scenarios();
    const source = scenarios.find((s) => s.id === source_id);
    if (!source || !has_method(source)) return;
    const { copy, said } = added_copy(scenarios, source, this.state.language);
    this.show_scenario(copy, { from: 'copy', scenario: source.name }, {
      project: { ...this.state.project, scenarios: with_copy_after(scenarios, source_id, copy), on_screen_id: copy.id },
      view: 'calculate',
      tab: 'calculate',
    });
    this.set_status(said);
  }

  // A sensitivity cell kept as a scenario: a copy of the scenario on screen
  // with the cell's inputs.
  cell_as_scenario(values: Readonly<Record<string, number>>): void {
    this.add_scenario(this.state.project.on_screen_id);
    this.flow.use_cell(values);
  }

  // A method chosen in the catalogue, the palette, the Validation view or
  // the Design Navigator opens in place of the scenario on screen only when
  // nothing is lost by it: over a sealed plan or inputs the user entered,
  // the page asks first (answer_opening).
  open_method(method_id: string): void {
    if (method_id === this.state.form.method_id) return this.flow.open_method(method_id);
    this.open_or_ask({ method_id, recommendation: null });
  }

  open_recommendation(recommendation: Recommendation, answers: NavigatorAnswers): void {
    this.open_or_ask({ method_id: recommendation.kernel_id, recommendation: { recommendation, answers } });
  }

  private open_or_ask(opening: Omit<PendingOpening, 'reason'>): void {
    const reason = this.replaced_work();
    if (reason === null) this.open_in_place(opening);
    else this.commit({ opening: { ...opening, reason } });
  }

  // What opening another method in place of the scenario on screen would
  // replace: a scenario the newest seal froze, or inputs the user entered.
  private replaced_work(): PendingOpening['reason'] | null {
    const form = this.state.form;
    if (form.method_id === null) return null;
    const project = this.state.project;
    const filed_id = project.file_ids.find((r) => r.to === project.on_screen_id)?.from ?? project.on_screen_id;
    if (in_sealed_plan(project.seals, filed_id)) return 'sealed';
    return inputs_edited(form) ? 'edited' : null;
  }

  answer_opening(answer: 'new-scenario' | 'replace' | 'cancel'): void {
    const opening = this.state.opening;
    if (opening === null) return;
    this.commit({ opening: null });
    if (answer === 'replace') this.open_in_place(opening);
    else if (answer === 'new-scenario') this.open_as_new_scenario(opening);
  }

  private open_in_place({ method_id, recommendation }: Omit<PendingOpening, 'reason'>): void {
    if (recommendation === null) this.flow.open_method(method_id);
    else this.flow.open_recommendation(recommendation.recommendation, recommendation.answers);
  }

  // A method opened in a scenario of its own, added at the end, unless the
  // scenario on screen has no method yet.
  open_method_as_new_scenario(method_id: string): void {
    this.open_as_new_scenario({ method_id, recommendation: null });
  }

  private open_as_new_scenario(opening: Omit<PendingOpening, 'reason'>): void {
    const scenarios = this.scenarios();
    const on_screen = scenarios.find((s) => s.id === this.state.project.on_screen_id);
    if (!on_screen || !has_method(on_screen)) {
      this.open_in_place(opening);
      return;
    }
    const copy = {
      ...copy_of(on_screen, next_copy_number(scenarios, this.state.language), this.state.language),
      result: null,
      narrative: null,
    };
    const extra: Partial<AppState> = {
      project: { ...this.state.project, scenarios: [...scenarios, copy], on_screen_id: copy.id },
      narrative: null,
    };
    const { method_id, recommendation } = opening;
    if (recommendation === null) this.flow.start_method(method_id, extra);
    else this.flow.open_recommendation(recommendation.recommendation, recommendation.answers, extra);
  }

  // Fresh results of scenarios not on screen, by scenario id.
  private take_results(results: ReadonlyMap<string, ComputeResult>): void {
    if (results.size === 0) return;
    const scenarios = this.state.project.scenarios.map((s) => {
      const result = results.get(s.id);
      return result ? { ...s, result } : s;
    });
    this.commit({ project: { ...this.state.project, scenarios } });
  }

  remove_scenario(id: string): void {
    const project = this.state.project;
    this.commit({ project: { ...project, scenarios: without_scenario(project.scenarios, id, project.on_screen_id) } });
  }

  rename_scenario(id: string, name: string): void {
    this.commit({ project: with_scenario_name(this.state.project, id, name) });
  }

  make_primary(id: string): void {
    this.commit({ project: { ...this.state.project, scenarios: with_primary(this.state.project.scenarios, id) } });
  }
}

// Results are compared by identity: a recalculation gives a new record.
const identities = new WeakMap<object, number>();
let next_identity = 1;
// A key of what a timed check depends on, the project's snapshot last and
// as it stands: written inside a JSON text, the snapshot of a project of
// hundreds of scenarios took a tenth of a second to escape at every change.
function with_snapshot(parts: unknown[], snapshot: string): string {
  return `${JSON.stringify(parts)}\n${snapshot}`;
}

function result_identity(result: object | null): number {
  if (result === null) return 0;
  let id = identities.get(result);
  if (id === undefined) {
    id = next_identity++;
    identities.set(result, id);
  }
  return id;
}

// A save's status, followed by the scenarios it wrote under new ids.
function with_renamed(status: string, renamed: readonly RenamedId[]): string {
  if (renamed.length === 0) return status;
  const list = renamed
    .map((r) =>
      render_message('project.new-ids.item', '{name}: “{from}” becomes “{to}”', {
        from: shown_id(r.from),
        to: r.to,
        name: r.name,
      }),
    )
    .join(clause_separator());
  return `${status}${status.endsWith('.') ? ' ' : '. '}${render_message(
    'status.ids-renamed',
    'Scenario ids that a project file cannot hold were given new ones: {renamed}.',
    { renamed: list },
  )}`;
}
