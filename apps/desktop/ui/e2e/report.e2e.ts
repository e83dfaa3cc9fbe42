// The report dialog in a real browser against the real program: its live
// preview asked once for quick changes, its zoom, a French report from a
// page in English, the choice it remembers and the interface language that
// overrides it once switched, and a PDF exported and read back; the menu
// state the page sends while it is open.

import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { type PageOptions, answer_dialogs, browser_suite, posted_until, screenshot } from './harness';

const suite = browser_suite();

async function calculated(options: PageOptions = {}) {
  const opened = await suite.open_method('proportions-two-sample-z', { variance: { kind: 'choice', value: 'unpooled' } }, options);
  await opened.page.locator('#p_control').press('Enter');
  await opened.page.getByTestId('design-curve').waitFor();
  return opened;
}

async function open_dialog(page: Page) {
  await page.getByTestId('report-open').click();
  const dialog = page.getByTestId('report-dialog');
  await dialog.waitFor();
  await settled(page);
  return dialog;
}

// The preview has drawn the pages of the last choice.
async function settled(page: Page) {
  await expect.poll(() => page.getByTestId('report-preview').getAttribute('data-busy')).toBe('false');
}

describe('the report dialog', () => {
  it('asks one preview for three quick changes and zooms by its steps from the fit', async () => {
    // At this width the pages fit the pane at 82 %.
    const { page, sent } = await calculated({ viewport: { width: 901, height: 860 } });
    const dialog = await open_dialog(page);
    expect(await page.getByTestId('report-subject').innerText()).toBe('Two proportions, risk difference · Primary analysis · 70 participants per arm');
    expect(await dialog.getByRole('radio', { name: /^PDF/ }).getAttribute('aria-checked')).toBe('true');
    expect(sent('preview_report')).toHaveLength(1);
    const first = sent('preview_report')[0].args.request as Record<string, unknown>;
    expect(first).toMatchObject({ format: 'pdf', citation_style: 'vancouver', language: 'en', scenario_name: 'Primary analysis' });
    // A project opened from a file is named by it.
    expect(first.title).toMatch(/^method-\d+$/);
    expect(await page.getByTestId('report-preview-status').innerText()).toMatch(/^Live preview · page 1 of \d+$/);
    const pages = await page.getByRole('img', { name: /^Report preview, page/ }).count();
    expect(pages).toBeGreaterThan(0);

    await page.evaluate(() => {
      const radio = (name: string) =>
        [...document.querySelectorAll<HTMLButtonElement>('[data-testid="report-dialog"] [role="radio"]')].find((b) =>
          b.textContent!.startsWith(name),
        )!;
      radio('APA').click();
      radio('Harvard').click();
      radio('Word').click();
    });
    await expect.poll(() => sent('preview_report').length).toBe(2);
    await settled(page);
    // Once the page's own waits have run out, no other request follows.
    expect(await posted_until(page, 500)).not.toContain('preview_report');
    expect(sent('preview_report')).toHaveLength(2);
    expect(sent('preview_report')[1].args.request).toMatchObject({ format: 'docx', citation_style: 'harvard' });
    expect(await dialog.getByText("These are the PDF's pages. The Word document").count()).toBe(1);

    const zoom = async () => Number(await page.getByTestId('report-preview').getAttribute('data-zoom'));
    const fit = await zoom();
    expect(fit).toBeCloseTo(0.82, 2);
    expect(await page.getByTestId('report-zoom').innerText()).toBe('82 %');
    await dialog.getByRole('button', { name: 'Zoom in' }).click();
    expect(await zoom()).toBe(0.9);
    await page.keyboard.press('Control+-');
    await page.keyboard.press('Control+-');
    expect(await zoom()).toBe(0.67);
    await page.keyboard.press('Control+0');
    expect(await zoom()).toBe(fit);
    const width = await page.getByRole('img', { name: 'Report preview, page 1' }).evaluate((img) => img.getBoundingClientRect().width);
    expect(width).toBeCloseTo(595.28 * fit, 0);
    await screenshot(page, 'report-dialog');
    // Escape closes it and the focus goes back to its button.
    await page.keyboard.press('Escape');
    expect(await dialog.count()).toBe(0);
    expect(await page.evaluate(() => document.activeElement?.getAttribute('data-testid'))).toBe('report-open');
  });

  it('writes a French report from the French results, asked once, and remembers the choice', async () => {
    const { page, sent } = await calculated();
    const dialog = await open_dialog(page);
    const computes = sent('compute').length;
    const schemas = sent('effective_schema').length;
    // Each change draws once its French material is there.
    const previews = (n: number) => expect.poll(() => sent('preview_report').length).toBe(n);
    await dialog.getByRole('radio', { name: 'Français' }).click();
    await previews(2);
    expect(sent('compute').slice(computes).map((p) => p.args.language)).toEqual(['fr']);
    expect(sent('effective_schema').slice(schemas).map((p) => p.args.language)).toEqual(['fr']);
    expect(sent('design_curve').at(-1)!.args.language).toBe('fr');
    const french = sent('preview_report').at(-1)!.args.request as { headline: string[][]; language: string };
    expect(french.language).toBe('fr');
    // Equal allocation: the size names no arm.
    expect(french.headline[0]).toEqual(['Participants par bras (analysés)', '70']);
    await dialog.getByRole('radio', { name: 'APA' }).click();
    await previews(3);
    await dialog.getByRole('radio', { name: 'English' }).click();
    await previews(4);
    await dialog.getByRole('radio', { name: 'Français' }).click();
    await previews(5);
    await settled(page);
    expect(sent('compute').length - computes).toBe(1);
    expect(sent('effective_schema').length - schemas).toBe(1);

    // Generating keeps the choice for the next dialog; a closed file dialog
    // says so.
    await fetch(`${suite.server().origin}/__test/dialogs`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', 'X-Ulvarn-Token': suite.server().token },
      body: JSON.stringify({ answers: [null] }),
    });
    await page.keyboard.press('Control+Enter');
    await expect.poll(() => page.getByTestId('status-line').innerText()).toBe('export cancelled');
    await page.getByTestId('report-open').click();
    expect(await dialog.getByRole('radio', { name: 'APA' }).getAttribute('aria-checked')).toBe('true');
    expect(await dialog.getByRole('radio', { name: 'Français' }).getAttribute('aria-checked')).toBe('true');
    await page.keyboard.press('Escape');
  });

  it('writes the next report in the interface language once the interface is switched', async () => {
    const { page, sent } = await calculated({ locale: 'fr-FR' });
    const dialog = await open_dialog(page);
    expect(await dialog.getByRole('radio', { name: 'Français' }).getAttribute('aria-checked')).toBe('true');
    // A French report is generated (its file dialog closed), and remembered.
    await answer_dialogs(suite.server(), [null]);
    await page.keyboard.press('Control+Enter');
    await expect.poll(() => page.getByTestId('report-dialog').count()).toBe(0);
    await page.getByTestId('sidebar').getByRole('button', { name: 'Réglages' }).click();
    await page.getByRole('radio', { name: 'English', exact: true }).click();
    await page.getByTestId('project-scenarios').getByRole('button', { name: /Primary analysis/ }).click();
    const again = await open_dialog(page);
    expect(await again.getByRole('radio', { name: 'English' }).getAttribute('aria-checked')).toBe('true');
    expect((sent('preview_report').at(-1)!.args.request as { language: string }).language).toBe('en');
    await page.keyboard.press('Escape');
  });

  it('exports a PDF that opens with its title, scenario and method', async () => {
    const { page } = await calculated();
    await open_dialog(page);
    await fetch(`${suite.server().origin}/__test/dialogs`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', 'X-Ulvarn-Token': suite.server().token },
      body: JSON.stringify({ answers: ['justification.pdf'] }),
    });
    await page.getByTestId('report-generate').click();
    expect(await page.getByTestId('report-dialog').count()).toBe(0);
    await expect.poll(() => page.getByTestId('status-line').innerText()).toMatch(/^Report exported to .*justification\.pdf$/);
    const text = execFileSync('pdftotext', [join(suite.server().sandbox, 'justification.pdf'), '-']).toString();
    expect(text.split('\n')[0]).toMatch(/^method-\d+$/);
    expect(text).toContain('Sample size justification — primary analysis');
    expect(text).toContain('Method: Two proportions, risk difference (z-test / chi-square) (Proportions & binary)');
  });

  it("writes the file under its format's extension, asking before it replaces another file", async () => {
    const { page } = await calculated();
    const server = suite.server();
    const answer = (answers: unknown[]) => answer_dialogs(server, answers);
    const status = page.getByTestId('status-line');
    const generate = async (format: string) => {
      const dialog = await open_dialog(page);
      await dialog.getByRole('radio', { name: new RegExp(`^${format}`) }).click();
      await page.getByTestId('report-generate').click();
    };
    // A Word file is a ZIP package, a PDF says so in its first bytes.
    const kind = (name: string) => readFileSync(join(server.sandbox, name)).subarray(0, 4).toString('latin1');

    // Word remembered, a name typed with the PDF's extension.
    await answer(['trial-full.pdf']);
    await generate('Word');
    await expect.poll(() => status.innerText()).toMatch(/^Report exported to .*trial-full\.docx$/);
    expect(kind('trial-full.docx')).toBe('PK\u0003\u0004');
    expect(existsSync(join(server.sandbox, 'trial-full.pdf'))).toBe(false);

    // A PDF under a name without an extension.
    await answer(['notes']);
    await generate('PDF');
    await expect.poll(() => status.innerText()).toMatch(/^Report exported to .*notes\.pdf$/);
    expect(kind('notes.pdf')).toBe('%PDF');

    // The Word file would replace trial-full.docx: kept when the question is
    // refused, replaced when it is confirmed.
    const before = readFileSync(join(server.sandbox, 'trial-full.docx'));
    await answer(['trial-full.pdf', false]);
    await generate('Word');
    await expect.poll(() => status.innerText()).toBe('export cancelled');
    expect(readFileSync(join(server.sandbox, 'trial-full.docx'))).toEqual(before);
    const shown = (await (await fetch(`${server.origin}/__test/dialogs`, { headers: { 'X-Ulvarn-Token': server.token } })).json()) as {
      kind: string;
      title?: string;
    }[];
    expect(shown.at(-1)).toMatchObject({ kind: 'question', title: 'Replace trial-full.docx?' });
    await answer(['trial-full.pdf', true]);
    await generate('Word');
    await expect.poll(() => status.innerText()).toMatch(/^Report exported to .*trial-full\.docx$/);
  });

  it('empties the menu state while it is open and sends the list again when it closes', async () => {
    const { page, sent } = await calculated({ window_bridge: true });
    const last = () => sent('menu_state').at(-1)!.args.state as { enabled: string[] };
    await expect.poll(() => last().enabled).toContain('report');
    const before = last().enabled;
    await open_dialog(page);
    expect(last().enabled).toEqual([]);
    // The menu's items do nothing under the dialog.
    const channel = (sent('menu_events')[0].args.channel as { channel: number }).channel;
    await page.evaluate((id) => window.__ulvarn_deliver!(id, JSON.stringify('go-home')), channel);
    await page.keyboard.press('Escape');
    await expect.poll(() => last().enabled).toEqual(before);
    expect(await page.getByTestId('main-area').getAttribute('data-view')).toBe('calculate');
  });

  it('says whether the inspector shows as the page crosses 1400 px', async () => {
    const { page, sent } = await calculated({ window_bridge: true, viewport: { width: 1480, height: 900 } });
    const last = () => sent('menu_state').at(-1)!.args.state as { enabled: string[]; inspector_shown: boolean };
    await expect.poll(() => last().inspector_shown).toBe(true);
    expect(last().enabled).toContain('calculate');
    await page.setViewportSize({ width: 1200, height: 900 });
    await expect.poll(() => last().inspector_shown).toBe(false);
    await page.setViewportSize({ width: 1480, height: 900 });
    await expect.poll(() => last().inspector_shown).toBe(true);
  });
});
