// The estimand and plan-record folds under the form, in a real browser
// against the real program: what each says it holds, and what the scenario
// keeps of them, read from the project the page autosaves and from its
// unsaved state.

import { describe, expect, it } from 'vitest';
import { browser_suite } from './harness';

const suite = browser_suite();

interface Saved {
  scenarios: { estimand: Record<string, unknown> | null; plan: Record<string, unknown> | null }[];
}

describe('the protocol folds', () => {
  it('store none for white space, and keep the records as typed once anything is entered', async () => {
    const { page, sent } = await suite.open_method('proportions-two-sample-z', {});
    const estimand = page.getByTestId('estimand');
    const plan = page.getByTestId('plan-record');
    await estimand.locator('summary').click();
    await plan.locator('summary').click();
    await page.locator('#estimand-population').fill('   ');
    await page.locator('#plan-endpoint_unit').fill(' \t ');
    expect(await estimand.getByTestId('fold-state').innerText()).toBe('not entered');
    expect(await plan.getByTestId('fold-state').innerText()).toBe('not entered');
    // An intercurrent event without a text is already an entry.
    await estimand.getByRole('button', { name: 'Add an intercurrent event' }).click();
    expect(await estimand.getByTestId('fold-state').innerText()).toBe('entered — printed on the report');
    await page.getByLabel('Strategy for event 1').selectOption('hypothetical');
    await page.locator('#plan-arms').fill('Placebo, Drug X,');
    await page.locator('#plan-analysis_set').selectOption('per_protocol');
    await page.locator('#plan-analysis_set').selectOption('');
    expect(await plan.getByTestId('fold-state').innerText()).toBe('entered — printed on the report');
    await expect.poll(() => sent('autosave').length).toBeGreaterThan(0);
    const saved = sent('autosave').at(-1)!.args.payload as Saved;
    expect(saved.scenarios[0].estimand).toMatchObject({
      population: '   ',
      intercurrent_events: [{ event: '', strategy: 'hypothetical' }],
    });
    expect(saved.scenarios[0].plan).toMatchObject({ arms: ['Placebo', ' Drug X', ''], analysis_set: null });

    // Removing the event and emptying the arms leaves only white space: none.
    await page.getByRole('button', { name: 'Remove event 1' }).click();
    await page.locator('#plan-arms').fill(' , ');
    expect(await estimand.getByTestId('fold-state').innerText()).toBe('not entered');
    expect(await plan.getByTestId('fold-state').innerText()).toBe('not entered');
    // The scenario holds what it held when opened again: the project is
    // saved once more, and the shell is told so.
    await expect.poll(() => sent('set_unsaved').at(-1)?.args).toEqual({ unsaved: false });
    expect(await page.getByTestId('unsaved-mark').count()).toBe(0);
  });
});
