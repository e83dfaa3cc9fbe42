// Which field of a method's form shows where: the design's inputs, one
// section per way of entering a quantity (a parameterisation group) with
// the chosen variant's fields, the method's other parameters, and the
// options (modifiers) with their own fields.

import type {
  AssumptionRow,
  EffectiveSchema,
  InferenceTarget,
  ParamSpec,
  ParameterisationGroup,
  ParameterisationVariant,
  RawValues,
} from '../../records/records';
import { split_note } from '../../display/titles';
import { chosen_variant, in_play } from '../../state/calculation_form';
import { effect_group } from '../../state/grid_axes';
import { input_label, margin_label } from '../../state/history';
import { precision_goal } from '../../state/targets';

export interface GroupSection {
  group: ParameterisationGroup;
  variant: ParameterisationVariant | null;
  params: ParamSpec[];
  // The group's own fields are shown as "Solved for" boxes: the effect
  // when the detectable effect is the target.
  solved: boolean;
  // The group's quantities the chosen variant does not show, as derived.
  derived: AssumptionRow[];
}

export interface FormLayout {
  design: ParamSpec[];
  groups: GroupSection[];
  // The method's other parameters, in a section of their own when the
  // schema has more or fewer than one group.
  parameters: ParamSpec[];
}

const source_of = (p: ParamSpec) => p.source?.source ?? 'kernel';


// The targets a target power is read for, or drawn on the curve of.
const POWER_AIMED: readonly InferenceTarget[] = ['sample_size', 'power', 'detectable_effect', 'duration'];

// A method that solves for none of them (one that only sizes a precision)
// has no use for a target power, which its schema still carries.
function aims_at_power(schema: EffectiveSchema): boolean {
  const targets = schema.targets ?? [];
  return targets.length === 0 || targets.some((t) => t.available && POWER_AIMED.includes(t.target));
}

export function form_layout(
  schema: EffectiveSchema,
  values: RawValues,
  target: InferenceTarget,
  expert: boolean,
  derived: readonly AssumptionRow[],
): FormLayout {
  // A field is shown while the settings put it to use.
  const in_use = (p: ParamSpec) => (p.id !== 'power_target' || aims_at_power(schema)) && in_play(p, schema, values);
  const groups = schema.groups ?? [];
  const group_ids = new Set(groups.map((g) => g.id));
  // Outside the groups an advanced parameter waits for expert mode; inside
  // one, the chosen variant's fields are the way the quantity is entered,
  // so each shows whenever the variant lists it.
  const ungrouped = schema.params.filter(
    (p) => !(p.group && group_ids.has(p.group)) && (expert || !p.advanced) && in_use(p),
  );
  const solvable = (schema.size_axes ?? []).filter((a) => a.solvable);
  const answer_axis = target === 'sample_size' && solvable.length === 1 ? solvable[0].id : null;
  const axes = new Set((schema.size_axes ?? []).map((a) => a.id));
  const design = [
    ...ungrouped.filter((p) => source_of(p) === 'core'),
    ...ungrouped.filter((p) => source_of(p) === 'kernel' && p.type === 'choice'),
    ...ungrouped.filter((p) => source_of(p) === 'size_axis' && axes.has(p.id) && p.id !== answer_axis),
  ];
  const others = ungrouped.filter((p) => source_of(p) === 'kernel' && p.type !== 'choice');
  // The group whose fields the detectable effect replaces.
  const solved_group = target === 'detectable_effect' ? effect_group(schema) : null;
  // A group whose spellings the settings leave unused is no section.
  const groups_in_play = groups.filter((g) => {
    const listed = chosen_variant(g, values)?.params ?? [];
    return listed.length === 0 || listed.some((id) => {
      const p = schema.params.find((q) => q.id === id);
      return p === undefined || in_play(p, schema, values);
    });
  });
  // An entry two chosen variants read (a time both a survival proportion
  // and its control are given at) is one field, in the first section that
  // lists it.
  const placed = new Set<string>();
  const sections = groups_in_play.map((group) => {
    const variant = chosen_variant(group, values);
    const params = (variant?.params ?? [])
      .filter((id) => !placed.has(id))
      .map((id) => schema.params.find((p) => p.id === id))
      .filter((p): p is ParamSpec => p !== undefined && in_use(p));
    for (const p of params) placed.add(p.id);
    return { group, variant, params, solved: group.id === solved_group, derived: [] as AssumptionRow[] };
  });
  for (const section of sections) {
    // Each of the group's other quantities once, unless it is a field on
    // the form: a method may derive a quantity that a variant's conversion
    // already gives.
    if (section.solved) continue;
    section.derived = derived.filter((row, index) => {
      const param = schema.params.find((p) => p.id === row.param_id);
      const first = derived.findIndex((r) => r.param_id === row.param_id) === index;
      const listed = section.variant?.params.includes(row.param_id) ?? false;
      return first && param?.group === section.group.id && !listed && !placed.has(param.id);
    });
  }
  if (groups.length === 1 && sections.length === 1) {
    // One group shares its section with the method's other parameters, in
    // schema order.
    const section = sections[0];
    const together = new Set([...section.params.map((p) => p.id), ...others.map((p) => p.id)]);
    section.params = schema.params.filter((p) => together.has(p.id));
    return { design, groups: sections, parameters: [] };
  }
  return { design, groups: sections, parameters: others };
}

// The fields of an assurance prior that its family reads and refuses to go
// without, by the suffix of their ids after the prior's own ("effect_prior"
// + "_location"): a family placed by location and scale, one bounded by a
// minimum and a maximum, the t's degrees of freedom and the triangle's
// mode, a custom table's values and probabilities.
const PRIOR_FIELDS: Readonly<Record<string, readonly string[]>> = {
  normal: ['location', 'scale'],
  t: ['location', 'scale', 'shape'],
  logistic: ['location', 'scale'],
  uniform: ['min', 'max'],
  triangle: ['min', 'max', 'shape'],
  beta: ['location', 'scale', 'min', 'max'],
  gamma: ['location', 'scale'],
  inverse_gamma: ['location', 'scale'],
  lognormal: ['location', 'scale'],
  weibull: ['location', 'scale'],
  custom: ['values', 'probabilities'],
};

function prior_field_required(param: ParamSpec, values: RawValues): boolean {
  const at = param.id.lastIndexOf('_');
  const family = values.values[param.id.slice(0, at)];
  return family?.kind === 'choice' && (PRIOR_FIELDS[family.value as string] ?? []).includes(param.id.slice(at + 1));
}

// The targets computed at the sizes entered, every one of them.
const AT_THE_SIZES: readonly InferenceTarget[] = ['power', 'detectable_effect', 'assurance'];

// Whether the field must be filled as the form stands: the interval's
// precision exactly when it is the target; every size when the target is
// computed at the sizes; a required one; the frame's margin under every
// frame but plain equality, which refuses a margin frame without it; the
// fields an assurance prior's family reads.
export function required_now(param: ParamSpec, schema: EffectiveSchema, values: RawValues, target: InferenceTarget): boolean {
  if (precision_goal(schema, param.id)) return target === 'precision';
  if (source_of(param) === 'size_axis' && AT_THE_SIZES.includes(target)) return true;
  if (param.required !== false) return true;
  if (param.source?.source !== 'modifier') return false;
  if (param.source.modifier_id === 'assurance') return prior_field_required(param, values);
  if (param.id !== 'margin' || param.source.modifier_id !== 'frame') return false;
  const frame = values.values.frame;
  return frame?.kind === 'choice' && frame.value !== 'equality_two_sided';
}

export function modifier_params(schema: EffectiveSchema, modifier_id: string, expert: boolean, values: RawValues): ParamSpec[] {
  return schema.params.filter(
    (p) =>
      p.source?.source === 'modifier' &&
      p.source.modifier_id === modifier_id &&
      (expert || !p.advanced) &&
      in_play(p, schema, values),
  );
}

// The ids of the fields the form shows to type or choose in: the design's,
// the groups' (a solved effect's are no fields), the method's other ones
// and those of the options switched on.
export function fields_on_screen(schema: EffectiveSchema, values: RawValues, target: InferenceTarget, expert: boolean): Set<string> {
  const layout = form_layout(schema, values, target, expert, []);
  const ids = [
    ...layout.design,
    ...layout.parameters,
    ...layout.groups.flatMap((s) => (s.solved ? s.params.filter((p) => p.group !== s.group.id) : s.params)),
    ...(schema.active_modifiers ?? []).flatMap((id) => modifier_params(schema, id, expert, values)),
  ].map((p) => p.id);
  return new Set(ids);
}

// Where the form shows what a refusal names: its field, when one is on
// screen; else the "expressed as" choice of the group it belongs to (the
// group itself, one of its spellings or the quantity it converts to, which
// the chosen spelling does not show); else nowhere.
export type RefusalPlace = { field: string } | { choice: ParameterisationGroup } | null;

export function refusal_place(
  schema: EffectiveSchema,
  values: RawValues,
  target: InferenceTarget,
  expert: boolean,
  id: string,
): RefusalPlace {
  if (fields_on_screen(schema, values, target, expert).has(id)) return { field: id };
  const group_of = schema.params.find((p) => p.id === id)?.group;
  const group = (schema.groups ?? []).find(
    (g) => g.id === id || g.id === group_of || (g.variants ?? []).some((v) => v.params.includes(id)),
  );
  return group && (group.variants ?? []).length > 1 ? { choice: group } : null;
}

// The element id of a group's "expressed as" choice.
export function choice_id(group: ParameterisationGroup): string {
  return `variant-${group.id}`;
}

// The label of a field: the expert label in expert mode, a margin's label
// from the outcome scale's chosen variant, split into the short label on
// screen and the note that goes with the help.
export function field_label(
  param: ParamSpec,
  schema: EffectiveSchema,
  values: RawValues,
  expert: boolean,
): { full: string; short: string; note: string | null } {
  const label = margin_label(param, schema, values) ?? ((expert && param.expert_label) || param.label);
  const { head, note } = split_note(label);
  return { full: label, short: head, note };
}

// The short name a field has on the form now (a margin's the outcome
// scale's chosen variant gives it), else the input's label: what a message
// pointing at the field calls it.
export function field_name(schema: EffectiveSchema, values: RawValues, expert: boolean, id: string): string {
  const param = schema.params.find((p) => p.id === id);
  return param ? field_label(param, schema, values, expert).short : input_label(schema, id);
}
