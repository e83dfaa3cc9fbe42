// The names of the quantities a calculation can solve for.

import type { ComputeResult, EffectiveSchema, InferenceTarget, PowerWords } from '../records/records';
import { sentence_lower } from '../display/value_text';
import { render_message } from '../i18n/messages';

export const TARGETS: readonly InferenceTarget[] = [
  'sample_size',
  'power',
  'detectable_effect',
  'precision',
  'assurance',
  'duration',
];

export function target_label(target: InferenceTarget): string {
  switch (target) {
    case 'sample_size':
      return render_message('targets.sample_size', 'Sample size');
    case 'power':
      return render_message('targets.power', 'Power');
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
