// Two closed folds under the form for what the protocol says beyond the
// calculation: the estimand in the five attributes of ICH E9(R1), and the
// plan record. Neither changes the calculation; each change sends the
// whole record to the application state, which stores a record with
// nothing but white space in it as none.

import type { ComponentChildren } from 'preact';
import type { Scenario } from '../../records/records';
import { render_message } from '../../i18n/messages';
import { type Estimand, type PlanForm, estimand_is_empty, plan_is_empty } from '../../state/project_model';
import { Icon } from '../../ui/icons';

interface IntercurrentEvent {
  event: string;
  strategy: string;
}

const STRATEGIES = ['treatment_policy', 'hypothetical', 'composite_variable', 'while_on_treatment', 'principal_stratum'] as const;

function strategy_label(id: (typeof STRATEGIES)[number]): string {
  switch (id) {
    case 'treatment_policy':
      return render_message('estimand.strategy.treatment-policy', 'Treatment policy');
    case 'hypothetical':
      return render_message('estimand.strategy.hypothetical', 'Hypothetical');
    case 'composite_variable':
      return render_message('estimand.strategy.composite-variable', 'Composite variable');
    case 'while_on_treatment':
      return render_message('estimand.strategy.while-on-treatment', 'While on treatment');
    case 'principal_stratum':
      return render_message('estimand.strategy.principal-stratum', 'Principal stratum');
  }
}

const ANALYSIS_SETS = ['full_analysis_set', 'modified_intention_to_treat', 'per_protocol', 'safety', 'other'] as const;

function analysis_set_label(id: (typeof ANALYSIS_SETS)[number]): string {
  switch (id) {
    case 'full_analysis_set':
      return render_message('plan.analysis-set.full', 'Full analysis set (intention to treat)');
    case 'modified_intention_to_treat':
      return render_message('plan.analysis-set.modified', 'Modified intention to treat');
    case 'per_protocol':
      return render_message('plan.analysis-set.per-protocol', 'Per protocol');
    case 'safety':
      return render_message('plan.analysis-set.safety', 'Safety set');
    case 'other':
      return render_message('plan.analysis-set.other', 'Other analysis set');
  }
}

function TextField({
  id,
  label,
  placeholder,
  value,
  mono = false,
  onInput,
}: {
  id: string;
  label: string;
  placeholder: string;
  value: string;
  mono?: boolean;
  onInput(text: string): void;
}) {
  return (
    <div class="flex flex-col gap-1">
      <label for={id} class="text-[13px] font-medium">
        {label}
      </label>
      <input
        id={id}
        type="text"
        autoComplete="off"
        class={`tl-input w-full ${mono ? '' : 'font-sans text-[13px]'}`}
        placeholder={placeholder}
        value={value}
        onInput={(event) => onInput(event.currentTarget.value)}
      />
    </div>
  );
}

// A closed fold with its heading, whether anything is entered, the intro
// and the fields.
function RecordFold({
  testid,
  heading,
  state,
  intro,
  children,
}: {
  testid: string;
  heading: string;
  state: string;
  intro: string;
  children: ComponentChildren;
}) {
  return (
    <details class="fold border-t border-line pt-4" data-testid={testid}>
      <summary>
        <span>
          {heading}{' '}
          <span class="text-[12px] font-normal text-muted" data-testid="fold-state">
            {state}
          </span>
        </span>
      </summary>
      <div class="mt-3 flex flex-col gap-4">
        <p class="text-[12.5px] leading-snug text-ink-soft">{intro}</p>
        {children}
      </div>
    </details>
  );
}

export function EstimandFold({ estimand, onChange }: { estimand: Estimand; onChange(estimand: Estimand): void }) {
  const events = estimand.intercurrent_events as IntercurrentEvent[];
  const text = (key: 'treatment' | 'population' | 'endpoint' | 'summary_measure') => (value: string) =>
    onChange({ ...estimand, [key]: value });
  const set_events = (next: IntercurrentEvent[]) => onChange({ ...estimand, intercurrent_events: next });
  const event_label = render_message('estimand.event.label', 'Intercurrent event');
  const strategy = render_message('estimand.strategy.label', 'Strategy');
  return (
    <RecordFold
      testid="estimand"
      heading={render_message('estimand.heading', 'Estimand')}
      state={
        estimand_is_empty(estimand)
          ? render_message('estimand.state.empty', 'not entered')
          : render_message('estimand.state.entered', 'entered — printed on the report')
      }
      intro={render_message(
        'estimand.intro.five',
        "The question the trial answers, in ICH E9(R1)'s five attributes. It is saved with the scenario and printed on the report's first page under the protocol sentence; it does not change the calculation.",
      )}
    >
      <TextField
        id="estimand-treatment"
        label={render_message('estimand.treatment.label', 'Treatment')}
        placeholder={render_message('estimand.treatment.placeholder', 'e.g. drug X 10 mg daily added to metformin, against placebo')}
        value={estimand.treatment}
        onInput={text('treatment')}
      />
      <TextField
        id="estimand-population"
        label={render_message('estimand.population.label', 'Population')}
        placeholder={render_message('estimand.population.placeholder', 'e.g. adults with type 2 diabetes on metformin')}
        value={estimand.population}
        onInput={text('population')}
      />
      <TextField
        id="estimand-endpoint"
        label={render_message('estimand.endpoint.label', 'Endpoint')}
        placeholder={render_message('estimand.endpoint.placeholder', 'e.g. change in HbA1c from baseline to week 26')}
        value={estimand.endpoint}
        onInput={text('endpoint')}
      />
      <fieldset class="flex flex-col gap-2">
        <legend class="mb-1 text-[13px] font-medium">{render_message('estimand.events.legend', 'Intercurrent events')}</legend>
        {events.map((item, i) => {
          const n = i + 1;
          return (
            <div key={i} class="flex flex-col gap-1.5 rounded-[10px] bg-surface-2 p-2" data-testid="estimand-event">
              <div class="flex items-center gap-1.5">
                <input
                  id={`estimand-event-${n}`}
                  type="text"
                  autoComplete="off"
                  class="tl-input min-w-0 flex-1 font-sans text-[13px]"
                  placeholder={render_message('estimand.event.placeholder', 'e.g. discontinuation for an adverse event')}
                  aria-label={render_message('estimand.event.aria', '{label} {n}', { label: event_label, n })}
                  value={item.event}
                  onInput={(e) => set_events(events.map((x, k) => (k === i ? { ...x, event: e.currentTarget.value } : x)))}
                />
                <button
                  type="button"
                  class="btn-icon h-8 w-8 flex-none"
                  aria-label={render_message('estimand.event.remove', 'Remove event {n}', { n })}
                  onClick={() => set_events(events.filter((_, k) => k !== i))}
                >
                  ×
                </button>
              </div>
              <select
                class="tl-select w-full"
                aria-label={render_message('estimand.event.strategy-aria', '{label} for event {n}', { label: strategy, n })}
                value={item.strategy}
                onChange={(e) => set_events(events.map((x, k) => (k === i ? { ...x, strategy: e.currentTarget.value } : x)))}
              >
                {STRATEGIES.map((id) => (
                  <option key={id} value={id}>
                    {strategy_label(id)}
                  </option>
                ))}
              </select>
            </div>
          );
        })}
        <button
          type="button"
          class="btn-ghost self-start"
          onClick={() => set_events([...events, { event: '', strategy: 'treatment_policy' }])}
        >
          <Icon name="plus" size={15} />
          {render_message('estimand.event.add', 'Add an intercurrent event')}
        </button>
      </fieldset>
      <TextField
        id="estimand-summary_measure"
        label={render_message('estimand.summary-measure.label', 'Summary measure')}
        placeholder={render_message('estimand.summary-measure.placeholder', 'e.g. difference in means')}
        value={estimand.summary_measure}
        onInput={text('summary_measure')}
      />
    </RecordFold>
  );
}

// A list edited as one text: its entries joined by commas, split again at
// every comma on each change, the spaces typed around them kept.
const list_text = (entries: readonly string[]) => entries.join(',');
const list_of = (text: string) => (text === '' ? [] : text.split(','));

export function PlanFold({
  plan,
  navigator,
  onChange,
}: {
  plan: PlanForm;
  navigator: Scenario['navigator'];
  onChange(plan: PlanForm): void;
}) {
  const text = (key: 'endpoint_variable' | 'endpoint_unit' | 'analysis_set_definition' | 'relevant_difference') => (value: string) =>
    onChange({ ...plan, [key]: value });
  const list = (key: 'arms' | 'covariates' | 'strata') => (value: string) => onChange({ ...plan, [key]: list_of(value) });
  const version = navigator ? (navigator.table_version ?? 0) : null;
  return (
    <RecordFold
      testid="plan-record"
      heading={render_message('plan.heading', 'Plan record')}
      state={
        plan_is_empty(plan)
          ? render_message('plan.state.empty', 'not entered')
          : render_message('plan.state.entered', 'entered — printed on the report')
      }
      intro={render_message(
        'plan.intro',
        'What the plan says beyond the calculation, so that the data can be collected and analysed as planned. Saved with the scenario, sealed with the plan and printed on the report; it does not change the calculation.',
      )}
    >
      <TextField
        id="plan-endpoint_variable"
        mono
        label={render_message('plan.endpoint-variable.label', 'Endpoint variable')}
        placeholder={render_message('plan.endpoint-variable.placeholder', 'e.g. hba1c_change_w26')}
        value={plan.endpoint_variable}
        onInput={text('endpoint_variable')}
      />
      <TextField
        id="plan-endpoint_unit"
        label={render_message('plan.endpoint-unit.label', 'Unit')}
        placeholder={render_message('plan.endpoint-unit.placeholder', 'e.g. mmol/mol')}
        value={plan.endpoint_unit}
        onInput={text('endpoint_unit')}
      />
      <div class="flex flex-col gap-1">
        <label for="plan-analysis_set" class="text-[13px] font-medium">
          {render_message('plan.analysis-set.label', 'Analysis set')}
        </label>
        <select
          id="plan-analysis_set"
          class="tl-select w-full"
          value={typeof plan.analysis_set === 'string' ? plan.analysis_set : ''}
          onChange={(e) => onChange({ ...plan, analysis_set: e.currentTarget.value === '' ? null : e.currentTarget.value })}
        >
          <option value="">{render_message('plan.analysis-set.none', '— not chosen —')}</option>
          {ANALYSIS_SETS.map((id) => (
            <option key={id} value={id}>
              {analysis_set_label(id)}
            </option>
          ))}
        </select>
      </div>
      <TextField
        id="plan-analysis_set_definition"
        label={render_message('plan.analysis-set-definition.label', 'Analysis set, as the protocol defines it')}
        placeholder={render_message('plan.analysis-set-definition.placeholder', 'e.g. every randomised participant, as randomised')}
        value={plan.analysis_set_definition}
        onInput={text('analysis_set_definition')}
      />
      <TextField
        id="plan-relevant_difference"
        label={render_message('plan.relevant-difference.label', 'Smallest clinically relevant difference')}
        placeholder={render_message('plan.relevant-difference.placeholder', 'e.g. 5 mmol/mol, distinct from the effect assumed')}
        value={plan.relevant_difference}
        onInput={text('relevant_difference')}
      />
      <TextField
        id="plan-arms"
        label={render_message('plan.arms.label', 'Arms, control first')}
        placeholder={render_message('plan.arms.placeholder', 'e.g. Placebo, Drug X')}
        value={list_text(plan.arms)}
        onInput={list('arms')}
      />
      <TextField
        id="plan-covariates"
        label={render_message('plan.covariates.label', 'Covariates adjusted for')}
        placeholder={render_message('plan.covariates.placeholder', 'e.g. hba1c_baseline, age')}
        value={list_text(plan.covariates)}
        onInput={list('covariates')}
      />
      <TextField
        id="plan-strata"
        label={render_message('plan.strata.label', 'Strata')}
        placeholder={render_message('plan.strata.placeholder', 'e.g. centre, bmi_group')}
        value={list_text(plan.strata)}
        onInput={list('strata')}
      />
      {version !== null && (
        <p class="text-[12px] text-muted">
          {render_message(
            'plan.navigator-path',
            'This method was opened from the Design Navigator (routing table version {version}): the report prints the answers that chose it.',
            { version: String(version) },
          )}
        </p>
      )}
    </RecordFold>
  );
}
