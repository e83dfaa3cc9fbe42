// The bar above the view: for an open method, where the user is and the
// actions on the scenario; for the other views their title and their own
// actions. The whole bar is the window's drag region.

import type { ComponentChildren } from 'preact';
import { useEffect, useRef } from 'preact/hooks';
import { split_aside } from '../display/titles';
import { render_message } from '../i18n/messages';
import { format_count } from '../i18n/numbers';
import type { AppStore } from '../state/app_store';
import { search_examples } from '../state/method_search';
import { has_method, newest_seal_saved } from '../state/project_model';
import type { ExportProgress } from '../state/validation_runner';
import { CopyButton } from '../ui/copy_button';
import { Icon } from '../ui/icons';
import { module_rows, run_all_order, tally } from '../views/validation/validation_modules';
import { shortcut_text } from '../ui/shortcuts';
import { view_title } from '../views/sections';
import { ResultStatus } from './result_status';
import { seal_chip } from './seal_chip';

export function TopBar({ store, onReport, onSearch }: { store: AppStore; onReport(): void; onSearch(): void }) {
  const { view, form } = store.state;
  const method_open = view === 'calculate' && form.method_id !== null && form.schema !== null;
  return (
    <header
      class="flex h-[52px] flex-none items-center gap-3 border-b border-line bg-shell px-5"
      data-window-drag
      data-testid="top-bar"
    >
      {method_open ? <CalculationBar store={store} onReport={onReport} /> : <ViewBar store={store} onSearch={onSearch} />}
    </header>
  );
}

function Title({ children }: { children: ComponentChildren }) {
  return <h1 class="text-[15px] font-semibold">{children}</h1>;
}

function AddScenario({ store }: { store: AppStore }) {
  return (
    <button
      type="button"
      class="btn"
      title={render_message('calculate.add-scenario.title', 'Keep this scenario and open a copy to change an assumption')}
      onClick={() => store.add_scenario(store.state.project.on_screen_id)}
    >
      <Icon name="plus" size={16} />
      <span class="hidden min-[1100px]:inline">{render_message('calculate.add-scenario', 'Add scenario')}</span>
    </button>
  );
}

function CalculationBar({ store, onReport }: { store: AppStore; onReport(): void }) {
  const { form, catalogue } = store.state;
  const row = catalogue.find((m) => m.id === form.method_id);
  const title = row?.title ?? form.schema?.meta?.title ?? form.method_id ?? '';
  const module_title = row?.module_title ?? form.schema?.module_title ?? '';
  return (
    <>
      <nav aria-label={render_message('calculate.breadcrumb', 'Breadcrumb')} class="flex min-w-0 items-center gap-2 text-[13.5px]">
        <button type="button" class="text-brand-700 hover:underline" onClick={() => store.navigate('catalogue')}>
          {render_message('calculate.breadcrumb.catalogue', 'Catalogue')}
        </button>
        <span class="hidden text-muted min-[1180px]:inline">/</span>
        <span class="hidden truncate text-ink-soft min-[1180px]:inline">{module_title}</span>
        <span class="text-muted">/</span>
        <span class="truncate font-semibold" title={title}>
          {split_aside(title).short}
        </span>
      </nav>
      {/* The breadcrumb gives way; the status and the buttons keep their
          width and their one line. */}
      <div class="ml-auto flex flex-none items-center gap-2 whitespace-nowrap">
        <ResultStatus store={store} />
        <AddScenario store={store} />
        {form.result !== null && (
          <button
            type="button"
            class="btn"
            title={render_message('palette.action.report', 'The scenario on screen, as a PDF, Word or Markdown file')}
            data-testid="report-open"
            onClick={onReport}
          >
            <Icon name="page" size={16} />
            <span class="hidden min-[1100px]:inline">{render_message('calculate.report', 'Generate report…')}</span>
          </button>
        )}
        <InspectorToggle store={store} />
      </div>
    </>
  );
}

// Docks or removes the inspector on a wide page, opens or closes it over
// the sheet on a narrow one.
function InspectorToggle({ store }: { store: AppStore }) {
  const shown = store.inspector_placement() !== 'away';
  const shortcut = shortcut_text({ key: 'I', alt: true });
  return (
    <button
      type="button"
      class={`btn-icon ${shown ? 'bg-selected text-ink' : ''}`}
      aria-pressed={shown}
      aria-label={
        shown
          ? render_message('calculate.inspector.hide', 'Hide the inspector')
          : render_message('calculate.inspector.show', 'Show the inspector')
      }
      title={
        shown
          ? render_message('calculate.inspector.hide.title', 'Hide the inspector ({shortcut})', { shortcut })
          : render_message('calculate.inspector.show.title', 'Show the inspector ({shortcut})', { shortcut })
      }
      data-testid="inspector-toggle"
      onClick={() => store.toggle_inspector()}
    >
      <Icon name="panel" size={17} />
    </button>
  );
}

function ViewBar({ store, onSearch }: { store: AppStore; onSearch(): void }) {
  const { view } = store.state;
  return (
    <>
      <Title>{view_title(view)}</Title>
      {view === 'home' && (
        <button type="button" class="btn ml-auto" data-testid="home-bypass" onClick={onSearch}>
          <Icon name="search" size={15} />
          {render_message('navigator.ui.bypass', 'I know the method I need')}
          <kbd class="kbd">{shortcut_text({ key: 'K' })}</kbd>
        </button>
      )}
      {view === 'scenarios' && <ScenariosActions store={store} />}
      {view === 'validation' && <ValidationActions store={store} />}
      {view === 'catalogue' && <CatalogueActions store={store} />}
    </>
  );
}

// The catalogue's search (⌘F focuses it, ArrowDown goes to the first
// method) and its list or cards switch.
function CatalogueActions({ store }: { store: AppStore }) {
  const field = useRef<HTMLInputElement>(null);
  useEffect(() => {
    const focus = (event: KeyboardEvent) => {
      if ((event.metaKey || event.ctrlKey) && !event.altKey && event.key.toLowerCase() === 'f') {
        event.preventDefault();
        field.current?.focus();
        field.current?.select();
      }
    };
    document.addEventListener('keydown', focus);
    return () => document.removeEventListener('keydown', focus);
  }, []);
  const view = store.state.preferences.catalogueView;
  return (
    <>
      <label class="tl-field ml-2 h-[34px] w-full max-w-[520px] items-center pl-2.5">
        <Icon name="search" size={15} class="flex-none text-muted" />
        <input
          ref={field}
          type="search"
          class="min-w-0 flex-1 px-2 font-sans text-[13px]"
          value={store.state.catalogue_search}
          placeholder={search_placeholder(store)}
          aria-label={render_message('catalogue.search.label', 'Search methods')}
          data-testid="catalogue-search"
          onInput={(e) => store.set_catalogue_search(e.currentTarget.value)}
          onKeyDown={(e) => {
            if (e.key !== 'ArrowDown') return;
            e.preventDefault();
            document.querySelector<HTMLElement>('[data-testid="catalogue-title"]')?.focus();
          }}
        />
        <kbd class="kbd mr-1.5">{shortcut_text({ key: 'F' })}</kbd>
      </label>
      <div class="seg ml-auto w-[160px]" role="radiogroup" aria-label={render_message('catalogue.view', 'View')}>
        {(['list', 'cards'] as const).map((choice) => (
          <button
            key={choice}
            type="button"
            role="radio"
            class="seg-item flex-1"
            aria-checked={view === choice}
            onClick={() => store.set_preferences({ catalogueView: choice })}
          >
            {choice === 'list' ? render_message('catalogue.view.list', 'List') : render_message('catalogue.view.cards', 'Cards')}
          </button>
        ))}
      </div>
    </>
  );
}

// Every method's examples, three methods at a time, and the validation
// report.
function ValidationActions({ store }: { store: AppStore }) {
  const { catalogue, validation_full: full, validation_runs: runs } = store.state;
  const rows = module_rows(catalogue);
  const ids = run_all_order(rows);
  const t = tally(ids, runs);
  const empty = ids.length === 0;
  const exported_since_full_run =
    full.exported !== null && 'written' in full.exported && full.last_full_run_at !== null && full.exported.at >= full.last_full_run_at;
  return (
    <div class="ml-auto flex items-center gap-2">
      <button
        type="button"
        class={t.complete && !t.running ? 'btn' : 'btn-primary'}
        disabled={full.running_all || full.exporting || empty}
        data-testid="validation-run-all"
        onClick={() => void store.validation.run_all(ids)}
      >
        {full.running_all ? (
          <span class="h-3.5 w-3.5 animate-spin rounded-full border-2 border-brand-100 border-t-brand-600" />
        ) : (
          <Icon name={t.complete ? 'recalculate' : 'play'} size={16} />
        )}
        {full.running_all
          ? render_message('validation.run.running', 'Running…')
          : t.complete
            ? render_message('validation.run.again', 'Run again')
            : render_message('validation.run.all', 'Run every example')}
      </button>
      {full.running_all && (
        <button type="button" class="btn" data-testid="validation-stop" onClick={() => store.validation.stop_all()}>
          {render_message('validation.stop', 'Stop')}
        </button>
      )}
      <button
        type="button"
        class={t.complete && !t.running && !exported_since_full_run ? 'btn-primary' : 'btn'}
        disabled={full.exporting || full.running_all || empty}
        title={render_message('validation.export.title', 'Run every example on this computer and write the results to a PDF for a validation file')}
        data-testid="validation-export-report"
        aria-live="polite"
        onClick={() => void store.validation.export_report()}
      >
        {full.exporting ? (
          <span class="h-3.5 w-3.5 animate-spin rounded-full border-2 border-brand-100 border-t-brand-600" />
        ) : (
          <Icon name="page" size={16} />
        )}
        {full.exporting ? export_progress_text(full.export_progress) : render_message('validation.export.button', 'Export validation report…')}
      </button>
      {full.exporting && (
        <button type="button" class="btn" data-testid="validation-export-cancel" onClick={() => store.validation.cancel_export()}>
          {render_message('common.cancel', 'Cancel')}
        </button>
      )}
    </div>
  );
}

// What the export is doing: the examples run for the report, counted, then
// the layout of its pages.
function export_progress_text(progress: ExportProgress | null): string {
  if (progress === null) return render_message('validation.export.running', 'Running every example for the report…');
  if (progress.phase === 'layout') return render_message('validation.export.layout', 'Laying out the report’s pages…');
  return render_message('validation.export.examples', 'Running the examples for the report: {done} of {total}', {
    done: format_count(progress.done),
    total: format_count(progress.total),
  });
}

function ScenariosActions({ store }: { store: AppStore }) {
  const { seal_status, project, catalogue } = store.state;
  const scenarios = store.scenarios().filter(has_method);
  if (scenarios.length === 0) return null;
  const methods = [...new Set(scenarios.map((s) => s.request.method_id))];
  const method_text =
    methods.length === 1
      ? split_aside(catalogue.find((m) => m.id === methods[0])?.title ?? methods[0]).short
      : render_message('scenarios.methods', '{count} methods', { count: methods.length });
  const chip = seal_status ? seal_chip(seal_status, newest_seal_saved(project)) : null;
  const sealed_as_is = seal_status !== null && seal_status.intact && seal_status.unchanged;
  const needs_recomputation = store.needs_recomputation();
  const emphasised = !needs_recomputation && !sealed_as_is;
  const busy = store.state.calculation.busy;
  return (
    <>
      <span class="truncate text-[13px] text-ink-soft">{method_text}</span>
      <div class="ml-auto flex items-center gap-2">
        {chip && (
          <span
            class={`chip ${chip.tone === 'ok' ? 'bg-ok-bg text-ok-ink' : 'bg-warn-bg text-warn-ink'}`}
            title={chip.title}
            data-testid="seal-state"
          >
            {chip.text}
          </span>
        )}
        {/* The whole digest, to deposit where a date is recorded, once the
            sealing message has gone from the status line. */}
        {seal_status && (
          <CopyButton
            text={() => seal_status.digest}
            class="btn-ghost h-7 shrink-0 whitespace-nowrap text-[12.5px]"
            title={render_message('seal.copy.title', 'Copy the seal, the SHA-256 digest {digest}', { digest: seal_status.digest })}
          >
            {render_message('seal.copy', 'Copy the seal')}
          </CopyButton>
        )}
        <button
          type="button"
          class={needs_recomputation ? 'btn-primary' : 'btn'}
          title={render_message('scenarios.recompute-all.title', 'Recompute every scenario with engine {version}', {
            version: store.state.engine_version ?? '',
          })}
          disabled={busy}
          onClick={() => void store.flow.recompute_all()}
        >
          <Icon name="recalculate" size={16} />
          <span class={needs_recomputation ? '' : 'hidden min-[1100px]:inline'}>
            {render_message('scenarios.recalculate-all', 'Recalculate all')}
          </span>
        </button>
        <AddScenario store={store} />
        <button
          type="button"
          class={emphasised ? 'btn-primary' : 'btn'}
          disabled={busy}
          title={render_message(
            'seal.button.title',
            'Write the plan as it stands into the project file with its SHA-256 seal, then save. Deposit the seal where a date is recorded.',
          )}
          onClick={() => void store.seal_plan()}
        >
          <Icon name="padlock" size={16} />
          <span class={emphasised ? '' : 'hidden min-[1100px]:inline'}>
            {project.seals.length > 0
              ? render_message('seal.button.again', 'Seal again')
              : render_message('seal.button', 'Seal the plan')}
          </span>
        </button>
      </div>
    </>
  );
}

// The search field's examples name only searches that find a method here.
function search_placeholder(store: AppStore): string {
  const examples = search_examples(store.state.catalogue, store.state.language);
  if (examples === null || examples.all) {
    return render_message('catalogue.search.placeholder.short', 'Search by name or synonym — log-rank, ICC, Simon, bioequivalence');
  }
  if (examples.found.length === 0) return render_message('catalogue.search.placeholder.plain', 'Search by name or synonym');
  return render_message('catalogue.search.placeholder.examples', 'Search by name or synonym — {examples}', {
    examples: examples.found.join(', '),
  });
}
