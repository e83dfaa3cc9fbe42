// Results that come back from a file, in a real browser against the real
// program: a project of two computed scenarios opened through the project
// menu shows the primary's power curve at once, choosing the other scenario
// in the sidebar shows its own, and the report dialog offers the curve "as
// on screen" without a new calculation.

import { describe, expect, it } from 'vitest';
import { computed_project } from './computed_projects';
import { browser_suite, screenshot } from './harness';

const suite = browser_suite();

describe('a result opened from a file', () => {
  it('brings its power curve, and so does the other scenario chosen in the sidebar', async () => {
    const [primary, other] = await computed_project(suite.server(), 'restored.sorvelt');
    const { page, sent } = await suite.open_file('restored.sorvelt');
    const curve = page.getByTestId('design-curve');
    await curve.waitFor();
    expect(sent('compute')).toHaveLength(0);
    const headline = () => page.getByTestId('result-headline').innerText();
    expect(await headline()).toBe(String(primary.size.components[0].value));
    await screenshot(page, 'restored-result-with-its-curve');

    await page.getByTestId('project-scenarios').getByRole('button', { name: /Smaller difference/ }).click();
    await expect.poll(headline).toBe(String(other.size.components[0].value));
    await curve.waitFor();
    expect(sent('compute')).toHaveLength(0);
    expect(await curve.getAttribute('aria-label')).toContain(`sits at ${other.size.components[0].value} for`);

    await page.getByTestId('report-open').click();
    const dialog = page.getByTestId('report-dialog');
    await dialog.waitFor();
    const curve_row = dialog.locator('[data-section="curve"]');
    expect(await curve_row.getByRole('switch').isDisabled()).toBe(false);
    expect(await curve_row.innerText()).toContain('as on screen');
    await page.keyboard.press('Escape');
  });
});
