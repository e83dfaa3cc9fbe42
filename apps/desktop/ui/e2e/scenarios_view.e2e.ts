// The Scenarios view in a real browser against the real program: what
// differs from the primary with the size of each change, renaming, the
// actions a primary does not offer, and the curves fetched again over
// their common span; each tile's precision in the terms of the field its
// target was entered in; a scenario's name held to what the field takes,
// a longer one from a file shown shortened.

import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { zip_entries } from './bundle_file';
import { answer_dialogs, browser_suite, screenshot } from './harness';
import { sized_to_width } from './variance_width';

const suite = browser_suite();

const real = (value: number) => ({ kind: 'real', value });

function scenario(id: string, name: string, primary: boolean, values: Record<string, unknown>) {
  return {
    id,
    name,
    is_primary: primary,
    request: {
      method_id: 'means-two-sample-pooled',
      modifiers: [],
      target: 'sample_size',
      values: { values, units: {}, variants: {} },
      seed: null,
      simulation: null,
    },
    result: null,
  };
}

async function open_two(path: string, names = ['Primary analysis', 'Larger difference']) {
  const project = {
    name: 'Trial',
    scenarios: [
      scenario('primary', names[0], true, { difference: real(5), sd: real(10), alpha: real(0.05) }),
      scenario('scenario-2', names[1], false, { difference: real(6), sd: real(10), alpha: real(0.1) }),
    ],
    created: null,
    notes: null,
    seals: [],
  };
  return open_project(path, project);
}

// Saves the project at path in the sandbox as the page sends one, then opens
// it through the project menu and shows the Scenarios view.
async function open_project(path: string, project: unknown) {
  const server = suite.server();
  expect((await server.command('save_project_to', { payload: project, path })).status).toBe(200);
  const opened = await suite.open({ viewport: { width: 1480, height: 1000 } });
  const { page } = opened;
  await answer_dialogs(server, [path]);
  await page.getByTestId('project-menu').click();
  await page.getByRole('menuitem', { name: /^Open…/ }).click();
  await page.getByTestId('method-form').waitFor();
  await page.locator('[data-section="scenarios"]').click();
  await page.getByTestId('scenarios-view').waitFor();
  return opened;
}

describe('the Scenarios view', () => {
  it('compares a copy with the primary, renames it, keeps the primary, and draws the curves over one span', async () => {
    const server = suite.server();
    const { page, sent } = await open_two('two.sorvelt');
    const tiles = page.getByTestId('scenario-tile');
    expect(await tiles.count()).toBe(2);
    expect(await tiles.nth(0).getByTestId('scenario-chip').innerText()).toBe('Primary');
    expect(await tiles.nth(1).getByTestId('scenario-chip').innerText()).toBe('2 changes');
    // The deltas: relative for the difference, absolute for a level.
    const delta = (row: string) => page.locator(`[data-testid="differs-row"][data-row="${row}"] [data-testid="differs-delta"]`).innerText();
    await expect.poll(() => delta('value:difference')).toBe('+20%');
    expect(await delta('value:alpha')).toBe('+0.05');

    // Escape gives up a new name; Enter keeps it. As on a busy machine, the
    // page paints no frame from here: the field's effects run late, after
    // the keys that end an edit, and neither key may be undone by them.
    await page.evaluate(() => {
      window.requestAnimationFrame = () => 0;
    });
    await tiles.nth(1).getByTestId('scenario-name').click();
    const field = page.getByTestId('scenario-name-field');
    await field.fill('Something else');
    await field.press('Escape');
    expect(await tiles.nth(1).getByTestId('scenario-name').innerText()).toBe('Larger difference');
    await tiles.nth(1).getByTestId('scenario-name').click();
    await field.fill('  Difference up  ');
    await field.press('Enter');
    expect(await tiles.nth(1).getByTestId('scenario-name').innerText()).toBe('Difference up');

    // Neither the primary nor the scenario on screen can be removed.
    await tiles.nth(0).getByRole('button', { name: 'More actions for Primary analysis' }).click();
    expect(await page.getByRole('menuitem').allInnerTexts()).toEqual(['Duplicate', 'Rename']);
    await page.keyboard.press('Escape');
    await tiles.nth(1).getByRole('button', { name: 'More actions for Difference up' }).click();
    expect(await page.getByRole('menuitem').allInnerTexts()).toEqual(['Duplicate', 'Rename', 'Remove']);
    await page.keyboard.press('Escape');

    // The two curves, then each fetched again over their common span.
    await expect.poll(() => page.getByTestId('scenario-curve').count()).toBe(2);
    const first = sent('design_curve').filter((p) => p.args.span === null && (p.args.values as { values: { sd?: unknown } }).values.sd !== undefined);
    const curves = await Promise.all(
      first.slice(-2).map(async (p) => JSON.parse((await server.command('design_curve', { ...p.args, jobId: `span-${p.args.jobId}` })).text)),
    );
    const lo = Math.min(...curves.map((c) => c.points[0].n));
    const hi = Math.max(...curves.map((c) => c.points.at(-1).n));
    expect(lo).toBeLessThan(hi);
    const spanned = sent('design_curve').filter((p) => p.args.span !== null);
    expect(spanned.length).toBeGreaterThan(0);
    for (const p of spanned) expect(p.args.span).toEqual({ lo, hi });
    const chart = page.getByTestId('scenario-chart');
    await expect.poll(async () => [Number(await chart.getAttribute('data-lo')), Number(await chart.getAttribute('data-hi'))]).toEqual([lo, hi]);
    await screenshot(page, 'scenarios-view');
  });

  it('says the seal no longer holds about 300 ms after an edit of the plan', async () => {
    const { page, sent } = await open_two('sealed.sorvelt');
    await page.getByRole('button', { name: 'Seal the plan' }).click();
    const chip = page.getByTestId('seal-state');
    await expect.poll(() => chip.innerText()).toMatch(/^Sealed \d{4}-\d\d-\d\d at \d\d:\d\d UTC · [0-9a-f]{12}$/);
    const tile = page.getByTestId('scenario-tile').nth(1);
    await page.evaluate(() =>
      document.addEventListener('click', () => ((window as unknown as { edited: number }).edited = Date.now()), { capture: true, once: true }),
    );
    await tile.getByRole('button', { name: 'Make primary' }).click();
    await expect.poll(() => chip.innerText()).toMatch(/^Changed since sealed /);
    // The check waits 300 ms after the last change before asking the shell.
    const edited = await page.evaluate(() => (window as unknown as { edited: number }).edited);
    const check = sent('seal_status').find((p) => p.at >= edited)!;
    expect(check.at - edited).toBeGreaterThanOrEqual(300);
  });
});

// The scenario entries of the project file at path in the sandbox, as text.
function scenario_entries(path: string): Record<string, string> {
  const entries = [...zip_entries(readFileSync(join(suite.server().sandbox, path)))].filter(([name]) => name.startsWith('scenarios/'));
  return Object.fromEntries(entries.map(([name, bytes]) => [name, bytes.toString('utf8')]));
}

// Ctrl+S, until the status line says the project is saved where it was opened.
async function saved(page: Page, path: string): Promise<void> {
  await page.keyboard.press('Control+s');
  await expect.poll(() => page.getByTestId('status-line').innerText()).toBe(`Saved to ${join(suite.server().sandbox, path)}`);
}

// Each figure of a tile: its label, its tooltip and its value. A tile names
// a precision by its field once its method's schema has arrived, and as a
// half-width until then: a check of the field's name polls.
async function tile_figures(page: Page, index: number): Promise<[string, string | null, string][]> {
  const figures = page.getByTestId('scenario-tile').nth(index).getByTestId('scenario-figure');
  await figures.first().waitFor();
  const all = await figures.all();
  return Promise.all(
    all.map(async (f) => [await f.locator('dt').innerText(), await f.locator('dt').getAttribute('title'), await f.locator('dd').innerText()] as [string, string | null, string]),
  );
}

const VARIANCE = 'variance-one-sample';

describe("a tile's precision", () => {
  // A one-sample variance sized to a full width W of 0.9: 94 participants,
  // whose interval is 0.897645 wide, the half-width 0.448822 the search
  // compares being half of it.
  it.each([
    ['en-GB', 'Full interval width', 'Full interval width (W) · target 0.9', '0.897645'],
    ['fr-FR', 'Largeur totale de l’intervalle', 'Largeur totale de l’intervalle (W) · objectif 0,9', '0,897645'],
  ])('in %s states a width W entered as the width reached', async (locale, label, title, value) => {
    const page = await sized_to_width(suite, locale);
    await page.locator('[data-section="scenarios"]').click();
    await page.getByTestId('scenarios-view').waitFor();
    await expect.poll(() => tile_figures(page, 0)).toContainEqual([label, title, value]);
    const text = await page.getByTestId('scenario-tile').first().innerText();
    expect(text).not.toMatch(/half-width|demi-largeur/i);
    expect(text).not.toContain(locale === 'en-GB' ? 'reached at this size' : 'valeur atteinte');
    await screenshot(page, `scenario-tile-width-${locale}`);
  });

  it('states a result stored without the width reached as the half-width it holds, and saves it unchanged', async () => {
    const server = suite.server();
    const request = {
      method_id: VARIANCE,
      modifiers: [],
      target: 'precision',
      values: { values: { interval_width: real(0.9) }, units: {}, variants: {} },
      seed: null,
      simulation: null,
    };
    const answer = await server.command('compute', { request, jobId: 'tile-width', language: 'en' });
    expect(answer.status, answer.text).toBe(200);
    const result = JSON.parse(answer.text);
    // As an earlier release stored the same answer: without the engine's
    // row of the width reached.
    const earlier = { ...result, assumptions: result.assumptions.filter((r: { param_id: string }) => r.param_id !== 'precision_reached') };
    expect(earlier.assumptions.length).toBe(result.assumptions.length - 1);
    const tile = (id: string, name: string, primary: boolean, stored: unknown) => ({ id, name, is_primary: primary, request, result: stored });
    const path = 'precision-tiles.sorvelt';
    const { page, sent } = await open_project(path, {
      name: 'Trial',
      scenarios: [tile('primary', 'Width entered', true, result), tile('scenario-2', 'Stored earlier', false, earlier)],
      created: null,
      notes: null,
      seals: [],
    });
    const written = scenario_entries(path);
    await expect.poll(() => tile_figures(page, 0)).toContainEqual(['Full interval width', 'Full interval width (W) · target 0.9', '0.897645']);
    await expect.poll(() => tile_figures(page, 1)).toContainEqual(['Interval half-width', 'Interval half-width, or relative error (r) · target 0.45', '0.448822']);
    const stored = await tile_figures(page, 1);
    expect(stored.map((f) => f[0])).not.toContain('Full interval width');
    await screenshot(page, 'scenario-tiles-stored-precision');
    // Shown, not calculated again, and written back as the file holds them.
    expect(sent('compute')).toHaveLength(0);
    await saved(page, path);
    expect(scenario_entries(path)).toEqual(written);
  });
});

describe("a scenario's name", () => {
  it('keeps at most 120 characters typed or pasted, and a longer name from a file whole in its field, where it takes keys, and shortened on its tile', async () => {
    // A name as long as files of earlier releases may hold, within the
    // 1,000 characters a project file holds.
    const long = 'Sensitivity to the between-arm difference '.repeat(8).trim();
    expect(long.length).toBeGreaterThan(300);
    const path = 'long-names.sorvelt';
    const { page } = await open_two(path, ['Primary analysis', long]);
    const written = scenario_entries(path);
    const tiles = page.getByTestId('scenario-tile');
    const name = (index: number) => tiles.nth(index).getByTestId('scenario-name');
    const field = page.getByTestId('scenario-name-field');
    // Its tile shows as much as one can type, the whole in the tooltip.
    const shortened = `${long.slice(0, 119)}…`;
    expect(await name(1).innerText()).toBe(shortened);
    expect(await name(1).getAttribute('title')).toBe(long);

    // A paste of 1,500 characters keeps the first 120.
    await name(0).click();
    await field.fill('y'.repeat(1500));
    expect(await field.inputValue()).toBe('y'.repeat(120));
    await field.press('Enter');
    expect(await name(0).innerText()).toBe('y'.repeat(120));

    // The longer name opens whole in its field and takes a key typed at its
    // end, as a shorter one does; Escape keeps it as it was.
    await name(1).click();
    expect(await field.inputValue()).toBe(long);
    await field.press('End');
    await field.pressSequentially('z');
    expect(await field.inputValue()).toBe(`${long}z`);
    await field.press('Escape');
    expect(await name(1).innerText()).toBe(shortened);

    await saved(page, path);
    const entries = scenario_entries(path);
    expect(JSON.parse(entries['scenarios/primary.json']).name).toBe('y'.repeat(120));
    expect(entries['scenarios/scenario-2.json']).toBe(written['scenarios/scenario-2.json']);
  });
});

describe('a project of hundreds of scenarios', () => {
  it('builds its tiles and columns as they scroll into view, names them shortened, and fetches one curve for one request', async () => {
    // Copies of one scenario, each named by the 1,000 characters a file
    // holds, as the most a project file may hand the page.
    const count = 200;
    const name = (i: number) => `Copy ${i + 1} `.padEnd(1000, 'n');
    const values = { difference: real(5), sd: real(10), alpha: real(0.05) };
    const project = {
      name: 'Trial',
      scenarios: Array.from({ length: count }, (_, i) => scenario(i === 0 ? 'primary' : `copy-${i + 1}`, name(i), i === 0, values)),
      created: null,
      notes: null,
      seals: [],
    };
    const { page, sent } = await open_project('hundreds.sorvelt', project);
    await page.getByTestId('scenario-chart').waitFor();
    // Every scenario asks for the same curve: it is fetched once.
    expect(sent('design_curve')).toHaveLength(1);

    const tiles = page.getByTestId('scenario-tile');
    const first = await tiles.count();
    expect(first).toBeGreaterThan(0);
    expect(first).toBeLessThan(count);
    const more = page.getByTestId('scenario-tiles-more');
    expect(await more.innerText()).toContain(`${first} of ${count} scenarios shown`);
    const title = tiles.nth(0).getByTestId('scenario-name');
    expect(await title.innerText()).toBe(`${name(0).slice(0, 119)}…`);
    expect(await title.getAttribute('title')).toBe(name(0));
    await title.click();
    expect(await page.getByTestId('scenario-name-field').inputValue()).toBe(name(0));
    await page.getByTestId('scenario-name-field').press('Escape');

    // Scrolling to the last tile built builds the next ones, until all are.
    await more.scrollIntoViewIfNeeded();
    await expect.poll(() => tiles.count()).toBeGreaterThan(first);
    for (let shown = await tiles.count(); shown < count; shown = await tiles.count()) {
      await tiles.last().scrollIntoViewIfNeeded();
      await expect.poll(() => tiles.count()).toBeGreaterThan(shown);
    }
    expect(await more.count()).toBe(0);
    await screenshot(page, 'scenarios-hundreds');

    // The legend names the first scenarios of the chart, more on request.
    const legend = page.getByTestId('scenario-curves').locator('header li');
    const listed = await legend.count();
    expect(listed).toBeLessThan(count);
    await page.getByTestId('scenario-legend-more').getByRole('button', { name: 'Show more' }).click();
    await expect.poll(() => legend.count()).toBeGreaterThan(listed);

    // The table's columns are built as it scrolls sideways.
    const columns = page.getByTestId('scenario-differs').locator('thead th');
    const built = await columns.count();
    expect(built).toBeLessThan(count);
    expect(await columns.nth(1).innerText()).toBe(`${name(0).slice(0, 119)}…`);
    await page.getByTestId('differs-more').scrollIntoViewIfNeeded();
    await expect.poll(() => columns.count()).toBeGreaterThan(built);
  });
});
