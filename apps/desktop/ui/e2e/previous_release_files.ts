// What the browser tests of the previous release's files share: a copy of
// one opened in a fresh page as a user opens it, its seal checked.

import { copyFileSync } from 'node:fs';
import { join } from 'node:path';
import { expect } from 'vitest';
import { answer_dialogs, type browser_suite, posted_until, seal_answers } from './harness';

// A copy of folder/file in the sandbox, under the name given, opened through
// the project menu in a fresh page, once its seal has been checked on what
// the form holds and the Scenarios view, on screen, says it holds.
export async function opened_sealed(
  suite: ReturnType<typeof browser_suite>,
  folder: string,
  file: string,
  copy = file,
) {
  const path = join(suite.server().sandbox, copy);
  copyFileSync(join(folder, file), path);
  const { page } = await suite.open({ viewport: { width: 1480, height: 1000 } });
  const answers = seal_answers(page);
  await answer_dialogs(suite.server(), [copy]);
  await page.getByTestId('project-menu').click();
  await page.getByRole('menuitem', { name: /^Open…/ }).click();
  await page.getByTestId('method-form').waitFor();
  await expect.poll(() => answers.length).toBeGreaterThan(0);
  await posted_until(page, 1000);
  expect(answers.map((a) => a.unchanged)).not.toContain(false);
  await page.keyboard.press('Control+3');
  await expect.poll(() => page.getByTestId('seal-state').innerText()).toMatch(/^Sealed /);
  return { path, page };
}
