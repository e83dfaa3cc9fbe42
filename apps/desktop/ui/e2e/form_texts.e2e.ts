// The words of the form in a real browser against the real program, in
// English and in French: a group's choice and a switch of it named with
// French elision, a field the form fills itself showing the sheet's six
// decimals, the opening entry of the history written again in a language
// switched to, a long label wrapped whole in the narrow form, and the help
// of a standardised difference while it is the field being entered.

import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { browser_suite, screenshot } from './harness';

const suite = browser_suite();

const LOGRANK = 'survival-logrank-schoenfeld';

// Wide enough for the inspector, and the history in it, to be docked.
const WIDE = { width: 1480, height: 1000 };

const history = (page: Page) => page.getByTestId('history-entry').allInnerTexts();

describe('the words of the form', () => {
  it.each([
    {
      locale: 'en-GB',
      effect: 'Effect size expressed as',
      events: 'Events expressed as',
      filled: '0.615572',
      switched: 'Events expressed as pooled event probability',
    },
    {
      locale: 'fr-FR',
      effect: 'Saisie de Taille de l’effet',
      events: 'Saisie d’Événements',
      filled: '0,615572',
      switched: 'Saisie d’Événements\u202f: probabilité d’événement regroupée',
    },
  ])('in $locale names a choice and its switch, and fills a spelling with six decimals', async ({ locale, effect, events, filled, switched }) => {
    const { page } = await suite.open_method(LOGRANK, { participants_per_arm: { kind: 'integer', value: 200 } }, { locale, viewport: WIDE }, [], {
      target: 'power',
    });
    const form = page.getByTestId('method-form');
    await form.getByRole('combobox', { name: effect, exact: true }).selectOption('survival_treatment');
    // S_T = 0.5^0.7 at the method's defaults, as the sheet writes it.
    expect(await page.locator('#survival_treatment').inputValue()).toBe(filled);
    await form.getByRole('combobox', { name: effect, exact: true }).selectOption('hazard_ratio');
    await page.locator('#participants_per_arm').press('Enter');
    await page.getByTestId('design-curve').waitFor();
    await form.getByRole('combobox', { name: events, exact: true }).selectOption('pooled');
    await expect.poll(async () => (await history(page))[0]).toMatch(new RegExp(`^${switched}`));
  });

  it.each([
    ['en-GB', 'Opened from the catalogue', 'Français', 'Ouvert depuis le catalogue', 'Settings'],
    ['fr-FR', 'Ouvert depuis le catalogue', 'English', 'Opened from the catalogue', 'Réglages'],
  ])('in %s writes the opening entry of the history again after a switch of language', async (locale, before, language, after, settings) => {
    const { page } = await suite.open({ locale, viewport: WIDE });
    await page.keyboard.press('Control+k');
    await page.getByTestId('palette-field').fill('means-two-sample-pooled');
    await expect.poll(() => page.getByTestId('palette-preview').locator('[data-method]').getAttribute('data-method')).toBe('means-two-sample-pooled');
    await page.keyboard.press('Enter');
    await expect.poll(() => history(page)).toEqual([expect.stringMatching(new RegExp(`^${before}`))]);
    await page.getByTestId('sidebar').getByRole('button', { name: settings, exact: true }).click();
    await page.getByRole('radio', { name: language, exact: true }).click();
    await page.getByTestId('project-scenarios').getByRole('button').first().click();
    await expect.poll(() => history(page)).toEqual([expect.stringMatching(new RegExp(`^${after}`))]);
  });

  it.each([
    ['en-GB', 'Control proportion event-free at the end of the study (S_C)'],
    ['fr-FR', 'Proportion sans événement à la fin de l’étude, bras contrôle (S_C)'],
  ])('in %s wraps a long label whole in the narrow form', async (locale, label) => {
    const { page } = await suite.open_method(LOGRANK, {}, { locale });
    const shown = page.locator('[data-field="survival_control"] label');
    expect(await shown.innerText()).toBe(label);
    expect(await shown.evaluate((el) => el.scrollWidth <= el.clientWidth + 1 && getComputedStyle(el).textOverflow !== 'ellipsis')).toBe(true);
    await screenshot(page, `long-label-${locale}`);
  });

  it.each([
    ['en-GB', 'For a published standardised effect'],
    ['fr-FR', 'Pour un effet standardisé publié'],
  ])('in %s says when to enter a standardised difference while it is the field entered', async (locale, when) => {
    const { page } = await suite.open_method('means-two-sample-pooled', {}, { locale }, [], { variants: { effect: 'standardised' } });
    await page.locator('#standardised_difference').focus();
    const help = page.locator('[data-field="standardised_difference"] [data-testid="field-help"]');
    expect(await help.innerText()).toContain(when);
    expect(await help.innerText()).not.toMatch(/reference|référence/);
  });
});
