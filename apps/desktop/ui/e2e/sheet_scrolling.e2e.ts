// The calculation view scrolled with the wheel, in a real browser against
// the real program: the result sheet scrolls to its end by itself, and the
// view's area around it does not move, so no blank band opens under the
// sheet and no second scrollbar appears beside it.

import { describe, expect, it } from 'vitest';
import { browser_suite, screenshot } from './harness';

const suite = browser_suite();

const real = (value: number) => ({ kind: 'real', value });

describe('scrolling the result sheet', () => {
  it('moves only the sheet, down to its end', async () => {
    const { page } = await suite.open_method('means-two-sample-pooled', { difference: real(5), sd: real(10) });
    await page.locator('#difference').press('Enter');
    await page.getByTestId('design-curve').waitFor();
    const main = page.getByTestId('main-area');
    const sheet = page.getByTestId('sheet-column');
    expect(await main.evaluate((m) => m.scrollHeight - m.clientHeight)).toBe(0);

    const box = (await sheet.boundingBox())!;
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    for (let i = 0; i < 12; i++) await page.mouse.wheel(0, 400);
    await expect
      .poll(() => sheet.evaluate((s) => Math.ceil(s.scrollTop + s.clientHeight) >= s.scrollHeight))
      .toBe(true);
    expect(await sheet.evaluate((s) => s.scrollTop)).toBeGreaterThan(0);
    expect(await main.evaluate((m) => m.scrollTop)).toBe(0);
    // The sheet's last line sits at the foot of the view, not above a band.
    const last = await page.getByTestId('assumptions').boundingBox();
    expect(last!.y + last!.height).toBeGreaterThan(box.y + box.height - 120);
    await screenshot(page, 'result-sheet-scrolled-to-its-end');
  });
});
