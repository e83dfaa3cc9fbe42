// The Scenarios view: the project's scenarios side by side against the
// primary one, one tile per scenario with its answer, its difference from
// the primary's and its main figures; their curves on one scale; and a
// table of what differs from the primary, input by input, with the size of
// each change.

import type { VNode } from 'preact';
import { useEffect, useId, useLayoutEffect, useMemo, useRef, useState } from 'preact/hooks';
import type { AssumptionRow, EffectiveSchema, Scenario } from '../../records/records';
import { sentence_lower } from '../../display/value_text';
import { render_message } from '../../i18n/messages';
import { format_count } from '../../i18n/numbers';
import type { AppStore } from '../../state/app_store';
import { SAVED_NAME_CHARACTERS, over_bound } from '../../state/long_texts';
import { headline_delta, headline_value } from '../../state/headline';
import { MAX_SCENARIO_NAME, has_method, name_tooltip, shown_line, text_field_bound } from '../../state/project_model';
import { stored_answer, tile_notice } from '../../state/stored_answers';
import { target_label } from '../../state/targets';
import { use_built_as_scrolled } from '../../ui/built_as_scrolled';
import { Icon } from '../../ui/icons';
import { label_cut } from '../calculate/sheet_items';
import { ScenarioCurves } from './scenario_curves';
import { ShownOf } from './shown_of';
import { use_fetched_by_key } from './fetched_by_key';
import { request_text } from './request_text';
import { type Row, SIZE_LIKE, type SchemaOf, comparison_rows, primary_index, tile_chip, tile_figures } from './scenario_rows';
import { use_tile_words } from './tile_words';

const colour_of = (index: number) => `var(--color-scenario-${(index % 6) + 1})`;

// Each scenario's schema, fetched once per method and modifiers; a failed
// fetch is tried again later. The version counts the answers drawn.
function use_schemas(store: AppStore, scenarios: readonly Scenario[]) {
  const key_of = (s: Scenario) => JSON.stringify([s.request.method_id, s.request.modifiers.map((m) => m.id).sort(), store.state.language]);
  const fetched = use_fetched_by_key<EffectiveSchema>(
    scenarios.filter(has_method).map((s) => ({
      key: key_of(s),
      fetch: () => store.api.effectiveSchema(s.request.method_id, s.request.modifiers.map((m) => m.id)),
    })),
  );
  const schema_of = (s: Scenario): EffectiveSchema | null => fetched.answer(key_of(s));
  return { schema_of, version: fetched.version };
}

function Menu({ name, removable, onDuplicate, onRename, onRemove }: { name: string; removable: boolean; onDuplicate(): void; onRename(): void; onRemove(): void }) {
  const [open, setOpen] = useState(false);
  const button = useRef<HTMLButtonElement>(null);
  const menu = useRef<HTMLDivElement>(null);
  const items = () => Array.from(menu.current?.querySelectorAll<HTMLElement>('[role="menuitem"]') ?? []);
  useEffect(() => {
    if (!open) return;
    items()[0]?.focus();
    const close = (event: Event) => {
      if (event.type === 'scroll' || !menu.current?.contains(event.target as Node)) setOpen(false);
    };
    document.addEventListener('pointerdown', close);
    document.addEventListener('scroll', close, true);
    return () => {
      document.removeEventListener('pointerdown', close);
      document.removeEventListener('scroll', close, true);
    };
  }, [open]);
  const keys = (event: KeyboardEvent) => {
    const list = items();
    const at = list.indexOf(document.activeElement as HTMLElement);
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      event.preventDefault();
      list[(at + (event.key === 'ArrowDown' ? 1 : list.length - 1)) % list.length]?.focus();
    } else if (event.key === 'Escape') {
      setOpen(false);
      button.current?.focus();
    }
  };
  const act = (action: () => void) => () => {
    setOpen(false);
    action();
  };
  return (
    <div class="relative">
      <button
        ref={button}
        type="button"
        class="btn-icon h-7 w-7"
        aria-label={render_message('scenarios.more', 'More actions for {name}', { name: shown_line(name) })}
        aria-haspopup="menu"
        aria-expanded={open}
        onClick={() => setOpen(!open)}
      >
        <Icon name="dots" size={16} />
      </button>
      {open && (
        <div ref={menu} role="menu" class="absolute right-0 top-full z-20 mt-1 flex min-w-[180px] animate-pop flex-col rounded-lg bg-raised p-1 shadow-popover" onKeyDown={keys}>
          <button type="button" role="menuitem" class="w-full rounded-lg px-2.5 py-1.5 text-left text-[13px] hover:bg-surface-2 focus:bg-brand-50 focus:outline-none" onClick={act(onDuplicate)}>
            {render_message('scenarios.duplicate', 'Duplicate')}
          </button>
          <button type="button" role="menuitem" class="w-full rounded-lg px-2.5 py-1.5 text-left text-[13px] hover:bg-surface-2 focus:bg-brand-50 focus:outline-none" onClick={act(onRename)}>
            {render_message('scenarios.rename', 'Rename')}
          </button>
          {removable && (
            <button type="button" role="menuitem" class="w-full rounded-lg px-2.5 py-1.5 text-left text-[13px] text-err-ink hover:bg-surface-2 focus:bg-brand-50 focus:outline-none" onClick={act(onRemove)}>
              {render_message('scenarios.remove', 'Remove')}
            </button>
          )}
        </div>
      )}
    </div>
  );
}

function Name({ name, editing, onEdit, onDone }: { name: string; editing: boolean; onEdit(): void; onDone(name: string | null): void }) {
  if (editing) return <NameField name={name} onDone={onDone} />;
  const shown = shown_line(name);
  return (
    <button
      type="button"
      class="min-w-0 text-left text-[15px] font-semibold leading-snug [overflow-wrap:anywhere] hover:underline"
      title={shown === name ? render_message('scenarios.rename', 'Rename') : name_tooltip(name)}
      onClick={onEdit}
      data-testid="scenario-name"
    >
      {shown}
    </button>
  );
}

// The field that renames a scenario, made afresh for each edit with the
// name as the edit starts.
function NameField({ name, onDone }: { name: string; onDone(name: string | null): void }) {
  const field = useRef<HTMLInputElement>(null);
  // Set by Escape, so that the blur which follows keeps the old name.
  const gave_up = useRef(false);
  // Set by Enter, which keeps the first characters of an edit longer than a
  // project file takes, as the line under the field says.
  const keeps_first = useRef(false);
  const [typed, setTyped] = useState(name);
  const notice = useId();
  // Selected before the field is drawn: selected after, as a busy machine
  // may do late, it undid a caret already moved by End, and the next key
  // replaced the whole name.
  useLayoutEffect(() => {
    field.current?.focus();
    field.current?.select();
  }, []);
  // Only an edit of a longer name read from a file can be longer than a
  // file takes: the field of a shorter one takes far fewer characters.
  const over = over_bound(typed.trim(), SAVED_NAME_CHARACTERS);
  return (
    <>
      <input
        ref={field}
        class="tl-input h-8 min-w-0 flex-1 font-sans text-[14px]"
        aria-label={render_message('scenarios.name', 'Scenario name')}
        aria-describedby={over ? notice : undefined}
        value={typed}
        maxlength={text_field_bound([name], MAX_SCENARIO_NAME)}
        data-testid="scenario-name-field"
        onInput={(event) => setTyped(event.currentTarget.value)}
        onKeyDown={(event) => {
          if (event.key === 'Enter') {
            keeps_first.current = true;
            field.current?.blur();
          }
          if (event.key === 'Escape') {
            gave_up.current = true;
            onDone(null);
          }
        }}
        onBlur={(event) => {
          if (gave_up.current) return;
          const text = event.currentTarget.value.trim();
          const long = over_bound(text, SAVED_NAME_CHARACTERS);
          if (long) onDone(keeps_first.current ? long.kept.trimEnd() : null);
          else onDone(text === '' ? null : text);
        }}
      />
      {over && (
        <p id={notice} role="status" class="basis-full text-[12px] leading-snug text-warn-ink" data-testid="scenario-name-over-bound">
          {render_message(
            'scenarios.name.over-bound',
            'This name has {count} characters; a project file keeps {limit} of an edited name. Enter keeps its first {limit}; Escape, or leaving the field, keeps the name as it was.',
            { count: format_count(over.characters), limit: format_count(over.limit) },
          )}
        </p>
      )}
    </>
  );
}

// A figure's value, free to break before its power of ten (3,49836 above
// e-10) where it is too wide for its column.
function figure_value(value: string) {
  const at = value.search(/(?<=\d)e(?=-?\d)/);
  return at < 0 ? value : (
    <>
      {value.slice(0, at)}
      <wbr />
      {value.slice(at)}
    </>
  );
}

function Tile({
  store,
  scenarios,
  index,
  rows,
  schema,
  words,
}: {
  store: AppStore;
  scenarios: Scenario[];
  index: number;
  rows: Row[];
  schema: EffectiveSchema | null;
  words: AssumptionRow[] | null;
}) {
  const [editing, setEditing] = useState(false);
  const scenario = scenarios[index];
  const p = primary_index(scenarios);
  const primary = scenarios[p];
  const on_screen = scenario.id === store.state.project.on_screen_id;
  const chip = tile_chip(rows, index, p, target_label(scenario.request.target));
  const result = scenario.result;
  const stored = stored_answer(store.state.project.answered_otherwise, scenario.id, result);
  const headline = result ? headline_value(result) : null;
  const base = primary.result ? headline_value(primary.result) : null;
  // Another method's answer is another quantity: shown, not set against the primary's.
  const comparable =
    index !== p &&
    result !== null &&
    primary.result !== null &&
    scenario.request.method_id === primary.request.method_id &&
    result.target === primary.result.target &&
    result.size?.components?.[0]?.axis_id === primary.result.size?.components?.[0]?.axis_id;
  const delta = comparable && headline && base ? headline_delta(base, headline) : null;
  const axis = result?.size?.components?.[0]?.axis_id;
  const unit = result
    ? SIZE_LIKE.includes(result.target) && axis
      ? sentence_lower(label_cut(schema?.size_axes?.find((a) => a.id === axis)?.label ?? axis))
      : target_label(result.target).toLowerCase()
    : '';
  const tone = { primary: 'bg-brand-50 text-brand-700', same: 'chip-neutral', change: 'bg-change text-change-ink' }[chip.tone];
  return (
    <article
      class={`relative flex flex-col gap-3 overflow-hidden rounded-[14px] border bg-raised p-4 pt-5 ${scenario.is_primary ? 'border-brand-600 ring-[3px] ring-brand-50' : 'border-line'}`}
      data-testid="scenario-tile"
      data-scenario={scenario.id}
    >
      <span class="absolute inset-x-0 top-0 h-[3px]" style={{ background: colour_of(index) }} />
      {/* The name is shown whole up to the length the field takes, a longer
          one shortened and whole in the field; the chip goes under it when
          both do not fit on one line. */}
      <header class="flex items-start gap-2">
        <div class="flex min-w-0 flex-1 flex-wrap items-center gap-x-2 gap-y-1">
          <Name
            name={scenario.name}
            editing={editing}
            onEdit={() => setEditing(true)}
            onDone={(name) => {
              setEditing(false);
              if (name !== null && name !== scenario.name) store.rename_scenario(scenario.id, name);
            }}
          />
          <span class={`chip ${tone}`} title={chip.title} data-testid="scenario-chip">
            {chip.text}
          </span>
        </div>
        <Menu
          name={shown_line(scenario.name)}
          removable={index !== p && !on_screen}
          onDuplicate={() => store.add_scenario(scenario.id)}
          onRename={() => setEditing(true)}
          onRemove={() => store.remove_scenario(scenario.id)}
        />
      </header>
      {result && headline ? (
        <div>
          <p class="font-mono text-[52px] font-semibold leading-none tracking-[-0.04em]" data-testid="scenario-answer">
            {headline.text}
          </p>
          <p class="text-[13px] text-ink-soft">{unit}</p>
          {delta && base && (
            <p
              class={`font-mono text-[13px] ${delta.startsWith('±') ? 'text-muted' : 'text-change-ink'}`}
              title={render_message('scenarios.delta.title', "From the primary's {answer}", { answer: base.text })}
              data-testid="scenario-delta"
            >
              {delta}
            </p>
          )}
        </div>
      ) : (
        <span class="chip chip-neutral self-start">{render_message('scenarios.not-calculated', 'not calculated')}</span>
      )}
      {result && (
        <dl class="grid grid-cols-3 gap-2">
          {tile_figures(result, schema, words).map((f) => (
            <div key={f.label} class="flex min-w-0 flex-col" data-testid="scenario-figure">
              {/* A long name wraps; a value keeps one line where it fits,
                  else it wraps too rather than lose digits. */}
              <dt class="flex-1 text-[11.5px] leading-snug text-muted [overflow-wrap:anywhere]" title={f.title}>
                {f.label}
              </dt>
              <dd class="font-mono text-[15px] [overflow-wrap:anywhere]">{figure_value(f.value)}</dd>
            </div>
          ))}
        </dl>
      )}
      {stored && (
        <p class="text-[12px] text-warn-ink" data-testid="scenario-answered-otherwise" data-refused={stored.refusal !== null}>
          {tile_notice(stored, store.state.language)}
        </p>
      )}
      {result && store.state.engine_version !== null && result.engine_version !== store.state.engine_version && (
        <p class="text-[12px] text-warn-ink">
          {render_message('scenarios.engine-other', 'Calculated with engine {version}', { version: result.engine_version })}
        </p>
      )}
      <footer class="mt-auto flex items-center gap-2 border-t border-line-soft pt-3 text-[12.5px]">
        {index === p ? (
          <span class="text-muted">{render_message('scenarios.reference-short', 'The reference the others are compared with')}</span>
        ) : (
          <button type="button" class="font-medium text-brand-700 hover:underline" onClick={() => store.make_primary(scenario.id)}>
            {render_message('scenarios.make-primary', 'Make primary')}
          </button>
        )}
        <span class="ml-auto" />
        {on_screen ? (
          <span class="flex items-center gap-1.5 text-muted">
            <span class="h-2 w-2 flex-none rounded-full bg-signal" />
            {render_message('scenarios.on-screen', 'On screen')}
          </span>
        ) : (
          <button type="button" class="btn h-7" onClick={() => store.switch_scenario(scenario.id)}>
            {render_message('scenarios.open', 'Open')}
          </button>
        )}
      </footer>
    </article>
  );
}

function DiffersRow({ row, columns }: { row: Row; columns: number }) {
  return (
    <tr class="border-t border-line-soft" data-testid="differs-row" data-row={row.key}>
      <td class="px-3 py-2 text-ink-soft">{row.label}</td>
      {row.cells.slice(0, columns).map((cell, i) => (
        <td
          key={i}
          class={`px-3 py-2 ${cell.changed ? 'bg-change font-semibold text-change-ink' : cell.solved ? 'text-muted' : ''} ${row.numeric ? 'font-mono' : ''}`}
          data-changed={cell.changed || undefined}
        >
          {cell.text}
          {cell.delta && <span class="ml-1.5 font-mono text-[11.5px] font-normal" data-testid="differs-delta">{cell.delta}</span>}
        </td>
      ))}
    </tr>
  );
}

// The columns of the table built at once, and then as it scrolls sideways;
// its rows likewise as it scrolls down. Every assumption of two hundred
// scenarios of as many methods is some five hundred rows, and built whole
// the table took the page for seconds and its process a gigabyte.
const COLUMN_BATCH = 12;
const ROW_BATCH = 40;

function Differs({ scenarios, rows }: { scenarios: Scenario[]; rows: Row[] }) {
  const [every, setEvery] = useState(false);
  const columns = use_built_as_scrolled<HTMLTableCellElement>(scenarios.length, COLUMN_BATCH, 'across');
  const built = scenarios.slice(0, columns.shown);
  const listed = rows.filter((r) => r.changed || (every && r.assumption));
  const lines = use_built_as_scrolled<HTMLTableRowElement>(listed.length, ROW_BATCH);
  const shown = listed.slice(0, lines.shown);
  // A row is drawn again only when it or the columns built change, not as
  // more rows are built below it.
  const drawn = useRef(new WeakMap<Row, { columns: number; node: VNode }>());
  const drawn_row = (row: Row) => {
    const known = drawn.current.get(row);
    if (known?.columns === built.length) return known.node;
    const node = <DiffersRow key={row.key} row={row} columns={built.length} />;
    drawn.current.set(row, { columns: built.length, node });
    return node;
  };
  return (
    <section class="flex flex-col gap-3" data-testid="scenario-differs">
      <header class="flex items-center justify-between">
        <h2 class="text-[15px] font-semibold">{render_message('scenarios.differs.title', 'What differs')}</h2>
        <button type="button" class="btn-ghost" onClick={() => setEvery(!every)}>
          {every
            ? render_message('scenarios.differs.only', 'Show only what differs')
            : render_message('scenarios.differs.every', 'Show every assumption')}
        </button>
      </header>
      {/* Scrolled sideways only: the page scrolls the table down, and the
          rows are built as it does. */}
      <div class="overflow-x-auto overflow-y-hidden rounded-[14px] border border-line">
        <table class="w-full min-w-[640px] text-[13px]">
          <thead>
            <tr class="text-left text-[12px] text-muted">
              <th class="px-3 py-2 font-medium">{render_message('scenarios.differs.assumption', 'Assumption')}</th>
              {built.map((s, i) => (
                <th key={s.id} class="px-3 py-2 font-medium">
                  <span class="flex items-center gap-1.5">
                    <span class="h-2.5 w-2.5 rounded-sm" style={{ background: colour_of(i) }} />
                    <span title={name_tooltip(s.name)}>{shown_line(s.name)}</span>
                  </span>
                </th>
              ))}
              {columns.shown < scenarios.length && (
                <th ref={columns.mark} class="px-3 py-2 font-normal" data-testid="differs-more">
                  <span class="flex items-center gap-2">
                    <ShownOf shown={columns.shown} total={scenarios.length} onMore={columns.more} />
                  </span>
                </th>
              )}
            </tr>
          </thead>
          <tbody>
            {shown.length === 0 && (
              <tr class="border-t border-line-soft">
                <td colSpan={built.length + 1} class="px-3 py-2 text-muted">
                  {render_message('scenarios.differs.none', "No assumption differs from the primary's.")}
                </td>
              </tr>
            )}
            {shown.map(drawn_row)}
            {lines.shown < listed.length && (
              <tr ref={lines.mark} class="border-t border-line-soft" data-testid="differs-rows-more">
                <td colSpan={built.length + 1} class="px-3 py-2 text-[12.5px] text-muted">
                  <span class="flex items-center gap-3">
                    <ShownOf shown={lines.shown} total={listed.length} onMore={lines.more} of="rows" />
                  </span>
                </td>
              </tr>
            )}
            <tr class="border-t border-line-soft">
              <td class="px-3 py-2 text-ink-soft">{render_message('scenarios.differs.fingerprint', 'Fingerprint')}</td>
              {built.map((s) => (
                <td key={s.id} class="px-3 py-2 font-mono text-[12px]" title={s.result?.fingerprint}>
                  {s.result?.fingerprint?.slice(0, 12) ?? '—'}
                </td>
              ))}
            </tr>
          </tbody>
        </table>
      </div>
    </section>
  );
}

// The project's notes, which its file holds and every seal freezes with
// the scenarios: shown here, with the plan they are sealed with, so that
// nothing is sealed unseen. The page does not edit them.
function ProjectNotes({ notes }: { notes: string }) {
  return (
    <section class="flex flex-col gap-2" data-testid="project-notes">
      <h2 class="text-[15px] font-semibold">{render_message('scenarios.notes.title', 'Project notes')}</h2>
      <p class="text-[12.5px] text-muted">
        {render_message('scenarios.notes.sealed', 'Kept in the project file and sealed with the plan, beside the scenarios.')}
      </p>
      <p
        class="selectable whitespace-pre-wrap rounded-[14px] border border-line px-4 py-3 text-[13px] leading-relaxed text-ink-soft [overflow-wrap:anywhere]"
        data-testid="project-notes-text"
      >
        {notes}
      </p>
    </section>
  );
}

// The rows of what differs, made again only when what they show changes:
// the scenarios' requests and results, their schemas, the catalogue's
// titles and the language. Made at every drawing, the rows of two hundred
// scenarios of as many methods, a cell for each input of each in every
// scenario, held the page for seconds as the schemas and curves arrived.
function use_rows(store: AppStore, scenarios: readonly Scenario[], schemas: { schema_of: SchemaOf; version: number }): Row[] {
  const { catalogue, language } = store.state;
  const compared = scenarios.flatMap((s) => [request_text(s.request), s.result, s.is_primary]);
  return useMemo(() => {
    if (scenarios.length === 0) return [];
    const titles = new Map(catalogue.map((m) => [m.id, m.title]));
    return comparison_rows(scenarios, schemas.schema_of, (id) => titles.get(id) ?? id);
  }, [schemas.version, catalogue, language, ...compared]);
}

// The tiles built at once, and then as the list scrolls into view.
const TILE_BATCH = 30;

export function ScenariosView({ store }: { store: AppStore }) {
  const scenarios = store.scenarios();
  const schemas = use_schemas(store, scenarios);
  const schema_of = schemas.schema_of;
  const words_of = use_tile_words(store, scenarios);
  const tiles = use_built_as_scrolled<HTMLDivElement>(scenarios.length, TILE_BATCH);
  const rows = use_rows(store, scenarios, schemas);
  if (scenarios.length === 0 || (scenarios.length === 1 && !has_method(scenarios[0]))) {
    return (
      <div class="flex h-full items-center justify-center p-8" data-testid="scenarios-view">
        <h1 class="sr-only">{render_message('scenarios.title', 'Scenarios')}</h1>
        <div class="flex max-w-[440px] flex-col items-center gap-3 rounded-[14px] border border-dashed border-line-strong p-8 text-center">
          <Icon name="layers" size={28} />
          <p class="text-[16px] font-semibold">{render_message('scenarios.empty.title', 'No scenario yet')}</p>
          <p class="text-[13px] text-ink-soft">
            {render_message(
              'scenarios.empty.body',
              'A scenario is one calculation with its assumptions. Open a method and calculate; then add scenarios that change one assumption at a time, and compare them here.',
            )}
          </p>
          <button type="button" class="btn-primary" onClick={() => store.navigate('catalogue')}>
            {render_message('scenarios.empty.catalogue', 'Open the method catalogue')}
          </button>
        </div>
      </div>
    );
  }
  const with_method = scenarios.flatMap((s, i) => (has_method(s) ? [{ s, i }] : []));
  return (
    <div class="flex flex-col gap-8 p-8 max-[759px]:p-4" data-testid="scenarios-view">
      <h1 class="sr-only">{render_message('scenarios.title', 'Scenarios')}</h1>
      <div class="flex flex-col gap-3">
        <div class="grid grid-cols-[repeat(auto-fill,minmax(260px,1fr))] gap-4">
          {scenarios.slice(0, tiles.shown).map((s, i) => (
            <Tile key={s.id} store={store} scenarios={scenarios} index={i} rows={rows} schema={schema_of(s)} words={words_of(s)} />
          ))}
        </div>
        {tiles.shown < scenarios.length && (
          <div ref={tiles.mark} class="flex items-center gap-3 text-[12.5px] text-muted" data-testid="scenario-tiles-more">
            <ShownOf shown={tiles.shown} total={scenarios.length} onMore={tiles.more} />
          </div>
        )}
      </div>
      {(store.state.project.notes ?? '') !== '' && <ProjectNotes notes={store.state.project.notes!} />}
      <ScenarioCurves api={store.api} scenarios={with_method.map((m) => m.s)} colour_of={(k) => colour_of(with_method[k].i)} />
      <Differs scenarios={scenarios} rows={rows} />
    </div>
  );
}
