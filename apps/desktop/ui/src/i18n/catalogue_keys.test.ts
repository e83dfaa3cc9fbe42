// The French catalogue against the sources: every message the front end
// renders has a French text with exactly the English placeholders, written
// under its two comment lines (the hash and the English text it
// translates); every French message is still rendered somewhere; and the
// catalogue parses without an error.

import { FluentResource } from '@fluent/bundle';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { english_hash } from '../../tools/english_hash';
import {
  catalogue_entries,
  english_placeholders,
  french_placeholders,
  message_calls,
  message_calls_in,
} from '../../tools/message_calls';
import { message_id } from './messages';

const src = join(__dirname, '..');
const fr = join(__dirname, 'fr');
const files = readdirSync(fr).filter((f) => f.endsWith('.ftl'));
const entries = files.flatMap((file) => catalogue_entries(readFileSync(join(fr, file), 'utf8'), file));
const by_id = new Map(entries.map((entry) => [entry.id, entry]));
const calls = message_calls(src);

// A French entry to paste for a call that has none.
function proposal(key: string, english: string): string {
  const french = english.replace(/\{([A-Za-z_][A-Za-z0-9_]*)\}/g, '{ $$$1 }');
  return `# en: ${english_hash(english)} reviewed: no\n# EN: ${english}\n${message_id(key)} = ${french}`;
}

describe('the French catalogue', () => {
  it('finds the messages in the sources', () => {
    const found = message_calls_in(
      "render_message('a.b', 'x {n}', { n }); render_message_in(lang, 'c.d', 'y' + 'z'); render_message(key, text);",
      'sample.ts',
    );
    expect(found.map((c) => [c.key, c.english])).toEqual([
      ['a.b', 'x {n}'],
      ['c.d', 'yz'],
      [null, null],
    ]);
    expect(calls.length).toBeGreaterThan(50);
  });

  it('names every key as a literal beside its English text', () => {
    const loose = calls.filter((c) => c.key === null || c.english === null).map((c) => `${c.file}:${c.line}`);
    expect(loose).toEqual([]);
  });

  it('has a French text for every key, with the same placeholders', () => {
    const missing: string[] = [];
    const mismatched: string[] = [];
    for (const call of calls) {
      if (call.key === null || call.english === null) continue;
      const entry = by_id.get(message_id(call.key));
      if (!entry) {
        missing.push(proposal(call.key, call.english));
        continue;
      }
      if (entry.value.trim() === '') mismatched.push(`${call.key}: empty`);
      if (JSON.stringify(french_placeholders(entry.value)) !== JSON.stringify(english_placeholders(call.english))) {
        mismatched.push(`${call.key}: French ${french_placeholders(entry.value)} against English ${english_placeholders(call.english)}`);
      }
    }
    expect([...new Set(missing)].join('\n\n')).toBe('');
    expect(mismatched).toEqual([]);
  });

  it('says above each French text which English text it translates', () => {
    const english_of = new Map<string, Set<string>>();
    for (const call of calls) {
      if (call.key === null || call.english === null) continue;
      const id = message_id(call.key);
      english_of.set(id, (english_of.get(id) ?? new Set()).add(call.english));
    }
    const stale: string[] = [];
    for (const [id, texts] of english_of) {
      const entry = by_id.get(id);
      if (!entry) continue;
      if (texts.size !== 1) {
        stale.push(`${id}: one key with several English texts`);
        continue;
      }
      const [english] = texts;
      const expected = [`# en: ${english_hash(english)} reviewed: `, `# EN: ${english}`];
      const [hash_line, english_line] = entry.comments.slice(-2);
      if (!hash_line?.startsWith(expected[0]) || !/reviewed: (no|\d{4}-\d{2}-\d{2})$/.test(hash_line) || english_line !== expected[1]) {
        stale.push(`${entry.file} ${id}: expected\n${expected[0]}no\n${expected[1]}`);
      }
    }
    expect(stale).toEqual([]);
  });

  it('holds no message that nothing renders, and none twice', () => {
    const rendered = new Set(calls.filter((c) => c.key !== null).map((c) => message_id(c.key!)));
    expect(entries.filter((e) => !rendered.has(e.id)).map((e) => `${e.file} ${e.id}`)).toEqual([]);
    expect(entries.length).toBe(by_id.size);
  });

  it('parses without an error', () => {
    for (const file of files) {
      const resource = new FluentResource(readFileSync(join(fr, file), 'utf8'));
      const junk = resource.body.filter((entry) => !('id' in entry));
      expect(junk, file).toEqual([]);
    }
  });
});
