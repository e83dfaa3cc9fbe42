// The history of one calculation: the answers of the session, newest last,
// each with the change that led to it in words. Changes of one input made
// in quick succession merge into one entry, so that typing 0.8, 0.85, 0.9
// leaves "Power 0.8 → 0.9" and typing back to 0.8 leaves nothing.

import type {
  ComputeRequest,
  ComputeResult,
  EffectiveSchema,
  ParamSpec,
  ParamValue,
  RawValues,
} from '../records/records';
import { split_note } from '../display/titles';
import { sentence_lower } from '../display/value_text';
import { render_message } from '../i18n/messages';
import { list_separator, localise_number } from '../i18n/numbers';
import { chosen_variant } from './calculation_form';
import { movement } from './headline';
import { shown_line, shown_name } from './project_model';
import { target_label } from './targets';

export const HISTORY_MERGE_MS = 4000;
export const HISTORY_LENGTH = 40;

export interface Computation {
  request: ComputeRequest;
  result: ComputeResult;
}

// What opened the calculation, written again in the language of the page,
// each name as a line shows it.
export type Opening =
  | { from: 'catalogue' }
  | { from: 'navigator' }
  | { from: 'scenario'; scenario: string }
  | { from: 'file'; scenario: string; name: string | null }
  | { from: 'recovery'; scenario: string }
  | { from: 'copy'; scenario: string };

export function opening_text(opening: Opening): string {
  switch (opening.from) {
    case 'catalogue':
      return render_message('history.opened.catalogue', 'Opened from the catalogue');
    case 'navigator':
      return render_message('history.opened.navigator', 'Opened from the Design Navigator');
    case 'scenario':
      return render_message('history.opened.scenario', 'Opened {scenario}', { scenario: shown_line(opening.scenario) });
    case 'file':
      return render_message('history.opened.file', 'Opened {scenario} from {name}', {
        scenario: shown_line(opening.scenario),
        name: shown_line(shown_name(opening.name)),
      });
    case 'recovery':
      return render_message('history.recovered', 'Recovered {scenario}', { scenario: shown_line(opening.scenario) });
    case 'copy':
      return render_message('history.copied', 'Copied from {scenario}', { scenario: shown_line(opening.scenario) });
  }
}

export interface HistoryEntry {
  id: number;
  at: number;
  text: string;
  // The opening entry: what opened the calculation.
  opening?: Opening;
  request?: ComputeRequest;
  from?: string;
  to?: string;
  delta?: string;
  // Set when from and to are the size to recruit rather than the headline.
  stage?: 'recruited';
  // The answers a change runs between, from which its words and figures
  // are written again in another language.
  between?: { base: Computation; result: ComputeResult };
}

export interface History {
  entries: HistoryEntry[];
  // The answer before the newest one, and the run of merged changes.
  previous: Computation | null;
  merge: { key: string; at: number; base: Computation } | null;
  next_id: number;
}

export interface Change {
  text: string;
  key: string;
}

export function empty_history(): History {
  return { entries: [], previous: null, merge: null, next_id: 1 };
}

// A history that starts again with one entry: opening a method, a scenario
// or a file.
export function restarted_history(opening: Opening, computation: Computation | null, now: number): History {
  const entry: HistoryEntry = { id: 1, at: now, text: opening_text(opening), opening, ...(computation ? { request: computation.request } : {}) };
  return { entries: [entry], previous: computation, merge: null, next_id: 2 };
}

// The history with the answer it recorded under the request `from` recorded
// under `to` instead, a request that asks for the same answer: a stored
// request once its schema has filled its defaults in and left out what it
// does not read. The next change is then told against what the form sends.
export function reexpressed(history: History, from: ComputeRequest, to: ComputeRequest): History {
  const was = (request: ComputeRequest | undefined) =>
    request !== undefined && JSON.stringify(request) === JSON.stringify(from);
  const previous =
    history.previous !== null && was(history.previous.request) ? { ...history.previous, request: to } : history.previous;
  return { ...history, previous, entries: history.entries.map((e) => (was(e.request) ? { ...e, request: to } : e)) };
}

// The name a margin on the outcome scale takes from the scale's chosen
// variant ("Equivalence limit, as a ratio" where the schema says "Margin");
// null for any other parameter.
export function margin_label(param: ParamSpec, schema: EffectiveSchema, values: RawValues): string | null {
  if (param.scale !== 'group' || param.group || !param.scale_group) return null;
  const group = (schema.groups ?? []).find((g) => g.id === param.scale_group);
  return (group?.is_outcome_scale ? chosen_variant(group, values)?.margin_label : null) ?? null;
}

// The short label of a parameter, else of a size axis, else the id; with
// the values on the form, the label its field reads with them.
export function input_label(schema: EffectiveSchema, id: string, values?: RawValues): string {
  const param = schema.params.find((p) => p.id === id);
  const label = (param && values ? margin_label(param, schema, values) : null) ?? param?.label ?? schema.size_axes?.find((a) => a.id === id)?.label;
  return label ? split_note(label).head : id;
}

function value_words(param: ParamSpec | undefined, value: ParamValue | undefined): string {
  if (!value) return '—';
  switch (value.kind) {
    case 'real':
    case 'integer':
      return localise_number(String(value.value));
    case 'choice':
      return param?.options?.find((o) => o.id === value.value)?.label ?? value.value;
    case 'bool':
      return value.value ? render_message('history.on', 'on') : render_message('history.off', 'off');
    case 'vector':
      return value.value.map((x) => localise_number(String(x))).join(list_separator());
  }
}

function differing_keys<T>(before: Record<string, T>, after: Record<string, T>): string[] {
  const keys = [...new Set([...Object.keys(before), ...Object.keys(after)])];
  return keys.filter((k) => JSON.stringify(before[k]) !== JSON.stringify(after[k]));
}

// The entries of the variants left and chosen in the switched groups: a
// request holds only the chosen spelling's values, so those of the one
// left go and those of the one chosen come with the switch itself.
function switched_spellings(schema: EffectiveSchema, before: ComputeRequest, after: ComputeRequest, groups: string[]): Set<string> {
  const ids = new Set<string>();
  for (const group of schema.groups ?? []) {
    if (!groups.includes(group.id)) continue;
    for (const request of [before, after]) for (const id of chosen_variant(group, request.values)?.params ?? []) ids.add(id);
  }
  return ids;
}

// What changed from one request to the next of the same method, in words,
// with the key that tells whether two changes are of the same input; none
// when nothing did.
export function describe_change(schema: EffectiveSchema, before: ComputeRequest, after: ComputeRequest): Change | null {
  if (before.target !== after.target) {
    return {
      text: render_message('history.target', 'Solve for {target}', {
        // A method that names its power is solved for it by that name.
        target:
          after.target === 'power' && schema.power_words ? schema.power_words.phrase : sentence_lower(target_label(after.target)),
      }),
      key: 'target',
    };
  }
  const was = new Set(before.modifiers.map((m) => m.id));
  const is = new Set(after.modifiers.map((m) => m.id));
  const switched_on = [...is].filter((id) => !was.has(id));
  const switched_off = [...was].filter((id) => !is.has(id));
  if (switched_on.length + switched_off.length === 1) {
    const id = switched_on[0] ?? switched_off[0];
    const option = schema.admitted_modifiers?.find((m) => m.id === id)?.title ?? id;
    const text =
      switched_on.length === 1
        ? render_message('history.option.on', '{option} on', { option })
        : render_message('history.option.off', '{option} off', { option });
    return { text, key: text };
  }
  const variants = differing_keys(before.values.variants, after.values.variants);
  const spelled = switched_spellings(schema, before, after, variants);
  // A value or unit of a spelling left or chosen comes and goes with it.
  const own_changes = <T>(was: Record<string, T>, is: Record<string, T>) =>
    differing_keys(was, is).filter((id) => !(spelled.has(id) && (!(id in was) || !(id in is))));
  const values = own_changes(before.values.values, after.values.values);
  const units = own_changes(before.values.units, after.values.units);
  const count = values.length + variants.length + units.length + switched_on.length + switched_off.length;
  let text: string;
  if (count === 0) {
    const same_settings =
      before.seed === after.seed && JSON.stringify(before.simulation) === JSON.stringify(after.simulation);
    if (same_settings) return null;
    text = render_message('history.simulation', 'Simulation settings changed');
  } else if (count > 1) {
    text = render_message('history.changes', '{count} inputs changed', { count });
  } else if (values.length === 1) {
    const id = values[0];
    const param = schema.params.find((p) => p.id === id);
    text = render_message('history.change', '{input} {from} → {to}', {
      input: input_label(schema, id, after.values),
      from: value_words(param, before.values.values[id]),
      to: value_words(param, after.values.values[id]),
    });
    return { text, key: `value:${id}` };
  } else if (variants.length === 1) {
    const group = schema.groups?.find((g) => g.id === variants[0]);
    const variant = group?.variants?.find((v) => v.id === after.values.variants[variants[0]]);
    text = render_message('history.variant', '{group} expressed as {variant}', {
      group: group?.label ?? variants[0],
      variant: sentence_lower(variant?.label ?? after.values.variants[variants[0]] ?? '—'),
    });
  } else {
    const id = units[0];
    const unit = after.values.units[id];
    text = render_message('history.unit', '{input} in {unit}', {
      input: input_label(schema, id),
      unit: schema.params.find((p) => p.id === id)?.unit_choices?.find((u) => u.id === unit)?.label ?? unit ?? '—',
    });
  }
  return { text, key: text };
}

// The history after a successful answer R → S: an entry for what changed
// since the previous answer, merged into the newest one when it changes the
// same input within four seconds of it.
export function recorded(
  history: History,
  schema: EffectiveSchema | null,
  request: ComputeRequest,
  result: ComputeResult,
  now: number,
): History {
  const previous = history.previous;
  const next: History = { ...history, previous: { request, result } };
  if (previous === null) {
    const last = next.entries.at(-1);
    if (last && !last.request) next.entries = [...next.entries.slice(0, -1), { ...last, request }];
    return next;
  }
  const method = request.method_id;
  if (!schema || schema.method_id !== method || previous.request.method_id !== method) return next;
  const change = describe_change(schema, previous.request, request);
  if (!change) return next;
  const merging =
    history.merge !== null && history.merge.key === change.key && now - history.merge.at < HISTORY_MERGE_MS;
  let base = previous;
  let text = change.text;
  let entries = next.entries;
  if (merging) {
    base = history.merge!.base;
    const combined = describe_change(schema, base.request, request);
    entries = entries.slice(0, -1);
    if (!combined) return { ...next, entries, merge: null };
    text = combined.text;
    next.merge = { ...history.merge!, at: now };
  } else {
    next.merge = { key: change.key, at: now, base: previous };
  }
  const entry: HistoryEntry = {
    id: next.next_id,
    at: now,
    text,
    request,
    ...figures(base.result, result),
    between: { base, result },
  };
  return { ...next, entries: [...entries, entry].slice(-HISTORY_LENGTH), next_id: next.next_id + 1 };
}

// The figure a change moved before and after it, and their difference,
// when both answers solve for the same quantity.
function figures(before: ComputeResult, after: ComputeResult): Pick<HistoryEntry, 'from' | 'to' | 'delta' | 'stage'> {
  return movement(before, after) ?? {};
}

// The entry in the current language: the opening written again; a change
// written again from the answers it runs between with the schema on screen,
// once that schema is the method's; any other entry as it was written.
export function entry_now(entry: HistoryEntry, schema: EffectiveSchema | null): HistoryEntry {
  if (entry.opening) return { ...entry, text: opening_text(entry.opening) };
  const between = entry.between;
  if (!between || !entry.request || !schema || schema.method_id !== entry.request.method_id) return entry;
  const change = describe_change(schema, between.base.request, entry.request);
  return { ...entry, text: change?.text ?? entry.text, ...figures(between.base.result, between.result) };
}
