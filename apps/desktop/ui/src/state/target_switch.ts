// Switching what the calculation solves for. Going from the sample size to
// the power carries the solved size into the size input, so that the power
// is computed for the design just found; going back puts the old value
// back, but only where the user has not changed the carried one since.

import type { ComputeRequest, ComputeResult, EffectiveSchema, InferenceTarget, ParamValue, RawValues } from '../records/records';

export interface TargetMemory {
  from: InferenceTarget;
  // What the carried values replaced (null where there was none), and what
  // was carried in.
  previous: Record<string, ParamValue | null>;
  applied: Record<string, ParamValue>;
}

export interface TargetSwitchState {
  target: InferenceTarget;
  values: RawValues;
  memory: TargetMemory | null;
  method_id: string | null;
  schema: EffectiveSchema | null;
  result: ComputeResult | null;
  shown_request: ComputeRequest | null;
  refused: boolean;
}

// The values the result solved for, as form values of the schema's numeric
// parameters: the analysed size of each axis and, unless the effect was
// solved, the solved assumption rows.
export function solved_values(result: ComputeResult, schema: EffectiveSchema): Record<string, ParamValue> {
  const solved: Array<[string, number]> = [];
  for (const component of result.size?.components ?? []) {
    if (component.stage === 'analysed') {
      solved.push([component.axis_id, component.whole ? component.value : component.exact]);
    }
  }
  if (result.target !== 'detectable_effect') {
    for (const row of result.assumptions ?? []) {
      if (row.role === 'solved' && row.value !== null) solved.push([row.param_id, row.value]);
    }
  }
  const out: Record<string, ParamValue> = {};
  for (const [id, value] of solved) {
    const param = schema.params.find((p) => p.id === id);
    if (!param || !Number.isFinite(value)) continue;
    if (param.type === 'integer') out[id] = { kind: 'integer', value: Math.round(value) };
    else if (param.type === 'real') out[id] = { kind: 'real', value };
  }
  return out;
}

const same = (a: ParamValue | null | undefined, b: ParamValue | null | undefined) =>
  JSON.stringify(a ?? null) === JSON.stringify(b ?? null);

export function switched_target(
  state: TargetSwitchState,
  to: InferenceTarget,
): { target: InferenceTarget; values: RawValues; memory: TargetMemory | null } {
  const { target, values, memory } = state;
  if (to === target) return { target, values, memory };
  if (memory && to === memory.from) {
    const entered = { ...values.values };
    for (const [id, applied] of Object.entries(memory.applied)) {
      if (!same(entered[id], applied)) continue;
      const previous = memory.previous[id];
      if (previous) entered[id] = previous;
      else delete entered[id];
    }
    return { target: to, values: { ...values, values: entered }, memory: null };
  }
  const { result, schema, shown_request } = state;
  const carries =
    !memory &&
    result !== null &&
    schema !== null &&
    !state.refused &&
    result.target === target &&
    shown_request !== null &&
    shown_request.method_id === state.method_id;
  if (!carries) return { target: to, values, memory };
  const entered = { ...values.values };
  const previous: Record<string, ParamValue | null> = {};
  const applied: Record<string, ParamValue> = {};
  for (const [id, value] of Object.entries(solved_values(result, schema))) {
    if (same(entered[id], value)) continue;
    previous[id] = entered[id] ?? null;
    applied[id] = value;
    entered[id] = value;
  }
  if (Object.keys(applied).length === 0) return { target: to, values, memory: null };
  return { target: to, values: { ...values, values: entered }, memory: { from: result.target, previous, applied } };
}
