// The Scenarios view of a project of many methods in a real browser against
// the real program: two hundred calculated scenarios, each the first
// published example of a method (the catalogue's 189 that have one, then
// the first eleven again), as the window's test opens it too.

import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { type Posted, browser_suite, posted_until, screenshot } from './harness';
import { holds, of_distinct_methods, renderer_memory, renderer_seconds, save_calculated, time_holds } from './many_methods';

const suite = browser_suite();

// The processor time of the page's renderer for the view of 200 methods,
// and for every assumption's first rows and the next: bounds that a busy
// machine does not stretch.
const WORK_BOUND = 4;
const ROWS_BOUND = 2;

// Once the curves asked for since `from` (an index into the posts) have all
// been answered and the page, given the time to draw them and to ask for
// the common spans, asks for no more.
async function curves_settled(page: Page, sent: (command: string) => Posted[], from: number, answered: Set<unknown>) {
  for (;;) {
    await expect.poll(() => sent('design_curve').slice(from).every((p) => answered.has(p.args.jobId))).toBe(true);
    if (!(await posted_until(page, 1000)).includes('design_curve')) return;
  }
}

describe('the Scenarios view of two hundred methods', () => {
  // Before, the view held the page here for 4 s at a stretch and lost it
  // 7 s until every curve was drawn (9 to 15 s and 19 to 33 s in the 45 s
  // after it opened), its renderer reaching 0.8 to 0.9 GB, where the
  // previous release's reached 0.46 GB: at each of the ~190 schemas and
  // ~350 curves it received, the page built again the rows of what
  // differs, a cell for each input of every method in each scenario. Now it
  // holds the page at most 0.2 s and loses it 0.3 s until every curve is
  // drawn, the renderer at 0.26 GB. The page's clock is what a busy machine
  // stretches: the bounds on it leave the page ten times the time it takes
  // here, and the old page fails them; the memory is what it is.
  it('answers while its schemas and curves arrive, and holds the renderer to less than the previous release', async () => {
    const server = suite.server();
    await save_calculated(server, 'many-methods.sorvelt', of_distinct_methods(200));
    const { page, sent } = await suite.open_file('many-methods.sorvelt', { viewport: { width: 1480, height: 1000 } });
    const answered = new Set<unknown>();
    page.on('requestfinished', (request) => {
      if (new URL(request.url()).pathname === '/__preview/design_curve') answered.add(JSON.parse(request.postData() ?? '{}').jobId);
    });
    const from = sent('design_curve').length;
    await time_holds(page);
    const start = await renderer_seconds(page);
    await page.keyboard.press('Control+3');
    await page.getByTestId('scenario-chart').waitFor();
    await curves_settled(page, sent, from, answered);
    const work = (await renderer_seconds(page)) - start;
    const held = await holds(page);
    const memory = await renderer_memory(page);
    const curves = sent('design_curve').length - from;
    console.log(
      `Scenarios view of 200 methods: ${work.toFixed(2)} s of the page's processor time; held at most ${Math.round(held.longest)} ms, ` +
        `${Math.round(held.lost)} ms lost in all; ${curves} curves asked for; renderer ${Math.round(memory.now)} MB, at most ${Math.round(memory.peak)} MB`,
    );
    await screenshot(page, 'scenarios-many-methods');
    expect(work).toBeLessThan(WORK_BOUND);
    expect(memory.peak).toBeLessThan(450);

    // The view is whole: every method on its chart, the others named.
    const tiles = page.getByTestId('scenario-tile');
    expect(await tiles.nth(1).getByTestId('scenario-chip').innerText()).toBe('Another method');
    expect(await page.getByTestId('scenario-curves').innerText()).toMatch(/On the .* chart: /);
    expect(await page.locator('[data-testid="differs-row"][data-row="method"]').count()).toBe(1);

    // Every assumption of every method is some five hundred rows: the first
    // are built at once, the next as the table scrolls down.
    await time_holds(page);
    const shown = await renderer_seconds(page);
    await page.getByRole('button', { name: 'Show every assumption' }).click();
    const rows = page.getByTestId('differs-row');
    const more = page.getByTestId('differs-rows-more');
    await more.waitFor();
    const first = await rows.count();
    expect(await more.innerText()).toMatch(new RegExp(`^${first} of \\d+ rows shown`));
    await more.scrollIntoViewIfNeeded();
    await expect.poll(() => rows.count()).toBeGreaterThan(first);
    const rows_work = (await renderer_seconds(page)) - shown;
    console.log(`Every assumption, then the next rows: ${rows_work.toFixed(2)} s of the page's processor time, held at most ${Math.round((await holds(page)).longest)} ms`);
    expect(rows_work).toBeLessThan(ROWS_BOUND);
  });
});
