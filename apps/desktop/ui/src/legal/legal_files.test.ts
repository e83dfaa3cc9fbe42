// The maker's texts as the build holds them: every file of this folder is a
// real text (never the stand-in word that makes the settings view say the
// text is missing), each text exists in both languages with the same
// version, date and numbered sections, and the French is set with the
// French typography of the rest of the catalogue.

import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { legal_paragraphs } from './paragraphs';

const folder = __dirname;
const files = readdirSync(folder).filter((name) => name.endsWith('.txt'));
const read = (name: string) => readFileSync(join(folder, name), 'utf8');

const FRENCH_MONTHS = ['janvier', 'février', 'mars', 'avril', 'mai', 'juin', 'juillet', 'août', 'septembre', 'octobre', 'novembre', 'décembre'];
const ENGLISH_MONTHS = ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August', 'September', 'October', 'November', 'December'];

// The version and the date (as year-month-day) that the second line of a
// text gives, in its language.
function version_and_date(text: string, lang: 'en' | 'fr'): { version: string; date: string } | null {
  const line = text.split('\n')[1] ?? '';
  const [pattern, months] =
    lang === 'en'
      ? [/^Version (\d+\.\d+) of (\d{1,2}) (\p{L}+) (\d{4})$/u, ENGLISH_MONTHS]
      : [/^Version (\d+\.\d+) du (\d{1,2}) (\p{L}+) (\d{4})$/u, FRENCH_MONTHS];
  const found = pattern.exec(line);
  const month = found ? months.indexOf(found[3]) + 1 : 0;
  if (!found || month === 0) return null;
  return { version: found[1], date: `${found[4]}-${String(month).padStart(2, '0')}-${found[2].padStart(2, '0')}` };
}

// The numbers of the numbered sections, in order.
const section_numbers = (text: string) => [...text.matchAll(/^(\d+)\. /gm)].map((m) => Number(m[1]));

// Places where a French text departs from the catalogue's typography: a
// straight quote or apostrophe, and anything but a narrow no-break space
// before ; : ! ? and », or after «.
function french_typography_faults(text: string): string[] {
  const faults: string[] = [];
  for (const m of text.matchAll(/['"]|(?<!\u202f)[;:!?»]|«(?!\u202f)/g)) {
    faults.push(JSON.stringify(text.slice(Math.max(0, m.index - 20), m.index + 2)));
  }
  return faults;
}

describe("the maker's texts in this build", () => {
  it('are the two texts in both languages, and nothing else', () => {
    expect(files.sort()).toEqual([
      'licence-agreement.en.txt',
      'licence-agreement.fr.txt',
      'privacy-statement.en.txt',
      'privacy-statement.fr.txt',
    ]);
  });

  it.each(files)('%s is a real text, not the stand-in', (name) => {
    const text = read(name);
    expect(text).not.toMatch(/placeholder/i);
    expect(legal_paragraphs(text)?.length ?? 0).toBeGreaterThan(5);
  });

  it.each(['licence-agreement', 'privacy-statement'])(
    '%s has the same version, date and sections in English and in French',
    (name) => {
      const english = read(`${name}.en.txt`);
      const french = read(`${name}.fr.txt`);
      const dated = version_and_date(english, 'en');
      expect(dated, english.split('\n')[1]).not.toBeNull();
      expect(version_and_date(french, 'fr')).toEqual(dated);
      const sections = section_numbers(english);
      expect(sections.length).toBeGreaterThanOrEqual(5);
      expect(sections).toEqual(sections.map((_, index) => index + 1));
      expect(section_numbers(french)).toEqual(sections);
      expect(legal_paragraphs(french)?.length).toBe(legal_paragraphs(english)?.length);
    },
  );

  it.each(files.filter((name) => name.endsWith('.fr.txt')))('%s is set with French typography', (name) => {
    expect(french_typography_faults(read(name))).toEqual([]);
  });

  it('finds the typography faults it looks for', () => {
    expect(french_typography_faults('Ulvarn n’est pas\u202f: il est «\u202fen l’état\u202f»\u202f; oui\u202f?')).toEqual([]);
    expect(french_typography_faults("l'état : non; «oui»")).toHaveLength(5);
  });
});
