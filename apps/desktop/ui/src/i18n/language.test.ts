import { describe, expect, it } from 'vitest';
import { resolve_language, served_language, system_language } from './language';

describe('the interface language', () => {
  it.each([
    [['de-CH', 'fr-CA', 'en'], undefined, 'fr'],
    [['de-CH', 'en-GB', 'fr'], undefined, 'en'],
    [['de'], undefined, 'en'],
    [['FR_ch'], undefined, 'fr'],
    [['fry', 'fr'], undefined, 'fr'],
    [[], 'fr-BE', 'fr'],
    [[], undefined, 'en'],
  ])('of the preferred languages %j (or %s) is %s', (languages, language, expected) => {
    expect(system_language({ languages, language })).toBe(expected);
    expect(resolve_language('system', { languages, language })).toBe(expected);
  });

  it('is the preference itself when it names a language', () => {
    const swiss = { languages: ['de-CH', 'fr-CA'] };
    expect(resolve_language('en', swiss)).toBe('en');
    expect(resolve_language('fr', { languages: ['en'] })).toBe('fr');
  });

  it('is the one the page names when the program serving it was told which', () => {
    const page = (content: string | null) => ({
      querySelector: (selector: string) =>
        content !== null && selector === 'meta[name="ulvarn-language"]'
          ? ({ getAttribute: (name: string) => (name === 'content' ? content : null) } as unknown as Element)
          : null,
    });
    expect(served_language(page('fr'))).toBe('fr');
    expect(served_language(page(null))).toBe(null);
    expect(served_language(undefined)).toBe(null);
    expect(system_language({ languages: [served_language(page('fr'))!] })).toBe('fr');
  });
});
