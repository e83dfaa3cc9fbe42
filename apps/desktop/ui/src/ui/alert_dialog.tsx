// A question or a notice that holds the page until it is answered: a modal
// card over a veil, titled and described for assistive technology, that
// Escape dismisses.

import type { ComponentChildren } from 'preact';

export function AlertDialog({
  id,
  testid,
  on_escape,
  children,
}: {
  // The title's element is `${id}-title`, the description's `${id}-body`.
  id: string;
  testid: string;
  on_escape: () => void;
  children: ComponentChildren;
}) {
  return (
    <div
      class="fixed inset-0 z-50 flex animate-fade items-center justify-center bg-ink/20"
      onKeyDown={(event) => {
        if (event.key !== 'Escape') return;
        event.preventDefault();
        on_escape();
      }}
    >
      <div
        role="alertdialog"
        aria-modal="true"
        aria-labelledby={`${id}-title`}
        aria-describedby={`${id}-body`}
        class="w-[540px] max-w-[calc(100vw-32px)] animate-spring rounded-2xl bg-panel p-6 shadow-sheet"
        data-testid={testid}
      >
        {children}
      </div>
    </div>
  );
}
