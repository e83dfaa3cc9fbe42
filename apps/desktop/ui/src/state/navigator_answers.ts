// The Design Navigator's questions and answers as the home view keeps them:
// which question is current, what choosing an option does, when a
// question may be left; and the records of its questions and resolutions.

import type { InferenceTarget } from '../records/records';

export interface NavigatorOption {
  id: string;
  label: string;
  detail: string;
  consequence: string;
}

export interface NavigatorQuestion {
  id: string;
  prompt: string;
  help: string;
  multiple: boolean;
  options: NavigatorOption[];
}

export interface NavigatorAnswers {
  outcome: string;
  comparison: string;
  claim: string | null;
  justification: string | null;
  modifiers: string[];
}

export const NO_ANSWERS: NavigatorAnswers = { outcome: '', comparison: '', claim: null, justification: null, modifiers: [] };

export interface Recommendation {
  kind: 'recommendation';
  kernel_id: string;
  title: string;
  module_title?: string;
  alternatives?: { kernel_id: string; title: string }[];
  why?: string;
  modifiers?: string[];
  modifier_titles?: string[];
  choices?: Record<string, string>;
  target?: InferenceTarget;
  notes?: string[];
  table_version?: number;
}

export interface Refusal {
  kind: 'refusal';
  because: string;
  suggest: { kernel_id: string; title: string }[];
}

export type Resolution = Recommendation | Refusal;

// A suggestion or an alternative opened plain.
export function plain_recommendation(kernel_id: string, title: string, table_version?: number): Recommendation {
  return { kind: 'recommendation', kernel_id, title, modifiers: [], choices: {}, target: 'sample_size', notes: [], table_version };
}

const REQUIRED = ['outcome', 'comparison'];

export const is_required = (question: NavigatorQuestion) => REQUIRED.includes(question.id);

export function chosen(answers: NavigatorAnswers, question_id: string): string[] {
  switch (question_id) {
    case 'outcome':
    case 'comparison':
      return answers[question_id] === '' ? [] : [answers[question_id]];
    case 'claim':
    case 'justification':
      return answers[question_id] === null ? [] : [answers[question_id]!];
    case 'modifiers':
      return answers.modifiers;
    default:
      return [];
  }
}

export const is_answered = (answers: NavigatorAnswers, question: NavigatorQuestion) => chosen(answers, question.id).length > 0;

export const first_two_answered = (answers: NavigatorAnswers) => answers.outcome !== '' && answers.comparison !== '';

// The answers after choosing an option: the first two take it; claim and
// justification take it or, chosen again, return to none; the modifiers
// gain or lose it.
export function choose(answers: NavigatorAnswers, question: NavigatorQuestion, option: string): NavigatorAnswers {
  switch (question.id) {
    case 'outcome':
    case 'comparison':
      return { ...answers, [question.id]: option };
    case 'claim':
    case 'justification':
      return { ...answers, [question.id]: answers[question.id] === option ? null : option };
    case 'modifiers':
      return {
        ...answers,
        modifiers: answers.modifiers.includes(option) ? answers.modifiers.filter((m) => m !== option) : [...answers.modifiers, option],
      };
    default:
      return answers;
  }
}

// The step on screen: where the user moved, else the last question once
// the first two are answered, else the first required question without an
// answer.
export function current_step(questions: readonly NavigatorQuestion[], answers: NavigatorAnswers, moved_to: number | null): number {
  if (questions.length === 0) return 0;
  if (moved_to !== null) return Math.max(0, Math.min(questions.length - 1, moved_to));
  if (first_two_answered(answers)) return questions.length - 1;
  const open = questions.findIndex((q) => is_required(q) && !is_answered(answers, q));
  return Math.max(0, open);
}

export const may_leave = (answers: NavigatorAnswers, question: NavigatorQuestion) =>
  !is_required(question) || is_answered(answers, question);
