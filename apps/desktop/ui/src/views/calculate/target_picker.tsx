// "Solve for": the targets the method offers as one segmented choice, the
// expert-mode switch, and the targets it does not offer with the schema's
// reasons, in a popover.

import { useEffect, useRef, useState } from 'preact/hooks';
import type { InferenceTarget, PowerWords, TargetAvailability } from '../../records/records';
import { render_message } from '../../i18n/messages';
import { target_label } from '../../state/targets';

export interface TargetPickerProps {
  targets: readonly TargetAvailability[];
  target: InferenceTarget;
  // The method's own name for its power, when it has one.
  power_words: PowerWords | null;
  expert: boolean;
  onTarget(target: InferenceTarget): void;
  onExpert(expert: boolean): void;
}

export function TargetPicker({ targets, target, power_words, expert, onTarget, onExpert }: TargetPickerProps) {
  const offered = targets.filter((t) => t.available);
  const not_offered = targets.filter((t) => !t.available);
  const [open, setOpen] = useState(false);
  const popover = useRef<HTMLDivElement>(null);
  const link = useRef<HTMLButtonElement>(null);

  useEffect(() => {
    if (!open) return;
    const on_key = (event: KeyboardEvent) => event.key === 'Escape' && setOpen(false);
    const on_press = (event: PointerEvent) => {
      const inside = popover.current?.contains(event.target as Node) || link.current?.contains(event.target as Node);
      if (!inside) setOpen(false);
    };
    document.addEventListener('keydown', on_key);
    document.addEventListener('pointerdown', on_press);
    return () => {
      document.removeEventListener('keydown', on_key);
      document.removeEventListener('pointerdown', on_press);
    };
  }, [open]);

  return (
    <div class="relative flex flex-col gap-2">
      <div class="flex items-center justify-between">
        <span class="eyebrow" id="solve-for">
          {render_message('calculate.solve-for', 'Solve for')}
        </span>
        <label class="flex items-center gap-2 text-[12.5px] text-ink-soft">
          {render_message('calculate.expert', 'Expert mode')}
          <button
            type="button"
            role="switch"
            class="switch"
            aria-checked={expert}
            data-testid="expert-mode"
            onClick={() => onExpert(!expert)}
          />
        </label>
      </div>
      {/* A method offering one target fills the row with it. */}
      <div
        role="radiogroup"
        aria-labelledby="solve-for"
        class={`seg grid ${offered.length === 1 ? 'grid-cols-1' : 'grid-cols-2'}`}
        data-testid="solve-for"
      >
        {offered.map((t) => {
          const label = target_label(t.target, power_words);
          return (
            <button
              key={t.target}
              type="button"
              role="radio"
              class="seg-item h-auto min-h-7 py-1 leading-tight"
              aria-checked={t.target === target}
              title={label}
              onClick={() => onTarget(t.target)}
            >
              {label}
            </button>
          );
        })}
      </div>
      {not_offered.length > 0 && (
        <button
          ref={link}
          type="button"
          class="self-end text-[12px] text-brand-700 hover:underline"
          aria-expanded={open}
          onClick={() => setOpen(!open)}
        >
          {render_message('not-offered.link', 'Not offered here')}
        </button>
      )}
      {open && (
        <div
          ref={popover}
          class="absolute left-0 right-0 top-full z-30 mt-1 flex animate-spring flex-col gap-2 rounded-xl border border-line bg-raised p-3 text-[12.5px] shadow-popover"
          data-testid="not-offered"
        >
          {not_offered.map((t) => (
            <p key={t.target}>
              <span class="font-semibold">
                {render_message('not-offered.target', '{target}:', { target: target_label(t.target, power_words) })}
              </span>{' '}
              {t.reason}
            </p>
          ))}
        </div>
      )}
    </div>
  );
}
