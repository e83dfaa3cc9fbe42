// How the licence agreement and the privacy statement of this folder are cut
// for the page, and how a text the build does not hold yet is told.

// The paragraphs of a text, split at blank lines; none when the build holds
// no text.
export function legal_paragraphs(text: string): string[] | null {
  const trimmed = text.trim();
  if (trimmed === '' || trimmed === 'PLACEHOLDER') return null;
  return trimmed.split(/\n[ \t]*\n+/).map((p) => p.trim());
}
