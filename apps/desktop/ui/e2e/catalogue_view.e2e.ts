// The catalogue view in a real browser against the real program: the
// search by synonym or by title words, whatever their case, its facets'
// counts, the preview of the method pointed at, and opening a method.

import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { browser_suite, screenshot } from './harness';

const suite = browser_suite();
const WIDE = { width: 1480, height: 1000 };

interface Facet {
  label: string;
  count: number;
  on: boolean;
}

async function facets(page: Page, facet: string): Promise<Facet[]> {
  return page.locator(`[data-facet="${facet}"] [data-testid="catalogue-facet"]`).evaluateAll((items) =>
    items.map((item) => ({
      label: item.querySelector('span.truncate')!.textContent!,
      count: Number(item.querySelector('[data-testid="facet-count"]')!.textContent!.replace(/\D/g, '')),
      on: item.getAttribute('aria-checked') === 'true' || item.getAttribute('aria-current') === 'true',
    })),
  );
}

const rows = (page: Page) =>
  page.getByTestId('catalogue-row').evaluateAll((found) => found.map((row) => row.getAttribute('data-method')!));

describe('the catalogue view', () => {
  it('finds the two-proportion z method by a synonym and by title words, and counts the facets over what it found', async () => {
    const { page } = await suite.open({ viewport: WIDE });
    await page.locator('[data-section="catalogue"]').click();
    await page.getByTestId('catalogue-view').waitFor();
    const total = (await rows(page)).length;
    expect((await facets(page, 'module'))[0]).toEqual({ label: 'All methods', count: total, on: true });

    for (const query of ['chi-squared', 'Risk difference', 'RISK DIFFÉRENCE']) {
      await page.getByTestId('catalogue-search').fill(query);
      const found = await rows(page);
      expect(found[0], query).toBe('proportions-two-sample-z');
      expect(await page.getByTestId('catalogue-heading').innerText()).toMatch(
        new RegExp(`^${found.length} methods? match(es)? “${query}”$`),
      );
      // Each facet counts what the search found, under the other facets.
      const modules = await facets(page, 'module');
      expect(modules[0].count).toBe(found.length);
      expect(modules.slice(1).reduce((sum, m) => sum + m.count, 0)).toBe(found.length);
      expect((await facets(page, 'maturity')).reduce((sum, m) => sum + m.count, 0)).toBe(found.length);
    }
    expect(await page.getByTestId('catalogue-order').locator('option').first().innerText()).toBe('Best match');

    // Precision narrows the list; the module counts follow, the precision
    // count does not change by choosing it.
    await page.getByTestId('catalogue-search').fill('risk difference');
    const before = await rows(page);
    const precision = page.locator('[data-facet="targets"] [data-testid="catalogue-facet"]', { hasText: 'Precision' });
    const offered = Number((await precision.getByTestId('facet-count').innerText()).replace(/\D/g, ''));
    await precision.click();
    const narrowed = await rows(page);
    expect(narrowed.length).toBe(offered);
    expect(narrowed.length).toBeLessThanOrEqual(before.length);
    expect((await facets(page, 'module'))[0].count).toBe(offered);
    expect((await facets(page, 'targets')).find((t) => t.label === 'Precision')).toEqual({ label: 'Precision', count: offered, on: true });

    // The preview follows the pointer, and Enter on a title opens it.
    await page.getByTestId('catalogue-preview').waitFor();
    expect(await page.getByTestId('catalogue-preview').getAttribute('data-method')).toBe(narrowed[0]);
    await screenshot(page, 'catalogue-search');
    // Cards show the same methods, without the preview.
    await page.getByRole('radio', { name: 'Cards' }).click();
    expect(await page.getByTestId('method-card').count()).toBe(narrowed.length);
    expect(await page.getByTestId('catalogue-preview').count()).toBe(0);
    await page.getByRole('radio', { name: 'List' }).click();
    await page.getByTestId('catalogue-search').press('ArrowDown');
    await page.keyboard.press('Enter');
    await page.getByTestId('method-form').waitFor();
    expect(await page.getByTestId('method-title').innerText()).toBe('Two proportions, risk difference');
    // Leaving the catalogue forgets its search.
    await page.locator('[data-section="catalogue"]').click();
    await expect.poll(() => page.getByTestId('catalogue-search').inputValue()).toBe('');
  });

  it.each([
    ['en', 'en-GB', 'Search by name or synonym — '],
    ['fr', 'fr-FR', 'Rechercher par nom ou synonyme — '],
  ])('suggests in its search field only searches that find a method (%s)', async (_, locale, lead) => {
    const { page } = await suite.open({ viewport: WIDE, locale });
    await page.locator('[data-section="catalogue"]').click();
    await page.getByTestId('catalogue-view').waitFor();
    const field = page.getByTestId('catalogue-search');
    const placeholder = (await field.getAttribute('placeholder'))!;
    expect(placeholder.startsWith(lead)).toBe(true);
    const examples = placeholder.slice(lead.length).split(', ');
    expect(examples.length).toBeGreaterThan(0);
    for (const example of examples) {
      await field.fill(example);
      await expect.poll(async () => (await rows(page)).length, { message: example }).toBeGreaterThan(0);
    }
  });
});
