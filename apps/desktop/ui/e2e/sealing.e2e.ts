// The seal of a plan as a user meets it, in a real browser against the real
// program, its reports read back with pdftotext: a seal made while the save
// dialog is cancelled is said to be kept nowhere until the project is saved,
// and a project file whose manifest gives its seal another time than the
// sealed document holds shows the document's time and says the seal is
// damaged as it opens, on screen and in the report; the same instant in
// another form is no other time. A seal that the project's file cannot hold
// is refused in a dialog, as a file that does not open is, saying which
// limit binds and about how many scenarios would have to go, in English and
// in French.

import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { computed_payload } from './computed_projects';
import { answer_dialogs, browser_suite, keep_pages, screenshot } from './harness';

const suite = browser_suite();

const KEPT = 'kept unchanged as seals/1.json in the project file: anyone can recompute it.';
const KEPT_NOWHERE = 'No project file holds the sealed plan yet: the project has not been saved since it was sealed.';
const DAMAGED = 'the seal does not match the sealed document: its digest or its time was altered after sealing';

// The PDF report of the scenario on screen, written under name in the
// sandbox, as one line of text.
async function pdf_report(page: Page, name: string): Promise<string> {
  await page.getByTestId('report-open').click();
  const dialog = page.getByTestId('report-dialog');
  await dialog.waitFor();
  await dialog.getByRole('radio', { name: /^PDF/ }).click();
  await answer_dialogs(suite.server(), [name]);
  await page.getByTestId('report-generate').click();
  const status = page.getByTestId('status-line');
  await expect.poll(() => status.innerText()).toBe(`Report exported to ${join(suite.server().sandbox, name)}`);
  const pdf = join(suite.server().sandbox, name);
  keep_pages(pdf, name.replace('.pdf', ''));
  return execFileSync('pdftotext', ['-layout', pdf, '-']).toString().replace(/\s+/g, ' ');
}

const seal_chip = (page: Page) => page.getByTestId('seal-state').innerText();

describe('sealing', () => {
  it('says a seal is kept in the project file only once a save has written it there', async () => {
    const { page } = await suite.open();
    // A new user's untitled project: a method from the palette, calculated
    // as it opens.
    await page.keyboard.press('Control+k');
    await page.getByTestId('palette-field').fill('Two-sample mean, pooled variance');
    const first = page.getByTestId('palette').locator('[data-kind="method"]').first();
    await expect.poll(() => first.innerText()).toContain('Two-sample mean, pooled variance');
    await page.keyboard.press('Enter');
    await page.getByTestId('method-form').waitFor();
    await page.getByTestId('design-curve').waitFor();

    // Sealed, the save dialog closed without a choice.
    await page.keyboard.press('Control+3');
    await answer_dialogs(suite.server(), [null]);
    await page.getByRole('button', { name: 'Seal the plan' }).click();
    const status = page.getByTestId('status-line');
    await expect.poll(() => status.innerText()).toBe('save cancelled');
    await expect.poll(() => seal_chip(page)).toMatch(/^Sealed \d{4}-\d\d-\d\d at \d\d:\d\d UTC · [0-9a-f]{12}, not saved yet$/);
    expect(await page.getByTestId('project-state').innerText()).toBe('1 scenario · edited');
    await screenshot(page, 'sealed-not-saved');

    await page.getByTestId('project-scenarios').getByRole('button', { name: /Primary analysis/ }).click();
    await page.getByTestId('design-curve').waitFor();
    const unsaved = await pdf_report(page, 'sealed-not-saved.pdf');
    expect(unsaved).toContain(KEPT_NOWHERE);
    expect(unsaved).not.toContain(KEPT);

    // Saved: the file holds the seal, and the report says where.
    await answer_dialogs(suite.server(), ['sealed.sorvelt']);
    await page.keyboard.press('Control+s');
    await expect.poll(() => status.innerText()).toBe(`Saved to ${join(suite.server().sandbox, 'sealed.sorvelt')}`);
    await page.keyboard.press('Control+3');
    await expect.poll(() => seal_chip(page)).toMatch(/^Sealed \d{4}-\d\d-\d\d at \d\d:\d\d UTC · [0-9a-f]{12}$/);
    await page.getByTestId('project-scenarios').getByRole('button', { name: /Primary analysis/ }).click();
    await page.getByTestId('design-curve').waitFor();
    const saved = await pdf_report(page, 'sealed-saved.pdf');
    expect(saved).toContain(KEPT);
    expect(saved).not.toContain(KEPT_NOWHERE);
  }, 180_000);

  it('shows the time the sealed document holds and calls a seal given another time damaged', async () => {
    const server = suite.server();
    const payload = await computed_payload(server);
    const sealed = await server.command('seal_project', { payload });
    expect(sealed.status, sealed.text).toBe(200);
    const seal = JSON.parse(sealed.text) as { digest: string; sealed_at: string; document: string };
    // What the status line says as the file opens.
    const OPENED = 'Opened Trial';
    const OPENED_DAMAGED = 'Opened Trial. Its seal is damaged: the sealed document does not match its seal.';
    // The same instant as another writer may keep it: an hour ahead with
    // its offset.
    const an_hour_ahead = new Date(Date.parse(seal.sealed_at) + 3_600_000).toISOString().slice(0, 19) + '+01:00';
    const whole = /^Sealed .* · [0-9a-f]{12}$/;
    const cases = [
      { what: 'as sealed', kept: seal.sealed_at, chip: whole, state: 'the plan has not changed', opened: OPENED },
      { what: 'the same instant with an offset', kept: an_hour_ahead, chip: whole, state: 'the plan has not changed', opened: OPENED },
      { what: 'an earlier time in the manifest', kept: '2001-01-01T00:00:00Z', chip: /^Seal damaged/, state: DAMAGED, opened: OPENED_DAMAGED },
      { what: 'markup in the manifest', kept: '<script>alert(1)</script>', chip: /^Seal damaged/, state: DAMAGED, opened: OPENED_DAMAGED },
    ];
    for (const [index, c] of cases.entries()) {
      const file = `retimed-${index}.sorvelt`;
      const written = await server.command('save_project_to', {
        payload: { ...payload, seals: [{ ...seal, sealed_at: c.kept }] },
        path: file,
      });
      expect(written.status, written.text).toBe(200);
      const { page, context } = await suite.open_file(file);
      const status = page.getByTestId('status-line').getByRole('status');
      await expect.poll(() => status.innerText(), { message: c.what }).toBe(c.opened);
      await page.getByTestId('design-curve').waitFor();
      await page.keyboard.press('Control+3');
      await expect.poll(() => seal_chip(page), { message: c.what }).toMatch(c.chip);
      // A seal that holds adds nothing to what the opening said (unless the
      // line has cleared since, after its ten seconds).
      const still = (await status.count()) > 0 ? await status.innerText() : null;
      expect([c.opened, null], c.what).toContain(still);
      await screenshot(page, `seal-${index}`);
      await page.getByTestId('project-scenarios').getByRole('button', { name: /Primary analysis/ }).click();
      await page.getByTestId('design-curve').waitFor();
      const text = await pdf_report(page, `retimed-${index}.pdf`);
      expect(text, c.what).toContain(`Sealed (UTC) ${seal.sealed_at} `);
      expect(text, c.what).toContain(c.state);
      expect(text, c.what).not.toContain('2001-01-01');
      expect(text, c.what).not.toContain('<script>');
      expect(text.includes(KEPT), c.what).toBe(c.chip === whole);
      if (index < cases.length - 1) await context.close();
    }
  }, 240_000);

  it('refuses in a dialog a seal the file cannot hold, saying about how many scenarios would have to go', async () => {
    const server = suite.server();
    // Two hundred copies of one calculated scenario, sealed until the file
    // holds no more: its million JSON values bind.
    const computed = await computed_payload(server);
    const first = computed.scenarios[0];
    const payload = {
      ...computed,
      name: 'At the budget',
      notes: 'Each copy is a variant of the primary analysis.',
      scenarios: Array.from({ length: 200 }, (_, i) => ({ ...first, id: `s${i + 1}`, name: `Variant ${i + 1}`, is_primary: i === 0 })),
    };
    for (;;) {
      const sealed = await server.command('seal_project', { payload });
      if (sealed.status !== 200) break;
      payload.seals.push(JSON.parse(sealed.text));
    }
    const file = 'at-the-budget.sorvelt';
    const written = await server.command('save_project_to', { payload, path: file });
    expect(written.status, written.text).toBe(200);
    const bytes = readFileSync(join(server.sandbox, file));
    // What removing scenarios off the end does, as the shell answers it.
    const seals_without = async (k: number) =>
      (await server.command('seal_project', { payload: { ...payload, scenarios: payload.scenarios.slice(0, 200 - k) } })).status;

    const cases = [
      {
        locale: 'en-GB',
        title: 'The plan was not sealed',
        reason: /^With one more seal, the project takes more than 1000000 JSON values in all, the most a project file holds; each seal keeps a copy of every scenario and the seals made stay in the file, so to seal again remove about (\d+) of its 200 scenarios, each of which takes some \d+ values in its own entry and as many in the new seal; the notes and the name are one value each, however long\.$/,
        unchanged: 'Nothing was changed: no seal was added to at-the-budget.',
        button: 'Seal again',
      },
      {
        locale: 'fr-FR',
        title: 'Le plan n’a pas été scellé',
        reason: /^Avec un scellé de plus, le projet dépasse 1\u202F000\u202F000 valeurs JSON au total, le maximum qu’un fichier de projet peut contenir\u202F; chaque scellé conserve une copie de tous les scénarios et les scellés déjà établis restent dans le fichier\u202F: pour sceller à nouveau, retirez environ (\d+) des 200 scénarios, dont chacun compte quelque \d+ valeurs dans sa propre entrée et autant dans le nouveau scellé\u202F; les notes et le nom ne comptent que pour une valeur chacun, quelle que soit leur longueur\.$/,
        unchanged: 'Rien n’a été modifié\u202F: aucun sceau n’a été ajouté à at-the-budget.',
        button: 'Sceller à nouveau',
      },
    ];
    for (const c of cases) {
      const { page } = await suite.open_file(file, { locale: c.locale });
      await page.keyboard.press('Control+3');
      const chip = page.getByTestId('seal-state');
      await expect.poll(() => chip.innerText(), { message: c.locale }).toMatch(/^(Sealed|Scellé) /);
      const sealed = await chip.innerText();
      const status = page.getByTestId('status-line');
      await page.getByRole('button', { name: c.button }).click();
      const dialog = page.getByTestId('unsealed-plan');
      await dialog.waitFor();
      // Shown once it has come in.
      await dialog.evaluate((shown) => Promise.all(shown.getAnimations({ subtree: true }).map((a) => a.finished)));
      await screenshot(page, `seal-refused-${c.locale}`);
      expect(await dialog.getByRole('heading').innerText()).toBe(c.title);
      const reason = await page.getByTestId('unsealed-reason').innerText();
      const count = Number(reason.match(c.reason)?.[1]);
      expect(count, reason).toBeGreaterThan(0);
      expect(await dialog.innerText()).toContain(c.unchanged);
      // The refusal is the dialog's alone.
      expect(await status.innerText()).not.toMatch(/not sealed|pas été scellé/);
      await page.keyboard.press('Escape');
      await dialog.waitFor({ state: 'detached' });
      expect(await chip.innerText()).toBe(sealed);
      expect(readFileSync(join(server.sandbox, file)).equals(bytes)).toBe(true);
      // The count said makes room, one fewer does not.
      expect(await seals_without(count), c.locale).toBe(200);
      expect(await seals_without(count - 1), c.locale).toBe(422);
    }
  }, 300_000);
});
