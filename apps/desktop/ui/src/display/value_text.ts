// Entered values and labels as running text.

import type { ParamSpec, ParamValue } from '../records/records';
import { render_message } from '../i18n/messages';
import { format_plain, list_separator } from '../i18n/numbers';

const upper = /^\p{Lu}$/u;

// A label embedded in a sentence: its first letter in lower case, unless the
// label starts with an acronym ("ICC of the clusters" stays as it is).
export function sentence_lower(text: string): string {
  const [first, second] = Array.from(text);
  if (first === undefined || !upper.test(first) || (second !== undefined && upper.test(second))) {
    return text;
  }
  return first.toLowerCase() + text.slice(first.length);
}

// The display text of one entered value of param; "—" for none.
export function value_text(param: ParamSpec, value: ParamValue | null | undefined): string {
  if (!value) return '—';
  switch (value.kind) {
    case 'real':
    case 'integer':
      return format_plain(value.value);
    case 'choice':
      return param.options?.find((option) => option.id === value.value)?.label ?? value.value;
    case 'bool':
      return value.value
        ? render_message('param-value.yes', 'yes')
        : render_message('param-value.no', 'no');
    case 'vector':
      return value.value.map((x) => format_plain(x)).join(list_separator());
  }
}

// An engine message as a sentence of the page: trimmed, its first letter in
// upper case and a full stop added unless it ends with ".", "!" or "?".
export function sentence_form(message: string): string {
  const text = message.trim();
  const [first] = Array.from(text);
  if (first === undefined) return '';
  const upper = first.toUpperCase() + text.slice(first.length);
  return /[.!?]$/.test(upper) ? upper : `${upper}.`;
}
