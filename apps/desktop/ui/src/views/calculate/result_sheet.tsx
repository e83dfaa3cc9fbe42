// The answer on the sheet: its headline number with what it counts, and
// the engine's sentence for the protocol. Dimmed while the form no longer
// asks for it.

import type { ComputeResult, EffectiveSchema } from '../../bridge/records';
import { sentence_lower } from '../../display/value_text';
import { render_message } from '../../i18n/messages';
import { headline_value } from '../../state/headline';
import { target_label } from '../../state/targets';
import { RollingNumber } from '../../ui/rolling_number';

// The axis label up to its parenthesised note.
function axis_words(schema: EffectiveSchema, axis_id: string): string {
  const label = schema.size_axes?.find((a) => a.id === axis_id)?.label ?? axis_id;
  const cut = label.indexOf(' (');
  return cut < 0 ? label : label.slice(0, cut);
}

function headline_name(result: ComputeResult): string {
  switch (result.target) {
    case 'power':
      return render_message('results.power.label', 'Achieved power');
    case 'detectable_effect':
      return render_message('results.detectable-effect.label', 'Detectable effect');
    case 'assurance':
      return render_message('results.assurance.label', 'Assurance');
    default:
      return target_label(result.target);
  }
}

function number_size(text: string): string {
  if (text.length <= 5) return 'text-[112px]';
  if (text.length <= 8) return 'text-[84px]';
  return 'text-[56px]';
}

export function ResultSheet({ result, schema, dimmed }: { result: ComputeResult; schema: EffectiveSchema; dimmed: boolean }) {
  const headline = headline_value(result);
  const first = result.size?.components?.[0];
  const sized = result.target !== 'power' && result.target !== 'detectable_effect' && result.target !== 'assurance';
  return (
    <section
      aria-live="polite"
      class={`flex flex-col gap-[22px] transition-opacity ${dimmed ? 'opacity-[0.62]' : ''}`}
      data-testid="result-sheet"
    >
      <div class="flex flex-wrap items-end gap-x-5 gap-y-2">
        <div>
          <p class="eyebrow">{headline_name(result)}</p>
          <p
            class={`font-mono font-semibold leading-[0.86] tracking-[-0.055em] ${number_size(headline?.text ?? '')}`}
            data-testid="result-headline"
          >
            <RollingNumber value={headline?.text ?? '—'} />
          </p>
        </div>
        {sized && first && (
          <p class="pb-2 text-[17px] font-semibold" data-testid="result-unit">
            {sentence_lower(axis_words(schema, first.axis_id))}
          </p>
        )}
      </div>
      {result.justification && (
        <p class="selectable max-w-[68ch] text-[15.5px] leading-[1.62]" data-testid="result-justification">
          {result.justification}
        </p>
      )}
    </section>
  );
}
