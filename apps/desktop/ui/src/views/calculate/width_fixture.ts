// The precision of a one-sample variance's interval as the engine's schema
// gives it, for the tests of how a precision entered as a full width W is
// stated: asked for whole (W) by default, or by its half-width.

import type { EffectiveSchema } from '../../records/records';

export const WIDTH_PRECISION: Pick<EffectiveSchema, 'params' | 'groups'> = {
  params: [
    {
      id: 'half_width_target',
      label: 'Interval half-width, or relative error (r)',
      help: '',
      type: 'real',
      source: { source: 'kernel' },
      group: 'precision',
      variant: 'half_width',
    },
    { id: 'interval_width', label: 'Full interval width (W)', help: '', type: 'real', source: { source: 'kernel' }, group: 'precision', variant: 'width' },
  ],
  groups: [
    {
      id: 'precision',
      label: 'Interval precision',
      help: '',
      default_variant: 'width',
      canonical_variant: 'half_width',
      is_outcome_scale: false,
      variants: [
        { id: 'half_width', label: 'Interval half-width', help: '', params: ['half_width_target'], margin_label: null },
        { id: 'width', label: 'Full interval width (W)', help: '', params: ['interval_width'], margin_label: null },
      ],
    },
  ],
};
