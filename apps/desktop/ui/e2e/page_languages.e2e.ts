// Two pages of one `ulvarn serve`, one English and one French: the shell
// holds one interface language, which the page that switched last set, but
// each page sends its own with every request, so the engine writes each
// page's answers, refusals, derived values and navigator in that page's.

import { describe, expect, it } from 'vitest';
import { browser_suite, screenshot } from './harness';

const suite = browser_suite();

const real = (value: number) => ({ kind: 'real', value });

describe('two pages of one server', () => {
  it('are each answered in their own language, whichever switched last', async () => {
    const english = await suite.open_method('means-two-sample-pooled', { difference: real(5), sd: real(10) });
    const { page } = english;
    await page.locator('#difference').press('Enter');
    await page.getByTestId('design-curve').waitFor();
    // The French page tells the shell French as it starts.
    const french = await suite.open({ locale: 'fr-FR' });
    await expect.poll(() => french.sent('set_language').map((c) => c.args.language)).toEqual(['fr']);
    await french.page.getByTestId('navigator-question').waitFor();

    // A calculation of the English page, live after an edit.
    await page.locator('#difference').fill('6');
    await expect.poll(() => page.getByTestId('result-headline').innerText()).toBe('45');
    await expect.poll(() => page.getByTestId('result-status').innerText()).toMatch(/^Up to date with the form/);
    const sentence = await page.getByTestId('result-justification').innerText();
    expect(sentence).toMatch(/^A two-sample comparison of means .* requires 45 participants per arm/);
    expect(await page.getByTestId('result-figure').first().innerText()).toContain('Achieved power');
    // Its refusal too, and the derived values of its form.
    await page.locator('#sd').fill('-1');
    await expect.poll(() => page.getByTestId('refusal-card').innerText()).toMatch(/is not usable as entered/);
    expect(await page.getByTestId('refusal-card').innerText()).not.toMatch(/utilisable|saisi/);
    await screenshot(page, 'two-pages-the-english-one');
    // And its navigator.
    await page.locator('[data-section="home"]').click();
    await expect.poll(() => page.getByTestId('navigator-question').innerText()).toContain('What does your primary outcome look like?');

    // Every command that writes texts named the page's language.
    const written = ['compute', 'design_curve', 'derived_values', 'effective_schema', 'catalogue', 'navigator_questions'];
    for (const command of written) {
      const sent = english.sent(command);
      expect(sent.length, command).toBeGreaterThan(0);
      expect(new Set(sent.map((c) => c.args.language)), command).toEqual(new Set(['en']));
    }
    // The French page, asked after the English page's calculations, still
    // reads French.
    expect(await french.page.getByTestId('navigator-question').innerText()).toContain('À quoi ressemble votre critère de jugement principal');
  });
});
