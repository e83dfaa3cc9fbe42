// One field of the method's form: its label (draggable for numbers while
// the answer recalculates live), the help, "optional" (or which axis of the
// sensitivity grid it is, while that tab is open), the control for its
// type, the refusal that names it, the typical range and the value the
// engine derives for it.

import { useRef, useState } from 'preact/hooks';
import type { AssumptionRow, EffectiveSchema, InferenceTarget, ParamSpec, ParamValue, RawValues } from '../../records/records';
import { sentence_form } from '../../display/value_text';
import { render_message } from '../../i18n/messages';
import { localise_number } from '../../i18n/numbers';
import type { Refusal } from '../../state/calculation_run';
import { field_label, required_now } from './form_layout';
import { NumberField } from './number_field';
import { SCRUB_START_PX, base_step, scrubbed_value } from './scrub';
import { VectorField } from './vector_field';

// What every field of one form shares.
export interface FormContext {
  schema: EffectiveSchema;
  values: RawValues;
  target: InferenceTarget;
  expert: boolean;
  help_always: boolean;
  derived: readonly AssumptionRow[];
  refusal: Refusal | null;
  scrub_allowed: boolean;
  // The parameters of the sensitivity grid's rows and columns, while its
  // tab is open.
  grid_axes?: { rows: string | null; columns: string | null };
  onValue(id: string, value: ParamValue | null): void;
  onUnit(id: string, unit: string): void;
}

function numeric(value: ParamValue | undefined): number | null {
  return value && (value.kind === 'real' || value.kind === 'integer') ? value.value : null;
}

// The length of a vector: its length parameter as entered, else its
// default, whole and not negative.
function vector_length(param: ParamSpec, ctx: FormContext): number {
  const length_param = ctx.schema.params.find((p) => p.id === param.length_param);
  const value = numeric(ctx.values.values[param.length_param ?? '']) ?? numeric(length_param?.default ?? undefined) ?? 0;
  return Math.max(0, Math.floor(value));
}

export function FormField({ param, ctx }: { param: ParamSpec; ctx: FormContext }) {
  const [help_open, setHelpOpen] = useState(false);
  const [pointing, setPointing] = useState(false);
  const [dragging, setDragging] = useState(false);
  const drag = useRef<{ x0: number; start: number; moved: boolean; pointer: number } | null>(null);
  const swallow_click = useRef(false);
  const label = field_label(param, ctx.schema, ctx.values, ctx.expert);
  const value = ctx.values.values[param.id];
  const refused = ctx.refusal !== null && ctx.refusal.param_id === param.id;
  const refusal_text = refused && ctx.refusal!.kind === 'invalid_parameter' ? sentence_form(ctx.refusal!.message) : null;
  const refusal_id = refusal_text ? `${param.id}-refusal` : null;
  const chosen = value?.kind === 'choice' ? param.options?.find((o) => o.id === value.value) : undefined;
  const help_lines = [label.note, param.help, chosen?.help].filter((t): t is string => !!t);
  const number = param.type === 'real' || param.type === 'integer';
  const draggable = number && ctx.scrub_allowed;
  const derived = ctx.derived.find((row) => row.param_id === param.id);
  const axis = ctx.grid_axes?.rows === param.id ? 'rows' : ctx.grid_axes?.columns === param.id ? 'columns' : null;

  const start_drag = (event: PointerEvent) => {
    if (!draggable || event.button !== 0) return;
    const start = numeric(value) ?? numeric(param.default ?? undefined);
    if (start === null) return;
    drag.current = { x0: event.clientX, start, moved: false, pointer: event.pointerId };
  };
  const move_drag = (event: PointerEvent) => {
    const d = drag.current;
    if (!d) return;
    const dx = event.clientX - d.x0;
    if (!d.moved) {
      if (Math.abs(dx) < SCRUB_START_PX) return;
      d.moved = true;
      (event.currentTarget as HTMLElement).setPointerCapture(d.pointer);
      setDragging(true);
    }
    const integer = param.type === 'integer';
    const next = scrubbed_value(
      d.start,
      dx,
      base_step(d.start, param.typical, integer),
      { shift: event.shiftKey, alt: event.altKey },
      integer,
      param.bounds,
    );
    if (numeric(ctx.values.values[param.id]) !== next) ctx.onValue(param.id, { kind: integer ? 'integer' : 'real', value: next });
  };
  const end_drag = () => {
    if (drag.current?.moved) swallow_click.current = true;
    drag.current = null;
    setDragging(false);
  };

  const typical = param.typical && param.typical.high > param.typical.low ? param.typical : null;
  const help_shown = ctx.help_always || help_open;
  return (
    <div class="group/field relative flex flex-col gap-1" data-field={param.id} data-invalid={refused || undefined}>
      <div class="flex items-baseline gap-1.5">
        {/* A long label wraps onto further lines rather than being cut. */}
        <label
          for={param.type === 'vector' ? `${param.id}-1` : param.id}
          title={label.note ? label.full : undefined}
          class={`min-w-0 break-words text-[13px] font-medium ${draggable ? 'cursor-ew-resize touch-none' : ''}`}
          onPointerDown={start_drag}
          onPointerMove={move_drag}
          onPointerUp={end_drag}
          onPointerCancel={end_drag}
          onPointerEnter={() => draggable && setPointing(true)}
          onPointerLeave={() => setPointing(false)}
          onClick={(event) => {
            if (swallow_click.current) {
              swallow_click.current = false;
              event.preventDefault();
            }
          }}
        >
          {label.short}
        </label>
        {help_lines.length > 0 && !ctx.help_always && (
          <button
            type="button"
            class="help-dot"
            aria-label={render_message('form.help.about', 'About {label}', { label: label.short })}
            aria-expanded={help_open}
            onClick={() => setHelpOpen(!help_open)}
          >
            i
          </button>
        )}
        {axis ? (
          <span class="ml-auto text-[10.5px] font-semibold uppercase tracking-[0.06em] text-brand-700" data-testid="grid-axis-mark">
            {axis === 'rows' ? render_message('sensitivity.rows', 'Rows') : render_message('sensitivity.columns', 'Columns')}
          </span>
        ) : (
          !required_now(param, ctx.schema, ctx.values, ctx.target) && (
            <span class="ml-auto text-[11px] text-muted">{render_message('form.optional', 'optional')}</span>
          )
        )}
      </div>
      <Control param={param} ctx={ctx} value={value} refused={refused} refusal_id={refusal_id} scrubbing={dragging} />
      {refusal_text && (
        <p id={refusal_id!} class="text-[12px] text-err-ink">
          {refusal_text}
        </p>
      )}
      {/* Help asked for stays in the column; help shown while the field is
          edited lies over the fields below, which keep their places and
          take the pointer through it. */}
      {help_lines.length > 0 && (
        <div
          class={`text-[12.5px] leading-snug text-ink-soft ${
            help_shown
              ? ''
              : 'pointer-events-none absolute inset-x-0 top-full z-20 mt-1 hidden rounded-lg border border-line bg-raised p-2.5 shadow-popover group-focus-within/field:block'
          }`}
          data-testid="field-help"
        >
          {help_lines.map((line) => (
            <p key={line}>{line}</p>
          ))}
        </div>
      )}
      {pointing || dragging ? (
        <p class="text-[12px] text-brand-700">
          {render_message('form.scrub.hint', 'Drag the label ← → to change it · ⇧ for fine steps')}
        </p>
      ) : (
        typical && (
          <p class="text-[12px] text-muted" title={help_shown ? undefined : (typical.note ?? undefined)}>
            {help_shown && typical.note
              ? render_message('form.typical.noted', 'Typical {low}–{high} ({note})', {
                  low: localise_number(String(typical.low)),
                  high: localise_number(String(typical.high)),
                  note: typical.note,
                })
              : render_message('form.typical', 'Typical {low}–{high}', {
                  low: localise_number(String(typical.low)),
                  high: localise_number(String(typical.high)),
                })}
          </p>
        )
      )}
      {derived && (
        <p class="font-mono text-[12px] text-brand-700">
          {render_message('form.derived', '= {value} (derived)', { value: derived.display })}
        </p>
      )}
    </div>
  );
}

function Control({
  param,
  ctx,
  value,
  refused,
  refusal_id,
  scrubbing,
}: {
  param: ParamSpec;
  ctx: FormContext;
  value: ParamValue | undefined;
  refused: boolean;
  refusal_id: string | null;
  scrubbing: boolean;
}) {
  const set = (v: ParamValue | null) => ctx.onValue(param.id, v);
  switch (param.type) {
    case 'choice':
      return (
        <select
          id={param.id}
          class={`tl-select w-full ${refused ? 'tl-invalid' : ''}`}
          value={value?.kind === 'choice' ? value.value : ''}
          aria-invalid={refused}
          aria-describedby={refusal_id ?? undefined}
          onChange={(event) => set({ kind: 'choice', value: event.currentTarget.value })}
        >
          {value?.kind !== 'choice' && <option value="">—</option>}
          {(param.options ?? []).map((option) => (
            <option key={option.id} value={option.id} title={option.help}>
              {option.label}
            </option>
          ))}
        </select>
      );
    case 'bool': {
      const checked = value?.kind === 'bool' && value.value;
      return (
        <button
          id={param.id}
          type="button"
          role="switch"
          class="switch"
          aria-checked={checked}
          aria-invalid={refused}
          onClick={() => set({ kind: 'bool', value: !checked })}
        />
      );
    }
    case 'vector':
      return (
        <VectorField
          param={param}
          value={value}
          length={vector_length(param, ctx)}
          onValue={set}
          invalid={refused}
        />
      );
    default: {
      const units = param.unit_choices ?? [];
      const label = field_label(param, ctx.schema, ctx.values, ctx.expert).short;
      const unit =
        units.length > 0 ? (
          <select
            class="tl-select tl-unit"
            aria-label={render_message('form.unit', '{label} unit', { label })}
            value={ctx.values.units[param.id] ?? param.default_unit ?? units[0].id}
            onChange={(event) => ctx.onUnit(param.id, event.currentTarget.value)}
          >
            {units.map((u) => (
              <option key={u.id} value={u.id}>
                {u.label}
              </option>
            ))}
          </select>
        ) : undefined;
      return (
        <NumberField
          param={param}
          value={value}
          onValue={set}
          refused={refused}
          refusal_id={refusal_id}
          unit={unit}
          scrubbing={scrubbing}
        />
      );
    }
  }
}
