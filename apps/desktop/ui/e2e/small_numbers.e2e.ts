// Numbers far below one on the page, in a real browser against the real
// program: a two-sample t test whose scenarios differ by an SD of 1e-9
// against one of 3e-10, a nanomolar spread entered in mol/L. The Scenarios
// view's rows and figures and the sensitivity grid write every value that
// is not zero with its digits, as the engine's texts do, in English and in
// French.

import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { answer_dialogs, browser_suite, screenshot } from './harness';

const suite = browser_suite();

const METHOD = 'means-two-sample-pooled';
const real = (value: number) => ({ kind: 'real', value });
const values = (sd: number) => ({ difference: real(5e-10), sd: real(sd), alpha: real(0.05) });

// A scenario at the SD given, with the engine's answer.
async function scenario(id: string, name: string, primary: boolean, sd: number, language: string) {
  const request = { method_id: METHOD, modifiers: [], target: 'sample_size', values: { values: values(sd), units: {}, variants: {} }, seed: null, simulation: null };
  const answer = await suite.server().command('compute', { request, jobId: `${id}-${language}`, language });
  expect(answer.status, answer.text).toBe(200);
  return { id, name, is_primary: primary, request, result: JSON.parse(answer.text) };
}

// The numbers of a text that read as zero ("0", "−0.000", "0,0"): those of
// the texts checked here, none of whose values is zero.
function zeros(text: string): string[] {
  const numbers = text.match(/[−-]?\d[\d\u202f]*(?:[.,]\d+)?(?:e-?\d+)?/g) ?? [];
  return numbers.filter((n) => Number(n.replace('−', '-').replaceAll('\u202f', '').replace(',', '.')) === 0);
}

// The value of each cell of a row of what differs, and its change from the
// primary's where it has one.
function row_cells(page: Page, key: string): Promise<[string, string | null][]> {
  return page.locator(`[data-testid="differs-row"][data-row="${key}"] td:not(:first-child)`).evaluateAll((cells) =>
    cells.map((cell) => [cell.firstChild?.textContent ?? '', cell.querySelector('[data-testid="differs-delta"]')?.textContent ?? null]),
  );
}

// Each figure of a tile: its label and its value.
async function figures(page: Page, index: number): Promise<[string, string][]> {
  const found = page.getByTestId('scenario-tile').nth(index).getByTestId('scenario-figure');
  return found.evaluateAll((all) => all.map((f) => [f.querySelector('dt')?.textContent ?? '', f.querySelector('dd')?.textContent ?? '']));
}

// The engine's answers at these inputs, as the page and the engine's texts
// write them: 64 and 7 per arm, half-widths of 3.49836e-10 and 3.49387e-10.
describe.each([
  { locale: 'en-GB', language: 'en', every: 'Show every assumption', half: 'Half-width', widths: ['3.49836e-10', '3.49387e-10'], change: '−70%', grid: ['4e-10', '4.5e-10', '5e-10', '5.5e-10', '6e-10'] },
  {
    locale: 'fr-FR',
    language: 'fr',
    every: 'Afficher toutes les hypothèses',
    half: 'Demi-largeur',
    widths: ['3,49836e-10', '3,49387e-10'],
    change: '−70\u202f%',
    grid: ['4e-10', '4,5e-10', '5e-10', '5,5e-10', '6e-10'],
  },
])('small numbers in $locale', ({ locale, language, every, half, widths, change, grid }) => {
  it('the Scenarios view writes each SD, its change and each half-width with their digits', async () => {
    const path = `small-${locale}.sorvelt`;
    const project = {
      name: 'Assay',
      scenarios: [await scenario('primary', 'Nanomolar spread', true, 1e-9, language), await scenario('scenario-2', 'Narrower spread', false, 3e-10, language)],
      created: null,
      notes: null,
      seals: [],
    };
    const server = suite.server();
    expect((await server.command('save_project_to', { payload: project, path })).status).toBe(200);
    const { page } = await suite.open({ locale, viewport: { width: 1480, height: 1000 } });
    await answer_dialogs(server, [path]);
    await page.getByTestId('project-menu').click();
    await page.getByRole('menuitem', { name: /^(Open|Ouvrir)…/ }).click();
    await page.getByTestId('method-form').waitFor();
    await page.locator('[data-section="scenarios"]').click();
    await page.getByTestId('scenarios-view').waitFor();

    // Each tile's half-width, once both are calculated.
    for (const [i, width] of widths.entries()) {
      await expect.poll(() => figures(page, i)).toContainEqual([half, width]);
    }
    // Each shown whole in its column, cut neither by its box nor by an
    // ellipsis: a mantissa without its power of ten would read 3.49836.
    const cut = await page
      .getByTestId('scenario-figure')
      .locator('dd')
      .evaluateAll((found) => found.filter((e) => e.scrollWidth > e.clientWidth + 1 || getComputedStyle(e).textOverflow === 'ellipsis').map((e) => e.textContent));
    expect(cut).toEqual([]);
    expect(await row_cells(page, 'value:sd')).toEqual([
      ['1e-9', null],
      ['3e-10', change],
    ]);
    await page.getByRole('button', { name: every }).click();
    await expect.poll(() => row_cells(page, 'value:difference')).toEqual([
      ['5e-10', null],
      ['5e-10', null],
    ]);
    const rows = await page.getByTestId('differs-row').allInnerTexts();
    const shown = [...rows, ...(await figures(page, 0)).flat(), ...(await figures(page, 1)).flat()];
    expect(shown.flatMap(zeros)).toEqual([]);
    await screenshot(page, `scenarios-small-numbers-${locale}`);
  });

  it('the sensitivity grid heads its rows and columns with their digits', async () => {
    const { page } = await suite.open_method(METHOD, values(1e-9), { locale });
    await page.locator('#sd').press('Enter');
    await page.getByTestId('design-curve').waitFor();
    await page.getByTestId('tab-sensitivity').click();
    const table = page.getByTestId('grid-table');
    await table.waitFor();
    expect(await page.locator('#sensitivity-rows').inputValue()).toBe('difference');
    await expect.poll(() => table.getAttribute('data-fresh')).toBe('true');
    expect(await table.locator('tbody th').allInnerTexts()).toEqual(grid);
    const heads = await table.locator('thead th.font-mono').allInnerTexts();
    expect(heads).toHaveLength(5);
    // The rows' values and the columns', each never 0, and the answers.
    expect([...heads, ...(await table.locator('tbody').allInnerTexts())].flatMap(zeros)).toEqual([]);
    expect((await page.getByTestId('grid-cell').allInnerTexts()).length).toBe(25);
    await screenshot(page, `sensitivity-small-numbers-${locale}`);
  });
});
