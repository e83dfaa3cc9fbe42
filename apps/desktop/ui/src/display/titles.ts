// Shorter forms of titles, labels and citations for narrow places; the
// whole text goes into the tooltip.

export function upper_first(text: string): string {
  const [first] = Array.from(text);
  return first === undefined ? text : first.toUpperCase() + text.slice(first.length);
}

const graphemes = new Intl.Segmenter(undefined, { granularity: 'grapheme' });

// Text in which each UTF-16 unit is a character of its own: printable Latin,
// no combining marks, no surrogate pairs, no line ends.
const units_are_characters = /^[\u0020-\u007e\u00a0-\u02ff]*$/;

// A text of at most `most` characters as it stands; a longer one as its
// first `most - 1` and "…". Characters are counted as a reader sees them, so
// that an accent typed apart stays on its letter; only the start of a long
// text is read. A file that an earlier release wrote may hold a name or a
// wording far longer than the page lets a user type; lines and paragraphs
// show it so, and the whole goes into the field that edits it.
export function shortened(text: string, most: number): string {
  if (text.length <= most) return text;
  if (units_are_characters.test(text.slice(0, most + 1))) return `${text.slice(0, most - 1)}…`;
  let kept = 0;
  let count = 0;
  for (const { index } of graphemes.segment(text)) {
    if (count === most - 1) kept = index;
    else if (count === most) return `${text.slice(0, kept)}…`;
    count += 1;
  }
  return text;
}

// "Two-sample t test (pooled variance)" → short "Two-sample t test", aside
// "Pooled variance".
export function split_aside(title: string): { short: string; aside: string | null } {
  const parts = /^([\s\S]*\S) \(([^()]+)\)$/.exec(title);
  return parts ? { short: parts[1], aside: upper_first(parts[2]) } : { short: title, aside: null };
}

function balanced(text: string): boolean {
  let depth = 0;
  for (const c of text) {
    if (c === '(') depth += 1;
    else if (c === ')' && --depth < 0) return false;
  }
  return depth === 0;
}

// A label with a long parenthesised note at its end, split into the label
// and the note; any other label whole.
export function split_note(label: string): { head: string; note: string | null } {
  const at = label.indexOf(' (');
  if (!label.endsWith(')') || at < 0) return { head: label, note: null };
  const head = label.slice(0, at);
  const note = label.slice(at + 2, -1);
  if (!balanced(note) || Array.from(note).length <= 30 || Array.from(head).length < 6) {
    return { head: label, note: null };
  }
  return { head, note: upper_first(note) };
}

// The family name of one author as a citation lists it, "van Smeden M":
// the words before the closing initials, else its first word.
function family_name(author: string): string {
  const words = author.trim().split(/\s+/);
  const initials = words.length > 1 && /^[A-Z](?:-?[A-Z])*$/.test(words[words.length - 1]);
  return initials ? words.slice(0, -1).join(' ') : (words[0] ?? '');
}

// "Schoenfeld 1983" for one author, "Lachin & Foulkes 1986" for two, "Fleiss
// et al. 2003" for more (or a list that ends in "et al"), from the authors
// the first sentence lists; none for a software manual (NCSS) or when
// author or year cannot be found.
export function author_year(reference: string): string | null {
  if (/^NCSS\b/.test(reference)) return null;
  const sentence_end = reference.indexOf('. ');
  const first_sentence = sentence_end < 0 ? reference : reference.slice(0, sentence_end);
  const authors = first_sentence.split(',').map((a) => a.trim()).filter((a) => a !== '');
  const author = authors.length > 0 ? family_name(authors[0]) : '';
  const year = /(?<!\d)(18\d\d|19\d\d|20\d\d)(?!\d)/.exec(reference)?.[1];
  if (!author || !year) return null;
  if (authors.length === 1) return `${author} ${year}`;
  const second = family_name(authors[1]);
  if (authors.length === 2 && second && !/^et al\.?$/.test(authors[1])) return `${author} & ${second} ${year}`;
  return `${author} et al. ${year}`;
}

// The first limit characters (code points) of a text, a character beyond
// the first plane never cut in half.
export function first_characters(text: string, limit: number): string {
  if (text.length <= limit) return text;
  let end = 0;
  for (let characters = 0; characters < limit && end < text.length; characters += 1) {
    end += text.codePointAt(end)! > 0xffff ? 2 : 1;
  }
  return text.slice(0, end);
}
