// What the engine wrote on the sheet, in the page's language. When the shell
// writes in a new language, or a file or another scenario puts back an
// answer written in another, the answer on the sheet is asked for again in
// the page's, with its curve, as a calculation whose status says so, with
// its progress and Cancel; a refusal on screen is asked for again too. The
// answer comes back to the store (SheetLanguageHost.take_asked_again),
// which shows it only when it holds the numbers of the one on the sheet,
// and otherwise keeps the one held and says why (page_language_answers.ts,
// stored_answers.ts).

import type { CommandApi } from '../bridge/command_api';
import type { ComputeResult } from '../records/records';
import type { Lang } from '../i18n/language';
import { render_message } from '../i18n/messages';
import type { RestoredCurve } from './restored_curve';
import type { JobHost, SheetJob } from './sheet_job';
import { type AnswerAgain, answered_in, stored_answer } from './stored_answers';

export interface SheetLanguageHost extends JobHost {
  // A calculation of the form as it stands: a refusal asked for again.
  calculate(): void;
  // The answer on the sheet, `held`, asked for again in the language.
  take_asked_again(held: ComputeResult, answer: AnswerAgain, language: Lang): void;
}

export class SheetLanguage {
  // The language the refusal on screen was written in.
  private refusal_language: Lang | null = null;
  // The answer on the sheet whose asking again in a language the user
  // cancelled: it is not asked for again in that language by itself, until
  // the page takes another language.
  private declined: { result: ComputeResult; language: Lang } | null = null;

  constructor(
    private readonly api: Pick<typeof CommandApi, 'compute' | 'cancelCompute'>,
    private readonly sheet_job: SheetJob,
    private readonly restored_curve: RestoredCurve,
    private readonly host: SheetLanguageHost,
  ) {}

  // A refusal came on screen, written in the language.
  refused_in(language: Lang): void {
    this.refusal_language = language;
  }

  // A calculation asked for in `asked_in` has ended: asked for before a
  // switch of language that the shell has taken up, what it left on screen
  // is asked for again in the new one.
  calculation_ended(asked_in: Lang): void {
    const { language, confirmed_language } = this.host.state();
    if (confirmed_language === language && asked_in !== language) this.language_confirmed(language);
  }

  // An answer asked for again in another language is given up at once:
  // the sheet keeps the answer it holds, whatever the job answers later.
  // Says whether the job running was one.
  cancel(): boolean {
    const { form, calculation } = this.host.state();
    const rewriting = calculation.rewriting;
    if (rewriting === null) return false;
    if (form.result !== null) this.declined = { result: form.result, language: rewriting };
    this.forget_rewrite();
    this.host.set_status(render_message('status.rewrite-cancelled', 'Cancelled: the answer stays in the language it was written in.'));
    return true;
  }

  // The shell writes in a new language: what the engine wrote on screen in
  // another one is asked for again, the answer on the sheet with its curve
  // (the rows' labels and numbers, the notes, the sentence, the curve's
  // names) and a refusal. The answer is asked for as it stands, whatever
  // the form now holds, and a refusal once it has come; a calculation under
  // way is left to end, and its own language is looked at then
  // (calculation_ended). An answer asked for again in the language left is
  // asked for no more.
  language_confirmed(language: Lang): void {
    const { calculation } = this.host.state();
    if (this.declined !== null && this.declined.language !== language) this.declined = null;
    if (calculation.rewriting !== null && calculation.rewriting !== language) this.forget_rewrite();
    const now = this.host.state().calculation;
    if (now.busy && !now.grid_running) return;
    if (this.to_ask_again(language)) this.rewrite_answer(language);
    else this.refusal_in(language);
  }

  // The answer put back on the sheet (a file, another scenario), written in
  // another language than the one the shell writes in: asked for again, as
  // after a switch (language_confirmed), unless it is asked for again
  // already, a calculation under way will replace it, or there is no need
  // (to_ask_again). Says whether it is asked for.
  show_in(language: Lang): boolean {
    const { calculation } = this.host.state();
    if (calculation.rewriting !== null || (calculation.busy && !calculation.grid_running)) return false;
    if (!this.to_ask_again(language)) return false;
    this.rewrite_answer(language);
    return true;
  }

  // A refusal on screen written in another language than the page's, asked
  // for again.
  private refusal_in(language: Lang): void {
    if (this.host.state().calculation.refusal !== null && this.refusal_language !== language) this.host.calculate();
  }

  // Whether the answer on the sheet is to be asked for again in the
  // language by itself: when it is written in another, unless what this
  // release answers to it is known (other numbers: it is shown as held, in
  // whatever language); and when this release refuses it, until the
  // refusal's words are known in that language. Never in a language in
  // which the user cancelled it.
  private to_ask_again(language: Lang): boolean {
    const { form, calculation, project } = this.host.state();
    if (form.result === null) return false;
    if (this.declined !== null && this.declined.result === form.result && this.declined.language === language) return false;
    const stored = stored_answer(project.answered_otherwise, project.on_screen_id, form.result);
    return stored === null ? calculation.result_language !== language : !answered_in(stored, language);
  }

  // The answer on the sheet and its curve, asked for again in the page's
  // language as it was asked (its seed as it stands: a simulation drawn
  // without one is drawn again from the engine's own), as a calculation
  // whose status says so, with its progress and Cancel; the history does
  // not change, nor does what the scenario stores
  // (SheetLanguageHost.take_asked_again). The answer is shown only when it
  // holds the numbers of the one on the sheet: otherwise the sheet keeps
  // the answer it held and says that this release calculates it otherwise,
  // or refuses it and why. A newer answer on the sheet, a reset or another
  // language drops it; the schema arriving meanwhile does not, since the
  // answer then answers the request the form sends
  // (CalculationFlow.load_schema). A grid under way gives its job up.
  private rewrite_answer(language: Lang): void {
    const { shown_request: request, result } = this.host.state().form;
    if (request === null || result === null) return;
    // Its curve comes with it, in the new language.
    this.restored_curve.forget();
    const previous = this.host.state().calculation.job_id;
    if (previous !== null) this.api.cancelCompute(previous).catch(() => {});
    const job = crypto.randomUUID();
    this.sheet_job.start(job, request, { grid_running: false, rewriting: language, curve_cancelled: false, curve_refusal: null });
    const on_progress = this.sheet_job.progress_of(job);
    this.api
      .compute(request, job, on_progress, language)
      .then(
        (rewritten): AnswerAgain => ({ result: rewritten }),
        (error): AnswerAgain => ({ error }),
      )
      .then(async (answer) => {
        if (!this.sheet_job.current(job) || this.host.state().form.result !== result) return;
        this.host.update_run({ progress: null });
        this.host.take_asked_again(result, answer, language);
        // An answer brings its curve; a refusal leaves the sheet's as it is.
        if ('result' in answer) await this.sheet_job.follow_with_curve(request, job, on_progress, language);
      })
      .finally(() => {
        if (!this.sheet_job.current(job)) return;
        this.sheet_job.ended({ rewriting: null });
        if (this.host.state().confirmed_language === language) this.refusal_in(language);
      });
  }

  // The answer asked for again, dropped: its job is cancelled in the shell
  // (a failure ignored) and the sheet keeps the answer it holds.
  private forget_rewrite(): void {
    const { job_id, rewriting } = this.host.state().calculation;
    if (rewriting === null || job_id === null) return;
    this.api.cancelCompute(job_id).catch(() => {});
    this.sheet_job.ended({ rewriting: null });
  }
}
