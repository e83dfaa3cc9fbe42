// Which application actions are offered at a moment, in the palette's
// order, and the menu state the shell greys out, checks and relabels its
// items by. The palette's list is the one source of both.

import type { MenuState } from '../records/records';
import type { Appearance } from './preferences';
import type { ViewId } from './app_state';

export type ActionId =
  | 'calculate'
  | 'add-scenario'
  | 'report'
  | 'validate'
  | 'inspector'
  | 'project-new'
  | 'project-open'
  | 'project-save'
  | 'project-save-as'
  | 'appearance-light'
  | 'appearance-dark'
  | 'appearance-system'
  | 'go-home'
  | 'go-catalogue'
  | 'go-scenarios'
  | 'go-validation';

// The actions the menu runs only while the palette offers them.
export const MENU_ACTIONS: readonly ActionId[] = [
  'go-home',
  'go-catalogue',
  'go-scenarios',
  'go-validation',
  'inspector',
  'calculate',
  'add-scenario',
  'report',
  'validate',
];

const APPEARANCE_IDS = ['appearance-system', 'appearance-light', 'appearance-dark'] as const;

// What the offer depends on.
export interface ActionContext {
  view: ViewId;
  method_open: boolean;
  computing: boolean;
  has_result: boolean;
  validating: boolean;
  appearance: Appearance;
}

export function offered_actions(ctx: ActionContext): ActionId[] {
  const ids: ActionId[] = [];
  if (ctx.view === 'calculate' && ctx.method_open && !ctx.computing) ids.push('calculate');
  if (ctx.method_open) ids.push('add-scenario');
  if (ctx.has_result) ids.push('report');
  if (!ctx.validating) ids.push('validate');
  if (ctx.view === 'calculate') ids.push('inspector');
  ids.push('project-new', 'project-open', 'project-save', 'project-save-as');
  for (const id of ['appearance-light', 'appearance-dark', 'appearance-system'] as const) {
    if (id !== `appearance-${ctx.appearance}`) ids.push(id);
  }
  ids.push('go-home', 'go-catalogue', 'go-scenarios', 'go-validation');
  return ids;
}

// The menu items whose accelerators are keys the open palette answers
// itself: Calculate's Primary + Enter opens a method as a new scenario there,
// and Search's Primary + K closes the palette. The window hands a key to an
// enabled item's accelerator before the page sees it, so these are greyed
// while the palette is open.
const PALETTE_KEYS: readonly string[] = ['calculate', 'search'];

export function menu_state(
  ctx: ActionContext & { report_open: boolean; palette_open: boolean; inspector_shown: boolean },
): MenuState {
  const enabled = ctx.report_open
    ? []
    : [...offered_actions(ctx).filter((id) => MENU_ACTIONS.includes(id)), 'search', ...APPEARANCE_IDS].filter(
        (id) => !ctx.palette_open || !PALETTE_KEYS.includes(id),
      );
  return { enabled, appearance: ctx.appearance, inspector_shown: ctx.inspector_shown };
}
