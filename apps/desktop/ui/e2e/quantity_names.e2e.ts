// The quantity a result is about, named as the method names it, in a real
// browser against the real program and in the PDF read back by poppler: a
// prediction model's criteria index (its headline, its Solve-for control,
// its report's design size and figure), a dose-finding design's probability
// of correct selection (Solve for and the history), and the events of a
// group-sequential log-rank design (its figure and its sentence agree),
// and a variance sized to a full width W, whose curve on the sheet, on the
// Scenarios view and in the report is the width, not the half-width the
// search compares, and whose power at that size is named as its test's; a
// figure keeps the unit its row states (a margin of error in percent).

import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { answer_dialogs, browser_suite } from './harness';
import { sized_to_width } from './variance_width';

const suite = browser_suite();

describe('a prediction model sized on its criteria index', () => {
  it('heads its size as a sample size, offers its one target across the row, and reports the index by its name', async () => {
    const { page } = await suite.open_method('prediction-development-binary', {
      predictor_parameters: { kind: 'real', value: 12 },
      outcome_proportion: { kind: 'real', value: 0.1 },
      r_squared: { kind: 'real', value: 0.08 },
    });
    await page.getByRole('button', { name: 'Calculate', exact: true }).click();
    await expect.poll(() => page.getByTestId('result-headline').innerText()).toBe('1290');
    await page.getByTestId('design-curve').waitFor();
    expect(await page.getByTestId('result-headline-block').locator('.eyebrow').textContent()).toBe('Sample size');
    // The one target offered fills the Solve-for control.
    const control = page.getByTestId('solve-for');
    const offered = control.getByRole('radio');
    expect(await offered.allInnerTexts()).toEqual(['Precision']);
    const [row, only] = [await control.boundingBox(), await offered.boundingBox()];
    expect(only!.width).toBeGreaterThan(0.9 * row!.width);

    await page.getByTestId('report-open').click();
    await page.getByTestId('report-dialog').waitFor();
    await answer_dialogs(suite.server(), ['criteria.pdf']);
    await page.getByTestId('report-generate').click();
    await expect.poll(() => page.getByTestId('status-line').innerText()).toMatch(/^Report exported to .*criteria\.pdf$/);
    const text = execFileSync('pdftotext', [join(suite.server().sandbox, 'criteria.pdf'), '-']).toString().replace(/\s+/g, ' ');
    expect(text).toContain('Criteria index target 0.999354');
    expect(text).toContain('Criteria index target by participants in the development dataset');
    expect(text).toContain('criteria index target = 0.999354');
    expect(text).not.toMatch(/half-width/i);
  });
});

describe('a variance sized to a full width W', () => {
  it.each([
    [
      'en-GB',
      'Full interval width by participants',
      'n = 94, full interval width = 0.897645',
      'Curves of full interval width, on one scale',
      ["Power of the method's test to detect the effect entered, at this size 0.807", 'Power of the test at this size\n0.807'],
    ],
    [
      'fr-FR',
      'Largeur totale de l’intervalle selon participants',
      'n = 94, largeur totale de l’intervalle = 0,897645',
      'Courbes de largeur totale de l’intervalle, sur une même échelle',
      ['Puissance du test de la méthode pour détecter l’effet saisi, à cet effectif 0,807', 'Puissance du test à cet effectif\n0,807'],
    ],
  ])('in %s draws and reports the width reached, not the half-width, and the power of its test there', async (locale, figure, design, curves, [reported, tiled]) => {
    const page = await sized_to_width(suite, locale);
    const heading = page.getByTestId('curve-heading');
    await expect.poll(() => heading.innerText()).toBe(figure);
    // The target line is W as entered.
    expect(await page.getByTestId('curve-target').getAttribute('data-value')).toBe('0.9');

    await page.getByTestId('report-open').click();
    await page.getByTestId('report-dialog').waitFor();
    const pdf = `width-${locale}.pdf`;
    await answer_dialogs(suite.server(), [pdf]);
    await page.getByTestId('report-generate').click();
    await expect.poll(() => page.getByTestId('status-line').innerText()).toMatch(new RegExp(`${pdf.replace('.', '\\.')}$`));
    const text = execFileSync('pdftotext', [join(suite.server().sandbox, pdf), '-']).toString().replace(/\s+/g, ' ');
    expect(text).toContain(figure);
    expect(text).toContain(design);
    expect(text).not.toMatch(/interval half-width, or relative error (by|=)|demi-largeur de l’intervalle, ou erreur relative (selon|=)/i);
    expect(text).toContain(reported);
    expect(text).not.toMatch(/Achieved power|Puissance atteinte/);

    await page.locator('[data-section="scenarios"]').click();
    await expect.poll(() => page.getByTestId('scenario-curves').getAttribute('aria-label')).toBe(curves);
    expect(await page.getByTestId('scenario-figure').allInnerTexts()).toContain(tiled);
  });
});

describe('a reference interval sized for its margin of error', () => {
  it.each([
    ['en-GB', 'Relative margin of error at this size, in percent\n9.993503', 'Width of the reference interval at this size, in standard deviations\n3.943275'],
    ['fr-FR', 'Marge d’erreur relative à cet effectif, en pourcentage\n9,993503', 'Largeur de l’intervalle de référence à cet effectif, en écarts-types\n3,943275'],
  ])('in %s gives each figure the unit its row states', async (locale, percent, width) => {
    const { page } = await suite.open_method('reference-interval-normal', {}, { locale }, [], { target: 'precision' });
    await page.getByRole('button', { name: /^(Calculate|Calculer)$/, exact: true }).click();
    await expect.poll(() => page.getByTestId('result-headline').innerText()).toBe('289');
    const figures = (await page.getByTestId('result-figure').allInnerTexts()).map((f) => f.split(/\n+/).slice(0, 2).join('\n'));
    expect(figures).toContain(percent);
    expect(figures).toContain(width);
  });
});

describe('a dose-finding design', () => {
  it.each(['pharma-dose-escalation-crm', 'pharma-dose-escalation-tite-crm'])(
    '%s solves for its probability of correct selection by that name',
    async (method_id) => {
      const { page } = await suite.open_method(method_id, {});
      const solve_for = page.getByTestId('solve-for').getByRole('radio');
      expect(await solve_for.allInnerTexts()).toEqual(['Sample size', 'Probability of correct selection']);
      expect(await page.getByTestId('solve-for').innerText()).not.toMatch(/power/i);
    },
  );

  it('records the switch to that probability in the history by its name', async () => {
    // Wide enough for the inspector, and its history, to stand beside the sheet.
    const { page } = await suite.open_method('pharma-dose-escalation-crm', {}, { viewport: { width: 1480, height: 1000 } });
    await page.getByRole('button', { name: 'Calculate', exact: true }).click();
    // The answer and its simulated curve.
    await page.getByTestId('design-curve').waitFor({ timeout: 100_000 });
    await page.getByTestId('solve-for').getByRole('radio', { name: 'Probability of correct selection', exact: true }).click();
    const newest = page.getByTestId('history-entry').first();
    await expect.poll(() => newest.innerText(), { timeout: 100_000 }).toMatch(/^Solve for the probability of correct selection/);
  });
});

describe('a group-sequential log-rank design', () => {
  const futility = { futility: { kind: 'choice', value: 'non_binding' }, beta_spending_gamma: { kind: 'real', value: -4 } };
  it.each([
    ['efficacy looks', 'en-GB', {}, 'Events a fixed design requires', '247', 'about {n} events'],
    ['a non-binding futility rule', 'en-GB', futility, 'Events a fixed design requires', '247', 'about {n} events'],
    ['efficacy looks, in French', 'fr-FR', {}, 'Événements requis par un plan fixe', '247', 'environ {n} événements'],
  ])('with %s (%s) calls the formula’s events the fixed design’s, beside the events its sentence gives', async (_, locale, rule, label, fixed, events) => {
    const { page } = await suite.open_method(
      'survival-logrank-schoenfeld',
      {
        alpha: { kind: 'real', value: 0.025 },
        tails: { kind: 'choice', value: 'one_sided' },
        looks: { kind: 'integer', value: 3 },
        ...rule,
      },
      { locale },
      ['group_sequential'],
    );
    await page.getByRole('button', { name: /^(Calculate|Calculer)$/ }).click();
    await page.getByTestId('result-headline').waitFor();
    const figures = (await page.getByTestId('result-figure').allInnerTexts()).map((f) => f.split(/\n+/));
    // The tile names the count whole: its label cut at the first parenthesis
    // still says whose events they are.
    const formula = figures.find(([cut]) => cut === label);
    expect(formula, JSON.stringify(figures)).toBeDefined();
    expect(formula![1]).toBe(fixed);
    expect(figures.some(([cut]) => cut.startsWith('Events required') || cut.startsWith('Événements requis par la'))).toBe(false);
    // The events the sequential design expects at its size are the sentence's.
    const expected = (await page.getByTestId('assumptions').locator('tr[data-param="expected_events"]').innerText()).split('\t')[1];
    const sentence = await page.getByTestId('result-justification').innerText();
    expect(sentence).toContain(events.replace('{n}', String(Math.round(Number(expected.replace(',', '.'))))));
  });
});
