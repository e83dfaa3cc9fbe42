// Sealed projects that the previous release wrote through its own page
// (every default stored, the values of variants and options not in use,
// units beside values), opened in a real browser against the real program:
// each opens with its seal holding, on the status line and on the chip, and
// every check of the seal answers that the plan is unchanged; Ctrl+S
// without an edit writes each scenario and seal entry back byte for byte;
// opened again, the seal still holds. Only a scenario the user edits is
// written anew, and the values it holds for a variant left stay in it; an
// edit taken back leaves the scenario as sealed where the engine answers as
// the file holds. A page in another language shows the default names of
// the scenarios in its own and keeps the file's; a switch of language shows
// every answer in the new language, and so does opening them in a French
// page, while each scenario still stores the result its file holds. An
// answer that this release gives with other numbers is shown as stored in
// every language, and the page says that this release calculates it
// otherwise (on its sheet, its status and its tile); one it refuses, that
// it refuses it and, on the sheet and the tile, why, in the words of
// the refusal, and a report in either language gives it as the sheet
// shows it; the figures of its tile are in the page's words. Rows in other roles, or without a value, are no other numbers.
// A simulated answer is asked for again as any calculation is, its status
// saying so, with its progress and Cancel.

import { execFileSync } from 'node:child_process';
import { copyFileSync, readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Page, Route } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { plan_entries } from './bundle_file';
import { computed_payload } from './computed_projects';
import { type PageOptions, answer_dialogs, browser_suite, posted_until, screenshot, seal_answers } from './harness';
import { word_as_laid_out } from './word_files';

const suite = browser_suite();

const folder = join(__dirname, '../../project/tests/data/previous_release');
const files = readdirSync(folder)
  .filter((name) => name.endsWith('.sorvelt'))
  .sort();

// The files whose answers this release gives with other numbers: a value
// the design does not read no longer has its row (the correlation of
// subjects' effects, under a parallel design), and a detectable slope is
// worked out from each slope the search tries (sealed at 0.282941, now
// 0.304388).
const OTHERWISE = ['between-subject-variance.sorvelt', 'regression-slope-detectable.sorvelt'];
// Powers simulated with a seed (on the sheet) and without one (the other
// scenario), which this release draws again with the same numbers.
const SIMULATED = 'logrank-simulated-power.sorvelt';
// A kappa detectable at a target power equal to the level, which this
// release refuses (the primary), beside a copy at 80% that it answers alike.
const REFUSED = 'kappa-detectable-at-the-level.sorvelt';
// The others, which this release answers with the same numbers and whose
// every answer is asked for again in French as the file opens: among them
// a survey's mean whose file lists the population correction without a
// value, and a Welch test and a pooled one whose defaults the file has as
// defaults taken, which the page asks for as entered.
const alike = files.filter((file) => !OTHERWISE.includes(file) && file !== SIMULATED && file !== REFUSED);

// What the page says, in English and in French: the project menu's item
// that opens a file, the status once one has opened, the seal's chip.
const SAYS = {
  en: { open: /^Open…/, opened: (name: string) => `Opened ${name}`, sealed: /^Sealed .* · [0-9a-f]{12}$/ },
  fr: {
    open: /^Ouvrir…/,
    opened: (name: string) => `Projet «\u202F${name}\u202F» ouvert`,
    sealed: /^Scellé le .* · [0-9a-f]{12}$/,
  },
} as const;
type Language = keyof typeof SAYS;

// Opens the project file through the project menu, as a user does.
async function open_through_menu(page: Page, file: string, language: Language = 'en'): Promise<void> {
  await answer_dialogs(suite.server(), [file]);
  await page.getByTestId('project-menu').click();
  await page.getByRole('menuitem', { name: SAYS[language].open }).click();
}

// The project has opened with its seal holding, and nothing it does while
// its schema fills the form in says otherwise.
async function opened_sealed(page: Page, answers: { unchanged: boolean }[], name: string, language: Language = 'en'): Promise<void> {
  const status = page.getByTestId('status-line');
  await expect.poll(() => status.innerText()).toBe(SAYS[language].opened(name));
  await page.getByTestId('method-form').waitFor();
  await expect.poll(() => answers.length).toBeGreaterThan(0);
  await posted_until(page, 1000);
  expect(answers.map((a) => a.unchanged)).not.toContain(false);
  expect(await status.innerText()).toBe(SAYS[language].opened(name));
  await page.keyboard.press('Control+3');
  await expect.poll(() => page.getByTestId('seal-state').innerText()).toMatch(SAYS[language].sealed);
}

// A copy of the project file opened in a fresh page (in French for a
// French browser), once it shows sealed.
async function opened_copy(file: string, language: Language = 'en', options: PageOptions = {}) {
  const path = join(suite.server().sandbox, file);
  copyFileSync(join(folder, file), path);
  const { page, sent } = await suite.open({ ...options, ...(language === 'fr' ? { locale: 'fr-FR' } : {}) });
  const answers = seal_answers(page);
  // The previous release's page named the project after its file.
  const name = file.replace('.sorvelt', '');
  await open_through_menu(page, file, language);
  await opened_sealed(page, answers, name, language);
  // Opened again, once it shows sealed again.
  const reopened = async () => {
    answers.length = 0;
    await open_through_menu(page, file, language);
    await opened_sealed(page, answers, name, language);
  };
  return { path, page, sent, answers, name, reopened };
}

// The sheet's texts that the engine writes, in the language on screen.
async function sheet_texts(page: Page): Promise<string> {
  const figures = await page.getByTestId('result-figure').allInnerTexts();
  return [...figures, await page.getByTestId('result-justification').innerText()].join('\n');
}

// The texts of every scenario's tile on the Scenarios view.
function tile_texts(page: Page): Promise<string> {
  return page
    .getByTestId('scenario-tile')
    .allInnerTexts()
    .then((texts) => texts.join('\n'));
}

// English words the engine writes on the sheet and the tiles.
const ENGLISH = /\b(achieved|power|target|pooled|participants per|per arm)\b/i;

// The file a copy at path was made of.
const file_of = (path: string) => path.split('/').at(-1)!;

// The stored result of the primary scenario, as the file holds it.
const stored_primary = (path: string) => JSON.parse(plan_entries(path)['scenarios/primary.json']).result;

// Nothing on the sheet or the tiles says that an answer is shown as
// stored, once the Scenarios view has shown them; back to the primary.
async function not_shown_as_stored(page: Page): Promise<void> {
  expect(await page.getByTestId('answered-otherwise').count()).toBe(0);
  await page.keyboard.press('Control+3');
  await page.getByTestId('scenario-tile').first().waitFor();
  expect(await page.getByTestId('scenario-answered-otherwise').count()).toBe(0);
  await page.getByTestId('project-scenarios').getByRole('button', { name: /Primary analysis|Analyse principale/ }).click();
}

// Ctrl+S, once the status line says where (`saved` "Saved to"): every
// scenario and seal entry is as the project file was.
async function saved_unchanged(page: Page, file: string, path: string, saved = 'Saved to'): Promise<void> {
  await page.keyboard.press('Control+s');
  await expect.poll(() => page.getByTestId('status-line').innerText()).toBe(`${saved} ${path}`);
  expect(plan_entries(path)).toEqual(plan_entries(join(folder, file)));
}

describe('a sealed project of the previous release', () => {
  it.each(files)('%s opens sealed, is saved without an edit byte for byte and opens sealed again', async (file) => {
    const { path, page, sent, name, reopened } = await opened_copy(file);
    // The results the file holds stand: nothing is calculated again.
    expect(sent('compute')).toHaveLength(0);
    await screenshot(page, `previous-release-${name}`);
    await saved_unchanged(page, file, path);
    await reopened();
  });

  // Switches the language in Settings and goes back to the scenario's
  // calculation.
  async function switched_to(page: Page, language: 'Français' | 'English', primary: RegExp): Promise<void> {
    await page.getByTestId('sidebar').getByRole('button', { name: /^(Settings|Réglages)$/ }).click();
    await page.getByRole('radio', { name: language, exact: true }).click();
    await page.getByTestId('project-scenarios').getByRole('button', { name: primary }).click();
  }

  it.each(alike)('%s keeps its seal and every entry through a switch of language and back', async (file) => {
    const { path, page, sent, answers, name, reopened } = await opened_copy(file);
    await page.getByTestId('project-scenarios').getByRole('button', { name: /Primary analysis/ }).click();
    const english = await sheet_texts(page);
    const scenarios = Object.keys(plan_entries(path)).filter((entry) => entry.startsWith('scenarios/')).length;

    answers.length = 0;
    await switched_to(page, 'Français', /Analyse principale/);
    // The answer on the sheet and every other scenario's, asked for again.
    await expect.poll(() => sent('compute').length).toBe(1);
    if (scenarios > 1) await expect.poll(() => sent('run_scenarios').length).toBe(1);
    // The page's own words change at the switch, the engine's rows and
    // sentence when the answer asked for again arrives.
    await expect.poll(() => sheet_texts(page)).not.toBe(english);
    await expect.poll(() => sheet_texts(page)).not.toMatch(/\b(power|target|participants per)\b/i);
    await posted_until(page, 1000);
    await not_shown_as_stored(page);
    await page.keyboard.press('Control+3');
    await expect.poll(() => page.getByTestId('seal-state').innerText()).toMatch(/^Scellé le .* · [0-9a-f]{12}$/);
    expect(answers.length).toBeGreaterThan(0);
    expect(answers.map((a) => a.unchanged)).not.toContain(false);
    await screenshot(page, `previous-release-${name}-in-french`);
    await saved_unchanged(page, file, path, 'Enregistré dans');

    // And back: the sheet reads as it did, the file as it was.
    await switched_to(page, 'English', /Primary analysis/);
    await expect.poll(() => sheet_texts(page)).toBe(english);
    await posted_until(page, 1000);
    await saved_unchanged(page, file, path);
    await reopened();
  });

  it.each(alike)('%s opens in a French page with every answer in French, keeps its seal and is saved byte for byte', async (file) => {
    const { path, page, sent, answers, name, reopened } = await opened_copy(file, 'fr');
    const scenarios = Object.keys(plan_entries(path)).filter((entry) => entry.startsWith('scenarios/')).length;
    // The answer on the sheet and every other scenario's, written in
    // English, asked for again in French.
    await expect.poll(() => sent('compute').length).toBe(1);
    expect(sent('run_scenarios')).toHaveLength(scenarios > 1 ? 1 : 0);
    await expect.poll(() => tile_texts(page)).not.toMatch(ENGLISH);
    // No number written with a decimal point either.
    expect(await tile_texts(page)).not.toMatch(/\d\.\d/);
    await screenshot(page, `previous-release-${name}-opened-in-french-tiles`);
    await page.getByTestId('project-scenarios').getByRole('button', { name: /Analyse principale/ }).click();
    await expect.poll(() => page.getByTestId('result-justification').innerText()).not.toBe(stored_primary(path).justification);
    await expect.poll(() => sheet_texts(page)).not.toMatch(ENGLISH);
    await screenshot(page, `previous-release-${name}-opened-in-french`);
    await posted_until(page, 1000);
    await not_shown_as_stored(page);
    expect(answers.map((a) => a.unchanged)).not.toContain(false);
    await saved_unchanged(page, file, path, 'Enregistré dans');
    await reopened();
  });

  it('keeps its English default names in a French page, which shows them in French', async () => {
    const server = suite.server();
    const file = 'pooled-two-scenarios.sorvelt';
    const path = join(server.sandbox, file);
    copyFileSync(join(folder, file), path);
    const { page } = await suite.open({ locale: 'fr-FR' });
    const answers = seal_answers(page);
    await answer_dialogs(server, [file]);
    await page.getByTestId('project-menu').click();
    await page.getByRole('menuitem', { name: /^Ouvrir…/ }).click();
    await expect.poll(() => page.getByTestId('status-line').innerText()).toBe('Projet «\u202Fpooled-two-scenarios\u202F» ouvert');
    expect(await page.getByTestId('project-scenarios').innerText()).toContain('Analyse principale');
    await posted_until(page, 1000);
    expect(answers.length).toBeGreaterThan(0);
    expect(answers.map((a) => a.unchanged)).not.toContain(false);
    await page.keyboard.press('Control+3');
    await expect.poll(() => page.getByTestId('seal-state').innerText()).toMatch(/^Scellé le /);
    await page.keyboard.press('Control+s');
    await expect.poll(() => page.getByTestId('status-line').innerText()).toBe(`Enregistré dans ${path}`);
    expect(plan_entries(path)).toEqual(plan_entries(join(folder, file)));
  });

  it('rewrites only the scenario edited, and keeps what it holds for the variant left', async () => {
    const server = suite.server();
    const file = 'one-way-anova-variant-left.sorvelt';
    const path = join(server.sandbox, file);
    copyFileSync(join(folder, file), path);
    const held = JSON.parse(plan_entries(path)['scenarios/primary.json']);
    expect(held.request.values.values.effect_f).toEqual({ kind: 'real', value: 0.9 });
    const { page } = await suite.open();
    await open_through_menu(page, file);
    const field = page.locator('[data-field="sd_of_means"] input');
    await field.fill('0.6');
    await page.keyboard.press('Control+3');
    await expect.poll(() => page.getByTestId('seal-state').innerText()).toMatch(/^Changed since sealed/);
    await page.keyboard.press('Control+s');
    await expect.poll(() => page.getByTestId('status-line').innerText()).toBe(`Saved to ${path}`);
    const stored = JSON.parse(plan_entries(path)['scenarios/primary.json']);
    expect(stored.request.values.values).toMatchObject({
      sd_of_means: { kind: 'real', value: 0.6 },
      effect_f: { kind: 'real', value: 0.9 },
    });
    expect(stored.request.values.variants).toEqual({ effect: 'sd_of_means' });

    // Opened again, the variant left shows the value typed for it.
    await open_through_menu(page, file);
    await expect
      .poll(() => page.getByTestId('status-line').innerText())
      .toBe('Opened one-way-anova-variant-left. Its plan has changed since it was sealed.');
    await page.getByLabel('Effect size expressed as').selectOption('standardised');
    await expect.poll(() => page.locator('[data-field="effect_f"] input').inputValue()).toBe('0.9');
  });

  it('is sealed again once an edit is taken back, when the engine answers as the file holds', async () => {
    // A project this release sealed: its results are this engine's own.
    const server = suite.server();
    const payload = await computed_payload(server);
    const sealed = await server.command('seal_project', { payload });
    expect(sealed.status, sealed.text).toBe(200);
    const file = 'sealed-here.sorvelt';
    const path = join(server.sandbox, file);
    const written = await server.command('save_project_to', { payload: { ...payload, seals: [JSON.parse(sealed.text)] }, path: file });
    expect(written.status, written.text).toBe(200);
    const before = plan_entries(path);
    const { page } = await suite.open();
    await open_through_menu(page, file);
    const field = page.locator('[data-field="difference"] input');
    await field.fill('6');
    await expect.poll(() => page.getByTestId('result-headline').innerText()).toBe('45');
    await page.keyboard.press('Control+3');
    await expect.poll(() => page.getByTestId('seal-state').innerText()).toMatch(/^Changed since sealed/);
    await page.getByTestId('project-scenarios').getByRole('button', { name: /Primary analysis/ }).click();
    await field.fill('5');
    await expect.poll(() => page.getByTestId('result-headline').innerText()).toBe('64');
    await page.keyboard.press('Control+3');
    await expect.poll(() => page.getByTestId('seal-state').innerText()).toMatch(/^Sealed /);
    await page.keyboard.press('Control+s');
    await expect.poll(() => page.getByTestId('status-line').innerText()).toBe(`Saved to ${path}`);
    expect(plan_entries(path)).toEqual(before);
  });

  it('keeps a scenario not edited byte for byte beside one that is', async () => {
    const server = suite.server();
    const file = 'pooled-two-scenarios.sorvelt';
    const path = join(server.sandbox, file);
    copyFileSync(join(folder, file), path);
    const before = plan_entries(path);
    const { page } = await suite.open();
    await open_through_menu(page, file);
    await page.locator('[data-field="sd"] input').fill('12');
    await page.keyboard.press('Control+s');
    await expect.poll(() => page.getByTestId('status-line').innerText()).toBe(`Saved to ${path}`);
    const after = plan_entries(path);
    const names = Object.keys(before).filter((name) => name.startsWith('scenarios/'));
    expect(names).toHaveLength(2);
    const changed = names.filter((name) => after[name] !== before[name]);
    expect(changed).toHaveLength(1);
    expect(JSON.parse(after[changed[0]]).is_primary).toBe(true);
    expect(after['seals/1.json']).toBe(before['seals/1.json']);
  });

  // The primary scenario's calculation, from the Scenarios view a project
  // shows sealed on.
  const to_primary = (page: Page) =>
    page.getByTestId('project-scenarios').getByRole('button', { name: /Primary analysis|Analyse principale/ }).click();

  // What the page says of an answer this release calculates otherwise.
  const OTHERWISE_SAYS = {
    en: 'This answer is shown as stored, in the language it was written in: this release calculates it otherwise, and calculating it again would change its numbers.',
    fr: 'Cette réponse est présentée telle qu’elle a été enregistrée, dans la langue où elle a été rédigée\u202f: cette version la calcule autrement, et la calculer à nouveau en changerait les valeurs.',
  };

  // What the calculation's status says of an answer shown as stored, which
  // is never up to date with the form.
  const STATUS_SAYS = {
    en: { otherwise: /^Stored answer: this release calculates it otherwise/, refused: /^Stored answer: this release refuses to calculate it/ },
    fr: {
      otherwise: /^Réponse enregistrée\u202f: cette version la calcule autrement/,
      refused: /^Réponse enregistrée\u202f: cette version refuse de la calculer/,
    },
  };
  async function status_says(page: Page, says: RegExp): Promise<void> {
    const status = page.getByTestId('result-status');
    expect(await status.innerText()).toMatch(says);
    expect(await status.getAttribute('data-state')).toBe('stored');
  }

  // The sheet and the tiles show the stored answer, and say so: its sentence
  // as the file holds it, and for the slope the number sealed, never the one
  // this release would give.
  async function shown_as_stored(page: Page, file: string, path: string, language: Language): Promise<void> {
    const notice = page.getByTestId('answered-otherwise');
    await expect.poll(() => notice.innerText()).toBe(OTHERWISE_SAYS[language]);
    await status_says(page, STATUS_SAYS[language].otherwise);
    expect(await page.getByTestId('result-justification').innerText()).toBe(stored_primary(path).justification);
    if (file === 'regression-slope-detectable.sorvelt') {
      expect(await page.getByTestId('result-headline').innerText()).toBe(language === 'fr' ? '0,282941' : '0.282941');
    }
    await page.keyboard.press('Control+3');
    await page.getByTestId('scenario-answered-otherwise').waitFor();
    expect(await page.locator('body').innerText()).not.toMatch(/304388/);
    // Its tile's figures in the page's words, where the engine's rows for
    // the request hold the numbers stored: they stayed English.
    if (file === 'between-subject-variance.sorvelt') {
      const figure = language === 'fr' ? 'Écart-type total du produit testé\n0,411825' : 'Total standard deviation of the test product\n0.411825';
      await expect.poll(() => page.getByTestId('scenario-figure').allInnerTexts()).toContain(figure);
    }
    await to_primary(page);
  }

  it.each(OTHERWISE)('%s opens in a French page with its stored answer, says that this release calculates it otherwise, and keeps its seal and bytes', async (file) => {
    const { path, page, sent, answers, name, reopened } = await opened_copy(file, 'fr');
    await to_primary(page);
    // Asked for again in French, and answered with other numbers.
    await expect.poll(() => sent('compute').length).toBe(1);
    await shown_as_stored(page, file, path, 'fr');
    await screenshot(page, `previous-release-${name}-shown-as-stored-in-french`);
    await posted_until(page, 1000);
    expect(sent('compute')).toHaveLength(1);
    expect(answers.map((a) => a.unchanged)).not.toContain(false);
    await page.keyboard.press('Control+3');
    await expect.poll(() => page.getByTestId('seal-state').innerText()).toMatch(SAYS.fr.sealed);
    await saved_unchanged(page, file, path, 'Enregistré dans');
    await reopened();
  });

  it('reports the slope it was sealed with from a French page, in French and in English, which it asks for in English', async () => {
    const file = 'regression-slope-detectable.sorvelt';
    const { path, page, sent } = await opened_copy(file, 'fr');
    await to_primary(page);
    await shown_as_stored(page, file, path, 'fr');
    const reported = async (language: 'Français' | 'English', pdf: string) => {
      await page.getByTestId('report-open').click();
      await page.getByTestId('report-dialog').waitFor();
      await page.getByTestId('report-dialog').getByRole('radio', { name: language, exact: true }).click();
      await answer_dialogs(suite.server(), [pdf]);
      await page.getByTestId('report-generate').click();
      await expect.poll(() => page.getByTestId('status-line').innerText()).toMatch(new RegExp(`${pdf.replace('.', '\\.')}$`));
      return execFileSync('pdftotext', [join(suite.server().sandbox, pdf), '-']).toString().replace(/\s+/g, ' ');
    };
    // Its figures, rows and sentence as sealed (the sensitivity grid around
    // it is this release's, and the report says that the seal does not
    // vouch for what its inputs now give).
    const french = await reported('Français', 'pente.pdf');
    expect(french).toContain('Effet détectable 0,282941');
    expect(french).toContain('le sceau ne s’en porte donc pas garant');
    const computed = sent('compute').length;
    const english = await reported('English', 'slope.pdf');
    expect(sent('compute').length).toBe(computed + 1);
    expect(english).toContain('Detectable effect 0.282941');
    for (const text of [french, english]) {
      expect(text).toContain('detects a slope of 0.282941');
      expect(text).toContain('Slope to detect (b₁) 0.282941');
    }
  });

  it.each(OTHERWISE)('%s keeps its stored answer through a switch of language and back, asked for again once', async (file) => {
    const { path, page, sent, answers } = await opened_copy(file);
    await to_primary(page);
    // Opened in its own language, it is shown as its file holds it.
    expect(await page.getByTestId('answered-otherwise').count()).toBe(0);
    const sentence = await page.getByTestId('result-justification').innerText();
    expect(sentence).toBe(stored_primary(path).justification);
    answers.length = 0;
    await switched_to(page, 'Français', /Analyse principale/);
    await expect.poll(() => sent('compute').length).toBe(1);
    await shown_as_stored(page, file, path, 'fr');
    await saved_unchanged(page, file, path, 'Enregistré dans');
    // Back in English, what this release answered is still known: nothing
    // is asked for again.
    await switched_to(page, 'English', /Primary analysis/);
    await shown_as_stored(page, file, path, 'en');
    await switched_to(page, 'Français', /Analyse principale/);
    await posted_until(page, 1000);
    expect(sent('compute')).toHaveLength(1);
    expect(answers.map((a) => a.unchanged)).not.toContain(false);
    await saved_unchanged(page, file, path, 'Enregistré dans');
  });

  // What the sheet says of an answer this release refuses, before the
  // refusal's words, and the tile.
  const REFUSED_SAYS = {
    en: {
      sheet: 'This answer is shown as stored, in the language it was written in: this release refuses to calculate it, and calculating it again would give no answer. ',
      tile: 'Shown as stored: this release refuses to calculate it. ',
    },
    fr: {
      sheet: 'Cette réponse est présentée telle qu’elle a été enregistrée, dans la langue où elle a été rédigée\u202f: cette version refuse de la calculer, et la calculer à nouveau ne donnerait aucune réponse. ',
      tile: 'Présentée telle qu’enregistrée\u202f: cette version refuse de la calculer. ',
    },
  };

  // The refusal's words as the engine writes them in the language for the
  // request the file holds, as the page writes a refusal: a capital first,
  // a full stop last.
  async function refusal_words(path: string, language: Language): Promise<string> {
    const { request } = JSON.parse(plan_entries(path)['scenarios/primary.json']);
    const answer = await suite.server().command('compute', { request, jobId: `refused-${language}`, language });
    expect(answer.status, answer.text).not.toBe(200);
    const { kind, detail } = JSON.parse(answer.text);
    expect(kind).toBe('no_solution');
    return `${detail.charAt(0).toUpperCase()}${detail.slice(1)}${detail.endsWith('.') ? '' : '.'}`;
  }

  // The sheet shows the kappa as stored and says that this release refuses
  // it, and why; so does its tile, beside the copy shown in the page's
  // language. Back on the primary.
  async function shown_as_refused(page: Page, path: string, language: Language): Promise<void> {
    const words = await refusal_words(path, language);
    await expect.poll(() => page.getByTestId('answered-otherwise').innerText()).toBe(REFUSED_SAYS[language].sheet + words);
    expect(await page.getByTestId('result-justification').innerText()).toBe(stored_primary(path).justification);
    // The number rolls in as the scenario comes on screen.
    await expect.poll(() => page.getByTestId('result-headline').innerText()).toBe(language === 'fr' ? '0,001508' : '0.001508');
    await status_says(page, STATUS_SAYS[language].refused);
    await page.keyboard.press('Control+3');
    const tile = (id: string) => page.locator(`[data-testid=scenario-tile][data-scenario=${id}]`);
    await expect.poll(() => tile('primary').getByTestId('scenario-answered-otherwise').innerText()).toBe(REFUSED_SAYS[language].tile + words);
    expect(await tile('scenario-2').getByTestId('scenario-answered-otherwise').count()).toBe(0);
    if (language === 'fr') await expect.poll(() => tile('scenario-2').innerText()).not.toMatch(ENGLISH);
    await to_primary(page);
  }

  it('shows the kappa this release refuses as stored in a French page, says why, keeps its seal and bytes, and refuses it when calculated', async () => {
    const { path, page, sent, answers, name, reopened } = await opened_copy(REFUSED, 'fr');
    await to_primary(page);
    // The primary asked for again in French and refused; the copy, on its
    // tile, shown in French.
    await expect.poll(() => sent('compute').length).toBe(1);
    expect(sent('run_scenarios')).toHaveLength(1);
    await shown_as_refused(page, path, 'fr');
    await screenshot(page, `previous-release-${name}-refused-in-french`);
    await posted_until(page, 1000);
    expect(sent('compute')).toHaveLength(1);
    expect(answers.map((a) => a.unchanged)).not.toContain(false);
    await saved_unchanged(page, file_of(path), path, 'Enregistré dans');
    await reopened();
    // Calculated, it is refused in the same words; the stored answer stays
    // under the refusal, and the file as it was.
    await to_primary(page);
    await page.getByTestId('result-status').click();
    const words = await refusal_words(path, 'fr');
    await expect.poll(() => page.getByTestId('refusal-card').innerText()).toContain(words);
    expect(await page.getByTestId('last-answer').innerText()).toContain('0,001508');
    await saved_unchanged(page, file_of(path), path, 'Enregistré dans');
  });

  it('reports the kappa this release refuses in French from an English page as the sheet gives it, and says why in each language after a switch', async () => {
    const { path, page, sent } = await opened_copy(REFUSED);
    await to_primary(page);
    expect(await page.getByTestId('answered-otherwise').count()).toBe(0);
    const french_words = await refusal_words(path, 'fr');
    // The preview draws pages, and Generate writes the files.
    const reported = async (format: RegExp, file: string) => {
      await page.getByTestId('report-open').click();
      const dialog = page.getByTestId('report-dialog');
      await dialog.waitFor();
      await dialog.getByRole('radio', { name: 'Français', exact: true }).click();
      await dialog.getByRole('radio', { name: format }).click();
      await expect.poll(() => page.getByTestId('report-preview').locator('img').count()).toBeGreaterThan(0);
      await answer_dialogs(suite.server(), [file]);
      await page.getByTestId('report-generate').click();
      await expect.poll(() => page.getByTestId('status-line').innerText()).toMatch(new RegExp(`${file.replace('.', '\\.')}$`));
      return join(suite.server().sandbox, file);
    };
    const flat = (text: string) => text.replace(/\\(.)/g, '$1').replace(/[\s\u00a0\u202f]+/g, ' ');
    const markdown = flat(readFileSync(await reported(/^Markdown/, 'kappa.md'), 'utf8'));
    const word = flat(word_as_laid_out(await reported(/^Word/, 'kappa.docx'), 'previous-release-kappa-report-word'));
    for (const text of [markdown, word]) {
      expect(text).toContain(flat(REFUSED_SAYS.fr.sheet + french_words));
      expect(text).toContain('Effet détectable');
      expect(text).toContain('0,001508');
      expect(text).toContain(stored_primary(path).justification);
      expect(text).toContain('Validée');
      expect(text).not.toContain('Validated');
    }
    expect(await page.getByTestId('result-status').innerText()).toMatch(/^Up to date with the form/);

    // The copy on screen, a switch to French asks for the primary with the
    // other scenarios: its tile says why in French; on screen, nothing is
    // asked for again.
    await page.getByTestId('project-scenarios').getByRole('button', { name: /Scenario 2/ }).click();
    const computed = sent('compute').length;
    await switched_to(page, 'Français', /Scénario 2/);
    await expect.poll(() => sent('run_scenarios').length).toBe(1);
    await to_primary(page);
    await shown_as_refused(page, path, 'fr');
    await posted_until(page, 1000);
    expect(sent('compute').length).toBe(computed + 1);
    // Back in English, its words are asked for in English, once.
    await switched_to(page, 'English', /Primary analysis/);
    await shown_as_refused(page, path, 'en');
    await switched_to(page, 'Français', /Analyse principale/);
    await shown_as_refused(page, path, 'fr');
    await posted_until(page, 1000);
    expect(sent('compute').length).toBe(computed + 2);
    await saved_unchanged(page, file_of(path), path, 'Enregistré dans');
  });

  // Holds the answers of the page's calculations, each until released,
  // once the program has given it: the page's status while it waits can be
  // read however fast the machine.
  function held_calculations(page: Page) {
    const held: (() => void)[] = [];
    void page.route('**/__preview/compute', async (route: Route) => {
      const response = await route.fetch();
      await new Promise<void>((release) => held.push(release));
      await route.fulfill({ response });
    });
    return {
      waiting: () => held.length,
      release: () => held.shift()!(),
    };
  }

  it('shows its simulated powers in French with the numbers they hold, each asked for again as a calculation, with its progress and Cancel', async () => {
    const file = SIMULATED;
    const { path, page, sent, answers } = await opened_copy(file, 'fr', { window_bridge: true });
    const drawn = JSON.parse(plan_entries(path)['scenarios/scenario-2.json']);
    expect([drawn.request.seed, drawn.result.simulation.seed]).toEqual([null, 20260915]);
    await to_primary(page);
    // The power simulated with a seed, on the sheet: in French, its numbers
    // as stored.
    const sentence = page.getByTestId('result-justification');
    await expect.poll(() => sentence.innerText()).toMatch(/^Un essai de survie .* puissance de 93,5\u202f% .* graine 7\)\.$/);
    expect(await page.getByTestId('result-headline').innerText()).toBe('0,935 ± 0,001');
    expect(await page.getByTestId('answered-otherwise').count()).toBe(0);
    // The other one, drawn without a seed, keeps its stored answer on its
    // tile until it is put on screen, its figures in French.
    await page.keyboard.press('Control+3');
    const tile = page.locator('[data-testid=scenario-tile][data-scenario=scenario-2]');
    expect(await tile.getByTestId('scenario-answer').innerText()).toBe('0,935');
    await expect.poll(() => tile.getByTestId('scenario-figure').allInnerTexts()).toEqual([
      'Participants par bras\n150',
      'Suivi après la fin des inclusions\n2',
      'Durée totale de l’étude\n3',
    ]);
    await screenshot(page, 'previous-release-simulated-power-tile-in-french');
    const calculations = held_calculations(page);
    await tile.getByRole('button', { name: 'Ouvrir' }).click();
    const status = page.getByTestId('result-status');
    await expect.poll(() => status.innerText()).toMatch(/^Réponse redemandée en français/);
    await expect.poll(() => calculations.waiting()).toBe(1);
    // Its progress has come, and Cancel is there as for any calculation.
    await expect.poll(() => status.innerText()).toMatch(/^Réponse redemandée en français\u202f: estimation de la puissance, \d+[\u00a0\u202f]%$/);
    await page.getByTestId('simulation-progress').getByRole('button', { name: 'Annuler' }).waitFor();
    expect(await status.getAttribute('data-state')).toBe('busy');
    await screenshot(page, 'previous-release-simulated-power-asked-again');
    calculations.release();
    await expect.poll(() => sentence.innerText()).toMatch(/^Un essai de survie .* puissance de 93,5\u202f% .* graine 20260915\)\.$/);
    expect(await page.getByTestId('result-headline').innerText()).toBe('0,935 ± 0,001');
    await expect.poll(() => status.innerText()).toMatch(/^À jour avec le formulaire/);
    expect(await page.getByTestId('answered-otherwise').count()).toBe(0);

    // Back to English, cancelled while it is asked for again: the sheet
    // keeps its French answer, whatever the program answers later.
    await switched_to(page, 'English', /Scenario 2/);
    await expect.poll(() => calculations.waiting()).toBe(1);
    await expect.poll(() => status.innerText()).toMatch(/^Asking for the answer again in English/);
    await page.getByTestId('simulation-progress').getByRole('button', { name: 'Cancel' }).click();
    await expect
      .poll(() => page.getByTestId('status-line').innerText())
      .toBe('Cancelled: the answer stays in the language it was written in.');
    calculations.release();
    await posted_until(page, 1000);
    expect(await sentence.innerText()).toMatch(/^Un essai de survie .* graine 20260915\)\.$/);
    // The curve drawn for that answer keeps its heading whole in French,
    // its own words' language, in the English page.
    expect(await page.getByTestId('curve-heading').innerText()).toBe('Puissance selon participants par bras');
    expect(await status.getAttribute('data-state')).toBe('current');
    expect(sent('compute')).toHaveLength(3);
    expect(answers.map((a) => a.unchanged)).not.toContain(false);
    await page.keyboard.press('Control+s');
    await expect.poll(() => page.getByTestId('status-line').innerText()).toBe(`Saved to ${path}`);
    expect(plan_entries(path)).toEqual(plan_entries(join(folder, file)));
  });
  it('asks again in French for a simulated power that a switch to French found running, its status saying so', async () => {
    const { page, sent } = await opened_copy(SIMULATED, 'en', { window_bridge: true });
    await to_primary(page);
    const calculations = held_calculations(page);
    const status = page.getByTestId('result-status');
    await status.click();
    await expect.poll(() => calculations.waiting()).toBe(1);
    await switched_to(page, 'Français', /Analyse principale/);
    // The English answer of the run under way is shown once it ends, and
    // asked for again at once, as a calculation.
    calculations.release();
    await expect.poll(() => calculations.waiting()).toBe(1);
    await expect.poll(() => status.innerText()).toMatch(/^Réponse redemandée en français/);
    expect(await status.getAttribute('data-state')).toBe('busy');
    await page.getByTestId('simulation-progress').getByRole('button', { name: 'Annuler' }).waitFor();
    calculations.release();
    const sentence = page.getByTestId('result-justification');
    await expect.poll(() => sentence.innerText()).toMatch(/^Un essai de survie .* puissance de 93,5\u202f% .* graine 7\)\.$/);
    await expect.poll(() => status.innerText()).toMatch(/^À jour avec le formulaire/);
    expect(sent('compute')).toHaveLength(2);
  });
});
