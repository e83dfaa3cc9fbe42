// The result sheet in a real browser against the real program: the
// two-proportion worked case read in full, its power curve, its sentence
// reworded, the calls that reproduce it copied, and its history restored;
// the sheet in English and French kept as screenshots.

import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { type PageOptions, answer_dialogs, browser_suite, screenshot } from './harness';
import { sized_to_width } from './variance_width';

const suite = browser_suite();

const TWO_PROPORTIONS = 'proportions-two-sample-z';
const unpooled = { variance: { kind: 'choice', value: 'unpooled' } };
// Wide enough for the inspector to dock beside the sheet.
const WIDE = { width: 1480, height: 1000 };

async function calculated(options: PageOptions = {}) {
  const opened = await suite.open_method(TWO_PROPORTIONS, unpooled, { viewport: WIDE, ...options });
  await opened.page.locator('#p_control').press('Enter');
  await opened.page.getByTestId('design-curve').waitFor();
  return opened;
}

async function headline(page: Page): Promise<string> {
  return page.getByTestId('result-headline').innerText();
}

function request_values(posted: { args: Record<string, unknown> }) {
  return (posted.args.request as { values: { values: Record<string, { value: unknown }> } }).values.values;
}

// Types a new value into a field and calculates.
async function enter(page: Page, field: string, text: string): Promise<void> {
  await page.locator(`#${field}`).fill(text);
  await page.locator(`#${field}`).press('Enter');
}

describe('the result sheet', () => {
  it('reads the two-proportion worked case in full, its curve marking the headline size', async () => {
    const { page } = await calculated();
    expect(await headline(page)).toBe('70');
    expect(await page.getByTestId('result-unit').innerText()).toBe('participants per arm');
    expect(await page.getByTestId('result-note').innerText()).toBe('analysed · exact root 69.66');
    const figures = await page.getByTestId('result-figure').allInnerTexts();
    expect(figures.map((f) => f.split(/\n+/))).toEqual([
      ['Achieved power', '0.802', 'target 0.8 · α = 0.05'],
      ['Expected interval half-width', '0.139577', 'at 95% confidence'],
      ['Total participants analysed', '140', 'derived'],
    ]);
    // The curve's answer is the headline's size, on the curve itself.
    const answer = page.getByTestId('curve-answer');
    expect(await answer.getAttribute('data-n')).toBe('70');
    expect(await page.getByTestId('curve-heading').innerText()).toBe('Power by participants per arm');
    expect(await page.getByTestId('curve-readout').textContent()).toBe('70 participants per armpower 0.802');
    const on_curve = await page.evaluate(() => {
      const path = document.querySelector<SVGPathElement>('[data-testid="curve-path"]')!;
      const dot = document.querySelectorAll<SVGCircleElement>('[data-testid="curve-answer"] circle')[1];
      const x = Number(dot.getAttribute('cx'));
      // The path's y where its x is the dot's.
      const length = path.getTotalLength();
      let lo = 0;
      let hi = length;
      for (let i = 0; i < 40; i += 1) {
        const mid = (lo + hi) / 2;
        if (path.getPointAtLength(mid).x < x) lo = mid;
        else hi = mid;
      }
      return { dot: Number(dot.getAttribute('cy')), path: path.getPointAtLength(lo).y };
    });
    expect(Math.abs(on_curve.dot - on_curve.path)).toBeLessThan(1.5);
    expect(await page.getByTestId('curve-hint').innerText()).toBe(
      'Dashed line marks 80% power — drag it to change the target · hover or use ← → to read the curve',
    );
    // The keyboard reads the next point.
    await page.getByTestId('design-curve').focus();
    await page.keyboard.press('ArrowRight');
    expect(await page.getByTestId('curve-reading').getAttribute('data-n')).toBe('72');
    await page.keyboard.press('Escape');
    expect(await page.getByTestId('curve-reading').count()).toBe(0);
    // The sentence's numbers of the answer stand out.
    expect(await page.getByTestId('result-justification').locator('strong').allInnerTexts()).toEqual([
      '70',
      '80.2%',
      '80.2%',
    ]);
    const rows = page.getByTestId('assumptions').locator('tbody tr');
    expect(await rows.count()).toBe(9);
    expect(await rows.first().innerText()).toBe('Significance level (alpha)\t0.05\tentered');
    expect(await page.getByTestId('inspector').getAttribute('data-placement')).toBe('docked');
    expect(await page.getByTestId('inspector-evidence').innerText()).toBe('Validated — 299 published examples');
    await screenshot(page, 'result-sheet-en');
  });

  it('copies the Python and R calls that reproduce the result, each as the shell writes it', async () => {
    const { page, sent } = await calculated({ permissions: ['clipboard-read', 'clipboard-write'] });
    // Both calls are fetched as soon as the result arrives.
    await expect.poll(() => sent('reproducible_call').map((p) => p.args.language).sort()).toEqual(['python', 'r']);
    const request = sent('reproducible_call')[0].args.request;
    for (const [button, language] of [
      ['Python call', 'python'],
      ['R call', 'r'],
    ] as const) {
      await page.getByRole('button', { name: button }).click();
      await expect.poll(() => page.getByTestId('inspector').getByRole('button', { name: 'Copied' }).count()).toBe(1);
      const expected = await suite.server().command('reproducible_call', { request, language });
      expect(expected.status).toBe(200);
      const copied = await page.evaluate(() => navigator.clipboard.readText());
      expect(copied).toBe(JSON.parse(expected.text));
      expect(copied).toContain('sorvelt');
    }
    // The copies used the calls fetched ahead.
    expect(sent('reproducible_call')).toHaveLength(2);
    // "Copied" reads for 1800 ms, then the label comes back.
    await expect.poll(() => page.getByRole('button', { name: 'R call' }).count()).toBe(1);
  });

  it('keeps the history of answers and restores the form as it was', async () => {
    const { page, sent } = await calculated();
    await enter(page, 'difference', '0.25');
    await expect.poll(() => headline(page)).toBe('40');
    const entries = page.getByTestId('history-entry');
    await expect.poll(() => entries.count()).toBe(2);
    expect((await entries.first().innerText()).split('\n')[0]).toBe('Difference to detect (p_T − p_C) 0.2 → 0.25 · 70 → 40');
    expect(await page.getByTestId('answer-change').innerText()).toBe('−30\nDifference to detect (p_T − p_C) 0.2 → 0.25');
    // The newest entry is the form as it is: nothing to restore.
    expect(await entries.first().getByRole('button').count()).toBe(0);
    await entries.nth(1).getByRole('button', { name: /^Restore the form as it was: Opened Primary analysis/ }).click();
    await expect.poll(() => page.locator('#difference').inputValue()).toBe('0.2');
    await expect.poll(() => headline(page)).toBe('70');
    expect(request_values(sent('compute').at(-1)!).difference.value).toBe(0.2);
  });

  it("keeps the user's wording of the sentence, and says so once the calculation changes it", async () => {
    const { page } = await calculated();
    const narrative = page.getByTestId('narrative');
    const engine = await page.getByTestId('result-justification').innerText();
    // Keeping the engine's own sentence stores no wording.
    await narrative.getByRole('button', { name: 'Edit' }).click();
    await narrative.getByRole('button', { name: 'Keep this wording' }).click();
    expect(await page.getByTestId('narrative-edited').count()).toBe(0);
    await narrative.getByRole('button', { name: 'Edit' }).click();
    const editor = page.getByTestId('narrative-editor');
    expect(await editor.evaluate((e) => e === document.activeElement)).toBe(true);
    await editor.fill('  We will enrol 70 participants per arm.  ');
    await narrative.getByRole('button', { name: 'Keep this wording' }).click();
    expect(await page.getByTestId('result-justification').innerText()).toBe('We will enrol 70 participants per arm.');
    expect(await page.getByTestId('result-justification').locator('strong').allInnerTexts()).toEqual(['70']);
    expect(await page.getByTestId('narrative-edited').innerText()).toBe('Edited');
    expect(await page.getByTestId('narrative-stale').count()).toBe(0);
    await enter(page, 'difference', '0.25');
    await expect.poll(() => headline(page)).toBe('40');
    const stale = page.getByTestId('narrative-stale');
    await stale.waitFor();
    const now = await page.getByTestId('narrative-stale').innerText();
    expect(now).toContain('The calculation changed after you edited this sentence.');
    expect(now).toContain('40 participants per arm');
    expect(now).not.toContain(engine);
    await stale.getByRole('button', { name: 'Keep my wording' }).click();
    expect(await stale.count()).toBe(0);
    expect(await page.getByTestId('result-justification').innerText()).toBe('We will enrol 70 participants per arm.');
    await narrative.getByRole('button', { name: "Use the engine's sentence" }).click();
    expect(await page.getByTestId('narrative-edited').count()).toBe(0);
    expect(await page.getByTestId('result-justification').innerText()).toContain('40 participants per arm');
  });

  it('reads in French, its figures and sentence in the French number forms', async () => {
    const { page } = await calculated({ locale: 'fr-FR' });
    expect(await headline(page)).toBe('70');
    expect(await page.getByTestId('result-note').innerText()).toBe('analysés · racine exacte 69,66');
    const figures = await page.getByTestId('result-figure').allInnerTexts();
    expect(figures[0].split(/\n+/)).toEqual(['Puissance atteinte', '0,802', 'objectif 0,8 · α = 0,05']);
    expect(await page.getByTestId('curve-hint').innerText()).toBe(
      'La ligne pointillée marque une puissance de 80\u202f% — faites-la glisser pour changer l’objectif · survolez ou utilisez ← → pour lire la courbe',
    );
    expect(await page.getByTestId('result-justification').locator('strong').first().innerText()).toBe('70');
    await screenshot(page, 'result-sheet-fr');
  });
});

// An interval's confidence with the digits it has, wherever it is printed:
// the expected half-width beside the power, in the sheet and in the PDF's
// design-size table, and the half-width a precision target reaches, in the
// sheet and in the sentence.
describe("an interval's confidence level", () => {
  const flat = (text: string) => text.replace(/[\s\u00a0\u202f]+/g, ' ');
  const levels = [
    { alpha: 0.025, typed: '0.025', locale: 'en-GB', level: 'at 97.5% confidence', heading: 'Expected interval half-width (97.5% confidence)', reached: 'Interval half-width', sentence: 'two-sided 97.5% ' },
    {
      alpha: 0.001,
      typed: '0,001',
      locale: 'fr-FR',
      level: 'à un niveau de confiance de 99,9 %',
      heading: 'Demi-largeur attendue de l’intervalle (confiance à 99,9 %)',
      reached: 'Demi-largeur de l’intervalle',
      sentence: 'bilatéral à 99,9 %',
    },
  ];

  it.each(levels)('at α $alpha beside the power reads $level, on screen and in the PDF', async ({ alpha, typed, locale, level, heading }) => {
    const { page } = await calculated({ locale });
    await enter(page, 'alpha', typed);
    const note = () => page.getByTestId('result-figure').nth(1).innerText();
    await expect.poll(async () => flat(await note())).toContain(level);
    await page.getByTestId('report-open').click();
    await page.getByTestId('report-dialog').waitFor();
    const name = `confidence-${alpha}.pdf`;
    await answer_dialogs(suite.server(), [name]);
    await page.getByTestId('report-generate').click();
    await expect.poll(() => page.getByTestId('status-line').innerText()).toContain(name);
    expect(flat(execFileSync('pdftotext', [join(suite.server().sandbox, name), '-']).toString())).toContain(heading);
  });

  it.each(levels)('at α $alpha the half-width a precision target reaches reads $level, and the sentence says so', async ({ alpha, locale, level, reached, sentence }) => {
    const { page } = await suite.open_method(
      TWO_PROPORTIONS,
      { ...unpooled, alpha: { kind: 'real', value: alpha }, half_width_target: { kind: 'real', value: 0.1 } },
      { locale, viewport: WIDE },
      [],
      { target: 'precision' },
    );
    await page.locator('#p_control').press('Enter');
    const figure = page.getByTestId('result-figure').first();
    await expect.poll(async () => flat(await figure.innerText())).toContain(reached);
    expect(flat(await figure.innerText())).toContain(level);
    expect(flat(await page.getByTestId('result-justification').innerText())).toContain(sentence);
    await screenshot(page, `confidence-level-${alpha}`);
  });
});

describe('the sheet of a prediction model', () => {
  it('names its precision by the criteria index, asks for no target power and reads every point of its curve whole', async () => {
    const { page } = await suite.open_method('prediction-development-binary', {});
    await page.getByRole('button', { name: 'Calculate', exact: true }).click();
    await page.getByTestId('result-headline').waitFor();
    const status = page.getByTestId('result-status');
    for (const [id, text] of [['predictor_parameters', '12'], ['outcome_proportion', '0.1'], ['r_squared', '0.08']]) {
      await page.locator(`#${id}`).fill(text);
      await expect.poll(() => status.getAttribute('data-state')).toBe('current');
    }
    await expect.poll(() => headline(page)).toBe('1290');
    // The method sizes a precision only: no power is aimed at.
    expect(await page.locator('#power_target').count()).toBe(0);
    expect((await page.getByTestId('result-figure').first().innerText()).split(/\n+/)).toEqual([
      'Criteria index target',
      '0.999354',
      'target 1',
    ]);
    // Every point's readout lies whole inside the figure.
    const curve = page.getByTestId('design-curve');
    await curve.focus();
    await curve.press('Home');
    const reading = page.getByTestId('curve-reading');
    const outside: string[] = [];
    let last = '';
    for (;;) {
      const n = (await reading.getAttribute('data-n')) ?? '';
      if (n === last) break;
      last = n;
      const box = await page.getByTestId('curve-readout').locator('rect').evaluate((rect) => ({
        x: Number(rect.getAttribute('x')),
        width: Number(rect.getAttribute('width')),
      }));
      if (box.x < 0 || box.x + box.width > 664) outside.push(`${n}: ${box.x}, ${box.width}`);
      await curve.press('ArrowRight');
    }
    expect(outside).toEqual([]);
  });
});

// The sheet and its hints after a change belong to the answer on screen,
// in the language on screen: a one-sample variance sized for a precision
// after its sample size, and a switch to French while a refusal shows the
// last answer.
describe('the sheet after a change', () => {
  const VARIANCE = 'variance-one-sample';

  it('shows no derived width under the width entered as the precision target', async () => {
    const { page } = await suite.open_method(VARIANCE, {}, { viewport: WIDE });
    await page.getByRole('button', { name: 'Calculate', exact: true }).click();
    await expect.poll(() => headline(page)).toBe('93');
    await page.getByTestId('solve-for').getByRole('radio', { name: 'Precision' }).click();
    const status = page.getByTestId('result-status');
    const width = page.locator('[data-field=interval_width]');
    for (const [w, n] of [['0.9', '94'], ['0.5', '285']]) {
      // The hints the form asks for at this width, once they have arrived.
      const hints = page.waitForResponse(
        (r) => r.url().endsWith('/__preview/derived_values') && JSON.parse(r.request().postData()!).values.values.interval_width?.value === Number(w),
      );
      await page.locator('#interval_width').fill(w);
      await expect.poll(() => headline(page)).toBe(n);
      await expect.poll(() => status.getAttribute('data-state')).toBe('current');
      await hints;
      await page.evaluate(() => new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn))));
      expect(await width.innerText()).not.toContain('(derived)');
    }
    // The sheet's own derived figure, a limit at this size, is that of the
    // size answered.
    const figures = await page.getByTestId('result-figure').allInnerTexts();
    expect(figures.map((f) => f.split(/\n+/)[0])).toEqual(['Full interval width', 'Participants', 'Lower confidence limit for the variance at this size']);
    await screenshot(page, 'precision-width-entered');
  });

  // Once the form's derived values asked for under the target have come
  // and been drawn.
  async function derived_drawn(page: Page, target: string): Promise<void> {
    await page.waitForResponse(
      (r) => r.url().endsWith('/__preview/derived_values') && JSON.parse(r.request().postData()!).target === target,
    );
    await page.evaluate(() => new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn))));
  }

  // Sized first, then solved for the detectable effect: the form still
  // holds the effect and the size, which that answer does not read, and
  // shows nothing derived from them where the sheet shows the answer's own
  // (a one-sample variance's width at this size, the total SD a slope
  // implies, a stepped wedge's coefficient of variation of the cluster
  // means).
  it.each([
    [VARIANCE, '[data-field=interval_width] p:has-text("(derived)")', 'Width of the confidence interval'],
    ['regression-linear-slope', '[data-derived=sd_y]', 'Total standard deviation of the outcome'],
    ['cluster-stepped-wedge-rates', '[data-derived=outcome_cov]', 'Coefficient of variation of the cluster means'],
  ])('%s under the detectable effect derives nothing from the effect solved for', async (method, derived, on_sheet) => {
    const { page } = await suite.open_method(method, {}, { viewport: WIDE });
    await page.getByRole('button', { name: 'Calculate', exact: true }).click();
    await page.getByTestId('design-curve').waitFor();
    const hints = derived_drawn(page, 'detectable_effect');
    await page.getByTestId('solve-for').getByRole('radio', { name: 'Detectable effect' }).click();
    const sheet = page.getByTestId('result-sheet');
    await expect.poll(() => sheet.innerText()).toContain(on_sheet);
    await expect.poll(() => page.getByTestId('result-status').getAttribute('data-state')).toBe('current');
    await hints;
    expect(await page.locator(derived).count()).toBe(0);
    await screenshot(page, `detectable-effect-derived-${method}`);
  });

  it('shows no width derived from the size the precision does not read, W cleared', async () => {
    const page = await sized_to_width(suite);
    const hints = page.waitForResponse(
      (r) => r.url().endsWith('/__preview/derived_values') && !('interval_width' in JSON.parse(r.request().postData()!).values.values),
    );
    await page.locator('#interval_width').fill('');
    await page.getByTestId('missing-value').waitFor();
    await hints;
    await page.evaluate(() => new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn))));
    expect(await page.locator('[data-field=interval_width]').innerText()).not.toContain('(derived)');
  });

  it('states the width reached and, for a width no size reaches, marks the width entered', async () => {
    const page = await sized_to_width(suite);
    // The width reached at 94, U − L, beside the width entered.
    const figure = page.getByTestId('result-figure').first();
    await expect.poll(() => figure.innerText()).toContain('Full interval width');
    expect(await figure.innerText()).toContain('0.897645');
    expect(await figure.innerText()).toContain('target 0.9');
    await page.locator('#interval_width').fill('0.0001');
    const card = page.getByTestId('refusal-card');
    await card.waitFor();
    expect(await card.getByRole('heading').innerText()).toBe('Full interval width (W) is not usable as entered');
    expect(await card.innerText()).toContain('No size meets the target 0.0001 entered in “Full interval width”');
    expect(await card.innerText()).not.toContain('half-width');
    expect(await page.locator('#interval_width').getAttribute('aria-invalid')).toBe('true');
    await screenshot(page, 'precision-width-refused');
    await card.getByRole('button', { name: 'Full interval width (W), on the left.' }).click();
    await expect.poll(() => page.evaluate(() => document.activeElement?.id)).toBe('interval_width');
  });

  it('names in French the field a refusal marks in words that agree whatever its gender', async () => {
    // A feminine field, the width no size reaches.
    const page = await sized_to_width(suite, 'fr-FR');
    await page.locator('#interval_width').fill('0.0001');
    const heading = page.getByTestId('refusal-card').getByRole('heading');
    await expect.poll(() => heading.innerText()).toBe('Largeur totale de l’intervalle (W)\u202f: valeur inutilisable telle que saisie');
    // A masculine one.
    const { page: other } = await suite.open_method(
      VARIANCE,
      { sd: { kind: 'real', value: -1 } },
      { locale: 'fr-FR', viewport: WIDE },
      [],
      { variants: { effect: 'sd' } },
    );
    await other.getByRole('button', { name: 'Calculer', exact: true }).click();
    await expect
      .poll(() => other.getByTestId('refusal-card').getByRole('heading').innerText())
      .toBe('Écart-type attendu (σ)\u202f: valeur inutilisable telle que saisie');
  });

  // Switches the page to French and goes back to the scenario's calculation.
  async function to_french(page: Page): Promise<void> {
    await page.getByTestId('sidebar').getByRole('button', { name: 'Settings' }).click();
    await page.getByRole('radio', { name: 'Français' }).click();
    await page.getByTestId('project-scenarios').getByRole('button', { name: /Analyse principale/ }).click();
  }

  // The answer's own texts, as the engine writes them in French.
  async function reads_in_french(page: Page): Promise<void> {
    const figures = page.getByTestId('result-figure');
    await expect.poll(() => figures.first().innerText()).toContain('objectif 0,8 · α = 0,05');
    expect(await figures.allInnerTexts()).toEqual([
      expect.stringContaining('Puissance atteinte'),
      expect.stringContaining('Demi-largeur attendue de l’intervalle'),
      expect.stringMatching(/^Borne inférieure de confiance\n+1,145922/),
    ]);
    await expect.poll(() => page.getByTestId('curve-heading').innerText()).toBe('Puissance selon participants');
    expect(await page.getByTestId('result-sheet').innerText()).not.toMatch(/Lower confidence|Power|target 0/);
  }

  it('reads in French, the last answer beside a value still to enter, after a switch', async () => {
    const { page, sent } = await suite.open_method(VARIANCE, {}, { viewport: WIDE });
    await page.getByRole('button', { name: 'Calculate', exact: true }).click();
    await page.getByTestId('design-curve').waitFor();
    // Solving for a precision waits for its width; the sheet keeps the
    // sample size's answer, dimmed.
    await page.getByTestId('solve-for').getByRole('radio', { name: 'Precision' }).click();
    await page.getByTestId('missing-value').waitFor();
    const computed = sent('compute').length;
    await to_french(page);
    const missing = page.getByTestId('missing-value');
    await expect.poll(() => missing.innerText()).toContain('largeur totale de l’intervalle (W).');
    expect(await missing.innerText()).toContain('Le résultat ci-dessous vient du dernier calcul');
    await reads_in_french(page);
    // The answer as it was asked for, and the form's missing value again.
    expect(sent('compute').slice(computed).map((c) => (c.args.request as { target: string }).target).sort()).toEqual(['precision', 'sample_size']);
    await screenshot(page, 'sheet-after-a-switch-to-french');
  });

  it('keeps a refusal through a switch, in French, beside the last answer', async () => {
    const { page } = await suite.open_method(VARIANCE, {}, { viewport: WIDE });
    await page.getByRole('button', { name: 'Calculate', exact: true }).click();
    await page.getByTestId('design-curve').waitFor();
    await page.locator('#variance').fill('-1');
    await page.getByTestId('refusal-card').waitFor();
    await to_french(page);
    await expect.poll(() => page.getByTestId('refusal-card').innerText()).toContain('Variance attendue (σ²)\u202f: valeur inutilisable telle que saisie');
    expect(await page.getByTestId('last-answer').innerText()).toContain('participants · puissance 0,803');
    await page.getByTestId('last-answer').getByRole('button', { name: 'Revenir à ces valeurs' }).click();
    await reads_in_french(page);
  });
});
