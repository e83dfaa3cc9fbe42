// @vitest-environment happy-dom
import { render } from 'preact';
import { act } from 'preact/test-utils';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import type { EffectiveSchema, InferenceTarget, RawValues } from '../../records/records';
import { offered_targets } from '../../state/calculation_form';
import { TargetPicker } from './target_picker';

let root: HTMLElement;
beforeEach(() => {
  root = document.createElement('div');
  document.body.appendChild(root);
});
afterEach(() => {
  render(null, root);
  root.remove();
});

const reason = "Cochran's statistic is sized from the rates in each stratum, or choose Ruda's Equation 6.4";

// A stratified test whose detectable effect is offered under one of its test
// forms alone, the default another.
const schema: EffectiveSchema = {
  method_id: 'proportions-cmh-stratified',
  params: [
    {
      id: 'test_form',
      label: 'Test and its power',
      help: '',
      type: 'choice',
      options: [
        { id: 'cochran', label: "Cochran's statistic", help: '' },
        { id: 'ruda', label: "Ruda's Equation 6.4", help: '' },
      ],
      default: { kind: 'choice', value: 'cochran' },
    },
  ],
  groups: [],
  targets: [
    { target: 'sample_size', available: true },
    { target: 'power', available: true },
    { target: 'detectable_effect', available: true, reason, offered_when: [{ choice: 'test_form', options: ['ruda'] }] },
    { target: 'duration', available: false, reason: 'No time axis.' },
  ],
};

function values(form?: string): RawValues {
  return { values: form ? { test_form: { kind: 'choice', value: form } } : {}, units: {}, variants: {} };
}

function draw(form: string | undefined, target: InferenceTarget) {
  const chosen: InferenceTarget[] = [];
  act(() =>
    render(
      <TargetPicker
        targets={offered_targets(schema, values(form))}
        target={target}
        power_words={null}
        expert={false}
        onTarget={(t) => chosen.push(t)}
        onExpert={() => {}}
      />,
      root,
    ),
  );
  return chosen;
}

const radios = () =>
  [...root.querySelectorAll('[data-testid="solve-for"] [role="radio"]')].map((r) => ({
    label: r.textContent,
    checked: r.getAttribute('aria-checked') === 'true',
  }));

function not_offered(): string[] {
  const link = [...root.querySelectorAll('button')].find((b) => b.textContent === 'Not offered here');
  act(() => link?.click());
  return [...root.querySelectorAll('[data-testid="not-offered"] p')].map((p) => p.textContent ?? '');
}

describe('the Solve-for control', () => {
  it.each([
    ['the default test form', undefined],
    ['another test form chosen', 'cochran'],
  ])('does not offer a target under %s, and gives its reason', (_, form) => {
    draw(form, 'sample_size');
    expect(radios().map((r) => r.label)).toEqual(['Sample size', 'Power']);
    expect(not_offered()).toEqual([`Detectable effect: ${reason}`, 'Duration: No time axis.']);
  });

  it('offers it again under the option that offers it', () => {
    const chosen = draw('ruda', 'sample_size');
    expect(radios().map((r) => r.label)).toEqual(['Sample size', 'Power', 'Detectable effect']);
    act(() => (root.querySelectorAll('[role="radio"]')[2] as HTMLButtonElement).click());
    expect(chosen).toEqual(['detectable_effect']);
    expect(not_offered()).toEqual(['Duration: No time axis.']);
  });

  it('keeps a target the changed choice no longer offers, shown as not offered, and picks none in its place', () => {
    const chosen = draw('ruda', 'detectable_effect');
    expect(radios().find((r) => r.checked)?.label).toBe('Detectable effect');
    draw('cochran', 'detectable_effect');
    expect(radios().some((r) => r.checked)).toBe(false);
    expect(not_offered()[0]).toBe(`Detectable effect: ${reason}`);
    expect(chosen).toEqual([]);
  });
});
