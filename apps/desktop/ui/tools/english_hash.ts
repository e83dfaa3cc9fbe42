// The eight hexadecimal digits that tie a French message to the English
// text it translates: FNV-1a (32 bits) of the text's UTF-8 bytes. A changed
// English text no longer matches, and the catalogue test names the message
// whose translation must be looked at again.

export function english_hash(text: string): string {
  let hash = 0x811c9dc5;
  for (const byte of new TextEncoder().encode(text)) {
    hash ^= byte;
    hash = Math.imul(hash, 0x01000193) >>> 0;
  }
  return hash.toString(16).padStart(8, '0');
}
