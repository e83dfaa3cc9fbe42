// A calculation the engine refused, in its own words, with a link to the
// field it names; and beside it the last answer, with a way back to the
// values that gave it.

import type { ComputeRequest, ComputeResult, EffectiveSchema, InferenceTarget, RawValues } from '../../records/records';
import { sentence_form, sentence_lower, value_text } from '../../display/value_text';
import { render_message } from '../../i18n/messages';
import { format_fixed } from '../../i18n/numbers';
import type { Refusal } from '../../state/calculation_run';
import { headline_value } from '../../state/headline';
import { input_label } from '../../state/history';
import { target_label } from '../../state/targets';
import { Icon } from '../../ui/icons';
import { choice_id, field_name, refusal_place } from './form_layout';
import { before_note } from './sheet_items';

// Moves the focus into the field a refusal names, or the choice it is at.
export function focus_field(element_id: string): void {
  const field = document.getElementById(element_id) ?? document.getElementById(`${element_id}-1`);
  field?.focus();
}

function refusal_title(refusal: Refusal, target: InferenceTarget, field: string | null): string {
  const named = sentence_lower(target_label(target));
  switch (refusal.kind) {
    case 'no_solution':
      return render_message('refusal.no-solution', 'No {target} for these values', { target: named });
    case 'invalid_parameter':
      if (field !== null) return render_message('refusal.invalid', '{field} is not usable as entered', { field });
      break;
    case 'unsupported_target':
      return render_message('refusal.unsupported', 'This method does not calculate the {target}', { target: named });
  }
  return render_message('refusal.other', 'No answer for these values');
}

export function RefusalCard({
  refusal,
  schema,
  target,
  values,
  expert,
}: {
  refusal: Refusal;
  schema: EffectiveSchema;
  target: InferenceTarget;
  // The form as it stands, whose fields the card names as they read.
  values: RawValues;
  expert: boolean;
}) {
  // The field it names when it is on the form, else the choice it is at;
  // nothing off screen is named or linked to.
  const place = refusal.param_id ? refusal_place(schema, values, target, expert, refusal.param_id) : null;
  const field =
    place === null ? null : 'field' in place ? field_name(schema, values, expert, place.field) : (place.choice.label ?? place.choice.id);
  const element = place === null ? null : 'field' in place ? place.field : choice_id(place.choice);
  const linked = refusal.kind === 'invalid_parameter' && element !== null;
  return (
    <section
      role="alert"
      class="flex gap-4 rounded-[14px] border border-err-ink/25 bg-err-bg p-5"
      data-testid="refusal-card"
      data-kind={refusal.kind}
    >
      <span class="flex h-11 w-11 flex-none items-center justify-center rounded-xl bg-panel text-err-ink">
        <Icon name="refused" size={22} />
      </span>
      <div class="min-w-0">
        <p class="eyebrow text-err-ink">{target_label(target)}</p>
        <h2 class="mt-1 text-[17px] font-semibold text-err-ink">{refusal_title(refusal, target, field)}</h2>
        <p class="selectable mt-1.5 text-[13.5px] leading-relaxed text-ink">
          {sentence_form(refusal.message)}
          {linked && (
            <>
              {' '}
              <button type="button" class="font-medium text-brand-700 underline" onClick={() => focus_field(element!)}>
                {render_message('refusal.field', '{field}, on the left.', { field: field! })}
              </button>
            </>
          )}
        </p>
      </div>
    </section>
  );
}

// The words after the last answer's number: the size's axis for a size,
// else the target's name.
function unit_words(result: ComputeResult, schema: EffectiveSchema): string {
  const sized = result.target === 'sample_size' || result.target === 'duration' || result.target === 'precision';
  const axis = result.size?.components?.[0]?.axis_id;
  if (sized && axis) return sentence_lower(input_label(schema, axis));
  return sentence_lower(target_label(result.target));
}

export function LastAnswerCard({
  result,
  request,
  now,
  schema,
  onBack,
}: {
  result: ComputeResult;
  request: ComputeRequest;
  now: ComputeRequest;
  schema: EffectiveSchema;
  onBack(): void;
}) {
  const answer = headline_value(result);
  const power = result.achieved?.power;
  const ids = [...new Set([...Object.keys(request.values.values), ...Object.keys(now.values.values)])].filter(
    (id) => JSON.stringify(request.values.values[id]) !== JSON.stringify(now.values.values[id]),
  );
  const param = (id: string) => schema.params.find((p) => p.id === id);
  const differences =
    ids.length > 2
      ? render_message('refusal.last.with-many', 'With {count} values as they were then.', { count: ids.length })
      : ids
          .map((id) => {
            const spec = param(id);
            const shown = (v: (typeof now.values.values)[string] | undefined) =>
              spec ? value_text(spec, v) : v ? String(v.value) : '—';
            return render_message('refusal.last.with', 'With {field} {then}, now {now}.', {
              field: sentence_lower(input_label(schema, id)),
              then: shown(request.values.values[id]),
              now: shown(now.values.values[id]),
            });
          })
          .join(' ');
  return (
    <section class="card flex flex-col gap-2 p-5" data-testid="last-answer">
      <p class="eyebrow">{render_message('refusal.last', 'The last answer')}</p>
      <p class="flex flex-wrap items-baseline gap-x-2">
        <span class="font-mono text-[28px] font-semibold leading-none">{answer?.text ?? '—'}</span>
        <span class="text-[13.5px] text-ink-soft">
          {unit_words(result, schema)}
          {result.target !== 'power' && typeof power === 'number' && (
            <>
              {' · '}
              {result.power_label
                ? render_message('refusal.last.named', '{quantity} {value}', {
                    quantity: sentence_lower(before_note(result.power_label)),
                    value: format_fixed(power, 3),
                  })
                : render_message('refusal.last.power', 'power {power}', { power: format_fixed(power, 3) })}
            </>
          )}
        </span>
      </p>
      <button type="button" class="btn mt-1 self-start" onClick={onBack}>
        <Icon name="back" size={16} />
        {render_message('refusal.back', 'Go back to those values')}
      </button>
      {ids.length > 0 && <p class="text-[12.5px] text-muted">{differences}</p>}
    </section>
  );
}
