// The application frame in a real browser against the real program: the
// start, the language and the appearance, the project name, autosave and
// the project menu.

import { describe, expect, it } from 'vitest';
import { type payload, browser_suite, posted_until, posts_in_page, screenshot } from './harness';

const { open } = browser_suite();

describe('the frame', () => {
  it('starts saved, says so to the shell once, and shows the catalogue counts', async () => {
    const { page, sent } = await open();
    await expect.poll(() => sent('recovery_status').length).toBe(1);
    expect(sent('set_unsaved').map((p) => p.args)).toEqual([{ unsaved: false }]);
    expect(sent('set_language').map((p) => p.args)).toEqual([{ language: 'en' }]);
    expect(await page.getByTestId('project-state').innerText()).toBe('Not saved to a file yet');
    expect(await page.getByTestId('unsaved-mark').count()).toBe(0);
    expect(await page.getByTestId('engine-version').innerText()).toBe('engine 2.0.1');
    expect(await page.locator('[data-section="home"]').getAttribute('aria-current')).toBe('page');
    await screenshot(page, 'frame-en');
  });

  it('starts in French for a browser that prefers Canadian French', async () => {
    const { page, sent } = await open({ locale: 'fr-CA' });
    expect(await page.locator('[data-section="home"]').innerText()).toContain('Démarrer');
    expect(await page.getByTestId('top-bar').locator('h1').innerText()).toBe('Démarrer');
    expect(sent('set_language').map((p) => p.args)).toEqual([{ language: 'fr' }]);
  });

  it('switches to French at once, renaming the default scenario while the project stays saved', async () => {
    const { page, sent } = await open();
    await page.locator('[aria-label="Settings"]').click();
    await page.getByRole('radio', { name: 'Français' }).click();
    await expect.poll(() => page.locator('h1').first().innerText()).toBe('Réglages');
    expect(await page.locator('[data-section="home"]').innerText()).toContain('Démarrer');
    expect(await page.getByTestId('engine-version').innerText()).toBe('moteur 2.0.1');
    expect(await page.getByTestId('project-name').getAttribute('placeholder')).toBe('Projet sans titre');
    expect(await page.getByTestId('project-name').inputValue()).toBe('');
    await expect.poll(() => page.evaluate(() => document.documentElement.lang)).toBe('fr');
    await expect.poll(() => sent('set_language').map((p) => p.args.language)).toEqual(['en', 'fr']);
    // The catalogue is fetched again in the new language.
    await expect.poll(() => sent('catalogue').length).toBe(2);
    expect(sent('set_unsaved').map((p) => p.args)).toEqual([{ unsaved: false }]);
    expect(await page.getByTestId('project-state').innerText()).toBe('Pas encore enregistré dans un fichier');
    await screenshot(page, 'settings-fr');
    await page.locator('[data-section="home"]').click();
    expect(await page.getByTestId('top-bar').locator('h1').innerText()).toBe('Démarrer');
    await screenshot(page, 'frame-fr');
    // The renamed scenario is what the next recovery copy holds.
    await page.getByTestId('project-name').fill('Essai');
    await expect.poll(() => sent('autosave').length).toBe(1);
    const project = sent('autosave')[0].args.payload as ReturnType<typeof payload>;
    expect(project.name).toBe('Essai');
    expect(project.scenarios.map((s) => s.name)).toEqual(['Analyse principale']);
    expect(JSON.parse(await page.evaluate(() => localStorage.getItem('sorvelt.ulvarn.prefs')!)).language).toBe('fr');
  });

  it('sets the theme attribute from the appearance, at once and after a reload', async () => {
    const { page } = await open({ colorScheme: 'dark' });
    // "Same as the system" follows the browser's dark scheme, and its changes.
    expect(await page.evaluate(() => document.documentElement.dataset.theme)).toBe('dark');
    await page.emulateMedia({ colorScheme: 'light' });
    await expect.poll(() => page.evaluate(() => document.documentElement.dataset.theme)).toBe('light');
    await page.locator('[aria-label="Settings"]').click();
    await page.locator('[data-appearance="dark"]').click();
    await expect.poll(() => page.evaluate(() => document.documentElement.dataset.theme)).toBe('dark');
    expect(await page.locator('[data-appearance="dark"]').getAttribute('aria-checked')).toBe('true');
    // A chosen appearance no longer follows the system.
    await page.emulateMedia({ colorScheme: 'light' });
    await screenshot(page, 'settings-dark');
    await page.reload();
    await page.getByTestId('sidebar').waitFor();
    await expect.poll(() => page.evaluate(() => document.documentElement.dataset.theme)).toBe('dark');
    const ink = await page.evaluate(() => getComputedStyle(document.body).color);
    expect(ink).toBe('rgb(232, 240, 238)');
  });

  it('keeps at most 120 characters of the project name, marks the change and autosaves 2 s after the last one', async () => {
    const { page, sent } = await open();
    const name = page.getByTestId('project-name');
    await name.fill('x'.repeat(150));
    expect(await name.inputValue()).toHaveLength(120);
    await name.press('Backspace');
    // The last change on the page's clock, as its input event saw it.
    const change = page.evaluate(
      () => new Promise<number>((resolve) => document.addEventListener('input', () => resolve(Date.now()), { capture: true, once: true })),
    );
    await name.press('Backspace');
    const last_change = await change;
    expect(await page.getByTestId('project-state').innerText()).toBe('edited');
    await page.getByTestId('unsaved-mark').waitFor();
    // Saved once, before a wait of the page's own due 2.6 s after the last
    // change ran out, and not before 2 s had passed on its clock.
    expect((await posted_until(page, 2600, last_change)).filter((c) => c === 'autosave')).toHaveLength(1);
    const saved = (await posts_in_page(page)).find((p) => p.command === 'autosave')!;
    expect(saved.at - last_change).toBeGreaterThanOrEqual(1950);
    await expect.poll(() => sent('autosave').length).toBe(1);
    const { payload: project, path } = sent('autosave')[0].args as { payload: { name: string }; path: unknown };
    expect(project.name).toBe('x'.repeat(118));
    expect(path).toBeNull();
    expect(sent('set_unsaved').map((p) => p.args.unsaved)).toEqual([false, true]);
    // The mark then says when the recovery copy was kept.
    await expect
      .poll(() => page.getByTestId('unsaved-mark').getAttribute('title'))
      .toMatch(/^Unsaved changes\. A recovery copy was kept at \d\d:\d\d; save to keep them in the file\.$/);
  });

  it('asks in the project menu before a new project discards unsaved changes', async () => {
    const { page } = await open();
    await page.getByTestId('project-name').fill('Draft');
    const menu_button = page.getByTestId('project-menu');
    await menu_button.focus();
    await page.keyboard.press('ArrowDown');
    await expect.poll(() => page.evaluate(() => document.activeElement?.textContent)).toBe('New project');
    await page.keyboard.press('ArrowUp');
    await expect.poll(() => page.evaluate(() => document.activeElement?.textContent)).toMatch(/^Save as…/);
    await page.keyboard.press('Home');
    await page.keyboard.press('Enter');
    await page.getByText('Discard unsaved changes?').waitFor();
    await expect.poll(() => page.evaluate(() => document.activeElement?.textContent)).toBe('Keep editing');
    await page.keyboard.press('Enter');
    await page.getByRole('menu').waitFor();
    expect(await page.getByTestId('project-name').inputValue()).toBe('Draft');
    await page.keyboard.press('Escape');
    expect(await page.getByRole('menu').count()).toBe(0);
    await expect.poll(() => page.evaluate(() => document.activeElement?.getAttribute('data-testid'))).toBe('project-menu');
    await menu_button.click();
    await page.getByRole('menuitem', { name: 'New project' }).click();
    await page.getByRole('button', { name: 'Discard' }).click();
    await expect.poll(() => page.getByTestId('project-name').inputValue()).toBe('');
    expect(await page.getByTestId('status-line').innerText()).toBe('New project.');
    // Saved again, it starts the next new project without asking.
    await menu_button.click();
    await page.getByRole('menuitem', { name: 'New project' }).click();
    expect(await page.getByRole('menu').count()).toBe(0);
    // A save dialog closed without a choice leaves the project as it was.
    await page.getByTestId('project-name').fill('Draft 2');
    await menu_button.click();
    await page.getByRole('menuitem', { name: /^Save as…/ }).click();
    await expect.poll(() => page.getByTestId('status-line').innerText()).toBe('save cancelled');
    expect(await page.getByTestId('project-state').innerText()).toBe('edited');
  });

  it('marks the settings section in view and lists the licences once fetched', async () => {
    const { page, sent } = await open();
    await page.locator('[aria-label="Settings"]').click();
    const side = page.getByRole('navigation', { name: 'Settings sections' });
    expect(await side.locator('[aria-current="true"]').innerText()).toBe('General');
    await side.getByRole('button', { name: 'About Ulvarn' }).click();
    await expect.poll(() => page.getByTestId('main-area').evaluate((main) => main.scrollTop)).toBeGreaterThan(0);
    expect(await side.locator('[aria-current="true"]').innerText()).toBe('About Ulvarn');
    const card = page.getByTestId('acknowledgements');
    await card.getByRole('button', { name: 'Show the licences' }).click();
    await card.locator('[data-ecosystem="font"]').waitFor();
    expect(await card.locator('[data-ecosystem]').evaluateAll((groups) => groups.map((g) => g.getAttribute('data-ecosystem')))).toEqual([
      'debian',
      'npm',
      'font',
    ]);
    expect(await card.locator('[data-ecosystem="font"] h3').innerText()).toBe('TYPEFACES · 2');
    await card.getByRole('button', { name: 'Hide the licences' }).click();
    await card.getByRole('button', { name: 'Show the licences' }).click();
    expect(sent('acknowledgements')).toHaveLength(1);
    // Back at the top, the first section is marked again.
    await page.getByTestId('main-area').evaluate((main) => main.scrollTo({ top: 0, behavior: 'instant' }));
    await expect.poll(() => side.locator('[aria-current="true"]').innerText()).toBe('General');
  });
});
