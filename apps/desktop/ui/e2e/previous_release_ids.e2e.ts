// Projects that the previous release wrote under scenario ids not in
// Unicode's composed form (kept in project/tests/data/ids_outside_nfc,
// written by that release's commands and page, and the recovery copy its
// autosave kept, through tools/previous_release_ids.mjs), in a real browser
// against the real program: each opens with its seal holding and every id
// kept, and Ctrl+S without an edit writes every scenario and seal entry back
// byte for byte, with no id given a new one; the recovery copy, recovered,
// is saved as it was. An edited scenario's entry is named in the composed
// form, its id inside as it was, the other entries as they were.

import { copyFileSync, mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { plan_entries, zip_entries } from './bundle_file';
import { answer_dialogs, browser_suite, screenshot, seal_answers } from './harness';
import { opened_sealed as opened_sealed_copy } from './previous_release_files';

const suite = browser_suite();

const folder = join(__dirname, '../../project/tests/data/ids_outside_nfc');

// The scenarios' entries of the bundle, by the id each holds.
function scenarios_of(path: string): Map<string, { entry: string; name: string }> {
  const out = new Map<string, { entry: string; name: string }>();
  for (const [entry, text] of Object.entries(plan_entries(path))) {
    if (!entry.startsWith('scenarios/')) continue;
    const scenario = JSON.parse(text);
    out.set(scenario.id, { entry, name: scenario.name });
  }
  return out;
}

const seal_chip = (page: Page) => page.getByTestId('seal-state').innerText();
const status = (page: Page) => page.getByTestId('status-line').innerText();

const opened_sealed = (file: string) => opened_sealed_copy(suite, folder, file);

describe('a project of the previous release under ids outside NFC', () => {
  it.each(['written-by-its-commands.sorvelt', 'kept-by-its-page.sorvelt'])(
    '%s opens sealed with its ids and is saved as it was',
    async (file) => {
      const { path, page } = await opened_sealed(file);
      const stored = scenarios_of(path);
      for (const [id, { entry }] of stored) expect(entry).toBe(`scenarios/${id}.json`);
      // The tiles in the manifest's order, each under its scenario's name.
      const order: string[] = JSON.parse(zip_entries(readFileSync(path)).get('manifest.json')!.toString('utf8')).scenario_order;
      expect(await page.getByTestId('scenario-tile').getByTestId('scenario-name').allInnerTexts()).toEqual(
        order.map((id) => stored.get(id)!.name),
      );
      await screenshot(page, `previous-release-ids-${file.replace('.sorvelt', '')}`);
      await page.keyboard.press('Control+s');
      await expect.poll(() => status(page)).toBe(`Saved to ${path}`);
      expect(await page.getByTestId('renaming-question').count()).toBe(0);
      expect(plan_entries(path)).toEqual(plan_entries(join(folder, file)));
      await expect.poll(() => seal_chip(page)).toMatch(/^Sealed /);
    },
    120_000,
  );

  it('saves an edited scenario under its id in the composed form, and the others as they were', async () => {
    const file = 'written-by-its-commands.sorvelt';
    const { path, page } = await opened_sealed(file);
    const before = plan_entries(path);
    // The first scenario, under the id of an e and a combining accent.
    await page.getByTestId('scenario-name').first().click();
    await page.getByTestId('scenario-name-field').fill('Renamed');
    await page.keyboard.press('Enter');
    await page.keyboard.press('Control+s');
    await expect.poll(() => status(page)).toBe(`Saved to ${path}`);
    const after = plan_entries(path);
    const decomposed = 'e\u0301';
    expect(Object.keys(after)).not.toContain(`scenarios/${decomposed}.json`);
    const renamed = JSON.parse(after['scenarios/\u00e9.json']);
    expect([renamed.id, renamed.name]).toEqual([decomposed, 'Renamed']);
    for (const [entry, text] of Object.entries(before)) {
      if (entry !== `scenarios/${decomposed}.json`) expect(after[entry]).toBe(text);
    }
    await expect.poll(() => seal_chip(page)).toMatch(/^Changed since sealed /);

    // Opened again, the scenario is under its id, renamed.
    const again = await suite.open_file(file);
    await again.page.keyboard.press('Control+3');
    expect(await again.page.getByTestId('scenario-name').first().innerText()).toBe('Renamed');
    await again.page.getByTestId('scenario-name').first().click();
    await again.page.getByTestId('scenario-name-field').fill(stored_name(before, decomposed));
    await again.page.keyboard.press('Enter');
    // Named back, the plan is the sealed one again.
    await expect.poll(() => seal_chip(again.page)).toMatch(/^Sealed /);
  }, 120_000);

  it('recovered from the copy its autosave kept, is saved as it was', async () => {
    const recovery = join(suite.server().sandbox, 'recovery');
    mkdirSync(recovery, { recursive: true });
    for (const name of ['unsaved.sorvelt', 'unsaved.json']) copyFileSync(join(folder, 'recovery', name), join(recovery, name));
    const { page } = await suite.open({ viewport: { width: 1480, height: 1000 } });
    const answers = seal_answers(page);
    await page.getByTestId('recovery-prompt').waitFor();
    await page.getByRole('button', { name: 'Recover' }).click();
    await expect.poll(() => status(page)).toMatch(/^Recovered Untitled project as it was at /);
    await expect.poll(() => answers.length).toBeGreaterThan(0);
    expect(answers.map((a) => a.unchanged)).not.toContain(false);
    expect(answers.map((a) => a.intact)).not.toContain(false);
    await page.keyboard.press('Control+3');
    expect(await page.getByTestId('scenario-tile').count()).toBe(6);
    await answer_dialogs(suite.server(), ['recovered.sorvelt']);
    await page.keyboard.press('Control+s');
    const path = join(suite.server().sandbox, 'recovered.sorvelt');
    await expect.poll(() => status(page)).toBe(`Saved to ${path}`);
    expect(plan_entries(path)).toEqual(plan_entries(join(folder, 'recovery', 'unsaved.sorvelt')));
    await expect.poll(() => seal_chip(page)).toMatch(/^Sealed /);
  }, 120_000);
});

function stored_name(entries: Record<string, string>, id: string): string {
  return JSON.parse(entries[`scenarios/${id}.json`]).name;
}
