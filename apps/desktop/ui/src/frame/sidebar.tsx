// The sidebar: the project block, the sections with their counts, the
// project's scenarios and the footer with the engine's version.

import { shortened } from '../display/titles';
import { render_message } from '../i18n/messages';
import { format_count } from '../i18n/numbers';
import type { AppStore } from '../state/app_store';
import { scenario_summaries } from '../state/project_model';
import { Icon } from '../ui/icons';
import { is_mac, shortcut_text } from '../ui/shortcuts';
import { SECTIONS, SETTINGS_SECTION, type Section } from '../views/sections';
import { ProjectBlock } from './project_block';

// The most of a scenario's name the list of the project's scenarios writes,
// beyond what its width shows: hundreds of names laid out whole to be cut
// at the edge held the page for a second at each change of view.
const LISTED_NAME = 64;

export function Sidebar({ store, onSearch }: { store: AppStore; onSearch(): void }) {
  const state = store.state;
  const scenarios = scenario_summaries(store.scenarios(), state.project.on_screen_id);
  const counts: Partial<Record<string, number>> = {
    catalogue: state.catalogue.length,
    scenarios: scenarios.length,
    validation: state.catalogue.reduce((sum, m) => sum + m.fixture_count, 0),
  };
  return (
    <aside class="flex w-[248px] flex-none flex-col border-r border-sidebar-line bg-sidebar" data-testid="sidebar">
      <div class={is_mac() ? 'h-[38px] flex-none' : 'h-1 flex-none'} data-window-drag />
      <ProjectBlock store={store} />
      <button
        type="button"
        class="mx-2 mt-3 flex h-8 items-center gap-1.5 whitespace-nowrap rounded-lg border border-sidebar-line bg-raised px-2 text-[12.5px] text-muted hover:text-ink"
        data-testid="sidebar-search"
        onClick={onSearch}
      >
        <Icon name="search" size={15} class="flex-none" />
        <span class="min-w-0 flex-1 text-left">{render_message('sidebar.search', 'Search or jump to…')}</span>
        <span class="kbd">{shortcut_text({ key: 'K' })}</span>
      </button>
      <nav aria-label={render_message('nav.sections', 'Sections')} class="mt-3 flex flex-col gap-0.5 px-2">
        {SECTIONS.map((section) => (
          <NavItem
            key={section.view}
            section={section}
            current={state.view === section.view}
            count={counts[section.view] ?? 0}
            onChoose={() => store.navigate(section.view)}
          />
        ))}
      </nav>
      {scenarios.length > 0 && (
        <section class="mt-5 min-h-0 flex-1 overflow-auto px-2" data-testid="project-scenarios">
          <h2 class="eyebrow px-2 pb-1">{render_message('sidebar.in-this-project', 'In this project')}</h2>
          {scenarios.map((s) => {
            const active = s.on_screen && state.view === 'calculate';
            const listed = shortened(s.name, LISTED_NAME);
            return (
              <button
                key={s.id}
                type="button"
                class={`flex w-full items-center gap-2 rounded-lg px-2 py-1.5 text-left text-[13px] ${active ? 'bg-raised font-semibold shadow-card' : 'hover:bg-surface-2'}`}
                aria-current={active ? 'true' : undefined}
                onClick={() => store.switch_scenario(s.id)}
              >
                <span class="h-2.5 w-2.5 flex-none rounded-[3px]" style={{ background: s.colour }} aria-hidden="true" />
                <span class="min-w-0 flex-1 truncate" title={listed === s.name ? undefined : s.name}>
                  {listed}
                </span>
                {s.answer !== null && <span class="font-mono text-[12px] text-muted">{s.answer}</span>}
              </button>
            );
          })}
        </section>
      )}
      <footer class="mt-auto flex items-center gap-2 border-t border-sidebar-line px-3 py-2 text-[12px] text-muted">
        <span
          class="flex items-center gap-1"
          title={render_message(
            'topbar.offline.title',
            'Ulvarn makes no network calls: nothing is uploaded, and there is no telemetry.',
          )}
        >
          <Icon name="padlock" size={14} />
          {render_message('sidebar.offline', 'Offline')}
        </span>
        <span class="font-mono" data-testid="engine-version">
          {render_message('topbar.engine', 'engine {version}', { version: state.engine_version ?? '…' })}
        </span>
        <button
          type="button"
          class={`ml-auto rounded-md p-1 ${state.view === 'settings' ? 'text-brand-600' : 'text-ink-soft hover:bg-surface-2'}`}
          aria-label={SETTINGS_SECTION.label()}
          aria-current={state.view === 'settings' ? 'page' : undefined}
          title={SETTINGS_SECTION.hint()}
          onClick={() => store.navigate('settings')}
        >
          <Icon name="gear" size={16} />
        </button>
      </footer>
    </aside>
  );
}

function NavItem({
  section,
  current,
  count,
  onChoose,
}: {
  section: Section;
  current: boolean;
  count: number;
  onChoose: () => void;
}) {
  return (
    <button
      type="button"
      class={`flex h-8 items-center gap-2.5 rounded-lg px-2 text-[13px] ${current ? 'bg-raised font-semibold text-ink shadow-card' : 'text-ink-soft hover:bg-surface-2'}`}
      title={section.hint()}
      aria-current={current ? 'page' : undefined}
      data-section={section.view}
      onClick={onChoose}
    >
      <Icon name={section.icon} />
      <span class="flex-1 text-left">{section.label()}</span>
      {count > 0 ? (
        <span class="font-mono text-[11.5px] text-muted">{format_count(count)}</span>
      ) : (
        <span class="kbd">{shortcut_text({ key: section.key })}</span>
      )}
    </button>
  );
}
