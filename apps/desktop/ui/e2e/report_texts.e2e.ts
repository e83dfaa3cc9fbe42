// What a report's reader reads, exported from the report dialog of a real
// browser against the real program and read back as a reader reads it: the
// PDF through poppler, the Word file through LibreOffice, the Markdown as
// text. A French group-sequential design's sentence shows no message
// syntax, on screen and in the PDF and the Word file; the French figure's
// ticks take the decimal comma of its labels; the Word table of looks keeps
// its words and numbers whole; a French report carries no English remark in
// its references; a report lists every work its sentence cites; and a
// precision target's half-width is named with its level, a size with no
// note on unequal allocation while the allocation is equal; and a project's
// name and sentence in any script print in the PDF, each character drawn by
// a font the program carries and kept in the text layer.

import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { answer_dialogs, browser_suite, keep_pages, screenshot } from './harness';
import { word_as_laid_out } from './word_files';

const suite = browser_suite();

const real = (value: number) => ({ kind: 'real', value });
const integer = (value: number) => ({ kind: 'integer', value });
const choice = (value: string) => ({ kind: 'choice', value });

// The text with every run of white space, the no-break spaces included, as one space.
const flat = (text: string) => text.replace(/[\s\u00a0\u202f]+/g, ' ');

// What only the message syntax leaves in a text.
const SYNTAX = /[{}]|\$[A-Za-z_]|["']\+|\+["']|\\u/;

async function calculate(page: Page) {
  await page.getByTestId('method-form').locator('input').first().press('Enter');
  await page.getByTestId('design-curve').waitFor();
}

// Exports the report on screen from the dialog in the format (the radio's
// name), under the file name, and answers the file's path in the sandbox.
async function exported(page: Page, format: RegExp, name: string): Promise<string> {
  await page.getByTestId('report-open').click();
  const dialog = page.getByTestId('report-dialog');
  await dialog.waitFor();
  await dialog.getByRole('radio', { name: format }).click();
  await answer_dialogs(suite.server(), [name]);
  await page.getByTestId('report-generate').click();
  const path = join(suite.server().sandbox, name);
  await expect.poll(() => page.getByTestId('status-line').innerText()).toContain(name);
  return path;
}

// The family names a sentence cites: "Lan & DeMets", "O'Hagan, Stevens &
// Campbell 2005", "Reboussin, DeMets, Kim & Lan", "Benjamini and Hochberg",
// "Ruda et al." give their first name.
function cited_names(sentence: string): string[] {
  const name = "[A-Z][A-Za-z'’-]+";
  const citation = new RegExp(`(${name})(?:, ${name})*(?: & | and )${name}|(${name}) et al\\.`, 'g');
  return [...new Set([...sentence.matchAll(citation)].map((m) => m[1] ?? m[2]))];
}

describe('a report as its reader reads it', () => {
  it('writes a French group-sequential sentence without message syntax, on screen, in the PDF and in the Word file', async () => {
    const { page } = await suite.open_method(
      'survival-logrank-schoenfeld',
      {
        hazard_ratio: real(0.7),
        tails: choice('one_sided'),
        alpha: real(0.025),
        looks: integer(3),
        alpha_spending: choice('obrien_fleming'),
        futility: choice('non_binding'),
        beta_spending: choice('hwang_shih_decani'),
        beta_spending_gamma: real(-4),
      },
      { locale: 'fr-FR' },
      ['group_sequential'],
    );
    await calculate(page);
    const sentence = await page.getByTestId('result-justification').innerText();
    expect(sentence).toContain('Hwang–Shih–DeCani (γ = −4)');
    expect(sentence).toContain('Des bornes de futilité non contraignantes');
    expect(sentence).not.toMatch(SYNTAX);

    const raw = execFileSync('pdftotext', [await exported(page, /^PDF/, 'sequentiel.pdf'), '-']).toString();
    const pdf = flat(raw);
    expect(pdf).toContain('Des bornes de futilité non contraignantes');
    expect(pdf).toContain('Hwang–Shih–DeCani (γ = −4) » ; elles n’affectent pas');
    expect(pdf).not.toMatch(SYNTAX);
    // The figure's ticks read as its labels do: with a decimal comma.
    const lines = raw.split('\n').map((line) => line.trim());
    for (const tick of ['0,0', '0,2', '0,4', '0,6', '0,8', '1,0']) expect(lines).toContain(tick);
    for (const tick of ['0.0', '0.2', '0.4', '0.6', '0.8', '1.0']) expect(lines).not.toContain(tick);

    const word = word_as_laid_out(await exported(page, /^Word/, 'sequentiel.docx'), 'report-texts-word-looks');
    const words = flat(word);
    expect(words).toContain('Hwang–Shih–DeCani (γ = −4) » ; elles n’affectent pas');
    expect(words).not.toMatch(SYNTAX);
    // The table of looks, as LibreOffice lays it out: every number and
    // every word of its labels whole on its line.
    const rows = (await page.getByTestId('looks-table').locator('tbody tr').allInnerTexts()).map((r) => r.split('\t'));
    expect(rows.length).toBe(3);
    const shown = rows.flatMap((cells) => cells.slice(1)).filter((cell) => /\d/.test(cell));
    expect(shown.length).toBeGreaterThan(10);
    const tokens = new Set(word.split(/[\s\u00a0\u202f]+/));
    for (const number of shown) expect(tokens, number).toContain(number);
    const labels = await page.getByTestId('looks-table').locator('thead th').allInnerTexts();
    for (const label of labels.slice(1)) for (const part of label.split(/\s+/)) expect(tokens, label).toContain(part);
    await screenshot(page, 'report-texts-french-sequential');
  });

  it('lists every work the sentence cites, those of its modifiers too', async () => {
    const { page } = await suite.open_method(
      'means-two-sample-pooled',
      {
        difference: real(5),
        sd: real(10),
        looks: integer(3),
        effect_prior: choice('normal'),
        effect_prior_location: real(5),
        effect_prior_scale: real(2),
      },
      {},
      ['group_sequential', 'assurance'],
    );
    await calculate(page);
    const markdown = readFileSync(await exported(page, /^Markdown/, 'cited.md'), 'utf8');
    // A section's text as a reader reads it: the writer's escapes undone.
    const section = (heading: string) => flat(markdown.split(`## ${heading}`)[1].split('\n## ')[0].replace(/\\(.)/g, '$1'));
    const justification = section('Justification');
    const references = section('References');
    const cited = cited_names(justification);
    expect(cited).toEqual(expect.arrayContaining(["O'Hagan", 'Lan', 'Reboussin']));
    for (const name of cited) expect(references, `${name} is cited, not listed`).toContain(name);
  });

  // A precision target's half-width with the interval's level, as the
  // sentence gives it; a size's note on unequal allocation only when the
  // allocation is unequal.
  it.each([
    ['en-GB', 'Interval half-width (95% confidence)', 'Participants per arm (analysed)', 'control arm when allocation is unequal'],
    ['fr-FR', 'Demi-largeur de l’intervalle (confiance à 95 %)', 'Participants par bras (analysés)', 'bras contrôle lorsque la répartition est déséquilibrée'],
  ])('in %s names the level of a half-width reached and no arm under equal allocation', async (locale, half_width, size, note) => {
    const { page } = await suite.open_method(
      'means-two-sample-pooled',
      { half_width_target: real(0.05) },
      { locale },
      [],
      { target: 'precision' },
    );
    await calculate(page);
    const markdown = flat(readFileSync(await exported(page, /^Markdown/, `precision-${locale}.md`), 'utf8'));
    expect(markdown).toContain(`| ${half_width} |`);
    expect(markdown).toContain(`| ${size} |`);
    expect(markdown).not.toContain(note);
  });

  it('prints a name and a sentence in every script, each drawn by a bundled font, in the PDF’s text', async () => {
    const { page } = await suite.open_method('means-two-sample-pooled', { difference: real(0.5) });
    await calculate(page);
    const name = '心不全試験 · 임상시험 · การทดลองทางคลินิก';
    await page.getByTestId('project-name').fill(name);
    const typed = [
      '心不全試験の計画',
      '临床试验样本量',
      '임상시험 표본 크기',
      'การทดลองทางคลินิก',
      'नैदानिक परीक्षण',
      'ক্লিনিক্যাল ট্রায়াল',
      'மருத்துவ சோதனை',
      'ክሊኒካዊ ሙከራ',
      'კლინიკური კვლევა',
      'Δοκιμή',
      'ניסוי',
      'تجربة سريرية',
    ];
    const pictures = ['🧪', '💊'];
    const narrative = page.getByTestId('narrative');
    await narrative.getByRole('button', { name: 'Edit' }).click();
    await page.getByTestId('narrative-editor').fill([...typed, pictures.join('')].join(' ; '));
    await narrative.getByRole('button', { name: 'Keep this wording' }).click();
    const path = await exported(page, /^PDF/, 'scripts.pdf');
    keep_pages(path, 'report-texts-scripts');
    const raw = execFileSync('pdftotext', [path, '-']).toString();
    // The title, on its own line, and each script's words of the sentence
    // as typed (poppler puts a right-to-left run, and a colour emoji's
    // pictures, which it reads apart, one by one, apart from the text beside
    // them).
    expect(raw.split('\n').map((line) => line.trim())).toContain(name);
    const text = flat(raw);
    for (const words of [...typed, ...pictures]) expect(text, words).toContain(words);
    // Every font embedded as a subset, of the families the program carries:
    // the typesetter's own and the Noto fonts of other scripts (a colour
    // emoji's glyphs are a font of pictures of their own, with no name).
    const fonts = execFileSync('pdffonts', [path]).toString().split('\n').slice(2).filter(Boolean);
    for (const row of fonts) {
      expect(row).toMatch(/^([A-Z]{6}\+(LibertinusSerif|NewCM|DejaVuSansMono|NotoSans)|\[none\] +Type 3 )/);
      expect(row).toMatch(/ yes /);
    }
    for (const family of ['NotoSansCJK', 'NotoSansThai', 'NotoSansDevanagari', 'NotoSansBengali', 'NotoSansTamil'])
      expect(fonts.some((row) => row.includes(family)), family).toBe(true);
  });

  it('carries no English remark in the references of a French report', async () => {
    const { page } = await suite.open_method(
      'cluster-parallel-proportions',
      { p_control: real(0.3), p_treatment: real(0.5), cluster_size: real(20), icc: real(0.05) },
      { locale: 'fr-FR' },
    );
    await calculate(page);
    const pdf = flat(execFileSync('pdftotext', [await exported(page, /^PDF/, 'grappes.pdf'), '-']).toString());
    const references = pdf.split('Références')[1] ?? '';
    expect(references).toContain('Revodiz K');
    expect(references).not.toContain('Small-sample corrections');
  });
});
