// A one-sample variance sized first (93 participants), then solved for the
// precision at a full width W of 0.9 (94), as a user reaches it: the browser
// tests of a width entered as the precision target start from it.

import type { Page } from 'playwright-core';
import { expect } from 'vitest';
import type { OpenPage, PageOptions } from './harness';

const WORDS: Record<string, { calculate: string; precision: string }> = {
  'en-GB': { calculate: 'Calculate', precision: 'Precision' },
  'fr-FR': { calculate: 'Calculer', precision: 'Précision' },
};

export async function sized_to_width(
  suite: { open_method(method_id: string, values: Record<string, unknown>, options?: PageOptions): Promise<OpenPage> },
  locale = 'en-GB',
): Promise<Page> {
  const { page } = await suite.open_method('variance-one-sample', {}, { locale, viewport: { width: 1480, height: 1000 } });
  const words = WORDS[locale];
  const headline = () => page.getByTestId('result-headline').innerText();
  await page.getByRole('button', { name: words.calculate, exact: true }).click();
  await expect.poll(headline).toBe('93');
  await page.getByTestId('solve-for').getByRole('radio', { name: words.precision }).click();
  await page.locator('#interval_width').fill('0.9');
  await expect.poll(headline).toBe('94');
  return page;
}
