// A method's maturity as a chip: validated methods in the success colours
// with a tick, beta in the warning colours, experimental in violet.

import { Icon } from './icons';

const tones: Record<string, string> = {
  validated: 'bg-ok-bg text-ok-ink',
  beta: 'bg-warn-bg text-warn-ink',
  experimental: 'bg-exp-bg text-exp-ink',
};

export function MaturityChip({ maturity, label }: { maturity: string; label: string }) {
  const id = maturity.toLowerCase();
  return (
    <span class={`chip ${tones[id] ?? 'bg-line-soft text-ink-soft'}`} data-maturity={id}>
      {id === 'validated' && <Icon name="tick" size={12} />}
      {label}
    </span>
  );
}
