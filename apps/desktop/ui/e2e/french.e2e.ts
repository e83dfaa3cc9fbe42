// The page in French, in a real browser against the real program: the
// change shown beside the answer follows a switch to French, a project
// saved with English default names opens with the French ones, at 1280 px
// no text of the frame or the form is cut or wrapped, and the settings name
// the system's language in itself, marked as that language.

import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { browser_suite, screenshot } from './harness';

const suite = browser_suite();

const real = (value: number) => ({ kind: 'real', value });

// Whether a control shows its whole text on one line: a select's chosen
// option fits inside its padding and arrow, any other element does not
// overflow and keeps one line.
function whole_on_one_line(page: Page, selector: string) {
  return page.locator(selector).first().evaluate((el) => {
    const style = getComputedStyle(el);
    if (el instanceof HTMLSelectElement) {
      const context = document.createElement('canvas').getContext('2d')!;
      context.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
      const text = el.options[el.selectedIndex]?.text ?? '';
      const room = el.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) - 16;
      return context.measureText(text).width <= room;
    }
    const line = parseFloat(style.lineHeight) || parseFloat(style.fontSize) * 1.5;
    return el.scrollWidth <= el.clientWidth + 1 && el.getBoundingClientRect().height < 2 * line;
  });
}

describe('the page in French', () => {
  it('writes the change beside the answer in French once the page switches', async () => {
    const { page } = await suite.open_method('means-two-sample-pooled', { difference: real(5), sd: real(10) });
    await page.locator('#difference').press('Enter');
    await page.getByTestId('design-curve').waitFor();
    await page.locator('#difference').fill('6');
    const chip = page.getByTestId('answer-change');
    await expect.poll(() => chip.innerText()).toContain('Difference to detect 5 → 6');
    await page.getByTestId('sidebar').getByRole('button', { name: 'Settings' }).click();
    await page.getByRole('radio', { name: 'Français' }).click();
    await page.getByTestId('project-scenarios').getByRole('button', { name: /Analyse principale/ }).click();
    await expect.poll(() => chip.innerText()).toContain('Différence à détecter 5 → 6');
    expect(await chip.innerText()).not.toContain('Difference');
  });

  it('opens a project saved in English with its default names in French', async () => {
    const server = suite.server();
    const request = {
      method_id: 'means-two-sample-pooled',
      modifiers: [],
      target: 'sample_size',
      values: { values: { difference: real(5), sd: real(10) }, units: {}, variants: {} },
      seed: null,
      simulation: null,
    };
    const project = {
      name: 'Trial',
      scenarios: [
        { id: 'primary', name: 'Primary analysis', is_primary: true, request, result: null },
        { id: 'scenario-2', name: 'Scenario 2', is_primary: false, request, result: null },
        { id: 'scenario-3', name: 'Pessimistic SD', is_primary: false, request, result: null },
      ],
      created: null,
      notes: null,
      seals: [],
    };
    expect((await server.command('save_project_to', { payload: project, path: 'english.sorvelt' })).status).toBe(200);
    const { page } = await suite.open_file('english.sorvelt', { locale: 'fr-FR' });
    const names = page.getByTestId('project-scenarios').getByRole('button');
    await expect.poll(() => names.allInnerTexts()).toEqual([
      expect.stringContaining('Analyse principale'),
      expect.stringContaining('Scénario 2'),
      expect.stringContaining('Pessimistic SD'),
    ]);
  });

  it('agrees its participles with the noun they follow and joins two authors with « et »', async () => {
    const { page } = await suite.open_method(
      'means-two-sample-pooled',
      { difference: real(5), sd: real(10) },
      { locale: 'fr-FR', viewport: { width: 1480, height: 1000 } },
    );
    // A scenario's name is the user's: the participle agrees with the word
    // "scénario" that it follows.
    expect(await page.getByTestId('history-entry').first().innerText()).toMatch(
      /^Scénario «\u202fAnalyse principale\u202f» ouvert depuis method-\d+/,
    );
    await expect.poll(() => page.getByTestId('status-line').innerText()).toMatch(/^Projet «\u202fTrial\u202f» ouvert$/);
    await page.locator('#difference').press('Enter');
    const sentence = page.getByTestId('result-justification');
    await expect.poll(() => sentence.innerText()).toContain('(Ruda, Vodi, Vazu et Zodovazozo 2017, §3.2)');
    expect(await sentence.innerText()).not.toContain(' & ');
  });

  it.each([
    [['frame'], 'Calcule la taille d’échantillon avec l’option Cadre d’hypothèse activée.'],
    [['frame', 'dropout'], 'Calcule la taille d’échantillon avec les options Cadre d’hypothèse Sorties d’étude activées.'],
  ])('says in the navigator which options it switches on, agreeing with %j', async (modifiers, said) => {
    const { page } = await suite.open({ locale: 'fr-FR', viewport: { width: 1480, height: 1000 } });
    await page.getByTestId('navigator-question').waitFor();
    await page.locator('[data-testid="navigator-option"][data-option="binary"]').click();
    await page.locator('[data-testid="navigator-option"][data-option="two_parallel"]').click();
    const question = page.getByTestId('navigator-question');
    await expect.poll(() => question.getAttribute('data-question')).toBe('modifiers');
    // Back to the claim, non-inferiority, and past the optional
    // justification.
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Backspace');
    await expect.poll(() => question.getAttribute('data-question')).toBe('claim');
    await page.keyboard.press('3');
    await expect.poll(() => question.getAttribute('data-question')).toBe('justification');
    await page.keyboard.press('Enter');
    await expect.poll(() => question.getAttribute('data-question')).toBe('modifiers');
    if (modifiers.includes('dropout')) await page.locator('[data-testid="navigator-option"][data-option="dropout"]').click();
    await expect.poll(() => page.getByTestId('navigator-modifiers').innerText()).toBe(said);
  });

  it('cuts and wraps no text of the frame or the form at 1280 px', async () => {
    const { page } = await suite.open_method('means-two-sample-pooled', { difference: real(5), sd: real(10) }, { locale: 'fr-FR' });
    await page.locator('#difference').press('Enter');
    await page.getByTestId('design-curve').waitFor();
    await screenshot(page, 'french-at-1280');
    expect(await whole_on_one_line(page, '[data-testid="sidebar-search"] span.flex-1')).toBe(true);
    expect(await whole_on_one_line(page, '[data-field="alpha"] select')).toBe(true);
    expect(await whole_on_one_line(page, '[data-testid="result-status"]')).toBe(true);
    // The inspector's button keeps its square.
    const toggle = (await page.getByTestId('inspector-toggle').boundingBox())!;
    expect(toggle.width).toBeGreaterThanOrEqual(toggle.height - 1);
    for (const button of await page.getByTestId('top-bar').getByRole('button').all()) {
      if (await button.isVisible()) expect(await button.evaluate((b) => b.scrollWidth <= b.clientWidth + 1)).toBe(true);
    }
  });

  it.each([
    { locale: 'en-GB', choose: 'Français', system: 'Comme le système (English)', lang: 'en', name: 'English' },
    { locale: 'fr-FR', choose: 'English', system: 'Same as the system (Français)', lang: 'fr', name: 'Français' },
  ])("names the system's language in itself under $locale", async ({ locale, choose, system, lang, name }) => {
    const { page } = await suite.open({ locale });
    await page.getByTestId('sidebar').getByRole('button', { name: /^(Settings|Réglages)$/ }).click();
    await page.getByRole('radio', { name: choose, exact: true }).click();
    const option = page.getByRole('radio', { name: system, exact: true });
    await option.waitFor();
    // The language's name is read in its own language, the rest in the page's.
    expect(await option.locator(`span[lang="${lang}"]`).innerText()).toBe(name);
    await screenshot(page, `settings-system-language-${locale}`);
  });
});
