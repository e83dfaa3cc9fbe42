// The validation report exported from the Validation view as a user meets it,
// in a real browser playing the desktop window's bridge (so that progress
// arrives) against the real program, the PDF read back with pdftotext: an
// export cancelled while its examples run writes nothing; after a stopped run
// the export shows how many examples it has run, then that it lays out the
// pages, and afterwards the view shows the run the report holds; a second
// export takes that complete run over, goes straight to the pages, and is
// cancelled there without writing anything. The tests run in this order:
// the program keeps the runs of its examples between them.

import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { answer_dialogs, browser_suite, screenshot } from './harness';

const suite = browser_suite();

// The Validation view of a page that plays the window's bridge.
async function validation_view() {
  const { page } = await suite.open({ viewport: { width: 1480, height: 1000 }, window_bridge: true });
  await page.locator('[data-section="validation"]').click();
  const view = page.getByTestId('validation-view');
  await view.waitFor();
  return { page, view };
}

// The export takes minutes on a machine whose processors are all busy.
const EXPORT_WAIT = { timeout: 600_000 };

describe('the validation report', () => {
  it('is cancelled while its examples run, with no error and no file', async () => {
    const { page, view } = await validation_view();
    const server = suite.server();
    const button = page.getByTestId('validation-export-report');
    await answer_dialogs(server, ['stopped.pdf']);
    await button.click();
    await expect.poll(() => button.innerText()).toMatch(/^Running the examples for the report: [\d,]+ of 9,849$/);
    await page.getByTestId('validation-export-cancel').click();
    await expect.poll(() => button.innerText()).toBe('Export validation report…');
    expect(await view.getByRole('alert').count()).toBe(0);
    expect(existsSync(join(server.sandbox, 'stopped.pdf'))).toBe(false);
    expect(await page.getByTestId('validation-status').innerText()).toBe('Not run since Ulvarn was opened');
  });

  it('follows its export, shows the run it holds, and takes a complete run over', async () => {
    const { page, view } = await validation_view();
    const server = suite.server();
    const status = page.getByTestId('validation-status');
    const button = page.getByTestId('validation-export-report');

    // A run stopped part of the way.
    await page.getByTestId('validation-run-all').click();
    await expect.poll(() => status.innerText()).toMatch(/^Running: [1-9]\d* of 190 methods$/);
    await page.getByTestId('validation-stop').click();
    await expect.poll(() => status.innerText()).toMatch(/^\d+ of 190 methods run so far$/);
    const stopped = Number(/^(\d+)/.exec(await status.innerText())![1]);

    // Exported: the examples counted, then the pages.
    await answer_dialogs(server, ['validation.pdf']);
    await button.click();
    await expect.poll(() => button.innerText()).toMatch(/^Running the examples for the report: [\d,]+ of 9,849$/);
    await screenshot(page, 'validation-export-examples');
    await expect.poll(() => button.innerText(), EXPORT_WAIT).toBe('Laying out the report’s pages…');
    await screenshot(page, 'validation-export-layout');
    await expect.poll(() => button.innerText(), EXPORT_WAIT).toBe('Export validation report…');
    expect(await view.getByRole('alert').count()).toBe(0);

    // The view shows the run the report holds, no longer the stopped one.
    expect(stopped).toBeLessThan(190);
    expect(await status.innerText()).toBe('Every published example reproduced');
    expect(await page.getByTestId('validation-proof-number').innerText()).toBe('9,849');
    expect(await page.getByTestId('validation-full-run').innerText()).toMatch(/^\d+ s, at \d\d:\d\d$/);
    const digest = (await page.getByTestId('validation-digest').innerText()).replace(/\s+/g, '');
    expect(digest).toMatch(/^[0-9a-f]{64}$/);
    await screenshot(page, 'validation-exported');
    const pdf = join(server.sandbox, 'validation.pdf');
    const text = execFileSync('pdftotext', ['-l', '3', pdf, '-']).toString().replace(/\s+/g, ' ');
    expect(text).toContain(digest);
    expect(text).toContain('9,849');

    // Again: the complete run is taken over, the pages come at once, and a
    // cancel there writes nothing.
    await answer_dialogs(server, ['again.pdf']);
    await button.click();
    await expect.poll(() => button.innerText()).toBe('Laying out the report’s pages…');
    await page.getByTestId('validation-export-cancel').click();
    await expect.poll(() => button.innerText()).toBe('Export validation report…');
    expect(await view.getByRole('alert').count()).toBe(0);
    expect(existsSync(join(server.sandbox, 'again.pdf'))).toBe(false);
  }, 1_500_000);
});
