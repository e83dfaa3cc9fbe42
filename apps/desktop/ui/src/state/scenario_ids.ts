// Scenario ids as a project file needs them. Each names its scenario's
// entry in the file ("scenarios/<id>.json"), so it is not empty, holds no
// "/", "\", "..", control character (C0, DEL or C1) or lone surrogate (which
// has no UTF-8 form), and no two scenarios share one, even written in two
// Unicode forms (equal once composed, NFC: the shell names the entry of an
// id in another form in that one); the shell refuses to save anything else.
// An id in any Unicode form is kept, as earlier releases wrote such ids and
// sealed them. A file from another writer may break this and still opens as
// it is: the page then holds each such scenario under a fresh id, remembers
// the id the file gives it, and the next save writes the fresh one.

import type { Scenario } from '../records/records';

// A control character (C0, DEL or C1) or a lone surrogate, which has no
// UTF-8 form: c is one code point of an id, a lone surrogate one of its own.
function unwritable(c: string): boolean {
  const code = c.codePointAt(0)!;
  return code < 0x20 || (code >= 0x7f && code <= 0x9f) || (code >= 0xd800 && code <= 0xdfff);
}

export function usable_scenario_id(id: string): boolean {
  return (
    id !== '' &&
    !/[/\\]/.test(id) &&
    !id.includes('..') &&
    ![...id].some(unwritable)
  );
}

// A scenario the page holds under another id than its file gives it.
export interface RenamedId {
  // The id in the file, and the one the page holds and the next save writes.
  from: string;
  to: string;
  name: string;
}

// The scenarios, in their order, each unusable id and each repeat of an id
// (in any Unicode form) given a fresh one, "scenario-n" with the smallest n
// that no scenario holds; the first scenario of a repeated id keeps it.
// Names and contents stay as they are.
export function mended_ids(scenarios: readonly Scenario[]): { scenarios: Scenario[]; renamed: RenamedId[] } {
  const taken = new Set(scenarios.map((s) => s.id));
  const kept = new Set<string>();
  const renamed: RenamedId[] = [];
  let n = 1;
  const fresh = () => {
    while (taken.has(`scenario-${n}`)) n += 1;
    const id = `scenario-${n}`;
    taken.add(id);
    return id;
  };
  const mended = scenarios.map((s) => {
    if (usable_scenario_id(s.id) && !kept.has(s.id.normalize('NFC'))) {
      kept.add(s.id.normalize('NFC'));
      return s;
    }
    const to = fresh();
    kept.add(to);
    renamed.push({ from: s.id, to, name: s.name });
    return { ...s, id: to };
  });
  return { scenarios: mended, renamed };
}

// The scenarios under the ids their file gives them.
export function with_file_ids(scenarios: readonly Scenario[], renamed: readonly RenamedId[]): Scenario[] {
  if (renamed.length === 0) return [...scenarios];
  const file_id = new Map(renamed.map((r) => [r.to, r.from]));
  return scenarios.map((s) => (file_id.has(s.id) ? { ...s, id: file_id.get(s.id)! } : s));
}

// An id as a message shows it: each control character and each lone
// surrogate as \u and its four hexadecimal digits.
export function shown_id(id: string): string {
  return [...id]
    .map((c) => (unwritable(c) ? `\\u${c.charCodeAt(0).toString(16).padStart(4, '0')}` : c))
    .join('');
}
