// The Validation tab of a method in a real browser against the real
// program: its published examples run once on this machine, shown forty at
// a time beside the numbers their sources printed, filtered by source; the
// inspector reads the same run; in French the inputs' numbers are written
// with the decimal comma, and at 1440 by 950 with the inspector docked each
// status badge shows whole.

import { describe, expect, it } from 'vitest';
import { browser_suite, screenshot } from './harness';

const suite = browser_suite();

describe("a method's Validation tab", () => {
  it('runs the examples once, shows them 40 at a time and filters them by source', async () => {
    const { page, sent } = await suite.open_method('proportions-two-sample-z', {}, { viewport: { width: 1480, height: 1000 } });
    expect(await page.getByTestId('inspector-evidence').innerText()).toBe('Validated — 299 published examples');
    await page.getByTestId('tab-validation').click();
    const summary = page.getByTestId('validation-summary');
    await expect.poll(() => summary.getAttribute('data-outcome')).toBe('ok');
    expect(await summary.locator('h3').innerText()).toBe('Validated — all 299 published examples reproduced');
    expect(await summary.innerText()).toMatch(/Run .+ on this machine · engine 2\.\d+\.\d+ · \d+\.\d s\./);
    expect(await page.getByTestId('inspector-evidence').innerText()).toBe(
      'Validated — all 299 published examples reproduced',
    );
    expect(sent('method_validation')).toHaveLength(1);

    const rows = page.getByTestId('validation-row');
    const more = page.getByTestId('validation-more');
    expect(await rows.count()).toBe(40);
    expect(await more.innerText()).toBe('Showing 40 of 299\nShow 40 more\nShow all');
    await more.getByRole('button', { name: 'Show 40 more' }).click();
    expect(await rows.count()).toBe(80);
    expect(await more.innerText()).toContain('Showing 80 of 299');
    // A row: its source, the inputs it states, the printed value, the
    // obtained one over its tolerance, and the chip.
    const cells = (await rows.first().locator('td').allInnerTexts()).map((t) => t.split(/\n+/));
    expect(cells[1][1]).toMatch(/^solves for (sample size|power|detectable effect|precision)/);
    expect(cells[2][0]).toMatch(/^\d/);
    expect(cells[3][1]).toMatch(/^(exact|± \d)/);
    expect(cells[4][0]).toBe('Pass');

    // A source's link filters the table to its examples, the first 40.
    const sources = page.getByTestId('validation-sources').locator('li');
    const counts = await sources.allInnerTexts();
    expect(counts.length).toBeGreaterThan(1);
    const [name, tally] = counts[1].split('\n');
    const total = Number(tally.split('/')[1].replace(/\D/g, ''));
    await sources.nth(1).getByRole('button').click();
    await expect.poll(() => page.getByTestId('validation-filter').inputValue()).toBe(name);
    await expect.poll(() => rows.count()).toBe(Math.min(40, total));
    const shown_sources = await rows.evaluateAll((found) => found.map((row) => row.querySelector('td')!.textContent));
    expect(shown_sources.every((source) => source!.toLowerCase().includes(name.toLowerCase()))).toBe(true);
    await page.getByTestId('sheet-column').evaluate((column) => column.scrollTo({ top: 0 }));
    await screenshot(page, 'method-validation');

    // Differences only, with every example passing.
    await page.getByLabel('Differences only').check();
    expect(await page.getByTestId('validation-examples').innerText()).toContain('No example differs.');

    // Coming back to the tab does not run the examples again.
    await page.getByTestId('tab-calculate').click();
    await page.getByTestId('tab-validation').click();
    expect(await rows.count()).toBe(40);
    expect(sent('method_validation')).toHaveLength(1);
  });

  it.each([
    ['en-GB', 'Pass', /\d\.\d/],
    ['fr-FR', 'Conforme', /\d,\d/],
  ])('in %s writes the inputs’ numbers as the page does and shows each badge whole beside the inspector', async (locale, badge, decimal) => {
    const { page } = await suite.open_method('proportions-two-sample-z', {}, { locale, viewport: { width: 1440, height: 950 } });
    await page.getByTestId('inspector-evidence').waitFor();
    await page.getByTestId('tab-validation').click();
    const rows = page.getByTestId('validation-row');
    await expect.poll(() => rows.count()).toBe(40);
    const inputs = await rows.locator('td:nth-child(2) p:first-child').allInnerTexts();
    expect(inputs.some((text) => decimal.test(text))).toBe(true);
    // French decimals only, references aside.
    if (locale === 'fr-FR') expect(inputs.filter((text) => /(?<![§.\d])\d+\.\d+(?![.\d])/.test(text.replace(/(Table|Equation|Example)s? \d+\.\d+/g, '')))).toEqual([]);
    const placed = await page.getByTestId('validation-examples').evaluate((card) => {
      const right = card.getBoundingClientRect().right;
      const chips = [...card.querySelectorAll('[data-testid="validation-row"] .chip')];
      const scroller = card.querySelector('.overflow-x-auto')!;
      return {
        texts: [...new Set(chips.map((chip) => chip.textContent))],
        inside: chips.every((chip) => chip.getBoundingClientRect().right <= right),
        scrolls: scroller.scrollWidth > scroller.clientWidth,
      };
    });
    expect(placed).toEqual({ texts: [badge], inside: true, scrolls: false });
    await screenshot(page, `method-validation-badges-${locale}`);
  });
});
