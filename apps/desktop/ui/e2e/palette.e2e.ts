// The command palette and the window's shortcuts in a real browser against
// the real program: the scopes in Tab order, six methods and the way to the
// rest of them in the catalogue, a synonym marked without a gap at the
// mark's edges, a method opened as a new scenario, the question before a
// new project, and the shortcuts and menu items that open the palette and
// the views.

import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { browser_suite, posted_until, screenshot } from './harness';

const suite = browser_suite();

async function open_palette(page: Page) {
  await page.keyboard.press('Control+k');
  const palette = page.getByTestId('palette');
  await palette.waitFor();
  return palette;
}

const chosen_scope = (page: Page) => page.getByRole('radiogroup', { name: 'Look in' }).locator('[aria-checked="true"]').innerText();

describe('the command palette', () => {
  it('cycles its scopes with Tab and lists six methods with the way to all of them in the catalogue', async () => {
    const { page } = await suite.open();
    const palette = await open_palette(page);
    expect(await page.evaluate(() => document.activeElement?.getAttribute('data-testid'))).toBe('palette-field');
    // Before typing: the suggested action still offered and the places.
    expect(await palette.locator('[data-group]').evaluateAll((g) => g.map((x) => x.getAttribute('data-group')))).toEqual([
      'actions',
      'places',
    ]);
    const scopes = [await chosen_scope(page)];
    for (let i = 0; i < 4; i++) {
      await page.keyboard.press('Tab');
      scopes.push(await chosen_scope(page));
    }
    expect(scopes).toEqual(['Everything', 'Methods', 'Actions', 'This project', 'Everything']);
    await page.keyboard.press('Shift+Tab');
    expect(await chosen_scope(page)).toBe('This project');
    await page.keyboard.press('Tab');

    await page.getByTestId('palette-field').fill('proportion');
    const methods = palette.locator('[data-group="methods"]');
    expect(await methods.locator('[data-kind="method"]').count()).toBe(6);
    const more = methods.locator('[data-kind="more"]');
    const count = Number(/^All (\d+) in the Catalogue/.exec(await more.innerText())![1]);
    expect(count).toBeGreaterThan(6);
    expect(await methods.locator('h3').innerText()).toMatch(new RegExp(`^METHODS\\s+${count} of \\d+$`));
    expect(await palette.locator('[data-group="unsure"] [data-kind="navigator"]').count()).toBe(1);
    // The first row is selected and previewed.
    const first = await methods.locator('[data-kind="method"]').first().getAttribute('aria-selected');
    expect(first).toBe('true');
    await expect.poll(() => page.getByTestId('palette-preview').locator('[data-method]').count()).toBe(1);
    await screenshot(page, 'palette');

    for (let i = 0; i < 6; i++) await page.keyboard.press('ArrowDown');
    expect(await more.getAttribute('aria-selected')).toBe('true');
    await page.keyboard.press('Enter');
    expect(await palette.count()).toBe(0);
    expect(await page.getByTestId('main-area').getAttribute('data-view')).toBe('catalogue');
    const search = page.getByTestId('top-bar').locator('input[type="search"]');
    expect(await search.inputValue()).toBe('proportion');
    await expect.poll(() => search.evaluate((field) => field === document.activeElement)).toBe(true);
  });

  it.each([
    ['en-GB', 'pharma-two-stage-be', 'pharma-two-stage-be'],
    ['fr-FR', 'deux proportions indépendantes', 'proportions-two-sample-z'],
  ])('in %s puts first for %j the method it names', async (locale, query, method) => {
    const { page } = await suite.open({ locale });
    const palette = await open_palette(page);
    await page.getByTestId('palette-field').fill(query);
    const first = palette.locator('[data-kind="method"]').first();
    expect(await first.getAttribute('aria-selected')).toBe('true');
    await expect.poll(() => page.getByTestId('palette-preview').locator('[data-method]').getAttribute('data-method')).toBe(method);
  });

  // A synonym marked where it matches reads as it is written: no gap
  // opens at either edge of the mark ("independent sample s t-test").
  it.each([
    ['sample', 'independent samples t-test'],
    ['arm', 'two-arm continuous outcome'],
  ])('marks %j in a synonym chip without a gap at the mark’s edges', async (query, synonym) => {
    const { page } = await suite.open();
    await open_palette(page);
    await page.getByTestId('palette-field').fill(`${query} two-sample pooled`);
    const chip = page.getByTestId('palette-preview').locator('[data-matched]', { hasText: synonym });
    await chip.waitFor();
    const edges = await chip.evaluate((element) => {
      const mark = element.querySelector('mark')!;
      const gaps: number[] = [];
      for (const [node, side] of [
        [mark.previousSibling, 'before'],
        [mark.nextSibling, 'after'],
      ] as const) {
        if (node === null) continue;
        const range = document.createRange();
        range.selectNodeContents(node);
        const text = range.getBoundingClientRect();
        const marked = mark.getBoundingClientRect();
        gaps.push(side === 'before' ? marked.left - text.right : text.left - marked.right);
      }
      return { text: element.textContent, gaps };
    });
    expect(edges.text).toBe(synonym);
    expect(edges.gaps.length).toBeGreaterThan(0);
    for (const gap of edges.gaps) expect(Math.abs(gap)).toBeLessThan(0.5);
  });

  it('opens a method as a new scenario with Ctrl+Enter', async () => {
    const { page } = await suite.open_method('means-one-sample', {});
    const palette = await open_palette(page);
    await page.getByTestId('palette-field').fill('log-rank');
    const row = palette.locator('[data-kind="method"]').first();
    const title = (await row.locator('.font-semibold').first().innerText()).trim();
    await page.keyboard.press('Control+Enter');
    expect(await palette.count()).toBe(0);
    const scenarios = page.getByTestId('project-scenarios').locator('button');
    await expect.poll(() => scenarios.count()).toBe(2);
    await page.getByTestId('method-form').waitFor();
    expect(await page.getByTestId('top-bar').innerText()).toContain(title.split(' (')[0]);

  });

  it('asks before a new project discards unsaved changes', async () => {
    const { page } = await suite.open();
    await page.getByTestId('project-name').fill('Draft');
    const palette = await open_palette(page);
    await page.getByTestId('palette-field').fill('new project');
    await page.keyboard.press('Enter');
    const question = palette.getByTestId('palette-discard');
    await question.getByRole('button', { name: 'Keep editing' }).click();
    expect(await page.getByTestId('project-name').inputValue()).toBe('Draft');
    await page.keyboard.press('Enter');
    await question.getByRole('button', { name: 'Discard' }).click();
    expect(await palette.count()).toBe(0);
    await expect.poll(() => page.getByTestId('status-line').innerText()).toBe('New project.');
    expect(await page.getByTestId('project-name').inputValue()).toBe('');
  });

  it('opens from the sidebar, the start view and the menu, and the shortcuts show the views', async () => {
    const { page, sent } = await suite.open({ window_bridge: true });
    await page.getByTestId('home-bypass').click();
    await page.getByTestId('palette').waitFor();
    await page.keyboard.press('Escape');
    expect(await page.getByTestId('palette').count()).toBe(0);
    await page.getByTestId('sidebar-search').click();
    await page.getByTestId('palette').waitFor();
    await page.keyboard.press('Control+k');
    expect(await page.getByTestId('palette').count()).toBe(0);

    await expect.poll(() => sent('menu_events').length).toBe(1);
    const channel = (sent('menu_events')[0].args.channel as { channel: number }).channel;
    const choose = (item: string) => page.evaluate(([id, text]) => window.__ulvarn_deliver!(id as number, JSON.stringify(text)), [channel, item]);
    await choose('search');
    await page.getByTestId('palette').waitFor();
    // Under the palette the shortcuts wait; a view shown another way closes it.
    await page.keyboard.press('Control+3');
    expect(await page.getByTestId('main-area').getAttribute('data-view')).toBe('home');
    await choose('go-scenarios');
    await expect.poll(() => page.getByTestId('main-area').getAttribute('data-view')).toBe('scenarios');
    expect(await page.getByTestId('palette').count()).toBe(0);
    // Not a managed action: the settings place as an action id does nothing.
    await choose('go-settings');
    await choose('calculate');
    await page.keyboard.press('Control+2');
    expect(await page.getByTestId('main-area').getAttribute('data-view')).toBe('catalogue');
    await choose('settings');
    await expect.poll(() => page.getByTestId('main-area').getAttribute('data-view')).toBe('settings');

    // Choosing Light twice sends the menu state once.
    const states = () => sent('menu_state').filter((p) => (p.args.state as { appearance: string }).appearance === 'light').length;
    await choose('appearance-light');
    await expect.poll(states).toBe(1);
    await choose('appearance-light');
    expect(await posted_until(page, 300)).not.toContain('menu_state');
    expect(states()).toBe(1);
  });
});
