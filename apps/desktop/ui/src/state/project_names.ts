// The names of the open project and its scenarios: as the user edits them
// (an edit of a long name read from a file kept whole, never cut by
// itself: long_texts.ts), as a change of language renders the default ones,
// as a copy and a recovered project take them.

import type { Recovered, Scenario } from '../records/records';
import type { Lang } from '../i18n/language';
import { render_message } from '../i18n/messages';
import { format_count } from '../i18n/numbers';
import { type OverBound, SAVED_NAME_CHARACTERS, SAVED_TEXT_CHARACTERS, over_bound } from './long_texts';
import {
  type ProjectState,
  copy_of,
  next_copy_number,
  project_held,
  renamed,
  shown_line,
  translated_default_names,
  untitled_name,
  with_names_before,
} from './project_model';

// The project under the name the user typed, as typed: whole, however long
// the name it edits (an earlier release's file may give one longer than the
// field lets a user type); an emptied field is untitled again.
export function with_project_name(project: ProjectState, text: string): ProjectState {
  return { ...project, name: text === '' ? null : text };
}

// The project's name when a save would refuse it: an edit of a longer name
// the project was opened with, still longer than a file takes anew. The
// name as it was opened is saved back as it was.
export function project_name_over_bound(project: ProjectState): OverBound | null {
  if (project.name === null || project.name === project.read_name) return null;
  return over_bound(project.name, SAVED_NAME_CHARACTERS);
}

// The project's name as a recovery copy holds it: while an edit of a longer
// name it was opened with is longer than a file takes, which a save
// refuses, and the copy would too (keeping none of the work meanwhile), the
// name as it was opened, which still holds every character the edit keeps;
// else the name a save writes.
export function recovery_name(project: ProjectState, saved_name: string): string {
  return project_name_over_bound(project) !== null && project.read_name !== null ? project.read_name : saved_name;
}

// A scenario under the name the user gave it, which is then its own in
// every language: no default name of a file is written back in its place.
export function with_scenario_name(project: ProjectState, id: string, name: string): ProjectState {
  const { [id]: _, ...filed_names } = project.filed_names;
  return { ...project, scenarios: renamed(project.scenarios, id, name), filed_names };
}

// The project once the page's language changes from `from` to `to`: its
// default names rendered in the new language. A project held in a file or
// a seal keeps the names they hold, which a save writes; one held nowhere
// yet takes the new names.
export function names_in_language(project: ProjectState, from: Lang, to: Lang): ProjectState {
  const scenarios = translated_default_names(project.scenarios, from, to);
  const filed_names = project_held(project)
    ? with_names_before(project.filed_names, project.scenarios, scenarios)
    : project.filed_names;
  return { ...project, scenarios, filed_names };
}

// The name a project recovered takes: none, so that it follows the page's
// language, for one saved nowhere under the untitled name of either
// language; else the name its copy holds.
export function recovered_name(recovered: Recovered): string | null {
  const untitled =
    recovered.path === null && (recovered.name === untitled_name('en') || recovered.name === untitled_name('fr'));
  return untitled ? null : recovered.name;
}

// The copy of a scenario that Add scenario puts after it, under the next
// copy name, and what the status line says of it. A wording longer than a
// file takes anew, which only an earlier release's file gives, is written
// back only in the scenario it was read in, so the copy, which would make
// every save refuse the project, takes the engine's sentence instead, and
// the status says so.
export function added_copy(scenarios: readonly Scenario[], source: Scenario, lang: Lang): { copy: Scenario; said: string } {
  const copied = copy_of(source, next_copy_number(scenarios, lang), lang);
  const wording = over_bound(source.narrative?.text ?? '', SAVED_TEXT_CHARACTERS);
  const copy = wording ? { ...copied, narrative: null } : copied;
  const names = { copy: shown_line(copy.name), source: shown_line(source.name) };
  const said = render_message(
    'status.scenario-copied',
    '{copy} is a copy of {source}: change an assumption, then compare them in Scenarios.',
    names,
  );
  if (!wording) return { copy, said };
  const own = render_message(
    'status.scenario-copied.own-wording',
    "It has the engine's sentence for the protocol: the wording of {source}, {count} characters, is longer than a project file takes for another scenario ({limit}), and stays with {source}.",
    { ...names, count: format_count(wording.characters), limit: format_count(wording.limit) },
  );
  return { copy, said: `${said} ${own}` };
}
