// The report of a sealed plan, as a user makes it after reopening the
// project, in a real browser against the real program: a project of two
// computed scenarios is sealed, opened again from its file, and its PDF
// report, read back with pdftotext, and its Word report, as LibreOffice lays
// it out, hold the power curve under its heading and the seal of the plan
// with its digest, on pages that say which they are of how many, none of
// them holding a table's last row alone.

import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { computed_project } from './computed_projects';
import { answer_dialogs, browser_suite, keep_pages, screenshot } from './harness';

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
    await expect.poll(() => status.innerText()).toMatch(/^Plan sealed, seal [0-9a-f]{64}/);
    const digest = /seal ([0-9a-f]{64})/.exec(await status.innerText())![1];

    // Opened again from its file, as the next day.
    await open_file(page, 'sealed-trial.sorvelt');
    await expect.poll(() => status.innerText()).toMatch(/^Opened /);
    await page.getByTestId('design-curve').waitFor();
    await page.keyboard.press('Control+3');
    await expect.poll(() => page.getByTestId('seal-state').innerText()).toMatch(/^Sealed /);
    await page.getByTestId('project-scenarios').getByRole('button', { name: /Primary analysis/ }).click();
    await page.getByTestId('design-curve').waitFor();
    await page.getByTestId('report-open').click();
    await page.getByTestId('report-dialog').waitFor();
    await expect.poll(() => page.getByTestId('report-preview').getAttribute('data-busy')).toBe('false');
    await screenshot(page, 'sealed-report-preview');
    const previewed = sent('preview_report').at(-1)!.args.request as { seal: unknown; project: { seals: unknown[] } | null };
    expect(previewed.seal).not.toBeNull();
    expect(previewed.project?.seals).toHaveLength(1);

    const sandbox = suite.server().sandbox;
    const exported = async (format: 'PDF' | 'Word', name: string) => {
      if (!(await page.getByTestId('report-dialog').isVisible())) await page.getByTestId('report-open').click();
      await page.getByTestId('report-dialog').getByRole('radio', { name: new RegExp(`^${format}`) }).click();
      await answer_dialogs(suite.server(), [name]);
      await page.getByTestId('report-generate').click();
      const written = new RegExp(`^Report exported to .*${name.replace('.', '\\.')}$`);
      await expect.poll(() => status.innerText()).toMatch(written);
      return join(sandbox, name);
    };

    const pdf = await exported('PDF', 'sealed-trial.pdf');
    const text = execFileSync('pdftotext', ['-layout', pdf, '-']).toString();
    expect(text).toContain('Seal of the plan');
    expect(text).toContain(digest);
    expect(text).toContain('the plan has not changed');
    // The curve is drawn as text and lines: its answer's label shows it.
    keep_pages(pdf, 'sealed-report-pdf');
    expect_sound_pages(pdf, (page) => page.includes('n = 64, power = 0.801'));

    // The Word file, as LibreOffice lays it out and prints it to PDF.
    const docx = await exported('Word', 'sealed-trial.docx');
    const profile = pathToFileURL(join(sandbox, 'office-profile')).href;
    execFileSync('soffice', [`-env:UserInstallation=${profile}`, '--headless', '--convert-to', 'pdf', '--outdir', join(sandbox, 'office'), docx], {
      stdio: 'ignore',
      timeout: 120_000,
    });
    const laid_out = join(sandbox, 'office', 'sealed-trial.pdf');
    keep_pages(laid_out, 'sealed-report-word');
    const word_text = execFileSync('pdftotext', ['-layout', laid_out, '-']).toString();
    expect(word_text).toContain('Seal of the plan');
    // A table cell of Word's may break the digest across lines.
    expect(word_text.replace(/\s+/g, '')).toContain(digest);
    // The curve is a picture in a Word file.
    expect_sound_pages(laid_out, (_page, number) => {
      const images = execFileSync('pdfimages', ['-list', '-f', `${number}`, '-l', `${number}`, laid_out]).toString();
      return images.trim().split('\n').length > 2;
    });
  }, 240_000);
});

// Every page says which it is of how many, the curve's heading stands on the
// page that shows the curve, and no table's last row stands alone.
function expect_sound_pages(pdf: string, shows_curve: (page: string, number: number) => boolean) {
  const pages = execFileSync('pdftotext', [pdf, '-']).toString().split('\f').slice(0, -1);
  expect(pages.length, pdf).toBeGreaterThan(1);
  pages.forEach((page, i) => {
    const lines = page.split('\n').map((l) => l.trim());
    const number = new RegExp(`^${i + 1} ?/ ?${pages.length}$`);
    expect(lines.some((l) => number.test(l)), `${pdf}: page ${i + 1} numbered`).toBe(true);
  });
  const heading = pages.findIndex((p) => p.split('\n').some((l) => l.trim() === 'Power by participants per arm'));
  expect(heading, `${pdf}: the curve's heading`).toBeGreaterThanOrEqual(0);
  expect(shows_curve(pages[heading], heading + 1), `${pdf}: the curve on the page of its heading`).toBe(true);
  // A cell's text may wrap in a narrow column.
  const flat = pages.map((p) => ` ${p.replace(/\s+/g, ' ')} `);
  for (const [above, last] of LAST_ROWS) {
    const page = flat.findIndex((p) => p.includes(` ${last} `));
    expect(page, `${pdf}: ${last}`).toBeGreaterThanOrEqual(0);
    expect(flat[page], `${pdf}: ${last} with ${above}`).toContain(` ${above} `);
  }
}
