// The about section of the settings view in a real browser: one of the
// maker's texts open at a time, saying so while the build holds none, in
// either language.

import { describe, expect, it } from 'vitest';
import { browser_suite } from './harness';

const suite = browser_suite();

describe('the about section', () => {
  it('opens one legal text at a time and says when the build holds none', async () => {
    const { page } = await suite.open();
    await page.locator('[aria-label="Settings"]').click();
    const agreement = page.getByRole('button', { name: 'End-user licence agreement' });
    const privacy = page.getByRole('button', { name: 'Privacy statement' });
    await agreement.click();
    const panel = page.getByTestId('legal-text');
    expect(await panel.getAttribute('data-legal')).toBe('agreement');
    expect(await panel.innerText()).toBe("Sorvelt's text is not in this build yet.");
    await privacy.click();
    expect(await panel.count()).toBe(1);
    expect(await panel.getAttribute('data-legal')).toBe('privacy');
    expect(await privacy.getAttribute('aria-expanded')).toBe('true');
    expect(await agreement.getAttribute('aria-expanded')).toBe('false');
    await privacy.click();
    expect(await panel.count()).toBe(0);
  });
});
