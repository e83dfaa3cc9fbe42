// The assumption table of a result in a real browser against the real
// program, and in the PDF read back by poppler: each parameter the
// computation reads appears once, under its field's own label, and none the
// settings leave unused (a pilot's degrees of freedom in every spelling of
// its size, an equivalence test's direction, a continuous covariate's
// prevalence, the win ratio's simulated route).

import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { answer_dialogs, browser_suite } from './harness';

const suite = browser_suite();

// Opens the method with these values, spellings, modifiers, target and
// simulation settings, and calculates.
async function opened(
  method_id: string,
  values: Record<string, unknown>,
  more: { variants?: Record<string, string>; modifiers?: string[]; target?: string; simulation?: unknown } = {},
) {
  const page = await suite.open_method(method_id, values, {}, more.modifiers ?? [], more);
  await page.page.getByRole('button', { name: 'Calculate', exact: true }).click();
  await page.page.getByTestId('result-headline').waitFor({ timeout: 100_000 });
  await expect.poll(() => page.page.getByTestId('result-status').getAttribute('data-state'), { timeout: 100_000 }).toBe('current');
  return page;
}

// The table's rows: parameter id and the text of the row.
async function rows(page: Page): Promise<[string, string][]> {
  return page
    .getByTestId('assumptions')
    .locator('tbody tr')
    .evaluateAll((found) => found.map((row) => [row.getAttribute('data-param') ?? '', (row as HTMLElement).innerText]));
}

const ids = async (page: Page) => (await rows(page)).map(([id]) => id);
const real = (value: number) => ({ kind: 'real', value });
const choice = (value: string) => ({ kind: 'choice', value });

async function pdf_of(page: Page, name: string): Promise<string> {
  await page.getByTestId('report-open').click();
  await page.getByTestId('report-dialog').waitFor();
  await answer_dialogs(suite.server(), [name]);
  await page.getByTestId('report-generate').click();
  await expect.poll(() => page.getByTestId('status-line').innerText()).toMatch(new RegExp(`^Report exported to .*${name}$`));
  return execFileSync('pdftotext', [join(suite.server().sandbox, name), '-']).toString().replace(/\s+/g, ' ');
}

describe('the assumption table', () => {
  it.each([
    ['degrees of freedom', 'df', { pilot_df: real(22) }],
    ['a two-arm pilot', 'two_arm', { pilot_participants_two_arm: real(24) }],
    ['a one-arm pilot', 'one_arm', { pilot_participants_one_arm: real(23) }],
  ])("of a pilot sized by %s lists the pilot's degrees of freedom once", async (_, variant, values) => {
    const { page } = await opened('pilot-main-trial-nct', values, { variants: { pilot: variant } });
    const shown = await rows(page);
    expect(shown.filter(([id]) => id === 'pilot_df')).toHaveLength(1);
    expect(shown.filter(([, text]) => text.startsWith("Degrees of freedom of the pilot's variance estimate"))).toHaveLength(1);
    expect(new Set(shown.map(([id]) => id)).size).toBe(shown.length);
  });

  it('of an equivalence test lists no direction, on screen and in the PDF, and names the limit as its field does', async () => {
    const { page } = await opened(
      'means-crossover-2x2-ratio',
      { frame: choice('equivalence'), margin: real(1.25) },
      { modifiers: ['frame'] },
    );
    expect(await page.locator('#direction').count()).toBe(0);
    const shown = await rows(page);
    expect(shown.map(([id]) => id)).not.toContain('direction');
    expect(shown.find(([id]) => id === 'margin')?.[1].split('\t')[0]).toBe('Equivalence limit, as a ratio');
    await page.locator('#margin').fill('0.8');
    await expect.poll(() => page.getByTestId('answer-change').innerText()).toMatch(/Equivalence limit, as a ratio 1\.25 → 0\.8$/);
    const text = await pdf_of(page, 'equivalence.pdf');
    expect(text).toContain('Equivalence limit, as a ratio');
    expect(text).not.toContain('Direction in which the treatment is better');
    // Under non-inferiority the direction is read again.
    await page.locator('#frame').selectOption('non_inferiority');
    await expect.poll(async () => (await ids(page)).includes('direction')).toBe(true);
  });

  it('of a logistic regression lists p₂ once, and the prevalence of a binary covariate only', async () => {
    const { page } = await opened('regression-logistic', {});
    const shown = await rows(page);
    expect(shown.filter(([, text]) => /^Event probability one unit (higher|above)/.test(text))).toHaveLength(1);
    expect(shown.map(([id]) => id)).not.toContain('binary_prevalence');
    expect(await page.locator('#binary_prevalence').count()).toBe(0);
    await page.locator('#covariate').selectOption('binary');
    await expect.poll(async () => (await ids(page)).includes('binary_prevalence')).toBe(true);
    expect((await rows(page)).find(([id]) => id === 'binary_prevalence')?.[1]).toMatch(/^Proportion with X = 1 \(B\)\t0\.5\tentered$/);
  });

  it("of the win ratio's simulated route lists the layers it draws and the triple they give, not the formula's", async () => {
    const { page } = await opened(
      'composite-win-ratio',
      { route: choice('simulation'), participants_per_arm: { kind: 'integer', value: 156 } },
      { target: 'power', simulation: { replications: 2000, target_mc_se: null } },
    );
    const shown = await rows(page);
    const listed = shown.map(([id]) => id);
    for (const formula of ['win_ratio', 'win_odds', 'net_benefit', 'win_probability', 'p_tie', 'dispersion', 'p_win', 'p_loss'])
      expect(listed).not.toContain(formula);
    for (const layer of ['hazard_death_control', 'hazard_ratio_death', 'hazard_event_control', 'hazard_ratio_event', 'loss_hazard'])
      expect(listed).toContain(layer);
    const value = (id: string) => Number(shown.find(([row]) => row === id)![1].split('\t')[1]);
    // The layers give a win ratio near 1.345, not the 1.5 the formula takes.
    expect(Math.abs(value('layers_win_ratio') - 1.345)).toBeLessThan(0.04);
    expect(value('layers_p_win') + value('layers_p_loss') + value('layers_p_tie')).toBeCloseTo(1, 5);
    // The form asks for what the route reads.
    expect(await page.locator('#win_ratio').count()).toBe(0);
    expect(await page.locator('#hazard_ratio_death').count()).toBe(1);
  });
});
