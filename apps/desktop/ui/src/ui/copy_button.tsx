// A button that copies a text and says for a while (1800 ms unless told)
// whether it could.

import type { ComponentChildren } from 'preact';
import { useEffect, useState } from 'preact/hooks';
import { render_message } from '../i18n/messages';
import { copy_to_clipboard } from './clipboard';

export const COPY_FEEDBACK_MS = 1800;

export function CopyButton({
  text,
  class: className = 'btn',
  title,
  feedback_ms = COPY_FEEDBACK_MS,
  children,
}: {
  text: () => string;
  class?: string;
  title?: string;
  feedback_ms?: number;
  children: ComponentChildren;
}) {
  const [outcome, setOutcome] = useState<'copied' | 'failed' | null>(null);
  useEffect(() => {
    if (outcome === null) return;
    const timer = setTimeout(() => setOutcome(null), feedback_ms);
    return () => clearTimeout(timer);
  }, [outcome]);
  const copy = () =>
    copy_to_clipboard(text()).then(
      () => setOutcome('copied'),
      () => setOutcome('failed'),
    );
  return (
    <button type="button" class={className} title={title} onClick={copy}>
      {outcome === 'copied'
        ? render_message('results.copied', 'Copied')
        : outcome === 'failed'
          ? render_message('results.copy-failed', 'Could not copy')
          : children}
    </button>
  );
}
