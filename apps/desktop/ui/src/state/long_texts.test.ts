import { describe, expect, it } from 'vitest';
import { over_bound } from './long_texts';

describe('over_bound', () => {
  // Characters are code points, as a project file counts them: a character
  // beyond the first plane takes two units of a text and counts once, and
  // is never cut in half.
  it.each([
    ['n'.repeat(1000), null],
    ['n'.repeat(1001), { characters: 1001, kept: 'n'.repeat(1000) }],
    ['\u{1F600}'.repeat(600), null],
    ['\u{1F600}'.repeat(1001), { characters: 1001, kept: '\u{1F600}'.repeat(1000) }],
    ['e\u0301'.repeat(501), { characters: 1002, kept: 'e\u0301'.repeat(500) }],
  ])('of a text of %#', (text, expected) => {
    const over = over_bound(text, 1000);
    expect(over && { characters: over.characters, kept: over.kept }).toEqual(expected);
  });
});
