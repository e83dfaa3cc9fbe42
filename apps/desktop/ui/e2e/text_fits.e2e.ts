// Texts shown whole where the window is narrow, in a real browser against
// the real program: the names on the scenario tiles at 1280 px and every
// digit of the figures under the headline at the window's smallest width,
// 980 px.

import { describe, expect, it } from 'vitest';
import { computed_project } from './computed_projects';
import { browser_suite, screenshot } from './harness';

const suite = browser_suite();

const real = (value: number) => ({ kind: 'real', value });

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
