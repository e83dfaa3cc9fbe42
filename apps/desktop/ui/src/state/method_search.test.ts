import { describe, expect, it } from 'vitest';
import type { MethodSummary } from '../records/records';
import { FALLBACK_SCORE, ID_SCORE, fold_text, highlight, matches_all, score_method, search_methods, words } from './method_search';
import { method_summary as method } from './method_fixture';

const log_rank = method('log-rank', { title: 'Log-rank test', synonyms: ['Mantel–Cox test'], tags: ['hazard'] });
const joined = method('joined', { title: 'Event counts', summary: 'Sized as a logrank comparison of two arms.' });
const kappa = method('kappa', {
  title: "Cohen's kappa",
  module_title: 'Agreement',
  synonyms: ['inter-rater agreement', 'κ statistic'],
  summary: 'Agreement between two raters (précision of κ).',
});

describe('folding and words', () => {
  it('drops accents and case and cuts at anything but letters and digits', () => {
    expect(fold_text('Précision ÉTUDE')).toBe('precision etude');
    expect(words('Mantel–Cox, 2×2 (log-rank)')).toEqual(['mantel', 'cox', '2', '2', 'log', 'rank']);
  });
});

describe('scoring a method', () => {
  it.each<[string, MethodSummary, number | null]>([
    // Both words exact in the title.
    ['log rank', log_rank, 0],
    ['LOG Rank', log_rank, 0],
    // The joined word is only in the summary: not by words, not whole.
    ['log rank', joined, null],
    // A prefix in the summary: 2 · 3 + 1.
    ['logr', joined, 7],
    // Exact in a synonym (2) plus a prefix in the title (1).
    ['mantel te', log_rank, 3],
    // A tag, then the module title.
    ['hazard', log_rank, 4],
    ['surv', log_rank, 9],
    // Accents fold both ways.
    ['precision', kappa, 6],
    ['précision', kappa, 6],
    // A one-letter word matches whole words only; elsewhere the fallback.
    ['κ', kappa, 2],
    ['k', kappa, FALLBACK_SCORE],
    // Words not all found, the whole text inside a synonym.
    ['er-rater', kappa, FALLBACK_SCORE],
    ['inter-rater', kappa, 2 + 2],
    ['chi squared', kappa, null],
    // The id as the inspector shows it, whole before any word; a part of
    // it as a whole text.
    ['log-rank', log_rank, ID_SCORE],
    [' Kappa ', kappa, ID_SCORE],
    ['joi', joined, FALLBACK_SCORE],
  ])('%j against %s scores %s', (query, m, score) => {
    expect(score_method(m, query)?.score ?? null).toBe(score);
  });

  it('names the synonyms a query word matched', () => {
    expect(score_method(kappa, 'inter rater')?.synonyms).toEqual(['inter-rater agreement']);
    expect(score_method(kappa, '')).toEqual({ method: kappa, score: 0, synonyms: [] });
  });

  it('ranks by score, then by whether the title or a synonym holds the whole query, then the caller', () => {
    const a = method('a', { summary: 'agreement of raters' });
    const b = method('b', { title: 'Agreement' });
    const c = method('c', { synonyms: ['agreement'] });
    const order = (m: MethodSummary) => ['a', 'b', 'c'].indexOf(m.id);
    expect(search_methods([a, c, b], 'agreement', (x, y) => order(x) - order(y)).map((m) => m.method.id)).toEqual(['b', 'c', 'a']);
  });
});

describe('the palette and the highlighting', () => {
  it('matches texts word by word', () => {
    expect(matches_all(['Primary analysis', 'two arms'], 'prim tw')).toBe(true);
    expect(matches_all(['Primary analysis'], 'prim x')).toBe(false);
  });

  it('marks the first letters of each matched run', () => {
    expect(highlight('Précision du κ', 'prec k')).toEqual([
      { text: 'Préc', found: true },
      { text: 'ision du κ', found: false },
    ]);
    expect(highlight('Log-rank test', 'log ra')).toEqual([
      { text: 'Log', found: true },
      { text: '-', found: false },
      { text: 'ra', found: true },
      { text: 'nk test', found: false },
    ]);
  });
});
