// The axes of the sensitivity grid: which inputs can be one, the rows and
// columns it starts with, the values suggested around an entered value,
// reading a typed list of values in either language, and the grid the tab
// starts with, which a report asked for before the tab was opened carries.

import type { GridAxis } from '../bridge/command_api';
import type { ComputeRequest, ComputeResult, EffectiveSchema, ParamSpec } from '../records/records';
import { type Interval, sensitivity_values } from '../display/sensitivity_values';
import type { Lang } from '../i18n/language';
import { entry_number } from '../i18n/numbers';
import { typed_minus } from './number_text';

// The number entered for a parameter in a request, when there is one.
export function entered_number(request: ComputeRequest, id: string): number | null {
  const value = request.values.values[id];
  return value && (value.kind === 'real' || value.kind === 'integer') ? value.value : null;
}

// Whether the result took the parameter as given: its row was entered or
// came from the default. A request also holds the values of the variants not
// chosen and of the settings that leave a parameter unused, which the
// computation passes over: such a parameter has no row, or a derived one,
// like a value a modifier derives or a size the engine solved.
function taken_as_given(result: ComputeResult, id: string): boolean {
  return (result.assumptions ?? []).some((row) => row.param_id === id && (row.role === 'entered' || row.role === 'default'));
}

// The real and integer parameters with a value in the request that the
// result took as given: the inputs whose change changes the answer.
export function grid_candidates(schema: EffectiveSchema, request: ComputeRequest, result: ComputeResult): ParamSpec[] {
  return schema.params.filter(
    (p) => (p.type === 'real' || p.type === 'integer') && entered_number(request, p.id) !== null && taken_as_given(result, p.id),
  );
}

// The group whose canonical variant holds the method's effect: the group in
// which the effect is entered, in whichever spelling.
export function effect_group(schema: EffectiveSchema): string | null {
  const effect = schema.effect_param;
  if (!effect) return null;
  const group = (schema.groups ?? []).find((g) => g.variants?.find((v) => v.id === g.canonical_variant)?.params[0] === effect);
  return group?.id ?? null;
}

// Rows: the method's effect as it is entered (its canonical parameter, or
// the chosen spelling of it) when it can vary, else the first candidate;
// columns: the first other input of the method itself, else none.
export function default_axes(schema: EffectiveSchema, candidates: readonly ParamSpec[]): { rows: string | null; columns: string | null } {
  const group = effect_group(schema);
  const effect = candidates.find((p) => p.id === schema.effect_param) ?? candidates.find((p) => group !== null && p.group === group);
  const rows = effect?.id ?? candidates[0]?.id ?? null;
  const columns = candidates.find((p) => p.id !== rows && p.source?.source === 'kernel')?.id ?? null;
  return { rows, columns };
}

function chosen_option(schema: EffectiveSchema, request: ComputeRequest, id: string): string | null {
  const value = request.values.values[id] ?? schema.params.find((p) => p.id === id)?.default;
  return value?.kind === 'choice' ? value.value : null;
}

// The open interval in which the hypothesis frame admits the effect it
// compares with its margin m, when the parameter is that effect as entered
// (the margin's group in its canonical spelling): beyond −m for
// non-inferiority, beyond m for superiority by a margin, between −m and m
// for equivalence, mirrored when lower is better. None under plain equality
// or without a margin.
export function frame_interval(schema: EffectiveSchema, request: ComputeRequest, param: ParamSpec): Interval | null {
  if (!request.modifiers.some((m) => m.id === 'frame')) return null;
  const margin_spec = schema.params.find((p) => p.id === 'margin' && p.source?.source === 'modifier');
  const m = entered_number(request, 'margin');
  const group = (schema.groups ?? []).find((g) => g.id === margin_spec?.scale_group);
  if (!group || m === null || !(m > 0)) return null;
  const variant = request.values.variants[group.id] ?? group.default_variant;
  const canonical = group.variants?.find((v) => v.id === group.canonical_variant);
  if (variant !== group.canonical_variant || canonical?.params.length !== 1 || canonical.params[0] !== param.id) return null;
  const lower_better = chosen_option(schema, request, 'direction') === 'lower_better';
  switch (chosen_option(schema, request, 'frame')) {
    case 'non_inferiority':
      return lower_better ? { above: null, below: m } : { above: -m, below: null };
    case 'superiority_margin':
      return lower_better ? { above: null, below: -m } : { above: m, below: null };
    case 'equivalence':
      return { above: -m, below: m };
    default:
      return null;
  }
}

// The values around the entered one, written as the language writes a
// list of numbers in a field.
export function suggestion_text(
  schema: EffectiveSchema,
  param: ParamSpec | undefined,
  request: ComputeRequest,
  lang: Lang,
): string {
  const value = param ? entered_number(request, param.id) : null;
  if (!param || value === null) return '';
  return sensitivity_values(param, value, frame_interval(schema, request, param))
    .map((v) => entry_number(String(v), lang))
    .join(lang === 'fr' ? '; ' : ', ');
}

// The finite numbers of a typed list. English separates them by commas,
// white space or semicolons; French by semicolons or white space, its
// (narrow) no-break spaces grouping thousands inside a number and its
// comma the decimal mark.
export function read_values_text(typed: string, lang: Lang): number[] {
  const text = typed_minus(typed);
  const entries =
    lang === 'fr'
      ? text.split(/[;\t\n\r\f\v ]+/).map((entry) => entry.replace(/[\u00a0\u202f]/g, '').replace(',', '.'))
      : text.split(/[,;\s]+/);
  return entries.filter((entry) => entry !== '').map(Number).filter(Number.isFinite);
}

// The values of an axis over a parameter: a whole-number parameter takes
// whole values (the nearest, halves away from zero, as the engine writes
// them into each cell), each once, so that a row is labelled with the value
// it was computed at.
export function axis_values(param: ParamSpec | undefined, text: string, lang: Lang): number[] {
  const values = read_values_text(text, lang);
  if (param?.type !== 'integer') return values;
  const whole = values.map((v) => Math.sign(v) * Math.round(Math.abs(v)));
  return whole.filter((v, i) => whole.indexOf(v) === i);
}

// The grid the Sensitivity tab starts with for a result: its default axes,
// each over the values suggested around the one entered; none without an
// input to vary.
export function starting_grid(
  schema: EffectiveSchema,
  request: ComputeRequest,
  result: ComputeResult,
  lang: Lang,
): { a: GridAxis; b: GridAxis | null } | null {
  const candidates = grid_candidates(schema, request, result);
  const { rows, columns } = default_axes(schema, candidates);
  const axis = (id: string | null): GridAxis | null => {
    const param = candidates.find((p) => p.id === id);
    const values = axis_values(param, suggestion_text(schema, param, request, lang), lang);
    return id !== null && values.length > 0 ? { param_id: id, values } : null;
  };
  const a = axis(rows);
  return a === null ? null : { a, b: axis(columns) };
}
