// The report of a sealed plan, as a user makes it after reopening the
// project, in a real browser against the real program: a project of two
// computed scenarios is sealed, opened again from its file, and its PDF
// report, read back with pdftotext, holds the power curve and the seal of
// the plan with its digest, on pages that say which they are of how many,
// none of them holding a table's last row alone.

import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { computed_project } from './computed_projects';
import { answer_dialogs, browser_suite, screenshot } from './harness';

const suite = browser_suite();

async function open_file(page: Page, path: string) {
  await answer_dialogs(suite.server(), [path]);
  await page.getByTestId('project-menu').click();
  await page.getByRole('menuitem', { name: /^Open…/ }).click();
}

// Each table's last row, with the row above it.
const LAST_ROWS = [
  ['Achieved power', 'Expected interval half-width (95% confidence)'],
  ["Standardised difference (Vuvez's d)", 'Total participants analysed'],
  ['Fingerprint', 'Generated'],
  ['Sealed (UTC)', 'Since sealing'],
];

describe('the report of a sealed project reopened', () => {
  it('prints its curve and its seal, its pages numbered and its tables whole at their ends', async () => {
    await computed_project(suite.server(), 'sealed-trial.sorvelt');
    const { page, sent } = await suite.open();
    await open_file(page, 'sealed-trial.sorvelt');
    await page.getByTestId('design-curve').waitFor();
    await page.keyboard.press('Control+3');
    await page.getByRole('button', { name: 'Seal the plan' }).click();
    const status = page.getByTestId('status-line');
    await expect.poll(() => status.innerText(), { timeout: 10_000 }).toMatch(/^Plan sealed, seal [0-9a-f]{64}/);
    const digest = /seal ([0-9a-f]{64})/.exec(await status.innerText())![1];

    // Opened again from its file, as the next day.
    await open_file(page, 'sealed-trial.sorvelt');
    await expect.poll(() => status.innerText()).toMatch(/^Opened /);
    await page.getByTestId('design-curve').waitFor();
    await page.keyboard.press('Control+3');
    await expect.poll(() => page.getByTestId('seal-state').innerText(), { timeout: 10_000 }).toMatch(/^Sealed /);
    await page.getByTestId('project-scenarios').getByRole('button', { name: /Primary analysis/ }).click();
    await page.getByTestId('design-curve').waitFor();
    await page.getByTestId('report-open').click();
    await page.getByTestId('report-dialog').waitFor();
    await expect.poll(() => page.getByTestId('report-preview').getAttribute('data-busy'), { timeout: 15_000 }).toBe('false');
    await screenshot(page, 'sealed-report-preview');
    const previewed = sent('preview_report').at(-1)!.args.request as { seal: unknown; project: { seals: unknown[] } | null };
    expect(previewed.seal).not.toBeNull();
    expect(previewed.project?.seals).toHaveLength(1);

    await answer_dialogs(suite.server(), ['sealed-trial.pdf']);
    await page.getByTestId('report-generate').click();
    await expect.poll(() => status.innerText(), { timeout: 15_000 }).toMatch(/^Report exported to .*sealed-trial\.pdf$/);
    const pdf = join(suite.server().sandbox, 'sealed-trial.pdf');
    const text = execFileSync('pdftotext', ['-layout', pdf, '-']).toString();
    expect(text).toContain('Power by participants per arm');
    expect(text).toContain('Seal of the plan');
    expect(text).toContain(digest);
    expect(text).toContain('the plan has not changed');

    const pages = execFileSync('pdftotext', [pdf, '-']).toString().split('\f').slice(0, -1);
    expect(pages.length).toBeGreaterThan(1);
    pages.forEach((page, i) => {
      const lines = page.split('\n').map((l) => l.trim());
      const number = new RegExp(`^${i + 1} ?/ ?${pages.length}$`);
      expect(lines.some((l) => number.test(l)), `page ${i + 1} numbered`).toBe(true);
    });
    for (const [above, last] of LAST_ROWS) {
      const page = pages.findIndex((p) => p.split('\n').some((l) => l.trim() === last));
      expect(page, last).toBeGreaterThanOrEqual(0);
      expect(pages[page].split('\n').map((l) => l.trim()), `${last} with ${above}`).toContain(above);
    }
  }, 90_000);
});
