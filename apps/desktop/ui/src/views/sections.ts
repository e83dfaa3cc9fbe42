// The sections the sidebar moves between, with their labels, hints, icons
// and shortcut keys.

import { render_message } from '../i18n/messages';
import type { IconName } from '../ui/icons';
import type { ViewId } from '../state/app_state';

export interface Section {
  view: ViewId;
  icon: IconName;
  key: string;
  label(): string;
  hint(): string;
}

export const SECTIONS: readonly Section[] = [
  {
    view: 'home',
    icon: 'compass',
    key: '1',
    label: () => render_message('nav.home.label', 'Start'),
    hint: () => render_message('nav.home.hint', 'The Design Navigator: which method fits your study'),
  },
  {
    view: 'catalogue',
    icon: 'grid',
    key: '2',
    label: () => render_message('nav.catalogue.label', 'Catalogue'),
    hint: () => render_message('nav.catalogue.hint', 'Every method, by module'),
  },
  {
    view: 'scenarios',
    icon: 'layers',
    key: '3',
    label: () => render_message('nav.scenarios.label', 'Scenarios'),
    hint: () => render_message('nav.scenarios.hint', "The project's scenarios side by side"),
  },
  {
    view: 'validation',
    icon: 'shield',
    key: '4',
    label: () => render_message('nav.validation.label', 'Validation'),
    hint: () => render_message('nav.validation.hint', 'Run every published example on this machine'),
  },
];

export const SETTINGS_SECTION: Section = {
  view: 'settings',
  icon: 'gear',
  key: ',',
  label: () => render_message('nav.settings.label', 'Settings'),
  hint: () => render_message('nav.settings.hint', 'Language, appearance, expert mode and this installation'),
};

// The title of a view in the top bar; the calculation view without an open
// method is under the catalogue.
export function view_title(view: ViewId): string {
  if (view === 'settings') return SETTINGS_SECTION.label();
  const section = SECTIONS.find((s) => s.view === view) ?? SECTIONS[1];
  return section.label();
}
