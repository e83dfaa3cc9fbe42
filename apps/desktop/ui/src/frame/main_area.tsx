// The view's area: it scrolls by itself and returns to its top whenever the
// view, the calculation tab, the method or the scenario on screen changes.

import type { ComponentChildren } from 'preact';
import { useEffect, useRef } from 'preact/hooks';
import { render_message } from '../i18n/messages';
import type { AppStore } from '../state/app_store';

export function MainArea({ store, children }: { store: AppStore; children?: ComponentChildren }) {
  const state = store.state;
  const area = useRef<HTMLElement>(null);
  useEffect(() => {
    area.current?.scrollTo({ top: 0 });
  }, [state.view, state.tab, state.form.method_id, state.project.on_screen_id]);
  const opening = state.view === 'calculate' && state.form.method_id !== null && state.form.schema === null;
  return (
    <main ref={area} class="min-h-0 flex-1 overflow-auto bg-panel" data-testid="main-area" data-view={state.view}>
      {opening ? <Opening store={store} /> : children}
    </main>
  );
}

function Opening({ store }: { store: AppStore }) {
  const { catalogue, form } = store.state;
  const title = catalogue.find((m) => m.id === form.method_id)?.title;
  return (
    <div class="flex h-full items-center justify-center gap-3 text-muted" role="status">
      <span class="h-4 w-4 animate-spin rounded-full border-2 border-brand-100 border-t-brand-600" />
      {render_message('calculate.opening', 'Opening {method}…', {
        method: title ?? render_message('calculate.opening.the-method', 'the method'),
      })}
    </div>
  );
}
