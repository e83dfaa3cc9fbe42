// What the Scenarios view compares: the rows of what differs from the
// primary scenario, input by input, with the size of each change; the chip
// of each tile; and the figures under a tile's answer.

import type { AssumptionRow, ComputeResult, EffectiveSchema, ParamSpec, ParamValue, Scenario } from '../../records/records';
import { split_aside, split_note } from '../../display/titles';
import { value_text } from '../../display/value_text';
import { render_message } from '../../i18n/messages';
import { format_count, format_difference, format_fixed, format_plain, format_size, list_separator } from '../../i18n/numbers';
import { same_number } from '../../state/result_numbers';
import { power_beside_precision, power_beside_precision_words, target_label } from '../../state/targets';
import { figure_label, figure_rows, label_cut, precision_item, simulation_of } from '../calculate/sheet_items';

export const SIZE_LIKE: readonly string[] = ['sample_size', 'duration', 'precision'];

export interface Cell {
  text: string;
  changed: boolean;
  solved: boolean;
  delta: string | null;
}

export interface Row {
  key: string;
  label: string;
  cells: Cell[];
  numeric: boolean;
  // Counts among the assumptions shown on request.
  assumption: boolean;
  // Some cell of the row is changed.
  changed: boolean;
}

export type SchemaOf = (scenario: Scenario) => EffectiveSchema | null;

export const primary_index = (scenarios: readonly Scenario[]) => Math.max(0, scenarios.findIndex((s) => s.is_primary));

// a against the primary's b: absolute for a probability or from 0, with the
// decimals of the more precise of the two; otherwise relative, in percent.
export function delta_text(a: number, b: number, probability: boolean): string {
  const sign = a > b ? '+' : '\u2212';
  if (probability || b === 0) return sign + format_difference(Math.abs(a - b), [format_plain(a, 'en'), format_plain(b, 'en')]);
  const r = Math.abs(a / b - 1) * 100;
  const value = r >= 1 || r === 0 ? format_fixed(r, 0) : format_fixed(r, 1);
  return render_message('scenarios.delta.percent', '{value}%', { value: sign + value });
}

// The ids a scenario solves for: the size axes of its schema when its
// target is size-like, and the parameters its result holds as solved.
function solved_ids(scenario: Scenario, schema: EffectiveSchema | null): Set<string> {
  const ids = new Set<string>();
  if (SIZE_LIKE.includes(scenario.request.target)) for (const a of schema?.size_axes ?? []) ids.add(a.id);
  for (const r of scenario.result?.assumptions ?? []) if (r.role === 'solved') ids.add(r.param_id);
  return ids;
}

function solved_text(scenario: Scenario, id: string): string {
  const component = scenario.result?.size?.components?.find((c) => c.axis_id === id && c.stage === 'analysed');
  const text = component
    ? format_size(component)
    : (scenario.result?.assumptions ?? []).find((r) => r.param_id === id && r.role === 'solved')?.display;
  return text === undefined ? '—' : render_message('scenarios.cell.solved', '{value} solved', { value: text });
}

// For each id, the indices of the lists that hold it, in order.
function indices_by(lists: readonly Iterable<string>[]): Map<string, number[]> {
  const by_id = new Map<string, number[]>();
  lists.forEach((list, i) => {
    for (const id of list) {
      const found = by_id.get(id);
      if (found) found.push(i);
      else by_id.set(id, [i]);
    }
  });
  return by_id;
}

function same_value(a: ParamValue | undefined, b: ParamValue | undefined): boolean {
  if (a === undefined || b === undefined) return a === b;
  if (a.kind !== b.kind) return false;
  if (a.kind !== 'vector') return a.value === b.value;
  const other = b.value as number[];
  return a.value.length === other.length && a.value.every((x, k) => x === other[k]);
}

// A cell whose text is written when it is first read: the view reads the
// texts of the rows it shows, and the texts of a value of a thousand
// numbers in each of hundreds of scenarios took a tenth of a second at
// every drawing.
class WrittenWhenRead implements Cell {
  private written: string | undefined;
  constructor(
    private readonly write: () => string,
    readonly changed: boolean,
    readonly solved: boolean,
    readonly delta: string | null,
  ) {}
  get text(): string {
    this.written ??= this.write();
    return this.written;
  }
}

// The cell of a scenario without a value or a schema for a row, one for
// all such scenarios: a project of many methods has hundreds of rows, each
// with a cell in every scenario, nearly all of them empty.
const EMPTY: Cell = Object.freeze({ text: '—', changed: false, solved: false, delta: null });
const EMPTY_CHANGED: Cell = Object.freeze({ text: '—', changed: true, solved: false, delta: null });

function same_cells(texts: string[], changed: (i: number) => boolean): Cell[] {
  return texts.map((text, i) => ({ text, changed: changed(i), solved: false, delta: null }));
}

// Each schema's parameters by id, made once for each schema the page holds.
const params_by_id = new WeakMap<EffectiveSchema, Map<string, ParamSpec>>();
function params_of(schema: EffectiveSchema): Map<string, ParamSpec> {
  let params = params_by_id.get(schema);
  if (params === undefined) {
    params = new Map(schema.params.map((q) => [q.id, q]));
    params_by_id.set(schema, params);
  }
  return params;
}

// The rows of what differs. Each row has a cell in every scenario, and a
// project of scenarios of many methods has a row for each input any of
// them enters: what is looked up for a cell is looked up once for each
// scenario and each schema, so that the rows take time in proportion to
// their cells.
export function comparison_rows(scenarios: readonly Scenario[], schema_of: SchemaOf, title_of: (method_id: string) => string): Row[] {
  const p = primary_index(scenarios);
  const primary = scenarios[p];
  const schemas = scenarios.map(schema_of);
  // An input of another method is another quantity, however it is named:
  // it is shown, not compared with the primary's.
  const same = scenarios.map((s) => s.request.method_id === primary.request.method_id);
  const rows: Row[] = [];
  const push = (row: Omit<Row, 'changed'>) => rows.push({ ...row, changed: row.cells.some((c) => c.changed) });
  const add = (key: string, label: string, texts: string[], differs: (i: number) => boolean, assumption = false) => {
    if (!scenarios.some((_, i) => differs(i))) return;
    push({ key, label, cells: same_cells(texts, differs), numeric: false, assumption });
  };
  add(
    'method',
    render_message('scenarios.row.method', 'Method'),
    scenarios.map((s) => split_aside(title_of(s.request.method_id)).short),
    (i) => !same[i],
  );
  add(
    'target',
    render_message('scenarios.row.target', 'Solves for'),
    scenarios.map((s) => target_label(s.request.target)),
    (i) => scenarios[i].request.target !== primary.request.target,
  );
  const modifier_ids = scenarios.map((s) => JSON.stringify(s.request.modifiers.map((m) => m.id).sort()));
  add(
    'options',
    render_message('scenarios.row.options', 'Options'),
    scenarios.map((s, i) => {
      const ids = s.request.modifiers.map((m) => m.id);
      if (ids.length === 0) return render_message('scenarios.row.options.none', 'none');
      return ids.map((id) => schemas[i]?.admitted_modifiers?.find((m) => m.id === id)?.title ?? id).join(list_separator());
    }),
    (i) => modifier_ids[i] !== modifier_ids[p],
  );

  // The parameterisation groups, the primary's first; in each, the variant
  // of every scenario whose schema has the group. A group's row is named as
  // the schema of the first scenario that has it names the group.
  const variants = new Map<string, Map<number, { id: string; label: string; group: string }>>();
  for (const i of [p, ...scenarios.keys()]) {
    for (const g of schemas[i]?.groups ?? []) {
      let chosen = variants.get(g.id);
      if (chosen === undefined) {
        chosen = new Map();
        variants.set(g.id, chosen);
      }
      if (chosen.has(i)) continue;
      const id = scenarios[i].request.values.variants[g.id] ?? g.default_variant;
      chosen.set(i, { id, label: g.variants?.find((v) => v.id === id)?.label ?? id, group: g.label ?? g.id });
    }
  }
  for (const [id, chosen] of variants) {
    const base = chosen.get(p);
    const group = chosen.get(Math.min(...chosen.keys()))!.group;
    const cells = scenarios.map((_, i): Cell => {
      const v = chosen.get(i);
      if (v === undefined) return EMPTY;
      return { text: v.label, changed: same[i] && base !== undefined && v.id !== base.id, solved: false, delta: null };
    });
    push({ key: `variant:${id}`, label: render_message('scenarios.row.variant', '{group} expressed as', { group }), cells, numeric: false, assumption: true });
  }

  // The entered parameters: the schemas' in schema order, then any other.
  // Scenarios of one method share one schema, each looked at once. A row's
  // cells are looked at only where a scenario holds or solves its input, or
  // shares the primary's method; every other cell is empty.
  const holders = indices_by(scenarios.map((s) => Object.keys(s.request.values.values)));
  const distinct = [...new Set(schemas)].filter((s): s is EffectiveSchema => s !== null);
  const ids = new Set<string>();
  for (const schema of distinct) for (const param of schema.params) if (holders.has(param.id)) ids.add(param.id);
  for (const id of holders.keys()) ids.add(id);
  const solved_sets = scenarios.map((s, i) => solved_ids(s, schemas[i]));
  const solvers = indices_by(solved_sets);
  const of_primary_method = [...scenarios.keys()].filter((i) => same[i]);
  for (const id of ids) {
    const held = holders.get(id)!;
    const solved = (i: number) => solved_sets[i].has(id);
    if (held.every(solved)) continue;
    const value = (i: number): ParamValue | undefined => scenarios[i].request.values.values[id];
    const param = distinct.map((schema) => params_of(schema).get(id)).find((q) => q !== undefined);
    const numeric = param?.type === 'real' || param?.type === 'integer';
    const unit = (i: number) => scenarios[i].request.values.units[id] ?? param?.default_unit ?? null;
    const loose = param?.source?.source === 'modifier' || !!param?.group;
    const base = value(p);
    const primary_solves = solved(p);
    const cell = (i: number): Cell => {
      if (solved(i)) return { text: solved_text(scenarios[i], id), changed: false, solved: true, delta: null };
      const v = value(i)!;
      const text = () => {
        const u = unit(i);
        const shown = param ? value_text(param, v) : String(v.value);
        return param && u && u !== param.default_unit ? `${shown} ${param.unit_choices?.find((c) => c.id === u)?.label ?? u}` : shown;
      };
      const differs = same[i] && !primary_solves && (!same_value(v, base) || unit(i) !== unit(p)) && (!loose || base !== undefined);
      let delta: string | null = null;
      if (differs && numeric && base && (v.kind === 'real' || v.kind === 'integer') && (base.kind === 'real' || base.kind === 'integer') && unit(i) === unit(p)) {
        delta = delta_text(v.value, base.value, param?.dimension === 'probability');
      }
      return new WrittenWhenRead(text, differs, false, delta);
    };
    const cells: Cell[] = new Array(scenarios.length).fill(EMPTY);
    // A scenario of the primary's method without the primary's value
    // differs from it, unless the value belongs to an option or a group.
    if (!primary_solves && base !== undefined && !loose) for (const i of of_primary_method) cells[i] = EMPTY_CHANGED;
    for (const i of held) cells[i] = cell(i);
    for (const i of solvers.get(id) ?? []) cells[i] = cell(i);
    push({ key: `value:${id}`, label: param ? split_note(param.label).head : id, cells, numeric, assumption: true });
  }

  const simulation = (s: Scenario) => {
    const replications = s.request.simulation?.replications;
    if (!s.request.simulation && s.request.seed === null) return '—';
    const count = format_count(replications ?? 10000);
    return s.request.seed === null
      ? render_message('scenarios.row.simulation.replications', '{replications} replications', { replications: count })
      : render_message('scenarios.row.simulation.seeded', '{replications}, seed {seed}', { replications: count, seed: String(s.request.seed) });
  };
  const simulations = scenarios.map((s) => JSON.stringify([s.request.simulation, s.request.seed]));
  add('simulation', render_message('scenarios.row.simulation', 'Simulation'), scenarios.map(simulation), (i) => simulations[i] !== simulations[p]);
  return rows;
}

export interface Chip {
  text: string;
  title: string;
  tone: 'primary' | 'same' | 'change';
}

// The changed rows of each scenario, found once for each set of rows: each
// tile asks for its own.
const changed_by_column = new WeakMap<readonly Row[], Row[][]>();
function changed_rows(rows: readonly Row[], index: number): Row[] {
  let columns = changed_by_column.get(rows);
  if (columns === undefined) {
    columns = [];
    for (const row of rows) {
      if (!row.changed) continue;
      row.cells.forEach((cell, i) => {
        if (cell.changed) (columns![i] ??= []).push(row);
      });
    }
    changed_by_column.set(rows, columns);
  }
  return columns[index] ?? [];
}

export function tile_chip(rows: readonly Row[], index: number, primary: number, target_of: string): Chip {
  if (index === primary) {
    const text = render_message('scenarios.primary', 'Primary');
    return { text, title: text, tone: 'primary' };
  }
  const changed = changed_rows(rows, index);
  const title = changed.map((r) => `${label_cut(r.label)} ${r.cells[index].text}`).join(' · ');
  if (changed.length === 0) {
    const text = render_message('scenarios.chip.same', 'Same assumptions');
    return { text, title: text, tone: 'same' };
  }
  let text: string;
  if (changed.some((r) => r.key === 'method')) text = render_message('scenarios.chip.method', 'Another method');
  else if (changed.length > 1) text = render_message('scenarios.chip.changes', '{count} changes', { count: format_count(changed.length) });
  else if (changed[0].key === 'target') {
    text = render_message('scenarios.chip.target', 'Solves for {target}', { target: target_of.toLowerCase() });
  } else text = render_message('scenarios.chip.changed', '{input} changed', { input: label_cut(changed[0].label) });
  return { text, title, tone: 'change' };
}

export interface Figure {
  label: string;
  title: string;
  value: string;
}

// A row of a result written in another language than the page's, in the
// page's words: the engine's derived row of that id for the same request,
// asked in the page's language (`words`), where it holds the same number;
// the row as stored otherwise.
function in_page_words(row: AssumptionRow, words: readonly AssumptionRow[] | null): AssumptionRow {
  const word = words?.find((w) => w.param_id === row.param_id);
  if (!word) return row;
  const same = row.value === null || word.value === null ? row.value === word.value : same_number(row.value, word.value);
  return same ? { ...row, label: word.label, display: word.display, unit: word.unit } : row;
}

// Up to three figures after a tile's answer; with `words`, those of a
// result written in another language, in the page's (in_page_words).
export function tile_figures(result: ComputeResult, schema: EffectiveSchema | null, words: readonly AssumptionRow[] | null = null): Figure[] {
  const figures: Figure[] = [];
  const size_like = SIZE_LIKE.includes(result.target);
  const components = result.size?.components ?? [];
  for (const c of size_like ? components.slice(1) : components) {
    const axis = label_cut(schema?.size_axes?.find((a) => a.id === c.axis_id)?.label ?? c.axis_id);
    const label = c.stage === 'recruited' ? render_message('scenarios.stat.to-recruit', '{axis} to recruit', { axis }) : axis;
    figures.push({ label, title: label, value: format_size(c) });
  }
  const achieved = (name: string) => {
    const v = result.achieved?.[name];
    return typeof v === 'number' && Number.isFinite(v) ? v : null;
  };
  const power = achieved('power');
  if (power !== null && result.target !== 'power') {
    if (power_beside_precision(result)) {
      const label = render_message('scenarios.stat.power-of-test', 'Power of the test at this size');
      figures.push({ label, title: power_beside_precision_words(), value: format_fixed(power, 3) });
    } else {
      // The method's own name for its power, in the page's words.
      const named = words !== null && schema?.power_words ? schema.power_words.label : result.power_label;
      const label = named ? label_cut(named) : render_message('scenarios.stat.power', 'Power');
      figures.push({ label, title: named ?? label, value: format_fixed(power, 3) });
    }
  }
  const half = achieved('half_width');
  if (half !== null && result.target === 'precision' && schema) {
    // The precision reached in the terms of the field the target was
    // entered in (a full width W, a relative error), as the sheet states it.
    const reached = precision_item(result, schema, format_plain(half));
    const title = reached.note ? `${reached.title} · ${reached.note}` : reached.title;
    figures.push({ label: label_cut(reached.label), title, value: reached.value });
  } else if (half !== null) {
    const label = render_message('scenarios.stat.half-width', 'Half-width');
    figures.push({ label, title: label, value: format_plain(half) });
  }
  const effect = achieved('detectable_effect');
  if (effect !== null && result.target !== 'detectable_effect') {
    figures.push({ label: target_label('detectable_effect'), title: target_label('detectable_effect'), value: format_plain(effect) });
  }
  const assurance = achieved('assurance');
  if (assurance !== null && result.target !== 'assurance') {
    figures.push({ label: target_label('assurance'), title: target_label('assurance'), value: format_fixed(assurance, 3) });
  }
  for (const stored of figure_rows(result, schema)) {
    if (figures.length >= 3) break;
    const row = in_page_words(stored, words);
    figures.push({ label: figure_label(row.label), title: row.label, value: row.unit ? `${row.display} ${row.unit}` : row.display });
  }
  return figures.slice(0, 3);
}

export const is_simulated_result = (result: ComputeResult | null) => result !== null && simulation_of(result) !== null;
