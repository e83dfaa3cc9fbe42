// The heading and the fields of the method's form in a real browser against
// the real program: a work by two authors cited with both names, the
// frame's margin is marked optional only while the frame does
// not need it, a non-inferiority design's sentence names its margin, and the help that opens under a field being edited lies over
// the fields below without moving them, so the next click lands in the
// field aimed at; the Solve-for control offers a target only under the
// options of a choice that offer it.

import { describe, expect, it } from 'vitest';
import { browser_suite, screenshot } from './harness';

const suite = browser_suite();

describe('the heading of a method', () => {
  it('names both authors of a work by two', async () => {
    const { page } = await suite.open_method('survival-logrank-exponential', {});
    const tags = (await page.getByTestId('method-citations').innerText()).split(' · ');
    expect(tags).toContain('Lachin & Foulkes 1986');
    expect(tags).toContain('Ruda et al. 2017');
  });
});

describe('the times of a method', () => {
  it.each([
    ['survival-logrank-exponential', 1],
    ['means-two-sample-pooled', 0],
  ])('are said to share one unit of the user’s choosing (%s)', async (method, notes) => {
    const { page } = await suite.open_method(method, {});
    expect(await page.getByTestId('time-unit-note').count()).toBe(notes);
    if (notes > 0) {
      expect(await page.getByTestId('time-unit-note').innerText()).toContain('Every time here is in one unit of your choosing');
      await screenshot(page, 'time-unit-note');
    }
  });
});

describe('the Solve-for control', () => {
  it('offers a stratified test’s detectable effect under Ruda’s form alone, with the reason under the others', async () => {
    const { page } = await suite.open_method('proportions-cmh-stratified', {}, {}, [], { target: 'detectable_effect' });
    const offered = () => page.getByTestId('solve-for').getByRole('radio').allInnerTexts();
    const checked = () => page.getByTestId('solve-for').locator('[aria-checked="true"]').count();
    // Under the default Cochran form the target the project asks for stays
    // asked, shown as not offered with its reason, and no other is picked.
    await expect.poll(offered).toEqual(['Sample size', 'Power']);
    expect(await checked()).toBe(0);
    await page.getByRole('button', { name: 'Not offered here' }).click();
    expect(await page.getByTestId('not-offered').innerText()).toContain(
      "Detectable effect: Cochran's statistic is sized from the response rates in each stratum, and no single effect stands for them",
    );
    await page.locator('#test_form').selectOption('ruda');
    await expect.poll(offered).toEqual(['Sample size', 'Power', 'Detectable effect']);
    expect(await checked()).toBe(1);
  });
});

describe('the fields of the form', () => {
  it("marks the margin optional under plain equality only", async () => {
    const { page } = await suite.open_method(
      'proportions-two-sample-z',
      { frame: { kind: 'choice', value: 'non_inferiority' } },
      {},
      ['frame'],
    );
    const margin = page.locator('[data-field="margin"]');
    await margin.waitFor();
    const marked = () => margin.getByText('optional', { exact: true }).count();
    expect(await marked()).toBe(0);
    await page.locator('#frame').selectOption('equality_two_sided');
    await expect.poll(marked).toBe(1);
    await page.locator('#frame').selectOption('equivalence');
    await expect.poll(marked).toBe(0);
  });

  it.each([
    ['beta_spending_gamma', { futility: { kind: 'choice', value: 'non_binding' } }],
    ['alpha_spending_gamma', { alpha_spending: { kind: 'choice', value: 'hwang_shih_decani' } }],
    ['alpha_spending_rho', { alpha_spending: { kind: 'choice', value: 'kim_demets' } }],
    ['alpha_spend_fractions', { alpha_spending: { kind: 'choice', value: 'custom' } }],
  ])('marks %s required where the spending family chosen reads it', async (field, family) => {
    const { page } = await suite.open_method(
      'survival-logrank-schoenfeld',
      { alpha: { kind: 'real', value: 0.025 }, tails: { kind: 'choice', value: 'one_sided' }, ...family },
      {},
      ['group_sequential'],
    );
    const box = page.locator(`[data-field="${field}"]`);
    await box.waitFor();
    expect(await box.getByText('optional', { exact: true }).count()).toBe(0);
    await page.getByRole('button', { name: 'Calculate', exact: true }).click();
    await page.getByTestId('missing-value').waitFor();
    expect(await box.getAttribute('data-invalid')).toBe('true');
  });

  it('sizes the futility design once the beta-spending γ its family reads is entered', async () => {
    const { page } = await suite.open_method(
      'survival-logrank-schoenfeld',
      {
        alpha: { kind: 'real', value: 0.025 },
        tails: { kind: 'choice', value: 'one_sided' },
        futility: { kind: 'choice', value: 'non_binding' },
        power_target: { kind: 'real', value: 0.9 },
      },
      {},
      ['group_sequential'],
    );
    const gamma = page.locator('[data-field="beta_spending_gamma"]');
    await gamma.waitFor();
    await page.getByRole('button', { name: 'Calculate', exact: true }).click();
    const missing = page.getByTestId('missing-value');
    await missing.waitFor();
    expect(await missing.innerText()).toContain('Enter the beta-spending γ (Hwang–Shih–DeCani)');
    await screenshot(page, 'futility-gamma-required');
    await page.locator('#beta_spending_gamma').fill('-2');
    await page.locator('#beta_spending_gamma').press('Enter');
    await expect.poll(() => page.getByTestId('result-headline').innerText()).toContain('399');
    const looks = page.getByTestId('looks-table');
    const efficacy = (await looks.locator('thead th').allInnerTexts()).indexOf('efficacy boundary (z)');
    const rows = (await looks.locator('tbody tr').allInnerTexts()).map((r) => r.split('\t'));
    expect(rows.map((cells) => cells[efficacy])).toEqual(['3.710303', '2.511427', '1.993047']);
  });

  it('writes the margin and the one-sided test into the sentence of a non-inferiority design', async () => {
    const { page } = await suite.open_method(
      'proportions-two-sample-z',
      {
        p_control: { kind: 'real', value: 0.65 },
        difference: { kind: 'real', value: 0 },
        margin: { kind: 'real', value: 0.1 },
        variance: { kind: 'choice', value: 'score' },
        frame: { kind: 'choice', value: 'non_inferiority' },
      },
      {},
      ['frame'],
    );
    await page.locator('#margin').press('Enter');
    const sentence = page.getByTestId('result-justification');
    await expect.poll(() => sentence.innerText()).toContain('margin');
    // No true difference is what a non-inferiority design is usually sized
    // at; its sentence says so and what the trial concludes, and against which margin.
    const text = await sentence.innerText();
    expect(text).toContain('to detect a response rate of 0.65 against 0.65 in the control group (a risk difference of 0)');
    expect(text).toContain('at a one-sided significance level of 0.05');
    expect(text).toContain('The trial is designed as a non-inferiority comparison with a margin of 0.1, tested one-sided.');
    await screenshot(page, 'non-inferiority-sentence');
  });

  it('shows the help of the field being edited over the fields below, which stay where they were', async () => {
    const { page } = await suite.open_method('means-two-sample-pooled', {});
    const next = page.locator('#difference');
    const before = (await next.boundingBox())!;
    await page.locator('#sd').focus();
    const help = page.locator('[data-field="sd"] [data-testid="field-help"]');
    await expect.poll(() => help.isVisible()).toBe(true);
    expect(await next.boundingBox()).toEqual(before);
    await screenshot(page, 'field-help-over-the-next-field');
    // The click aimed at the next field lands in it, through the help.
    await page.mouse.click(before.x + before.width / 2, before.y + before.height / 2);
    expect(await page.evaluate(() => document.activeElement?.id)).toBe('difference');
  });

  it("holds the simulation settings to the engine's bounds, and calculates nothing with a budget it would refuse", async () => {
    const { page, sent } = await suite.open_method('survival-maxcombo', { route: { kind: 'choice', value: 'simulation' } });
    await page.getByTestId('simulation-settings').locator('summary').click();
    const field = page.locator('#simulation-replications');
    await field.fill('1000000000');
    const problem = page.getByTestId('simulation-problem');
    await expect.poll(() => problem.innerText()).toBe('A whole number from 200 to 100,000,000.');
    expect(await field.getAttribute('aria-invalid')).toBe('true');
    const computes = sent('compute').length;
    await page.getByRole('button', { name: 'Calculate', exact: true }).click();
    await expect.poll(() => page.getByTestId('refusal-card').innerText()).toContain('The simulation settings under the form are not usable as entered.');
    expect(sent('compute')).toHaveLength(computes);
    await field.fill('100000000');
    expect(await problem.count()).toBe(0);
  });
});

describe('the form as it reads', () => {
  it('under equivalence asks for no direction, and names the missing limit as its field reads', async () => {
    const { page } = await suite.open_method(
      'means-crossover-2x2-ratio',
      { frame: { kind: 'choice', value: 'equivalence' } },
      {},
      ['frame'],
    );
    await page.locator('[data-field="margin"]').waitFor();
    // Two one-sided tests against symmetric limits have no better side.
    expect(await page.locator('#direction').count()).toBe(0);
    await page.locator('#frame').selectOption('non_inferiority');
    await page.locator('#direction').waitFor();
    await page.locator('#frame').selectOption('equivalence');
    await expect.poll(() => page.locator('#direction').count()).toBe(0);
    const label = await page.locator('label[for="margin"]').innerText();
    expect(label).toBe('Equivalence limit, as a ratio');
    await page.locator('#margin').press('Enter');
    const missing = page.getByTestId('missing-value');
    await missing.waitFor();
    expect(await missing.innerText()).toContain('Enter the equivalence limit, as a ratio to calculate the sample size.');
  });

  it('switches an option from its name as from its switch', async () => {
    const { page } = await suite.open_method('means-crossover-2x2-ratio', {});
    for (const name of ['Hypothesis frame', 'Dropout']) {
      const option = page.locator('[data-modifier]').filter({ hasText: name });
      const toggle = option.getByRole('switch');
      expect(await toggle.getAttribute('aria-checked')).toBe('false');
      await option.getByText(name, { exact: true }).click();
      await expect.poll(() => toggle.getAttribute('aria-checked')).toBe('true');
      await option.getByText(name, { exact: true }).click();
      await expect.poll(() => toggle.getAttribute('aria-checked')).toBe('false');
    }
  });

  it("shows each of the pilot's other quantities once under the size it was given as", async () => {
    const { page } = await suite.open_method('pilot-main-trial-nct', { pilot_participants_two_arm: { kind: 'real', value: 30 } });
    const derived = page.locator('[data-derived]');
    await expect.poll(() => derived.count()).toBeGreaterThan(0);
    const ids = await derived.evaluateAll((boxes) => boxes.map((b) => b.getAttribute('data-derived')));
    expect(ids.filter((id, i) => ids.indexOf(id) !== i)).toEqual([]);
    expect(await page.locator('[data-derived="pilot_df"]').innerText()).toContain('28');
  });
});
