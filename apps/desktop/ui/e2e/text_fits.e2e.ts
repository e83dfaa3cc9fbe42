// Texts shown whole where the window is narrow, in a real browser against
// the real program: the names and figures on the scenario tiles and the
// seal's button at 1280 px, the names of the figures under a headline at
// 1280 px and every digit of them at the window's smallest width, 980 px.

import type { Locator } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { computed_project } from './computed_projects';
import { browser_suite, screenshot } from './harness';

const suite = browser_suite();

const real = (value: number) => ({ kind: 'real', value });

// The texts of the elements that are cut: wider than their box, ended by an
// ellipsis, or broken over more lines than one where asked.
function cut_texts(elements: Locator, one_line = false): Promise<string[]> {
  return elements.evaluateAll(
    (found, one_line) =>
      found
        .filter((e) => {
          const range = document.createRange();
          range.selectNodeContents(e);
          const lines = new Set([...range.getClientRects()].map((r) => Math.round(r.top))).size;
          return e.scrollWidth > e.clientWidth + 1 || getComputedStyle(e).textOverflow === 'ellipsis' || (one_line && lines > 1);
        })
        .map((e) => e.textContent ?? ''),
    one_line,
  );
}

describe('texts shown whole', () => {
  it('names each scenario tile in full beside its chip', async () => {
    await computed_project(suite.server(), 'tiles.sorvelt');
    const { page } = await suite.open_file('tiles.sorvelt', { viewport: { width: 1280, height: 860 } });
    await page.keyboard.press('Control+3');
    const names = page.getByTestId('scenario-name');
    await expect.poll(() => names.count()).toBe(2);
    await screenshot(page, 'scenario-tiles-at-1280');
    for (const name of await names.all()) {
      expect(await name.evaluate((n) => n.scrollWidth <= n.clientWidth + 1 && getComputedStyle(n).textOverflow !== 'ellipsis')).toBe(true);
    }
    expect(await names.allInnerTexts()).toEqual(['Primary analysis', 'Smaller difference']);
  });

  it("keeps the seal's button on one line and names each tile's figures in full at 1280 px", async () => {
    await computed_project(suite.server(), 'sealed-tiles.sorvelt');
    const { page } = await suite.open_file('sealed-tiles.sorvelt', { viewport: { width: 1280, height: 860 } });
    await page.keyboard.press('Control+3');
    await page.getByRole('button', { name: 'Seal the plan' }).click();
    const copy = page.getByRole('button', { name: 'Copy the seal' });
    await copy.waitFor();
    await screenshot(page, 'sealed-scenarios-at-1280');
    expect(await cut_texts(copy, true)).toEqual([]);
    // A tile names its size by the method's schema once it has arrived.
    const labels = page.getByTestId('scenario-tile').locator('dt');
    await expect.poll(() => labels.allInnerTexts()).toContain('Total participants analysed');
    expect(await cut_texts(labels)).toEqual([]);
  });

  it("names each figure under the headline in full at 1280 px", async () => {
    const { page } = await suite.open_method('pilot-main-trial-nct', {}, { viewport: { width: 1280, height: 860 } });
    await page.getByRole('button', { name: 'Calculate', exact: true }).click();
    await page.getByTestId('design-curve').waitFor();
    const labels = page.locator('[data-testid="result-figure"] > p:first-child');
    expect(await cut_texts(labels)).toEqual([]);
    expect(await labels.allInnerTexts()).toEqual([
      'Achieved power',
      "Inflation of the known-SD size for the pilot's degrees of freedom",
      "Main-trial size per arm if the pilot's SD were the true SD",
    ]);
  });

  it('shows every digit of the answer and of its figures at 980 px', async () => {
    const { page } = await suite.open_method(
      'means-two-sample-pooled',
      { difference: real(5), sd: real(10) },
      { viewport: { width: 980, height: 760 } },
    );
    await page.locator('#difference').press('Enter');
    await page.getByTestId('design-curve').waitFor();
    await screenshot(page, 'result-sheet-at-980');
    const cut = await page.evaluate(() => {
      const sheet = document.querySelector('[data-testid="sheet-column"]')!.getBoundingClientRect();
      const texts = [...document.querySelectorAll('[data-testid="result-headline"], [data-testid="result-figure-value"], [data-testid="result-figure"] > p:nth-child(2)')];
      return texts
        .filter((t) => {
          const r = t.getBoundingClientRect();
          return t.scrollWidth > t.clientWidth + 1 || r.left < sheet.left || r.right > sheet.right;
        })
        .map((t) => t.textContent);
    });
    expect(cut).toEqual([]);
    // The interval's expected half-width, with all its digits.
    expect(await page.locator('[data-testid="result-figure"] > p:nth-child(2)').allInnerTexts()).toContain('3.498359');
  });
});
