// What the result sheet reads of a result: its headline and the other
// quantities it achieved, the derived values beside them, the looks of a
// group-sequential design, the assumption rows, and the numbers of the
// answer to set in bold in its sentence.

import type { AssumptionRow, ComputeResult, EffectiveSchema, SimulationDiagnostics } from '../../records/records';
import { sentence_lower } from '../../display/value_text';
import { type Lang, current_language } from '../../i18n/language';
import { render_message, render_message_in } from '../../i18n/messages';
import { confidence_percent, format_count, format_fixed, format_plain, format_size, format_standard_error } from '../../i18n/numbers';
import { headline_value, recruited_value, unequal_allocation } from '../../state/headline';
import { type History, entry_now } from '../../state/history';
import { interval_alpha, own_precision, reached_entry, target_label } from '../../state/targets';
import { role_label } from '../../ui/role_label';

export type ItemKind = 'size' | 'power' | 'half_width' | 'detectable_effect' | 'assurance' | 'derived';

export interface SheetItem {
  kind: ItemKind;
  label: string;
  // The whole label, for the tooltip.
  title: string;
  value: string;
  // The exact root of a whole size, with two decimals.
  exact: string | null;
  note: string | null;
  // The value is a word (a choice) rather than a number.
  prose: boolean;
}

// A label up to its parenthesised note.
export function before_note(label: string): string {
  const cut = label.indexOf(' (');
  return cut < 0 ? label : label.slice(0, cut);
}

// A label up to its first ", " and " (", without a final ",", ";" or ":".
export function label_cut(label: string): string {
  return before_note(label.split(', ')[0]).replace(/[,;:]$/, '');
}

// The clauses of a label that state the unit a value is in, or what it is
// counted per or in ("…, in percent", "…, as a ratio", "…, per participant",
// "…, en écarts-types", "…, dans la strate 1").
const UNIT_CLAUSE = /^(in|as|per|en|par|dans) /;

// A figure's label: cut as label_cut cuts it, with the clauses that state
// its unit kept, since a figure without them reads as another quantity (a
// percentage as a proportion, a width in standard deviations as one in the
// outcome's units).
export function figure_label(label: string): string {
  const [head, ...clauses] = label.split(', ');
  const kept = [before_note(head)];
  // A note ends the label, and what is said in it.
  for (const clause of head.includes(' (') ? [] : clauses) {
    if (UNIT_CLAUSE.test(clause)) kept.push(before_note(clause));
    if (clause.includes(' (')) break;
  }
  return kept.join(', ').replace(/[,;:]$/, '');
}

const LOOK_ROW = /^gs_look_(\d+)_(.+)$/;

export function is_look_row(row: AssumptionRow): boolean {
  return LOOK_ROW.test(row.param_id);
}

function row_of(result: ComputeResult, id: string): AssumptionRow | undefined {
  return result.assumptions?.find((r) => r.param_id === id);
}

function achieved(result: ComputeResult, name: string): number | null {
  const value = result.achieved?.[name];
  return typeof value === 'number' && Number.isFinite(value) ? value : null;
}

export function simulation_of(result: ComputeResult): SimulationDiagnostics | null {
  const s = result.simulation;
  return typeof s === 'object' && s !== null && 'replications_used' in s ? (s as SimulationDiagnostics) : null;
}

// A display text with a word of two letters or more, exponents aside.
export function reads_as_prose(display: string): boolean {
  return /\p{L}{2,}/u.test(display.replace(/(\d)[eE][+-]?\d+/g, '$1'));
}

function item(kind: ItemKind, label: string, value: string, note: string | null = null, title = label): SheetItem {
  return { kind, label, title, value, exact: null, note, prose: false };
}

export function stage_word(stage: string): string {
  if (stage === 'analysed') return render_message('results.stage.analysed', 'analysed');
  if (stage === 'recruited') return render_message('results.stage.recruited', 'to recruit');
  return stage;
}

function confidence_note(result: ComputeResult): string | null {
  const alpha = interval_alpha(result);
  if (alpha === null) return null;
  return render_message('results.half-width.confidence', 'at {level}% confidence', {
    level: confidence_percent(alpha),
  });
}

// written_in: the language of the result's own words, which a label built
// around them takes.
function power_item(result: ComputeResult, power: number, written_in: Lang): SheetItem {
  const simulation = simulation_of(result);
  const alpha = row_of(result, 'alpha');
  const label = result.power_label
    ? simulation
      ? render_message_in(written_in, 'results.power.label-named-simulated', '{quantity} (simulated)', { quantity: result.power_label })
      : result.power_label
    : simulation
      ? render_message('results.power.label-simulated', 'Achieved power (simulated)')
      : render_message('results.power.label', 'Achieved power');
  let value = format_fixed(power, 3);
  let note: string | null = null;
  if (simulation) {
    value += ` ± ${format_standard_error(simulation.mc_se, 3)}`;
    const replications = format_count(simulation.replications_used);
    note = simulation.early_stopped
      ? render_message('results.power.replications-stopped-early', '{replications} replications, stopped early', {
          replications,
        })
      : render_message('results.power.replications', '{replications} replications', { replications });
    if (alpha) note += ` · α = ${alpha.display}`;
  } else {
    const target = row_of(result, 'power_target');
    if (alpha && target && result.target !== 'power') {
      note = render_message('results.power.target-at-alpha', 'target {target} · α = {alpha}', {
        target: target.display,
        alpha: alpha.display,
      });
    } else if (alpha) {
      note = render_message('results.power.at-alpha', 'at α = {alpha}', { alpha: alpha.display });
    }
  }
  return item('power', label, value, note);
}

// What a precision target reached, as the sheet and the scenarios' tiles
// state it. A method that declares its own target names the quantity (a
// criteria index, a relative error) and gives the target beside it, where an
// interval's confidence may mean nothing; otherwise it is an interval's
// half-width at its confidence.
export function precision_item(result: ComputeResult, schema: EffectiveSchema, value: string): SheetItem {
  // A target asked for as another quantity than the half-width (a full
  // width W) is stated as that quantity, reached and entered.
  const entry = reached_entry(result, schema);
  if (entry) {
    const note = render_message('results.half-width.target', 'target {target}', { target: entry.target.display });
    return item('half_width', before_note(entry.label), format_plain(entry.reached.value as number), note, entry.label);
  }
  const own = own_precision(schema);
  if (!own) return item('half_width', render_message('results.half-width.label', 'Interval half-width'), value, confidence_note(result));
  const target = row_of(result, 'half_width_target');
  const note = target ? render_message('results.half-width.target', 'target {target}', { target: target.display }) : null;
  return item('half_width', before_note(own.label), value, note, own.label);
}

// The quantities of a result in the sheet's order: its sizes, then the
// power or the half-width, the detectable effect and the assurance.
// written_in: the language the result was written in.
export function result_items(result: ComputeResult, schema: EffectiveSchema, written_in: Lang = current_language()): SheetItem[] {
  const items: SheetItem[] = [];
  for (const component of result.size?.components ?? []) {
    const title = schema.size_axes?.find((a) => a.id === component.axis_id)?.label ?? component.axis_id;
    const size = item('size', before_note(title), format_size(component), stage_word(component.stage), title);
    if (component.whole && Math.abs(component.exact - component.value) > 1e-9) size.exact = format_fixed(component.exact, 2);
    items.push(size);
  }
  const half_width = achieved(result, 'half_width');
  const power = achieved(result, 'power');
  const value = (v: number) => format_plain(v);
  if (result.target === 'precision' && half_width !== null) {
    items.push(precision_item(result, schema, value(half_width)));
  } else if (power !== null) {
    items.push(power_item(result, power, written_in));
  }
  if (result.target !== 'precision' && half_width !== null) {
    items.push(
      item('half_width', render_message('results.half-width.expected', 'Expected interval half-width'), value(half_width), confidence_note(result)),
    );
  }
  const effect = achieved(result, 'detectable_effect');
  if (effect !== null) {
    items.push(item('detectable_effect', render_message('results.detectable-effect.label', 'Detectable effect'), value(effect)));
  }
  const assurance = achieved(result, 'assurance');
  if (assurance !== null) {
    const cell = item(
      'assurance',
      render_message('results.assurance.label', 'Assurance'),
      format_fixed(assurance, 3),
      render_message('results.assurance.note', 'expected power over the prior'),
    );
    if (result.target === 'assurance') items.splice(1, 0, cell);
    else items.push(cell);
  }
  return items;
}

const HEADLINE_KIND: Partial<Record<ComputeResult['target'], ItemKind>> = {
  power: 'power',
  detectable_effect: 'detectable_effect',
  assurance: 'assurance',
};

// The headline is the first item of the target's kind (a size for the
// other targets), else the first item; the others follow in order.
export function split_headline(items: readonly SheetItem[], result: ComputeResult): { headline: SheetItem | null; others: SheetItem[] } {
  const kind = HEADLINE_KIND[result.target] ?? 'size';
  const at = Math.max(0, items.findIndex((i) => i.kind === kind));
  const headline = items[at] ?? null;
  return { headline, others: items.filter((_, i) => i !== at) };
}

export const SIZE_TARGETS: readonly string[] = ['sample_size', 'duration', 'precision'];

// The eyebrow over the headline: the target's name for a size of a size
// target (a precision target's is the sample size that reaches it), else
// the item's own label.
export function headline_caption(headline: SheetItem, result: ComputeResult): string {
  if (headline.kind !== 'size' || !SIZE_TARGETS.includes(result.target)) return headline.label;
  return target_label(result.target === 'precision' ? 'sample_size' : result.target);
}

// The derived rows a result shows as figures, on the sheet and on a tile:
// not a look of a group-sequential design, not a parameter of a
// parameterisation group, not the precision reached that the precision's
// own item states.
export function figure_rows(result: ComputeResult, schema: EffectiveSchema | null): AssumptionRow[] {
  const grouped = new Set((schema?.params ?? []).filter((p) => p.group).map((p) => p.id));
  return (result.assumptions ?? []).filter(
    (r) => r.role === 'derived' && !is_look_row(r) && !grouped.has(r.param_id) && r.param_id !== 'precision_reached',
  );
}

// The derived rows shown as figures; with unequal allocation, the per-arm
// and total rows first.
export function derived_items(result: ComputeResult, schema: EffectiveSchema): SheetItem[] {
  const rows = figure_rows(result, schema);
  if (unequal_allocation(result)) {
    const per_arm = (r: AssumptionRow) => /_(treatment|test|total)$/.test(r.param_id);
    rows.sort((a, b) => Number(per_arm(b)) - Number(per_arm(a)));
  }
  return rows.map((r) => ({
    ...item('derived', figure_label(r.label), r.unit ? `${r.display} ${r.unit}` : r.display, role_label(r.role), r.label),
    prose: reads_as_prose(r.display),
  }));
}

// The figures under the headline: its other quantities, then derived rows
// until there are three.
export function figure_items(others: readonly SheetItem[], derived: readonly SheetItem[]): SheetItem[] {
  return [...others, ...derived.slice(0, Math.max(0, 3 - others.length))];
}

export interface LooksTable {
  columns: string[];
  rows: { look: number; cells: string[] }[];
}

// The rows "gs_look_<n>_<key>" as one row per look and one column per key,
// in the order the keys first appear; none without such rows.
export function looks_table(result: ComputeResult): LooksTable | null {
  const keys: string[] = [];
  const headers: string[] = [];
  const looks = new Map<number, Map<string, string>>();
  for (const row of result.assumptions ?? []) {
    const match = LOOK_ROW.exec(row.param_id);
    if (!match) continue;
    const look = Number(match[1]);
    const key = match[2];
    if (!keys.includes(key)) {
      keys.push(key);
      const colon = row.label.indexOf(':');
      headers.push(colon < 0 ? row.label : row.label.slice(colon + 1).trimStart());
    }
    if (!looks.has(look)) looks.set(look, new Map());
    looks.get(look)!.set(key, row.display);
  }
  if (looks.size === 0) return null;
  return {
    columns: headers,
    rows: [...looks.keys()]
      .sort((a, b) => a - b)
      .map((look) => ({ look, cells: keys.map((k) => looks.get(look)!.get(k) ?? '—') })),
  };
}

// The headline's size words beside the number, for a size target.
export function headline_words(headline: SheetItem, result: ComputeResult): string | null {
  if (headline.kind !== 'size' || !SIZE_TARGETS.includes(result.target)) return null;
  return sentence_lower(unequal_allocation(result) ? headline.title : headline.label);
}

// The headline's size in pixels by its length: 112 up to five characters,
// 84 up to eight, else 56.
export function headline_font_px(text: string): number {
  const length = Array.from(text).length;
  return length <= 5 ? 112 : length <= 8 ? 84 : 56;
}

export type Piece = string | { bold: string };

const escaped = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

// The sentence cut so that the answer's numbers stand out: each size as
// the sheet writes it and the power as a percentage with one decimal, where
// no digit, point or comma comes just before and no digit just after.
export function answer_pieces(sentence: string, result: ComputeResult): Piece[] {
  const patterns = (result.size?.components ?? []).map((c) => escaped(format_size(c)));
  const power = achieved(result, 'power');
  if (power !== null) patterns.push(`${escaped(format_fixed(power * 100, 1))}[ \\u00a0\\u202f]?%`);
  if (patterns.length === 0) return [sentence];
  patterns.sort((a, b) => b.length - a.length);
  const numbers = new RegExp(`(?<![\\d.,])(?:${patterns.join('|')})(?!\\d)`, 'gu');
  const pieces: Piece[] = [];
  let at = 0;
  for (const match of sentence.matchAll(numbers)) {
    if (match.index > at) pieces.push(sentence.slice(at, match.index));
    pieces.push({ bold: match[0] });
    at = match.index + match[0].length;
  }
  if (at < sentence.length) pieces.push(sentence.slice(at));
  return pieces;
}

// The change that led to the answer on the sheet, when the newest history
// entry ends at it, with the stage of the size it moved when that is not
// the headline ("+8 to recruit" as dropout is switched on).
export function latest_change(
  history: History,
  result: ComputeResult,
  schema: EffectiveSchema | null,
): { delta: string; text: string; note?: string } | null {
  const newest = history.entries.at(-1);
  const last = newest && entry_now(newest, schema);
  const shown = last?.stage === 'recruited' ? recruited_value(result) : headline_value(result);
  if (!last?.delta || !shown || last.to !== shown.text) return null;
  return { delta: last.delta, text: last.text, ...(last.stage ? { note: stage_word(last.stage) } : {}) };
}
