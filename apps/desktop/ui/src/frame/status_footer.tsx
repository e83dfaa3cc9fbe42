// The one-line status footer, shown while there is a message.

export function StatusFooter({ status }: { status: string }) {
  if (status === '') return null;
  return (
    <footer
      class="flex h-7 flex-none items-center gap-2 border-t border-line bg-shell px-4 text-[12.5px] text-ink-soft"
      data-testid="status-line"
    >
      <span class="h-1.5 w-1.5 flex-none rounded-full bg-brand-600" aria-hidden="true" />
      <span class="selectable truncate" role="status" title={status}>
        {status}
      </span>
    </footer>
  );
}
