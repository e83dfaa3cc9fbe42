// A number that rolls when it changes: the new value comes in from below
// while the old one, drawn once more on top and hidden from assistive
// technology, leaves upwards over what lies above it, which it leaves to
// the pointer. The first value does not move; with reduced motion the value
// is replaced at once.

import { useEffect, useRef, useState } from 'preact/hooks';
import { prefers_reduced_motion } from './motion';

export function RollingNumber({ value, class: className = '' }: { value: string; class?: string }) {
  const previous = useRef<string | null>(null);
  const [leaving, setLeaving] = useState<{ text: string; key: number } | null>(null);
  const [entering, setEntering] = useState(0);
  useEffect(() => {
    const before = previous.current;
    previous.current = value;
    if (before === null || before === value) return;
    setEntering((n) => n + 1);
    setLeaving(prefers_reduced_motion() ? null : { text: before, key: Date.now() });
  }, [value]);
  return (
    <span class={`relative inline-block ${className}`}>
      <span key={entering} class={entering > 0 ? 'inline-block animate-roll-in' : 'inline-block'}>
        {value}
      </span>
      {leaving && (
        <span
          key={leaving.key}
          aria-hidden="true"
          class="pointer-events-none absolute inset-0 inline-block animate-roll-out"
          onAnimationEnd={() => setLeaving(null)}
        >
          {leaving.text}
        </span>
      )}
    </span>
  );
}
