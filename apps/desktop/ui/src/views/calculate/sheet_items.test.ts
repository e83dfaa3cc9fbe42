import { afterEach, describe, expect, it } from 'vitest';
import type { AssumptionRow, ComputeResult, EffectiveSchema } from '../../records/records';
import { set_current_language } from '../../i18n/language';
import { movement } from '../../state/headline';
import {
  answer_pieces,
  derived_items,
  figure_items,
  headline_caption,
  headline_font_px,
  headline_words,
  latest_change,
  looks_table,
  reads_as_prose,
  result_items,
  split_headline,
} from './sheet_items';
import { WIDTH_PRECISION } from './width_fixture';

afterEach(() => set_current_language('en'));

const SCHEMA: EffectiveSchema = {
  method_id: 'm',
  params: [
    { id: 'p_treatment', label: 'Treatment rate', help: '', type: 'real', group: 'effect' },
    { id: 'difference', label: 'Difference', help: '', type: 'real', group: 'effect' },
  ],
  size_axes: [
    { id: 'participants_per_arm', label: 'Participants per arm (control arm when allocation is unequal)', solvable: true },
    { id: 'participants_recruited', label: 'Participants to recruit', solvable: false },
  ],
};

function row(param_id: string, display: string, value: number | null = null, role = 'entered', label = param_id, unit: string | null = null): AssumptionRow {
  return { param_id, label, value, display, unit, role };
}

function result(extra: Partial<ComputeResult> = {}): ComputeResult {
  return {
    method_id: 'm',
    engine_version: '2.0.1',
    target: 'sample_size',
    size: { components: [{ axis_id: 'participants_per_arm', stage: 'analysed', value: 64, exact: 63.2, whole: true }] },
    achieved: { power: 0.8012 },
    assumptions: [row('alpha', '0.05', 0.05, 'default'), row('power_target', '0.8', 0.8, 'default')],
    ...extra,
  };
}

function sheet(r: ComputeResult, written_in?: 'en' | 'fr') {
  const { headline, others } = split_headline(result_items(r, SCHEMA, written_in), r);
  return { headline: headline!, others, figures: figure_items(others, derived_items(r, SCHEMA)) };
}

describe('the headline and the figures', () => {
  it('shows a whole size with its exact root, and the power noted with its target and level', () => {
    const { headline, others } = sheet(result());
    expect(headline).toMatchObject({ kind: 'size', label: 'Participants per arm', value: '64', exact: '63.20', note: 'analysed' });
    expect(headline_caption(headline, result())).toBe('Sample size');
    expect(headline_words(headline, result())).toBe('participants per arm');
    expect(others).toEqual([
      expect.objectContaining({ kind: 'power', label: 'Achieved power', value: '0.801', note: 'target 0.8 · α = 0.05' }),
    ]);
  });

  it('notes only the level when the power was the target, and heads with it', () => {
    const r = result({ target: 'power' });
    const { headline, others } = sheet(r);
    expect(headline).toMatchObject({ kind: 'power', note: 'at α = 0.05' });
    expect(headline_caption(headline, r)).toBe('Achieved power');
    expect(headline_words(headline, r)).toBeNull();
    expect(others[0]).toMatchObject({ kind: 'size', exact: '63.20' });
  });

  it.each([
    [false, 0.004, 'en', 'Power of the log-rank test (simulated)', '0.812 ± 0.004', '10,000 replications · α = 0.05'],
    [true, 0.004, 'en', 'Power of the log-rank test (simulated)', '0.812 ± 0.004', '10,000 replications, stopped early · α = 0.05'],
    // An error that three decimals would write as 0 keeps two significant digits.
    [false, 0.00045, 'en', 'Power of the log-rank test (simulated)', '0.812 ± 0.00045', '10,000 replications · α = 0.05'],
    [false, 0.00045, 'fr', 'Power of the log-rank test (simulated)', '0,812 ± 0,00045', '10\u202f000 réplications · α = 0.05'],
  ] as const)('writes a simulated power with its Monte Carlo error (stopped early: %s, error %s, page in %s)', (early_stopped, mc_se, page, label, value, note) => {
    set_current_language(page);
    // A result written in English keeps its name of the power whole in
    // English, whatever the page's language.
    const r = result({
      achieved: { power: 0.812 },
      power_label: 'Power of the log-rank test',
      simulation: { replications_requested: 10000, replications_used: 10000, mc_se, early_stopped, seed: 7 },
    });
    expect(sheet(r, 'en').others[0]).toMatchObject({ label, value, note });
  });

  it('puts a second size component beside the first, and under unequal allocation the per-arm rows first', () => {
    const r = result({
      size: {
        components: [
          { axis_id: 'participants_per_arm', stage: 'analysed', value: 70, exact: 70, whole: true },
          { axis_id: 'participants_recruited', stage: 'recruited', value: 78, exact: 78, whole: true },
        ],
      },
      achieved: {},
      assumptions: [
        row('allocation_ratio', '2', 2),
        row('p_treatment', '0.85', 0.85, 'derived'),
        row('events', 'yes', null, 'derived', 'Events expected, in all (both arms)'),
        row('participants_total', '210', 210, 'derived', 'Total participants (analysed)'),
        row('participants_treatment', '140', 140, 'derived', 'Treatment arm:', 'people'),
      ],
    });
    const { headline, figures } = sheet(r);
    expect(headline.value).toBe('70');
    expect(headline_words(headline, r)).toBe('participants per arm (control arm when allocation is unequal)');
    expect(figures.map((f) => [f.label, f.value, f.note, f.prose])).toEqual([
      ['Participants to recruit', '78', 'to recruit', false],
      ['Total participants', '210', 'derived', false],
      ['Treatment arm', '140 people', 'derived', false],
    ]);
  });

  it('makes the assurance the headline when it is the target, though found last', () => {
    const r = result({ target: 'assurance', achieved: { power: 0.9, assurance: 0.7123, half_width: 0.2 } });
    const items = result_items(r, SCHEMA);
    expect(items.map((i) => i.kind)).toEqual(['size', 'assurance', 'power', 'half_width']);
    expect(split_headline(items, r).headline).toMatchObject({ kind: 'assurance', value: '0.712', note: 'expected power over the prior' });
  });

  it('gives a precision target its half-width at its confidence', () => {
    const r = result({ target: 'precision', achieved: { half_width: 0.1396, power: 0.8 } });
    expect(result_items(r, SCHEMA).map((i) => [i.label, i.value, i.note])).toEqual([
      ['Participants per arm', '64', 'analysed'],
      ['Interval half-width', '0.1396', 'at 95% confidence'],
    ]);
    // The headline is the size that reaches the precision, headed as one.
    expect(headline_caption(split_headline(result_items(r, SCHEMA), r).headline!, r)).toBe('Sample size');
  });

  it("names a precision by the method's own target, beside the target asked for", () => {
    const own: EffectiveSchema = {
      ...SCHEMA,
      params: [{ id: 'half_width_target', label: 'Criteria index target', help: '', type: 'real', source: { source: 'kernel' } }],
    };
    const r = result({
      target: 'precision',
      achieved: { half_width: 0.999354 },
      assumptions: [row('alpha', '0.05', 0.05), row('half_width_target', '1', 1)],
    });
    expect(result_items(r, own).map((i) => [i.label, i.value, i.note])).toEqual([
      ['Participants per arm', '64', 'analysed'],
      ['Criteria index target', '0.999354', 'target 1'],
    ]);
  });

  // A variance's interval sized to a full width W: the width reached and
  // the width entered, not the half-width the search compared; a result
  // stored without the engine's row of the width reached keeps the half-width.
  it('states a precision entered as a full width in the width', () => {
    const width: EffectiveSchema = { ...SCHEMA, ...WIDTH_PRECISION };
    const rows = [row('half_width_target', '0.45', 0.45, 'derived'), row('interval_width', '0.9', 0.9)];
    const stored = result({ target: 'precision', achieved: { half_width: 0.4488224403338742 }, assumptions: rows });
    const r = { ...stored, assumptions: [...rows, row('precision_reached', '0.897645', 0.8976448806677484, 'derived')] };
    expect(result_items(r, width).map((i) => [i.label, i.value, i.note])).toEqual([
      ['Participants per arm', '64', 'analysed'],
      ['Full interval width', '0.897645', 'target 0.9'],
    ]);
    expect(result_items(stored, width)[1]).toMatchObject({ label: 'Interval half-width, or relative error', note: 'target 0.45' });
    // Stated once: the row of the width reached is no figure of its own.
    expect(derived_items(r, width)).toEqual([]);
  });

  it.each([
    ['12345', 112],
    // French groups the thousands with a narrow space, which counts.
    ['12\u202f345', 84],
    ['0.801 ± 0.004', 56],
    ['123456789', 56],
    ['12345678', 84],
  ])('draws a headline of %j at %s px', (text, px) => {
    expect(headline_font_px(text)).toBe(px);
  });

  it.each([
    ['0.05', false],
    ['1e-5', false],
    ['2.5E+10', false],
    ['Unpooled (z-test)', true],
    ['a', false],
    ['3 arms', true],
  ])('reads the display %j as prose: %s', (display, prose) => {
    expect(reads_as_prose(display)).toBe(prose);
  });
});

// The engine's labels of derived rows, in English and in French: a figure
// keeps the clause that says what its number is counted in.
describe('a derived figure', () => {
  it.each([
    ["Relative margin of error at this size, in percent (PASS's ME)", 'Relative margin of error at this size, in percent'],
    ['Marge d’erreur relative à cet effectif, en pourcentage (ME de PASS)', 'Marge d’erreur relative à cet effectif, en pourcentage'],
    ["Width of the reference interval at this size, in standard deviations (PASS's Wʀɪ)", 'Width of the reference interval at this size, in standard deviations'],
    ['Largeur de l’intervalle de référence à cet effectif, en écarts-types (Wʀɪ de PASS)', 'Largeur de l’intervalle de référence à cet effectif, en écarts-types'],
    ['Relative improvement in incidence, (p_R − p_T)/p_R, in percent', 'Relative improvement in incidence, in percent'],
    ['Upper equivalence limit, as a ratio', 'Upper equivalence limit, as a ratio'],
    ['Fisher information of the calibration slope, per participant (I_β)', 'Fisher information of the calibration slope, per participant'],
    ['Proportion sans événement au temps τ du bras traité, dans la strate 1', 'Proportion sans événement au temps τ du bras traité, dans la strate 1'],
    // Other clauses still go.
    ['Upper bound on the rate, with confidence 95%, if none is seen in these subjects', 'Upper bound on the rate'],
    ['Events expected at this size, both arms (participants × Ψ)', 'Events expected at this size'],
  ])('labelled %j reads %j', (label, shown) => {
    const r = result({ assumptions: [row('derived_value', '9.993503', 9.993503417583808, 'derived', label)] });
    expect(derived_items(r, SCHEMA).map((d) => [d.label, d.title, d.value])).toEqual([[shown, label, '9.993503']]);
  });
});

describe('the looks of a group-sequential design', () => {
  it('are a table of their own, never figures', () => {
    const r = result({
      assumptions: [
        row('gs_look_2_z', '1.96', 1.96, 'derived', 'Look 2: efficacy boundary'),
        row('gs_look_1_z', '2.80', 2.8, 'derived', 'Look 1: efficacy boundary'),
        row('gs_look_1_info', '0.5', 0.5, 'derived', 'Look 1:   information'),
        row('expected_n', '58', 58, 'derived', 'Expected size'),
      ],
    });
    expect(looks_table(r)).toEqual({
      columns: ['efficacy boundary', 'information'],
      rows: [
        { look: 1, cells: ['2.80', '0.5'] },
        { look: 2, cells: ['1.96', '—'] },
      ],
    });
    expect(derived_items(r, SCHEMA).map((d) => d.label)).toEqual(['Expected size']);
    expect(looks_table(result())).toBeNull();
  });
});

describe('the sentence for the protocol', () => {
  const bold = (pieces: ReturnType<typeof answer_pieces>) =>
    pieces.filter((p): p is { bold: string } => typeof p !== 'string').map((p) => p.bold);

  it('sets the sizes and the power in bold, not the same digits inside other numbers', () => {
    const r = result({ achieved: { power: 0.8019 } });
    const sentence = 'Requires 64 per arm (1640 in all, 640 exact, 2.64 ratio) with 80.2% power; not 180.2% nor 80.25%, but 80.2 % again.';
    const pieces = answer_pieces(sentence, r);
    expect(bold(pieces)).toEqual(['64', '80.2%', '80.2 %']);
    expect(pieces.map((p) => (typeof p === 'string' ? p : p.bold)).join('')).toBe(sentence);
  });

  it('finds them in French, grouped and with a narrow space before the sign', () => {
    set_current_language('fr');
    const r = result({
      size: { components: [{ axis_id: 'participants_per_arm', stage: 'analysed', value: 1234, exact: 1234, whole: true }] },
      achieved: { power: 0.8019 },
    });
    expect(bold(answer_pieces('Il faut 1\u202f234 participants pour 80,2\u202f% de puissance.', r))).toEqual(['1\u202f234', '80,2\u202f%']);
  });
});

describe('the change beside the answer', () => {
  it('is the newest history entry when it ends at the answer shown', () => {
    const entry = { id: 2, at: 0, text: 'Difference 0.2 → 0.25', from: '64', to: '41', delta: '−23' };
    const history = { entries: [entry], previous: null, merge: null, next_id: 3 };
    const r = result({ size: { components: [{ axis_id: 'participants_per_arm', stage: 'analysed', value: 41, exact: 41, whole: true }] } });
    expect(latest_change(history, r, null)).toEqual({ delta: '−23', text: 'Difference 0.2 → 0.25' });
    expect(latest_change(history, result(), null)).toBeNull();
    expect(latest_change({ ...history, entries: [{ id: 1, at: 0, text: 'Opened' }] }, r, null)).toBeNull();
  });

  const sized = (analysed: number, recruited: number | null): ComputeResult =>
    result({
      size: {
        components: [
          { axis_id: 'participants_per_arm', stage: 'analysed', value: analysed, exact: analysed, whole: true },
          ...(recruited === null ? [] : [{ axis_id: 'participants_per_arm', stage: 'recruited' as const, value: recruited, exact: recruited, whole: true }]),
        ],
      },
    });

  it.each([
    ['dropout switched on: the size analysed stays, the size to recruit rises', sized(64, null), sized(64, 72), { from: '64', to: '72', delta: '+8', stage: 'recruited' }],
    ['dropout switched off', sized(64, 72), sized(64, null), { from: '72', to: '64', delta: '\u22128', stage: 'recruited' }],
    ['a dropout rate raised', sized(64, 72), sized(64, 80), { from: '72', to: '80', delta: '+8', stage: 'recruited' }],
    ['the size analysed moves: the headline', sized(64, 72), sized(70, 79), { from: '64', to: '70', delta: '+6' }],
    ['nothing moves', sized(64, 72), sized(64, 72), { from: '64', to: '64', delta: '±0' }],
  ])('names what moved when %s', (_, before, after, moved) => {
    expect(movement(before, after)).toEqual(moved);
  });

  it('says the size to recruit moved when the headline did not', () => {
    const moved = movement(sized(64, null), sized(64, 72))!;
    const history = { entries: [{ id: 2, at: 0, text: 'Dropout on', ...moved }], previous: null, merge: null, next_id: 3 };
    expect(latest_change(history, sized(64, 72), null)).toEqual({ delta: '+8', text: 'Dropout on', note: 'to recruit' });
    expect(latest_change(history, sized(64, 80), null)).toBeNull();
  });
});
