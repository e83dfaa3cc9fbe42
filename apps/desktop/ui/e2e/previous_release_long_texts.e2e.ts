// Projects that the previous release wrote with names and a wording longer
// than this release lets a user type or a save write anew (kept in
// project/tests/data/long_texts, written by that release's page and
// commands through tools/previous_release_long_texts.mjs), opened in a real
// browser against the real program: each opens with its seal holding,
// shows each long text shortened where a line or the sheet shows it and
// whole in the field that edits it, and Ctrl+S without an edit writes every
// scenario and seal entry back byte for byte; sealed again, it is saved with
// the new seal beside them. An edit of a long text keeps what the page lets
// a user type, and is saved.

import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { plan_entries } from './bundle_file';
import { browser_suite, screenshot } from './harness';
import { opened_sealed as opened_sealed_copy } from './previous_release_files';

const suite = browser_suite();

const folder = join(__dirname, '../../project/tests/data/long_texts');

// A text as a line shows it: whole up to count characters as a reader
// counts them, else its first count - 1 and "…".
function cut(text: string, count: number): string {
  let seen = 0;
  let kept = 0;
  for (const { index } of new Intl.Segmenter(undefined, { granularity: 'grapheme' }).segment(text)) {
    if (seen === count - 1) kept = index;
    if (seen === count) return `${text.slice(0, kept)}…`;
    seen += 1;
  }
  return text;
}

// A copy of the file opened sealed, with its scenarios' entries as stored.
async function opened_sealed(file: string) {
  const { path, page } = await opened_sealed_copy(suite, folder, file);
  const stored = (entry: string) => JSON.parse(plan_entries(path)[entry]);
  return { path, page, stored };
}

// Ctrl+S, once the status line says where: every scenario and seal entry
// is as the file of the previous release holds it.
async function saved_unchanged(page: Page, file: string, path: string): Promise<void> {
  await page.keyboard.press('Control+s');
  await expect.poll(() => page.getByTestId('status-line').innerText()).toBe(`Saved to ${path}`);
  expect(plan_entries(path)).toEqual(plan_entries(join(folder, file)));
}

const tile_names = (page: Page) => page.getByTestId('scenario-tile').getByTestId('scenario-name').allInnerTexts();

describe('a project of the previous release with long texts', () => {
  it('typed in its page shows its name and wording shortened, each whole where it is edited, and is saved as it was', async () => {
    const file = 'typed-in-the-page.sorvelt';
    const { path, page, stored } = await opened_sealed(file);
    const { name, narrative } = stored('scenarios/primary.json');
    expect([...name]).toHaveLength(1099);
    expect([...narrative.text]).toHaveLength(70000);

    expect(await tile_names(page)).toEqual([cut(name, 120)]);
    const entry = page.getByTestId('project-scenarios').getByRole('button').first();
    expect(await entry.getByTestId('sidebar-scenario-name').innerText()).toBe(cut(name, 120));
    expect(await entry.getByTestId('sidebar-scenario-name').getAttribute('title')).toBe(name);
    await page.getByTestId('scenario-name').click();
    expect(await page.getByTestId('scenario-name-field').inputValue()).toBe(name);
    await page.keyboard.press('Escape');
    await screenshot(page, 'previous-release-long-name');

    await entry.click();
    expect(await page.getByTestId('result-justification').innerText()).toBe(cut(narrative.text, 65536));
    await page.getByTestId('narrative').getByRole('button', { name: 'Edit' }).click();
    expect(await page.getByTestId('narrative-editor').inputValue()).toBe(narrative.text);
    await page.getByTestId('narrative').getByRole('button', { name: 'Cancel' }).click();
    await screenshot(page, 'previous-release-long-wording');
    await saved_unchanged(page, file, path);
  });

  it('written by its commands shows its long names shortened, in characters, and is saved as it was', async () => {
    const file = 'written-by-its-commands.sorvelt';
    const { path, page } = await opened_sealed(file);
    const entries = plan_entries(path);
    const names = Object.keys(entries)
      .filter((entry) => entry.startsWith('scenarios/'))
      .map((entry) => JSON.parse(entries[entry]));
    const by_id = (id: string) => names.find((s) => s.id === id).name as string;
    const accented = names.find((s) => s.id.length > 1000).name as string;
    expect([by_id('primary').length, by_id('smaller').length, [...accented].length]).toEqual([1001, 1500, 1400]);

    // 700 letters written with a combining accent are 1,400 characters:
    // shown as their first 60 letters.
    expect(await tile_names(page)).toEqual([cut(by_id('primary'), 120), cut(by_id('smaller'), 120), cut(accented, 120)]);
    expect(cut(accented, 120)).toBe(`${'e\u0301'.repeat(119)}…`);
    expect(await page.getByTestId('scenario-differs').locator('th').allInnerTexts()).toEqual(
      expect.arrayContaining([cut(by_id('smaller'), 120)]),
    );
    await screenshot(page, 'previous-release-long-names');
    await saved_unchanged(page, file, path);

    // Sealed again, as at an amendment: the seal is given and saved with
    // the long texts as they were.
    await page.getByRole('button', { name: 'Seal again' }).click();
    await expect.poll(() => page.getByTestId('status-line').innerText()).toMatch(/^Plan sealed, seal [0-9a-f]+/);
    const sealed = plan_entries(path);
    expect(Object.keys(sealed).filter((entry) => entry.startsWith('seals/'))).toHaveLength(2);
    for (const [entry, text] of Object.entries(plan_entries(join(folder, file)))) expect(sealed[entry]).toBe(text);
  });

  it('keeps of an edit of its long name and wording what the page lets a user type, and saves it', async () => {
    const file = 'typed-in-the-page.sorvelt';
    const { path, page, stored } = await opened_sealed(file);
    const { name, narrative } = stored('scenarios/primary.json');

    await page.getByTestId('scenario-name').click();
    const field = page.getByTestId('scenario-name-field');
    await field.press('End');
    await field.press('Backspace');
    await field.press('Enter');
    expect(await tile_names(page)).toEqual([name.slice(0, 120)]);

    await page.getByTestId('project-scenarios').getByRole('button').first().click();
    const block = page.getByTestId('narrative');
    await block.getByRole('button', { name: 'Edit' }).click();
    const editor = page.getByTestId('narrative-editor');
    await editor.press('Control+End');
    await editor.press('Backspace');
    await block.getByRole('button', { name: 'Keep this wording' }).click();
    expect(await page.getByTestId('result-justification').innerText()).toBe(narrative.text.slice(0, 65536));
    // Typed anew, a wording stops at as many characters.
    await block.getByRole('button', { name: 'Edit' }).click();
    await editor.fill('z'.repeat(70000));
    expect(await editor.inputValue()).toBe('z'.repeat(65536));
    await block.getByRole('button', { name: 'Cancel' }).click();

    await page.keyboard.press('Control+s');
    await expect.poll(() => page.getByTestId('status-line').innerText()).toBe(`Saved to ${path}`);
    const saved = stored('scenarios/primary.json');
    expect(saved.name).toBe(name.slice(0, 120));
    expect(saved.narrative.text).toBe(narrative.text.slice(0, 65536));
  });
});
