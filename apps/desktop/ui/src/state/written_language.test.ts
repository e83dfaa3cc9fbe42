import { describe, expect, it } from 'vitest';
import type { ComputeResult, MethodSummary } from '../records/records';
import { written_language } from './written_language';

const row = (id: string, maturity_label: string) => ({ id, maturity_label }) as unknown as MethodSummary;
const english = [row('means-one-sample', 'Validated'), row('variance-one-sample', 'Beta')];
const french = [row('means-one-sample', 'Validée'), row('variance-one-sample', 'Bêta')];
const result = (maturity_label?: string): ComputeResult => ({
  method_id: 'means-one-sample',
  engine_version: '2.0.1',
  target: 'sample_size',
  size: { components: [] },
  ...(maturity_label === undefined ? {} : { maturity_label }),
});

describe('the language a stored result was written in', () => {
  it.each([
    ['Validated', english, 'en', 'en'],
    ['Validée', english, 'en', 'fr'],
    ['Validée', french, 'fr', 'fr'],
    ['Validated', french, 'fr', 'en'],
    // Its method's maturity then, another label of the same language.
    ['Beta', english, 'en', 'en'],
    ['Bêta', english, 'en', 'fr'],
  ] as const)('%s, beside a catalogue in its own language or the other', (label, catalogue, language, written) => {
    expect(written_language(result(label), catalogue, language)).toBe(written);
  });

  it('is unknown before a catalogue has come, and for a result without a maturity label', () => {
    expect(written_language(result('Validated'), [], null)).toBeNull();
    expect(written_language(result('Validated'), [], 'en')).toBeNull();
    expect(written_language(result(), english, 'en')).toBeNull();
  });
});
