// Saving and opening project files through the real program's commands,
// its file dialogs scripted in the test mode.

import { describe, expect, it } from 'vitest';
import { browser_suite, payload, screenshot } from './harness';

const suite = browser_suite();

async function script_dialogs(answers: unknown[]) {
  const { origin, token } = suite.server();
  const response = await fetch(`${origin}/__test/dialogs`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', 'X-Ulvarn-Token': token },
    body: JSON.stringify({ answers }),
  });
  expect(response.status).toBe(200);
}

describe('project files', () => {
  it('save as names the project after its file and leaves it saved', async () => {
    const { page, sent } = await suite.open();
    await page.getByTestId('project-name').fill('Draft');
    await script_dialogs(['Pilot study.sorvelt']);
    await page.getByTestId('project-menu').click();
    await page.getByRole('menuitem', { name: /^Save as…/ }).click();
    await expect.poll(() => page.getByTestId('project-name').inputValue()).toBe('Pilot study');
    const path = `${suite.server().sandbox}/Pilot study.sorvelt`;
    expect(await page.getByTestId('status-line').innerText()).toBe(`Saved to ${path}`);
    expect(await page.getByTestId('project-state').innerText()).toBe('saved');
    expect(sent('set_unsaved').map((p) => p.args.unsaved)).toEqual([false, true, false]);
    // Save writes to that file again, without a dialog.
    await page.getByTestId('project-name').fill('Pilot study 2');
    await page.getByTestId('project-menu').click();
    expect(await page.getByRole('menuitem', { name: /^Save/ }).first().innerText()).toContain(path);
    await page.getByRole('menuitem', { name: /^Save/ }).first().click();
    await expect.poll(() => sent('save_project_to').map((p) => p.args.path)).toEqual([path]);
    await expect.poll(() => page.getByTestId('project-state').innerText()).toBe('saved');
  });

  it('open puts the primary scenario on screen and stays saved while its schema fills the defaults in', async () => {
    const stored = payload('Stored name', ['Primary analysis', 'Scenario 2']);
    const written = await suite.server().command('save_project_to', { payload: stored, path: 'trial.sorvelt' });
    expect(written.status, written.text).toBe(200);
    const { page, sent } = await suite.open();
    await script_dialogs(['trial.sorvelt']);
    await page.getByTestId('project-menu').click();
    await page.getByRole('menuitem', { name: /^Open…/ }).click();
    await page.getByRole('navigation', { name: 'Breadcrumb' }).waitFor();
    expect(await page.getByTestId('project-name').inputValue()).toBe('trial');
    expect(await page.getByTestId('status-line').innerText()).toBe('Opened Stored name');
    expect(await page.getByTestId('project-state').innerText()).toBe('2 scenarios · saved');
    expect(await page.getByTestId('project-scenarios').locator('[aria-current="true"]').innerText()).toBe(
      'Primary analysis',
    );
    expect(sent('set_unsaved').map((p) => p.args.unsaved)).toEqual([false]);
    await screenshot(page, 'opened-project');
    // Choosing the other scenario keeps the project saved.
    await page.getByTestId('project-scenarios').getByRole('button', { name: 'Scenario 2' }).click();
    await expect.poll(() => sent('effective_schema').length).toBe(1);
    expect(await page.getByTestId('project-state').innerText()).toBe('2 scenarios · saved');
  });
});
