// The bounds of the long texts an earlier release's file may hold. A user
// types at most 120 characters of a name and 65,536 of the sentence for the
// protocol (the fields' own bounds, project_model.ts), unless a file filled
// the field with a longer one (text_field_bound); a project file takes
// anew 1,000 characters of a name and 65,536 of any other text but the
// notes (project/text_bounds.hpp), and writes a longer one back only where
// it was read from its file, unedited. An edit of such a text is kept whole
// as far as a file takes it; beyond, the page says so before anything is
// cut, and the user keeps the text as it was, shortens it further, or keeps
// its first characters.

import { first_characters } from '../display/titles';

// The most characters a project file takes anew of a name (the project's or
// a scenario's), and of the user's own wording.
export const SAVED_NAME_CHARACTERS = 1000;
export const SAVED_TEXT_CHARACTERS = 65536;

// A text longer than a project file takes anew: how many characters it has
// (code points, as the file counts them), the bound, and what keeping its
// first characters keeps.
export interface OverBound {
  characters: number;
  limit: number;
  kept: string;
}

export function over_bound(text: string, limit: number): OverBound | null {
  // No character takes less than one unit of the text.
  if (text.length <= limit) return null;
  let characters = 0;
  for (const _ of text) characters += 1;
  return characters > limit ? { characters, limit, kept: first_characters(text, limit) } : null;
}
