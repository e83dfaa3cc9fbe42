// The calculation view in a real browser against the real program: the
// two-proportion worked case, a refusal and the way back, a curve the
// engine refuses, switching the target, live recalculation, Enter, French
// number entry, and a simulated method's progress and cancellation.

import type { Page } from 'playwright-core';
import { availableParallelism } from 'node:os';
import { describe, expect, it } from 'vitest';
import { type PageOptions, browser_suite, edit_in_page, keystrokes, posted_until, posts_in_page, processor_seconds, screenshot } from './harness';

const suite = browser_suite();

// The engine's processor time from Cancel to its word that it stopped: its
// search runs on every processor at hand and looks at the cancel a tenth of
// a second apart, so that a second of all of them is a bound a busy machine
// does not stretch (it gives the engine less of each processor meanwhile).
const STOP_BOUND = availableParallelism();

const TWO_PROPORTIONS = 'proportions-two-sample-z';
const open_method = (method_id: string, values: Record<string, unknown>, options: PageOptions = {}) =>
  suite.open_method(method_id, values, options);

const unpooled = { variance: { kind: 'choice', value: 'unpooled' } };

async function headline(page: Page): Promise<string> {
  return page.getByTestId('result-headline').innerText();
}

function request_values(posted: { args: Record<string, unknown> }) {
  return (posted.args.request as { values: { values: Record<string, { value: unknown }> } }).values.values;
}

describe('the calculation view', () => {
  it('gives the two-proportion worked case 70 per arm without marking the project unsaved', async () => {
    const { page, sent } = await open_method(TWO_PROPORTIONS, unpooled);
    // The schema's defaults are in the form: 0.65 against a difference of 0.2.
    expect(await page.locator('#p_control').inputValue()).toBe('0.65');
    expect(await page.locator('#difference').inputValue()).toBe('0.2');
    expect(await page.locator('#variance').inputValue()).toBe('unpooled');
    await page.getByRole('button', { name: 'Calculate', exact: true }).click();
    await expect.poll(() => headline(page)).toBe('70');
    expect(await page.getByTestId('result-unit').innerText()).toBe('participants per arm');
    expect(await page.getByTestId('result-justification').innerText()).toContain('70');
    const [compute] = sent('compute');
    expect(request_values(compute)).toMatchObject({
      p_control: { value: 0.65 },
      difference: { value: 0.2 },
      variance: { value: 'unpooled' },
    });
    // The power curve follows under the same job.
    await expect.poll(() => sent('design_curve').map((p) => p.args.jobId)).toEqual([compute.args.jobId]);
    await expect.poll(() => page.getByTestId('result-status').getAttribute('data-state')).toBe('current');
    expect(await page.getByTestId('project-state').innerText()).toBe('1 scenario · saved');
    expect(sent('set_unsaved').map((p) => p.args.unsaved)).toEqual([false]);
    await screenshot(page, 'calculation-en');
  });

  it('shows a refused difference on its card, marks the field and goes back to the last answer', async () => {
    const { page, sent } = await open_method(TWO_PROPORTIONS, unpooled);
    await page.getByRole('button', { name: 'Calculate', exact: true }).click();
    await expect.poll(() => headline(page)).toBe('70');
    // Live now: the edit recalculates by itself.
    await page.locator('#difference').fill('0.4');
    const card = page.getByTestId('refusal-card');
    await card.waitFor();
    expect(await card.getByRole('heading').innerText()).toBe('Difference to detect (p_T − p_C) is not usable as entered');
    expect(await card.innerText()).toContain('The control rate 0.65 plus the difference 0.4 is 1.05, which is not a proportion.');
    expect(await page.locator('#difference').getAttribute('aria-invalid')).toBe('true');
    expect(await page.locator('#difference-refusal').innerText()).toBe(
      'The control rate 0.65 plus the difference 0.4 is 1.05, which is not a proportion.',
    );
    expect(await page.getByTestId('result-sheet').count()).toBe(0);
    const last = page.getByTestId('last-answer');
    expect(await last.innerText()).toContain('70');
    expect(await last.innerText()).toContain('With difference to detect (p_T − p_C) 0.2, now 0.4.');
    expect(await page.getByTestId('result-status').getAttribute('data-state')).toBe('refused');
    expect(await page.getByTestId('result-status').innerText()).toBe('No answer for these values');
    await screenshot(page, 'calculation-refused');
    // The card's link puts the focus into the field.
    await card.getByRole('button', { name: 'Difference to detect (p_T − p_C), on the left.' }).click();
    await expect.poll(() => page.evaluate(() => document.activeElement?.id)).toBe('difference');
    const computes = sent('compute').length;
    await last.getByRole('button', { name: 'Go back to those values' }).click();
    await expect.poll(() => page.locator('#difference').inputValue()).toBe('0.2');
    await expect.poll(() => headline(page)).toBe('70');
    expect(sent('compute').length).toBe(computes + 1);
    expect(await page.getByTestId('refusal-card').count()).toBe(0);
  });

  it('says why the engine draws no curve of a power whose every point is too long to compute', async () => {
    const values = {
      accrual_duration: { kind: 'real', value: 3239 },
      intervals_per_unit: { kind: 'integer', value: 1870 },
      participants_total: { kind: 'integer', value: 161 },
    };
    const { page, sent } = await suite.open_method('survival-weighted-logrank', values, {}, [], { target: 'power' });
    await page.getByRole('button', { name: 'Calculate', exact: true }).click();
    await page.getByTestId('result-headline').waitFor();
    await expect.poll(() => sent('design_curve').length).toBe(1);
    const refused = page.getByTestId('curve-refused');
    await refused.waitFor();
    expect(await refused.innerText()).toMatch(/^No curve is drawn: .*use at most 77 sub-intervals per unit time/);
  });

  it('carries the 70 into the size when solving for power, and takes it back when switching back', async () => {
    const { page, sent } = await open_method(TWO_PROPORTIONS, unpooled);
    await page.getByRole('button', { name: 'Calculate', exact: true }).click();
    await expect.poll(() => headline(page)).toBe('70');
    expect(await page.locator('#participants_per_arm').count()).toBe(0);
    await page.getByRole('radio', { name: 'Power' }).click();
    await expect.poll(() => page.locator('#participants_per_arm').inputValue()).toBe('70');
    await expect.poll(() => headline(page)).toBe('0.802');
    const power = sent('compute').at(-1)!;
    expect((power.args.request as { target: string }).target).toBe('power');
    expect(request_values(power).participants_per_arm).toEqual({ kind: 'integer', value: 70 });
    await page.getByRole('radio', { name: 'Sample size' }).click();
    await expect.poll(() => headline(page)).toBe('70');
    const back = sent('compute').at(-1)!;
    expect((back.args.request as { target: string }).target).toBe('sample_size');
    expect(request_values(back).participants_per_arm).toBeUndefined();
  });

  it('starts one calculation, 200 ms after the last of quick edits', async () => {
    const { page, sent } = await open_method(TWO_PROPORTIONS, unpooled);
    await page.getByRole('button', { name: 'Calculate', exact: true }).click();
    await expect.poll(() => headline(page)).toBe('70');
    const before = sent('compute').length;
    const field = page.locator('#difference');
    // Two edits 100 ms apart: the wait restarts at the second.
    const last_edit = await edit_in_page(field, ['0.25', '0.3'], 100);
    // Posted once, before a wait of the page's own due 600 ms after the
    // last edit ran out, and not before 200 ms had passed on its clock.
    expect((await posted_until(page, 600, last_edit)).filter((c) => c === 'compute')).toHaveLength(1);
    const posted = (await posts_in_page(page)).filter((p) => p.command === 'compute').at(-1)!;
    expect(posted.at - last_edit).toBeGreaterThanOrEqual(180);
    await expect.poll(() => sent('compute').length).toBe(before + 1);
    expect(request_values(sent('compute')[before]).difference).toEqual({ kind: 'real', value: 0.3 });
    // An emptied field asks for the method's default: the value is left out.
    await field.fill('');
    await expect.poll(() => sent('compute').length).toBe(before + 2);
    expect(request_values(sent('compute')[before + 1]).difference).toBeUndefined();
    // Three keystrokes typed quickly are one calculation too.
    const typed = await edit_in_page(field, keystrokes('0.1'), 40);
    expect((await posted_until(page, 600, typed)).filter((c) => c === 'compute')).toHaveLength(1);
    await expect.poll(() => sent('compute').length).toBe(before + 3);
    expect(request_values(sent('compute').at(-1)!).difference).toEqual({ kind: 'real', value: 0.1 });
  });

  it('calculates on Enter in a field but not on a switch', async () => {
    const { page, sent } = await open_method(TWO_PROPORTIONS, unpooled);
    await page.getByTestId('expert-mode').focus();
    await page.keyboard.press('Enter');
    expect(await page.getByTestId('expert-mode').getAttribute('aria-checked')).toBe('true');
    // Nothing, even once the page's own waits after the key have run out.
    expect(await posted_until(page, 400)).not.toContain('compute');
    expect(sent('compute')).toHaveLength(0);
    await page.locator('#p_control').press('Enter');
    await expect.poll(() => headline(page)).toBe('70');
    expect(sent('compute')).toHaveLength(1);
  });

  it('reads French numbers, refuses an unreadable one at its field, and shows the sheet in French', async () => {
    const storage = { 'sorvelt.ulvarn.prefs': JSON.stringify({ language: 'fr' }) };
    const { page, sent } = await open_method(TWO_PROPORTIONS, unpooled, { storage });
    const field = page.locator('#difference');
    await field.fill('0,25');
    await field.press('Enter');
    await page.getByTestId('result-headline').waitFor();
    expect(request_values(sent('compute')[0]).difference).toEqual({ kind: 'real', value: 0.25 });
    await field.fill('0.1,5');
    expect(await page.locator('#difference-message').innerText()).toBe('Ce texte ne se lit pas comme un nombre.');
    expect(await field.getAttribute('aria-invalid')).toBe('true');
    expect(await posted_until(page, 400)).not.toContain('compute');
    expect(sent('compute')).toHaveLength(1);
    // Leaving the field writes back the value in use.
    await page.locator('#p_control').focus();
    expect(await field.inputValue()).toBe('0,25');
    expect(await page.locator('#difference-message').count()).toBe(0);
    expect(await page.getByTestId('result-status').innerText()).toContain('À jour avec le formulaire');
    await screenshot(page, 'calculation-fr');
  });

  it('shows the progress of a simulated method and stops it at Cancel', async () => {
    // The dose-escalation search on ten million trials: some 400 processor
    // seconds, so that it is still running however quick the machine.
    const { page, sent } = await open_method('pharma-dose-escalation-tite-crm', {}, { window_bridge: true });
    await page.getByTestId('simulation-settings').locator('summary').click();
    await page.locator('#simulation-replications').fill('10000000');
    await page.getByRole('button', { name: 'Calculate', exact: true }).click();
    const panel = page.getByTestId('simulation-progress');
    await panel.waitFor();
    await expect.poll(() => page.getByTestId('simulation-headline').innerText()).toMatch(
      /^(Searching the size: trying|Confirming the answer at) \d+ patients in the trial \(N\)$/,
    );
    expect(await page.getByTestId('simulation-figures').innerText()).toMatch(
      /^[\d,]+ of [\d,]+ replications · probability of correct selection so far 0\.\d{4} ± 0\.\d{4} · target 0\.\d+$/,
    );
    await screenshot(page, 'simulation-progress');
    const compute = sent('compute')[0];
    expect(compute.args.onProgress).toEqual({ channel: expect.any(Number) });
    expect((compute.args.request as { simulation: unknown }).simulation).toEqual({
      replications: 10000000,
      target_mc_se: null,
    });
    // From the press to the word on the status line, which comes once the
    // engine has answered that it stopped: the processor time the program
    // ran meanwhile, every thread of the search together, and for the
    // record the time on the page's clock, which a busy machine stretches.
    await page.evaluate(() => {
      const w = window as unknown as { pressed: number; stopped: number };
      document.addEventListener('click', () => (w.pressed = performance.now()), { capture: true, once: true });
      const observer = new MutationObserver(() => {
        if (document.querySelector('[data-testid="status-line"]')?.textContent?.includes('Calculation cancelled.')) {
          w.stopped = performance.now();
          observer.disconnect();
        }
      });
      observer.observe(document.body, { subtree: true, childList: true, characterData: true });
    });
    const engine = processor_seconds(suite.server().pid);
    await panel.getByRole('button', { name: 'Cancel' }).click();
    await panel.waitFor({ state: 'detached' });
    await expect.poll(() => page.getByTestId('status-line').innerText()).toBe('Calculation cancelled.');
    const stopping = processor_seconds(suite.server().pid) - engine;
    const took = await page.evaluate(() => {
      const w = window as unknown as { pressed: number; stopped: number };
      return w.stopped - w.pressed;
    });
    console.log(`Cancel: the engine stopped after ${stopping.toFixed(2)} processor seconds, ${Math.round(took)} ms on the page's clock`);
    expect(stopping).toBeLessThan(STOP_BOUND);
    expect(sent('cancel_compute').map((p) => p.args.jobId)).toEqual([compute.args.jobId]);
    expect(sent('compute')).toHaveLength(1);
  });
});
