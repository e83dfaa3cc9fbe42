// Choosing another method while a scenario is on screen, in a real browser
// against the real program: over a sealed plan or inputs the user entered
// the page asks first, and opening as a new scenario keeps the scenario as
// it was; a scenario at the method's defaults is simply replaced, as when
// browsing.

import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { browser_suite, screenshot } from './harness';

const suite = browser_suite();

const real = (value: number) => ({ kind: 'real', value });

async function choose_in_catalogue(page: Page, search: string) {
  await page.keyboard.press('Control+2');
  await page.locator('[data-testid="top-bar"] input[type="search"]').fill(search);
  await page.getByTestId('catalogue-title').first().click();
}

// Once what fades or springs in has come to rest (spinners run on).
function settled_animations(page: Page) {
  return page.evaluate(() =>
    Promise.all(
      document
        .getAnimations()
        .filter((a) => Number.isFinite(a.effect?.getComputedTiming().endTime))
        .map((a) => a.finished),
    ),
  );
}

async function method_on_screen(page: Page) {
  return page.getByTestId('main-area').evaluate(() =>
    document.querySelector('[data-testid="method-form"]')?.getAttribute('data-method'),
  );
}

describe('opening a method over a scenario', () => {
  it('asks before replacing a sealed scenario, and opens the method beside it, the sealed one as it was', async () => {
    const { page } = await suite.open_method('means-two-sample-pooled', { difference: real(5), sd: real(10) });
    await page.locator('#difference').press('Enter');
    await page.getByTestId('design-curve').waitFor();
    await page.keyboard.press('Control+3');
    await page.getByRole('button', { name: 'Seal the plan' }).click();
    const chip = page.getByTestId('seal-state');
    await expect.poll(() => chip.innerText()).toMatch(/^Sealed /);

    await choose_in_catalogue(page, 'one-sample mean');
    const question = page.getByTestId('opening-question');
    await question.waitFor();
    expect(await question.getByRole('heading').innerText()).toBe('Keep Primary analysis?');
    expect(await question.innerText()).toContain('Primary analysis belongs to the sealed plan.');
    // The safe answer has the focus.
    expect(await page.evaluate(() => document.activeElement?.getAttribute('data-testid'))).toBe('opening-new');
    await settled_animations(page);
    await screenshot(page, 'opening-over-a-sealed-scenario');
    await page.keyboard.press('Enter');
    expect(await question.count()).toBe(0);
    await page.getByTestId('method-form').waitFor();
    expect(await method_on_screen(page)).toBe('means-one-sample');

    // The new scenario sits beside the primary, which is as it was sealed;
    // the plan, which the seal covers whole, now holds one scenario more.
    await page.locator('[data-section="scenarios"]').click();
    const tiles = page.getByTestId('scenario-tile');
    await expect.poll(() => tiles.count()).toBe(2);
    expect(await tiles.nth(0).getByTestId('scenario-name').innerText()).toBe('Primary analysis');
    await expect.poll(() => chip.innerText()).toMatch(/^Changed since sealed /);
    await page.getByTestId('project-scenarios').getByRole('button', { name: /Primary analysis/ }).click();
    await expect.poll(() => method_on_screen(page)).toBe('means-two-sample-pooled');
    expect(await page.locator('#difference').inputValue()).toBe('5');
    expect(await page.locator('#sd').inputValue()).toBe('10');
  });

  it('says, in French, that a sealed scenario changed since the seal stays as it is now, and asks nothing sealed of one added after the seal', async () => {
    const { page } = await suite.open_method('means-two-sample-pooled', { difference: real(5), sd: real(10) }, { locale: 'fr-FR' });
    await page.locator('#difference').press('Enter');
    await page.getByTestId('design-curve').waitFor();
    await page.keyboard.press('Control+3');
    await page.getByRole('button', { name: 'Sceller le plan' }).click();
    const chip = page.getByTestId('seal-state');
    await expect.poll(() => chip.innerText()).toMatch(/^Scellé le /);

    // The primary analysis, named in French, changes after the seal.
    await page.getByTestId('project-scenarios').getByRole('button', { name: /Analyse principale/ }).click();
    await page.locator('#difference').fill('6');
    await page.locator('#difference').press('Enter');
    await page.keyboard.press('Control+3');
    await expect.poll(() => chip.innerText()).toMatch(/^Modifié depuis le scellement /);
    await choose_in_catalogue(page, 'Moyenne d’un échantillon');
    const question = page.getByTestId('opening-question');
    await question.waitFor();
    const asked = await question.innerText();
    expect(asked).toContain('Analyse principale fait partie du plan scellé, qui a changé depuis son scellement.');
    expect(asked).toContain('le scénario Analyse principale reste tel qu’il est maintenant');
    expect(asked).not.toContain('tel qu’il a été scellé');
    expect(asked).not.toContain('telles qu’elles ont été scellées');
    await settled_animations(page);
    await screenshot(page, 'opening-over-a-scenario-changed-since-the-seal');
    await page.keyboard.press('Escape');

    // A copy made after the seal, with the inputs it copies, is asked about
    // as entered inputs, not as sealed.
    await page.getByTestId('project-scenarios').getByRole('button', { name: /Analyse principale/ }).click();
    await page.getByRole('button', { name: 'Ajouter un scénario' }).click();
    await expect.poll(() => page.getByTestId('project-scenarios').getByRole('button').count()).toBeGreaterThan(1);
    await choose_in_catalogue(page, 'Moyenne d’un échantillon');
    await question.waitFor();
    expect(await question.innerText()).not.toContain('plan scellé');
    expect(await question.innerText()).toContain('remplacerait la méthode et les valeurs qui y ont été saisies');
    await page.keyboard.press('Escape');
  });

  it('asks over entered inputs from the palette too: Escape keeps them, Replace replaces them', async () => {
    const { page } = await suite.open_method('means-two-sample-pooled', { difference: real(5), sd: real(10) });
    const open_from_palette = async () => {
      await page.keyboard.press('Control+k');
      await page.getByTestId('palette-field').fill('one-sample mean');
      await page.keyboard.press('Enter');
    };
    await open_from_palette();
    const question = page.getByTestId('opening-question');
    await question.waitFor();
    expect(await question.innerText()).toContain('would replace the method and the inputs entered there');
    await page.keyboard.press('Escape');
    expect(await question.count()).toBe(0);
    expect(await method_on_screen(page)).toBe('means-two-sample-pooled');
    expect(await page.locator('#difference').inputValue()).toBe('5');

    await open_from_palette();
    await question.getByTestId('opening-replace').click();
    await expect.poll(() => method_on_screen(page)).toBe('means-one-sample');
    await page.locator('[data-section="scenarios"]').click();
    await expect.poll(() => page.getByTestId('scenario-tile').count()).toBe(1);
  });

  it('replaces a scenario still at its method defaults without a question', async () => {
    const { page } = await suite.open();
    await choose_in_catalogue(page, 'one-sample mean');
    await expect.poll(() => method_on_screen(page)).toBe('means-one-sample');
    await choose_in_catalogue(page, 'pooled variance');
    await expect.poll(() => method_on_screen(page)).toBe('means-two-sample-pooled');
    expect(await page.getByTestId('opening-question').count()).toBe(0);
  });
});
