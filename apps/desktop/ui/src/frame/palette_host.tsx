// The command palette over the application: its scenarios, actions and
// operations taken from the store.

import type { AppStore } from '../state/app_store';
import { offered_actions } from '../state/menu_state';
import { answer_component, has_method } from '../state/project_model';
import { CommandPalette } from '../views/palette/command_palette';
import { palette_actions } from '../views/palette/palette_actions';
import type { PaletteScenario } from '../views/palette/palette_rows';
import { type Layers, action_context, run_action } from './app_actions';

function palette_scenarios(store: AppStore): PaletteScenario[] {
  const { catalogue, project } = store.state;
  return store
    .scenarios()
    .filter(has_method)
    .map((s, k) => {
      const shown = answer_component(s.result);
      return {
        id: s.id,
        name: s.name,
        colour: `var(--color-scenario-${(k % 7) + 1})`,
        method: catalogue.find((m) => m.id === s.request.method_id)?.title ?? s.request.method_id,
        method_id: s.request.method_id,
        answer: shown,
        on_screen: s.id === project.on_screen_id,
        primary: s.is_primary,
      };
    });
}

export function PaletteHost({ store, layers }: { store: AppStore; layers: Layers }) {
  const { catalogue } = store.state;
  const inspector_shown = store.state.view === 'calculate' && store.inspector_placement() !== 'away';
  const examples = catalogue.reduce((sum, m) => sum + m.fixture_count, 0);
  const close = () => layers.open_palette(false);
  return (
    <CommandPalette
      api={store.api}
      catalogue={catalogue}
      scenarios={palette_scenarios(store)}
      actions={palette_actions(offered_actions(action_context(store)), inspector_shown, examples)}
      unsaved={store.unsaved()}
      close={close}
      open_method={(id, as_new) => (as_new ? store.open_method_as_new_scenario(id) : store.open_method(id))}
      open_scenario={(id) => store.switch_scenario(id)}
      search_catalogue={(query) => {
        store.navigate('catalogue');
        store.set_catalogue_search(query);
        // The catalogue's field, once it is drawn.
        setTimeout(() => {
          const field = document.querySelector<HTMLInputElement>('[data-testid="top-bar"] input[type="search"]');
          field?.focus();
          field?.select();
        });
      }}
      show_navigator={() => store.navigate('home')}
      run={(action) => run_action(store, layers, action.id)}
      go={(view) => store.navigate(view)}
    />
  );
}
