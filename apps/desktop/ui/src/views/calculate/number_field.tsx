// The one entry of every real or integer input: it keeps the text as typed,
// sends a value only once the text reads as a number, says so under the
// field when it never can or when an integer gets a fraction, and steps the
// value with the arrow keys. Leaving the field writes the value back in the
// interface's number form.

import type { ComponentChildren } from 'preact';
import { useEffect, useRef, useState } from 'preact/hooks';
import type { ParamSpec, ParamValue } from '../../records/records';
import { current_language } from '../../i18n/language';
import { render_message } from '../../i18n/messages';
import { entry_number, entry_plain } from '../../i18n/numbers';
import { read_number_text, stepped_number } from '../../state/number_text';

// The text of a value: as written, or as the sheet writes it when it is
// the default the form put there (0.812252, not 0.8122523963562355), which
// the field keeps with all its digits.
function value_text(value: ParamValue | null | undefined, param: ParamSpec): string {
  if (!value || (value.kind !== 'real' && value.kind !== 'integer')) return '';
  const default_value = param.default;
  const defaulted = default_value?.kind === value.kind && default_value.value === value.value;
  return defaulted ? entry_plain(value.value) : entry_number(String(value.value));
}

export interface NumberFieldProps {
  param: ParamSpec;
  value: ParamValue | undefined;
  onValue(value: ParamValue | null): void;
  // A refusal of the calculation names this field, and the id of its
  // text when it has one.
  refused: boolean;
  refusal_id: string | null;
  // Placed at the field's right inside its box.
  unit?: ComponentChildren;
  scrubbing: boolean;
}

export function NumberField({ param, value, onValue, refused, refusal_id, unit, scrubbing }: NumberFieldProps) {
  const integer = param.type === 'integer';
  const [text, setText] = useState(() => value_text(value, param));
  const [message, setMessage] = useState<string | null>(null);
  const known = useRef(text);

  // A value set from outside (a default, a target switch, a restore)
  // replaces the text, unless it is the one the text already says.
  useEffect(() => {
    const incoming = value_text(value, param);
    if (incoming !== known.current) {
      known.current = incoming;
      setText(incoming);
      setMessage(null);
    }
  }, [value]);

  const edited = (next: string) => {
    setText(next);
    const reading = read_number_text(next, integer, current_language());
    switch (reading.kind) {
      case 'empty':
        setMessage(null);
        known.current = '';
        onValue(null);
        return;
      case 'unfinished':
        setMessage(null);
        return;
      case 'unreadable':
        setMessage(render_message('form.not-a-number', 'This cannot be read as a number.'));
        return;
      case 'number':
        if (integer && !Number.isInteger(reading.value)) {
          setMessage(render_message('form.whole-number-needed', 'A whole number is needed here.'));
          return;
        }
        setMessage(null);
        known.current = entry_number(String(reading.value));
        onValue({ kind: integer ? 'integer' : 'real', value: reading.value });
    }
  };

  const on_key = (event: KeyboardEvent) => {
    if (event.key !== 'ArrowUp' && event.key !== 'ArrowDown') return;
    event.preventDefault();
    const current = value && (value.kind === 'real' || value.kind === 'integer') ? value.value : null;
    const step = stepped_number(text, current, integer, event.key === 'ArrowUp' ? 1 : -1, param.bounds, current_language());
    if (step) edited(entry_number(step.value.toFixed(step.decimals)));
  };

  const on_blur = () => {
    const written = value_text(value, param);
    known.current = written;
    setText(written);
    setMessage(null);
  };

  const message_id = `${param.id}-message`;
  const invalid = message !== null || refused;
  const described = message !== null ? message_id : (refusal_id ?? undefined);
  const placeholder = value_text(param.default, param);
  const look = [
    unit ? 'tl-field' : 'tl-input w-full',
    invalid ? 'tl-invalid' : '',
    scrubbing ? 'tl-scrubbing' : '',
  ].join(' ');
  const input = (
    <input
      id={param.id}
      type="text"
      inputMode="decimal"
      autoComplete="off"
      spellcheck={false}
      class={unit ? 'tl-input h-full border-0 px-2.5' : look}
      value={text}
      placeholder={placeholder}
      aria-invalid={invalid}
      aria-describedby={described}
      onInput={(event) => edited(event.currentTarget.value)}
      onKeyDown={on_key}
      onBlur={on_blur}
    />
  );
  return (
    <>
      {unit ? (
        <div class={look}>
          {input}
          {unit}
        </div>
      ) : (
        input
      )}
      {message !== null && (
        <p id={message_id} role="alert" class="mt-1 text-[12.5px] text-err-ink">
          {message}
        </p>
      )}
    </>
  );
}
