// Chips, captions and labels that say what they show, in a real browser
// against the real program: the change chip after dropout is switched on
// names the size to recruit that rose, the curve's caption under assurance
// names the assurance, the fields a prior's family needs are not called
// optional, and the Scenarios view sets no other method's answer or inputs
// against the primary's.

import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { answer_dialogs, browser_suite, screenshot } from './harness';

const suite = browser_suite();

const real = (value: number) => ({ kind: 'real', value });
const choice = (value: string) => ({ kind: 'choice', value });

// The words beside a field's label: "optional", or nothing.
function tag_of(page: Page, id: string): Promise<string> {
  return page.locator(`label[for="${id}"]`).evaluate((label) => {
    const row = label.parentElement!;
    return [...row.querySelectorAll('span')].map((s) => s.textContent ?? '').join(' ').trim();
  });
}

describe('what the chips, captions and labels say', () => {
  it('names the size to recruit that dropout raised, not a change of nothing', async () => {
    const { page } = await suite.open_method('means-two-sample-pooled', { difference: real(5), sd: real(10) });
    await page.locator('#difference').press('Enter');
    const headline = page.getByTestId('result-headline');
    await page.getByTestId('design-curve').waitFor();
    const before = await headline.innerText();
    const more = page.getByRole('button', { name: /more options/ });
    if ((await more.count()) > 0) await more.click();
    await page.locator('[data-modifier="dropout"]').getByRole('switch').click();
    const chip = page.getByTestId('answer-change');
    await expect.poll(() => chip.innerText(), { timeout: 60_000 }).toMatch(/Dropout on$/);
    const text = await chip.innerText();
    expect(text).not.toContain('±0');
    expect(text).toMatch(/^\+\d+\s+to recruit ·\s+Dropout on$/);
    // The size analysed stays the headline.
    expect(await headline.innerText()).toBe(before);
    const history = page.getByTestId('history-entry').first();
    if ((await history.count()) > 0) expect(await history.innerText()).toMatch(/Dropout on · \d+ → \d+ to recruit/);
    await screenshot(page, 'labels-dropout-chip');
  });

  it("names the assurance on its curve's target line", async () => {
    const { page } = await suite.open_method(
      'means-two-sample-pooled',
      { difference: real(5), sd: real(10), effect_prior: choice('normal'), effect_prior_location: real(5), effect_prior_scale: real(2) },
      {},
      ['assurance'],
    );
    await page.getByTestId('solve-for').getByRole('radio', { name: 'Assurance' }).click();
    await page.locator('#difference').press('Enter');
    const hint = page.getByTestId('curve-hint');
    await expect.poll(() => hint.innerText()).toMatch(/^Dashed line marks \d+% assurance/);
    expect(await hint.innerText()).not.toContain('power');
    await screenshot(page, 'labels-assurance-curve');
  });

  it("calls the fields a prior's family needs required, as the refusal does", async () => {
    const { page } = await suite.open_method(
      'means-two-sample-pooled',
      { difference: real(5), sd: real(10), effect_prior: choice('normal') },
      {},
      ['assurance'],
    );
    await page.locator('#difference').press('Enter');
    const missing = page.getByTestId('missing-value');
    await missing.waitFor();
    expect(await missing.innerText()).toMatch(/prior location/i);
    expect(await tag_of(page, 'effect_prior_location')).not.toContain('optional');
    expect(await tag_of(page, 'effect_prior_scale')).not.toContain('optional');
    await screenshot(page, 'labels-prior-required');
  });

  it("sets no other method's answer or inputs against the primary's", async () => {
    const server = suite.server();
    // Each scenario with its answer, as a project saved after calculating holds it.
    const scenario = async (id: string, name: string, primary: boolean, method_id: string, values: Record<string, unknown>) => {
      const request = { method_id, modifiers: [], target: 'sample_size', values: { values, units: {}, variants: {} }, seed: null, simulation: null };
      const computed = await server.command('compute', { request, jobId: `labels-${id}` });
      expect(computed.status, computed.text).toBe(200);
      return { id, name, is_primary: primary, request, result: JSON.parse(computed.text) };
    };
    const project = {
      name: 'Trial',
      scenarios: [
        await scenario('primary', 'Primary analysis', true, 'means-two-sample-pooled', { difference: real(5), sd: real(10), alpha: real(0.05) }),
        await scenario('logrank', 'Time to event', false, 'survival-logrank-schoenfeld', { hazard_ratio: real(0.7), alpha: real(0.1) }),
        await scenario('copy', 'Larger SD', false, 'means-two-sample-pooled', { difference: real(5), sd: real(12), alpha: real(0.05) }),
      ],
      created: null,
      notes: null,
      seals: [],
    };
    expect((await server.command('save_project_to', { payload: project, path: 'methods.sorvelt' })).status).toBe(200);
    const { page } = await suite.open({ viewport: { width: 1480, height: 1000 } });
    await answer_dialogs(server, ['methods.sorvelt']);
    await page.getByTestId('project-menu').click();
    await page.getByRole('menuitem', { name: /^Open…/ }).click();
    await page.getByTestId('method-form').waitFor();
    await page.locator('[data-section="scenarios"]').click();
    const tiles = page.getByTestId('scenario-tile');
    await expect.poll(() => tiles.count()).toBe(3);
    await expect.poll(() => tiles.nth(1).getByTestId('scenario-answer').count()).toBe(1);
    await expect.poll(() => tiles.nth(2).getByTestId('scenario-delta').count()).toBe(1);
    expect(await tiles.nth(1).getByTestId('scenario-chip').innerText()).toBe('Another method');
    expect(await tiles.nth(1).getByTestId('scenario-delta').count()).toBe(0);
    // The same method's copy is compared: its answer and its SD.
    expect(await tiles.nth(2).getByTestId('scenario-delta').innerText()).toMatch(/^\+\d+$/);
    expect(await page.locator('[data-testid="differs-row"][data-row="value:sd"] [data-testid="differs-delta"]').allInnerTexts()).toEqual(['+20%']);
    expect(await page.locator('[data-testid="differs-row"][data-row="value:alpha"] [data-testid="differs-delta"]').count()).toBe(0);
    await screenshot(page, 'labels-scenarios-of-two-methods');
  });
});
