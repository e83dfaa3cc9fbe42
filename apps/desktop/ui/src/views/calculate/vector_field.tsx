// A vector input: one cell per element, as many as its length parameter
// says. Cells never typed show the fill rule's values; the vector is sent
// once every cell reads as a number, and cleared while one does not, so
// that the calculation names the missing value.

import { useEffect, useRef, useState } from 'preact/hooks';
import type { ParamSpec, ParamValue } from '../../records/records';
import { fill_vector } from '../../display/vector_fill';
import { current_language } from '../../i18n/language';
import { render_message } from '../../i18n/messages';
import { entry_number } from '../../i18n/numbers';
import { read_vector_cell } from '../../state/number_text';

const number_text = (x: number) => entry_number(String(x));

function vector_of(value: ParamValue | undefined): number[] | null {
  return value?.kind === 'vector' ? value.value : null;
}

// The first n cells as numbers, or none when one of them is not a number.
function read_cells(cells: readonly string[], n: number): number[] | null {
  const numbers: number[] = [];
  for (let i = 0; i < n; i += 1) {
    const x = read_vector_cell(cells[i] ?? '', current_language());
    if (x === null) return null;
    numbers.push(x);
  }
  return numbers;
}

export function element_label(param: ParamSpec, i: number): string {
  return param.element_label
    ? param.element_label.replaceAll('{i}', String(i))
    : render_message('form.vector.element', 'Element {i}', { i });
}

export interface VectorFieldProps {
  param: ParamSpec;
  value: ParamValue | undefined;
  length: number;
  onValue(value: ParamValue | null): void;
  invalid: boolean;
}

export function VectorField({ param, value, length, onValue, invalid }: VectorFieldProps) {
  // Typed cells; null where the user has typed nothing yet.
  const [typed, setTyped] = useState<(string | null)[]>(() => (vector_of(value) ?? []).map(number_text));
  const known = useRef<string>(JSON.stringify(vector_of(value)));
  const previous_length = useRef(length);
  const fill = (n: number) => fill_vector(param.fill, n).map(number_text);
  const cell_texts = (cells: readonly (string | null)[], n: number) => {
    const filled = fill(Math.max(n, cells.length));
    return Array.from({ length: Math.max(n, cells.length) }, (_, i) => cells[i] ?? filled[i] ?? '');
  };

  const send = (numbers: number[] | null) => {
    known.current = JSON.stringify(numbers);
    onValue(numbers === null ? null : { kind: 'vector', value: numbers });
  };

  // A vector set from outside replaces the cells.
  useEffect(() => {
    const incoming = JSON.stringify(vector_of(value));
    if (incoming === known.current) return;
    known.current = incoming;
    setTyped((vector_of(value) ?? []).map(number_text));
  }, [value]);

  // A new length refills cells still at the rule's values, and pads the
  // others with them.
  useEffect(() => {
    const old = previous_length.current;
    previous_length.current = length;
    if (old === length) return;
    const old_cells = cell_texts(typed, old).slice(0, old);
    const old_fill = fill_vector(param.fill, old);
    const untouched =
      typed.every((c) => c === null) ||
      old_cells.every((c, i) => read_vector_cell(c, current_language()) === old_fill[i]);
    const next = untouched ? [] : cell_texts(typed, length);
    setTyped(next);
    const numbers = read_cells(cell_texts(next, length), length);
    const had_value = vector_of(value) !== null;
    if (had_value && numbers !== null && JSON.stringify(numbers) !== known.current) send(numbers);
  }, [length]);

  const edit = (i: number, text: string) => {
    const cells = cell_texts(typed, length);
    cells[i] = text;
    setTyped(cells);
    send(read_cells(cells, length));
  };

  const shown = cell_texts(typed, length);
  return (
    <div class="flex flex-wrap gap-2">
      {Array.from({ length }, (_, i) => {
        const label = element_label(param, i + 1);
        return (
          <label key={i} class="flex w-[92px] flex-col gap-0.5">
            <input
              id={`${param.id}-${i + 1}`}
              type="text"
              inputMode="decimal"
              autoComplete="off"
              spellcheck={false}
              class={`tl-input w-full ${invalid ? 'tl-invalid' : ''}`}
              value={shown[i]}
              aria-invalid={invalid}
              onInput={(event) => edit(i, event.currentTarget.value)}
            />
            <span class="truncate text-[11.5px] text-muted" title={label}>
              {label}
            </span>
          </label>
        );
      })}
    </div>
  );
}
