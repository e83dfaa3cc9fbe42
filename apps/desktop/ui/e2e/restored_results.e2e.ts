// Results that come back from a file, in a real browser against the real
// program: a project of two computed scenarios opened through the project
// menu shows the primary's power curve at once, choosing the other scenario
// in the sidebar shows its own, and the report dialog offers the curve "as
// on screen" without a new calculation. Opened in a page of the language
// its results were written in, nothing is asked for again; in a page of the
// other, every answer is, and shows in the page's language; saved, the file
// holds what it held either way.

import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { zip_entries } from './bundle_file';
import { computed_payload, computed_project } from './computed_projects';
import { browser_suite, posted_until, screenshot } from './harness';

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

describe('a result opened in a page of its language or of the other', () => {
  // The scenario entries of the project file, as text.
  const scenario_entries = (path: string) =>
    Object.fromEntries(
      [...zip_entries(readFileSync(path))]
        .filter(([name]) => name.startsWith('scenarios/'))
        .map(([name, bytes]) => [name, bytes.toString('utf8')]),
    );

  it.each([
    ['en', 'en-GB', false],
    ['fr', 'fr-FR', false],
    ['en', 'fr-FR', true],
    ['fr', 'en-GB', true],
  ] as const)('written in %s, opened in a %s page, is asked for again: %s', async (written, locale, asked) => {
    const server = suite.server();
    const file = `written-${written}-${locale}.sorvelt`;
    await computed_project(server, file, written);
    const before = scenario_entries(join(server.sandbox, file));
    const shown = locale.slice(0, 2) as 'en' | 'fr';
    const { page, sent } = await suite.open_file(file, { locale });
    // Each scenario's sentence as the engine writes it in the page's language.
    const { scenarios } = await computed_payload(server, shown);
    const sentence = () => page.getByTestId('result-justification').innerText();
    await expect.poll(sentence).toBe(scenarios[0].result.justification);
    await posted_until(page, 1000);
    expect(sent('compute')).toHaveLength(asked ? 1 : 0);
    expect(sent('run_scenarios')).toHaveLength(asked ? 1 : 0);
    await page.getByTestId('project-scenarios').getByRole('button', { name: /Smaller difference/ }).click();
    await expect.poll(sentence).toBe(scenarios[1].result.justification);
    expect(sent('compute')).toHaveLength(asked ? 1 : 0);
    await screenshot(page, `result-written-in-${written}-opened-in-${shown}`);
    await page.keyboard.press('Control+s');
    await expect.poll(() => page.getByTestId('status-line').innerText()).toMatch(/^(Saved to|Enregistré dans) /);
    expect(scenario_entries(join(server.sandbox, file))).toEqual(before);
  });
});
