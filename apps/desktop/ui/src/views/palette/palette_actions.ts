// The palette's texts, keys and icons of the actions offered now.

import { render_message } from '../../i18n/messages';
import { format_count } from '../../i18n/numbers';
import type { ActionId } from '../../state/menu_state';
import type { PaletteAction } from './palette_rows';

function appearance_choice(id: ActionId): string {
  switch (id) {
    case 'appearance-light':
      return render_message('settings.appearance.light', 'Light');
    case 'appearance-dark':
      return render_message('settings.appearance.dark', 'Dark');
    default:
      return render_message('settings.appearance.system', 'Same as the system');
  }
}

function describe(id: ActionId, inspector_shown: boolean, examples: number): Omit<PaletteAction, 'id'> | null {
  const action = (label: string, detail: string, keys: string | null, icon: PaletteAction['icon'], suggested = false) => ({
    label,
    detail,
    keys,
    icon,
    suggested,
  });
  switch (id) {
    case 'calculate':
      return action(
        render_message('calculate.go', 'Calculate'),
        render_message('palette.action.calculate', 'The scenario on screen, again'),
        '↵',
        'recalculate',
        true,
      );
    case 'add-scenario':
      return action(
        render_message('calculate.add-scenario', 'Add scenario'),
        render_message('calculate.add-scenario.title', 'Keep this scenario and open a copy to change an assumption'),
        'D',
        'plus',
        true,
      );
    case 'report':
      return action(
        render_message('calculate.report', 'Generate report…'),
        render_message('palette.action.report', 'The scenario on screen, as a PDF, Word or Markdown file'),
        'shift-E',
        'page',
        true,
      );
    case 'validate':
      return action(
        render_message('palette.action.validate', 'Run every published example'),
        render_message('palette.action.validate.detail', 'Validation · {count} examples on this machine', {
          count: format_count(examples),
        }),
        'shift-R',
        'shield',
        true,
      );
    case 'inspector':
      return action(
        inspector_shown
          ? render_message('calculate.inspector.hide', 'Hide the inspector')
          : render_message('calculate.inspector.show', 'Show the inspector'),
        render_message('palette.action.inspector', 'Evidence, reproduce and history, beside the answer'),
        'option-I',
        'panel',
        true,
      );
    case 'project-new':
      return action(
        render_message('topbar.project.new', 'New project'),
        render_message('palette.action.new', 'An empty project, after asking about unsaved changes'),
        null,
        'plus',
      );
    case 'project-open':
      return action(
        render_message('topbar.project.open', 'Open…'),
        render_message('palette.action.open', 'A project file'),
        'O',
        'folder',
      );
    case 'project-save':
      return action(
        render_message('topbar.project.save', 'Save'),
        render_message('palette.action.save', 'The project, in its file'),
        'S',
        'folder',
      );
    case 'project-save-as':
      return action(
        render_message('topbar.project.save-as', 'Save as…'),
        render_message('palette.action.save-as', 'The project, in a new file'),
        'shift-S',
        'folder',
      );
    case 'appearance-light':
    case 'appearance-dark':
    case 'appearance-system':
      return action(
        render_message('palette.action.appearance', 'Appearance: {choice}', { choice: appearance_choice(id) }),
        render_message('settings.appearance.explained', 'Light or dark, or whichever the system is in.'),
        null,
        'sun',
      );
    default:
      // The places have a group of their own.
      return null;
  }
}

export function palette_actions(ids: readonly ActionId[], inspector_shown: boolean, examples: number): PaletteAction[] {
  return ids.flatMap((id) => {
    const described = describe(id, inspector_shown, examples);
    return described ? [{ id, ...described }] : [];
  });
}
