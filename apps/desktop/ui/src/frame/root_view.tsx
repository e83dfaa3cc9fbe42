// The one root component: the frame (sidebar, top bar, view, status
// footer) and the modal layers over it, drawn from the application state.

import { useEffect, useLayoutEffect, useRef } from 'preact/hooks';
import { set_current_language } from '../i18n/language';
import type { Preferences } from '../state/preferences';
import { apply_theme, follow_system_scheme } from '../state/theme';
import { CalculateView } from '../views/calculate/calculate_view';
import { CatalogueView } from '../views/catalogue/catalogue_view';
import { HomeView } from '../views/home/home_view';
import { ScenariosView } from '../views/scenarios/scenarios_view';
import { SettingsView } from '../views/settings_view';
import { ReportDialog } from '../views/report/report_dialog';
import { ValidationView } from '../views/validation/validation_view';
import { MainArea } from './main_area';
import { OpeningQuestion } from './opening_question';
import { RenamingQuestion } from './renaming_question';
import { PaletteHost } from './palette_host';
import { RecoveryPrompt } from './recovery_prompt';
import { Sidebar } from './sidebar';
import { StatusFooter } from './status_footer';
import { TopBar } from './top_bar';
import { UnopenedDialog } from './unopened_dialog';
import { UnsealedDialog } from './unsealed_dialog';
import { use_app_commands } from './use_app_commands';
import { use_store } from './use_store';

export function RootView({ preferences }: { preferences: Preferences }) {
  const store = use_store(preferences);
  const state = store.state;
  set_current_language(state.language);
  const commands = use_app_commands(store);
  const report_shown = commands.layers.report_open && state.form.result !== null && state.form.schema !== null;

  const appearance = state.preferences.appearance;
  const first = useRef(true);
  useLayoutEffect(() => {
    // The stored appearance was applied before the first render.
    if (!first.current) apply_theme(appearance);
    first.current = false;
    return follow_system_scheme(appearance);
  }, [appearance]);

  useEffect(() => {
    document.documentElement.lang = state.language;
  }, [state.language]);

  return (
    <>
      {/* A modal layer leaves the frame under it out of reach. */}
      <div
        class="flex h-full"
        inert={
          state.recovery !== null ||
          report_shown ||
          state.opening !== null ||
          state.unopened !== null ||
          state.unsealed !== null ||
          state.renaming !== null
        }
      >
        <Sidebar store={store} onSearch={() => commands.layers.open_palette(true)} />
        <div class="flex min-w-0 flex-1 flex-col">
          <TopBar store={store} onReport={commands.layers.open_report} onSearch={() => commands.layers.open_palette(true)} />
          <MainArea store={store}>
            {state.view === 'settings' && <SettingsView store={store} />}
            {state.view === 'calculate' && <CalculateView store={store} />}
            {state.view === 'validation' && <ValidationView store={store} />}
            {state.view === 'catalogue' && <CatalogueView store={store} />}
            {state.view === 'home' && <HomeView store={store} />}
            {state.view === 'scenarios' && <ScenariosView store={store} />}
          </MainArea>
          <StatusFooter status={state.status} />
        </div>
      </div>
      {state.recovery && <RecoveryPrompt store={store} info={state.recovery} />}
      {report_shown && (
        <ReportDialog
          language={state.language}
          subject={commands.report.subject()}
          has_curve={state.calculation.curve !== null}
          grid_cells={commands.report.grid_cells()}
          narrative_edited={state.narrative !== null}
          preview={(choice) => commands.report.preview(choice)}
          generate={(choice) => {
            commands.close_report();
            void commands.report.generate(choice);
          }}
          close={commands.close_report}
        />
      )}
      {commands.layers.palette_open && <PaletteHost store={store} layers={commands.layers} />}
      {state.opening && <OpeningQuestion store={store} opening={state.opening} />}
      {state.unopened && <UnopenedDialog store={store} unopened={state.unopened} />}
      {state.unsealed && <UnsealedDialog store={store} unsealed={state.unsealed} />}
      {state.renaming && <RenamingQuestion store={store} renamed={state.renaming} />}
    </>
  );
}
