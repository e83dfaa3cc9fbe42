import { describe, expect, it } from 'vitest';
import { legal_paragraphs } from './paragraphs';

describe("the maker's texts", () => {
  it.each([
    ['', null],
    ['  PLACEHOLDER\n', null],
    ['One.\n\nTwo,\nstill two.\n \n\nThree.', ['One.', 'Two,\nstill two.', 'Three.']],
  ])('cut %j into paragraphs', (text, paragraphs) => {
    expect(legal_paragraphs(text)).toEqual(paragraphs);
  });
});
