// The Validation view in a real browser against the real program: every
// method's published examples run three methods at a time, and a stop that
// lets the methods in flight finish without recording a full run.

import type { Request } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { browser_suite, posted_until, screenshot } from './harness';

const suite = browser_suite();

const is_validation = (request: Request) => new URL(request.url()).pathname === '/__preview/method_validation';

describe('the Validation view', () => {
  it('keeps three methods running, and a stop lets them finish without a full run', async () => {
    const { page } = await suite.open({ viewport: { width: 1480, height: 1000 } });
    let running = 0;
    let most = 0;
    let started = 0;
    let finished = 0;
    page.on('request', (request) => {
      if (!is_validation(request)) return;
      started += 1;
      running += 1;
      most = Math.max(most, running);
    });
    const done = (request: Request) => {
      if (!is_validation(request)) return;
      finished += 1;
      running -= 1;
    };
    page.on('requestfinished', done);
    page.on('requestfailed', done);

    await page.locator('[data-section="validation"]').click();
    const view = page.getByTestId('validation-view');
    await view.waitFor();
    expect(await page.getByTestId('validation-status').innerText()).toBe('Not run since Ulvarn was opened');
    expect(await page.getByTestId('validation-full-run').innerText()).toBe('Not yet');
    const modules = await page.getByTestId('validation-module').count();
    expect(await page.getByTestId('validation-band').count()).toBe(modules);

    await page.getByTestId('validation-run-all').click();
    await expect.poll(() => running).toBe(3);
    expect(await page.getByTestId('validation-run-all').innerText()).toBe('Running…');
    await expect.poll(() => finished).toBeGreaterThanOrEqual(4);
    await page.getByTestId('validation-stop').click();
    const at_stop = started;
    // The methods in flight finish; no other starts.
    await expect.poll(() => running).toBe(0);
    expect(await posted_until(page, 300)).not.toContain('method_validation');
    expect(started).toBe(at_stop);
    expect(most).toBe(3);
    expect(await page.getByTestId('validation-run-all').innerText()).toBe('Run every example');
    expect(await page.getByTestId('validation-stop').count()).toBe(0);
    expect(await page.getByTestId('validation-full-run').innerText()).toBe('Not yet');
    const methods = (await page.getByTestId('validation-status').innerText()).match(/^(\d+) of (\d+) methods run so far$/);
    expect(methods).not.toBeNull();
    expect(Number(methods![1])).toBe(finished);
    await screenshot(page, 'validation-view-stopped');
  });

  it('leaves no error when the save dialog of the report is closed', async () => {
    const { page, sent } = await suite.open({ viewport: { width: 1480, height: 1000 } });
    const server = suite.server();
    await fetch(`${server.origin}/__test/dialogs`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', 'X-Ulvarn-Token': server.token },
      body: JSON.stringify({ answers: [null] }),
    });
    await page.locator('[data-section="validation"]').click();
    const view = page.getByTestId('validation-view');
    await view.waitFor();
    await page.getByTestId('validation-export-report').click();
    await expect.poll(() => sent('export_validation_report').length).toBe(1);
    await expect.poll(() => page.getByTestId('validation-export-report').innerText()).toBe('Export validation report…');
    expect(await page.getByTestId('validation-export-report').isEnabled()).toBe(true);
    expect(await view.getByRole('alert').count()).toBe(0);
    expect(await page.getByTestId('validation-report-path').count()).toBe(0);
    expect(await page.getByTestId('validation-installation').innerText()).toContain('In the validation report');
  });
});
