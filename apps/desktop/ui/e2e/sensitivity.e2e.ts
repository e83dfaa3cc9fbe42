// The Sensitivity tab in a real browser against the real program: the grid
// that follows its axes, its heat map and a cell taken as the design, the
// one-way chart sorted by swing, and the band it draws on the curve.

import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { browser_suite, edit_in_page, keystrokes, screenshot } from './harness';

const suite = browser_suite();

const TWO_PROPORTIONS = 'proportions-two-sample-z';
const unpooled = { variance: { kind: 'choice', value: 'unpooled' } };

async function calculated() {
  const opened = await suite.open_method(TWO_PROPORTIONS, unpooled);
  await opened.page.locator('#p_control').press('Enter');
  await opened.page.getByTestId('design-curve').waitFor();
  return opened;
}

interface Cell {
  text: string;
  heat: number;
  base: boolean;
}

async function cells(page: Page): Promise<Cell[]> {
  return page.getByTestId('grid-cell').evaluateAll((found) =>
    found.map((cell) => ({
      text: cell.textContent ?? '',
      heat: Number(cell.getAttribute('data-heat')),
      base: cell.hasAttribute('data-base'),
    })),
  );
}

type Axis = { param_id: string; values: number[] };

describe('the sensitivity grid', () => {
  it('runs 300 ms after its axes settle, rings the answer on the sheet and colours every cell by its answer', async () => {
    const { page, sent } = await calculated();
    await page.getByTestId('tab-sensitivity').click();
    await page.getByTestId('grid-table').waitFor();
    // The effect as rows, the method's first other input as columns, each
    // around the value entered.
    expect(await page.locator('#sensitivity-rows').inputValue()).toBe('difference');
    expect(await page.locator('#sensitivity-columns').inputValue()).toBe('p_control');
    expect(await page.getByTestId('grid-rows-values').inputValue()).toBe('0.16, 0.18, 0.2, 0.22, 0.24');
    expect(await page.getByTestId('grid-columns-values').inputValue()).toBe('0.55, 0.6, 0.65, 0.7, 0.75');
    expect(await page.getByTestId('grid-caption').innerText()).toBe(
      'Participants per arm by difference to detect and control-group proportion',
    );
    const first = await cells(page);
    expect(first).toHaveLength(25);
    expect(first.filter((c) => c.base)).toEqual([{ text: '70', heat: 4, base: true }]);
    // The fewest participants take the first colour step, the most the last.
    const sizes = first.map((c) => Number(c.text));
    expect(first[sizes.indexOf(Math.min(...sizes))].heat).toBe(1);
    expect(first[sizes.indexOf(Math.max(...sizes))].heat).toBe(6);
    expect(first.every((c) => c.heat >= 1 && c.heat <= 6)).toBe(true);
    expect(await page.getByTestId('grid-state').innerText()).toMatch(/^grid [0-9a-f]{12}$/);

    // Quick typing restarts the wait: one grid, 300 ms after the last key.
    const before = sent('design_grid').length;
    const rows = page.getByTestId('grid-rows-values');
    await rows.fill('');
    const typed = await edit_in_page(rows, keystrokes('0.18, 0.2'), 60);
    // The run of the last values, drawn: a wait left over from an earlier
    // key would have run before it.
    await expect.poll(() => (sent('design_grid').at(-1)?.args.axisA as Axis | undefined)?.values).toEqual([0.18, 0.2]);
    await expect.poll(() => page.getByTestId('grid-table').getAttribute('data-fresh')).toBe('true');
    const runs = sent('design_grid').slice(before);
    expect(runs).toHaveLength(1);
    expect(runs[0].args.axisA).toEqual({ param_id: 'difference', values: [0.18, 0.2] });
    expect(runs[0].at - typed).toBeGreaterThanOrEqual(300);
    await expect.poll(async () => (await cells(page)).length).toBe(10);
    expect(await page.getByTestId('grid-table').getAttribute('data-fresh')).toBe('true');
    await screenshot(page, 'sensitivity-grid');
  });

  it('takes whole values on a whole-number input, writes a cell into the form, and keeps the form marked with the axes', async () => {
    const { page, sent } = await calculated();
    await page.getByRole('radio', { name: 'Power' }).click();
    await expect.poll(() => page.getByTestId('result-headline').innerText()).toBe('0.802');
    await page.getByTestId('tab-sensitivity').click();
    await page.getByTestId('grid-table').waitFor();
    await page.locator('#sensitivity-columns').selectOption('participants_per_arm');
    // A whole-number input takes whole values, as the engine computes them.
    await page.getByTestId('grid-columns-values').fill('60.6, 70, 70.2');
    await expect
      .poll(() => (sent('design_grid').at(-1)?.args.axisB as Axis | null)?.values)
      .toEqual([61, 70]);
    await expect.poll(async () => (await cells(page)).length).toBe(10);
    // While the tab is open the form names the inputs on the grid's axes.
    const marks = page.getByTestId('grid-axis-mark');
    expect(await marks.evaluateAll((found) => found.map((m) => [m.closest('[data-field]')!.getAttribute('data-field'), m.textContent]))).toEqual([
      ['participants_per_arm', 'Columns'],
      ['difference', 'Rows'],
    ]);
    // A power grid writes three decimals.
    expect((await cells(page)).find((c) => c.base)?.text).toBe('0.802');
    await page.getByRole('button', { name: 'Difference to detect 0.22, Participants per arm 61: 0.837' }).click();
    const popover = page.getByTestId('grid-popover');
    expect(await popover.innerText()).toContain('0.837');
    await popover.getByRole('button', { name: 'Use these' }).click();
    await page.getByTestId('tab-calculate').click();
    expect(await marks.count()).toBe(0);
    expect(await page.locator('#participants_per_arm').inputValue()).toBe('61');
    expect(await page.locator('#difference').inputValue()).toBe('0.22');
    // Live recalculation asks for the power at the whole size.
    await expect
      .poll(() => (sent('compute').at(-1)?.args.request as { values: { values: Record<string, unknown> } }).values.values.participants_per_arm)
      .toEqual({ kind: 'integer', value: 61 });
  });
});

// A method opened with its defaults and calculated, then the values typed
// into its form, as a user does before looking at the Sensitivity tab.
async function entered(method_id: string, values: [string, string][]) {
  const opened = await suite.open_method(method_id, {});
  const { page } = opened;
  await page.getByRole('button', { name: 'Calculate', exact: true }).click();
  await page.getByTestId('result-headline').waitFor();
  const status = page.getByTestId('result-status');
  for (const [id, text] of values) {
    await page.locator(`#${id}`).fill(text);
    await expect.poll(() => status.getAttribute('data-state')).toBe('current');
  }
  return opened;
}

const axis_texts = async (page: Page) => [
  await page.getByTestId('grid-rows-values').inputValue(),
  await page.getByTestId('grid-columns-values').inputValue(),
];

describe('the axes of the grid', () => {
  it.each<[string, [string, string][], string[]]>([
    [
      'pilot-main-trial-nct',
      [['pilot_sd', '12'], ['difference', '6'], ['pilot_participants_two_arm', '30']],
      ['4.8, 5.4, 6, 6.6, 7.2', '9.6, 10.8, 12, 13.2, 14.4'],
    ],
    ['regression-logistic', [['event_probability_null', '0.2']], ['0.03, 0.04, 0.05, 0.06, 0.07', '0.1, 0.15, 0.2, 0.25, 0.3']],
    ['prediction-development-binary', [['predictor_parameters', '12']], ['0.06, 0.08, 0.1, 0.12, 0.14', '10, 11, 12, 13, 14']],
  ])('of %s lie around the values typed before the tab was opened, with the answer on the sheet in the grid and in the report', async (method_id, values, texts) => {
    const { page, sent } = await entered(method_id, values);
    // The new value comes first while the old one rolls away.
    const answer = (await page.getByTestId('result-headline').innerText()).split('\n')[0];
    await page.getByTestId('tab-sensitivity').click();
    await page.getByTestId('grid-table').waitFor();
    expect(await axis_texts(page)).toEqual(texts);
    await expect.poll(() => page.getByTestId('grid-table').getAttribute('data-fresh')).toBe('true');
    // The ringed cell reads the answer (a recruited size may follow it).
    expect((await cells(page)).filter((c) => c.base).map((c) => c.text.split(/[\n(]/)[0])).toEqual([answer]);
    expect(await page.getByRole('button', { name: 'Values around the ones entered' }).count()).toBe(0);
    // A report asked for now, without a suggestion asked for, carries the
    // same grid, not one around the method's defaults.
    await page.getByTestId('report-open').click();
    await expect.poll(() => sent('preview_report').length).toBeGreaterThan(0);
    const grid = (sent('preview_report').at(-1)!.args.request as { grid: { axis_a: Axis; axis_b: Axis } }).grid;
    expect([grid.axis_a.values, grid.axis_b.values]).toEqual(texts.map((t) => t.split(', ').map(Number)));
  });

  it('follow each value the user has not typed over, and the report carries the grid on screen', async () => {
    const { page, sent } = await entered('pilot-main-trial-nct', [['pilot_sd', '12'], ['difference', '6']]);
    await page.getByTestId('tab-sensitivity').click();
    await page.getByTestId('grid-table').waitFor();
    // Rows typed over stay as typed; the columns follow the form.
    await page.getByTestId('grid-rows-values').fill('5, 6');
    await page.locator('#pilot_sd').fill('10');
    await expect.poll(() => axis_texts(page)).toEqual(['5, 6', '8, 9, 10, 11, 12']);
    await expect
      .poll(() => (sent('design_grid').at(-1)?.args.axisB as Axis | undefined)?.values)
      .toEqual([8, 9, 10, 11, 12]);
    await expect.poll(() => page.getByTestId('grid-table').getAttribute('data-fresh')).toBe('true');
    expect(await cells(page)).toHaveLength(10);
    // Back to the suggestions: both axes around the values entered.
    await page.getByRole('button', { name: 'Values around the ones entered' }).click();
    expect(await axis_texts(page)).toEqual(['4.8, 5.4, 6, 6.6, 7.2', '8, 9, 10, 11, 12']);
    await expect.poll(async () => (await cells(page)).length).toBe(25);
    await expect.poll(() => page.getByTestId('grid-table').getAttribute('data-fresh')).toBe('true');
    await page.getByTestId('report-open').click();
    await expect.poll(() => sent('preview_report').length).toBeGreaterThan(0);
    const grid = (sent('preview_report').at(-1)!.args.request as { grid: { axis_a: Axis; axis_b: Axis } }).grid;
    expect([grid.axis_a.values, grid.axis_b.values]).toEqual([
      [4.8, 5.4, 6, 6.6, 7.2],
      [8, 9, 10, 11, 12],
    ]);
  });
});

describe('the one-way chart', () => {
  it('sorts the inputs by how far each moves the answer, and draws a range as a band of at most 50 sizes on the curve', async () => {
    const { page, sent, posted } = await calculated();
    await page.getByTestId('tab-sensitivity').click();
    const rows = page.getByTestId('oneway-row');
    await expect.poll(() => rows.count()).toBe(4);
    const texts = (await rows.allInnerTexts()).map((t) => t.split(/\n+/));
    expect(texts).toEqual([
      ['Difference to detect (p_T − p_C)', '0.24 ↔ 0.16 · ±20%', '45', '117'],
      ['Control-group proportion (p_C)', '0.78 ↔ 0.52 · ±20%', '38', '89'],
      ['Significance level (alpha)', '0.05 ↔ 0.01 · typical range', '104'],
      ['Target power', '0.8 ↔ 0.9 · typical range', '94'],
    ]);
    // Each input ran alone under a job of its own, across its two ends.
    const one_way = sent('design_grid').filter((p) => p.args.axisB === null);
    expect(one_way.map((p) => (p.args.axisA as Axis).param_id).sort()).toEqual(
      ['alpha', 'difference', 'p_control', 'power_target'],
    );
    expect(new Set(one_way.map((p) => p.args.jobId)).size).toBe(4);

    const curve_request = sent('design_curve').at(-1)!;
    const curve = JSON.parse((await suite.server().command('design_curve', { ...curve_request.args, jobId: 'count' })).text);
    const sizes = new Set((curve.points as { n: number }[]).map((p) => p.n)).size;
    const before = posted.length;
    await rows.first().click();
    await page.getByTestId('curve-band').waitFor();
    expect(await page.getByTestId('tab-calculate').getAttribute('aria-selected')).toBe('true');
    const band = posted.slice(before).find((p) => p.command === 'design_grid')!;
    const axis_a = band.args.axisA as Axis;
    expect(axis_a.param_id).toBe('participants_per_arm');
    expect(axis_a.values.length).toBe(Math.min(50, sizes));
    expect(sizes).toBeGreaterThan(50);
    expect(band.args.axisB).toEqual({ param_id: 'difference', values: [0.16, 0.24] });
    expect((band.args.request as { target: string }).target).toBe('power');
    expect(await page.getByTestId('curve-band-chip').innerText()).toBe('Band: Difference to detect (p_T − p_C) 0.16–0.24\n×');
    await screenshot(page, 'curve-band');
    await page.getByRole('button', { name: 'Remove the band' }).click();
    expect(await page.getByTestId('curve-band').count()).toBe(0);
  });
});
