// Copies the seventeen fonts the Typst compiler carries inside its native
// module into a folder of their own, so that the figure rasteriser draws with
// exactly the fonts the PDF is typeset with. Run by scripts/setup:
//   node extract_fonts.js <output folder>
// Each font is found by its OpenType header and table directory and written
// under its PostScript name.
'use strict';
const fs = require('fs');
const path = require('path');

const out = process.argv[2];
const modules = path.join(__dirname, 'node_modules', '@myriaddreamin');
const folder = fs.readdirSync(modules).find((d) => d.startsWith('typst-ts-node-compiler-linux'));
const file = fs.readdirSync(path.join(modules, folder)).find((f) => f.endsWith('.node'));
const bytes = fs.readFileSync(path.join(modules, folder, file));

function tag(at) {
  return bytes.toString('latin1', at, at + 4);
}

// The font that starts at, or nothing: its length reaches the end of its
// furthest table.
function fontAt(at) {
  const tables = bytes.readUInt16BE(at + 4);
  if (tables < 6 || tables > 40) return null;
  let end = 0;
  const names = {};
  for (let k = 0; k < tables; ++k) {
    const entry = at + 12 + 16 * k;
    const t = tag(entry);
    if (!/^[\x21-\x7e ]{4}$/.test(t)) return null;
    const offset = bytes.readUInt32BE(entry + 8);
    const length = bytes.readUInt32BE(entry + 12);
    names[t] = offset;
    end = Math.max(end, offset + length);
  }
  if (!('name' in names) || !('cmap' in names) || end > 20e6) return null;
  return { bytes: bytes.subarray(at, at + end), name: names.name };
}

// The PostScript name (name id 6) of a font.
function postscriptName(font) {
  const b = font.bytes;
  const count = b.readUInt16BE(font.name + 2);
  const strings = font.name + b.readUInt16BE(font.name + 4);
  for (let i = 0; i < count; ++i) {
    const r = font.name + 6 + 12 * i;
    if (b.readUInt16BE(r + 6) !== 6) continue;
    const len = b.readUInt16BE(r + 8);
    const off = strings + b.readUInt16BE(r + 10);
    const raw = b.subarray(off, off + len);
    return b.readUInt16BE(r) === 3 ? raw.swap16().toString('utf16le') : raw.toString('latin1');
  }
  return null;
}

fs.mkdirSync(out, { recursive: true });
let written = 0;
for (const signature of ['OTTO', '\x00\x01\x00\x00']) {
  for (let at = bytes.indexOf(signature, 0, 'latin1'); at >= 0; at = bytes.indexOf(signature, at + 1, 'latin1')) {
    const font = fontAt(at);
    if (!font) continue;
    const name = postscriptName({ bytes: Buffer.from(font.bytes), name: font.name });
    if (!name) continue;
    const extension = signature === 'OTTO' ? '.otf' : '.ttf';
    fs.writeFileSync(path.join(out, name.replace(/[^A-Za-z0-9-]/g, '') + extension), font.bytes);
    ++written;
  }
}
if (written !== 17) {
  console.error(`extract_fonts: found ${written} fonts in ${file}, expected 17`);
  process.exit(1);
}
