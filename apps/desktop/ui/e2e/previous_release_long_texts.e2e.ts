// Projects that earlier releases wrote with names, a wording and notes
// longer than this release lets a user type, some longer than a save writes
// anew (kept in project/tests/data/long_texts, written by those releases'
// pages and commands through tools/previous_release_long_texts.mjs), opened
// in a real browser against the real program: each opens with its seal
// holding, shows each long text shortened where a line or the sheet shows it
// and whole in the field that edits it, and Ctrl+S without an edit writes
// every scenario and seal entry back byte for byte; sealed again, it is
// saved with the new seal beside them. The field of a long name, and the
// box of a long wording, take the keys typed into them, as a field short
// of its bound does. An edit of a long text is kept whole as far as a file
// takes it; beyond, the page says so before it cuts anything, and the user
// keeps the text as it was or its first characters.

import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { plan_entries, zip_entries } from './bundle_file';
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

// A copy of the file, under the name given, opened sealed, with its
// scenarios' entries as stored.
async function opened_sealed(file: string, copy = file) {
  const { path, page } = await opened_sealed_copy(suite, folder, file, copy);
  const stored = (entry: string) => JSON.parse(plan_entries(path)[entry]);
  return { path, page, stored };
}

// The manifest of the bundle at path.
function manifest_of(path: string) {
  return JSON.parse(zip_entries(readFileSync(path)).get('manifest.json')!.toString('utf8'));
}

// Removes the last character of the long name on the scenario's tile.
async function name_edited(page: Page, scenario: string) {
  await page.locator(`[data-testid=scenario-tile][data-scenario="${scenario}"]`).getByTestId('scenario-name').click();
  const field = page.getByTestId('scenario-name-field');
  // The field takes the focus, its text selected, after the next paint.
  await expect.poll(() => field.evaluate((element) => element === document.activeElement)).toBe(true);
  await field.press('End');
  await field.press('Backspace');
  return field;
}

// Ctrl+S, once the status line says where: every scenario and seal entry
// is as the file of the previous release holds it.
async function saved_unchanged(page: Page, file: string, path: string): Promise<void> {
  await page.keyboard.press('Control+s');
  await expect.poll(() => page.getByTestId('status-line').innerText()).toBe(`Saved to ${path}`);
  expect(plan_entries(path)).toEqual(plan_entries(join(folder, file)));
}

// A long text's length in units and its ends, which a failure shows in
// place of some 70,000 characters.
const ends = (text: string) => [text.length, text.slice(0, 40), text.slice(-40)];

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

  it('says before an edit of its long name or wording is cut that a file takes less, and keeps it as it was or its first characters as the user chooses', async () => {
    const file = 'typed-in-the-page.sorvelt';
    const { path, page, stored } = await opened_sealed(file);
    const { name, narrative } = stored('scenarios/primary.json');
    const first_of_name = name.slice(0, 1000).trimEnd();

    // Escape, or leaving the field, keeps the name as it was.
    const said =
      'This name has 1,098 characters; a project file keeps 1,000 of an edited name. Enter keeps its first 1,000; Escape, or leaving the field, keeps the name as it was.';
    let field = await name_edited(page, 'primary');
    expect(await page.getByTestId('scenario-name-over-bound').innerText()).toBe(said);
    expect(await field.getAttribute('aria-describedby')).toBe(await page.getByTestId('scenario-name-over-bound').getAttribute('id'));
    await screenshot(page, 'previous-release-long-name-edited');
    await field.press('Escape');
    expect(await tile_names(page)).toEqual([cut(name, 120)]);
    await name_edited(page, 'primary');
    await page.getByTestId('scenario-chip').click();
    expect(await tile_names(page)).toEqual([cut(name, 120)]);
    // Enter keeps its first 1,000 characters.
    field = await name_edited(page, 'primary');
    await field.press('Enter');
    expect(await tile_names(page)).toEqual([cut(first_of_name, 120)]);

    // The wording: Cancel keeps it as it was; the user may keep its first
    // 65,536 characters.
    await page.getByTestId('project-scenarios').getByRole('button').first().click();
    const block = page.getByTestId('narrative');
    const editor = page.getByTestId('narrative-editor');
    const over = page.getByTestId('narrative-over-bound');
    await block.getByRole('button', { name: 'Edit' }).click();
    expect(await over.count()).toBe(0);
    await editor.press('Control+End');
    await editor.press('Backspace');
    expect(await over.innerText()).toBe(
      'This wording has 69,999 characters; a project file keeps 65,536 of an edited wording. Shorten it, or keep its first 65,536; Cancel keeps the wording as it was.',
    );
    await screenshot(page, 'previous-release-long-wording-edited');
    await block.getByRole('button', { name: 'Cancel' }).click();
    expect(await page.getByTestId('result-justification').innerText()).toBe(cut(narrative.text, 65536));
    await block.getByRole('button', { name: 'Edit' }).click();
    await editor.press('Control+End');
    await editor.press('Backspace');
    await block.getByRole('button', { name: 'Keep its first 65,536 characters' }).click();
    const first_of_wording = narrative.text.slice(0, 65536).trimEnd();
    expect(await page.getByTestId('result-justification').innerText()).toBe(first_of_wording);
    // Typed anew, a wording stops at as many characters.
    await block.getByRole('button', { name: 'Edit' }).click();
    await editor.fill('z'.repeat(70000));
    expect(await editor.inputValue()).toBe('z'.repeat(65536));
    expect(await over.count()).toBe(0);
    await block.getByRole('button', { name: 'Cancel' }).click();

    await page.keyboard.press('Control+s');
    await expect.poll(() => page.getByTestId('status-line').innerText()).toBe(`Saved to ${path}`);
    const saved = stored('scenarios/primary.json');
    expect(saved.name).toBe(first_of_name);
    expect(saved.narrative.text).toBe(first_of_wording);
  });

  it('takes the keys typed into its wording longer than one types, says then that a file takes less, and saves it as it was until it is kept', async () => {
    const file = 'typed-in-the-page.sorvelt';
    const { path, page, stored } = await opened_sealed(file);
    const { narrative } = stored('scenarios/primary.json');
    await page.getByTestId('project-scenarios').getByRole('button').first().click();
    const block = page.getByTestId('narrative');
    const editor = page.getByTestId('narrative-editor');
    const over = page.getByTestId('narrative-over-bound');

    // Typed at either end of the wording of 70,000 characters: every key is
    // taken, and from the first the box says a file keeps 65,536.
    await block.getByRole('button', { name: 'Edit' }).click();
    await expect.poll(() => editor.evaluate((element) => element === document.activeElement)).toBe(true);
    expect(await over.count()).toBe(0);
    await editor.press('Control+End');
    await page.keyboard.type(' (amended)');
    await editor.press('Control+Home');
    await page.keyboard.type('Final: ');
    expect(ends(await editor.inputValue())).toEqual(ends(`Final: ${narrative.text} (amended)`));
    expect(await over.innerText()).toBe(
      'This wording has 70,017 characters; a project file keeps 65,536 of an edited wording. Shorten it, or keep its first 65,536; Cancel keeps the wording as it was.',
    );
    await screenshot(page, 'previous-release-long-wording-typed-into');
    // Cancel keeps the wording as the file holds it, which a save writes
    // back byte for byte.
    await block.getByRole('button', { name: 'Cancel' }).click();
    await saved_unchanged(page, file, path);

    // Typed into again and kept as its first 65,536 characters, the keys
    // typed at its start among them.
    await block.getByRole('button', { name: 'Edit' }).click();
    await expect.poll(() => editor.evaluate((element) => element === document.activeElement)).toBe(true);
    await editor.press('Control+Home');
    await page.keyboard.type('Final: ');
    await block.getByRole('button', { name: 'Keep its first 65,536 characters' }).click();
    const kept = `Final: ${narrative.text}`.slice(0, 65536).trimEnd();
    expect(ends(await page.getByTestId('result-justification').innerText())).toEqual(ends(kept));
    // The status line said so of the save before.
    await page.keyboard.press('Control+s');
    await expect.poll(() => stored('scenarios/primary.json').narrative.text === kept).toBe(true);
  });

  it('keeps an edit of a long name whole where a file takes it, a project name included, and saves it', async () => {
    const file = 'written-by-its-commands.sorvelt';
    // Its file named ".sorvelt" alone, the project is named by the name the
    // file holds.
    const { path, page, stored } = await opened_sealed(file, '.sorvelt');
    const project_name = manifest_of(path).name as string;
    expect([...project_name]).toHaveLength(1500);
    const name = stored('scenarios/primary.json').name as string;

    // One character less of a name of 1,001 is kept whole (the field keeps
    // no space at its end).
    const field = await name_edited(page, 'primary');
    expect(await page.getByTestId('scenario-name-over-bound').count()).toBe(0);
    await field.press('Enter');
    expect(await tile_names(page)).toEqual(expect.arrayContaining([cut(name.slice(0, 1000).trimEnd(), 120)]));

    // The project's name: held as typed, and said to be longer than a file
    // takes until the user puts it back or keeps its first characters.
    const project_field = page.getByTestId('project-name');
    expect(await project_field.inputValue()).toBe(project_name);
    const over = page.getByTestId('project-name-over-bound');
    expect(await over.count()).toBe(0);
    await project_field.press('End');
    await project_field.press('Backspace');
    expect(await project_field.inputValue()).toBe(project_name.slice(0, -1));
    expect(await over.locator('p').innerText()).toBe(
      'This name has 1,499 characters; a project file keeps 1,000 of an edited name, so a save refuses it as it stands.',
    );
    await screenshot(page, 'previous-release-long-project-name-edited');
    await over.getByRole('button', { name: 'Put back the name as it was' }).click();
    expect(await project_field.inputValue()).toBe(project_name);
    expect(await over.count()).toBe(0);
    await project_field.press('End');
    await project_field.press('Backspace');
    await over.getByRole('button', { name: 'Keep its first 1,000 characters' }).click();
    expect(await project_field.inputValue()).toBe(project_name.slice(0, 1000));
    expect(await over.count()).toBe(0);

    const before = plan_entries(join(folder, file));
    await page.keyboard.press('Control+s');
    await expect.poll(() => page.getByTestId('status-line').innerText()).toBe(`Saved to ${path}`);
    expect(manifest_of(path).name).toBe(project_name.slice(0, 1000));
    expect(stored('scenarios/primary.json').name).toBe(name.slice(0, 1000).trimEnd());
    // The scenarios not edited are as the file held them.
    const after = plan_entries(path);
    for (const entry of Object.keys(before).filter((e) => e.startsWith('scenarios/') && e !== 'scenarios/primary.json')) {
      expect(after[entry]).toBe(before[entry]);
    }
  });

  it('keeps the work in its recovery copy while an edit of its project name is longer than a file takes', async () => {
    const file = 'written-by-its-commands.sorvelt';
    const { path, page } = await opened_sealed(file, '.sorvelt');
    const project_name = manifest_of(path).name as string;
    const project_field = page.getByTestId('project-name');
    await project_field.press('End');
    await project_field.press('Backspace');
    await page.getByTestId('project-name-over-bound').waitFor();
    // The recovery copy, which its bound refused as a save is refused,
    // holds the name as it was opened, and so every character typed.
    const recovered = async () => {
      const { text } = await suite.server().command('recovery_status');
      return (JSON.parse(text) as { name: string } | null)?.name ?? null;
    };
    await expect.poll(recovered).toBe(project_name);
    await page.keyboard.press('Control+s');
    await expect.poll(() => page.getByTestId('status-line').innerText()).toMatch(/^the project cannot be saved: the project's name holds more than 1000 characters/);
  });

  it('of the previous release, shows its notes whole and keeps them, and an edit of its name of 911 characters whole', async () => {
    const file = 'long-notes-and-names.sorvelt';
    const { path, page, stored } = await opened_sealed(file);
    const { notes } = manifest_of(path);
    const { name } = stored('scenarios/primary.json');
    expect([[...notes].length, [...name].length]).toEqual([100000, 911]);
    expect(await page.getByTestId('project-notes-text').innerText()).toBe(notes);
    expect(await tile_names(page)).toEqual([cut(name, 120)]);
    await saved_unchanged(page, file, path);

    const field = await name_edited(page, 'primary');
    expect(await page.getByTestId('scenario-name-over-bound').count()).toBe(0);
    await field.press('Enter');
    await page.keyboard.press('Control+s');
    // The status line said so of the save before.
    await expect.poll(() => stored('scenarios/primary.json').name).toBe(name.slice(0, 910).trimEnd());
    expect(manifest_of(path).notes).toBe(notes);
    expect(await page.getByTestId('project-notes-text').innerText()).toBe(notes);
  });

  it('of the previous release, takes the keys typed into its names longer than one types, and saves what a file takes', async () => {
    const file = 'long-notes-and-names.sorvelt';
    const { path, page, stored } = await opened_sealed(file, '.sorvelt');
    const project_name = manifest_of(path).name as string;
    const { name } = stored('scenarios/primary.json');
    expect([[...project_name].length, [...name].length]).toEqual([1000, 911]);

    // Typed at either end of the scenario's name of 911 characters.
    await page.locator('[data-testid=scenario-tile][data-scenario="primary"]').getByTestId('scenario-name').click();
    const field = page.getByTestId('scenario-name-field');
    await expect.poll(() => field.evaluate((element) => element === document.activeElement)).toBe(true);
    await field.press('End');
    await page.keyboard.type(' (amended)');
    await field.press('Home');
    await page.keyboard.type('Final: ');
    const renamed = `Final: ${name} (amended)`;
    expect(await field.inputValue()).toBe(renamed);
    expect(await page.getByTestId('scenario-name-over-bound').count()).toBe(0);
    await field.press('Enter');
    expect(await tile_names(page)).toEqual([cut(renamed, 120)]);

    // The project's name of 1,000, the most a file takes anew: a key more
    // is taken, and said to be more than a save writes.
    const project_field = page.getByTestId('project-name');
    await project_field.press('End');
    await page.keyboard.type('!');
    expect(await project_field.inputValue()).toBe(`${project_name}!`);
    expect(await page.getByTestId('project-name-over-bound').locator('p').innerText()).toBe(
      'This name has 1,001 characters; a project file keeps 1,000 of an edited name, so a save refuses it as it stands.',
    );
    await screenshot(page, 'previous-release-long-project-name-typed-into');
    // Its first word typed anew, then the key more taken back: within what
    // a file takes, nothing is said.
    expect(project_name.startsWith('Trial ')).toBe(true);
    await project_field.press('Home');
    for (let i = 0; i < 5; i += 1) await project_field.press('Delete');
    await page.keyboard.type('Study');
    await project_field.press('End');
    await project_field.press('Backspace');
    const amended = `Study${project_name.slice(5)}`;
    expect(await project_field.inputValue()).toBe(amended);
    expect(await page.getByTestId('project-name-over-bound').count()).toBe(0);

    const before = plan_entries(join(folder, file));
    await page.keyboard.press('Control+s');
    await expect.poll(() => page.getByTestId('status-line').innerText()).toBe(`Saved to ${path}`);
    expect(manifest_of(path).name).toBe(amended);
    expect(stored('scenarios/primary.json').name).toBe(renamed);
    expect(plan_entries(path)['seals/1.json']).toBe(before['seals/1.json']);
  });
});
