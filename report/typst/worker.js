// The report typesetter: a long-lived worker that compiles Typst markup with
// the typst.ts node compiler and answers on standard output, one JSON line
// per request line read on standard input.
//
// Request:  {"op": "pdf" | "svg", "markup": "…", "figure": "…" | null}
// Answer:   {"pdf": <n>} followed by the n bytes of the PDF, {"pages": ["<svg>", …]},
//           {"error": "<message>" | null} when the markup does not compile,
//           {"export_error": "<message>" | null} when the PDF cannot be written.
//
// The world is closed: the workspace (ULVARN_TYPST_ROOT) is a folder that
// does not exist inside a private one of the parent's, so only the two files
// given here resolve ("report.typ", the markup, and "curve.svg", the figure);
// the document carries no date; fonts are the compiler's embedded ones and,
// for the scripts they lack, the folder ULVARN_TYPST_FONTS names. The
// parent keeps system fonts, packages, the network and the date out: the
// process's clock is past the compiler's calendar, so the PDF's time is
// given (the document records none).
'use strict';
const readline = require('readline');
const { NodeCompiler } = require('@myriaddreamin/typst-ts-node-compiler');

const root = process.env.ULVARN_TYPST_ROOT;
const compiler = NodeCompiler.create({
  workspace: root,
  fontArgs: [{ fontPaths: [process.env.ULVARN_TYPST_FONTS] }],
});
// "report.typ" is included from a main file that switches the date off: the
// world offers markup no day, and the PDF records none.
const main = '#set document(date: none)\n#include "report.typ"\n';

// Messages name files relative to the world's root.
function clean(message) {
  return String(message).split(root + '/').join('');
}

function firstError(error) {
  if (!error) return null;
  const diagnostics = error.shortDiagnostics || [];
  const first = diagnostics.find((d) => d.severity === 1) || diagnostics[0];
  return first && first.message ? clean(first.message) : null;
}

// One standalone SVG per page, cut from the compiler's plain SVG of the whole
// document: each page is a background shape followed by its group, the
// glyph definitions and styles are shared.
function pages(svg) {
  const lines = svg.split('\n');
  const open = lines[0];
  const children = [];
  let current = null;
  for (const line of lines.slice(1)) {
    if (/^ {4}<[^/]/.test(line)) {
      current = [line];
      children.push(current);
      if (/\/>\s*$/.test(line)) current = null;
    } else if (current) {
      current.push(line);
      if (/^ {4}<\//.test(line)) current = null;
    }
  }
  const shared = [];
  const found = [];
  for (const child of children) {
    const text = child.join('\n');
    if (/^ {4}<path class="typst-shape"/.test(child[0]) && (found.length === 0 || found[found.length - 1].group)) {
      const size = /d="M 0 0v ([0-9.]+) h ([0-9.]+)/.exec(child[0]);
      found.push({ background: text, height: size ? size[1] : null, width: size ? size[2] : null, group: null });
    } else if (/^ {4}<g[ >]/.test(child[0]) && found.length && !found[found.length - 1].group) {
      found[found.length - 1].group = [child[0].replace(/ transform="[^"]*"/, '')].concat(child.slice(1)).join('\n');
    } else {
      shared.push(text);
    }
  }
  return found.map((page) => {
    const head = open
      .replace(/viewBox="[^"]*"/, `viewBox="0 0 ${page.width} ${page.height}"`)
      .replace(/width="[^"]*"/, `width="${page.width}pt"`)
      .replace(/height="[^"]*"/, `height="${page.height}pt"`);
    return [head, page.background, page.group || '', ...shared, '</svg>'].join('\n');
  });
}

function answer(request) {
  compiler.resetShadow();
  compiler.mapShadow(root + '/report.typ', Buffer.from(request.markup, 'utf8'));
  if (typeof request.figure === 'string') {
    compiler.mapShadow(root + '/curve.svg', Buffer.from(request.figure, 'utf8'));
  }
  const compiled = compiler.compile({ mainFileContent: main });
  const document = compiled.result;
  if (compiled.hasError() || !document) return { error: firstError(compiled.takeError()) };
  if (request.op === 'svg') return { pages: pages(compiler.plainSvg(document)) };
  try {
    return { pdf: compiler.pdf(document, { creationTimestamp: 0 }) };
  } catch (e) {
    return { export_error: e && e.message ? clean(e.message) : null };
  }
}

const input = readline.createInterface({ input: process.stdin, crlfDelay: Infinity });
input.on('line', (line) => {
  let reply;
  try {
    reply = answer(JSON.parse(line));
  } catch (e) {
    reply = { error: e && e.message ? clean(e.message) : null };
  }
  // Memoised layouts of earlier reports are of no use to later ones.
  compiler.evictCache(10);
  if (reply.pdf) {
    process.stdout.write(JSON.stringify({ pdf: reply.pdf.length }) + '\n');
    process.stdout.write(reply.pdf);
  } else {
    process.stdout.write(JSON.stringify(reply) + '\n');
  }
});
input.on('close', () => process.exit(0));
