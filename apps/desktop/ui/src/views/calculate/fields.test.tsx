// @vitest-environment happy-dom
import { render } from 'preact';
import { act } from 'preact/test-utils';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { ComputeResult, EffectiveSchema, ParamSpec, ParamValue } from '../../records/records';
import { set_current_language } from '../../i18n/language';
import type { Api } from '../../state/app_store';
import { canonical_request } from '../../state/calculation_form';
import type { FormContext } from './form_field';
import { MethodForm } from './method_form';
import { NarrativeBlock } from './narrative_block';
import { NumberField } from './number_field';
import { VectorField } from './vector_field';

let root: HTMLElement;
beforeEach(() => {
  root = document.createElement('div');
  document.body.appendChild(root);
});
afterEach(() => {
  render(null, root);
  root.remove();
  set_current_language('en');
});

function type_into(input: HTMLInputElement | HTMLTextAreaElement, text: string) {
  act(() => {
    input.value = text;
    input.dispatchEvent(new Event('input', { bubbles: true }));
  });
}

function press(input: HTMLInputElement, key: string) {
  act(() => {
    input.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true }));
  });
}

function leave(input: HTMLInputElement) {
  act(() => {
    input.dispatchEvent(new FocusEvent('blur'));
  });
}

const power: ParamSpec = {
  id: 'power_target',
  label: 'Target power',
  help: '',
  type: 'real',
  bounds: { min: 0, max: 1, exclusive_min: true, exclusive_max: false },
  default: { kind: 'real', value: 0.8 },
};

// A field whose value is held as the form would hold it.
function number_field(param: ParamSpec, initial: ParamValue | undefined) {
  let value = initial;
  const sent: (ParamValue | null)[] = [];
  const draw = () =>
    render(
      <NumberField
        param={param}
        value={value}
        onValue={(v) => {
          sent.push(v);
          value = v ?? undefined;
          draw();
        }}
        refused={false}
        refusal_id={null}
        scrubbing={false}
      />,
      root,
    );
  act(draw);
  return { input: root.querySelector('input')!, sent, set: (v: ParamValue) => act(() => ((value = v), draw())) };
}

describe('the number field', () => {
  it('sends what reads as a number, keeps half-typed text, and writes the value back when left', () => {
    set_current_language('fr');
    const { input, sent } = number_field(power, { kind: 'real', value: 0.9 });
    expect(input.value).toBe('0,9');
    expect(input.placeholder).toBe('0,8');
    type_into(input, '0,');
    type_into(input, '0,85');
    expect(input.value).toBe('0,85');
    type_into(input, '0,85x');
    expect(root.querySelector('[role="alert"]')?.textContent).toBe('Ce texte ne se lit pas comme un nombre.');
    expect(input.getAttribute('aria-invalid')).toBe('true');
    expect(sent).toEqual([{ kind: 'real', value: 0.85 }]);
    leave(input);
    expect(input.value).toBe('0,85');
    expect(root.querySelector('[role="alert"]')).toBeNull();
    type_into(input, '');
    expect(sent.at(-1)).toBeNull();
  });

  it('asks an integer for a whole number, and steps within the bounds', () => {
    const size: ParamSpec = { id: 'n', label: 'n', help: '', type: 'integer', bounds: { min: 2, max: null, exclusive_min: false, exclusive_max: false } };
    const { input, sent } = number_field(size, { kind: 'integer', value: 3 });
    type_into(input, '3.5');
    expect(root.querySelector('[role="alert"]')?.textContent).toBe('A whole number is needed here.');
    expect(sent).toEqual([]);
    leave(input);
    expect(input.value).toBe('3');
    press(input, 'ArrowDown');
    press(input, 'ArrowDown');
    expect(input.value).toBe('2');
    expect(sent).toEqual([{ kind: 'integer', value: 2 }]);
    const bounded = number_field(power, { kind: 'real', value: 0.99 });
    press(bounded.input, 'ArrowUp');
    press(bounded.input, 'ArrowUp');
    expect(bounded.sent).toEqual([{ kind: 'real', value: 1 }]);
  });

  it('shows a default as the sheet writes it, six decimals at most, and holds all its digits', () => {
    set_current_language('fr');
    const survival: ParamSpec = { ...power, id: 's', default: { kind: 'real', value: 0.8122523963562355 } };
    const { input, sent } = number_field(survival, survival.default!);
    expect(input.value).toBe('0,812252');
    expect(input.placeholder).toBe('0,812252');
    leave(input);
    expect(input.value).toBe('0,812252');
    expect(sent).toEqual([]);
    // A value of as many digits typed is shown as typed.
    type_into(input, '0,8122523');
    leave(input);
    expect(input.value).toBe('0,8122523');
  });

  it('takes a value set from outside, but not its own value back over what is typed', () => {
    const { input, set } = number_field(power, { kind: 'real', value: 0.8 });
    type_into(input, '0.850');
    expect(input.value).toBe('0.850');
    set({ kind: 'real', value: 0.9 });
    expect(input.value).toBe('0.9');
  });
});

describe('the vector field', () => {
  const fractions: ParamSpec = { id: 'w', label: 'Weights', help: '', type: 'vector', fill: { rule: 'equal_fractions' }, element_label: 'Look {i}' };

  function vector_field(length: number) {
    let value: ParamValue | undefined;
    const sent: (ParamValue | null)[] = [];
    const draw = (n: number) =>
      render(
        <VectorField
          param={fractions}
          value={value}
          length={n}
          onValue={(v) => {
            sent.push(v);
            value = v ?? undefined;
            draw(n);
          }}
          invalid={false}
        />,
        root,
      );
    act(() => draw(length));
    const cells = () => [...root.querySelectorAll('input')].map((i) => i.value);
    return { cells, sent, resize: (n: number) => act(() => draw(n)), input: (i: number) => root.querySelectorAll('input')[i] };
  }

  it('shows the fill until typed, refills an untouched vector and keeps typed cells', () => {
    const field = vector_field(3);
    // As the sheet writes thirds, and as one would type them.
    expect(field.cells()).toEqual(['0.333333', '0.666667', '1']);
    expect(root.textContent).toContain('Look 2');
    field.resize(4);
    expect(field.cells()).toEqual(['0.25', '0.5', '0.75', '1']);
    expect(field.sent).toEqual([]);
    type_into(field.input(0), '0.1');
    expect(field.sent).toEqual([{ kind: 'vector', value: [0.1, 0.5, 0.75, 1] }]);
    field.resize(6);
    expect(field.cells()).toEqual(['0.1', '0.5', '0.75', '1', '0.833333', '1']);
    expect(field.sent.at(-1)).toEqual({ kind: 'vector', value: [0.1, 0.5, 0.75, 1, 5 / 6, 1] });
    type_into(field.input(2), '');
    expect(field.sent.at(-1)).toBeNull();
  });

  it('keeps every digit of a fill it shows in six, and sends them with a typed cell', () => {
    const field = vector_field(3);
    type_into(field.input(2), '0.9');
    expect(field.cells()).toEqual(['0.333333', '0.666667', '0.9']);
    expect(field.sent).toEqual([{ kind: 'vector', value: [1 / 3, 2 / 3, 0.9] }]);
  });
});

describe('the options of a method', () => {
  const schema: EffectiveSchema = {
    method_id: 'm',
    params: [
      { id: 'dropout_rate', label: 'Dropout rate', help: '', type: 'real', source: { source: 'modifier', modifier_id: 'dropout' } },
    ],
    admitted_modifiers: [
      { id: 'posterior_error', title: 'Bayesian error rates', conflicts: [{ id: 'fdr', reason: 'both set the level' }] },
      { id: 'frame', title: 'Hypothesis frame', conflicts: [] },
      { id: 'multiplicity', title: 'Multiplicity', conflicts: [] },
      { id: 'fdr', title: 'False-discovery rate', conflicts: [{ id: 'posterior_error', reason: 'both set the level' }] },
      { id: 'dropout', title: 'Dropout', conflicts: [] },
    ],
  };

  function form(modifiers: string[], onModifier = vi.fn()) {
    const ctx: FormContext = {
      schema,
      values: { values: {}, units: {}, variants: {} },
      target: 'sample_size',
      expert: false,
      help_always: false,
      derived: [],
      refusal: null,
      scrub_allowed: false,
      onValue: vi.fn(),
      onUnit: vi.fn(),
    };
    act(() =>
      render(<MethodForm ctx={ctx} modifiers={modifiers} onVariant={vi.fn()} onModifier={onModifier} />, root),
    );
    return onModifier;
  }
  const titles = () => [...root.querySelectorAll('[data-modifier]')].map((m) => m.getAttribute('data-modifier'));
  const button = (text: string) => [...root.querySelectorAll('button')].find((b) => b.textContent === text)!;

  it('shows four until more are asked for, and one that is on with its fields', () => {
    form([]);
    expect(titles()).toEqual(['posterior_error', 'frame', 'multiplicity', 'fdr']);
    act(() => button('1 more options…').click());
    expect(titles()).toEqual(['posterior_error', 'frame', 'multiplicity', 'fdr', 'dropout']);
    expect(button('Fewer options')).toBeDefined();
    render(null, root);
    form(['dropout']);
    expect(titles()).toEqual(['posterior_error', 'frame', 'multiplicity', 'fdr', 'dropout']);
    expect(root.querySelector('#dropout_rate')).not.toBeNull();
  });

  it('disables an option that conflicts with one on, and says why', () => {
    const switched = form(['posterior_error']);
    const fdr = root.querySelector('[data-modifier="fdr"]')!;
    expect(fdr.querySelector('button')!.disabled).toBe(true);
    expect(fdr.textContent).toContain('Not with Bayesian error rates: both set the level.');
    act(() => (root.querySelector('[data-modifier="frame"] button') as HTMLButtonElement).click());
    expect(switched).toHaveBeenCalledWith('frame', true);
  });
});

describe('the wording box', () => {
  const engine = 'A total of 172 participants gives 90 % power.';
  const result: ComputeResult = { method_id: 'm', engine_version: '2.0.1', target: 'sample_size', size: { components: [] }, justification: engine };

  // The box opened on the wording given (none: the engine's sentence), in
  // the page's language, so that nothing is calculated for comparison.
  function opened(text: string | null): HTMLTextAreaElement {
    const narrative = text === null ? null : { text, generated: engine, language: 'en' };
    act(() =>
      render(
        <NarrativeBlock api={{} as Api} result={result} request={canonical_request({ method_id: 'm' })} narrative={narrative} onNarrative={vi.fn()} />,
        root,
      ),
    );
    act(() => [...root.querySelectorAll('button')].find((b) => b.textContent === 'Edit')!.click());
    return root.querySelector<HTMLTextAreaElement>('[data-testid="narrative-editor"]')!;
  }
  const notice = () => root.querySelector('[data-testid="narrative-over-bound"]')?.textContent ?? null;

  // A box at or past its bound refuses every key but deletion (which the
  // browser does, not happy-dom); one opened on a wording longer than one
  // types, which only a file gives, has none, and what a key typed into it
  // makes longer than a file takes is said.
  it('takes 65,536 units of a wording, and every key of a longer one a file gave', () => {
    const cases: [string, string | null, string | null, string | null][] = [
      ["the engine's sentence", null, '65536', null],
      ['a wording of 65,536 characters', 'w'.repeat(65536), '65536', null],
      ['a wording of 70,000 characters', 'w'.repeat(70000), null, 'This wording has 70,001 characters'],
    ];
    for (const [wording, text, bound, said] of cases) {
      const editor = opened(text);
      expect([wording, editor.getAttribute('maxlength')]).toEqual([wording, bound]);
      if (bound === null) type_into(editor, `${editor.value}!`);
      expect([wording, notice()?.split(';')[0] ?? null]).toEqual([wording, said]);
      act(() => render(null, root));
    }
  });
});
