// The question at start-up when unsaved work of an earlier run was kept:
// recover it or discard the copy.

import { useLayoutEffect, useRef } from 'preact/hooks';
import type { RecoveryInfo } from '../records/records';
import { render_message, render_message_with_elements } from '../i18n/messages';
import type { AppStore } from '../state/app_store';
import { shown_line } from '../state/project_model';

function body(info: RecoveryInfo) {
  const elements = {
    name: <strong class="font-semibold">{shown_line(info.name)}</strong>,
    path: <code class="font-mono text-[12.5px]">{info.path}</code>,
  };
  const args = { scenarios: info.scenarios, when: info.saved_at };
  const one = info.scenarios === 1;
  if (info.path !== null) {
    return one
      ? render_message_with_elements(
          'recovery.body.one.path',
          'Ulvarn closed before {name} was saved. Its unsaved state, with {scenarios} scenario, was kept at {when} (from {path}).',
          elements,
          args,
        )
      : render_message_with_elements(
          'recovery.body.many.path',
          'Ulvarn closed before {name} was saved. Its unsaved state, with {scenarios} scenarios, was kept at {when} (from {path}).',
          elements,
          args,
        );
  }
  return one
    ? render_message_with_elements(
        'recovery.body.one',
        'Ulvarn closed before {name} was saved. Its unsaved state, with {scenarios} scenario, was kept at {when}.',
        elements,
        args,
      )
    : render_message_with_elements(
        'recovery.body.many',
        'Ulvarn closed before {name} was saved. Its unsaved state, with {scenarios} scenarios, was kept at {when}.',
        elements,
        args,
      );
}

export function RecoveryPrompt({ store, info }: { store: AppStore; info: RecoveryInfo }) {
  const recover = useRef<HTMLButtonElement>(null);
  useLayoutEffect(() => recover.current?.focus(), []);
  return (
    <div class="fixed inset-0 z-50 flex animate-fade items-center justify-center bg-ink/20">
      <div
        role="alertdialog"
        aria-modal="true"
        aria-labelledby="recovery-title"
        class="w-[440px] animate-spring rounded-2xl bg-panel p-6 shadow-sheet"
        data-testid="recovery-prompt"
      >
        <h2 id="recovery-title" class="text-[16px] font-semibold">
          {render_message('recovery.title', 'Recover unsaved work?')}
        </h2>
        <p class="mt-2 text-[13.5px] leading-relaxed text-ink-soft">{body(info)}</p>
        <p class="mt-2 text-[13px] text-muted">
          {render_message(
            'recovery.explained',
            'Recovering opens it as it was, unsaved; save it to keep it. Discarding removes the copy.',
          )}
        </p>
        <div class="mt-5 flex justify-end gap-2">
          <button type="button" class="btn" onClick={() => store.dismiss_recovery()}>
            {render_message('recovery.discard', 'Discard')}
          </button>
          <button ref={recover} type="button" class="btn-primary" onClick={() => void store.recover_project()}>
            {render_message('recovery.recover', 'Recover')}
          </button>
        </div>
      </div>
    </div>
  );
}
