// The Design Navigator on the home view in a real browser against the real
// program: one answer per key, the next question 180 ms after a choice,
// Enter past an optional question, and Ctrl+Enter opening the recommended
// method with its options switched on and its choices set.

import { describe, expect, it } from 'vitest';
import { browser_suite, screenshot } from './harness';

const suite = browser_suite();

describe('the Design Navigator', () => {
  it('answers by keys and opens the recommendation with its modifiers and choices', async () => {
    const { page, sent } = await suite.open({ viewport: { width: 1480, height: 1000 } });
    const question = page.getByTestId('navigator-question');
    await question.waitFor();
    expect(await question.getAttribute('data-question')).toBe('outcome');
    expect(await page.getByTestId('navigator-keys').innerText()).toContain('choose');
    // A digit typed into a field, or Backspace on the first question, is
    // not the navigator's.
    await page.getByTestId('project-name').fill('');
    await page.getByTestId('project-name').press('3');
    await page.getByTestId('project-name').press('Backspace');
    await page.getByTestId('project-name').evaluate((field) => (field as HTMLInputElement).blur());
    await page.keyboard.press('Backspace');
    expect(await question.getAttribute('data-question')).toBe('outcome');
    expect(await page.locator('[data-testid="navigator-option"][aria-checked="true"]').count()).toBe(0);

    // "2" chooses the second option; the comparison comes 180 ms later, and
    // before a wait of the page's own due a second after the key ran out.
    const asked = await page.evaluate(
      () =>
        new Promise<{ after: number; before_a_second: boolean }>((resolve) => {
          const started = performance.now();
          let late = false;
          setTimeout(() => (late = true), 1000);
          const observer = new MutationObserver(() => {
            const shown = document.querySelector('[data-testid="navigator-question"]')?.getAttribute('data-question');
            if (shown === 'comparison') {
              observer.disconnect();
              resolve({ after: performance.now() - started, before_a_second: !late });
            }
          });
          observer.observe(document.body, { subtree: true, attributes: true, childList: true });
          window.dispatchEvent(new KeyboardEvent('keydown', { key: '2', bubbles: true }));
        }),
    );
    expect(asked.after).toBeGreaterThanOrEqual(170);
    expect(asked.before_a_second).toBe(true);
    // Enter on the required comparison without an answer does nothing.
    await page.keyboard.press('Enter');
    expect(await question.getAttribute('data-question')).toBe('comparison');
    await page.keyboard.press('2');
    // With the first two answered, the recommendation shows, "so far".
    const card = page.getByTestId('navigator-recommendation');
    await card.waitFor();
    expect(await card.getAttribute('data-method')).toBe('proportions-two-sample-z');
    expect(await card.textContent()).toContain('Recommended so far');
    await expect.poll(() => question.getAttribute('data-question')).toBe('modifiers');

    // Back to the claim: choose non-inferiority; then Enter skips the
    // optional justification.
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Backspace');
    expect(await question.getAttribute('data-question')).toBe('claim');
    await page.keyboard.press('3');
    await expect.poll(() => question.getAttribute('data-question')).toBe('justification');
    expect(await page.getByTestId('navigator-next').innerText()).toBe('Skip');
    await page.keyboard.press('Enter');
    expect(await question.getAttribute('data-question')).toBe('modifiers');
    // Dropout among the modifiers.
    const dropout = page.locator('[data-testid="navigator-option"][data-option="dropout"]');
    await dropout.click();
    expect(await dropout.getAttribute('aria-checked')).toBe('true');
    await expect.poll(() => page.getByTestId('navigator-modifiers').innerText()).toBe(
      'Solves for the sample size with Hypothesis frame Dropout switched on.',
    );
    await screenshot(page, 'navigator-recommendation');

    await page.keyboard.press('Control+Enter');
    await page.getByTestId('method-form').waitFor();
    const schema = sent('effective_schema').at(-1)!;
    expect(schema.args.methodId).toBe('proportions-two-sample-z');
    expect((schema.args.modifiers as { id: string }[]).map((m) => m.id)).toEqual(['frame', 'dropout']);
    expect(await page.locator('#frame').inputValue()).toBe('non_inferiority');
    expect(await page.locator('#variance').inputValue()).toBe('score');
    expect(await page.getByTestId('history-entry').first().innerText()).toContain('Opened from the Design Navigator');
  });

  it.each([
    ['binary', 'single_arm_early_stopping', 'phase2-simon-two-stage', 'one-sided'],
    ['binary', 'two_parallel', 'proportions-two-sample-z', 'two-sided'],
  ])('notes the test of a %s outcome × %s design as its method (%s) tests it: %s', async (outcome, comparison, method, sides) => {
    const { page } = await suite.open({ viewport: { width: 1480, height: 1000 } });
    await page.getByTestId('navigator-question').waitFor();
    await page.locator(`[data-testid="navigator-option"][data-option="${outcome}"]`).click();
    await page.locator(`[data-testid="navigator-option"][data-option="${comparison}"]`).click();
    const card = page.getByTestId('navigator-recommendation');
    await expect.poll(() => card.getAttribute('data-method')).toBe(method);
    await expect.poll(() => card.innerText()).toContain(`The test is ${sides} at the significance level you set`);
    expect(await card.innerText()).not.toContain(`The test is ${sides === 'one-sided' ? 'two-sided' : 'one-sided'}`);
  });

  // Every route of the table leads to a registered method once the catalogue
  // is complete, so a build that lacks the route's method is played by
  // answering the resolution as the program then answers it (422, the
  // record as plain text, the route's why in the page's language).
  it.each([
    [
      'en-GB',
      'Not in this build yet',
      "Two correlations measured on the same participants are compared by Steiger's test.",
      'Method catalogue',
    ],
    [
      'fr-FR',
      'Pas encore dans cette version',
      'Deux corrélations mesurées chez les mêmes participants se comparent par le test de Steiger.',
      'Catalogue des méthodes',
    ],
  ])('tells in %s that a route leads to a method not in this build, and offers the catalogue', async (locale, heading, why, catalogue) => {
    const { page, sent } = await suite.open({ locale, viewport: { width: 1480, height: 1000 } });
    const kernel = 'correlation-pearson-two-dependent-common';
    await page.route('**/__preview/navigator_resolve', async (route) => {
      const answers = (route.request().postDataJSON() as { answers: { comparison?: string } }).answers;
      if (answers.comparison !== 'paired') return route.continue();
      await route.fulfill({
        status: 422,
        contentType: 'text/plain; charset=utf-8',
        body: JSON.stringify({ kind: 'method_not_in_build', reason: `kernel \`${kernel}\` is not registered`, kernel, why }),
      });
    });
    await page.getByTestId('navigator-question').waitFor();
    // "A correlation", then the same participants.
    await page.locator('[data-testid="navigator-option"][data-option="correlation"]').click();
    await page.locator('[data-testid="navigator-option"][data-option="paired"]').click();
    const panel = page.getByTestId('navigator-not-in-build');
    await panel.waitFor();
    expect(sent('navigator_resolve').length).toBeGreaterThan(0);
    const text = (await panel.textContent()) ?? '';
    expect(text).toContain(heading);
    expect(text).toContain(kernel);
    expect(text).toContain(why);
    expect(text).not.toContain('is not registered');
    await screenshot(page, `navigator-not-in-build-${locale}`);
    await page.getByTestId('navigator-browse-catalogue').click();
    expect(await page.getByTestId('main-area').getAttribute('data-view')).toBe('catalogue');
    expect(await page.getByRole('heading', { name: catalogue }).count()).toBe(1);
  });
});
