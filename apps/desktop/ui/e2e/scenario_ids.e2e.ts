// Project files from another writer whose scenario ids no project file can
// hold (a folder separator, two points, nothing, a backslash, NUL, a C1
// control), in a real browser
// against the real program: each opens with its seal as sealed, is saved
// under fresh ids (the page asking first, since the seal froze the old
// ones, and saying what it renamed), and opens again with every scenario,
// its order, its answer and the seal's state as the save left them. The
// project's notes, which the seal covers, are shown beside the scenarios.
// A file in which two scenarios share one id, which no save could write,
// does not open, and says which id and which entries.

import { createHash } from 'node:crypto';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { zip_bytes } from './bundle_file';
import { computed_payload, computed_project } from './computed_projects';
import { answer_dialogs, browser_suite, screenshot } from './harness';

const suite = browser_suite();

const NOTES = 'Agreed with the steering committee on 2021-04-30.\nSecond line of the notes.';

// The bundle of the computed project with the scenarios under ids, sealed
// when asked, as another program writes it: each scenario's entry named by
// its position, the manifest listing the ids in order. The program seals
// only a project it can save, so the seal is made under ids it can, and the
// ids are then written into the sealed document, digested again, as the
// other program would have sealed them: JSON writes a string as the
// canonical form does.
async function write_bundle(file: string, ids: string[], sealed: boolean) {
  const server = suite.server();
  const payload = await computed_payload(server);
  const scenarios = payload.scenarios.map((s, i) => ({ ...s, id: ids[i] }));
  let seals: { digest: string; sealed_at: string; document: string }[] = [];
  if (sealed) {
    const stand_ins = scenarios.map((s, i) => ({ ...s, id: `stand-in-${i}` }));
    const answer = await server.command('seal_project', {
      payload: { ...payload, scenarios: stand_ins, notes: NOTES },
    });
    expect(answer.status, answer.text).toBe(200);
    const seal = JSON.parse(answer.text);
    const document = ids.reduce(
      (text: string, id, i) => text.replace(`"id":"stand-in-${i}"`, `"id":${JSON.stringify(id)}`),
      seal.document,
    );
    seals = [{ ...seal, document, digest: createHash('sha256').update(document, 'utf8').digest('hex') }];
  }
  const manifest = {
    schema_version: 9,
    app_version: '2.0.1',
    name: 'Trial',
    notes: NOTES,
    created: '2021-05-01T08:00:00+00:00',
    modified: '2021-05-01T08:00:00+00:00',
    scenario_order: ids,
    seals: seals.map((s, i) => ({ file: `seals/${i + 1}.json`, digest: s.digest, sealed_at: s.sealed_at })),
  };
  const entries: [string, string][] = [
    ['manifest.json', JSON.stringify(manifest, null, 2)],
    ...scenarios.map((s, i): [string, string] => [`scenarios/${i + 1}.json`, JSON.stringify(s, null, 2)]),
    ...seals.map((s, i): [string, string] => [`seals/${i + 1}.json`, s.document]),
  ];
  writeFileSync(join(server.sandbox, file), zip_bytes(entries));
}

// What the scenarios view shows: each tile's name and answer, in order, the
// seal's chip and the notes.
async function shown(page: Page) {
  await page.keyboard.press('Control+3');
  const tiles = page.getByTestId('scenario-tile');
  await expect.poll(() => tiles.count()).toBe(2);
  await expect.poll(() => page.getByTestId('scenario-answer').count()).toBe(2);
  const names = await page.getByTestId('scenario-name').allInnerTexts();
  const answers = await page.getByTestId('scenario-answer').allInnerTexts();
  const notes = await page.getByTestId('project-notes-text').innerText();
  return { names, answers, notes };
}

const seal_chip = (page: Page) => page.getByTestId('seal-state').innerText();

describe('scenario ids that no project file can hold', () => {
  const cases = [
    { what: 'a folder separator', ids: ['a/b', 'scenario-2'] },
    { what: 'two points', ids: ['..', 'scenario-2'] },
    { what: 'nothing', ids: ['', 'scenario-2'] },
    { what: 'a backslash', ids: ['a\\b', 'scenario-2'] },
    { what: 'NUL', ids: ['a\u0000b', 'scenario-2'] },
    { what: 'a C1 control, CSI', ids: ['a\u009b31m', 'scenario-2'] },
  ];

  it('open as sealed, save under fresh ids once the user agrees, and open again as saved', async () => {
    for (const [index, c] of cases.entries()) {
      const file = `theirs-${index}.sorvelt`;
      await write_bundle(file, c.ids, true);
      const { page, context, errors } = await suite.open_file(file);
      const status = () => page.getByTestId('status-line').innerText();
      const before = await shown(page);
      expect(before.names, c.what).toEqual(['Primary analysis', 'Smaller difference']);
      expect(before.notes, c.what).toBe(NOTES);
      await expect.poll(() => seal_chip(page), { message: c.what }).toMatch(/^Sealed .* · [0-9a-f]{12}$/);
      if (index === 0) await screenshot(page, 'scenario-ids-opened');

      // Saved where it was opened from: the seal froze an id that changes,
      // so the page asks; declined, nothing is written.
      await page.keyboard.press('Control+s');
      const question = page.getByTestId('renaming-question');
      await question.waitFor();
      if (index === 0) await screenshot(page, 'scenario-ids-question');
      await question.getByRole('button', { name: 'Cancel' }).click();
      await expect.poll(status).toBe('save cancelled');
      await page.keyboard.press('Control+s');
      await question.waitFor();
      await page.getByTestId('renaming-save').click();
      const path = join(suite.server().sandbox, file);
      const renamed = 'Primary analysis: “';
      await expect
        .poll(status, { message: c.what })
        .toContain(`Saved to ${path}. Scenario ids that a project file cannot hold were given new ones: ${renamed}`);
      expect(await status(), c.what).toContain('” becomes “scenario-1”.');
      expect(await page.getByTestId('project-state').innerText(), c.what).toBe('2 scenarios · saved');
      // The plan now differs from the sealed one by the ids alone.
      await expect.poll(() => seal_chip(page), { message: c.what }).toMatch(/^Changed since sealed /);
      expect(errors, c.what).toEqual([]);
      await context.close();

      const again = await suite.open_file(file);
      expect(await shown(again.page), c.what).toEqual(before);
      await expect.poll(() => seal_chip(again.page), { message: c.what }).toMatch(/^Changed since sealed /);
      expect(await again.page.getByTestId('project-state').innerText(), c.what).toBe('2 scenarios · saved');
      expect(again.errors, c.what).toEqual([]);
      await again.context.close();
    }
  }, 300_000);

  it('keep an id in another Unicode form, as the seal froze it, and save it without asking', async () => {
    await write_bundle('decomposed.sorvelt', ['e\u0301', 'scenario-2'], true);
    const { page } = await suite.open_file('decomposed.sorvelt');
    const before = await shown(page);
    await expect.poll(() => seal_chip(page)).toMatch(/^Sealed .* · [0-9a-f]{12}$/);
    await page.keyboard.press('Control+s');
    const path = join(suite.server().sandbox, 'decomposed.sorvelt');
    await expect.poll(() => page.getByTestId('status-line').innerText()).toBe(`Saved to ${path}`);
    expect(await page.getByTestId('renaming-question').count()).toBe(0);
    await expect.poll(() => seal_chip(page)).toMatch(/^Sealed /);
    const again = await suite.open_file('decomposed.sorvelt');
    expect(await shown(again.page)).toEqual(before);
    await expect.poll(() => seal_chip(again.page)).toMatch(/^Sealed /);
  }, 120_000);

  it('save without asking when no seal froze them, and say what was renamed', async () => {
    await write_bundle('unsealed.sorvelt', ['a/b', 'scenario-2'], false);
    const { page } = await suite.open_file('unsealed.sorvelt');
    const before = await shown(page);
    await page.keyboard.press('Control+s');
    const path = join(suite.server().sandbox, 'unsealed.sorvelt');
    await expect
      .poll(() => page.getByTestId('status-line').innerText())
      .toBe(
        `Saved to ${path}. Scenario ids that a project file cannot hold were given new ones: ` +
          'Primary analysis: “a/b” becomes “scenario-1”.',
      );
    expect(await page.getByTestId('renaming-question').count()).toBe(0);
    const again = await suite.open_file('unsealed.sorvelt');
    expect(await shown(again.page)).toEqual(before);
  }, 120_000);

  it('two scenarios of one id do not open, and the dialog names the id and both entries', async () => {
    const server = suite.server();
    await computed_project(server, 'trial.sorvelt');
    await write_bundle('one id twice.sorvelt', ['p', 'p'], true);
    const cases = [
      {
        locale: 'en-GB',
        open: /^Open…/,
        detail:
          'Details: project file is malformed: entries `scenarios/1.json` and `scenarios/2.json` both hold ' +
          "scenario `p`, and a scenario's id names the one entry a save writes it to",
      },
      {
        locale: 'fr-FR',
        open: /^Ouvrir…/,
        detail:
          'Détails\u202f: le fichier de projet est mal formé\u202f: les entrées `scenarios/1.json` et ' +
          '`scenarios/2.json` contiennent toutes deux le scénario `p`, alors que l’identifiant d’un scénario ' +
          'désigne l’unique entrée où l’enregistrement l’écrit',
      },
    ];
    for (const c of cases) {
      const { page, context, errors } = await suite.open_file('trial.sorvelt', { locale: c.locale });
      await page.getByTestId('design-curve').waitFor();
      const scenarios = await page.getByTestId('project-scenarios').innerText();
      await answer_dialogs(server, ['one id twice.sorvelt']);
      await page.getByTestId('project-menu').click();
      await page.getByRole('menuitem', { name: c.open }).click();
      await page.getByTestId('unopened-project').waitFor();
      expect(await page.getByTestId('unopened-detail').innerText()).toBe(c.detail);
      await screenshot(page, `scenario-ids-one-id-twice-${c.locale}`);
      await page.keyboard.press('Escape');
      expect(await page.getByTestId('project-name').inputValue()).toBe('trial');
      expect(await page.getByTestId('project-scenarios').innerText()).toBe(scenarios);
      expect(errors).toEqual([]);
      await context.close();
    }
  }, 120_000);
});
