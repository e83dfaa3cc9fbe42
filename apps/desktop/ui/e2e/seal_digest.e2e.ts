// The seal's digest as a user reads it after sealing, in a real browser
// against the real program, at the window's smallest width: the status line
// shows the whole sealing message, and once it has gone the digest is still
// to be had from the Scenarios view's bar.

import { describe, expect, it } from 'vitest';
import { computed_project } from './computed_projects';
import { browser_suite, screenshot } from './harness';

const suite = browser_suite();

describe("the seal's digest", () => {
  it('reads whole on the status line and can be copied once the line has cleared', async () => {
    const server = suite.server();
    await computed_project(server, 'digest.sorvelt');
    const { page } = await suite.open_file('digest.sorvelt', {
      viewport: { width: 980, height: 760 },
      permissions: ['clipboard-read', 'clipboard-write'],
    });
    await page.keyboard.press('Control+3');
    await page.getByRole('button', { name: 'Seal the plan' }).click();
    const line = page.getByTestId('status-line').getByRole('status');
    await expect.poll(() => line.innerText()).toMatch(/^Plan sealed, seal [0-9a-f]{64}, and saved to .*\. Deposit the seal where a date is recorded\.$/);
    await screenshot(page, 'sealing-message-at-980');
    // Nothing of it is cut.
    expect(await line.evaluate((el) => el.scrollHeight <= el.clientHeight + 1 && el.scrollWidth <= el.clientWidth + 1)).toBe(true);
    const digest = /seal ([0-9a-f]{64})/.exec(await line.innerText())![1];

    await expect.poll(() => page.getByTestId('status-line').count()).toBe(0);
    await page.getByRole('button', { name: 'Copy the seal' }).click();
    expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(digest);
  }, 90_000);
});
