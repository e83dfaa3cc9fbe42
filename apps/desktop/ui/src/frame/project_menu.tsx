// The project menu: new, open, save and save as. With unsaved changes "New
// project" first asks, inside the menu, whether to discard them. Arrow keys
// move round the items, Home and End go to the ends, Tab and Escape close
// it, and so does a press outside.

import { useEffect, useLayoutEffect, useRef, useState } from 'preact/hooks';
import { render_message } from '../i18n/messages';
import type { AppStore } from '../state/app_store';
import { Icon } from '../ui/icons';
import { shortcut_text } from '../ui/shortcuts';

type MenuMode = 'closed' | 'open' | 'asking';

export function ProjectMenu({ store, unsaved }: { store: AppStore; unsaved: boolean }) {
  const [mode, setMode] = useState<MenuMode>('closed');
  const button = useRef<HTMLButtonElement>(null);
  const popover = useRef<HTMLDivElement>(null);

  const items = () => Array.from(popover.current?.querySelectorAll<HTMLElement>('[role="menuitem"]') ?? []);

  // Opening focuses the first item, asking its answer "Keep editing", before
  // the next key can arrive.
  useLayoutEffect(() => {
    if (mode === 'open') items()[0]?.focus();
    if (mode === 'asking') popover.current?.querySelector<HTMLElement>('[data-autofocus]')?.focus();
  }, [mode]);

  useEffect(() => {
    if (mode === 'closed') return;
    const outside = (event: PointerEvent) => {
      const target = event.target as Node;
      if (!popover.current?.contains(target) && !button.current?.contains(target)) setMode('closed');
    };
    document.addEventListener('pointerdown', outside);
    return () => document.removeEventListener('pointerdown', outside);
  }, [mode]);

  const close = (refocus: boolean) => {
    setMode('closed');
    if (refocus) button.current?.focus();
  };
  const choose = (flow: () => void) => {
    close(true);
    flow();
  };

  const on_menu_key = (event: KeyboardEvent) => {
    if (event.key === 'Escape') {
      event.preventDefault();
      close(popover.current?.contains(document.activeElement) ?? false);
      return;
    }
    if (event.key === 'Tab') {
      event.preventDefault();
      close(true);
      return;
    }
    if (mode !== 'open') return;
    const list = items();
    const at = list.indexOf(document.activeElement as HTMLElement);
    const go = (index: number) => {
      event.preventDefault();
      list[(index + list.length) % list.length]?.focus();
    };
    if (event.key === 'ArrowDown') go(at < 0 ? 0 : at + 1);
    else if (event.key === 'ArrowUp') go(at < 0 ? list.length - 1 : at - 1);
    else if (event.key === 'Home') go(0);
    else if (event.key === 'End') go(list.length - 1);
  };

  const on_button_key = (event: KeyboardEvent) => {
    if (mode === 'closed' && (event.key === 'ArrowDown' || event.key === 'ArrowUp')) {
      event.preventDefault();
      setMode('open');
    }
  };

  const path = store.state.project.path;
  return (
    <>
      <button
        ref={button}
        type="button"
        class="mt-1 rounded-md p-1 text-ink-soft hover:bg-surface-2"
        aria-label={render_message('topbar.project.menu-button', 'Project menu')}
        aria-haspopup="menu"
        aria-expanded={mode !== 'closed'}
        data-testid="project-menu"
        onClick={() => setMode(mode === 'closed' ? 'open' : 'closed')}
        onKeyDown={on_button_key}
      >
        <Icon name="double-chevron" size={16} />
      </button>
      {mode !== 'closed' && (
        <div
          ref={popover}
          class="absolute left-3 right-3 top-full z-30 mt-1 animate-spring rounded-xl border border-line bg-raised p-1 shadow-popover"
          onKeyDown={on_menu_key}
        >
          {mode === 'open' ? (
            <div role="menu" aria-label={render_message('topbar.project.menu', 'Project')}>
              <MenuItem
                label={render_message('topbar.project.new', 'New project')}
                onChoose={() => (unsaved ? setMode('asking') : choose(() => store.new_project()))}
              />
              <MenuItem
                label={render_message('topbar.project.open', 'Open…')}
                shortcut={shortcut_text({ key: 'O' })}
                onChoose={() => choose(() => void store.open_project_file())}
              />
              <div role="separator" class="my-1 h-px bg-line" />
              <MenuItem
                label={render_message('topbar.project.save', 'Save')}
                note={path ?? render_message('topbar.project.save-note', 'asks where, the first time')}
                shortcut={shortcut_text({ key: 'S' })}
                onChoose={() => choose(() => void store.save_current_project())}
              />
              <MenuItem
                label={render_message('topbar.project.save-as', 'Save as…')}
                shortcut={shortcut_text({ key: 'S', shift: true })}
                onChoose={() => choose(() => void store.save_project_as())}
              />
            </div>
          ) : (
            <div role="alertdialog" aria-labelledby="discard-question" class="p-2">
              <p id="discard-question" class="text-[13px] font-semibold">
                {render_message('topbar.project.discard.question', 'Discard unsaved changes?')}
              </p>
              <p class="mt-1 text-[12.5px] text-ink-soft">
                {render_message(
                  'topbar.project.discard.detail',
                  "A new project starts empty; this one's changes are not in any file.",
                )}
              </p>
              <div class="mt-3 flex justify-end gap-2">
                <button type="button" class="btn" data-autofocus onClick={() => setMode('open')}>
                  {render_message('topbar.project.discard.keep', 'Keep editing')}
                </button>
                <button type="button" class="btn-primary" onClick={() => choose(() => store.new_project())}>
                  {render_message('topbar.project.discard.confirm', 'Discard')}
                </button>
              </div>
            </div>
          )}
        </div>
      )}
    </>
  );
}

function MenuItem({
  label,
  note,
  shortcut,
  onChoose,
}: {
  label: string;
  note?: string;
  shortcut?: string;
  onChoose: () => void;
}) {
  return (
    <button
      type="button"
      role="menuitem"
      tabIndex={-1}
      class="flex w-full items-center gap-3 rounded-lg px-2.5 py-1.5 text-left text-[13px] hover:bg-surface-2 focus:bg-brand-50 focus:outline-none"
      onClick={onChoose}
    >
      <span class="min-w-0 flex-1">
        <span class="block">{label}</span>
        {note && <span class="block truncate font-mono text-[11px] text-muted">{note}</span>}
      </span>
      {shortcut && <span class="kbd">{shortcut}</span>}
    </button>
  );
}
