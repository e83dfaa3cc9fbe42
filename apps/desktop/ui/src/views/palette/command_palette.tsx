// "Search or jump to": one field over the catalogue's methods, the
// project's scenarios, the actions offered now and the places, with a
// preview of the selected row. Enter opens what is selected; with the
// primary key a method opens as a new scenario.

import { useEffect, useLayoutEffect, useMemo, useRef, useState } from 'preact/hooks';
import type { EffectiveSchema, MethodSummary } from '../../records/records';
import { split_aside } from '../../display/titles';
import { current_language } from '../../i18n/language';
import { render_message } from '../../i18n/messages';
import { format_count, is_singular } from '../../i18n/numbers';
import type { ViewId } from '../../state/app_state';
import type { Api } from '../../state/app_store';
import { highlight } from '../../state/method_search';
import { shown_line } from '../../state/project_model';
import { Icon } from '../../ui/icons';
import { MaturityChip } from '../../ui/maturity_chip';
import { shortcut_text } from '../../ui/shortcuts';
import { catalogue_target_label } from '../catalogue/catalogue_view';
import { maturity_of, offered_targets } from '../catalogue/catalogue_filter';
import { type Group, type GroupId, type PaletteAction, type PaletteScenario, type Row, SCOPES, type Scope, next_scope, palette_groups } from './palette_rows';

const PREVIEW_SCHEMA_DELAY_MS = 80;

// Effective schemas without modifiers, per interface language and method,
// for the page's life; a failed fetch is forgotten.
const schemas = new Map<string, Promise<EffectiveSchema>>();

export function palette_schema(api: Pick<Api, 'effectiveSchema'>, method_id: string): Promise<EffectiveSchema> {
  const key = `${current_language()} ${method_id}`;
  let pending = schemas.get(key);
  if (!pending) {
    pending = api.effectiveSchema(method_id, []);
    schemas.set(key, pending);
    pending.catch(() => schemas.delete(key));
  }
  return pending;
}

export interface PaletteProps {
  api: Pick<Api, 'effectiveSchema'>;
  catalogue: readonly MethodSummary[];
  scenarios: readonly PaletteScenario[];
  actions: readonly PaletteAction[];
  unsaved: boolean;
  close(restore_focus?: boolean): void;
  open_method(method_id: string, as_new_scenario: boolean): void;
  open_scenario(id: string): void;
  search_catalogue(query: string): void;
  show_navigator(): void;
  run(action: PaletteAction): void;
  go(view: ViewId): void;
}

function scope_label(scope: Scope): string {
  switch (scope) {
    case 'all':
      return render_message('palette.scope.all', 'Everything');
    case 'methods':
      return render_message('palette.scope.methods', 'Methods');
    case 'actions':
      return render_message('palette.scope.actions', 'Actions');
    case 'project':
      return render_message('palette.scope.project', 'This project');
  }
}

function group_title(id: GroupId): string {
  switch (id) {
    case 'methods':
      return render_message('palette.group.methods', 'Methods');
    case 'project':
      return render_message('palette.group.project', 'This project');
    case 'actions':
      return render_message('palette.group.actions', 'Actions');
    case 'places':
      return render_message('palette.group.places', 'Go to');
    case 'unsure':
      return render_message('palette.group.unsure', 'Not sure which?');
  }
}

// "shift-E" as the platform writes it.
function keys_text(keys: string): string {
  const [head, tail] = keys.includes('-') ? keys.split('-') : ['', keys];
  return shortcut_text({ key: tail, shift: head === 'shift', alt: head === 'option' });
}

function first_clause(summary: string): string {
  const at = summary.search(/[.;—]\s/);
  return at < 0 ? summary : summary.slice(0, at);
}

// The text with the query's words marked, as one inline run: in a flex
// container (a chip) its pieces would be items apart, the gap and the
// trimmed spaces of each showing at the marks' edges.
function Marked({ text, query }: { text: string; query: string }) {
  return (
    <span>
      {highlight(text, query).map((piece, i) =>
        piece.found ? (
          <mark key={i} class="rounded-[2px] bg-signal/30 text-inherit">
            {piece.text}
          </mark>
        ) : (
          piece.text
        ),
      )}
    </span>
  );
}

function answer_words(schema: EffectiveSchema | undefined, axis: string): string {
  const label = (schema?.size_axes?.find((a) => a.id === axis)?.label ?? '').split(' (')[0];
  return label.charAt(0).toLowerCase() + label.slice(1);
}

// The schemas of the scenarios' methods, for their answers' words.
function use_scenario_schemas(api: PaletteProps['api'], scenarios: readonly PaletteScenario[]) {
  const [found, setFound] = useState<Record<string, EffectiveSchema>>({});
  useEffect(() => {
    let alive = true;
    for (const id of new Set(scenarios.map((s) => s.method_id))) {
      palette_schema(api, id).then(
        (schema) => alive && setFound((f) => ({ ...f, [id]: schema })),
        () => {},
      );
    }
    return () => {
      alive = false;
    };
  }, []);
  return found;
}

export function CommandPalette(props: PaletteProps) {
  const [query, setQuery] = useState('');
  const [scope, setScope] = useState<Scope>('all');
  const [selected, setSelected] = useState(0);
  const [asking, setAsking] = useState(false);
  const field = useRef<HTMLInputElement>(null);
  const list = useRef<HTMLDivElement>(null);
  const restore = useRef(true);
  const scenario_schemas = use_scenario_schemas(props.api, props.scenarios);

  const groups = useMemo(
    () => palette_groups({ query, scope, catalogue: props.catalogue, scenarios: props.scenarios, actions: props.actions }),
    [query, scope, props.catalogue, props.scenarios, props.actions],
  );
  const rows = groups.flatMap((g) => g.rows);
  const at = Math.min(selected, Math.max(rows.length - 1, 0));
  const current = rows[at] ?? null;

  useLayoutEffect(() => {
    const before = document.activeElement as HTMLElement | null;
    field.current?.focus();
    return () =>
      void setTimeout(() => {
        if (restore.current) before?.focus?.();
      });
  }, []);
  useEffect(() => setSelected(0), [query, scope]);
  useEffect(() => {
    list.current?.querySelector('[aria-selected="true"]')?.scrollIntoView({ block: 'nearest' });
  }, [at, groups]);

  const close = (restore_focus = true) => {
    restore.current = restore_focus;
    props.close(restore_focus);
  };
  const activate = (row: Row, alternative: boolean) => {
    if (row.kind === 'action' && row.action.id === 'project-new' && props.unsaved) {
      setAsking(true);
      return;
    }
    close(row.kind !== 'more');
    switch (row.kind) {
      case 'method':
        return props.open_method(row.match.method.id, alternative);
      case 'more':
        return props.search_catalogue(query);
      case 'scenario':
        return props.open_scenario(row.scenario.id);
      case 'action':
        return props.run(row.action);
      case 'place':
        return props.go(row.section.view);
      case 'navigator':
        return props.show_navigator();
    }
  };

  const on_key = (event: KeyboardEvent) => {
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      event.preventDefault();
      setSelected(Math.max(0, Math.min(rows.length - 1, at + (event.key === 'ArrowDown' ? 1 : -1))));
    } else if (event.key === 'Enter' && !event.isComposing) {
      event.preventDefault();
      if (current) activate(current, event.metaKey || event.ctrlKey);
    } else if (event.key === 'Tab') {
      event.preventDefault();
      setScope((s) => next_scope(s, event.shiftKey));
    } else if (event.key === 'Escape') {
      event.preventDefault();
      close();
    }
  };

  const title = render_message('palette.title', 'Search or jump to');
  return (
    <div
      class="fixed inset-0 z-50 animate-fade bg-ink/30"
      onMouseDown={(event) => event.target === event.currentTarget && close()}
      data-testid="palette-backdrop"
    >
      <div
        role="dialog"
        aria-modal="true"
        aria-label={title}
        class="mx-auto mt-[84px] flex max-h-[calc(100vh-168px)] w-[min(880px,calc(100vw-32px))] animate-spring flex-col overflow-hidden rounded-2xl bg-panel shadow-sheet max-[700px]:mt-6 max-[700px]:max-h-[calc(100vh-48px)]"
        data-testid="palette"
      >
        <div class="flex h-[60px] flex-none items-center gap-3 border-b border-line px-4">
          <Icon name="search" size={18} class="text-muted" />
          <input
            ref={field}
            type="text"
            role="combobox"
            aria-expanded="true"
            aria-controls="palette-list"
            aria-activedescendant={current ? `palette-row-${at}` : undefined}
            aria-label={render_message('palette.search', 'Search')}
            placeholder={render_message('palette.placeholder', 'Search methods, actions and this project…')}
            class="min-w-0 flex-1 bg-transparent text-[18px] outline-none"
            value={query}
            onInput={(event) => setQuery(event.currentTarget.value)}
            onKeyDown={on_key}
            data-testid="palette-field"
          />
          <kbd class="kbd">esc</kbd>
        </div>
        <div class="flex flex-none gap-1.5 px-4 py-2" role="radiogroup" aria-label={render_message('palette.scope', 'Look in')}>
          {SCOPES.map((s) => (
            <button
              key={s}
              type="button"
              role="radio"
              aria-checked={scope === s}
              class={`h-[26px] rounded-full px-3 text-[12.5px] ${scope === s ? 'bg-ink text-panel' : 'bg-track text-ink-soft hover:text-ink'}`}
              onClick={() => {
                setScope(s);
                field.current?.focus();
              }}
            >
              {scope_label(s)}
            </button>
          ))}
        </div>
        {asking ? (
          <UnsavedQuestion
            keep={() => {
              setAsking(false);
              field.current?.focus();
            }}
            discard={() => {
              close();
              props.run(props.actions.find((a) => a.id === 'project-new')!);
            }}
          />
        ) : (
          <div class="flex min-h-0 flex-1 border-t border-line">
            <div ref={list} id="palette-list" role="listbox" class="min-w-0 flex-1 overflow-auto p-2" data-testid="palette-list">
              {rows.length === 0 ? (
                <p class="p-6 text-center text-[13px] text-muted">
                  {render_message('palette.none', 'Nothing matches “{query}”.', { query: query.trim() })}
                </p>
              ) : (
                <GroupList
                  groups={groups}
                  query={query}
                  selected={at}
                  schemas={scenario_schemas}
                  select={setSelected}
                  activate={activate}
                />
              )}
            </div>
            <div class="w-[300px] flex-none overflow-auto border-l border-line bg-surface-2 p-4 max-[760px]:hidden" data-testid="palette-preview">
              {current && <Preview row={current} query={query} api={props.api} schemas={scenario_schemas} />}
            </div>
          </div>
        )}
        <footer class="flex flex-none items-center gap-3 border-t border-line px-4 py-2 text-[11.5px] text-muted">
          <span>
            <kbd class="kbd">↑</kbd> <kbd class="kbd">↓</kbd> {render_message('palette.key.move', 'move')}
          </span>
          <span>
            <kbd class="kbd">↵</kbd> {render_message('palette.key.open', 'open')}
          </span>
          <span>
            <kbd class="kbd">{shortcut_text({ key: '↵' })}</kbd> {render_message('palette.key.new-scenario', 'open as a new scenario')}
          </span>
          <span>
            <kbd class="kbd">⇥</kbd> {render_message('palette.key.scope', 'next scope')}
          </span>
          <span class="ml-auto">{render_message('palette.hint', 'Words match in any order, and synonyms count')}</span>
        </footer>
      </div>
    </div>
  );
}

function UnsavedQuestion({ keep, discard }: { keep(): void; discard(): void }) {
  const keep_button = useRef<HTMLButtonElement>(null);
  useLayoutEffect(() => keep_button.current?.focus(), []);
  return (
    <div role="alertdialog" aria-labelledby="palette-discard" class="border-t border-line p-5" data-testid="palette-discard">
      <p id="palette-discard" class="text-[14px] font-semibold">
        {render_message('topbar.project.discard.question', 'Discard unsaved changes?')}
      </p>
      <p class="mt-1 text-[13px] text-ink-soft">
        {render_message('topbar.project.discard.detail', "A new project starts empty; this one's changes are not in any file.")}
      </p>
      <div class="mt-4 flex justify-end gap-2">
        <button ref={keep_button} type="button" class="btn" onClick={keep}>
          {render_message('topbar.project.discard.keep', 'Keep editing')}
        </button>
        <button type="button" class="btn-primary" onClick={discard}>
          {render_message('topbar.project.discard.confirm', 'Discard')}
        </button>
      </div>
    </div>
  );
}

function GroupList({
  groups,
  query,
  selected,
  schemas: scenario_schemas,
  select,
  activate,
}: {
  groups: Group[];
  query: string;
  selected: number;
  schemas: Record<string, EffectiveSchema>;
  select(index: number): void;
  activate(row: Row, alternative: boolean): void;
}) {
  let index = 0;
  return (
    <>
      {groups.map((group) => (
        <section key={group.id} class="mb-2" data-group={group.id}>
          <h3 class="flex items-baseline gap-2 px-2 pb-1 pt-2 text-[11px] font-semibold uppercase tracking-wide text-muted">
            {group_title(group.id)}
            {group.count && (
              <span class="font-normal normal-case">
                {render_message('palette.group.methods.count', '{count} of {total}', {
                  count: format_count(group.count.count),
                  total: format_count(group.count.total),
                })}
              </span>
            )}
          </h3>
          {group.rows.map((row) => {
            const mine = index++;
            return (
              <RowButton
                key={mine}
                index={mine}
                row={row}
                query={query}
                selected={mine === selected}
                schemas={scenario_schemas}
                select={select}
                activate={activate}
              />
            );
          })}
        </section>
      ))}
    </>
  );
}

interface RowText {
  icon: Parameters<typeof Icon>[0]['name'];
  title: string;
  // The whole title, where the row shows it shortened.
  whole?: string;
  detail: preact.ComponentChildren;
  right: preact.ComponentChildren;
  tile?: string;
}

function row_text(row: Row, query: string, selected: boolean, scenario_schemas: Record<string, EffectiveSchema>): RowText {
  switch (row.kind) {
    case 'method': {
      const { method, synonyms } = row.match;
      const rest =
        synonyms.length > 0 ? (
          <>
            {render_message('palette.matched', 'matched')}{' '}
            <Marked text={synonyms.slice(0, 2).join(', ')} query={query} />
          </>
        ) : (
          first_clause(method.summary)
        );
      return {
        icon: 'method',
        title: method.title,
        detail: (
          <>
            {method.module_title} · {rest}
          </>
        ),
        right: (
          <>
            <MaturityChip maturity={maturity_of(method)} label={method.maturity_label} />
            {selected && <kbd class="kbd">↵</kbd>}
          </>
        ),
      };
    }
    case 'more':
      return {
        icon: 'search',
        title: render_message('palette.more', 'All {count} in the Catalogue', { count: format_count(row.count) }),
        detail: render_message('palette.more.detail', "With the Catalogue's filters and its preview"),
        right: null,
      };
    case 'scenario': {
      const s = row.scenario;
      return {
        icon: 'layers',
        tile: s.colour,
        title: shown_line(s.name),
        whole: s.name,
        detail: (
          <>
            {s.method}
            {s.answer && (
              <>
                {' · '}
                <span class="font-mono">{s.answer.value}</span> {answer_words(scenario_schemas[s.method_id], s.answer.axis)}
              </>
            )}
          </>
        ),
        right: s.on_screen ? <span class="chip chip-neutral">{render_message('palette.on-screen', 'On screen')}</span> : null,
      };
    }
    case 'action':
      return {
        icon: row.action.icon,
        title: row.action.label,
        detail: <Marked text={row.action.detail} query={query} />,
        right: row.action.keys ? <kbd class="kbd">{keys_text(row.action.keys)}</kbd> : null,
      };
    case 'place':
      return {
        icon: row.section.icon,
        title: row.section.label(),
        detail: <Marked text={row.section.hint()} query={query} />,
        right: <kbd class="kbd">{shortcut_text({ key: row.section.key })}</kbd>,
      };
    case 'navigator':
      return {
        icon: 'compass',
        title: render_message('palette.navigator', 'Ask the Design Navigator'),
        detail: render_message('palette.navigator.detail', 'A few questions about the study, in plain language'),
        right: null,
      };
  }
}

function RowButton({
  index,
  row,
  query,
  selected,
  schemas: scenario_schemas,
  select,
  activate,
}: {
  index: number;
  row: Row;
  query: string;
  selected: boolean;
  schemas: Record<string, EffectiveSchema>;
  select(index: number): void;
  activate(row: Row, alternative: boolean): void;
}) {
  const text = row_text(row, query, selected, scenario_schemas);
  const tile = text.tile
    ? 'text-white'
    : selected
      ? 'bg-brand-600 text-on-brand'
      : 'bg-track text-ink-soft';
  return (
    <button
      type="button"
      id={`palette-row-${index}`}
      role="option"
      aria-selected={selected}
      tabIndex={-1}
      class={`flex w-full items-center gap-3 rounded-lg px-2 py-1.5 text-left ${selected ? 'bg-brand-50' : ''}`}
      data-kind={row.kind}
      onMouseMove={() => !selected && select(index)}
      onClick={(event) => activate(row, event.metaKey || event.ctrlKey)}
    >
      <span
        class={`flex h-7 w-7 flex-none items-center justify-center rounded-lg ${tile}`}
        style={text.tile ? { background: text.tile } : undefined}
      >
        <Icon name={text.icon} size={15} />
      </span>
      <span class="min-w-0 flex-1">
        <span class="block truncate text-[13.5px] font-semibold" title={text.whole ?? text.title}>
          <Marked text={text.title} query={query} />
        </span>
        <span class="block truncate text-[12px] text-muted">{text.detail}</span>
      </span>
      <span class="flex flex-none items-center gap-2">{text.right}</span>
    </button>
  );
}

function list_text(items: string[], type: 'conjunction' | 'disjunction' | 'unit'): string {
  return new Intl.ListFormat(current_language(), { style: type === 'unit' ? 'short' : 'long', type }).format(items);
}

function MethodPreview({ method, query, synonyms, api }: { method: MethodSummary; query: string; synonyms: string[]; api: PaletteProps['api'] }) {
  const [schema, setSchema] = useState<EffectiveSchema | null>(null);
  useEffect(() => {
    setSchema(null);
    let alive = true;
    const timer = setTimeout(() => {
      palette_schema(api, method.id).then(
        (found) => alive && setSchema(found),
        () => {},
      );
    }, PREVIEW_SCHEMA_DELAY_MS);
    return () => {
      alive = false;
      clearTimeout(timer);
    };
  }, [method.id]);
  const group = schema?.groups?.[0];
  const variants = (group?.variants ?? []).map((v) => v.label);
  const options = (schema?.admitted_modifiers ?? []).map((m) => split_aside(m.title).short.split(' (')[0]);
  return (
    <div class="flex flex-col gap-3 text-[12.5px]" data-method={method.id}>
      <div class="flex flex-wrap gap-1.5">
        <MaturityChip maturity={maturity_of(method)} label={method.maturity_label} />
        <span class="chip chip-neutral">
          {is_singular(method.fixture_count)
            ? render_message('catalogue.card.examples-one', '{count} example', { count: format_count(method.fixture_count) })
            : render_message('catalogue.card.examples-other', '{count} examples', { count: format_count(method.fixture_count) })}
        </span>
        <span class="chip chip-neutral">
          {is_singular(method.reference_count)
            ? render_message('catalogue.card.refs-one', '{count} ref', { count: format_count(method.reference_count) })
            : render_message('catalogue.card.refs-other', '{count} refs', { count: format_count(method.reference_count) })}
        </span>
      </div>
      <h2 class="text-[16px] font-semibold leading-snug">{method.title}</h2>
      <p class="text-ink-soft">{method.summary}</p>
      <dl class="grid grid-cols-[80px_1fr] gap-x-2 gap-y-1">
        <dt class="text-muted">{render_message('catalogue.preview.solves-for', 'Solves for')}</dt>
        <dd>{list_text(offered_targets(method).map(catalogue_target_label), 'unit')}</dd>
        {variants.length > 1 && (
          <>
            <dt class="text-muted">{render_message('catalogue.preview.effect-as', 'Effect as')}</dt>
            <dd>{list_text(variants, 'disjunction')}</dd>
          </>
        )}
        {options.length > 0 && (
          <>
            <dt class="text-muted">{render_message('catalogue.preview.options', 'Options')}</dt>
            <dd>{list_text(options, 'conjunction')}</dd>
          </>
        )}
      </dl>
      {method.synonyms.length > 0 && (
        <div class="flex flex-col gap-1.5">
          <p class="eyebrow">{render_message('catalogue.preview.synonyms', 'Also known as')}</p>
          <div class="flex flex-wrap gap-1.5">
            {method.synonyms.map((s) => (
              <span key={s} class={`chip ${synonyms.includes(s) ? 'border border-signal bg-signal/15' : 'chip-neutral'}`} data-matched={synonyms.includes(s)}>
                <Marked text={s} query={query} />
              </span>
            ))}
          </div>
        </div>
      )}
    </div>
  );
}

function Preview({ row, query, api, schemas: scenario_schemas }: { row: Row; query: string; api: PaletteProps['api']; schemas: Record<string, EffectiveSchema> }) {
  const tile = (icon: RowText['icon']) => (
    <span class="flex h-10 w-10 items-center justify-center rounded-xl bg-brand-600 text-on-brand">
      <Icon name={icon} size={20} />
    </span>
  );
  switch (row.kind) {
    case 'method':
      return <MethodPreview method={row.match.method} query={query} synonyms={row.match.synonyms} api={api} />;
    case 'scenario': {
      const s = row.scenario;
      return (
        <div class="flex flex-col gap-2 text-[12.5px]">
          <div class="flex gap-1.5">
            {s.on_screen && <span class="chip chip-neutral">{render_message('palette.on-screen', 'On screen')}</span>}
            {s.primary && <span class="chip chip-neutral">{render_message('palette.primary', 'Primary')}</span>}
          </div>
          <h2 class="flex items-center gap-2 text-[16px] font-semibold">
            <span class="h-3 w-3 rounded-[3px]" style={{ background: s.colour }} />
            {shown_line(s.name)}
          </h2>
          <p class="text-ink-soft">{s.method}</p>
          {s.answer ? (
            <p>
              <span class="font-mono text-[40px] leading-none">{s.answer.value}</span>{' '}
              <span class="text-muted">{answer_words(scenario_schemas[s.method_id], s.answer.axis)}</span>
            </p>
          ) : (
            <p class="text-muted" data-testid="palette-not-calculated">
              {render_message('palette.not-calculated', 'Not calculated yet')}
            </p>
          )}
        </div>
      );
    }
    case 'action':
      return (
        <div class="flex flex-col gap-2 text-[12.5px]">
          {tile(row.action.icon)}
          <h2 class="text-[16px] font-semibold">{row.action.label}</h2>
          <p class="text-ink-soft">{row.action.detail}</p>
          {row.action.keys && (
            <p class="flex items-center gap-2 text-muted">
              {render_message('palette.key', 'Key')} <kbd class="kbd">{keys_text(row.action.keys)}</kbd>
            </p>
          )}
        </div>
      );
    case 'place':
      return (
        <div class="flex flex-col gap-2 text-[12.5px]">
          {tile(row.section.icon)}
          <h2 class="text-[16px] font-semibold">{row.section.label()}</h2>
          <p class="text-ink-soft">{row.section.hint()}</p>
          <p class="flex items-center gap-2 text-muted">
            {render_message('palette.key', 'Key')} <kbd class="kbd">{shortcut_text({ key: row.section.key })}</kbd>
          </p>
        </div>
      );
    case 'more':
      return (
        <div class="flex flex-col gap-2 text-[12.5px]">
          {tile('search')}
          <p class="text-ink-soft">
            {render_message(
              'palette.more.preview',
              'The Catalogue lists every method this search finds, with its filters by module, maturity and what a method solves for.',
            )}
          </p>
        </div>
      );
    case 'navigator':
      return (
        <div class="flex flex-col gap-2 text-[12.5px]">
          {tile('compass')}
          <p class="text-ink-soft">
            {render_message(
              'palette.navigator.preview',
              'The Design Navigator asks about the study — its outcome, its groups, what it must show — and recommends a method, with the alternatives and why.',
            )}
          </p>
        </div>
      );
  }
}
