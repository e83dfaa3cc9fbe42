// The window's keyboard shortcuts: which command a key press asks for, if
// any. The primary key is Command or Control, either one; letters are
// compared without regard to case. The catalogue's search field answers
// its own Primary + F.

import type { ViewId } from '../state/app_state';

export type ShortcutCommand =
  | 'inspector'
  | 'palette'
  | 'project-save'
  | 'project-save-as'
  | 'project-open'
  | 'calculate'
  | 'add-scenario'
  | 'report'
  | 'validate'
  | 'go-home'
  | 'go-catalogue'
  | 'go-scenarios'
  | 'go-validation';

export interface KeyPress {
  key: string;
  code: string;
  metaKey: boolean;
  ctrlKey: boolean;
  altKey: boolean;
  shiftKey: boolean;
  defaultPrevented: boolean;
}

export interface ShortcutContext {
  view: ViewId;
  method_open: boolean;
  computing: boolean;
  has_result: boolean;
  palette_open: boolean;
  report_open: boolean;
  // A question of the page is waiting for its answer.
  asking: boolean;
}

const PLACES: Record<string, ShortcutCommand> = {
  '1': 'go-home',
  '2': 'go-catalogue',
  '3': 'go-scenarios',
  '4': 'go-validation',
};

export function shortcut_command(press: KeyPress, ctx: ShortcutContext): ShortcutCommand | null {
  const primary = press.metaKey || press.ctrlKey;
  if (!primary || ctx.asking) return null;
  // Option changes the letter a key types on a Mac: the physical key counts.
  if (press.altKey) {
    return press.code === 'KeyI' && !press.shiftKey && ctx.view === 'calculate' ? 'inspector' : null;
  }
  const key = press.key.toLowerCase();
  if (key === 'k' && !press.shiftKey) return 'palette';
  if (ctx.palette_open || ctx.report_open || press.defaultPrevented) return null;
  const shift = press.shiftKey;
  if (key === 's') return shift ? 'project-save-as' : 'project-save';
  if (shift) {
    if (key === 'e') return ctx.has_result ? 'report' : null;
    if (key === 'r') return 'validate';
    return null;
  }
  if (key === 'o') return 'project-open';
  if (key === 'enter') return ctx.view === 'calculate' && ctx.method_open && !ctx.computing ? 'calculate' : null;
  if (key === 'd') return ctx.method_open ? 'add-scenario' : null;
  return PLACES[key] ?? null;
}
