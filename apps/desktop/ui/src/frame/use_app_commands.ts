// The root's side of the menu and the shortcuts: the palette and the report
// dialog it holds open, the menu channel heard once, the menu state sent
// after a render whenever its text changed, and the window's shortcuts.

import { useEffect, useRef, useState } from 'preact/hooks';
import type { AppStore } from '../state/app_store';
import { menu_state } from '../state/menu_state';
import { type Layers, action_context, menu_handler, run_action } from './app_actions';
import { ReportOperations } from './report_operations';
import { shortcut_command } from './shortcut_keys';

export interface AppCommands {
  layers: Layers;
  report: ReportOperations;
  close_report(): void;
}

export function use_app_commands(store: AppStore): AppCommands {
  const [palette_open, setPaletteOpen] = useState(false);
  const [report_open, setReportOpen] = useState(false);
  const [report] = useState(() => new ReportOperations(store));
  const layers: Layers = {
    palette_open,
    report_open,
    open_palette: setPaletteOpen,
    open_report: () => setReportOpen(true),
  };
  const state = store.state;

  // The palette closes whenever the view changes.
  useEffect(() => setPaletteOpen(false), [state.view]);

  const handler = useRef<(item: string) => void>(() => {});
  handler.current = menu_handler(store, layers);
  useEffect(() => {
    store.api.onMenu((item) => handler.current(item)).catch(() => {});
  }, []);

  const sent = useRef<string | null>(null);
  useEffect(() => {
    const menu = menu_state({
      ...action_context(store),
      report_open,
      palette_open,
      inspector_shown: state.view === 'calculate' && store.inspector_placement() !== 'away',
    });
    const text = JSON.stringify(menu);
    if (text === sent.current) return;
    sent.current = text;
    store.api.menuState(menu).catch(() => {});
  });

  const keys = useRef<(event: KeyboardEvent) => void>(() => {});
  keys.current = (event) => {
    const command = shortcut_command(event, {
      ...action_context(store),
      palette_open,
      report_open,
      asking: store.state.opening !== null || store.state.unopened !== null || store.state.unsealed !== null,
    });
    if (command === null) return;
    event.preventDefault();
    if (command === 'palette') setPaletteOpen((open) => !open);
    else run_action(store, layers, command);
  };
  useEffect(() => {
    const listener = (event: KeyboardEvent) => keys.current(event);
    window.addEventListener('keydown', listener);
    return () => window.removeEventListener('keydown', listener);
  }, []);

  return { layers, report, close_report: () => setReportOpen(false) };
}
