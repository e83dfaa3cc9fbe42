// Unsaved work of an earlier run, kept by the real program's autosave and
// brought back, or discarded, through the recovery question at start-up.

import { describe, expect, it } from 'vitest';
import { browser_suite, payload, screenshot } from './harness';

const suite = browser_suite();
const { open } = suite;

describe('unsaved work of an earlier run', () => {
  async function seed(name: string, scenarios: string[]) {
    expect((await suite.server().command('set_unsaved', { unsaved: true })).status).toBe(200);
    const saved = await suite.server().command('autosave', { payload: payload(name, scenarios), path: null });
    expect(saved.status, saved.text).toBe(200);
    return JSON.parse(saved.text) as string;
  }

  it('is recovered as it was, unsaved, with its scenarios', async () => {
    const saved_at = await seed('Trial A', ['Primary analysis', 'Scenario 2']);
    const { page, sent } = await open();
    const prompt = page.getByTestId('recovery-prompt');
    await prompt.waitFor();
    expect(await prompt.innerText()).toContain(
      `Ulvarn closed before Trial A was saved. Its unsaved state, with 2 scenarios, was kept at ${saved_at}.`,
    );
    await expect.poll(() => page.evaluate(() => document.activeElement?.textContent)).toBe('Recover');
    await screenshot(page, 'recovery-prompt');
    // Nothing is autosaved while the question is open.
    expect(sent('autosave')).toEqual([]);
    await page.getByRole('button', { name: 'Recover' }).click();
    await prompt.waitFor({ state: 'detached' });
    expect(await page.getByTestId('project-name').inputValue()).toBe('Trial A');
    await page.getByTestId('unsaved-mark').waitFor();
    expect(await page.getByTestId('project-state').innerText()).toBe('2 scenarios · edited');
    expect(await page.getByTestId('project-scenarios').innerText()).toContain('Scenario 2');
    expect(await page.getByTestId('status-line').innerText()).toBe(
      `Recovered Trial A as it was at ${saved_at}. Save it to keep it.`,
    );
    // The primary scenario is on screen, its method's schema fetched.
    await page.getByRole('navigation', { name: 'Breadcrumb' }).waitFor();
    expect(sent('effective_schema').map((p) => p.args.methodId)).toEqual(['means-one-sample']);
    await screenshot(page, 'recovered-en');
    // In French the default names follow, and the project stays unsaved.
    await page.locator('[aria-label="Settings"]').click();
    await page.getByRole('radio', { name: 'Français' }).click();
    expect(await page.getByTestId('project-scenarios').innerText()).toContain('Scénario 2');
    expect(await page.getByTestId('project-state').innerText()).toBe('2 scénarios · modifié');
    await screenshot(page, 'recovered-fr');
    await expect.poll(() => sent('autosave').length).toBeGreaterThan(0);
  });

  it('is discarded, and the copy removed', async () => {
    await seed('Trial B', ['Primary analysis']);
    const { page, sent } = await open();
    await page.getByTestId('recovery-prompt').waitFor();
    expect(await page.getByTestId('recovery-prompt').innerText()).toContain('with 1 scenario, was kept at');
    await page.getByRole('button', { name: 'Discard' }).click();
    await page.getByTestId('recovery-prompt').waitFor({ state: 'detached' });
    await expect.poll(() => sent('discard_recovery').length).toBe(1);
    expect((await suite.server().command('recovery_status')).text).toBe('null');
    expect(await page.getByTestId('project-name').inputValue()).toBe('');
    // Autosave takes up again at the next change.
    await page.getByTestId('project-name').fill('Trial C');
    await expect.poll(() => sent('autosave').length).toBe(1);
  });
});
