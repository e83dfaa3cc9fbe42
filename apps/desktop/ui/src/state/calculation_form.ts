// The calculation on screen, as far as the project needs it: which method
// with which modifiers, the entered values, the target, the simulation
// fields, the effective schema once it has arrived, and the shown result
// with the request that produced it. The request built from it is the
// scenario's request.

import type {
  ComputeRequest,
  ComputeResult,
  EffectiveSchema,
  InferenceTarget,
  ParamSpec,
  ParamValue,
  ParameterisationGroup,
  ParameterisationVariant,
  RawValues,
  SimulationLimits,
  SimulationSpec,
  TargetAvailability,
  UsedWhen,
} from '../records/records';

export interface SimulationFields {
  replications: string;
  target_mc_se: string;
  seed: string;
}

export interface CalculationForm {
  method_id: string | null;
  modifier_ids: string[];
  schema: EffectiveSchema | null;
  values: RawValues;
  target: InferenceTarget;
  simulation: SimulationFields;
  result: ComputeResult | null;
  shown_request: ComputeRequest | null;
}

export const DEFAULT_REPLICATIONS = 10000;

// The bounds of the fields before the method's schema has given the
// engine's own.
const OPEN_LIMITS: SimulationLimits = { min_replications: 1, max_replications: 1_000_000_000, max_target_mc_se: 1 };

export function simulation_limits(schema: EffectiveSchema | null): SimulationLimits {
  return schema?.simulation ?? OPEN_LIMITS;
}

export function empty_values(): RawValues {
  return { values: {}, units: {}, variants: {} };
}

export function default_simulation_fields(): SimulationFields {
  return { replications: String(DEFAULT_REPLICATIONS), target_mc_se: '', seed: '' };
}

export function empty_form(): CalculationForm {
  return {
    method_id: null,
    modifier_ids: [],
    schema: null,
    values: empty_values(),
    target: 'sample_size',
    simulation: default_simulation_fields(),
    result: null,
    shown_request: null,
  };
}

function sorted<T>(map: Readonly<Record<string, T>>): Record<string, T> {
  const out: Record<string, T> = {};
  for (const key of Object.keys(map).sort()) out[key] = map[key];
  return out;
}

function canonical_value(value: ParamValue): ParamValue {
  return { kind: value.kind, value: value.value } as ParamValue;
}

// A request in the one form the front end writes and compares (keys in the
// record's order, maps by key, absent optionals as null), whichever way it
// came in: built from the form, or read from a file or the recovery copy.
export function canonical_request(request: Partial<ComputeRequest>): ComputeRequest {
  const values = request.values ?? empty_values();
  const entered: Record<string, ParamValue> = {};
  for (const [id, value] of Object.entries(sorted(values.values ?? {}))) entered[id] = canonical_value(value);
  const simulation = request.simulation
    ? { replications: request.simulation.replications, target_mc_se: request.simulation.target_mc_se ?? null }
    : null;
  return {
    method_id: request.method_id ?? '',
    modifiers: (request.modifiers ?? []).map((m) => ({ id: m.id })),
    target: request.target ?? 'sample_size',
    values: { values: entered, units: sorted(values.units ?? {}), variants: sorted(values.variants ?? {}) },
    seed: request.seed ?? null,
    simulation,
  };
}

function admissible_integer(text: string, max: number, min = 1): number | null {
  const trimmed = text.trim();
  if (!/^\d+$/.test(trimmed)) return null;
  const value = Number(trimmed);
  return Number.isSafeInteger(value) && value >= Math.max(1, min) && value <= max ? value : null;
}

function admissible_standard_error(text: string, max: number): number | null {
  const trimmed = text.trim();
  if (trimmed === '') return null;
  const value = Number(trimmed.replace(',', '.'));
  return Number.isFinite(value) && value > 0 && value < max ? value : null;
}

// The settings typed that the engine would refuse: a replication budget or
// a target standard error outside its bounds (blank fields ask for none).
export function simulation_problems(
  fields: SimulationFields,
  limits: SimulationLimits,
): { replications: boolean; target_mc_se: boolean } {
  return {
    replications:
      fields.replications.trim() !== '' &&
      admissible_integer(fields.replications, limits.max_replications, limits.min_replications) === null,
    target_mc_se:
      fields.target_mc_se.trim() !== '' && admissible_standard_error(fields.target_mc_se, limits.max_target_mc_se) === null,
  };
}

// The seed and simulation settings that the three fields ask for.
export function simulation_request(
  fields: SimulationFields,
  limits: SimulationLimits = OPEN_LIMITS,
): {
  seed: number | null;
  simulation: SimulationSpec | null;
} {
  const replications = admissible_integer(fields.replications, limits.max_replications, limits.min_replications);
  const target_mc_se = admissible_standard_error(fields.target_mc_se, limits.max_target_mc_se);
  const seed = admissible_integer(fields.seed, Number.MAX_SAFE_INTEGER);
  const asks = (replications !== null && replications !== DEFAULT_REPLICATIONS) || target_mc_se !== null;
  return {
    seed,
    simulation: asks ? { replications: replications ?? DEFAULT_REPLICATIONS, target_mc_se } : null,
  };
}

export function simulation_fields_of(request: ComputeRequest): SimulationFields {
  return {
    replications: String(request.simulation?.replications ?? DEFAULT_REPLICATIONS),
    target_mc_se: request.simulation?.target_mc_se == null ? '' : String(request.simulation.target_mc_se),
    seed: request.seed == null ? '' : String(request.seed),
  };
}

// The variant of a group the form holds: the one chosen, else the group's
// default.
export function chosen_variant(group: ParameterisationGroup, values: RawValues): ParameterisationVariant | null {
  const variants = group.variants ?? [];
  const id = values.variants[group.id] ?? group.default_variant;
  return variants.find((v) => v.id === id) ?? variants[0] ?? null;
}

// The parameters some variant lists that no chosen variant does: the
// spellings the form does not use now.
function unread_spellings(schema: EffectiveSchema, values: RawValues): Set<string> {
  const groups = schema.groups ?? [];
  const read = new Set(groups.flatMap((g) => chosen_variant(g, values)?.params ?? []));
  return new Set(groups.flatMap((g) => (g.variants ?? []).flatMap((v) => v.params)).filter((id) => !read.has(id)));
}

// The entered values, units and variants that the schema has a parameter or
// group for and that the request reads, each unit beside its value. Values
// of a modifier switched off, of a variant not chosen or of an option not
// taken stay in the form, so that switching back brings them back, but the
// request leaves them out: the calculation would say that they name nothing
// or are not used, or could read a spelling the user left.
function values_in_schema(values: RawValues, schema: EffectiveSchema): RawValues {
  const unread = unread_spellings(schema, values);
  const read = new Set(schema.params.filter((p) => !unread.has(p.id) && in_play(p, schema, values)).map((p) => p.id));
  const groups = new Set((schema.groups ?? []).map((g) => g.id));
  const kept = <T>(map: Readonly<Record<string, T>>, ids: Set<string>): Record<string, T> =>
    Object.fromEntries(Object.entries(map).filter(([id]) => ids.has(id)));
  const sent = kept(values.values, read);
  return {
    values: sent,
    units: kept(values.units, new Set(Object.keys(sent))),
    variants: kept(values.variants, groups),
  };
}

export function request_of(form: CalculationForm): ComputeRequest {
  const values = schema_matches(form) && form.schema !== null ? values_in_schema(form.values, form.schema) : form.values;
  return canonical_request({
    method_id: form.method_id ?? '',
    modifiers: form.modifier_ids.map((id) => ({ id })),
    target: form.target,
    values,
    ...simulation_request(form.simulation, simulation_limits(form.schema)),
  });
}

const same_json = (a: unknown, b: unknown): boolean => JSON.stringify(a) === JSON.stringify(b);

// Whether the form would fill the value in by itself: the parameter's
// default, in its default unit.
function as_default(param: ParamSpec, value: ParamValue, unit: string | undefined): boolean {
  return (
    param.default != null &&
    same_json(canonical_value(value), canonical_value(param.default)) &&
    (unit ?? param.default_unit ?? null) === (param.default_unit ?? null)
  );
}

// The request a scenario the user edited keeps: the request the form sends,
// and with it each value the form holds for a spelling not chosen or an
// option not taken that it would not fill in again by itself (one the user
// typed before switching away), with its unit. A switch back after the file
// is opened again then finds it, and the calculation, which reads none of
// them, answers the same.
export function kept_request(form: CalculationForm): ComputeRequest {
  const request = request_of(form);
  const schema = form.schema;
  if (schema === null || !schema_matches(form)) return request;
  const values = { ...request.values.values };
  const units = { ...request.values.units };
  for (const param of schema.params) {
    const value = form.values.values[param.id];
    const unit = form.values.units[param.id];
    if (value === undefined || param.id in values || as_default(param, value, unit)) continue;
    values[param.id] = value;
    if (unit !== undefined) units[param.id] = unit;
  }
  return canonical_request({ ...request, values: { values, units, variants: request.values.variants } });
}

// The form a stored request puts on screen, given the schema loaded: its
// values with the schema's defaults filled in and its target one the schema
// offers when the schema is its method's with its modifiers, as once that
// schema has arrived; else as stored, waiting for its schema.
export function form_of_request(request: ComputeRequest, schema: EffectiveSchema | null): CalculationForm {
  const form: CalculationForm = {
    ...empty_form(),
    method_id: request.method_id === '' ? null : request.method_id,
    modifier_ids: request.modifiers.map((m) => m.id),
    schema,
    values: request.values,
    target: request.target,
    simulation: simulation_fields_of(request),
  };
  if (schema === null || !schema_matches(form)) return { ...form, schema: null };
  return { ...form, values: fill_defaults(form.values, schema), target: available_target(form.target, schema) };
}

// Whether the form asks for what a stored request asks for: it sends the
// request that the stored one's form would send. The defaults its schema
// fills in, the values it leaves out as unread and a spelling chosen and
// then chosen back are no edit.
export function asks_as(form: CalculationForm, stored: ComputeRequest): boolean {
  return same_json(request_of(form), request_of(form_of_request(stored, form.schema)));
}

// The request the scenario on screen stores: the one it held, as it held it,
// while the form asks for nothing else, so that a project opened and saved
// again keeps every scenario the user did not edit byte for byte (and its
// seal with them); once the form asks for something else, the form's own.
export function scenario_request(form: CalculationForm, held: ComputeRequest | null): ComputeRequest {
  return held !== null && asks_as(form, held) ? held : kept_request(form);
}

// The schema's defaults for every value, unit and variant not entered yet;
// entered ones are never replaced. A default goes in beside the unit it is
// stated in, its parameter's default unit: a unit given without a value is
// not one the computation reads anything in, and left beside the default it
// would turn 0.05 into 0.05 %.
export function fill_defaults(values: RawValues, schema: EffectiveSchema): RawValues {
  const filled: RawValues = {
    values: { ...values.values },
    units: { ...values.units },
    variants: { ...values.variants },
  };
  for (const param of schema.params) {
    if (param.default && !(param.id in filled.values)) {
      filled.values[param.id] = param.default;
      if (param.default_unit) filled.units[param.id] = param.default_unit;
      else delete filled.units[param.id];
    }
    if (param.default_unit && !(param.id in filled.units)) filled.units[param.id] = param.default_unit;
  }
  for (const group of schema.groups ?? []) {
    if (!(group.id in filled.variants)) filled.variants[group.id] = group.default_variant;
  }
  return filled;
}

// Whether each setting holds on the form: its choice's value, entered or
// default, is one of its options (a choice without a value holds).
function settings_hold(settings: readonly UsedWhen[], schema: EffectiveSchema, values: RawValues): boolean {
  return settings.every((setting) => {
    const entered = values.values[setting.choice] ?? schema.params.find((p) => p.id === setting.choice)?.default;
    return entered?.kind !== 'choice' || setting.options.includes(entered.value);
  });
}

// Whether the settings on the form put the parameter to use: each choice it
// depends on holds one of the options that read it.
export function in_play(param: ParamSpec, schema: EffectiveSchema, values: RawValues): boolean {
  return settings_hold(param.used_when ?? [], schema, values);
}

// The schema's targets as the settings on the form offer them: one offered
// only under other options of a choice is not offered, with its reason.
export function offered_targets(schema: EffectiveSchema, values: RawValues): TargetAvailability[] {
  return (schema.targets ?? []).map((t) =>
    t.available && !settings_hold(t.offered_when ?? [], schema, values) ? { ...t, available: false } : t,
  );
}

// The target kept when the schema offers it, else the first it offers.
export function available_target(target: InferenceTarget, schema: EffectiveSchema): InferenceTarget {
  const available = (schema.targets ?? []).filter((t) => t.available).map((t) => t.target);
  return available.includes(target) || available.length === 0 ? target : available[0];
}

// Whether the form asks for more than the method opened afresh would: a
// value, unit or variant other than the schema's defaults, a modifier,
// another target or simulation settings. Without the method's schema on
// screen, any entered value or modifier counts.
export function inputs_edited(form: CalculationForm): boolean {
  if (form.method_id === null) return false;
  const fresh: CalculationForm = { ...empty_form(), method_id: form.method_id, schema: form.schema };
  if (form.schema !== null && schema_matches(fresh)) {
    fresh.values = fill_defaults(fresh.values, form.schema);
    fresh.target = available_target(fresh.target, form.schema);
  }
  return JSON.stringify(request_of(form)) !== JSON.stringify(request_of(fresh));
}

// Whether the schema on screen is the one for this method and set of
// modifiers.
export function schema_matches(form: CalculationForm): boolean {
  const schema = form.schema;
  if (schema === null || form.method_id === null || schema.method_id !== form.method_id) return false;
  const active = new Set(schema.active_modifiers ?? []);
  const asked = new Set(form.modifier_ids);
  return active.size === asked.size && [...asked].every((id) => active.has(id));
}
