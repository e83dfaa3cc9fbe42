// Results that come back from a file, in a real browser against the real
// program: a project of two computed scenarios opened through the project
// menu shows the primary's power curve at once, choosing the other scenario
// in the sidebar shows its own, and the report dialog offers the curve "as
// on screen" without a new calculation.

import { describe, expect, it } from 'vitest';
import { type Server, browser_suite, screenshot } from './harness';

const suite = browser_suite();

const real = (value: number) => ({ kind: 'real', value });

function request(values: Record<string, unknown>) {
  return {
    method_id: 'means-two-sample-pooled',
    modifiers: [],
    target: 'sample_size',
    values: { values, units: {}, variants: {} },
    seed: null,
    simulation: null,
  };
}

// Two scenarios with the results the program gives them, saved as the page
// saves them.
export async function computed_project(server: Server, path: string) {
  const requests = [
    request({ difference: real(5), sd: real(10), alpha: real(0.05), power_target: real(0.8) }),
    request({ difference: real(4), sd: real(10), alpha: real(0.05), power_target: real(0.8) }),
  ];
  const results = await Promise.all(
    requests.map(async (r, i) => {
      const answer = await server.command('compute', { request: r, jobId: `restored-${i}` });
      expect(answer.status, answer.text).toBe(200);
      return JSON.parse(answer.text);
    }),
  );
  const names = ['Primary analysis', 'Smaller difference'];
  const project = {
    name: 'Trial',
    scenarios: requests.map((r, i) => ({
      id: i === 0 ? 'primary' : 'scenario-2',
      name: names[i],
      is_primary: i === 0,
      request: r,
      result: results[i],
    })),
    created: null,
    notes: null,
    seals: [],
  };
  const written = await server.command('save_project_to', { payload: project, path });
  expect(written.status, written.text).toBe(200);
  return results;
}

async function open_file(path: string) {
  const server = suite.server();
  const opened = await suite.open();
  await fetch(`${server.origin}/__test/dialogs`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', 'X-Ulvarn-Token': server.token },
    body: JSON.stringify({ answers: [path] }),
  });
  await opened.page.getByTestId('project-menu').click();
  await opened.page.getByRole('menuitem', { name: /^Open…/ }).click();
  await opened.page.getByTestId('method-form').waitFor();
  return opened;
}

describe('a result opened from a file', () => {
  it('brings its power curve, and so does the other scenario chosen in the sidebar', async () => {
    const [primary, other] = await computed_project(suite.server(), 'restored.sorvelt');
    const { page, sent } = await open_file('restored.sorvelt');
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
