// What the command palette lists for a query in a scope: the methods of
// the catalogue ranked by its search, the project's scenarios, the actions
// offered now and the places, in their groups.

import type { MethodSummary } from '../../records/records';
import { SECTIONS, SETTINGS_SECTION, type Section } from '../sections';
import { type MethodMatch, matches_all, search_methods } from '../../state/method_search';
import type { ActionId } from '../../state/menu_state';
import type { IconName } from '../../ui/icons';

export type Scope = 'all' | 'methods' | 'actions' | 'project';
export const SCOPES: readonly Scope[] = ['all', 'methods', 'actions', 'project'];

export function next_scope(scope: Scope, backwards: boolean): Scope {
  const at = SCOPES.indexOf(scope);
  return SCOPES[(at + (backwards ? SCOPES.length - 1 : 1)) % SCOPES.length];
}

export interface PaletteScenario {
  id: string;
  name: string;
  colour: string;
  method: string;
  method_id: string;
  answer: { value: string; axis: string } | null;
  on_screen: boolean;
  primary: boolean;
}

export interface PaletteAction {
  id: ActionId;
  label: string;
  detail: string;
  // The key after the primary key, with "shift-" or "option-" before it.
  keys: string | null;
  icon: IconName;
  suggested: boolean;
}

export type Row =
  | { kind: 'method'; match: MethodMatch }
  | { kind: 'more'; count: number }
  | { kind: 'scenario'; scenario: PaletteScenario }
  | { kind: 'action'; action: PaletteAction }
  | { kind: 'place'; section: Section }
  | { kind: 'navigator' };

export type GroupId = 'methods' | 'project' | 'actions' | 'places' | 'unsure';

export interface Group {
  id: GroupId;
  // For the methods: how many of the catalogue matched.
  count?: { count: number; total: number };
  rows: Row[];
}

export interface PaletteInput {
  query: string;
  scope: Scope;
  catalogue: readonly MethodSummary[];
  scenarios: readonly PaletteScenario[];
  actions: readonly PaletteAction[];
}

export const METHODS_IN_EVERYTHING = 6;
export const PLACES: readonly Section[] = [...SECTIONS, SETTINGS_SECTION];

export function palette_groups({ query, scope, catalogue, scenarios, actions }: PaletteInput): Group[] {
  const typed = query.trim() !== '';
  const order = new Map(catalogue.map((m, i) => [m.id, i]));
  const methods =
    typed || scope === 'methods'
      ? search_methods(catalogue, query, (a, b) => order.get(a.id)! - order.get(b.id)!)
      : [];
  const kept = <T>(items: readonly T[], texts: (item: T) => string[]) =>
    typed ? items.filter((item) => matches_all(texts(item), query)) : [...items];
  const project: Row[] = kept(scenarios, (s) => [s.name, s.method]).map((scenario) => ({ kind: 'scenario', scenario }));
  const all_actions = kept(actions, (a) => [a.label, a.detail]);
  const action_rows = (suggested_only: boolean): Row[] =>
    all_actions.filter((a) => !suggested_only || a.suggested).map((action) => ({ kind: 'action', action }));
  const places: Row[] = kept(PLACES, (s) => [s.label(), s.hint()]).map((section) => ({ kind: 'place', section }));
  const method_group = (limit: number): Group => {
    const rows: Row[] = methods.slice(0, limit).map((match) => ({ kind: 'method', match }));
    if (methods.length > limit) rows.push({ kind: 'more', count: methods.length });
    return { id: 'methods', count: { count: methods.length, total: catalogue.length }, rows };
  };
  const unsure: Group = { id: 'unsure', rows: [{ kind: 'navigator' }] };
  let groups: Group[];
  switch (scope) {
    case 'all':
      groups = typed
        ? [
            method_group(METHODS_IN_EVERYTHING),
            { id: 'project', rows: project },
            { id: 'actions', rows: action_rows(false) },
            { id: 'places', rows: places },
            unsure,
          ]
        : [
            { id: 'project', rows: project },
            { id: 'actions', rows: action_rows(true) },
            { id: 'places', rows: places },
          ];
      break;
    case 'methods':
      groups = [method_group(Infinity), unsure];
      break;
    case 'actions':
      groups = [
        { id: 'actions', rows: action_rows(false) },
        { id: 'places', rows: places },
      ];
      break;
    case 'project':
      groups = [{ id: 'project', rows: project }];
      break;
  }
  return groups.filter((g) => g.rows.length > 0);
}
