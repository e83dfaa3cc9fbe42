// What the catalogue view shows for a search and its facets: the methods
// that pass, in the chosen order, and the count beside each facet item
// (each facet counted with the others applied but not itself).

import type { InferenceTarget, MethodSummary } from '../../records/records';
import { type MethodMatch, compare_matches, score_method } from '../../state/method_search';
import { TARGETS } from '../../state/targets';

export type CatalogueOrder = 'validated' | 'examples' | 'name';

export interface Facets {
  module: string | null;
  // The maturities shown; all of them at first.
  maturities: ReadonlySet<string>;
  // Every chosen target must be offered.
  targets: ReadonlySet<InferenceTarget>;
}

export const maturity_of = (m: MethodSummary) => String(m.maturity ?? '').toLowerCase();

const MATURITY_RANK: Record<string, number> = { validated: 0, beta: 1, experimental: 2 };
export const maturity_rank = (maturity: string) => MATURITY_RANK[maturity] ?? 9;

export function offered_targets(m: MethodSummary): InferenceTarget[] {
  return Array.isArray(m.available_targets) ? (m.available_targets as InferenceTarget[]) : [];
}

// The modules in the order they first appear in the catalogue.
export function module_order(catalogue: readonly MethodSummary[]): { id: string; title: string }[] {
  const seen = new Map<string, string>();
  for (const m of catalogue) if (!seen.has(m.module)) seen.set(m.module, m.module_title);
  return [...seen].map(([id, title]) => ({ id, title }));
}

// The maturities present, in maturity order, with their labels.
export function maturities_present(catalogue: readonly MethodSummary[]): { id: string; label: string }[] {
  const seen = new Map<string, string>();
  for (const m of catalogue) if (!seen.has(maturity_of(m))) seen.set(maturity_of(m), m.maturity_label);
  return [...seen].map(([id, label]) => ({ id, label })).sort((a, b) => maturity_rank(a.id) - maturity_rank(b.id));
}

// The targets, in facet order, that some method offers.
export function targets_present(catalogue: readonly MethodSummary[]): InferenceTarget[] {
  return TARGETS.filter((t) => catalogue.some((m) => offered_targets(m).includes(t)));
}

type Check = 'module' | 'maturity' | 'targets';

function passes(m: MethodSummary, facets: Facets, skip: Check | null): boolean {
  if (skip !== 'module' && facets.module !== null && m.module !== facets.module) return false;
  if (skip !== 'maturity' && !facets.maturities.has(maturity_of(m))) return false;
  if (skip !== 'targets') {
    const offered = offered_targets(m);
    for (const t of facets.targets) if (!offered.includes(t)) return false;
  }
  return true;
}

export interface FacetCounts {
  all: number;
  modules: Map<string, number>;
  maturities: Map<string, number>;
  targets: Map<InferenceTarget, number>;
}

export function facet_counts(matches: readonly MethodMatch[], facets: Facets, catalogue: readonly MethodSummary[]): FacetCounts {
  const counts: FacetCounts = { all: 0, modules: new Map(), maturities: new Map(), targets: new Map() };
  for (const { id } of module_order(catalogue)) counts.modules.set(id, 0);
  for (const { id } of maturities_present(catalogue)) counts.maturities.set(id, 0);
  for (const t of targets_present(catalogue)) counts.targets.set(t, 0);
  const bump = <K>(map: Map<K, number>, key: K) => map.set(key, (map.get(key) ?? 0) + 1);
  for (const { method } of matches) {
    if (passes(method, facets, 'module')) {
      counts.all += 1;
      bump(counts.modules, method.module);
    }
    if (passes(method, facets, 'maturity')) bump(counts.maturities, maturity_of(method));
    if (passes(method, facets, 'targets')) {
      for (const t of offered_targets(method)) if (counts.targets.has(t)) bump(counts.targets, t);
    }
  }
  return counts;
}

// The methods shown: those the search matched that pass every facet, in
// the chosen order ("validated" ranks the search's matches first, then
// module order, maturity and catalogue order).
export function shown_methods(
  catalogue: readonly MethodSummary[],
  query: string,
  facets: Facets,
  order: CatalogueOrder,
  lang: string,
): MethodSummary[] {
  const position = new Map(catalogue.map((m, i) => [m.id, i]));
  const module_position = new Map(module_order(catalogue).map((m, i) => [m.id, i]));
  const matches = catalogue
    .map((m) => score_method(m, query))
    .filter((m): m is MethodMatch => m !== null && passes(m.method, facets, null));
  const by_catalogue = (a: MethodMatch, b: MethodMatch) => position.get(a.method.id)! - position.get(b.method.id)!;
  const sorters: Record<CatalogueOrder, (a: MethodMatch, b: MethodMatch) => number> = {
    examples: (a, b) => b.method.fixture_count - a.method.fixture_count || by_catalogue(a, b),
    name: (a, b) => a.method.title.localeCompare(b.method.title, lang) || by_catalogue(a, b),
    validated: (a, b) =>
      (query.trim() === '' ? 0 : compare_matches(a, b, query)) ||
      module_position.get(a.method.module)! - module_position.get(b.method.module)! ||
      maturity_rank(maturity_of(a.method)) - maturity_rank(maturity_of(b.method)) ||
      by_catalogue(a, b),
  };
  return matches.sort(sorters[order]).map((m) => m.method);
}

// Every match of the search, before the facets, for counting them.
export function search_matches(catalogue: readonly MethodSummary[], query: string): MethodMatch[] {
  return catalogue.map((m) => score_method(m, query)).filter((m): m is MethodMatch => m !== null);
}
