// The catalogue view: every method, filtered by module, maturity and what
// it solves for, searched by words whatever their accents and case, shown
// as a table or as cards; in a wide window a preview beside the table shows
// the method last pointed at with its evidence, targets, ways of entering
// the effect, options and references.

import { useEffect, useRef, useState } from 'preact/hooks';
import type { EffectiveSchema, InferenceTarget, MethodSummary } from '../../records/records';
import { author_year, split_aside } from '../../display/titles';
import { sentence_lower } from '../../display/value_text';
import { current_language } from '../../i18n/language';
import { render_message } from '../../i18n/messages';
import { format_count, is_singular } from '../../i18n/numbers';
import type { AppStore } from '../../state/app_store';
import { NOT_RUN, run_counts } from '../../state/validation_runner';
import { Icon } from '../../ui/icons';
import { MaturityChip } from '../../ui/maturity_chip';
import { relative_time } from '../../ui/relative_time';
import {
  type CatalogueOrder,
  type Facets,
  facet_counts,
  maturities_present,
  maturity_of,
  module_order,
  offered_targets,
  search_matches,
  shown_methods,
  targets_present,
} from './catalogue_filter';

const PREVIEW_HOVER_MS = 120;
const SCHEMA_DELAY_MS = 80;

export function catalogue_target_label(target: InferenceTarget): string {
  switch (target) {
    case 'sample_size':
      return render_message('catalogue.target.sample-size', 'Sample size');
    case 'power':
      return render_message('catalogue.target.power', 'Power');
    case 'detectable_effect':
      return render_message('catalogue.target.detectable-effect', 'Detectable effect');
    case 'precision':
      return render_message('catalogue.target.precision', 'Precision');
    case 'assurance':
      return render_message('catalogue.target.assurance', 'Assurance');
    default:
      return render_message('catalogue.target.duration', 'Duration');
  }
}

const LIST_TARGETS: [InferenceTarget, string][] = [
  ['sample_size', 'n'],
  ['power', '1−β'],
  ['detectable_effect', 'δ'],
  ['precision', '±'],
];

function list_of(items: string[], type: 'conjunction' | 'disjunction' | 'unit'): string {
  return new Intl.ListFormat(current_language(), { style: type === 'unit' ? 'short' : 'long', type }).format(items);
}

function FacetItem({
  label,
  count,
  on,
  check,
  onClick,
}: {
  label: string;
  count: number;
  on: boolean;
  check: boolean;
  onClick(): void;
}) {
  return (
    <li>
      <button
        type="button"
        role={check ? 'checkbox' : undefined}
        aria-checked={check ? on : undefined}
        aria-current={!check && on ? 'true' : undefined}
        class={`flex w-full items-center gap-2 rounded-md px-2 py-1 text-left text-[13px] ${!check && on ? 'bg-raised font-semibold shadow-sm' : 'hover:bg-surface-2'} ${count === 0 ? 'text-muted' : ''}`}
        data-testid="catalogue-facet"
        onClick={onClick}
      >
        {check && (
          <span class={`flex h-[15px] w-[15px] flex-none items-center justify-center rounded border ${on ? 'border-brand-600 bg-brand-600 text-white' : 'border-line-strong'}`}>
            {on && <Icon name="tick" size={11} />}
          </span>
        )}
        <span class="min-w-0 flex-1 truncate">{label}</span>
        <span class="font-mono text-[11.5px] text-muted" data-testid="facet-count">
          {format_count(count)}
        </span>
      </button>
    </li>
  );
}

// The schema of the previewed method, fetched 80 ms after it changes and
// kept per language and method.
function use_preview_schema(store: AppStore, method_id: string | null): EffectiveSchema | null {
  const cache = useRef(new Map<string, EffectiveSchema>());
  const key = `${current_language()} ${method_id}`;
  const [, setVersion] = useState(0);
  useEffect(() => {
    if (method_id === null || cache.current.has(key)) return;
    let alive = true;
    const timer = setTimeout(() => {
      store.api
        .effectiveSchema(method_id, [])
        .then((schema) => {
          cache.current.set(key, schema);
          if (alive) setVersion((v) => v + 1);
        })
        .catch(() => {});
    }, SCHEMA_DELAY_MS);
    return () => {
      alive = false;
      clearTimeout(timer);
    };
  }, [key]);
  return cache.current.get(key) ?? null;
}

function EvidenceRing({ share, all }: { share: number; all: boolean }) {
  const circumference = 2 * Math.PI * 17;
  return (
    <svg viewBox="0 0 42 42" class="h-[42px] w-[42px] flex-none" aria-hidden="true">
      <circle cx="21" cy="21" r="17" fill="none" stroke="var(--color-line)" stroke-width="5" />
      <circle
        cx="21"
        cy="21"
        r="17"
        fill="none"
        stroke={all ? 'var(--color-ok-ink)' : 'var(--color-warn-ink)'}
        stroke-width="5"
        stroke-dasharray={`${share * circumference} ${circumference}`}
        transform="rotate(-90 21 21)"
      />
      {all && <path d="M15 21.5l4 4 8-8" fill="none" stroke="var(--color-ok-ink)" stroke-width="2.2" />}
    </svg>
  );
}

function Preview({ store, method }: { store: AppStore; method: MethodSummary }) {
  const schema = use_preview_schema(store, method.id);
  const run = store.state.validation_runs[method.id] ?? NOT_RUN;
  const { passed, total } = run_counts(run);
  const count = method.fixture_count;
  const group = schema?.groups?.[0];
  const options = (schema?.admitted_modifiers ?? []).map((m) => split_aside(m.title).short.split(' (')[0]);
  const references = schema?.references ?? [];
  const short_refs = [...new Set(references.map((r) => author_year(r.citation) ?? r.citation))];
  const targets = offered_targets(method).map(catalogue_target_label);
  const open = () => store.open_method(method.id);
  return (
    <aside
      aria-label={render_message('catalogue.preview.label', 'Preview')}
      class="flex w-[320px] flex-none flex-col gap-4 overflow-y-auto border-l border-line bg-shell p-5 min-[1600px]:w-[360px]"
      data-testid="catalogue-preview"
      data-method={method.id}
    >
      <div class="flex flex-wrap items-center gap-2">
        <MaturityChip maturity={maturity_of(method)} label={method.maturity_label} />
        <span class="chip chip-neutral">{method.module_title}</span>
      </div>
      <div>
        <h2 class="text-[18px] font-semibold leading-snug">{method.title}</h2>
        <p class="mt-1 text-[13px] text-ink-soft">{method.summary}</p>
      </div>
      <div class="flex items-center gap-3 rounded-xl border border-line p-3">
        <EvidenceRing share={total > 0 ? passed / total : 0} all={total > 0 && passed === total} />
        <div class="min-w-0 text-[12.5px]">
          <p class="font-semibold">
            {is_singular(count)
              ? render_message('catalogue.preview.examples-one', '{count} published example', { count: format_count(count) })
              : render_message('catalogue.preview.examples-many', '{count} published examples', { count: format_count(count) })}
          </p>
          <p class="text-muted">
            {run.running
              ? render_message('catalogue.preview.running', 'Running them on this machine…')
              : run.reports !== null && run.ran_at !== null
                ? render_message('catalogue.preview.ran', '{passed} of {count} reproduced on this machine · {when}', {
                    passed: format_count(passed),
                    count: format_count(total),
                    when: relative_time(run.ran_at, Date.now()),
                  })
                : render_message('catalogue.preview.not-run', 'Not run on this machine yet')}
          </p>
          {!run.running && run.reports === null && count > 0 && (
            <button type="button" class="font-medium text-brand-700 hover:underline" onClick={() => void store.validation.run(method.id)}>
              {render_message('catalogue.preview.run', 'Run them now')}
            </button>
          )}
        </div>
      </div>
      <dl class="grid grid-cols-[96px_1fr] gap-x-3 gap-y-1.5 text-[12.5px]">
        <dt class="text-muted">{render_message('catalogue.preview.solves-for', 'Solves for')}</dt>
        <dd>{list_of(targets.map((t, i) => (i === 0 ? t : sentence_lower(t))), 'unit')}</dd>
        {group && (group.variants ?? []).length > 1 && (
          <>
            <dt class="text-muted">{render_message('catalogue.preview.effect-as', 'Effect as')}</dt>
            <dd>{list_of((group.variants ?? []).map((v) => v.label), 'disjunction')}</dd>
          </>
        )}
        {options.length > 0 && (
          <>
            <dt class="text-muted">{render_message('catalogue.preview.options', 'Options')}</dt>
            <dd>
              {options.length <= 5
                ? list_of(options, 'conjunction')
                : render_message('catalogue.preview.options-more', '{options} and {count} more', {
                    options: options.slice(0, 4).join(', '),
                    count: format_count(options.length - 4),
                  })}
            </dd>
          </>
        )}
        {short_refs.length > 0 && (
          <>
            <dt class="text-muted">{render_message('catalogue.preview.references', 'References')}</dt>
            <dd title={references.map((r) => r.citation).join('\n')}>{short_refs.join(' · ')}</dd>
          </>
        )}
      </dl>
      {method.synonyms.length > 0 && (
        <div class="flex flex-col gap-1.5">
          <p class="eyebrow">{render_message('catalogue.preview.synonyms', 'Also known as')}</p>
          <div class="flex flex-wrap gap-1.5">
            {method.synonyms.map((s) => (
              <span key={s} class="chip chip-neutral">
                {s}
              </span>
            ))}
          </div>
        </div>
      )}
      <div class="mt-auto flex gap-2">
        <button type="button" class="btn-primary flex-1" onClick={open}>
          {render_message('catalogue.preview.open', 'Open')}
          <kbd class="ml-1 font-mono text-[11px] opacity-75">↵</kbd>
        </button>
        <button
          type="button"
          class="btn"
          onClick={() => {
            open();
            store.set_tab('references');
          }}
        >
          {render_message('catalogue.preview.references-button', 'References')}
        </button>
      </div>
    </aside>
  );
}

function maturity_summary(methods: readonly MethodSummary[]): string {
  const counts = new Map<string, { label: string; n: number }>();
  for (const m of methods) {
    const entry = counts.get(maturity_of(m)) ?? { label: m.maturity_label, n: 0 };
    entry.n += 1;
    counts.set(maturity_of(m), entry);
  }
  return [...counts.values()].map((c) => `${format_count(c.n)} ${c.label}`).join(', ');
}

function MethodTable({
  store,
  methods,
  module_chosen,
  previewed,
  onPreview,
}: {
  store: AppStore;
  methods: MethodSummary[];
  module_chosen: boolean;
  previewed: string | null;
  onPreview(id: string, at_once: boolean): void;
}) {
  const titles = useRef<(HTMLButtonElement | null)[]>([]);
  const move = (event: KeyboardEvent, i: number) => {
    const step = event.key === 'ArrowDown' ? 1 : event.key === 'ArrowUp' ? -1 : 0;
    if (step === 0) return;
    event.preventDefault();
    titles.current[Math.max(0, Math.min(methods.length - 1, i + step))]?.focus();
  };
  return (
    <table class="w-full text-[13px]" data-testid="catalogue-list">
      <thead>
        <tr class="text-left text-[12px] text-muted">
          <th class="py-1.5 pl-3 pr-3 font-medium">{render_message('catalogue.col.method', 'Method')}</th>
          {LIST_TARGETS.map(([target, symbol]) => (
            <th key={target} class="w-10 px-1 text-center font-mono font-medium" title={catalogue_target_label(target)}>
              <span aria-hidden="true">{symbol}</span>
              <span class="sr-only">{catalogue_target_label(target)}</span>
            </th>
          ))}
          <th class="px-3 text-right font-medium">{render_message('catalogue.col.examples', 'Examples')}</th>
          <th class="px-3 font-medium">{render_message('catalogue.col.status', 'Status')}</th>
        </tr>
      </thead>
      <tbody>
        {methods.map((m, i) => {
          const offered = offered_targets(m);
          const on = previewed === m.id;
          return (
            <tr
              key={m.id}
              class={`cursor-pointer border-t border-line-soft ${on ? 'bg-brand-50 shadow-[inset_3px_0_0_var(--color-brand-600)]' : 'hover:bg-surface-2'}`}
              data-testid="catalogue-row"
              data-method={m.id}
              onClick={() => store.open_method(m.id)}
              onPointerEnter={() => onPreview(m.id, false)}
            >
              <td class="py-2 pl-3 pr-3">
                <button
                  type="button"
                  ref={(el) => {
                    titles.current[i] = el;
                  }}
                  class="text-left font-medium hover:underline"
                  data-testid="catalogue-title"
                  onFocus={() => onPreview(m.id, true)}
                  onKeyDown={(e) => move(e, i)}
                  onClick={(e) => {
                    e.stopPropagation();
                    store.open_method(m.id);
                  }}
                >
                  {m.title}
                </button>
                {!module_chosen && <p class="text-[12px] text-muted">{m.module_title}</p>}
              </td>
              {LIST_TARGETS.map(([target]) => (
                <td key={target} class="px-1 text-center">
                  <span
                    class={`inline-block h-2 w-2 rounded-full ${offered.includes(target) ? 'bg-brand-600' : 'border border-line-strong opacity-60'}`}
                    aria-label={offered.includes(target) ? catalogue_target_label(target) : undefined}
                  />
                </td>
              ))}
              <td class="px-3 text-right font-mono">{format_count(m.fixture_count)}</td>
              <td class="px-3">
                <MaturityChip maturity={maturity_of(m)} label={m.maturity_label} />
              </td>
            </tr>
          );
        })}
      </tbody>
    </table>
  );
}

function MethodCards({ store, methods }: { store: AppStore; methods: MethodSummary[] }) {
  return (
    <div class="grid grid-cols-1 gap-3 min-[768px]:grid-cols-2 min-[1536px]:grid-cols-3" data-testid="catalogue-cards">
      {methods.map((m) => (
        <button
          key={m.id}
          type="button"
          class="card flex flex-col gap-2 p-4 text-left hover:border-line-strong"
          data-testid="method-card"
          onClick={() => store.open_method(m.id)}
        >
          <span class="text-[15px] font-semibold leading-snug">{m.title}</span>
          <span class="line-clamp-3 text-[12.5px] text-ink-soft">{m.summary}</span>
          <span class="mt-auto flex items-center gap-2">
            <MaturityChip maturity={maturity_of(m)} label={m.maturity_label} />
            <span class="chip chip-neutral" title={render_message('catalogue.card.examples-title', 'Published examples this method reproduces')}>
              {is_singular(m.fixture_count)
                ? render_message('catalogue.card.examples-one', '{count} example', { count: format_count(m.fixture_count) })
                : render_message('catalogue.card.examples-other', '{count} examples', { count: format_count(m.fixture_count) })}
            </span>
            <span class="ml-auto text-[12px] text-muted" title={render_message('catalogue.card.refs-title', 'References the method cites')}>
              {is_singular(m.reference_count)
                ? render_message('catalogue.card.refs-one', '{count} ref', { count: format_count(m.reference_count) })
                : render_message('catalogue.card.refs-other', '{count} refs', { count: format_count(m.reference_count) })}
            </span>
          </span>
        </button>
      ))}
    </div>
  );
}

export function CatalogueView({ store }: { store: AppStore }) {
  const { catalogue, modules, catalogue_search: search, preferences, wide } = store.state;
  const [module, setModule] = useState<string | null>(null);
  const [maturities, setMaturities] = useState<ReadonlySet<string> | null>(null);
  const [targets, setTargets] = useState<ReadonlySet<InferenceTarget>>(new Set());
  const [order, setOrder] = useState<CatalogueOrder>('validated');
  const [previewed, setPreviewed] = useState<string | null>(null);
  const hover = useRef<ReturnType<typeof setTimeout> | null>(null);
  // Typing a search looks through every module.
  useEffect(() => {
    if (search.trim() !== '') setModule(null);
  }, [search]);
  useEffect(() => () => void (hover.current && clearTimeout(hover.current)), []);

  const present = maturities_present(catalogue);
  const facets: Facets = { module, maturities: maturities ?? new Set(present.map((m) => m.id)), targets };
  const matches = search_matches(catalogue, search);
  const counts = facet_counts(matches, facets, catalogue);
  const methods = shown_methods(catalogue, search, facets, order, current_language());
  const searching = search.trim() !== '';
  const module_row = modules.find((m) => m.id === module);
  const module_title = module_order(catalogue).find((m) => m.id === module)?.title;
  const list = preferences.catalogueView !== 'cards';
  const preview_shown = list && wide && methods.length > 0;
  const preview_method = methods.find((m) => m.id === previewed) ?? methods[0];

  const preview = (id: string, at_once: boolean) => {
    if (hover.current) clearTimeout(hover.current);
    if (at_once) setPreviewed(id);
    else hover.current = setTimeout(() => setPreviewed(id), PREVIEW_HOVER_MS);
  };
  const toggle = <T,>(set: ReadonlySet<T>, item: T): ReadonlySet<T> => {
    const next = new Set(set);
    if (next.has(item)) next.delete(item);
    else next.add(item);
    return next;
  };
  const count_text = is_singular(methods.length)
    ? render_message('catalogue.count.methods-one', '{count} method', { count: format_count(methods.length) })
    : render_message('catalogue.count.methods-other', '{count} methods', { count: format_count(methods.length) });
  const summary = maturity_summary(methods);

  return (
    <div class="flex h-full min-h-0" data-testid="catalogue-view">
      <h1 class="sr-only">{render_message('catalogue.title', 'Method catalogue')}</h1>
      <nav
        aria-label={render_message('catalogue.filters', 'Filters')}
        class="flex w-[224px] flex-none flex-col gap-5 overflow-y-auto border-r border-line bg-shell px-3 py-5"
        data-testid="catalogue-filters"
      >
        <section data-facet="module">
          <h2 class="eyebrow px-2 pb-1.5">{render_message('catalogue.facet.module', 'Module')}</h2>
          <ul>
            <FacetItem label={render_message('catalogue.all', 'All methods')} count={counts.all} on={module === null} check={false} onClick={() => setModule(null)} />
            {module_order(catalogue).map((m) => (
              <FacetItem key={m.id} label={m.title} count={counts.modules.get(m.id) ?? 0} on={module === m.id} check={false} onClick={() => setModule(m.id)} />
            ))}
          </ul>
        </section>
        <section data-facet="maturity">
          <h2 class="eyebrow px-2 pb-1.5">{render_message('catalogue.facet.maturity', 'Maturity')}</h2>
          <ul>
            {present.map((m) => (
              <FacetItem
                key={m.id}
                label={m.label}
                count={counts.maturities.get(m.id) ?? 0}
                on={facets.maturities.has(m.id)}
                check
                onClick={() => setMaturities(toggle(facets.maturities, m.id))}
              />
            ))}
          </ul>
        </section>
        <section data-facet="targets">
          <h2 class="eyebrow px-2 pb-1.5">{render_message('catalogue.facet.solves-for', 'Solves for')}</h2>
          <ul>
            {targets_present(catalogue).map((t) => (
              <FacetItem
                key={t}
                label={catalogue_target_label(t)}
                count={counts.targets.get(t) ?? 0}
                on={targets.has(t)}
                check
                onClick={() => setTargets(toggle(targets, t))}
              />
            ))}
          </ul>
        </section>
      </nav>
      <section
        aria-label={render_message('catalogue.methods', 'Methods')}
        class="flex min-w-0 flex-1 flex-col gap-4 overflow-y-auto p-6"
      >
        <header class="flex flex-wrap items-start gap-3">
          <div class="min-w-0 flex-1">
            <h2 class="text-[20px] font-semibold" aria-live={searching ? 'polite' : undefined} data-testid="catalogue-heading">
              {searching
                ? is_singular(methods.length)
                  ? render_message('catalogue.results.one', '{count} method matches “{search}”', { count: format_count(methods.length), search: search.trim() })
                  : render_message('catalogue.results.other', '{count} methods match “{search}”', { count: format_count(methods.length), search: search.trim() })
                : (module_title ?? render_message('catalogue.all', 'All methods'))}
            </h2>
            {!searching && module_row && <p class="text-[13px] text-ink-soft">{module_row.description}</p>}
          </div>
          <div class="flex items-center gap-3 text-[12.5px] text-muted">
            <span data-testid="catalogue-count">{summary ? `${count_text} · ${summary}` : count_text}</span>
            <select
              class="tl-select h-8 w-auto text-[12.5px]"
              aria-label={render_message('catalogue.order', 'Order')}
              value={order}
              onChange={(e) => setOrder(e.currentTarget.value as CatalogueOrder)}
              data-testid="catalogue-order"
            >
              <option value="validated">
                {searching ? render_message('catalogue.order.match', 'Best match') : render_message('catalogue.order.validated', 'Validated first')}
              </option>
              <option value="examples">{render_message('catalogue.order.examples', 'Most examples')}</option>
              <option value="name">{render_message('catalogue.order.name', 'Name')}</option>
            </select>
          </div>
        </header>
        {methods.length === 0 ? (
          <p class="notice" data-testid="catalogue-no-match">
            {searching
              ? render_message('catalogue.no-match.search', 'No method matches “{search}” with these filters.', { search: search.trim() })
              : render_message('catalogue.no-match.filters', 'No method matches with these filters.')}
          </p>
        ) : list ? (
          <>
            <MethodTable store={store} methods={methods} module_chosen={module !== null} previewed={preview_shown ? (preview_method?.id ?? null) : null} onPreview={preview} />
            <p class="flex flex-wrap items-center gap-2 text-[12px] text-muted">
              <kbd class="kbd">↑</kbd>
              <kbd class="kbd">↓</kbd>
              {render_message('catalogue.keys.move', 'move')}
              <kbd class="kbd ml-2">↵</kbd>
              {render_message('catalogue.keys.open', 'open')}
              {preview_shown && <span class="ml-2">{render_message('catalogue.keys.preview', 'Point at a method to preview it.')}</span>}
            </p>
          </>
        ) : (
          <MethodCards store={store} methods={methods} />
        )}
      </section>
      {preview_shown && preview_method && <Preview store={store} method={preview_method} />}
    </div>
  );
}
