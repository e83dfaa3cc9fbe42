import { describe, expect, it } from 'vitest';
import type { Bounds, EffectiveSchema, InferenceTarget, ParamSpec, Progress, RawValues } from '../../records/records';
import { field_label, field_name, form_layout, modifier_params, refusal_place, required_now } from './form_layout';
import { base_step, scrubbed_value } from './scrub';
import { chart_x, chart_y, done_percent, explanation, headline, placed_labels, search_trace, size_tick_step } from './search_progress';
import { power_words } from '../../state/targets';

const bounds = (b: Partial<Bounds>): Bounds => ({ min: null, max: null, exclusive_min: false, exclusive_max: false, ...b });

describe('dragging a label', () => {
  it.each<[number, ParamSpec['typical'], boolean, number]>([
    [0.5, null, false, 0.01],
    [0, null, false, 0.01],
    [64, null, true, 1],
    [1500, null, true, 100],
    [0.05, { low: 0.01, high: 0.05 }, false, 0.002],
    [0.8, { low: 0.8, high: 0.9 }, false, 0.005],
    [10, { low: 10, high: 10 }, false, 1],
  ])('from %s (typical %j, integer %s) steps by %s', (start, typical, integer, step) => {
    expect(base_step(start, typical, integer)).toBeCloseTo(step, 12);
  });

  it.each<[number, number, { shift: boolean; alt: boolean }, boolean, Bounds | undefined, number]>([
    [0.5, 12, { shift: false, alt: false }, false, undefined, 0.52],
    [0.5, 12, { shift: true, alt: false }, false, undefined, 0.502],
    [0.5, 12, { shift: false, alt: true }, false, undefined, 0.7],
    [0.5, -30, { shift: false, alt: true }, false, bounds({ min: 0, exclusive_min: true }), 0.1],
    [0.95, 60, { shift: false, alt: false }, false, bounds({ max: 1 }), 1],
    [0.95, 60, { shift: false, alt: false }, false, bounds({ max: 1, exclusive_max: true }), 0.99],
    [64, 20, { shift: true, alt: false }, true, undefined, 67],
    [64, -600, { shift: false, alt: false }, true, bounds({ min: 2 }), 2],
    // A small value moves by its own steps, never to 0.
    [1e-9, 12, { shift: false, alt: false }, false, bounds({ min: 0, exclusive_min: true }), 1.2e-9],
    [1e-9, -60, { shift: false, alt: false }, false, bounds({ min: 0, exclusive_min: true }), 1e-10],
    [3e-10, 6, { shift: true, alt: false }, false, undefined, 3.01e-10],
  ])('from %s by %s px with %j (integer %s, bounds %j) gives %s', (start, dx, keys, integer, b, value) => {
    const step = base_step(start, null, integer);
    expect(scrubbed_value(start, dx, step, keys, integer, b)).toBe(value);
  });
});

describe('the form of a method', () => {
  const p = (id: string, source: string, extra: Partial<ParamSpec> = {}): ParamSpec => ({
    id,
    label: id,
    help: '',
    type: 'real',
    source: { source: source } as ParamSpec['source'],
    ...extra,
  });
  const effect = {
    id: 'effect',
    label: 'Effect size',
    default_variant: 'difference',
    canonical_variant: 'difference',
    is_outcome_scale: true,
    variants: [
      { id: 'difference', label: 'Risk difference', help: '', params: ['difference'], margin_label: null },
      { id: 'proportion', label: 'Treatment rate', help: '', params: ['p_treatment'], margin_label: 'Margin, as a rate (the largest loss in response rate accepted)' },
    ],
  };
  const baseline = {
    id: 'baseline',
    label: 'Control arm',
    default_variant: 'rate',
    variants: [{ id: 'rate', label: 'Rate', help: '', params: ['p_control'] }],
  };
  const schema: EffectiveSchema = {
    method_id: 'm',
    params: [
      p('alpha', 'core'),
      p('p_control', 'kernel', { group: 'baseline' }),
      p('difference', 'kernel', { group: 'effect' }),
      p('p_treatment', 'kernel', { group: 'effect' }),
      p('variance', 'kernel', { type: 'choice' }),
      p('cc', 'kernel'),
      p('interval', 'kernel', { type: 'choice', advanced: true }),
      p('margin', 'kernel', { scale: 'group', scale_group: 'effect' }),
      p('n', 'size_axis', { type: 'integer' }),
      p('dropout_rate', 'modifier'),
    ],
    groups: [effect],
    size_axes: [{ id: 'n', label: 'Participants per arm', solvable: true }],
    effect_param: 'difference',
  };
  const values: RawValues = { values: {}, units: {}, variants: {} };
  const ids = (params: readonly ParamSpec[]) => params.map((q) => q.id);
  const derived = [
    { param_id: 'p_treatment', label: 'Treatment rate (derived from the control rate and the difference)', value: 0.85, display: '0.85', unit: null, role: 'derived' },
  ];

  it('puts the design first, then one group with the method’s other parameters in schema order', () => {
    const layout = form_layout(schema, values, 'sample_size', false, derived);
    expect(ids(layout.design)).toEqual(['alpha', 'variance']);
    // A group the schema does not hold is no group: p_control is one of the others.
    expect(layout.groups.map((g) => [g.group.id, ids(g.params), g.derived.map((r) => r.param_id)])).toEqual([
      ['effect', ['p_control', 'difference', 'cc', 'margin'], ['p_treatment']],
    ]);
    expect(layout.parameters).toEqual([]);
  });

  it('shows the size when it is not the answer, advanced fields in expert mode, and several groups apart', () => {
    const two = { ...schema, groups: [baseline, effect] };
    const layout = form_layout(two, { ...values, variants: { effect: 'proportion' } }, 'power', true, derived);
    expect(ids(layout.design)).toEqual(['alpha', 'variance', 'interval', 'n']);
    expect(layout.groups.map((g) => [g.group.id, ids(g.params), g.derived.length])).toEqual([
      ['baseline', ['p_control'], 0],
      ['effect', ['p_treatment'], 0],
    ]);
    expect(ids(layout.parameters)).toEqual(['cc', 'margin']);
  });

  it('shows the chosen variant’s advanced field outside expert mode, and holds back an advanced one outside the groups', () => {
    const advanced = {
      ...schema,
      params: schema.params.map((q) => (q.id === 'p_treatment' ? { ...q, advanced: true } : q)),
    };
    const layout = form_layout(advanced, { ...values, variants: { effect: 'proportion' } }, 'sample_size', false, []);
    expect(ids(layout.design)).toEqual(['alpha', 'variance']);
    expect(ids(layout.groups[0].params)).toEqual(['p_control', 'p_treatment', 'cc', 'margin']);
  });

  it('keeps both axes when two can be solved, and marks the effect solved for the detectable effect', () => {
    const axes = { ...schema, size_axes: [...schema.size_axes!, { id: 'follow_up', label: 'Follow-up', solvable: true }], params: [...schema.params, p('follow_up', 'size_axis')] };
    expect(ids(form_layout(axes, values, 'sample_size', false, []).design)).toEqual(['alpha', 'variance', 'n', 'follow_up']);
    const layout = form_layout(schema, values, 'detectable_effect', false, derived);
    expect(layout.groups[0]).toMatchObject({ solved: true, derived: [] });
  });

  it("lists each of a group's derived quantities once", () => {
    const twice = [...derived, { ...derived[0], label: 'Treatment rate' }];
    const layout = form_layout(schema, values, 'sample_size', false, twice);
    expect(layout.groups[0].derived.map((r) => r.label)).toEqual([derived[0].label]);
  });

  it('leaves the target power out of a method that solves for nothing a power is aimed at', () => {
    const with_power = { ...schema, params: [...schema.params, p('power_target', 'core')] };
    const offered = (...targets: EffectiveSchema['targets'] & object) => ({ ...with_power, targets });
    const precision_only = offered({ target: 'precision', available: true }, { target: 'power', available: false });
    expect(ids(form_layout(precision_only, values, 'precision', false, []).design)).toEqual(['alpha', 'variance', 'n']);
    const both = offered({ target: 'precision', available: true }, { target: 'sample_size', available: true });
    expect(ids(form_layout(both, values, 'precision', false, []).design)).toEqual(['alpha', 'power_target', 'variance', 'n']);
  });

  it("leaves the frame's direction out under equivalence, and names a margin as its field reads", () => {
    const frame = (id: string): ParamSpec => ({ ...p(id, 'modifier'), source: { source: 'modifier', modifier_id: 'frame' } });
    // The direction is read under every frame but equivalence, as the
    // frame's schema says.
    const direction = { ...frame('direction'), used_when: [{ choice: 'frame', options: ['equality_two_sided', 'superiority_margin', 'non_inferiority'] }] };
    const framed = { ...schema, params: [...schema.params, frame('frame'), direction] };
    const under = (value: string) => ({ ...values, values: { frame: { kind: 'choice' as const, value } } });
    expect(ids(modifier_params(framed, 'frame', false, under('non_inferiority')))).toEqual(['frame', 'direction']);
    expect(ids(modifier_params(framed, 'frame', false, under('equivalence')))).toEqual(['frame']);
    expect(field_name(schema, { ...values, variants: { effect: 'proportion' } }, false, 'margin')).toBe('Margin, as a rate');
    expect(field_name(schema, values, false, 'n')).toBe('n');
  });

  it('shows the fields of the route chosen only, a group whose spellings it leaves unused not at all', () => {
    const route = (value: string) => ({ ...values, values: { route: { kind: 'choice' as const, value } } });
    const formula = [{ choice: 'route', options: ['formula'] }];
    const simulation = [{ choice: 'route', options: ['simulation'] }];
    const routes: EffectiveSchema = {
      method_id: 'win',
      params: [
        { ...p('route', 'kernel'), type: 'choice', default: { kind: 'choice', value: 'formula' } },
        { ...p('win_ratio', 'kernel'), group: 'effect', variant: 'win_ratio', used_when: formula },
        { ...p('p_tie', 'kernel'), used_when: formula },
        { ...p('hazard', 'kernel'), used_when: simulation },
        p('allocation', 'kernel'),
      ],
      groups: [{ id: 'effect', default_variant: 'win_ratio', variants: [{ id: 'win_ratio', label: 'Win ratio', help: '', params: ['win_ratio'] }] }],
      size_axes: [],
    };
    const shown = (layout: ReturnType<typeof form_layout>) => [
      ids(layout.design),
      layout.groups.map((g) => [g.group.id, ids(g.params)]),
      ids(layout.parameters),
    ];
    // The route's default holds until one is chosen.
    expect(shown(form_layout(routes, values, 'sample_size', false, []))).toEqual([
      ['route'],
      [['effect', ['win_ratio', 'p_tie', 'allocation']]],
      [],
    ]);
    expect(shown(form_layout(routes, route('simulation'), 'sample_size', false, []))).toEqual([['route'], [], ['hazard', 'allocation']]);
    // Another group keeps its own section whichever route is chosen.
    const spread = { id: 'spread', default_variant: 'sd', variants: [{ id: 'sd', label: 'SD', help: '', params: [] }] };
    const two_groups = { ...routes, groups: [...routes.groups!, spread] };
    expect(shown(form_layout(two_groups, route('simulation'), 'sample_size', false, []))).toEqual([
      ['route'],
      [['spread', []]],
      ['hazard', 'allocation'],
    ]);
  });

  it.each([
    ['none', []],
    ['normal', ['location', 'scale']],
    ['t', ['location', 'scale', 'shape']],
    ['uniform', ['min', 'max']],
    ['triangle', ['min', 'max', 'shape']],
    ['beta', ['location', 'scale', 'min', 'max']],
    ['gamma', ['location', 'scale']],
    ['custom', ['values', 'probabilities']],
  ])('calls the fields a %s prior reads required, and the others optional', (family, needed) => {
    const field = (suffix: string): ParamSpec => ({
      ...p(`effect_prior_${suffix}`, 'modifier'),
      required: false,
      source: { source: 'modifier', modifier_id: 'assurance' },
    });
    const entered = { ...values, values: { effect_prior: { kind: 'choice' as const, value: family } } };
    const suffixes = ['location', 'scale', 'min', 'max', 'shape', 'points', 'values', 'probabilities'];
    expect(suffixes.filter((suffix) => required_now(field(suffix), schema, entered, 'sample_size'))).toEqual(needed);
    // No family chosen: the default, no prior.
    expect(suffixes.filter((suffix) => required_now(field(suffix), schema, values, 'sample_size'))).toEqual([]);
  });

  // A precision group spells the half-width: its entries, and a half-width
  // the engine adds (declared optional), are needed by the precision target
  // alone; a size by the targets computed at it; the method's other fields
  // keep their own flag.
  it.each<[string, boolean | undefined, string, boolean]>([
    ['half_width_target', false, 'precision', true],
    ['half_width_target', false, 'sample_size', false],
    ['interval_width', true, 'precision', true],
    ['interval_width', true, 'power', false],
    ['cc', true, 'power', true],
    ['cc', false, 'precision', false],
    ['n', false, 'power', true],
    ['n', false, 'detectable_effect', true],
    ['n', false, 'sample_size', false],
  ])('calls %s (required %s) required under the %s target: %s', (id, required, target, expected) => {
    const precision = {
      id: 'precision',
      label: 'Interval precision',
      default_variant: 'width',
      canonical_variant: 'half_width',
      is_outcome_scale: false,
      variants: [
        { id: 'half_width', label: 'Half-width', help: '', params: ['half_width_target'], margin_label: null },
        { id: 'width', label: 'Full width', help: '', params: ['interval_width'], margin_label: null },
      ],
    };
    const with_precision = { ...schema, groups: [effect, precision] };
    const grouped = id === 'half_width_target' || id === 'interval_width';
    const param = { ...p(id, id === 'n' ? 'size_axis' : 'kernel', { group: grouped ? 'precision' : undefined }), required };
    expect(required_now(param, with_precision, values, target as InferenceTarget)).toBe(expected);
  });

  // A refusal is shown where the user can act on it: at its field when the
  // form shows one, else at the choice of the group it belongs to.
  it.each<[string, string | undefined, string, string | null]>([
    ['a field on screen', undefined, 'cc', 'field cc'],
    ['the chosen spelling', 'proportion', 'p_treatment', 'field p_treatment'],
    ['the quantity a spelling converts to', 'proportion', 'difference', 'choice effect'],
    ['the group itself', undefined, 'effect', 'choice effect'],
    ['a group of one spelling, which has no choice', undefined, 'baseline', null],
    ['a name the schema does not hold', undefined, 'nothing', null],
  ])('places a refusal of %s', (_, variant, id, expected) => {
    const two = { ...schema, groups: [baseline, effect] };
    const chosen: RawValues = { ...values, variants: variant ? { effect: variant } : {} };
    const place = refusal_place(two, chosen, 'sample_size', false, id);
    const words = place === null ? null : 'field' in place ? `field ${place.field}` : `choice ${place.choice.id}`;
    expect(words).toBe(expected);
  });

  it('shows an entry two chosen spellings read once, and as no derived box', () => {
    const time = {
      id: 'effect',
      label: 'Effect',
      default_variant: 'proportion',
      variants: [{ id: 'proportion', label: 'Proportion at t₀', help: '', params: ['p_treatment', 'p_control'] }],
    };
    const both = { ...schema, groups: [{ ...baseline, variants: [{ id: 'rate', label: 'Rate', help: '', params: ['p_control'] }] }, time] };
    const rows = [{ param_id: 'p_control', label: 'Control rate', value: 0.3, display: '0.3', unit: null, role: 'derived' }];
    const layout = form_layout(both, values, 'power', false, rows);
    expect(layout.groups.map((g) => [g.group.id, ids(g.params), g.derived.map((r) => r.param_id)])).toEqual([
      ['baseline', ['p_control'], []],
      ['effect', ['p_treatment'], []],
    ]);
  });

  it('labels a margin with the outcome scale’s chosen variant and splits long notes off', () => {
    const margin = schema.params.find((q) => q.id === 'margin')!;
    expect(field_label(margin, schema, { ...values, variants: { effect: 'proportion' } }, false)).toEqual({
      full: 'Margin, as a rate (the largest loss in response rate accepted)',
      short: 'Margin, as a rate',
      note: 'The largest loss in response rate accepted',
    });
    expect(field_label({ ...margin, expert_label: 'δ' }, schema, values, true).short).toBe('δ');
  });
});

describe('the progress of a simulated search', () => {
  const record = (phase: string, size: number | null, done: number, total: number, estimate = 0.5): Progress => ({
    phase,
    size,
    done,
    total,
    estimate,
    mc_se: 0.01,
  });

  it.each([
    [8, 1],
    [9, 2],
    [40, 5],
    [98, 20],
    [840, 100],
    [850, 200],
    [80000, 10000],
    [90000, 20000],
  ])('ticks a search up to %s every %s', (largest, step) => {
    expect(size_tick_step(largest)).toBe(step);
  });

  it('fills its bar by the records done, and says which confirmed size fell short', () => {
    expect(done_percent(record('search', 50, 0, 0))).toBe(0);
    expect(done_percent(record('search', 50, 250, 1000))).toBe(25);
    expect(done_percent(record('search', 50, 1200, 1000))).toBe(100);
    const current = record('confirm', 98, 500, 10000);
    const trace = [record('search', 80, 1000, 1000), record('search', 98, 1000, 1000), record('confirm', 96, 10000, 10000, 0.79), current];
    const search = search_trace(trace, current, 0.8);
    expect(search.searched.map((r) => r.size)).toEqual([80, 98]);
    expect(search.short?.size).toBe(96);
    expect(explanation(current, search.short)).toBe(
      '96 fell short of the target at the full budget; the answer is the smallest size that reaches it',
    );
    expect(search_trace(trace, current, null).short).toBeNull();
    expect(explanation(record('power', null, 1, 2), null)).toBeNull();
  });

  it('names the quantity of a method that calls its power otherwise, before and after its first result', () => {
    const phrase = 'the probability of correct selection';
    expect(headline(record('power', null, 1, 2), '', phrase)).toBe('Estimating the probability of correct selection');
    expect(headline(record('power', null, 1, 2), '')).toBe('Estimating the power');
    expect(explanation(record('confirm', 31, 1, 2), null, phrase)).toBe(
      'The answer is the smallest size at which the probability of correct selection, at the full budget, reaches the target',
    );
    const words = { label: 'Probability of correct selection', phrase };
    const schema = { method_id: 'crm', params: [], power_words: words } as EffectiveSchema;
    const result = (power_label?: string) => ({ method_id: 'crm', power_label }) as Parameters<typeof power_words>[1];
    expect(power_words(schema, null)).toEqual(words);
    expect(power_words(schema, result('Probability of correct selection'))).toEqual(words);
    // The result on the sheet has the last word.
    expect(power_words(schema, result())).toBeNull();
    expect(power_words({ method_id: 'other', params: [] }, result('Probability of correct selection'))).toBeNull();
  });

  // Sizes 96 and 97 fell short at the full budget while 98 is confirmed:
  // their points sit a few units apart near the right edge.
  const point = (size: number, estimate: number) => ({ x: chart_x(size, 98), y: chart_y(estimate) });
  const running = { key: '98', text: '98 · 0.8031 ± 0.0040', below: 70, left: false, bold: true, ...point(98, 0.8031) };
  const short = (size: number, estimate: number, k: number) => ({
    key: String(size),
    text: `${size} · ${estimate}, short of 0.8`,
    below: 100 + 2 * k,
    left: true,
    bold: false,
    ...point(size, estimate),
  });

  it.each([
    ['the running size and the nearer short one; the other would run into it', [running, short(97, 0.7962, 1), short(96, 0.7948, 0)], ['98', '97']],
    ['two short sizes whose labels would overlap: the first kept', [short(97, 0.7962, 1), short(96, 0.7948, 0)], ['97']],
    ['labels far apart: all of them', [running, { ...short(40, 0.5, 0), ...point(40, 0.5) }], ['98', '40']],
  ])('places %s', (_, labels, kept) => {
    expect(placed_labels(labels).map((l) => l.key)).toEqual(kept);
  });

  it('sends a label left of its point near the right edge and holds it above the axis names', () => {
    const [placed] = placed_labels([running]);
    expect(placed).toMatchObject({ on_left: true, lx: running.x - 40 });
    const [low] = placed_labels([{ ...running, ...point(98, 0.05) }]);
    expect(low.ly).toBe(248);
  });
});
