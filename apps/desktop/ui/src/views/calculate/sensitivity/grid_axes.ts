// The axes of the sensitivity grid: which inputs can be one, the rows and
// columns it starts with, the values suggested around an entered value,
// and reading a typed list of values in either language.

import type { ComputeRequest, EffectiveSchema, ParamSpec } from '../../../records/records';
import { sensitivity_values } from '../../../display/sensitivity_values';
import type { Lang } from '../../../i18n/language';
import { localise_number } from '../../../i18n/numbers';

// The number entered for a parameter in a request, when there is one.
export function entered_number(request: ComputeRequest, id: string): number | null {
  const value = request.values.values[id];
  return value && (value.kind === 'real' || value.kind === 'integer') ? value.value : null;
}

// The real and integer parameters that have a value in the request.
export function grid_candidates(schema: EffectiveSchema, request: ComputeRequest): ParamSpec[] {
  return schema.params.filter(
    (p) => (p.type === 'real' || p.type === 'integer') && entered_number(request, p.id) !== null,
  );
}

// Rows: the method's effect when it can vary, else the first candidate;
// columns: the first other input of the method itself, else none.
export function default_axes(schema: EffectiveSchema, candidates: readonly ParamSpec[]): { rows: string | null; columns: string | null } {
  const rows = candidates.find((p) => p.id === schema.effect_param)?.id ?? candidates[0]?.id ?? null;
  const columns = candidates.find((p) => p.id !== rows && p.source?.source === 'kernel')?.id ?? null;
  return { rows, columns };
}

// The values around the entered one, written as the language writes a
// list of numbers.
export function suggestion_text(param: ParamSpec | undefined, request: ComputeRequest, lang: Lang): string {
  const value = param ? entered_number(request, param.id) : null;
  if (!param || value === null) return '';
  return sensitivity_values(param, value)
    .map((v) => localise_number(String(v), lang))
    .join(lang === 'fr' ? '; ' : ', ');
}

// The finite numbers of a typed list. English separates them by commas,
// white space or semicolons; French by semicolons or white space, its
// (narrow) no-break spaces grouping thousands inside a number and its
// comma the decimal mark.
export function read_values_text(text: string, lang: Lang): number[] {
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
