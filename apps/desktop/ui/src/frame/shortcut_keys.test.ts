import { describe, expect, it } from 'vitest';
import { type KeyPress, type ShortcutContext, shortcut_command } from './shortcut_keys';

const calculating: ShortcutContext = {
  view: 'calculate',
  method_open: true,
  computing: false,
  has_result: true,
  palette_open: false,
  report_open: false,
  asking: false,
};

function press(key: string, mods: Partial<KeyPress> = {}): KeyPress {
  return { key, code: '', metaKey: false, ctrlKey: true, altKey: false, shiftKey: false, defaultPrevented: false, ...mods };
}

describe('the shortcuts', () => {
  it.each([
    ['Ctrl+K', press('k'), calculating, 'palette'],
    ['Cmd+K', press('K', { ctrlKey: false, metaKey: true }), calculating, 'palette'],
    ['Ctrl+S', press('s'), calculating, 'project-save'],
    ['Ctrl+Shift+S', press('S', { shiftKey: true }), calculating, 'project-save-as'],
    ['Ctrl+O', press('o'), calculating, 'project-open'],
    ['Ctrl+Enter', press('Enter'), calculating, 'calculate'],
    ['Ctrl+Enter while computing', press('Enter'), { ...calculating, computing: true }, null],
    ['Ctrl+Enter in the catalogue', press('Enter'), { ...calculating, view: 'catalogue' }, null],
    ['Ctrl+D', press('d'), calculating, 'add-scenario'],
    ['Ctrl+D without a method', press('d'), { ...calculating, method_open: false }, null],
    ['Ctrl+Shift+E', press('E', { shiftKey: true }), calculating, 'report'],
    ['Ctrl+Shift+E without a result', press('E', { shiftKey: true }), { ...calculating, has_result: false }, null],
    ['Ctrl+Shift+R', press('R', { shiftKey: true }), calculating, 'validate'],
    ['Ctrl+3', press('3'), calculating, 'go-scenarios'],
    ['Ctrl+Shift+3', press('#', { shiftKey: true }), calculating, null],
    ['Ctrl+Alt+I (the key, whatever it types)', press('ˆ', { altKey: true, code: 'KeyI' }), calculating, 'inspector'],
    ['Ctrl+Alt+I out of the calculation', press('i', { altKey: true, code: 'KeyI' }), { ...calculating, view: 'home' }, null],
    ['Ctrl+Alt+I with the palette open', press('i', { altKey: true, code: 'KeyI' }), { ...calculating, palette_open: true }, 'inspector'],
    ['Ctrl+Alt+S', press('s', { altKey: true, code: 'KeyS' }), calculating, null],
    ['S alone', press('s', { ctrlKey: false }), calculating, null],
    ['Ctrl+S with the palette open', press('s'), { ...calculating, palette_open: true }, null],
    ['Ctrl+K with the report dialog open', press('k'), { ...calculating, report_open: true }, 'palette'],
    ['Ctrl+K while a question waits', press('k'), { ...calculating, asking: true }, null],
    ['Ctrl+Alt+I while a question waits', press('i', { altKey: true, code: 'KeyI' }), { ...calculating, asking: true }, null],
    ['Ctrl+1 handled elsewhere', press('1', { defaultPrevented: true }), calculating, null],
  ] as const)('%s', (_, key, ctx, command) => {
    expect(shortcut_command(key, ctx)).toBe(command);
  });
});
