// Finds every message the front end renders: the calls of render_message,
// render_message_in and render_message_with_elements in its sources, with
// their key and English text; and reads the French catalogue's entries with
// the comment lines above them. The catalogue test checks one against the
// other.

import { parse } from '@babel/parser';
import { readFileSync, readdirSync } from 'node:fs';
import { join, relative } from 'node:path';

export interface MessageCall {
  file: string;
  line: number;
  key: string | null; // none when the key is not a literal
  english: string | null;
}

const key_position: Record<string, number> = {
  render_message: 0,
  render_message_with_elements: 0,
  render_message_in: 1,
};

interface Node {
  type: string;
  loc?: { start: { line: number } };
  [key: string]: unknown;
}

// A string literal, or literals joined with "+", or a template without
// substitutions; none for anything else.
function literal(node: Node | undefined): string | null {
  if (!node) return null;
  if (node.type === 'StringLiteral') return node.value as string;
  if (node.type === 'TemplateLiteral' && (node.expressions as unknown[]).length === 0) {
    return ((node.quasis as Node[])[0].value as { cooked: string }).cooked;
  }
  if (node.type === 'BinaryExpression' && node.operator === '+') {
    const left = literal(node.left as Node);
    const right = literal(node.right as Node);
    return left !== null && right !== null ? left + right : null;
  }
  return null;
}

function visit(node: unknown, found: (node: Node) => void): void {
  if (Array.isArray(node)) {
    for (const child of node) visit(child, found);
  } else if (node && typeof node === 'object' && typeof (node as Node).type === 'string') {
    found(node as Node);
    for (const [key, child] of Object.entries(node)) {
      if (key !== 'loc' && key !== 'start' && key !== 'end') visit(child, found);
    }
  }
}

export function message_calls_in(source: string, file: string): MessageCall[] {
  const ast = parse(source, { sourceType: 'module', plugins: ['typescript', 'jsx'] });
  const calls: MessageCall[] = [];
  visit(ast.program, (node) => {
    if (node.type !== 'CallExpression') return;
    const callee = node.callee as Node;
    if (callee.type !== 'Identifier' || !((callee.name as string) in key_position)) return;
    const at = key_position[callee.name as string];
    const args = node.arguments as Node[];
    calls.push({
      file,
      line: node.loc?.start.line ?? 0,
      key: literal(args[at]),
      english: literal(args[at + 1]),
    });
  });
  return calls;
}

function sources_under(folder: string): string[] {
  const out: string[] = [];
  for (const entry of readdirSync(folder, { withFileTypes: true })) {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) out.push(...sources_under(path));
    else if (/\.tsx?$/.test(entry.name) && !/\.test\.tsx?$/.test(entry.name)) out.push(path);
  }
  return out;
}

// Every call in the sources under src (the renderer's own file left out:
// it passes keys through).
export function message_calls(src: string): MessageCall[] {
  return sources_under(src)
    .filter((path) => !path.endsWith(join('i18n', 'messages.ts')))
    .flatMap((path) => message_calls_in(readFileSync(path, 'utf8'), relative(src, path)));
}

export interface CatalogueEntry {
  file: string;
  id: string;
  value: string;
  comments: string[];
}

// The messages of one Fluent file with the comment lines right above each;
// continuation lines are joined to their message.
export function catalogue_entries(text: string, file: string): CatalogueEntry[] {
  const entries: CatalogueEntry[] = [];
  let comments: string[] = [];
  for (const line of text.split('\n')) {
    const message = /^([A-Za-z][A-Za-z0-9_-]*)\s*=\s?(.*)$/.exec(line);
    if (line.startsWith('#')) {
      comments.push(line);
    } else if (message) {
      entries.push({ file, id: message[1], value: message[2], comments });
      comments = [];
    } else if (/^\s+\S/.test(line) && entries.length > 0 && comments.length === 0) {
      entries[entries.length - 1].value += '\n' + line.trim();
    } else {
      comments = [];
    }
  }
  return entries;
}

// The placeholders of an English text ("{count}", not "{{") and of a
// French one ("{ $count }"), sorted.
export function english_placeholders(english: string): string[] {
  const names = new Set<string>();
  for (const match of english.replace(/\{\{|\}\}/g, '').matchAll(/\{([A-Za-z_][A-Za-z0-9_]*)\}/g)) names.add(match[1]);
  return [...names].sort();
}

export function french_placeholders(value: string): string[] {
  const names = new Set<string>();
  for (const match of value.matchAll(/\$([A-Za-z_][A-Za-z0-9_]*)/g)) names.add(match[1]);
  return [...names].sort();
}
