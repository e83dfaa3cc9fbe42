import { describe, expect, it } from 'vitest';
import { type ActionContext, menu_state, offered_actions } from './menu_state';

const base: ActionContext = {
  view: 'calculate',
  method_open: true,
  computing: false,
  has_result: true,
  validating: false,
  appearance: 'light',
};
const APPEARANCES = ['search', 'appearance-system', 'appearance-light', 'appearance-dark'];

describe('the menu state', () => {
  it.each([
    ['a result on screen', base, ['calculate', 'add-scenario', 'report', 'validate', 'inspector']],
    ['a calculation running', { ...base, computing: true }, ['add-scenario', 'report', 'validate', 'inspector']],
    ['the catalogue, no method', { ...base, view: 'catalogue', method_open: false, has_result: false }, ['validate']],
    ['every example running', { ...base, validating: true }, ['calculate', 'add-scenario', 'report', 'inspector']],
    ['a method without a result', { ...base, has_result: false }, ['calculate', 'add-scenario', 'validate', 'inspector']],
  ] as const)('with %s enables the offered actions, then search and the appearances', (_, ctx, actions) => {
    const state = menu_state({ ...ctx, report_open: false, palette_open: false, inspector_shown: true });
    expect(state.enabled).toEqual([...actions, 'go-home', 'go-catalogue', 'go-scenarios', 'go-validation', ...APPEARANCES]);
    expect(state.appearance).toBe(ctx.appearance);
  });

  it('is empty while the report dialog is open, and carries the appearance and the inspector', () => {
    expect(
      menu_state({ ...base, appearance: 'dark', report_open: true, palette_open: true, inspector_shown: false }),
    ).toEqual({
      enabled: [],
      appearance: 'dark',
      inspector_shown: false,
    });
  });

  it('leaves Calculate and Search to the palette while it is open, whose keys they would take', () => {
    const state = menu_state({ ...base, report_open: false, palette_open: true, inspector_shown: true });
    expect(state.enabled).toEqual([
      'add-scenario',
      'report',
      'validate',
      'inspector',
      'go-home',
      'go-catalogue',
      'go-scenarios',
      'go-validation',
      'appearance-system',
      'appearance-light',
      'appearance-dark',
    ]);
  });

  it('offers the palette the appearances that are not current, the projects flows and the places', () => {
    const ids = offered_actions({ ...base, appearance: 'system' });
    expect(ids.filter((id) => id.startsWith('appearance-'))).toEqual(['appearance-light', 'appearance-dark']);
    expect(ids.slice(5)).toEqual([
      'project-new',
      'project-open',
      'project-save',
      'project-save-as',
      'appearance-light',
      'appearance-dark',
      'go-home',
      'go-catalogue',
      'go-scenarios',
      'go-validation',
    ]);
  });
});
