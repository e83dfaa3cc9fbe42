// What the application's actions do, for the menu, the shortcuts and the
// palette alike, and the facts their offer depends on.

import type { AppStore } from '../state/app_store';
import { type ActionContext, type ActionId, MENU_ACTIONS, offered_actions } from '../state/menu_state';
import { module_rows, run_all_order } from '../views/validation/validation_modules';

// What the root holds beside the store: the palette and the report dialog.
export interface Layers {
  palette_open: boolean;
  report_open: boolean;
  open_palette(open: boolean): void;
  open_report(): void;
}

export function action_context(store: AppStore): ActionContext {
  const { view, form, calculation, validation_full, preferences } = store.state;
  return {
    view,
    method_open: form.method_id !== null && form.schema !== null,
    computing: calculation.busy,
    has_result: form.result !== null && form.schema !== null,
    validating: validation_full.running_all,
    appearance: preferences.appearance,
  };
}

export function run_action(store: AppStore, layers: Layers, id: ActionId): void {
  switch (id) {
    case 'calculate':
      return store.flow.calculate();
    case 'add-scenario':
      return store.add_scenario(store.state.project.on_screen_id);
    case 'report':
      store.navigate('calculate');
      return layers.open_report();
    case 'validate':
      store.navigate('validation');
      if (!store.state.validation_full.running_all) void store.validation.run_all(run_all_order(module_rows(store.state.catalogue)));
      return;
    case 'inspector':
      return store.toggle_inspector();
    case 'project-new':
      return store.new_project();
    case 'project-open':
      return void store.open_project_file();
    case 'project-save':
      return void store.save_current_project();
    case 'project-save-as':
      return void store.save_project_as();
    case 'appearance-light':
    case 'appearance-dark':
    case 'appearance-system':
      return store.set_preferences({ appearance: id.slice('appearance-'.length) as 'light' | 'dark' | 'system' });
    case 'go-home':
    case 'go-catalogue':
    case 'go-scenarios':
    case 'go-validation':
      return store.navigate(id.slice('go-'.length) as 'home' | 'catalogue' | 'scenarios' | 'validation');
  }
}

// The menu's items by id, made afresh for the state of the moment: the nine
// actions only while the palette offers them, no opening or saving under
// the palette, nothing under the report dialog (whose menu state enables no
// item), and only a new project (which the shell has asked about) while a
// question of the page waits.
export function menu_handler(store: AppStore, layers: Layers): (item: string) => void {
  if (layers.report_open) return () => {};
  if (store.state.opening !== null) return (item) => item === 'project-new' && store.new_project();
  const offered = new Set<string>(offered_actions(action_context(store)));
  // The window's Save and Open accelerators arrive here as menu items; under
  // the palette, whose own keys they are not, they do nothing.
  const file = (flow: () => void) => () => {
    if (!layers.palette_open) flow();
  };
  const actions: Record<string, () => void> = {
    settings: () => store.navigate('settings'),
    'project-new': () => store.new_project(),
    'project-open': file(() => void store.open_project_file()),
    'project-save': file(() => void store.save_current_project()),
    'project-save-as': file(() => void store.save_project_as()),
    search: () => layers.open_palette(true),
    'appearance-system': () => store.set_preferences({ appearance: 'system' }),
    'appearance-light': () => store.set_preferences({ appearance: 'light' }),
    'appearance-dark': () => store.set_preferences({ appearance: 'dark' }),
  };
  for (const id of MENU_ACTIONS) {
    if (!offered.has(id)) continue;
    actions[id] = () => {
      layers.open_palette(false);
      run_action(store, layers, id);
    };
  }
  return (item) => actions[item]?.();
}
