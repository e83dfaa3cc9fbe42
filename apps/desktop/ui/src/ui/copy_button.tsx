// A button that copies a text and says for 1800 ms whether it could.

import type { ComponentChildren } from 'preact';
import { useEffect, useState } from 'preact/hooks';
import { render_message } from '../i18n/messages';
import { copy_to_clipboard } from './clipboard';

export const COPY_FEEDBACK_MS = 1800;

export function CopyButton({
  text,
  class: className = 'btn',
  title,
  children,
}: {
  text: () => string;
  class?: string;
  title?: string;
  children: ComponentChildren;
}) {
  const [outcome, setOutcome] = useState<'copied' | 'failed' | null>(null);
  useEffect(() => {
    if (outcome === null) return;
    const timer = setTimeout(() => setOutcome(null), COPY_FEEDBACK_MS);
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
