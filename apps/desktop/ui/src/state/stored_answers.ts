// Results a project file or a seal holds that this release does not answer
// as they stand. A stored result is asked for again in the page's language
// (page_language_answers.ts) and shown in it when this release gives the
// same numbers; otherwise the scenario shows the result it holds, in the
// language that result was written in, and says why: this release gives
// other numbers, or refuses the request, in the words of its refusal.
//
// Each is told by identity, as a rendering is (renderings.ts): a
// calculation gives the scenario a new result, of this release, which
// nothing here concerns.

import { parse_command_error } from '../bridge/errors';
import { sentence_form } from '../display/value_text';
import type { Lang } from '../i18n/language';
import { render_message, render_message_in } from '../i18n/messages';
import type { ComputeResult } from '../records/records';
import { same_numbers } from './result_numbers';

export interface StoredAnswer {
  // The result the scenario holds.
  held: ComputeResult;
  // This release's refusal of its request, by the language it was written
  // in; null where this release answers it with other numbers.
  refusal: Partial<Record<Lang, string>> | null;
}

// By scenario id.
export type AnsweredOtherwise = Readonly<Record<string, StoredAnswer>>;

// What this release answered, asked for a stored result again: a result, or
// the shell's error text.
export type AnswerAgain = { result: ComputeResult } | { error: unknown };

// An answer asked for again, for the result held: the same numbers (to show
// in its place), other numbers, a refusal in the engine's words, or nothing
// to go by (a cancelled job, a failure of the shell rather than an answer).
export type Outcome =
  | { kind: 'same'; result: ComputeResult }
  | { kind: 'otherwise' }
  | { kind: 'refused'; message: string }
  | { kind: 'none' };

export function outcome_of(held: ComputeResult, answer: AnswerAgain): Outcome {
  if ('result' in answer) return same_numbers(held, answer.result) ? { kind: 'same', result: answer.result } : { kind: 'otherwise' };
  const error = parse_command_error(answer.error);
  if (typeof error.kind !== 'string' || error.kind === 'cancelled') return { kind: 'none' };
  return { kind: 'refused', message: error.message };
}

// The stored answer of scenario `id` while it shows `result`; null for a
// result this release answers alike, or has given since.
export function stored_answer(otherwise: AnsweredOtherwise, id: string, result: ComputeResult | null): StoredAnswer | null {
  const entry = otherwise[id];
  return result !== null && entry !== undefined && entry.held === result ? entry : null;
}

// Whether what this release answers to the result is known in the
// language, so that nothing is to be asked for again: other numbers in any
// language, a refusal in the words of that language.
export function answered_in(stored: StoredAnswer | null, language: Lang): boolean {
  return stored !== null && (stored.refusal === null || stored.refusal[language] !== undefined);
}

// The answers with scenario `id`'s result `held` known as answered in
// `language` as the outcome says: one with other numbers or a refusal is
// kept; one with the same numbers is no longer answered otherwise.
export function with_outcome(
  otherwise: AnsweredOtherwise,
  id: string,
  held: ComputeResult,
  outcome: Outcome,
  language: Lang,
): AnsweredOtherwise {
  switch (outcome.kind) {
    case 'same': {
      const { [id]: _, ...others } = otherwise;
      return others;
    }
    case 'otherwise':
      return { ...otherwise, [id]: { held, refusal: null } };
    case 'refused': {
      const known = stored_answer(otherwise, id, held)?.refusal;
      return { ...otherwise, [id]: { held, refusal: { ...known, [language]: outcome.message } } };
    }
    case 'none':
      return otherwise;
  }
}

// The refusal's words in the language, else in the one it was written in
// while the language's are asked for.
function reason(stored: StoredAnswer, language: Lang): string {
  const refusal = stored.refusal ?? {};
  return sentence_form(refusal[language] ?? Object.values(refusal)[0] ?? '');
}

// What the sheet says of it, and a report written in the language.
export function sheet_notice(stored: StoredAnswer, language: Lang): string {
  if (stored.refusal === null) {
    return render_message_in(
      language,
      'calculate.answered-otherwise',
      'This answer is shown as stored, in the language it was written in: this release calculates it otherwise, and calculating it again would change its numbers.',
    );
  }
  return render_message_in(
    language,
    'calculate.answered-refused',
    'This answer is shown as stored, in the language it was written in: this release refuses to calculate it, and calculating it again would give no answer. {reason}',
    { reason: reason(stored, language) },
  );
}

// What the calculation's status says of it while the form asks for its
// request: not that the sheet is up to date with the form, which this
// release answers otherwise or not at all.
export function status_notice(stored: StoredAnswer): string {
  return stored.refusal === null
    ? render_message('results.status.stored-otherwise', 'Stored answer: this release calculates it otherwise')
    : render_message('results.status.stored-refused', 'Stored answer: this release refuses to calculate it');
}

// What its tile on the Scenarios view says.
export function tile_notice(stored: StoredAnswer, language: Lang): string {
  if (stored.refusal === null) {
    return render_message_in(language, 'scenarios.answered-otherwise', 'Shown as stored: this release calculates it otherwise');
  }
  return render_message_in(language, 'scenarios.answered-refused', 'Shown as stored: this release refuses to calculate it. {reason}', {
    reason: reason(stored, language),
  });
}
