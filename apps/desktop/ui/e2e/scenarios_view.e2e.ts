// The Scenarios view in a real browser against the real program: what
// differs from the primary with the size of each change, renaming, the
// actions a primary does not offer, and the curves fetched again over
// their common span.

import { describe, expect, it } from 'vitest';
import { browser_suite, screenshot } from './harness';

const suite = browser_suite();

const real = (value: number) => ({ kind: 'real', value });

function scenario(id: string, name: string, primary: boolean, values: Record<string, unknown>) {
  return {
    id,
    name,
    is_primary: primary,
    request: {
      method_id: 'means-two-sample-pooled',
      modifiers: [],
      target: 'sample_size',
      values: { values, units: {}, variants: {} },
      seed: null,
      simulation: null,
    },
    result: null,
  };
}

async function open_two(path: string) {
  const project = {
    name: 'Trial',
    scenarios: [
      scenario('primary', 'Primary analysis', true, { difference: real(5), sd: real(10), alpha: real(0.05) }),
      scenario('scenario-2', 'Larger difference', false, { difference: real(6), sd: real(10), alpha: real(0.1) }),
    ],
    created: null,
    notes: null,
    seals: [],
  };
  const server = suite.server();
  expect((await server.command('save_project_to', { payload: project, path })).status).toBe(200);
  const opened = await suite.open({ viewport: { width: 1480, height: 1000 } });
  const { page } = opened;
  await fetch(`${server.origin}/__test/dialogs`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', 'X-Ulvarn-Token': server.token },
    body: JSON.stringify({ answers: [path] }),
  });
  await page.getByTestId('project-menu').click();
  await page.getByRole('menuitem', { name: /^Open…/ }).click();
  await page.getByTestId('method-form').waitFor();
  await page.locator('[data-section="scenarios"]').click();
  await page.getByTestId('scenarios-view').waitFor();
  return opened;
}

describe('the Scenarios view', () => {
  it('compares a copy with the primary, renames it, keeps the primary, and draws the curves over one span', async () => {
    const server = suite.server();
    const { page, sent } = await open_two('two.sorvelt');
    const tiles = page.getByTestId('scenario-tile');
    expect(await tiles.count()).toBe(2);
    expect(await tiles.nth(0).getByTestId('scenario-chip').innerText()).toBe('Primary');
    expect(await tiles.nth(1).getByTestId('scenario-chip').innerText()).toBe('2 changes');
    // The deltas: relative for the difference, absolute for a level.
    const delta = (row: string) => page.locator(`[data-testid="differs-row"][data-row="${row}"] [data-testid="differs-delta"]`).innerText();
    await expect.poll(() => delta('value:difference')).toBe('+20%');
    expect(await delta('value:alpha')).toBe('+0.05');

    // Escape gives up a new name; Enter keeps it. As on a busy machine, the
    // page paints no frame from here: the field's effects run late, after
    // the keys that end an edit, and neither key may be undone by them.
    await page.evaluate(() => {
      window.requestAnimationFrame = () => 0;
    });
    await tiles.nth(1).getByTestId('scenario-name').click();
    const field = page.getByTestId('scenario-name-field');
    await field.fill('Something else');
    await field.press('Escape');
    expect(await tiles.nth(1).getByTestId('scenario-name').innerText()).toBe('Larger difference');
    await tiles.nth(1).getByTestId('scenario-name').click();
    await field.fill('  Difference up  ');
    await field.press('Enter');
    expect(await tiles.nth(1).getByTestId('scenario-name').innerText()).toBe('Difference up');

    // Neither the primary nor the scenario on screen can be removed.
    await tiles.nth(0).getByRole('button', { name: 'More actions for Primary analysis' }).click();
    expect(await page.getByRole('menuitem').allInnerTexts()).toEqual(['Duplicate', 'Rename']);
    await page.keyboard.press('Escape');
    await tiles.nth(1).getByRole('button', { name: 'More actions for Difference up' }).click();
    expect(await page.getByRole('menuitem').allInnerTexts()).toEqual(['Duplicate', 'Rename', 'Remove']);
    await page.keyboard.press('Escape');

    // The two curves, then each fetched again over their common span.
    await expect.poll(() => page.getByTestId('scenario-curve').count()).toBe(2);
    const first = sent('design_curve').filter((p) => p.args.span === null && (p.args.values as { values: { sd?: unknown } }).values.sd !== undefined);
    const curves = await Promise.all(
      first.slice(-2).map(async (p) => JSON.parse((await server.command('design_curve', { ...p.args, jobId: `span-${p.args.jobId}` })).text)),
    );
    const lo = Math.min(...curves.map((c) => c.points[0].n));
    const hi = Math.max(...curves.map((c) => c.points.at(-1).n));
    expect(lo).toBeLessThan(hi);
    const spanned = sent('design_curve').filter((p) => p.args.span !== null);
    expect(spanned.length).toBeGreaterThan(0);
    for (const p of spanned) expect(p.args.span).toEqual({ lo, hi });
    const chart = page.getByTestId('scenario-chart');
    await expect.poll(async () => [Number(await chart.getAttribute('data-lo')), Number(await chart.getAttribute('data-hi'))]).toEqual([lo, hi]);
    await screenshot(page, 'scenarios-view');
  });

  it('says the seal no longer holds about 300 ms after an edit of the plan', async () => {
    const { page, sent } = await open_two('sealed.sorvelt');
    await page.getByRole('button', { name: 'Seal the plan' }).click();
    const chip = page.getByTestId('seal-state');
    await expect.poll(() => chip.innerText()).toMatch(/^Sealed \d{4}-\d\d-\d\d at \d\d:\d\d UTC · [0-9a-f]{12}$/);
    const tile = page.getByTestId('scenario-tile').nth(1);
    await page.evaluate(() =>
      document.addEventListener('click', () => ((window as unknown as { edited: number }).edited = Date.now()), { capture: true, once: true }),
    );
    await tile.getByRole('button', { name: 'Make primary' }).click();
    await expect.poll(() => chip.innerText()).toMatch(/^Changed since sealed /);
    // The check waits 300 ms after the last change before asking the shell.
    const edited = await page.evaluate(() => (window as unknown as { edited: number }).edited);
    const check = sent('seal_status').find((p) => p.at >= edited)!;
    expect(check.at - edited).toBeGreaterThanOrEqual(300);
  });
});
