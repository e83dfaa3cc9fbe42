// The calculation view of one open method: the assumptions on the left (what
// to solve for, the method's form, the simulation settings, the estimand and
// the plan record), the answer in the middle in the states a calculation
// goes through (running with its progress, slow, refused, missing a value,
// stale, current) with its Sensitivity, Validation and References tabs, and
// the inspector on the right.

import { useEffect, useRef, useState } from 'preact/hooks';
import type { DesignCurve, EffectiveSchema, Progress } from '../../records/records';
import { author_year, split_aside } from '../../display/titles';
import { sentence_lower } from '../../display/value_text';
import { render_message, render_message_with_elements } from '../../i18n/messages';
import { format_count, is_singular } from '../../i18n/numbers';
import type { CalculateTab } from '../../state/app_state';
import type { AppStore } from '../../state/app_store';
import {
  offered_targets,
  request_of,
  schema_matches,
  simulation_limits,
  simulation_request,
} from '../../state/calculation_form';
import { scrubbing_allowed } from '../../state/calculation_flow';
import { derived_under, is_simulated, result_state } from '../../state/calculation_run';
import { band_possible, cell_choice_offered } from '../../state/grid_requests';
import { sheet_notice, stored_answer } from '../../state/stored_answers';
import { input_label } from '../../state/history';
import { power_words, target_label } from '../../state/targets';
import { NOT_RUN } from '../../state/validation_runner';
import { Icon } from '../../ui/icons';
import { MaturityChip } from '../../ui/maturity_chip';
import type { FormContext } from './form_field';
import { field_name } from './form_layout';
import { Inspector } from './inspector';
import { MethodForm } from './method_form';
import { NarrativeBlock } from './narrative_block';
import { PowerCurve } from './power_curve';
import { EstimandFold, PlanFold } from './protocol_folds';
import { LastAnswerCard, RefusalCard } from './refusal_card';
import { ResultSheet } from './result_sheet';
import { SensitivityTab } from './sensitivity/sensitivity_tab';
import { latest_change } from './sheet_items';
import { SimulationProgress } from './simulation_progress';
import { SimulationSettings } from './simulation_settings';
import { TargetPicker } from './target_picker';
import { ValidationTab } from './validation_tab';

type GridAxes = { rows: string | null; columns: string | null };

export function CalculateView({ store }: { store: AppStore }) {
  const { form, tab } = store.state;
  const schema = form.schema;
  const form_column = useRef<HTMLDivElement>(null);
  const sheet_column = useRef<HTMLDivElement>(null);
  const [grid_axes, setGridAxes] = useState<GridAxes>({ rows: null, columns: null });
  useEffect(() => form_column.current?.scrollTo({ top: 0 }), [form.method_id]);
  useEffect(() => sheet_column.current?.scrollTo({ top: 0 }), [form.method_id, tab]);
  if (schema === null) return null;
  const placement = store.inspector_placement();
  const axes_shown = tab === 'sensitivity' && form.result !== null ? grid_axes : undefined;
  // Each column scrolls by itself and holds what it positions (the hidden
  // captions of its tables among them): nothing of a column reaches past the
  // view, so the view's area never scrolls along with it.
  return (
    <div class="relative flex h-full min-h-0" data-testid="calculate-view">
      <div
        ref={form_column}
        role="region"
        aria-label={render_message('calculate.inputs', 'Assumptions')}
        class="relative w-[300px] flex-none overflow-y-auto border-r border-line bg-shell px-5 py-5 min-[1360px]:w-[336px]"
        data-testid="form-column"
        onKeyDown={(event) => enter_calculates(event, store)}
      >
        <FormColumn store={store} schema={schema} grid_axes={axes_shown} />
      </div>
      <div
        ref={sheet_column}
        role="region"
        aria-label={render_message('calculate.sheet', 'Result')}
        class="relative min-w-0 flex-1 overflow-y-auto bg-panel"
        data-testid="sheet-column"
      >
        <div class="mx-auto flex max-w-[920px] flex-col gap-5 p-6 min-[1180px]:p-8">
          <SheetHeader store={store} schema={schema} />
          <Tabs store={store} />
          {tab === 'calculate' && <CalculateTabContent store={store} schema={schema} />}
          <Sensitivity store={store} schema={schema} onAxes={(rows, columns) => setGridAxes({ rows, columns })} />
          {tab === 'validation' && <MethodValidation store={store} schema={schema} />}
          {tab === 'references' && <References schema={schema} />}
        </div>
      </div>
      {placement !== 'away' && <MethodInspector store={store} schema={schema} placement={placement} />}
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

function FormColumn({ store, schema, grid_axes }: { store: AppStore; schema: EffectiveSchema; grid_axes?: GridAxes }) {
  const { form, calculation, preferences } = store.state;
  const ctx: FormContext = {
    schema,
    values: form.values,
    target: form.target,
    expert: preferences.expert,
    help_always: preferences.helpAlways,
    derived: derived_under(calculation, form.target),
    refusal: calculation.refusal,
    scrub_allowed: scrubbing_allowed(form, calculation),
    grid_axes,
    onValue: (id, value) => store.flow.set_value(id, value),
    onUnit: (id, unit) => store.flow.set_unit(id, unit),
  };
  return (
    <div class="flex flex-col gap-5">
      <TargetPicker
        targets={offered_targets(schema, form.values)}
        target={form.target}
        power_words={power_words(schema, form.result)}
        expert={preferences.expert}
        onTarget={(target) => store.flow.switch_target(target)}
        onExpert={(expert) => store.set_preferences({ expert })}
      />
      <MethodForm
        ctx={ctx}
        modifiers={form.modifier_ids}
        onVariant={(group, variant) => store.flow.set_variant(group, variant)}
        onModifier={(id, on) => store.flow.set_modifier(id, on)}
      />
      <SimulationSettings
        fields={form.simulation}
        limits={simulation_limits(schema)}
        onChange={(fields) => store.flow.set_simulation_fields(fields)}
      />
      <EstimandFold estimand={store.state.estimand} onChange={(estimand) => store.set_estimand(estimand)} />
      <PlanFold plan={store.state.plan} navigator={store.state.navigator} onChange={(plan) => store.set_plan(plan)} />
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
          <button
            type="button"
            class="chip chip-neutral hover:bg-line"
            title={render_message('calculate.examples.title', 'See each published example beside the number its source printed')}
            data-testid="examples-chip"
            onClick={() => store.set_tab('validation')}
          >
            {is_singular(count)
              ? render_message('calculate.examples.one', '{count} published example', { count: format_count(count) })
              : render_message('calculate.examples.many', '{count} published examples', { count: format_count(count) })}
          </button>
        )}
      </div>
      <h2 class="text-[24px] font-semibold leading-tight" title={title} data-testid="method-title">
        {short}
      </h2>
      {line && (
        <p class="text-[13px] text-muted" data-testid="method-citations">
          {line}
        </p>
      )}
    </header>
  );
}

function Tabs({ store }: { store: AppStore }) {
  const tabs: [CalculateTab, string][] = [
    ['calculate', render_message('calculate.tab.calculate', 'Calculate')],
    ['sensitivity', render_message('calculate.tab.sensitivity', 'Sensitivity')],
    ['validation', render_message('calculate.tab.validation', 'Validation')],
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
          data-testid={`tab-${id}`}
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
  const { form, calculation, project } = store.state;
  const { progress, refusal, notice, busy, slow } = calculation;
  const result = form.result;
  // The answer shown as stored, and why.
  const stored = stored_answer(project.answered_otherwise, project.on_screen_id, result);
  const request = request_of(form);
  const state = result_state(calculation, request, form.shown_request);
  const blocking = refusal !== null && !refusal.missing;
  const dimmed = refusal !== null || state === 'stale';
  // While the curve of an answer is drawn, the answer stays on the sheet
  // and the progress takes the curve's place.
  const drawing_curve = progress !== null && progress.phase === 'curve' && result !== null;
  const simulating = progress !== null && progress.phase !== 'grid' && !drawing_curve;
  const axis = schema.size_axes?.[0];
  const axis_words =
    axis && progress && (progress.phase === 'search' || progress.phase === 'confirm')
      ? sentence_lower(input_label(schema, axis.id))
      : '';
  const seed = simulation_request(form.simulation).seed;
  const may_start = schema_matches(form) && !busy;
  const progress_card = (trace: readonly Progress[]) =>
    progress && (
      <SimulationProgress
        progress={progress}
        trace={trace}
        target={power_target(store)}
        axis={axis_words}
        seed={seed === null ? null : String(seed)}
        quantity={power_words(schema, result && result.method_id === form.method_id ? result : null)}
        onCancel={() => store.flow.cancel()}
      />
    );
  const curve_place = drawing_curve ? (
    // The search is over: its answer is on the sheet above.
    progress_card([])
  ) : calculation.curve ? (
    <SheetCurve store={store} schema={schema} curve={calculation.curve} />
  ) : calculation.curve_cancelled ? (
    <CurveNotDrawn busy={busy} onDraw={() => store.flow.draw_curve()} />
  ) : calculation.curve_refusal !== null ? (
    <p class="text-[12px] text-muted" data-testid="curve-refused">
      {render_message('curve.refused', 'No curve is drawn: {reason}', { reason: calculation.curve_refusal })}
    </p>
  ) : null;
  return (
    <div class="flex flex-col gap-4" data-testid="calculate-tab">
      {!drawing_curve && progress_card(calculation.trace)}
      {slow && !progress && (
        <div class="notice flex items-center gap-3" role="status" data-testid="slow-calculation">
          <span class="h-4 w-4 flex-none animate-spin rounded-full border-2 border-brand-100 border-t-brand-600" />
          <span class="flex-1">
            {calculation.grid_running
              ? render_message('calculate.slow.grid', 'Running the sensitivity grid…')
              : calculation.rewriting !== null
                ? render_message('calculate.rewriting', 'Asking for the answer again in English…')
                : render_message('calculate.slow.search', 'Still calculating — this design takes a while to search.')}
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
      {stored && !simulating && (
        <p class="notice" data-testid="answered-otherwise" data-refused={stored.refusal !== null}>
          {sheet_notice(stored, store.state.language)}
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
                      ? sentence_lower(field_name(schema, form.values, store.state.preferences.expert, refusal.param_id))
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
      {blocking && (
        <RefusalCard refusal={refusal} schema={schema} target={form.target} values={form.values} expert={store.state.preferences.expert} />
      )}
      {blocking && result && form.shown_request && (
        <LastAnswerCard
          result={result}
          request={form.shown_request}
          now={request}
          schema={schema}
          onBack={() => store.flow.restore_request(form.shown_request!)}
        />
      )}
      {result && !blocking && !simulating && (
        <ResultSheet
          result={result}
          schema={schema}
          written_in={calculation.result_language}
          dimmed={dimmed}
          change={latest_change(store.state.history, result, schema)}
          curve={curve_place}
          narrative={
            form.shown_request && (
              <NarrativeBlock
                api={store.api}
                result={result}
                request={form.shown_request}
                narrative={store.state.narrative}
                onNarrative={(narrative) => store.set_narrative(narrative)}
              />
            )
          }
        />
      )}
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

// In the curve's place when its drawing was cancelled: the answer stands,
// and the curve can be drawn again.
function CurveNotDrawn({ busy, onDraw }: { busy: boolean; onDraw(): void }) {
  return (
    <div class="notice flex flex-wrap items-center gap-3" data-testid="curve-not-drawn">
      <span class="flex-1">
        {render_message('curve.cancelled', 'The curve was cancelled before it was drawn; the answer above stands.')}
      </span>
      <button type="button" class="btn" disabled={busy} onClick={onDraw}>
        {render_message('curve.draw', 'Draw the curve')}
      </button>
    </div>
  );
}

// The power curve of the answer, with the drags the answer allows: the
// target line while the method has a target power to change, the answer
// along the curve while the method also solves for the power.
function SheetCurve({ store, schema, curve }: { store: AppStore; schema: EffectiveSchema; curve: DesignCurve }) {
  const { form, calculation } = store.state;
  const scrubbing = scrubbing_allowed(form, calculation);
  const param = (id: string) => schema.params.find((p) => p.id === id);
  const offers_power = (schema.targets ?? []).some((t) => t.target === 'power' && t.available);
  const on_target =
    scrubbing && param('power_target') && form.target !== 'power'
      ? (target: number) => {
          const percent = form.values.units.power_target === 'percent';
          store.flow.set_value('power_target', { kind: 'real', value: percent ? Math.round(target * 100) : target });
        }
      : undefined;
  const axis = param(curve.axis_id);
  const on_solve_at =
    scrubbing && axis && form.target !== 'power' && offers_power
      ? (size: number) => {
          store.flow.switch_target('power');
          store.flow.set_value(axis.id, axis.type === 'integer' ? { kind: 'integer', value: Math.round(size) } : { kind: 'real', value: size });
        }
      : undefined;
  // The curve's words are in the language it was drawn in, which after a
  // Cancel need not be the page's; the method's name for its power, as the
  // result or the schema gives it, names the curve only in that language.
  const language = calculation.curve_language ?? store.state.language;
  const from_result = form.result !== null && form.result.method_id === schema.method_id;
  const words_language = (from_result ? calculation.result_language : null) ?? store.state.language;
  return (
    <PowerCurve
      curve={curve}
      language={language}
      power_words={words_language === language ? power_words(schema, form.result) : null}
      band={calculation.band}
      onRemoveBand={() => store.flow.remove_band()}
      onTarget={on_target}
      onSolveAt={on_solve_at}
    />
  );
}

// The Sensitivity tab stays mounted while hidden, so that its axes and
// values survive; it starts afresh for each method and target.
function Sensitivity({ store, schema, onAxes }: { store: AppStore; schema: EffectiveSchema; onAxes(rows: string | null, columns: string | null): void }) {
  const { form, calculation, tab } = store.state;
  const visible = tab === 'sensitivity';
  const result = form.result;
  const request = form.shown_request;
  if (!result || !request) {
    return visible ? (
      <p class="text-[13px] text-muted">
        {render_message('sensitivity.needs-result', 'Calculate first: the grid runs around the answer on the sheet.')}
      </p>
    ) : null;
  }
  const dimmed = calculation.refusal !== null || result_state(calculation, request_of(form), form.shown_request) === 'stale';
  const curve = calculation.curve;
  const bands = curve !== null && !is_simulated(curve) && curve.quantity === 'power';
  return (
    <div hidden={!visible} class={`transition-opacity ${dimmed ? 'opacity-[0.62]' : ''}`}>
      <SensitivityTab
        key={`${form.method_id} ${form.target}`}
        api={store.api}
        schema={schema}
        request={request}
        result={result}
        grid={calculation.grid}
        refusal={calculation.refusal !== null && !calculation.refusal.missing ? calculation.refusal.message : null}
        grid_fresh={store.flow.grid_fresh()}
        running={calculation.busy}
        visible={visible}
        live={calculation.live && !is_simulated(result)}
        cell_choice={store.flow.cell_choice()}
        choice_offered={cell_choice_offered(result, schema)}
        onCellChoice={(choice) => store.flow.set_cell_choice(choice)}
        onRunGrid={(a, b) => store.flow.run_grid(a, b)}
        onAxes={onAxes}
        onUseCell={(values) => store.flow.use_cell(values)}
        onAddScenario={(values) => store.cell_as_scenario(values)}
        onBand={
          bands
            ? (param_id, values) => {
                if (band_possible(curve, schema, param_id)) store.flow.set_band(param_id, values);
              }
            : undefined
        }
      />
    </div>
  );
}

function MethodValidation({ store, schema }: { store: AppStore; schema: EffectiveSchema }) {
  const runs = store.state.validation_runs;
  return (
    <ValidationTab
      schema={schema}
      run={runs[schema.method_id] ?? NOT_RUN}
      has_run={schema.method_id in runs}
      visible={store.state.tab === 'validation'}
      engine_version={store.state.engine_version}
      onRun={() => void store.validation.run(schema.method_id)}
    />
  );
}

function MethodInspector({ store, schema, placement }: { store: AppStore; schema: EffectiveSchema; placement: 'docked' | 'over' }) {
  const { form, calculation, catalogue, validation_runs, history, engine_version } = store.state;
  const fresh = store.flow.grid_fresh();
  return (
    <Inspector
      api={store.api}
      schema={schema}
      row={catalogue.find((m) => m.id === schema.method_id)}
      run={validation_runs[schema.method_id] ?? NOT_RUN}
      engine_version={engine_version}
      onRun={() => void store.validation.run(schema.method_id)}
      onValidationTab={() => store.set_tab('validation')}
      result={form.result}
      request={form.shown_request}
      grid_fingerprint={fresh ? (calculation.grid?.grid.fingerprint ?? null) : null}
      history={history}
      onRestore={(request) => store.flow.restore_request(request)}
      placement={placement}
      onClose={() => store.close_inspector_overlay()}
    />
  );
}
