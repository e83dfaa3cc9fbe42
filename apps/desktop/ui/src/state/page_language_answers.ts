// Every answer of the project shown in the page's language: after a switch
// of language, and as a project opens or is recovered, the answers written
// in another language are asked for again in the page's and shown in it
// where this release gives the same numbers (result_numbers.ts); one that
// it answers otherwise, or refuses, is shown as stored and says so
// (stored_answers.ts). What a scenario stores does not change meanwhile
// while a file or a seal holds the project, since a language is no edit
// (renderings.ts).

import type { CommandApi } from '../bridge/command_api';
import type { ComputeResult, Scenario } from '../records/records';
import type { Lang } from '../i18n/language';
import type { AppState } from './app_state';
import { type ProjectState, has_method, project_held } from './project_model';
import { with_rendering } from './renderings';
import { type AnswerAgain, type Outcome, answered_in, outcome_of, stored_answer, with_outcome } from './stored_answers';
import { written_language } from './written_language';

export interface PageLanguageHost {
  state(): AppState;
  commit(patch: Partial<AppState>): void;
  // The project's scenarios, the one on screen in its current form.
  scenarios(): Scenario[];
  // Asks for the answer on the sheet again in the language, unless there
  // is no need; says whether it does (CalculationFlow.show_in).
  show_on_sheet_in(language: Lang): boolean;
}

export class PageLanguageAnswers {
  // A project was opened or recovered whose other scenarios' results have
  // not yet been looked at for their language (opened_in_page_language).
  private opened_unchecked = false;

  constructor(
    private readonly api: Pick<typeof CommandApi, 'runScenarios'>,
    private readonly host: PageLanguageHost,
  ) {}

  // The other scenarios' answers, every one of them (those of a project
  // just opened included), asked for again in the new language.
  language_changed(): void {
    this.opened_unchecked = false;
    this.others_again(() => true);
  }

  // A project has just opened, or been recovered.
  project_opened(): void {
    this.opened_unchecked = true;
    this.opened_in_page_language();
  }

  // A catalogue has come, which tells the languages of the results apart.
  catalogue_came(): void {
    this.sheet_in_page_language();
    this.opened_in_page_language();
  }

  // A project just opened or recovered shows every answer in the page's
  // language, as after a switch of language: the answer on the sheet
  // (sheet_in_page_language) and each other scenario's written in another
  // language are asked for again, once the shell writes in the page's
  // language (a switch under way asks for them all) and a catalogue tells
  // the languages apart. One written in the page's language is not.
  private opened_in_page_language(): void {
    const { language, confirmed_language, catalogue, catalogue_language } = this.host.state();
    if (!this.opened_unchecked || confirmed_language !== language || catalogue_language === null) return;
    this.opened_unchecked = false;
    this.others_again((result) => {
      const written = written_language(result, catalogue, catalogue_language);
      return written !== null && written !== language;
    });
  }

  // The answer a file or another scenario put back on the sheet, shown in
  // the page's language: one written in another is asked for again, with
  // its curve. Says whether it is.
  sheet_in_page_language(): boolean {
    const { form, calculation, language, confirmed_language, catalogue, catalogue_language } = this.host.state();
    if (form.result === null) return false;
    if (calculation.result_language === null) {
      const written = written_language(form.result, catalogue, catalogue_language);
      if (written === null) return false;
      this.host.commit({ calculation: { ...calculation, result_language: written } });
    }
    return confirmed_language === language && this.host.show_on_sheet_in(language);
  }

  // The other scenarios' results that `asked` picks, except simulated ones
  // and those whose answer in this release is known in the page's
  // language, asked for again in it. Each refused, or one that fails, is
  // left to the others.
  private others_again(asked: (result: ComputeResult) => boolean): void {
    const state = this.host.state();
    const { on_screen_id, answered_otherwise: otherwise } = state.project;
    const language = state.language;
    const others = this.host.scenarios().filter(
      (s) =>
        s.id !== on_screen_id &&
        has_method(s) &&
        s.result &&
        !s.result.simulation &&
        !answered_in(stored_answer(otherwise, s.id, s.result), language) &&
        asked(s.result),
    );
    if (others.length === 0) return;
    this.api
      .runScenarios(others.map((s) => [s.id, s.request]), language)
      .then((outcomes) => {
        let project = this.host.state().project;
        for (const { id, result, error } of outcomes) {
          // Only where the scenario still holds the result asked for again:
          // not put on screen, calculated or recalculated since.
          const held = others.find((s) => s.id === id)?.result;
          const entry = project.scenarios.find((s) => s.id === id);
          if (!held || id === project.on_screen_id || entry?.result !== held) continue;
          project = this.with_answer(project, id, held, outcome_of(held, result ? { result } : { error }), language);
        }
        this.host.commit({ project });
      })
      .catch(() => {});
  }

  // The answer on the sheet asked for again in the language, taken: shown
  // in its place with the same numbers, else the one held is shown as
  // stored, and why.
  take_on_sheet(held: ComputeResult, answer: AnswerAgain, language: Lang): void {
    const { form, calculation, project } = this.host.state();
    const outcome = outcome_of(held, answer);
    const taken = this.with_answer(project, project.on_screen_id, held, outcome, language);
    if (outcome.kind !== 'same') return this.host.commit({ project: taken });
    this.host.commit({
      form: { ...form, result: outcome.result },
      calculation: { ...calculation, result_language: language },
      project: taken,
    });
  }

  // The project once scenario `id`'s result `held` is asked for again in
  // the language, with the outcome. A result this release gives with the
  // same numbers is shown in its place: a project that a file or a seal
  // holds goes on storing the one held; a project held nowhere yet stores
  // the new one, as it takes the new default names.
  private with_answer(project: ProjectState, id: string, held: ComputeResult, outcome: Outcome, language: Lang): ProjectState {
    const answered_otherwise = with_outcome(project.answered_otherwise, id, held, outcome, language);
    if (outcome.kind !== 'same') return { ...project, answered_otherwise };
    const scenarios = project.scenarios.map((s) => (s.id === id && s.id !== project.on_screen_id ? { ...s, result: outcome.result } : s));
    const filed_results = project_held(project) ? with_rendering(project.filed_results, id, held, outcome.result) : project.filed_results;
    return { ...project, scenarios, filed_results, answered_otherwise };
  }
}
