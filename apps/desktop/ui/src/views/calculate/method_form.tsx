// The left column's form, generated from the method's effective schema:
// "Design", a section per way of entering a quantity with its "expressed
// as" selector, the method's other parameters, and the options that apply
// on top of the method. It holds no values: every change goes to the
// calculation flow.

import type { ComponentChildren } from 'preact';
import { useState } from 'preact/hooks';
import type { AdmittedModifier, ParamSpec } from '../../records/records';
import { split_note } from '../../display/titles';
import { sentence_form } from '../../display/value_text';
import { render_message } from '../../i18n/messages';
import { type FormContext, FormField } from './form_field';
import { type GroupSection, choice_id, field_label, form_layout, modifier_params, refusal_place } from './form_layout';

function Section({ title, aside, note, children }: { title: string; aside?: ComponentChildren; note?: string; children: ComponentChildren }) {
  return (
    <section class="flex flex-col gap-4 border-t border-line pt-4">
      <div class="flex items-center justify-between gap-2">
        <h3 class="text-[13px] font-semibold">
          {title}
          {note && <span class="ml-1.5 font-normal text-muted">{note}</span>}
        </h3>
        {aside}
      </div>
      {children}
    </section>
  );
}

function Fields({ params, ctx }: { params: readonly ParamSpec[]; ctx: FormContext }) {
  return (
    <>
      {params.map((param) => (
        <FormField key={param.id} param={param} ctx={ctx} />
      ))}
    </>
  );
}

function Solved({ param, ctx }: { param: ParamSpec; ctx: FormContext }) {
  return (
    <div class="flex flex-col gap-1" data-field={param.id}>
      <span class="text-[13px] font-medium">{field_label(param, ctx.schema, ctx.values, ctx.expert).short}</span>
      <div class="rounded-lg border border-dashed border-line-strong px-2.5 py-2 text-[12.5px] text-muted">
        {render_message('form.solved', 'Solved for — the calculation produces this.')}
      </div>
    </div>
  );
}

function GroupFields({ section, ctx, onVariant }: { section: GroupSection; ctx: FormContext; onVariant(group: string, variant: string): void }) {
  const { group, variant } = section;
  const label = group.label ?? group.id;
  // A refusal of this choice, or of what it spells but does not show.
  const place = ctx.refusal?.param_id ? refusal_place(ctx.schema, ctx.values, ctx.target, ctx.expert, ctx.refusal.param_id) : null;
  const refused = place !== null && 'choice' in place && place.choice.id === group.id;
  const refusal_text = refused && ctx.refusal!.kind === 'invalid_parameter' ? sentence_form(ctx.refusal!.message) : null;
  const selector = (group.variants ?? []).length > 1 && (
    <select
      id={choice_id(group)}
      class={`tl-select tl-select-sm ${refused ? 'tl-invalid' : ''}`}
      aria-label={render_message('form.variant', '{group} expressed as', { group: label })}
      aria-invalid={refused}
      aria-describedby={refusal_text ? `${choice_id(group)}-refusal` : undefined}
      title={variant?.help}
      value={variant?.id}
      onChange={(event) => onVariant(group.id, event.currentTarget.value)}
    >
      {(group.variants ?? []).map((v) => (
        <option key={v.id} value={v.id} title={v.help}>
          {v.label}
        </option>
      ))}
    </select>
  );
  return (
    <Section title={label} aside={selector}>
      {refusal_text && (
        <p id={`${choice_id(group)}-refusal`} class="text-[12px] text-err-ink" data-testid="choice-refusal">
          {refusal_text}
        </p>
      )}
      {section.params.map((param) =>
        section.solved && param.group === group.id ? (
          <Solved key={param.id} param={param} ctx={ctx} />
        ) : (
          <FormField key={param.id} param={param} ctx={ctx} />
        ),
      )}
      {section.derived.map((row) => (
        <div
          key={row.param_id}
          class="flex items-baseline justify-between gap-3 rounded-lg border border-dashed border-line px-2.5 py-1.5 text-[12.5px]"
          data-derived={row.param_id}
        >
          <span class="text-ink-soft">{split_note(row.label).head}</span>
          <span class="font-mono">{row.display}</span>
        </div>
      ))}
    </Section>
  );
}

const SHOWN_MODIFIERS = 4;

function Options({
  admitted,
  active,
  ctx,
  onModifier,
}: {
  admitted: readonly AdmittedModifier[];
  active: readonly string[];
  ctx: FormContext;
  onModifier(id: string, on: boolean): void;
}) {
  const [expanded, setExpanded] = useState(false);
  const on = (id: string) => active.includes(id);
  const shown = admitted.filter((m, i) => expanded || i < SHOWN_MODIFIERS || on(m.id));
  const hidden = admitted.length - shown.length;
  const title_of = (id: string) => admitted.find((m) => m.id === id)?.title ?? id;
  return (
    <Section
      title={render_message('form.section.options', 'Options')}
      note={render_message('form.section.options.note', 'applied on top of the method')}
    >
      {shown.map((modifier) => {
        const blocking = on(modifier.id) ? undefined : modifier.conflicts.find((c) => on(c.id));
        return (
          <div key={modifier.id} class="flex flex-col gap-2" data-modifier={modifier.id}>
            <div class="flex items-center gap-2.5">
              <button
                type="button"
                role="switch"
                id={`modifier-${modifier.id}`}
                class="switch"
                aria-checked={on(modifier.id)}
                aria-label={render_message('form.modifier.toggle', 'Toggle {modifier}', { modifier: modifier.title })}
                disabled={blocking !== undefined}
                onClick={() => onModifier(modifier.id, !on(modifier.id))}
              />
              {/* The name switches the option too. */}
              <label for={`modifier-${modifier.id}`} class={`text-[13px] ${blocking ? '' : 'cursor-pointer'}`}>
                {modifier.title}
              </label>
            </div>
            {blocking && (
              <p class="text-[12px] text-muted">
                {render_message('form.modifier.not-with', 'Not with {modifier}: {reason}.', {
                  modifier: title_of(blocking.id),
                  reason: blocking.reason,
                })}
              </p>
            )}
            {on(modifier.id) && (
              <div class="ml-3 flex flex-col gap-4 border-l-2 border-line pl-3">
                <Fields params={modifier_params(ctx.schema, modifier.id, ctx.expert, ctx.values)} ctx={ctx} />
              </div>
            )}
          </div>
        );
      })}
      {admitted.length > SHOWN_MODIFIERS && (hidden > 0 || expanded) && (
        <button type="button" class="btn-ghost self-start" onClick={() => setExpanded(!expanded)}>
          {expanded
            ? render_message('form.modifiers.fewer', 'Fewer options')
            : render_message('form.modifiers.more', '{count} more options…', { count: hidden })}
        </button>
      )}
    </Section>
  );
}

export interface MethodFormProps {
  ctx: FormContext;
  modifiers: readonly string[];
  onVariant(group: string, variant: string): void;
  onModifier(id: string, on: boolean): void;
}

export function MethodForm({ ctx, modifiers, onVariant, onModifier }: MethodFormProps) {
  const layout = form_layout(ctx.schema, ctx.values, ctx.target, ctx.expert, ctx.derived);
  const admitted = ctx.schema.admitted_modifiers ?? [];
  // A method that works in time takes every time in one unit of the user's
  // choosing, which nothing converts: the form says so once, above them.
  const in_time = (ctx.schema.size_axes ?? []).some((axis) => axis.kind === 'duration');
  return (
    <div class="flex flex-col gap-5" data-testid="method-form" data-method={ctx.schema.method_id}>
      {in_time && (
        <p class="rounded-lg bg-surface-2 px-3 py-2 text-[12.5px] leading-snug text-ink-soft" data-testid="time-unit-note">
          {render_message(
            'form.time-unit',
            'Every time here is in one unit of your choosing, the same for all — the accrual, the follow-up, a median, the time a survival proportion is read at — and a hazard is per that unit. Nothing is converted.',
          )}
        </p>
      )}
      {layout.design.length > 0 && (
        <Section title={render_message('form.section.design', 'Design')}>
          <Fields params={layout.design} ctx={ctx} />
        </Section>
      )}
      {layout.groups.map((section) => (
        <GroupFields key={section.group.id} section={section} ctx={ctx} onVariant={onVariant} />
      ))}
      {layout.parameters.length > 0 && (
        <Section title={render_message('form.section.parameters', 'Method parameters')}>
          <Fields params={layout.parameters} ctx={ctx} />
        </Section>
      )}
      {admitted.length > 0 && <Options admitted={admitted} active={modifiers} ctx={ctx} onModifier={onModifier} />}
    </div>
  );
}
