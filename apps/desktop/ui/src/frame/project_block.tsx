// The project at the top of the sidebar: its name, editable in place, and a
// line saying whether it has unsaved changes, how many scenarios it holds
// and whether it is in a file; beside it the project menu.

import { render_message } from '../i18n/messages';
import { format_count, is_singular } from '../i18n/numbers';
import type { AppStore } from '../state/app_store';
import { MAX_PROJECT_NAME, has_method, name_from_path, shown_name, text_field_bound } from '../state/project_model';
import { project_name_over_bound } from '../state/project_names';
import { Icon } from '../ui/icons';
import { ProjectMenu } from './project_menu';

export function ProjectBlock({ store }: { store: AppStore }) {
  const state = store.state;
  const { project } = state;
  const unsaved = store.unsaved();
  return (
    <div class="relative flex items-start gap-2 px-3 pt-2" title={project.path ?? undefined}>
      <span class="mt-1 text-brand-600">
        <Icon name="mark" size={26} />
      </span>
      <div class="min-w-0 flex-1">
        <input
          class="w-full rounded-md border border-transparent bg-transparent px-1 text-[13.5px] font-semibold text-ink placeholder:text-ink hover:border-line focus:border-brand-600 focus:outline-none"
          value={project.name ?? ''}
          placeholder={shown_name(null)}
          // Unbounded for the name the project was opened with, or the one
          // a save took from its file's name, when longer than one types.
          // Written as the attribute, which Preact removes when unbounded:
          // the property it would set instead reads an empty text as 0.
          maxlength={text_field_bound([project.read_name, project.name], MAX_PROJECT_NAME)}
          aria-label={render_message('topbar.project.name', 'Project name')}
          data-testid="project-name"
          onInput={(event) => store.set_project_name(event.currentTarget.value)}
          spellcheck={false}
          aria-describedby={project_name_over_bound(project) ? 'project-name-over-bound' : undefined}
        />
        <NameOverBound store={store} />
        <StatusLine store={store} unsaved={unsaved} />
      </div>
      <ProjectMenu store={store} unsaved={unsaved} />
    </div>
  );
}

// An edit of a longer name the project was opened with that a file does
// not take: said before anything is cut, with the choice of its first
// characters or the name as it was, which a save writes back as it was.
function NameOverBound({ store }: { store: AppStore }) {
  const { project } = store.state;
  const over = project_name_over_bound(project);
  if (over === null) return null;
  const limit = format_count(over.limit);
  return (
    <div class="mx-1 my-1 flex flex-col gap-1.5 rounded-md bg-warn-bg p-2 text-[12px] text-warn-ink" data-testid="project-name-over-bound">
      <p id="project-name-over-bound" role="status">
        {render_message(
          'topbar.project.name.over-bound',
          'This name has {count} characters; a project file keeps {limit} of an edited name, so a save refuses it as it stands.',
          { count: format_count(over.characters), limit },
        )}
      </p>
      {/* Stacked, each as wide as the sidebar lets it, its words wrapped. */}
      <div class="flex flex-col gap-1.5">
        <button type="button" class="btn h-auto min-h-7 whitespace-normal py-1 text-left text-[12px]" onClick={() => store.set_project_name(over.kept)}>
          {render_message('topbar.project.name.keep-first', 'Keep its first {limit} characters', { limit })}
        </button>
        <button
          type="button"
          class="btn h-auto min-h-7 whitespace-normal py-1 text-left text-[12px]"
          onClick={() => store.set_project_name(project.read_name ?? '')}
        >
          {render_message('topbar.project.name.put-back', 'Put back the name as it was')}
        </button>
      </div>
    </div>
  );
}

function StatusLine({ store, unsaved }: { store: AppStore; unsaved: boolean }) {
  const { project, autosaved_at } = store.state;
  const count = store.scenarios().filter(has_method).length;
  const parts: string[] = [];
  if (count > 0) {
    parts.push(
      is_singular(count)
        ? render_message('sidebar.project.scenarios-one', '{count} scenario', { count })
        : render_message('sidebar.project.scenarios-other', '{count} scenarios', { count }),
    );
  }
  if (unsaved) parts.push(render_message('sidebar.project.edited', 'edited'));
  else if (project.path !== null) parts.push(render_message('sidebar.project.saved', 'saved'));
  const text = parts.length > 0 ? parts.join(' · ') : render_message('topbar.project.not-saved', 'Not saved to a file yet');
  const unsaved_label = render_message('topbar.project.unsaved', 'Unsaved changes');
  return (
    <div class="flex items-center gap-1.5 px-1 text-[12px] leading-snug text-muted" data-testid="project-state">
      {unsaved && (
        <span
          class="h-1.5 w-1.5 flex-none rounded-full bg-warn-ink"
          role="img"
          aria-label={unsaved_label}
          data-testid="unsaved-mark"
          title={
            autosaved_at
              ? render_message(
                  'topbar.project.unsaved-recovered',
                  'Unsaved changes. A recovery copy was kept at {time}; save to keep them in the file.',
                  { time: autosaved_at.slice(11) },
                )
              : unsaved_label
          }
        />
      )}
      <span title={project.path ? name_from_path(project.path) : undefined}>
        {text}
      </span>
    </div>
  );
}
