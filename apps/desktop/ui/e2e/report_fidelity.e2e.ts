// Reports of texts typed by a hostile or careless user, exported by the real
// program in every format and read back as their readers read them: the
// PDF through poppler (its text and its fonts), the Markdown through a
// CommonMark parser, the Word file through LibreOffice. Each text prints as
// typed: no control character, a line break that ends no heading, an
// ampersand entity that stays literal, a right-to-left override that turns
// none of the program's words after it, a 200,000-character word whole on
// the pages, and only the program's own fonts.

import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { type Node, Parser } from 'commonmark';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { type Server, start_server } from './harness';

let server: Server;
beforeAll(async () => {
  server = await start_server();
});
afterAll(async () => {
  await server?.stop();
});

const title = 'Trial\n- not a list &amp; nul\u0000 bell\u0007 tab\u000b unit\u001f end';
const title_as_printed = 'Trial - not a list &amp; nul bell tab unit end';
const word = 'q'.repeat(200_000);
const narrative = `Justified as typed: &lt;b&gt; and &amp; stay, NUL\u0000 goes. ${word} end.`;
const event = 'Rescue medication \u202Eoverride';
const control = /[\u0000-\u0008\u000b\u000c\u000e-\u001f\u007f-\u009f]/;

async function exported(format: 'pdf' | 'docx' | 'markdown', name: string): Promise<string> {
  const computed = await server.command('compute', {
    request: {
      method_id: 'means-two-sample-pooled',
      modifiers: [],
      target: 'sample_size',
      values: { values: { difference: { kind: 'real', value: 0.5 } }, units: {}, variants: {} },
      seed: null,
      simulation: null,
    },
    jobId: `fidelity-${format}`,
  });
  expect(computed.status, computed.text).toBe(200);
  const request = {
    title,
    result: JSON.parse(computed.text),
    method_title: 'Two-sample mean, pooled variance (Means & continuous)',
    references: [],
    headline: [['Participants per arm', '64']],
    format,
    narrative,
    scenario_name: 'Primary analysis',
    is_primary: true,
    estimand: {
      treatment: 'Drug',
      population: 'Adults',
      endpoint: 'Pressure',
      intercurrent_events: [{ event, strategy: 'hypothetical' }],
      summary_measure: 'Mean difference',
    },
  };
  await fetch(`${server.origin}/__test/dialogs`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', 'X-Ulvarn-Token': server.token },
    body: JSON.stringify({ answers: [name] }),
  });
  const written = await server.command('export_report', { request });
  expect(written.status, written.text).toBe(200);
  return JSON.parse(written.text) as string;
}

const count = (text: string, c: string) => text.split(c).length - 1;

describe('a report of hostile texts', () => {
  it('prints them as typed in a PDF, in the program’s fonts only', async () => {
    const path = await exported('pdf', 'fidelity.pdf');
    const text = execFileSync('pdftotext', [path, '-'], { maxBuffer: 64 << 20 }).toString();
    const flat = text.replace(/\u200b/g, '').replace(/\s+/g, ' ');
    expect(flat).toContain(title_as_printed);
    expect(flat).toContain('Justified as typed: &lt;b&gt; and &amp; stay, NUL goes.');
    // pdftotext ends each page with a form feed.
    expect(text.replace(/\f/g, '')).not.toMatch(control);
    // Every letter of the long word is on a page.
    expect(count(text, 'q')).toBe(200_000);
    expect(flat).toContain('Hypothetical');
    expect(flat).not.toContain('lacitehtopyH');
    const fonts = execFileSync('pdffonts', [path]).toString().split('\n').slice(2).filter(Boolean);
    expect(fonts.length).toBeGreaterThan(0);
    for (const row of fonts) expect(row).toMatch(/^[A-Z]{6}\+(LibertinusSerif|NewCM|DejaVuSansMono)/);
  });

  it('keeps them as typed in Markdown, as a CommonMark reader reads it', async () => {
    const path = await exported('markdown', 'fidelity.md');
    const markdown = readFileSync(path, 'utf8');
    expect(markdown).not.toMatch(control);
    const document = new Parser().parse(markdown);
    const blocks: Node[] = [];
    for (let child = document.firstChild; child; child = child.next) blocks.push(child);
    const plain = (node: Node) => {
      let out = '';
      const walker = node.walker();
      for (let step = walker.next(); step; step = walker.next())
        if (step.entering && (step.node.type === 'text' || step.node.type === 'code')) out += step.node.literal;
        else if (step.entering && step.node.type === 'softbreak') out += ' ';
      return out;
    };
    // The title is one heading: its line break starts no list.
    expect(blocks[0].type).toBe('heading');
    expect(blocks[0].level).toBe(1);
    expect(plain(blocks[0])).toBe(title_as_printed);
    expect(blocks[1].type).toBe('paragraph');
    expect(blocks.filter((b) => b.type === 'list').map(plain).join(' ')).not.toContain('not a list');
    const everything = plain(document);
    expect(everything).toContain('Justified as typed: &lt;b&gt; and &amp; stay, NUL goes.');
    expect(everything).toContain(word);
    // The override is closed before the program's own words.
    expect(everything).toContain(`${event}\u202c: Hypothetical`);
  });

  it('keeps them as typed in a Word file, as LibreOffice opens it', async () => {
    const path = await exported('docx', 'fidelity.docx');
    const out = mkdtempSync(join(tmpdir(), 'ulvarn-docx-'));
    try {
      execFileSync('soffice', [`-env:UserInstallation=file://${out}/profile`, '--headless', '--convert-to', 'txt:Text', '--outdir', out, path], {
        stdio: 'ignore',
        timeout: 120_000,
      });
      const text = readFileSync(join(out, 'fidelity.txt'), 'utf8');
      expect(text).not.toMatch(control);
      const flat = text.replace(/\s+/g, ' ');
      expect(flat).toContain(title_as_printed);
      expect(flat).toContain('Justified as typed: &lt;b&gt; and &amp; stay, NUL goes.');
      expect(count(text, 'q')).toBe(200_000);
      expect(flat).toContain(`${event}\u202c: Hypothetical`);
    } finally {
      rmSync(out, { recursive: true, force: true });
    }
  });
});
