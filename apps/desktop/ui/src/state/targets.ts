// The names of the quantities a calculation can solve for.

import type { InferenceTarget } from '../records/records';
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
