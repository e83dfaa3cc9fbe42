// A vector input: one cell per element, as many as its length parameter
// says. Cells never typed show the fill rule's values; the vector is sent
// once every cell reads as a number, and cleared while one does not, so
// that the calculation names the missing value. A number the field holds
// without the user typing it (the fill, a value set from outside) is shown
// as the sheet writes it and kept with all its digits.

import { useEffect, useRef, useState } from 'preact/hooks';
import type { ParamSpec, ParamValue } from '../../records/records';
import { fill_vector } from '../../display/vector_fill';
import { current_language } from '../../i18n/language';
import { render_message } from '../../i18n/messages';
import { entry_plain } from '../../i18n/numbers';
import { read_vector_cell } from '../../state/number_text';

// A cell: the text the user typed, a number the field put there, or
// nothing yet (the fill for the length now).
type Cell = string | number | null;

function vector_of(value: ParamValue | undefined): number[] | null {
  return value?.kind === 'vector' ? value.value : null;
}

function cell_number(cell: Cell, fill: number | undefined): number | null {
  if (cell === null) return fill ?? null;
  return typeof cell === 'number' ? cell : read_vector_cell(cell, current_language());
}

function cell_text(cell: Cell, fill: number | undefined): string {
  if (cell === null) return fill === undefined ? '' : entry_plain(fill);
  return typeof cell === 'number' ? entry_plain(cell) : cell;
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
  const [cells, setCells] = useState<Cell[]>(() => vector_of(value) ?? []);
  const known = useRef<string>(JSON.stringify(vector_of(value)));
  const previous_length = useRef(length);
  const fill = (n: number) => fill_vector(param.fill, Math.max(n, cells.length));
  // The first n cells as numbers, or none when one of them is not a number.
  const numbers_of = (of: readonly Cell[], n: number): number[] | null => {
    const filled = fill_vector(param.fill, Math.max(n, of.length));
    const numbers: number[] = [];
    for (let i = 0; i < n; i += 1) {
      const x = cell_number(of[i] ?? null, filled[i]);
      if (x === null) return null;
      numbers.push(x);
    }
    return numbers;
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
    setCells(vector_of(value) ?? []);
  }, [value]);

  // A new length refills cells still at the rule's values, and pads the
  // others with them.
  useEffect(() => {
    const old = previous_length.current;
    previous_length.current = length;
    if (old === length) return;
    const old_fill = fill_vector(param.fill, old);
    const untouched =
      cells.every((c) => c === null) ||
      Array.from({ length: old }, (_, i) => cell_number(cells[i] ?? null, old_fill[i]) === old_fill[i]).every(Boolean);
    const next: Cell[] = untouched ? [] : padded(cells, old, old_fill);
    setCells(next);
    const numbers = numbers_of(next, length);
    const had_value = vector_of(value) !== null;
    if (had_value && numbers !== null && JSON.stringify(numbers) !== known.current) send(numbers);
  }, [length]);

  const edit = (i: number, text: string) => {
    const next = padded(cells, length, fill(length));
    next[i] = text;
    setCells(next);
    send(numbers_of(next, length));
  };

  const shown_fill = fill(length);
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
              value={cell_text(cells[i] ?? null, shown_fill[i])}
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

// The cells up to n, a cell not yet typed taking the fill's value there,
// and those beyond n kept for a longer length.
function padded(cells: readonly Cell[], n: number, fill: readonly number[]): Cell[] {
  return Array.from({ length: Math.max(n, cells.length) }, (_, i) => cells[i] ?? (i < n ? (fill[i] ?? null) : null));
}
