// The about section of the settings view in a real browser: one of the
// maker's texts open at a time, each in the interface language as
// paragraphs, the build holding every one of them.

import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { browser_suite, screenshot } from './harness';

const suite = browser_suite();

// What the panel says when the build does not hold a text, in either
// language.
const MISSING = /not in this build|ne figure pas encore/;

describe('the about section', () => {
  it('opens one legal text at a time', async () => {
    const { page } = await suite.open();
    await page.locator('[aria-label="Settings"]').click();
    const agreement = page.getByRole('button', { name: 'End-user licence agreement' });
    const privacy = page.getByRole('button', { name: 'Privacy statement' });
    await agreement.click();
    const panel = page.getByTestId('legal-text');
    expect(await panel.getAttribute('data-legal')).toBe('agreement');
    expect(await panel.locator('p').first().innerText()).toBe('Ulvarn end-user licence agreement\nVersion 1.0 of 27 December 2026');
    await privacy.click();
    expect(await panel.count()).toBe(1);
    expect(await panel.getAttribute('data-legal')).toBe('privacy');
    expect(await privacy.getAttribute('aria-expanded')).toBe('true');
    expect(await agreement.getAttribute('aria-expanded')).toBe('false');
    await privacy.click();
    expect(await panel.count()).toBe(0);
  });

  it.each([
    {
      locale: 'en-GB',
      lang: 'en',
      settings: 'Settings',
      button: 'End-user licence agreement',
      legal: 'agreement',
      title: 'Ulvarn end-user licence agreement\nVersion 1.0 of 27 December 2026',
      sentence:
        'Ulvarn is not a medical device: it informs the design of studies, not the care of an identified patient, and it must not be used to diagnose, treat or monitor anyone.',
    },
    {
      locale: 'en-GB',
      lang: 'en',
      settings: 'Settings',
      button: 'Privacy statement',
      legal: 'privacy',
      title: 'Ulvarn privacy statement\nVersion 1.0 of 27 December 2026',
      sentence: 'Ulvarn makes no network calls.',
    },
    {
      locale: 'fr-FR',
      lang: 'fr',
      settings: 'Réglages',
      button: 'Contrat de licence utilisateur final',
      legal: 'agreement',
      title: 'Contrat de licence utilisateur final d’Ulvarn\nVersion 1.0 du 27 décembre 2026',
      sentence:
        'Ulvarn n’est pas un dispositif médical\u202f: il éclaire la conception des études, non la prise en charge d’un patient identifié, et ne doit servir ni au diagnostic, ni au traitement, ni à la surveillance de quiconque.',
    },
    {
      locale: 'fr-FR',
      lang: 'fr',
      settings: 'Réglages',
      button: 'Déclaration de confidentialité',
      legal: 'privacy',
      title: 'Déclaration de confidentialité d’Ulvarn\nVersion 1.0 du 27 décembre 2026',
      sentence: 'Ulvarn ne fait aucun appel réseau.',
    },
  ])('shows the $legal text in $lang as paragraphs', async ({ locale, lang, settings, button, legal, title, sentence }) => {
    const { page } = await suite.open({ locale });
    await page.locator(`[aria-label="${settings}"]`).click();
    await page.getByRole('button', { name: button }).click();
    const panel = page.getByTestId('legal-text');
    expect(await panel.getAttribute('data-legal')).toBe(legal);
    expect(await panel.getAttribute('lang')).toBe(lang);
    const paragraphs = await panel.locator('p').allInnerTexts();
    expect(paragraphs[0]).toBe(title);
    expect(paragraphs.length).toBeGreaterThan(5);
    expect(paragraphs.join('\n')).toContain(sentence);
    // The notice of a missing text is gone.
    expect(await panel.innerText()).not.toMatch(MISSING);
    expect(await page.getByTestId('settings-view').innerText()).not.toMatch(MISSING);
    await panel.scrollIntoViewIfNeeded();
    await screenshot(page, `settings-${legal}-${lang}`);
  });
});

// The characters of the page's text that none of its own typefaces carries
// (by the character ranges the page declares for them): each would be drawn
// from whatever the system has, or as a box.
function uncovered(page: Page, testid: string): Promise<string[]> {
  return page.evaluate((testid) => {
    const ranges: [number, number][] = [];
    for (const sheet of document.styleSheets)
      for (const rule of sheet.cssRules)
        if (rule instanceof CSSFontFaceRule)
          for (const part of rule.style.getPropertyValue('unicode-range').split(',')) {
            const [from, to] = part.trim().replace(/^U\+/i, '').split('-');
            if (from) ranges.push([parseInt(from, 16), parseInt(to ?? from, 16)]);
          }
    const carried = (code: number) => ranges.some(([from, to]) => code >= from && code <= to);
    const text = document.querySelector<HTMLElement>(`[data-testid="${testid}"]`)!.innerText;
    return [...new Set([...text].filter((c) => !/\s/.test(c) && !carried(c.codePointAt(0)!)))];
  }, testid);
}

describe('the settings view', () => {
  it.each([
    ['en-GB', 'Settings'],
    ['fr-FR', 'Réglages'],
  ])('in %s draws every character of its text from the page’s own typefaces', async (locale, settings) => {
    const { page } = await suite.open({ locale });
    await page.locator(`[aria-label="${settings}"]`).click();
    await page.getByTestId('settings-view').waitFor();
    expect(await uncovered(page, 'settings-view')).toEqual([]);
    // The help button named in the text is drawn as the form draws it.
    expect(await page.getByTestId('help-dot-sample').innerText()).toBe('i');
  });
});
