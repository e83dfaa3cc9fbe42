// The calculation view of one open method: the assumptions on the left (what
// to solve for, the method's form, the simulation settings) and the answer
// on the right, in the states a calculation goes through: running with its
// progress, slow, refused, missing a value, stale, current.

import { useEffect, useRef } from 'preact/hooks';
import type { EffectiveSchema } from '../../bridge/records';
import { author_year, split_aside } from '../../display/titles';
import { sentence_lower } from '../../display/value_text';
import { render_message, render_message_with_elements } from '../../i18n/messages';
import { format_count, is_singular } from '../../i18n/numbers';
import type { AppStore, CalculateTab } from '../../state/app_store';
import { request_of, schema_matches, simulation_request } from '../../state/calculation_form';
import { scrubbing_allowed } from '../../state/calculation_flow';
import { result_state } from '../../state/calculation_run';
import { input_label } from '../../state/history';
import { target_label } from '../../state/targets';
import { Icon } from '../../ui/icons';
import { MaturityChip } from '../../ui/maturity_chip';
import type { FormContext } from './form_field';
import { MethodForm } from './method_form';
import { LastAnswerCard, RefusalCard } from './refusal_card';
import { ResultSheet } from './result_sheet';
import { SimulationProgress } from './simulation_progress';
import { SimulationSettings } from './simulation_settings';
import { TargetPicker } from './target_picker';

export function CalculateView({ store }: { store: AppStore }) {
  const { form, tab } = store.state;
  const schema = form.schema;
  const form_column = useRef<HTMLDivElement>(null);
  const sheet_column = useRef<HTMLDivElement>(null);
  useEffect(() => form_column.current?.scrollTo({ top: 0 }), [form.method_id]);
  useEffect(() => sheet_column.current?.scrollTo({ top: 0 }), [form.method_id, tab]);
  if (schema === null) return null;
  return (
    <div class="flex h-full min-h-0" data-testid="calculate-view">
      <div
        ref={form_column}
        role="region"
        aria-label={render_message('calculate.inputs', 'Assumptions')}
        class="w-[300px] flex-none overflow-y-auto border-r border-line bg-shell px-5 py-5 min-[1360px]:w-[336px]"
        data-testid="form-column"
        onKeyDown={(event) => enter_calculates(event, store)}
      >
        <FormColumn store={store} schema={schema} />
      </div>
      <div
        ref={sheet_column}
        role="region"
        aria-label={render_message('calculate.sheet', 'Result')}
        class="min-w-0 flex-1 overflow-y-auto bg-panel"
        data-testid="sheet-column"
      >
        <div class="mx-auto flex max-w-[920px] flex-col gap-5 p-6 min-[1180px]:p-8">
          <SheetHeader store={store} schema={schema} />
          <Tabs store={store} />
          {tab === 'references' ? <References schema={schema} /> : <CalculateTabContent store={store} schema={schema} />}
        </div>
      </div>
    </div>
  );
}

// Enter in a text input of the form calculates, when a calculation may
// start and none runs; a switch or a button keeps its own Enter.
function enter_calculates(event: KeyboardEvent, store: AppStore): void {
  if (event.key !== 'Enter' || event.isComposing) return;
  const target = event.target as HTMLElement;
  if (!(target instanceof HTMLInputElement) || target.type === 'checkbox' || target.type === 'radio') return;
  const { form, calculation } = store.state;
  if (!schema_matches(form) || calculation.busy) return;
  event.preventDefault();
  store.flow.calculate();
}

function FormColumn({ store, schema }: { store: AppStore; schema: EffectiveSchema }) {
  const { form, calculation, preferences } = store.state;
  const ctx: FormContext = {
    schema,
    values: form.values,
    expert: preferences.expert,
    help_always: preferences.helpAlways,
    derived: calculation.derived,
    refusal: calculation.refusal,
    scrub_allowed: scrubbing_allowed(form, calculation),
    onValue: (id, value) => store.flow.set_value(id, value),
    onUnit: (id, unit) => store.flow.set_unit(id, unit),
  };
  return (
    <div class="flex flex-col gap-5">
      <TargetPicker
        targets={schema.targets ?? []}
        target={form.target}
        expert={preferences.expert}
        onTarget={(target) => store.flow.switch_target(target)}
        onExpert={(expert) => store.set_preferences({ expert })}
      />
      <MethodForm
        ctx={ctx}
        target={form.target}
        modifiers={form.modifier_ids}
        onVariant={(group, variant) => store.flow.set_variant(group, variant)}
        onModifier={(id, on) => store.flow.set_modifier(id, on)}
      />
      <SimulationSettings fields={form.simulation} onChange={(fields) => store.flow.set_simulation_fields(fields)} />
    </div>
  );
}

function SheetHeader({ store, schema }: { store: AppStore; schema: EffectiveSchema }) {
  const row = store.state.catalogue.find((m) => m.id === schema.method_id);
  const title = row?.title ?? schema.meta?.title ?? schema.method_id;
  const { short, aside } = split_aside(title);
  const citations = [
    ...new Set((schema.references ?? []).map((r) => author_year(r.citation)).filter((t): t is string => t !== null)),
  ].slice(0, 3);
  const line = [aside, ...citations].filter((t): t is string => !!t).join(' · ');
  const count = row?.fixture_count ?? 0;
  return (
    <header class="flex flex-col gap-2">
      <div class="flex flex-wrap items-center gap-2">
        <MaturityChip maturity={String(schema.meta?.maturity ?? '')} label={schema.maturity_label ?? ''} />
        {row && (
          <span
            class="chip chip-neutral"
            title={render_message('calculate.examples.title', 'See each published example beside the number its source printed')}
          >
            {is_singular(count)
              ? render_message('calculate.examples.one', '{count} published example', { count: format_count(count) })
              : render_message('calculate.examples.many', '{count} published examples', { count: format_count(count) })}
          </span>
        )}
      </div>
      <h2 class="text-[24px] font-semibold leading-tight" title={title} data-testid="method-title">
        {short}
      </h2>
      {line && <p class="text-[13px] text-muted">{line}</p>}
    </header>
  );
}

function Tabs({ store }: { store: AppStore }) {
  const tabs: [CalculateTab, string][] = [
    ['calculate', render_message('calculate.tab.calculate', 'Calculate')],
    ['references', render_message('calculate.tab.references', 'References')],
  ];
  return (
    <div role="tablist" class="flex gap-5 border-b border-line">
      {tabs.map(([id, label]) => (
        <button
          key={id}
          type="button"
          role="tab"
          class="tab"
          aria-selected={store.state.tab === id}
          onClick={() => store.set_tab(id)}
        >
          {label}
        </button>
      ))}
    </div>
  );
}

function References({ schema }: { schema: EffectiveSchema }) {
  return (
    <ol class="flex flex-col gap-2 text-[13px]">
      {(schema.references ?? []).map((reference, i) => (
        <li key={reference.key} class="flex gap-3">
          <span class="font-mono text-muted">{i + 1}</span>
          <span class="selectable">{reference.citation}</span>
        </li>
      ))}
    </ol>
  );
}

// The target power the form asks for, as a proportion.
function power_target(store: AppStore): number | null {
  const { values } = store.state.form;
  const value = values.values.power_target;
  if (value?.kind !== 'real') return null;
  return values.units.power_target === 'percent' ? value.value / 100 : value.value;
}

function CalculateTabContent({ store, schema }: { store: AppStore; schema: EffectiveSchema }) {
  const { form, calculation } = store.state;
  const { progress, refusal, notice, busy, slow } = calculation;
  const result = form.result;
  const request = request_of(form);
  const state = result_state(calculation, request, form.shown_request);
  const blocking = refusal !== null && !refusal.missing;
  const dimmed = refusal !== null || state === 'stale';
  const simulating = progress !== null && progress.phase !== 'grid';
  const axis = schema.size_axes?.[0];
  const axis_words =
    axis && progress && (progress.phase === 'search' || progress.phase === 'confirm')
      ? sentence_lower(input_label(schema, axis.id))
      : '';
  const seed = simulation_request(form.simulation).seed;
  const may_start = schema_matches(form) && !busy;
  return (
    <div class="flex flex-col gap-4" data-testid="calculate-tab">
      {progress && (
        <SimulationProgress
          progress={progress}
          trace={calculation.trace}
          target={power_target(store)}
          axis={axis_words}
          seed={seed === null ? null : String(seed)}
          quantity={result && result.method_id === form.method_id ? (result.power_label ?? null) : null}
          onCancel={() => store.flow.cancel()}
        />
      )}
      {slow && !progress && (
        <div class="notice flex items-center gap-3" role="status" data-testid="slow-calculation">
          <span class="h-4 w-4 flex-none animate-spin rounded-full border-2 border-brand-100 border-t-brand-600" />
          <span class="flex-1">
            {render_message('calculate.slow.search', 'Still calculating — this design takes a while to search.')}
          </span>
          <button type="button" class="btn-ghost" onClick={() => store.flow.cancel()}>
            {render_message('common.cancel', 'Cancel')}
          </button>
        </div>
      )}
      {notice && (
        <p class="notice" data-testid="calculation-notice">
          {notice}
        </p>
      )}
      {refusal?.missing && (
        <div class="notice" data-testid="missing-value">
          <p>
            {render_message_with_elements(
              'calculate.missing',
              'Enter the {field} to calculate the {target}.',
              {
                field: (
                  <span class="font-semibold">
                    {refusal.param_id
                      ? sentence_lower(input_label(schema, refusal.param_id))
                      : render_message('calculate.missing.a-value', 'a value')}
                  </span>
                ),
              },
              { target: sentence_lower(target_label(form.target)) },
            )}
          </p>
          {result && (
            <p class="mt-1 text-[12.5px] text-muted">
              {render_message('calculate.stale', 'The result below is from the last calculation, not from the values now entered.')}
            </p>
          )}
        </div>
      )}
      {blocking && <RefusalCard refusal={refusal} schema={schema} target={form.target} />}
      {blocking && result && form.shown_request && (
        <LastAnswerCard
          result={result}
          request={form.shown_request}
          now={request}
          schema={schema}
          onBack={() => store.flow.restore_request(form.shown_request!)}
        />
      )}
      {result && !blocking && !simulating && <ResultSheet result={result} schema={schema} dimmed={dimmed} />}
      {!result && (
        <div class="flex flex-col items-center gap-4 rounded-[14px] border border-dashed border-line-strong px-6 py-10 text-center">
          <button
            type="button"
            class="btn-primary h-11 w-full max-w-[420px] text-[15px]"
            disabled={!may_start}
            onClick={() => store.flow.calculate()}
          >
            {busy ? render_message('calculate.busy', 'Calculating…') : render_message('calculate.go', 'Calculate')}
          </button>
          {!refusal && !notice && !busy && (
            <div class="flex max-w-[420px] flex-col items-center gap-2 text-[13px] text-muted">
              <Icon name="method" size={28} />
              <p>
                {render_message(
                  'calculate.empty',
                  'Enter the assumptions on the left, then calculate. The answer, the power curve and the sentence for your protocol appear here.',
                )}
              </p>
            </div>
          )}
        </div>
      )}
    </div>
  );
}
