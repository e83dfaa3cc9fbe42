// A project file that does not open, as a user meets it in a real browser
// against the real program: a bundle cut short, one with bytes flipped, and
// a file that is no bundle at all each put up a dialog that names the file,
// says it is damaged or incomplete and that nothing was changed, in English
// and in French; the project on screen stays as it was. Its details call the
// file malformed, and one that is no archive at all no project bundle, never
// a failure of reading or writing.

import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { computed_project } from './computed_projects';
import { answer_dialogs, browser_suite, screenshot } from './harness';

const suite = browser_suite();

describe('a damaged project file', () => {
  it('is named in a dialog that says it is damaged and that nothing was changed', async () => {
    const server = suite.server();
    await computed_project(server, 'trial.sorvelt');
    const whole = readFileSync(join(server.sandbox, 'trial.sorvelt'));
    // Forty bytes flipped inside the compressed entries, and the file cut in half.
    const flipped = Buffer.from(whole);
    const from = Math.floor(whole.length / 3);
    for (let at = from; at < from + 40; at++) flipped[at] ^= 0xff;
    const files: [string, Buffer][] = [
      ['cut short.sorvelt', whole.subarray(0, Math.floor(whole.length / 2))],
      ['flipped.sorvelt', flipped],
      ['notes.sorvelt', Buffer.from('Meeting notes, not a project.')],
    ];
    for (const [name, bytes] of files) writeFileSync(join(server.sandbox, name), bytes);

    const cases = [
      {
        locale: 'en-GB',
        open: /^Open…/,
        title: (file: string) => `${file} was not opened`,
        damaged: 'The file is damaged or incomplete: it does not hold a whole project as Ulvarn saves one.',
        unchanged: 'Nothing was changed: trial is still open, as it was.',
        detail: 'Details: project file is malformed: ',
        no_bundle: 'the file is not a project bundle: it is cut short, altered or another kind of file',
      },
      {
        locale: 'fr-FR',
        open: /^Ouvrir…/,
        title: (file: string) => `${file} n’a pas été ouvert`,
        damaged: 'Le fichier est endommagé ou incomplet\u202f: il ne contient pas un projet entier tel qu’Ulvarn l’enregistre.',
        unchanged: 'Rien n’a été modifié\u202f: trial reste ouvert tel qu’il était.',
        detail: 'Détails\u202f: le fichier de projet est mal formé\u202f: ',
        no_bundle: 'le fichier n’est pas un fichier de projet\u202f: il est tronqué, altéré ou d’un autre type',
      },
    ];
    for (const c of cases) {
      const { page, context } = await suite.open_file('trial.sorvelt', { locale: c.locale });
      await page.getByTestId('design-curve').waitFor();
      const state = await page.getByTestId('project-state').innerText();
      const scenarios = await page.getByTestId('project-scenarios').innerText();
      for (const [name] of files) {
        await answer_dialogs(server, [name]);
        await page.getByTestId('project-menu').click();
        await page.getByRole('menuitem', { name: c.open }).click();
        const dialog = page.getByTestId('unopened-project');
        await dialog.waitFor();
        expect(await dialog.getByRole('heading').innerText()).toBe(c.title(name));
        const text = await dialog.innerText();
        expect(text, name).toContain(c.damaged);
        expect(text, name).toContain(c.unchanged);
        const detail = await page.getByTestId('unopened-detail').innerText();
        expect(detail.startsWith(c.detail), `${name}: ${detail}`).toBe(true);
        expect(detail.includes(c.no_bundle), `${name}: ${detail}`).toBe(name !== 'flipped.sorvelt');
        await screenshot(page, `unopened-${c.locale}-${name.replace(/ /g, '-')}`);
        await page.keyboard.press('Escape');
        await dialog.waitFor({ state: 'detached' });
        expect(await page.getByTestId('project-name').inputValue()).toBe('trial');
        expect(await page.getByTestId('project-state').innerText()).toBe(state);
        expect(await page.getByTestId('project-scenarios').innerText()).toBe(scenarios);
      }
      if (c !== cases.at(-1)) await context.close();
    }
  }, 120_000);
});
