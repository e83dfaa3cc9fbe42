// Renders every message the front end shows, in English from the text at
// its call and in French from every entry of the catalogue, with sample
// arguments, and fails on what only the message syntax can leave in a
// text: a brace, a Fluent variable, a piece joined with "+", a straight
// quotation mark in French, an escape written out; and on a French message
// that cannot be formatted (a reference to a message the catalogue lacks),
// which the page would show in English.

import { FluentBundle, FluentResource } from '@fluent/bundle';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { catalogue_entries, english_placeholders, french_placeholders, message_calls } from '../../tools/message_calls';
import { fill_english, new_french_bundle } from './messages';

const fr = join(__dirname, 'fr');
const files = readdirSync(fr)
  .filter((f) => f.endsWith('.ftl'))
  .sort();
const sources = files.map((file) => ({ file, text: readFileSync(join(fr, file), 'utf8') }));
// Read once, before the tests and their time limit: parsing every source takes seconds.
const calls = message_calls(join(__dirname, '..'));

// What in a rendered text shows the message syntax, or null.
function syntax_left(text: string, lang: 'en' | 'fr'): string | null {
  if (/[{}]/.test(text)) return 'a brace';
  if (/\$[A-Za-z_]/.test(text)) return 'a Fluent variable';
  if (/["']\+|\+["']/.test(text)) return 'a piece joined with "+"';
  if (text.includes('\\u')) return 'an escape written out';
  // French quotes with « »; a straight mark is the remains of a literal.
  if (lang === 'fr' && text.includes('"')) return 'a straight quotation mark';
  return null;
}

// Every name as 1 and as 2 (a count's two forms), and as text, once plainly
// and once per variant key, so that every selector shows each variant.
function sample_arguments(names: string[], variant_keys: string[]): Record<string, string | number>[] {
  const values: (string | number)[] = [1, 2, 'x', ...variant_keys];
  return values.map((value) => Object.fromEntries(names.map((name) => [name, value])));
}

function french_problems(bundle: FluentBundle, entries: { id: string; value: string }[]): string[] {
  const problems: string[] = [];
  for (const entry of entries) {
    const message = bundle.getMessage(entry.id);
    if (!message?.value) {
      problems.push(`${entry.id} (French) has no text`);
      continue;
    }
    const variant_keys = [...entry.value.matchAll(/\*?\[([A-Za-z_][A-Za-z0-9_-]*)\]/g)].map((m) => m[1]);
    for (const args of sample_arguments(french_placeholders(entry.value), variant_keys)) {
      const errors: Error[] = [];
      const text = bundle.formatPattern(message.value, args, errors);
      const left = errors.length > 0 ? `an error (${errors[0].message})` : syntax_left(text, 'fr');
      if (left !== null) {
        problems.push(`${entry.id} (French) shows ${left}: ${text}`);
        break;
      }
    }
  }
  return problems;
}

function bundle_of(texts: string[]): FluentBundle {
  const bundle = new_french_bundle();
  for (const text of texts) bundle.addResource(new FluentResource(text));
  return bundle;
}

describe('the rendered messages', () => {
  it.each([
    ['selon « Pocock »"+NB+"; elles', 'fr', 'a piece joined with "+"'],
    ["de { $n } '+ bras", 'fr', 'a brace'],
    ['au seuil $alpha', 'fr', 'a Fluent variable'],
    ['largeur \\u202F; divisée', 'fr', 'an escape written out'],
    ['le test "exact"', 'fr', 'a straight quotation mark'],
    ['the "exact" test', 'en', null],
    ['costs US$ 3 + 4', 'en', null],
    ['Saved to {path}', 'en', 'a brace'],
    ['au seuil de 0,05\u202F; les exemples', 'fr', null],
  ] as const)('finds in %j: %s', (text, lang, left) => {
    expect(syntax_left(text, lang)).toBe(left);
  });

  it('renders every variant and fails on a reference that cannot be formatted', () => {
    const text = [
      'a--ref = { missing } ici',
      'a--select = { $mode ->',
      '    [exact] exact',
      '    [rough] "+ approché +"',
      '   *[other] autre',
      '    }',
      'a--plain = { $n } bras',
    ].join('\n');
    const entries = catalogue_entries(text, 'sample.ftl');
    expect(french_problems(bundle_of([text]), entries)).toEqual([
      'a--ref (French) shows an error (Unknown message: missing): {missing} ici',
      'a--select (French) shows a piece joined with "+": "+ approché +"',
    ]);
  });

  it('shows no message syntax in any French message', () => {
    const bundle = bundle_of(sources.map((s) => s.text));
    const entries = sources.flatMap((s) => catalogue_entries(s.text, s.file));
    expect(entries.length).toBeGreaterThan(500);
    expect(french_problems(bundle, entries)).toEqual([]);
  });

  it('shows no message syntax in any English text', () => {
    const problems: string[] = [];
    for (const call of calls) {
      if (call.english === null) continue;
      for (const args of sample_arguments(english_placeholders(call.english), [])) {
        const left = syntax_left(fill_english(call.english, args), 'en');
        if (left !== null) {
          problems.push(`${call.file}:${call.line} ${call.key} (English) shows ${left}: ${call.english}`);
          break;
        }
      }
    }
    expect(calls.length).toBeGreaterThan(500);
    expect(problems).toEqual([]);
  });
});
