// The names of the quantities a calculation can solve for.

import type { AssumptionRow, ComputeResult, EffectiveSchema, InferenceTarget, ParamSpec, PowerWords } from '../records/records';
import { sentence_lower } from '../display/value_text';
import { type Lang, current_language } from '../i18n/language';
import { render_message, render_message_in } from '../i18n/messages';

export const TARGETS: readonly InferenceTarget[] = [
  'sample_size',
  'power',
  'detectable_effect',
  'precision',
  'assurance',
  'duration',
];

// The name of a target; a method that names its power (a dose-finding
// design's probability of correct selection) has its power called so.
export function target_label(target: InferenceTarget, words: PowerWords | null = null): string {
  switch (target) {
    case 'sample_size':
      return render_message('targets.sample_size', 'Sample size');
    case 'power':
      return words?.label ?? render_message('targets.power', 'Power');
    case 'detectable_effect':
      return render_message('targets.detectable_effect', 'Detectable effect');
    case 'precision':
      return render_message('targets.precision', 'Precision');
    case 'assurance':
      return render_message('targets.assurance', 'Assurance');
    case 'duration':
      return render_message('targets.duration', 'Duration');
  }
}

// The parameter a method declares as its own precision target, when the
// precision it sizes for is not an interval's half-width: its label names
// the quantity reached (a criteria index, a relative error).
export function own_precision(schema: EffectiveSchema): ParamSpec | null {
  return schema.params.find((p) => p.id === 'half_width_target' && p.source?.source === 'kernel') ?? null;
}

// Where a precision result's target was entered in another field than the
// half-width (a full width W, a relative error): that field's label, its row
// (the target as entered) and the engine's row of the value reached there.
// Null for a target entered as the half-width itself, and for a result that
// holds no such row (one stored by an earlier release).
export function reached_entry(
  result: ComputeResult,
  schema: EffectiveSchema,
): { label: string; target: AssumptionRow; reached: AssumptionRow } | null {
  const rows = result.assumptions ?? [];
  const reached = rows.find((r) => r.param_id === 'precision_reached' && typeof r.value === 'number');
  if (!reached) return null;
  for (const group of schema.groups ?? []) {
    const variants = group.variants ?? [];
    if (!variants.some((v) => v.params.includes('half_width_target'))) continue;
    for (const variant of variants) {
      const id = variant.params[0];
      if (!id || id === 'half_width_target') continue;
      // The entry the calculation read, as typed or by default; another
      // variant's entries are rows worked back from it.
      const target = rows.find((r) => r.param_id === id && r.role !== 'derived');
      const spec = schema.params.find((p) => p.id === id);
      if (target && spec) return { label: spec.label, target, reached };
    }
  }
  return null;
}

// Whether the parameter is the interval's half-width or an entry of a group
// that spells it (one of whose variants lists "half_width_target"): read by
// the precision target alone, and set aside by every other.
export function precision_goal(schema: EffectiveSchema, id: string): boolean {
  if (id === 'half_width_target') return true;
  return (schema.groups ?? []).some(
    (g) =>
      (g.variants ?? []).some((v) => v.params.includes('half_width_target')) &&
      (g.variants ?? []).some((v) => v.params.includes(id)),
  );
}

// The level α the result's interval was computed at: the level each test
// runs at when a family of tests shares the entered one, else the entered
// level; null when the result names none.
export function interval_alpha(result: ComputeResult): number | null {
  const rows = result.assumptions ?? [];
  for (const id of ['alpha_per_comparison', 'alpha']) {
    const value = rows.find((row) => row.param_id === id)?.value;
    if (typeof value === 'number') return value;
  }
  return null;
}

// Whether a result reports a power beside the precision it was sized for:
// that of the method's test of the effect entered, at the size found, which
// answers no target power, so that its figure says what it is.
export function power_beside_precision(result: ComputeResult): boolean {
  return result.target === 'precision' && !result.power_label && typeof result.achieved?.power === 'number';
}

export function power_beside_precision_words(lang: Lang = current_language()): string {
  return render_message_in(lang, 'results.power.of-test', "Power of the method's test to detect the effect entered, at this size");
}

// The method's own name for its power (a dose-finding design's probability
// of correct selection): the words of its schema, which its results repeat
// as their power label; null for a plain power. A result of the method on
// the sheet has the last word.
export function power_words(schema: EffectiveSchema | null, result: ComputeResult | null): PowerWords | null {
  const words = schema?.power_words ?? null;
  if (result === null || schema === null || result.method_id !== schema.method_id) return words;
  if (!result.power_label) return null;
  return { label: result.power_label, phrase: words?.phrase ?? sentence_lower(result.power_label) };
}
