// The Sensitivity tab in a real browser against the real program: the grid
// that follows its axes, its heat map and a cell taken as the design, the
// one-way chart sorted by swing, and the band it draws on the curve; a
// negative effect written with the minus sign in French, as the sheet's
// tables write it, its values field holding what one types.

import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { answer_dialogs, browser_suite, edit_in_page, keystrokes, screenshot } from './harness';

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

// A non-inferiority comparison of two proportions at a difference of 0,
// whose pooled variance the engine refuses under a margin: the tab shows no
// grid of the answer before, rings nothing, and says why; the grid comes
// back with the answer.
describe('the grid while the sheet has no answer', () => {
  it.each([
    ['en-GB', 'The sheet has no answer for these values, so there is no grid around it.', 'pooled variance'],
    ['fr-FR', 'La fiche n’a pas de réponse pour ces valeurs, si bien qu’il n’y a pas de grille autour d’elle.', 'variance poolée'],
  ])('in %s shows none and says why', async (locale, words, reason) => {
    const values = {
      frame: { kind: 'choice', value: 'non_inferiority' },
      margin: { kind: 'real', value: 0.1 },
      difference: { kind: 'real', value: 0 },
      ...unpooled,
    };
    const { page } = await suite.open_method(TWO_PROPORTIONS, values, { locale }, ['frame']);
    await page.locator('#p_control').press('Enter');
    await page.getByTestId('design-curve').waitFor();
    await page.getByTestId('tab-sensitivity').click();
    await expect.poll(async () => (await cells(page)).filter((c) => c.base).length).toBe(1);

    await page.locator('#variance').selectOption('pooled');
    const grid = page.getByTestId('sensitivity-grid');
    await expect.poll(() => grid.getAttribute('data-refused')).toBe('true');
    const [said, why] = (await grid.innerText()).split(/\n+/);
    expect(said).toBe(words);
    expect(why.toLowerCase()).toContain(reason);
    expect(await page.getByTestId('grid-cell').count()).toBe(0);
    expect(await page.getByTestId('sensitivity-oneway').count()).toBe(0);
    await screenshot(page, `sensitivity-refused-${locale}`);

    await page.locator('#variance').selectOption('unpooled');
    await expect.poll(async () => (await cells(page)).filter((c) => c.base).length).toBe(1);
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
    ['regression-logistic', [['event_probability_null', '0.2']], ['1.2, 1.35, 1.5, 1.65, 1.8', '0.1, 0.15, 0.2, 0.25, 0.3']],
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

type Axis_text = [string, string];
// A simulated method is read for its power, which its grid runs on asking.
type GridCase = [string, string, Record<string, unknown>, 'power' | 'size', Axis_text, Axis_text, string[]?];

const real = (value: number) => ({ kind: 'real', value });
const ratio_and_cv: Axis_text = ['cv', '0.24, 0.27, 0.3, 0.33, 0.36'];

// Each method's default axes: its effect as the form enters it and another
// input of its own, never a spelling of one quantity twice nor an input
// its route leaves unused.
const default_grids: GridCase[] = [
  ['the log-rank test', 'survival-logrank-schoenfeld', {}, 'size', ['hazard_ratio', '0.56, 0.63, 0.7, 0.77, 0.84'], ['survival_control', '0.4, 0.45, 0.5, 0.55, 0.6']],
  ["Potvin's two-stage bioequivalence", 'pharma-two-stage-be', { stage_1_per_sequence: { kind: 'integer', value: 12 } }, 'power', ['mean_ratio', '0.76, 0.855, 0.95, 1.04, 1.14'], ratio_and_cv],
  ['the 2×2 crossover of a ratio', 'means-crossover-2x2-ratio', {}, 'size', ['mean_ratio', '0.84, 0.945, 1.05, 1.16, 1.26'], ratio_and_cv],
  // Se₁ near its end of (0, 1): its values close in on it on both sides, above Se₀.
  ['sensitivity and specificity', 'diagnostic-sensitivity-and-specificity', { sensitivity_null: real(0.75), sensitivity: real(0.9) }, 'size', ['sensitivity', '0.86, 0.88, 0.9, 0.92, 0.94'], ['sensitivity_null', '0.65, 0.7, 0.75, 0.8, 0.85']],
  // No true difference against a margin of 0.1: the differences stay above
  // −0.1, where a non-inferiority design has a size.
  [
    'a non-inferiority risk difference',
    'proportions-two-sample-z',
    { p_control: real(0.65), difference: real(0), margin: real(0.1), variance: { kind: 'choice', value: 'score' }, frame: { kind: 'choice', value: 'non_inferiority' } },
    'size',
    ['difference', '-0.04, -0.02, 0, 0.02, 0.04'],
    ['p_control', '0.55, 0.6, 0.65, 0.7, 0.75'],
    ['frame'],
  ],
];

describe('the default grid', () => {
  it.each(default_grids)(
    'of %s: two inputs in play around the values entered, the answer ringed, and the same grid in a report asked for first',
    async (_, method_id, values, target, rows, columns, modifiers = []) => {
      const { page, sent } = await suite.open_method(method_id, values, {}, modifiers);
      if (target === 'power') await page.getByRole('radio', { name: 'Power' }).click();
      await page.getByRole('button', { name: 'Calculate', exact: true }).click();
      await page.getByTestId('result-headline').waitFor();
      await expect.poll(() => page.getByTestId('result-status').getAttribute('data-state')).toBe('current');
      // A simulated power's headline adds its Monte Carlo error.
      const answer = (await page.getByTestId('result-headline').innerText()).split('\n')[0].split(' ±')[0];

      // A report asked for before the tab is opened computes the grid the
      // tab starts with.
      await page.getByTestId('report-open').click();
      const dialog = page.getByTestId('report-dialog');
      await dialog.waitFor();
      expect(await dialog.locator('[data-section="sensitivity"]').innerText()).toContain('25 cells, as on the Sensitivity tab');
      expect(await dialog.getByRole('switch', { name: 'Sensitivity table' }).getAttribute('aria-checked')).toBe('true');
      await expect.poll(() => sent('preview_report').length).toBeGreaterThan(0);
      const reported = (sent('preview_report').at(-1)!.args.request as { grid: { axis_a: Axis; axis_b: Axis } | null }).grid;
      expect(reported).not.toBeNull();
      const file = `${method_id}.pdf`;
      await answer_dialogs(suite.server(), [file]);
      await page.getByTestId('report-generate').click();
      await expect
        .poll(() => page.getByTestId('status-line').innerText(), { timeout: 100_000 })
        .toMatch(new RegExp(`^Report exported to .*${file}$`));
      const pdf = execFileSync('pdftotext', ['-layout', join(suite.server().sandbox, file), '-']).toString();
      const axis = ([param_id, text]: [string, string]) => ({ param_id, values: text.split(', ').map(Number) });
      expect([
        { param_id: reported!.axis_a.param_id, values: reported!.axis_a.values },
        { param_id: reported!.axis_b.param_id, values: reported!.axis_b.values },
      ]).toEqual([axis(rows), axis(columns)]);

      await page.getByTestId('tab-sensitivity').click();
      expect(await page.locator('#sensitivity-rows').inputValue()).toBe(rows[0]);
      expect(await page.locator('#sensitivity-columns').inputValue()).toBe(columns[0]);
      expect(await axis_texts(page)).toEqual([rows[1], columns[1]]);
      // A simulated method's grid runs on asking.
      if (target === 'power') await page.getByRole('button', { name: 'Run grid' }).click();
      await expect.poll(() => page.getByTestId('grid-table').getAttribute('data-fresh')).toBe('true');
      const grid = await cells(page);
      expect(grid).toHaveLength(25);
      // Every cell has an answer: none lies where the design has none.
      expect(grid.filter((cell) => cell.text.trim() === '—')).toEqual([]);
      // The report's table holds the tab's grid, row by row: a size as on
      // screen, a power to the three decimals the tab shows.
      expect(pdf).toContain('Sensitivity table:');
      const table = pdf.slice(pdf.indexOf('Sensitivity table:'));
      axis(rows).values.forEach((a, i) => {
        // A negative value may be written with the minus sign.
        const line = table.split('\n').find((l) => l.trim().replace(/\u2212/g, '-').split(/\s+/)[0] === String(a))!;
        const reported_row = line.trim().split(/\s+/).slice(1).map(Number);
        const screen_row = grid.slice(5 * i, 5 * i + 5).map((cell) => Number(cell.text));
        if (target === 'power') reported_row.forEach((p, j) => expect(Math.abs(p - screen_row[j])).toBeLessThanOrEqual(0.0005));
        else expect(reported_row).toEqual(screen_row);
      });
      // A simulated grid's ringed cell is the result itself, and its note says so.
      if (target === 'power') expect(table.replace(/\s+/g, ' ')).toContain('The cell at the values entered is the result itself, at 10000 replications.');
      // The ringed cell reads the answer on the sheet.
      expect(grid.filter((cell) => cell.base).map((cell) => cell.text.split(/[\n(]/)[0])).toEqual([answer]);
      // Each row differs from the others: the two axes move the answer
      // independently.
      const by_row = Array.from({ length: 5 }, (_, i) => grid.slice(5 * i, 5 * i + 5).map((cell) => cell.text).join('|'));
      expect(new Set(by_row).size).toBe(5);
      const by_column = Array.from({ length: 5 }, (_, j) => grid.filter((_, k) => k % 5 === j).map((cell) => cell.text).join('|'));
      expect(new Set(by_column).size).toBe(5);
      const run = sent('design_grid').at(-1)!.args;
      expect([run.axisA, run.axisB]).toEqual([axis(rows), axis(columns)]);
    },
  );

  it("of the win ratio's simulated route varies the layers it draws, never the formula's win ratio it leaves unused", async () => {
    const { page } = await suite.open_method(
      'composite-win-ratio',
      { route: { kind: 'choice', value: 'simulation' }, participants_per_arm: { kind: 'integer', value: 156 } },
      {},
      [],
      { target: 'power', simulation: { replications: 2000, target_mc_se: null } },
    );
    await page.getByRole('button', { name: 'Calculate', exact: true }).click();
    await page.getByTestId('result-headline').waitFor({ timeout: 100_000 });
    await expect.poll(() => page.getByTestId('result-status').getAttribute('data-state'), { timeout: 100_000 }).toBe('current');
    await page.getByTestId('tab-sensitivity').click();
    for (const select of ['#sensitivity-rows', '#sensitivity-columns']) {
      const offered = await page.locator(`${select} option`).evaluateAll((found) => found.map((o) => (o as HTMLOptionElement).value));
      for (const formula of ['win_ratio', 'win_odds', 'net_benefit', 'win_probability', 'p_tie', 'dispersion']) expect(offered).not.toContain(formula);
      expect(offered).toContain('hazard_ratio_death');
    }
    const [rows, columns] = [await page.locator('#sensitivity-rows').inputValue(), await page.locator('#sensitivity-columns').inputValue()];
    expect(rows).not.toBe(columns);
    expect(columns).not.toBe('');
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

describe('a negative effect in French', () => {
  it('reads with the minus sign on the grid and the one-way chart, and its values field as one types it', async () => {
    const { page } = await suite.open_method(TWO_PROPORTIONS, { ...unpooled, difference: { kind: 'real', value: -0.2 } }, { locale: 'fr-FR' });
    await page.locator('#p_control').press('Enter');
    await page.getByTestId('design-curve').waitFor();
    await page.getByTestId('tab-sensitivity').click();
    await page.getByTestId('grid-table').waitFor();
    expect(await page.getByTestId('grid-rows-values').inputValue()).toBe('-0,24; -0,22; -0,2; -0,18; -0,16');
    await expect.poll(async () => (await cells(page)).length).toBe(25);
    const table = await page.getByTestId('grid-table').innerText();
    for (const value of ['\u22120,24', '\u22120,2', '\u22120,16']) expect(table).toContain(value);
    expect(table).not.toMatch(/-\d/);
    const effect = page.getByTestId('oneway-row').and(page.locator('[data-param="difference"]'));
    await expect.poll(() => effect.innerText()).toContain('\u22120,24 ↔ \u22120,16');
    expect(await effect.innerText()).not.toMatch(/-\d/);
    await screenshot(page, 'sensitivity-negative-effect-fr');
  });
});
