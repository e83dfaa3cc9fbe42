import { describe, expect, it } from 'vitest';
import type { InferenceTarget, MethodSummary } from '../../records/records';
import { type Facets, facet_counts, search_matches, shown_methods, targets_present } from './catalogue_filter';

function method(id: string, module: string, maturity: string, targets: InferenceTarget[], fixture_count = 1, title = id): MethodSummary {
  return {
    id,
    module,
    module_title: `Module ${module}`,
    title,
    summary: '',
    synonyms: [],
    tags: [],
    maturity,
    maturity_label: maturity,
    admitted_modifiers: [],
    available_targets: targets,
    fixture_count,
    reference_count: 0,
  };
}

const catalogue = [
  method('b', 'M2', 'beta', ['sample_size', 'power'], 4, 'Zeta'),
  method('a', 'M1', 'validated', ['sample_size', 'power', 'precision'], 2, 'Alpha'),
  method('c', 'M1', 'beta', ['sample_size'], 9, 'Éta'),
  method('d', 'M2', 'validated', ['precision'], 1, 'Delta'),
];

const all: Facets = { module: null, maturities: new Set(['validated', 'beta']), targets: new Set() };

describe('the catalogue facets', () => {
  it('count each facet with the other facets applied, not itself', () => {
    const facets: Facets = { module: 'M1', maturities: new Set(['validated']), targets: new Set(['sample_size']) };
    const counts = facet_counts(search_matches(catalogue, ''), facets, catalogue);
    // Modules: validated methods offering the sample size, in any module.
    expect(counts.all).toBe(1);
    expect([...counts.modules]).toEqual([
      ['M2', 0],
      ['M1', 1],
    ]);
    // Maturities: methods of M1 offering the sample size, of any maturity.
    expect([...counts.maturities]).toEqual([
      ['validated', 1],
      ['beta', 1],
    ]);
    // Targets: validated methods of M1, whatever they offer.
    expect([...counts.targets]).toEqual([
      ['sample_size', 1],
      ['power', 1],
      ['precision', 1],
    ]);
    expect(targets_present(catalogue)).toEqual(['sample_size', 'power', 'precision']);
  });

  it('shows only the methods offering every chosen target', () => {
    const facets: Facets = { ...all, targets: new Set(['power', 'precision']) };
    expect(shown_methods(catalogue, '', facets, 'validated', 'en').map((m) => m.id)).toEqual(['a']);
  });
});

describe('the catalogue orders', () => {
  it.each<[string, 'validated' | 'examples' | 'name', string[]]>([
    // Module order as met (M2 first), then maturity, then the catalogue.
    ['', 'validated', ['d', 'b', 'a', 'c']],
    ['', 'examples', ['c', 'b', 'a', 'd']],
    ['', 'name', ['a', 'd', 'c', 'b']],
    // With a search its ranking comes first: the title before the module.
    ['eta', 'validated', ['c', 'b']],
  ])('%j by %s', (query, order, ids) => {
    const shown = shown_methods(catalogue, query, all, order, 'en').map((m) => m.id);
    expect(shown).toEqual(ids);
  });
});
