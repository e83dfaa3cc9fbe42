// The live chart of a simulated size search, in a real browser against the
// real program: while a MaxCombo simulation runs with its progress arriving
// on its channel as in the window, the confirm phase that found two sizes
// short of the target before the one being confirmed is delivered on the
// same channel, and no two labels of the chart are drawn over each other.

import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { browser_suite, screenshot } from './harness';

const suite = browser_suite();

describe('the chart of a simulated search', () => {
  it('thins out labels that would collide', async () => {
    const { page, sent } = await suite.open_method(
      'survival-maxcombo',
      { route: { kind: 'choice', value: 'simulation' } },
      { window_bridge: true, viewport: { width: 1280, height: 1000 } },
    );
    await page.getByTestId('simulation-settings').locator('summary').click();
    await page.locator('#simulation-replications').fill('1000000');
    await page.getByRole('button', { name: 'Calculate', exact: true }).click();
    await page.getByTestId('search-chart').waitFor();
    const channel = (sent('compute').at(-1)!.args.onProgress as { channel: number }).channel;

    // The confirm phase near the answer: 96 and 97 fell short at the full
    // budget, 98 is being confirmed.
    const records = [
      { phase: 'confirm', size: 96, done: 10000, total: 10000, estimate: 0.7948, mc_se: 0.004 },
      { phase: 'confirm', size: 97, done: 10000, total: 10000, estimate: 0.7962, mc_se: 0.004 },
      { phase: 'confirm', size: 98, done: 2500, total: 10000, estimate: 0.8031, mc_se: 0.008 },
    ];
    const overlaps = await page.evaluate(
      async ({ channel, records }) => {
        // From here on the page hears only these records: the engine's own,
        // still arriving, would move the chart on before it is measured.
        const deliver = window.__ulvarn_deliver!;
        window.__ulvarn_deliver = () => {};
        for (const r of records) deliver(channel, JSON.stringify(r));
        await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
        const boxes = [...document.querySelectorAll('[data-testid=search-label] text')].map((t) => ({
          text: t.textContent,
          box: t.getBoundingClientRect(),
        }));
        const out: string[] = [];
        for (let i = 0; i < boxes.length; i++)
          for (let j = i + 1; j < boxes.length; j++) {
            const [a, b] = [boxes[i].box, boxes[j].box];
            if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom) out.push(`${boxes[i].text} / ${boxes[j].text}`);
          }
        return { labels: boxes.map((b) => b.text), overlaps: out };
      },
      { channel, records },
    );
    await screenshot(page, 'simulation-search-chart');
    // Each word of the key stands beside the mark it names, drawn as in the chart.
    const key = await page.getByTestId('search-key').evaluateAll((items) =>
      items.map((item) => [item.textContent, item.querySelector('svg circle')?.getAttribute('fill') ?? null]),
    );
    expect(key).toEqual([
      ['Searched, ± 2 SE', 'var(--color-ink-soft)'],
      ['Confirmed at the full budget', 'var(--color-panel)'],
      ['Running', 'var(--color-signal)'],
    ]);
    expect(overlaps.overlaps).toEqual([]);
    expect(overlaps.labels[0]).toBe('98 · 0.8031 ± 0.0080');
    expect(overlaps.labels).toContain('97 · 0.7962, short of 0.8');
    await page.getByTestId('simulation-progress').getByRole('button', { name: 'Cancel' }).click();
    await expect.poll(() => page.getByTestId('status-line').innerText()).toBe('Calculation cancelled.');
  });
});

// The trials run fast enough at the default budget for the search and the
// curve to finish between two looks of a test; a larger budget keeps each
// phase on the card long enough to be read and cancelled.
async function slow_enough_to_watch(page: Page) {
  await page.getByTestId('simulation-settings').locator('summary').click();
  await page.locator('#simulation-replications').fill('100000');
}

describe('the curve of a simulated answer', () => {
  it('is drawn under the answer, and once cancelled leaves the answer, says so and can be drawn again', async () => {
    const { page, sent } = await suite.open_method('pharma-dose-escalation-tite-crm', {}, { window_bridge: true });
    await slow_enough_to_watch(page);
    await page.getByRole('button', { name: 'Calculate', exact: true }).click();
    const headline = page.getByTestId('simulation-headline');
    await expect.poll(() => headline.innerText(), { timeout: 100_000 }).toBe('Drawing the curve');
    // The answer is on the sheet; the curve's progress stands in its place.
    const sheet = page.getByTestId('result-sheet');
    const answer = await page.getByTestId('result-headline').innerText();
    expect(answer).toMatch(/^\d+$/);
    expect(await sheet.getByTestId('simulation-progress').count()).toBe(1);
    await sheet.getByTestId('simulation-progress').getByRole('button', { name: 'Cancel' }).click();
    const not_drawn = sheet.getByTestId('curve-not-drawn');
    await not_drawn.waitFor();
    expect(await not_drawn.innerText()).toContain('The curve was cancelled before it was drawn; the answer above stands.');
    expect(await page.getByTestId('status-line').innerText()).toBe('Curve cancelled; the answer stands.');
    expect(await page.getByTestId('result-headline').innerText()).toBe(answer);
    expect(await page.getByTestId('design-curve').count()).toBe(0);
    await screenshot(page, 'simulation-curve-cancelled');
    await not_drawn.getByRole('button', { name: 'Draw the curve' }).click();
    await page.getByTestId('design-curve').waitFor({ timeout: 100_000 });
    expect(await not_drawn.count()).toBe(0);
    expect(await page.getByTestId('result-headline').innerText()).toBe(answer);
    // The answer was not asked for again: only its curve, twice.
    expect(sent('compute')).toHaveLength(1);
    expect(sent('design_curve')).toHaveLength(2);
  });
});

describe('a simulated probability of its own name', () => {
  it('is called by it on the progress card from the first record, and on the sheet', async () => {
    const { page } = await suite.open_method('pharma-dose-escalation-tite-crm', {}, { window_bridge: true });
    await slow_enough_to_watch(page);
    // Every text the progress card and the top bar show while it runs.
    await page.evaluate(() => {
      const seen = new Set<string>();
      (window as unknown as { seen: Set<string> }).seen = seen;
      new MutationObserver(() => {
        for (const id of ['simulation-headline', 'simulation-figures', 'result-status'])
          for (const element of document.querySelectorAll<HTMLElement>(`[data-testid="${id}"]`)) seen.add(element.innerText);
        const why = document.querySelector('[data-testid="simulation-progress"] h2 + p');
        if (why) seen.add((why as HTMLElement).innerText);
      }).observe(document.body, { subtree: true, childList: true, characterData: true });
    });
    await page.getByRole('button', { name: 'Calculate', exact: true }).click();
    await page.getByTestId('design-curve').waitFor({ timeout: 100_000 });
    const seen = await page.evaluate(() => [...(window as unknown as { seen: Set<string> }).seen]);
    expect(seen.filter((text) => /power/i.test(text))).toEqual([]);
    expect(seen.some((text) => /probability of correct selection so far 0\.\d{4} ± 0\.\d{4}/.test(text))).toBe(true);
    expect(seen).toContain(
      'The answer is the smallest size at which the probability of correct selection, at the full budget, reaches the target',
    );
    expect(seen).toContain('Estimating the probability of correct selection');
    expect(seen).toContain('Drawing the curve');
    expect(await page.getByTestId('curve-heading').innerText()).toBe('Probability of correct selection by patients in the trial');
    expect(await page.getByTestId('curve-figure').innerText()).toContain(
      'Dashed line marks 80% for the probability of correct selection',
    );
  });
});
