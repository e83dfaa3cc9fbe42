// The search of the method catalogue: texts folded (accents, case) and cut
// into words, each query word scored by the field it matches (title,
// synonyms, tags, summary, module title, in that order), a method's id
// found as typed, a whole-text fallback for a query whose words are not all
// found, the ranking of
// matches, and the highlighting of the found letters. The catalogue view
// and the command palette share it.

import type { MethodSummary } from '../records/records';
import type { Lang } from '../i18n/language';

// Canonical decomposition with every combining mark dropped, lower-cased.
export function fold_text(text: string): string {
  return text.normalize('NFD').replace(/\p{M}/gu, '').toLowerCase();
}

// The runs of letters and digits of the folded text.
export function words(text: string): string[] {
  return fold_text(text)
    .split(/[^\p{L}\p{N}]+/u)
    .filter((w) => w !== '');
}

// A query word matches a field word when they are equal, or when the query
// word has more than one character and starts the field word.
export function word_matches(query: string, word: string): boolean {
  return word === query || (query.length > 1 && word.startsWith(query));
}

export interface MethodMatch {
  method: MethodSummary;
  score: number;
  // The synonyms a query word matched, in their order.
  synonyms: string[];
}

// Above every match by words.
export const FALLBACK_SCORE = 1000;

// Below every match by words: the query is the method's id, as the
// inspector and the reports print it.
export const ID_SCORE = -1;

function fields(method: MethodSummary): string[][] {
  return [
    words(method.title),
    method.synonyms.flatMap(words),
    method.tags.flatMap(words),
    words(method.summary),
    words(method.module_title),
  ];
}

// The id joins the texts, so that a part of it ("two-stage-be") is found
// as a whole.
function whole_text(method: MethodSummary): string {
  return fold_text([method.title, method.summary, method.module_title, ...method.synonyms, ...method.tags, method.id].join(' '));
}

export function score_method(method: MethodSummary, query: string): MethodMatch | null {
  const query_words = words(query);
  if (query_words.length === 0) return { method, score: 0, synonyms: [] };
  if (fold_text(query).trim() === method.id) return { method, score: ID_SCORE, synonyms: [] };
  const ranked = fields(method);
  let score = 0;
  let all_found = true;
  for (const q of query_words) {
    let best = Infinity;
    ranked.forEach((field, rank) => {
      if (field.includes(q)) best = Math.min(best, 2 * rank);
      else if (q.length > 1 && field.some((w) => w.startsWith(q))) best = Math.min(best, 2 * rank + 1);
    });
    if (best === Infinity) all_found = false;
    else score += best;
  }
  const synonyms = method.synonyms.filter((s) => words(s).some((w) => query_words.some((q) => word_matches(q, w))));
  if (all_found) return { method, score, synonyms };
  const whole = fold_text(query).trim();
  return whole !== '' && whole_text(method).includes(whole) ? { method, score: FALLBACK_SCORE, synonyms } : null;
}

// Where the folded whole query occurs: in the title, in a synonym, or
// elsewhere.
function place(method: MethodSummary, whole: string): number {
  if (fold_text(method.title).includes(whole)) return 0;
  if (method.synonyms.some((s) => fold_text(s).includes(whole))) return 1;
  return 2;
}

export function compare_matches(a: MethodMatch, b: MethodMatch, query: string): number {
  if (a.score !== b.score) return a.score - b.score;
  const whole = fold_text(query).trim();
  return place(a.method, whole) - place(b.method, whole);
}

// The matching methods, ranked, ties in the caller's order.
export function search_methods(
  methods: readonly MethodSummary[],
  query: string,
  tie_break: (a: MethodSummary, b: MethodSummary) => number,
): MethodMatch[] {
  return methods
    .map((m) => score_method(m, query))
    .filter((m): m is MethodMatch => m !== null)
    .sort((a, b) => compare_matches(a, b, query) || tie_break(a.method, b.method));
}

// Every query word matches some word of the texts.
export function matches_all(texts: readonly string[], query: string): boolean {
  const found = texts.flatMap(words);
  return words(query).every((q) => found.some((w) => word_matches(q, w)));
}

export interface Piece {
  text: string;
  found: boolean;
}

// The text cut into pieces, each run of letters and digits that a query
// word matches having its first letters (as many as the query word's)
// marked found.
export function highlight(text: string, query: string): Piece[] {
  const query_words = words(query);
  const pieces: Piece[] = [];
  const push = (piece: string, found: boolean) => {
    if (piece === '') return;
    const last = pieces.at(-1);
    if (last && last.found === found) last.text += piece;
    else pieces.push({ text: piece, found });
  };
  let at = 0;
  for (const run of text.matchAll(/[\p{L}\p{N}\p{M}]+/gu)) {
    push(text.slice(at, run.index), false);
    const folded = fold_text(run[0]);
    const q = query_words.find((w) => word_matches(w, folded));
    if (q) {
      const chars = Array.from(run[0]);
      // Count the characters of the run whose folded letters make up the
      // query word's length.
      let taken = 0;
      let letters = 0;
      while (taken < chars.length && letters < Math.min(folded.length, q.length)) {
        letters += fold_text(chars[taken]).length;
        taken += 1;
      }
      push(chars.slice(0, taken).join(''), true);
      push(chars.slice(taken).join(''), false);
    } else {
      push(run[0], false);
    }
    at = run.index + run[0].length;
  }
  push(text.slice(at), false);
  return pieces;
}

// The searches the catalogue's field offers as examples, in the interface
// language: those of them that find a method of this catalogue, in order;
// null while the catalogue has not arrived.
const SEARCH_EXAMPLES: Record<Lang, readonly string[]> = {
  en: ['log-rank', 'ICC', 'Simon', 'bioequivalence'],
  fr: ['log-rank', 'CCI', 'Simon', 'bioéquivalence'],
};

export function search_examples(methods: readonly MethodSummary[], lang: Lang): { found: string[]; all: boolean } | null {
  if (methods.length === 0) return null;
  const offered = SEARCH_EXAMPLES[lang];
  const found = offered.filter((example) => methods.some((m) => score_method(m, example) !== null));
  return { found, all: found.length === offered.length };
}
