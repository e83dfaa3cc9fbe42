// `ulvarn serve --lang fr` in a browser that reads English: the page is
// French, marked as French, and its catalogue comes in French; its settings
// name French as the system's language, and choosing English still works.

import { describe, expect, it } from 'vitest';
import { browser_suite, screenshot } from './harness';

const suite = browser_suite(['--lang', 'fr']);

describe('the page of a server told French', () => {
  it('is French in an English browser, and its settings still choose English', async () => {
    const { page } = await suite.open({ locale: 'en-GB' });
    await expect.poll(() => page.evaluate(() => document.documentElement.lang)).toBe('fr');
    const sidebar = page.getByTestId('sidebar');
    await sidebar.getByRole('button', { name: 'Réglages', exact: true }).waitFor();
    await page.locator('[data-section="catalogue"]').click();
    await page.getByText('Moyennes et critères continus').first().waitFor();
    await screenshot(page, 'served-in-french');

    await sidebar.getByRole('button', { name: 'Réglages', exact: true }).click();
    await page.getByRole('radio', { name: 'Comme le système (Français)', exact: true }).waitFor();
    await page.getByRole('radio', { name: 'English', exact: true }).click();
    await sidebar.getByRole('button', { name: 'Settings', exact: true }).waitFor();
    await expect.poll(() => page.evaluate(() => document.documentElement.lang)).toBe('en');
  });
});
