// The status footer, shown while there is a message: one line, or two for
// a message that one line cannot hold whole (a seal's digest with the
// file's path), breaking inside a long digest or path where it must.

export function StatusFooter({ status }: { status: string }) {
  if (status === '') return null;
  return (
    <footer
      class="flex min-h-7 flex-none items-center gap-2 border-t border-line bg-shell px-4 py-1 text-[12.5px] leading-snug text-ink-soft"
      data-testid="status-line"
    >
      <span class="h-1.5 w-1.5 flex-none rounded-full bg-brand-600" aria-hidden="true" />
      <span class="selectable line-clamp-2 min-w-0 [overflow-wrap:anywhere]" role="status" title={status}>
        {status}
      </span>
    </footer>
  );
}
