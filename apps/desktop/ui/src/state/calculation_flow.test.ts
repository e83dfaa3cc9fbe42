import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Handler } from '../bridge/transport';
import type {
  AssumptionRow,
  ComputeRequest,
  ComputeResult,
  DesignCurve,
  EffectiveSchema,
  OpenedProject,
  Scenario,
} from '../records/records';
import { set_current_language } from '../i18n/language';
import { type Api, AppStore } from './app_store';
import { canonical_request } from './calculation_form';
import { DERIVED_DELAY_MS, LIVE_DELAY_MS, SLOW_AFTER_MS, derived_under } from './calculation_run';
import { DEFAULT_PREFERENCES, type Preferences } from './preferences';

// An answer the test gives when it chooses.
function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((ok, fail) => {
    resolve = ok;
    reject = fail;
  });
  return { promise, resolve, reject };
}

const SCHEMA: EffectiveSchema = {
  method_id: 'means-two-sample-pooled',
  params: [
    { id: 'alpha', label: 'Alpha', help: '', type: 'real', default: { kind: 'real', value: 0.05 } },
    { id: 'power_target', label: 'Target power', help: '', type: 'real', default: { kind: 'real', value: 0.8 } },
    { id: 'difference', label: 'Difference to detect', help: '', type: 'real' },
    { id: 'participants_per_arm', label: 'Participants per arm', help: '', type: 'integer' },
  ],
  size_axes: [{ id: 'participants_per_arm', label: 'Participants per arm', solvable: true }],
  targets: [
    { target: 'sample_size', available: true },
    { target: 'power', available: true },
  ],
  active_modifiers: [],
};

function result_for(request: ComputeRequest, n = 64): ComputeResult {
  return {
    method_id: request.method_id,
    engine_version: '2.0.1',
    target: request.target,
    size: { components: [{ axis_id: 'participants_per_arm', stage: 'analysed', value: n, exact: n - 0.4, whole: true }] },
    achieved: { power: 0.8012 },
    assumptions: [],
  };
}

const CURVE: DesignCurve = {
  axis_id: 'participants_per_arm',
  axis_label: 'Participants per arm',
  quantity: 'power',
  quantity_label: 'Power',
  points: [],
  operating: { n: 64, value: 0.8 },
  target_value: 0.8,
};

interface Call {
  request: ComputeRequest;
  job: string;
  progress?: Handler;
  answer: ReturnType<typeof deferred<ComputeResult>>;
}

function fake_api() {
  const calls: Call[] = [];
  const api = {
    setLanguage: vi.fn(async () => null),
    catalogue: vi.fn(async () => []),
    modules: vi.fn(async () => []),
    engineVersion: vi.fn(async () => '2.0.1'),
    recoveryStatus: vi.fn(async () => null),
    setUnsaved: vi.fn(async () => null),
    effectiveSchema: vi.fn<Api['effectiveSchema']>(async (method_id) => ({ ...SCHEMA, method_id })),
    autosave: vi.fn(async () => null),
    discardRecovery: vi.fn(async () => null),
    openProject: vi.fn<Api['openProject']>(),
    sealStatus: vi.fn(async () => null),
    runScenarios: vi.fn<Api['runScenarios']>(async () => []),
    compute: vi.fn<Api['compute']>((request, job, progress) => {
      const answer = deferred<ComputeResult>();
      calls.push({ request, job, progress, answer });
      return answer.promise;
    }),
    cancelCompute: vi.fn<Api['cancelCompute']>(async () => null),
    derivedValues: vi.fn<Api['derivedValues']>(async () => []),
    designCurve: vi.fn<Api['designCurve']>(async () => CURVE),
    designGrid: vi.fn<Api['designGrid']>(),
  };
  return { api, calls };
}

let fake: ReturnType<typeof fake_api>;

async function settle(): Promise<void> {
  for (let i = 0; i < 10; i += 1) await Promise.resolve();
}

async function started(preferences: Partial<Preferences> = {}): Promise<AppStore> {
  const store = new AppStore(fake.api as unknown as Api, { system_language: () => 'en' }, { ...DEFAULT_PREFERENCES, ...preferences });
  store.start();
  await settle();
  return store;
}

function scenario(values: ComputeRequest['values']['values'] = {}, result: ComputeResult | null = null): Scenario {
  return {
    id: 'primary',
    name: 'Primary analysis',
    is_primary: true,
    request: canonical_request({ method_id: 'means-two-sample-pooled', values: { values, units: {}, variants: {} } }),
    result,
    estimand: null,
    narrative: null,
    plan: null,
    navigator: null,
  };
}

async function opened(store: AppStore, scenarios: Scenario[]): Promise<void> {
  const project: OpenedProject = { path: '/p/Trial.sorvelt', name: 'Trial', scenarios };
  fake.api.openProject.mockResolvedValueOnce(project);
  await store.open_project_file();
  await settle();
}

// Answers the newest calculation, and lets the curve follow.
async function answer_last(n = 64): Promise<void> {
  const call = fake.calls.at(-1)!;
  call.answer.resolve(result_for(call.request, n));
  await settle();
}

// An answer calculated in English, on the sheet, then asked for again as
// the page takes French (the second calculation, unanswered).
async function asked_again_in_french(): Promise<{ store: AppStore; held: ComputeResult }> {
  const store = await started();
  await opened(store, [scenario({ difference: { kind: 'real', value: 0.5 } })]);
  store.flow.calculate();
  await answer_last();
  const held = store.state.form.result!;
  store.set_preferences({ language: 'fr' });
  await settle();
  return { store, held };
}

beforeEach(() => {
  vi.useFakeTimers();
  fake = fake_api();
});
afterEach(() => {
  vi.useRealTimers();
  set_current_language('en');
});

describe('calculating', () => {
  it('cancels the job it replaces, and drops the late answer of that job', async () => {
    const store = await started();
    await opened(store, [scenario({ difference: { kind: 'real', value: 0.5 } })]);
    store.flow.calculate();
    store.flow.calculate();
    const [first, second] = fake.calls;
    expect(fake.api.cancelCompute).toHaveBeenCalledWith(first.job);
    expect(fake.api.cancelCompute.mock.invocationCallOrder[0]).toBeLessThan(fake.api.compute.mock.invocationCallOrder[1]);
    second.answer.resolve(result_for(second.request, 64));
    await settle();
    first.answer.resolve(result_for(first.request, 99));
    await settle();
    expect(store.state.form.result?.size.components[0].value).toBe(64);
    expect(store.state.calculation).toMatchObject({ busy: false, job_id: null, live: true, curve: { points: [] } });
    expect(fake.api.designCurve.mock.calls[0][6]).toBe(second.job);
  });

  it('never marks the project unsaved, and says when it runs slowly', async () => {
    const store = await started();
    await opened(store, [scenario({ difference: { kind: 'real', value: 0.5 } })]);
    store.flow.calculate();
    vi.advanceTimersByTime(SLOW_AFTER_MS - 1);
    expect(store.state.calculation.slow).toBe(false);
    vi.advanceTimersByTime(1);
    expect(store.state.calculation.slow).toBe(true);
    await answer_last();
    expect(store.state.calculation.slow).toBe(false);
    expect(store.unsaved()).toBe(false);
    expect(fake.api.setUnsaved.mock.calls.map((c: unknown[]) => c[0])).toEqual([false]);
  });

  it('recalculates once, 200 ms after the last of quick edits, while live', async () => {
    const store = await started();
    await opened(store, [scenario({ difference: { kind: 'real', value: 0.5 } })]);
    store.flow.calculate();
    await answer_last();
    for (const value of [0.4, 0.45, 0.41]) {
      store.flow.set_value('difference', { kind: 'real', value });
      vi.advanceTimersByTime(100);
    }
    expect(fake.calls).toHaveLength(1);
    vi.advanceTimersByTime(LIVE_DELAY_MS - 100 - 1);
    expect(fake.calls).toHaveLength(1);
    vi.advanceTimersByTime(1);
    expect(fake.calls).toHaveLength(2);
    expect(fake.calls[1].request.values.values.difference).toEqual({ kind: 'real', value: 0.41 });
    // While it runs, nothing asks for it again.
    vi.advanceTimersByTime(LIVE_DELAY_MS * 3);
    expect(fake.calls).toHaveLength(2);
    // A form back at the answer on the sheet asks for nothing.
    await answer_last();
    store.flow.set_value('difference', { kind: 'real', value: 0.3 });
    store.flow.set_value('difference', { kind: 'real', value: 0.41 });
    vi.advanceTimersByTime(LIVE_DELAY_MS * 2);
    expect(fake.calls).toHaveLength(2);
  });

  it('waits for the curve of an answer without asking for the answer again', async () => {
    const store = await started();
    await opened(store, [scenario({ difference: { kind: 'real', value: 0.5 } })]);
    const curve = deferred<DesignCurve>();
    fake.api.designCurve.mockReturnValueOnce(curve.promise);
    store.flow.calculate();
    await answer_last();
    expect(store.state.calculation).toMatchObject({ busy: true, live: true });
    vi.advanceTimersByTime(LIVE_DELAY_MS * 3);
    expect(fake.calls).toHaveLength(1);
    curve.resolve(CURVE);
    await settle();
    expect(store.state.calculation).toMatchObject({ busy: false, curve: { points: [] } });
    expect(fake.api.designCurve).toHaveBeenCalledTimes(1);
  });

  it('keeps the answer when its curve is cancelled, says so, and draws the curve again on request', async () => {
    const store = await started();
    await opened(store, [scenario({ difference: { kind: 'real', value: 0.5 } })]);
    const curve = deferred<DesignCurve>();
    fake.api.designCurve.mockReturnValueOnce(curve.promise);
    store.flow.calculate();
    await answer_last();
    store.flow.cancel();
    curve.reject('{"kind":"cancelled"}');
    await settle();
    expect(store.state.form.result?.size.components[0].value).toBe(64);
    expect(store.state.calculation).toMatchObject({ busy: false, live: true, curve: null, curve_cancelled: true });
    expect(store.state.status).toBe('Curve cancelled; the answer stands.');
    // Drawn again for the answer on the sheet, as a job of its own.
    store.flow.draw_curve();
    expect(store.state.calculation).toMatchObject({ busy: true, curve_cancelled: false });
    await settle();
    expect(fake.api.designCurve).toHaveBeenCalledTimes(2);
    expect(fake.api.designCurve.mock.calls[1][6]).not.toBe(fake.api.designCurve.mock.calls[0][6]);
    expect(store.state.calculation).toMatchObject({ busy: false, job_id: null, curve: { points: [] }, curve_cancelled: false });
    expect(fake.calls).toHaveLength(1);
  });

  it('starts no grid while a calculation runs, whose answer then reaches the sheet', async () => {
    const store = await started();
    await opened(store, [scenario({ difference: { kind: 'real', value: 0.5 } })]);
    store.flow.calculate();
    await answer_last();
    store.flow.set_value('difference', { kind: 'real', value: 0.4 });
    vi.advanceTimersByTime(LIVE_DELAY_MS);
    expect(fake.calls).toHaveLength(2);
    const axis = { param_id: 'difference', values: [0.4, 0.5] };
    expect(store.flow.run_grid(axis, null)).toBe(false);
    expect(fake.api.designGrid).not.toHaveBeenCalled();
    await answer_last(80);
    expect(store.state.form.result?.size.components[0].value).toBe(80);
    expect(store.state.calculation.busy).toBe(false);
    fake.api.designGrid.mockReturnValueOnce(new Promise(() => {}));
    expect(store.flow.run_grid(axis, null)).toBe(true);
    expect(fake.api.designGrid).toHaveBeenCalledTimes(1);
  });

  it('turns a refusal into the record that names the field, and a cancellation into a status that stops live', async () => {
    const store = await started();
    await opened(store, [scenario({ difference: { kind: 'real', value: 0.5 } })]);
    store.flow.calculate();
    await answer_last();
    store.flow.calculate();
    fake.calls[1].answer.reject('{"kind":"invalid_parameter","param_id":"difference","reason":"must be positive"}');
    await settle();
    expect(store.state.calculation.refusal).toEqual({
      message: 'must be positive',
      param_id: 'difference',
      missing: false,
      kind: 'invalid_parameter',
    });
    // The last answer stays.
    expect(store.state.form.result?.size.components[0].value).toBe(64);
    store.flow.calculate();
    expect(store.state.calculation.refusal).not.toBeNull();
    store.flow.cancel();
    expect(fake.api.cancelCompute).toHaveBeenLastCalledWith(fake.calls[2].job);
    fake.calls[2].answer.reject('{"kind":"cancelled"}');
    await settle();
    expect(store.state.status).toBe('Calculation cancelled.');
    expect(store.state.calculation).toMatchObject({ live: false, busy: false });
  });

  it('keeps only the newest derived values, fetched 150 ms after the last change', async () => {
    const store = await started();
    await opened(store, [scenario({ difference: { kind: 'real', value: 0.5 } })]);
    vi.advanceTimersByTime(DERIVED_DELAY_MS);
    const slow = deferred<AssumptionRow[]>();
    fake.api.derivedValues.mockImplementationOnce(() => slow.promise);
    store.flow.set_value('difference', { kind: 'real', value: 0.4 });
    vi.advanceTimersByTime(DERIVED_DELAY_MS);
    const row = { param_id: 'sd', label: 'SD', value: 1, display: '1', unit: null, role: 'derived' };
    fake.api.derivedValues.mockResolvedValueOnce([row]);
    store.flow.set_value('difference', { kind: 'real', value: 0.3 });
    vi.advanceTimersByTime(DERIVED_DELAY_MS - 1);
    expect(fake.api.derivedValues).toHaveBeenCalledTimes(2);
    vi.advanceTimersByTime(1);
    await settle();
    slow.resolve([]);
    await settle();
    expect(store.state.calculation.derived).toEqual([row]);
  });

  it('asks for the derived values under the target, and shows none of another target’s', async () => {
    const store = await started();
    await opened(store, [scenario({ difference: { kind: 'real', value: 0.5 } })]);
    const row = { param_id: 'sd', label: 'SD', value: 1, display: '1', unit: null, role: 'derived' };
    fake.api.derivedValues.mockResolvedValue([row]);
    vi.advanceTimersByTime(DERIVED_DELAY_MS);
    await settle();
    expect(fake.api.derivedValues.mock.calls.at(-1)![3]).toBe('sample_size');
    expect(derived_under(store.state.calculation, store.state.form.target)).toEqual([row]);
    const late = deferred<AssumptionRow[]>();
    fake.api.derivedValues.mockImplementationOnce(() => late.promise);
    store.flow.switch_target('power');
    // Until the power's own have come, the form shows none.
    expect(derived_under(store.state.calculation, 'power')).toEqual([]);
    vi.advanceTimersByTime(DERIVED_DELAY_MS);
    expect(fake.api.derivedValues.mock.calls.at(-1)![3]).toBe('power');
    expect(derived_under(store.state.calculation, 'power')).toEqual([]);
    late.resolve([]);
    await settle();
    expect(store.state.calculation.derived_target).toBe('power');
    expect(derived_under(store.state.calculation, 'power')).toEqual([]);
  });

  it('recalculates the sheet in a new language', async () => {
    const store = await started();
    await opened(store, [scenario({ difference: { kind: 'real', value: 0.5 } })]);
    store.flow.calculate();
    await answer_last();
    store.set_preferences({ language: 'fr' });
    await settle();
    expect(fake.calls).toHaveLength(2);
    await answer_last();
    expect(store.state.calculation.result_language).toBe('fr');
  });

  it('asks for the answer on the sheet again in a new language while the form is refused, and the refusal too', async () => {
    const store = await started();
    await opened(store, [scenario({ difference: { kind: 'real', value: 0.5 } })]);
    store.flow.calculate();
    await answer_last();
    const shown = store.state.form.shown_request;
    const entries = store.state.history.entries.length;
    store.flow.set_value('difference', { kind: 'real', value: -1 });
    vi.advanceTimersByTime(LIVE_DELAY_MS);
    fake.calls[1].answer.reject(JSON.stringify({ kind: 'invalid_parameter', param_id: 'difference', reason: 'refused' }));
    await settle();
    expect(store.state.calculation.refusal?.message).toBe('refused');
    store.set_preferences({ language: 'fr' });
    await settle();
    // The answer as it stands, then the form.
    const again = fake.calls[2];
    expect(again.request).toEqual(shown);
    expect(store.state.calculation).toMatchObject({ job_id: again.job, busy: true, rewriting: 'fr' });
    again.answer.resolve({ ...result_for(again.request, 64), justification: 'en français' });
    await settle();
    expect(store.state.form.result?.justification).toBe('en français');
    const form = fake.calls[3];
    expect(form.request.values.values.difference).toEqual({ kind: 'real', value: -1 });
    expect(store.state.calculation.job_id).toBe(form.job);
    form.answer.reject(JSON.stringify({ kind: 'invalid_parameter', param_id: 'difference', reason: 'refusé' }));
    await settle();
    expect(store.state.form.shown_request).toBe(shown);
    expect(store.state.calculation).toMatchObject({ result_language: 'fr', refusal: { message: 'refusé' }, curve: CURVE });
    expect(fake.api.designCurve.mock.calls.at(-1)![6]).toBe(again.job);
    expect(store.state.history.entries).toHaveLength(entries);
    // Nothing more is asked.
    vi.advanceTimersByTime(LIVE_DELAY_MS * 3);
    await settle();
    expect(fake.calls).toHaveLength(4);
  });

  it('shows the answer asked for again in a new language when the schema of a project opening comes first', async () => {
    const store = await started();
    const schemas = [deferred<EffectiveSchema>(), deferred<EffectiveSchema>()];
    for (const schema of schemas) fake.api.effectiveSchema.mockImplementationOnce(() => schema.promise);
    // Stored without the defaults its schema fills in.
    const saved = scenario({ difference: { kind: 'real', value: 0.5 } });
    const stored = result_for(saved.request);
    await opened(store, [{ ...saved, result: stored }]);
    store.set_preferences({ language: 'fr' });
    await settle();
    expect(fake.calls.map((c) => c.request)).toEqual([saved.request]);
    schemas[1].resolve(SCHEMA);
    await settle();
    expect(store.state.form.shown_request).not.toEqual(saved.request);
    // The form answered as it stands asks for no calculation meanwhile.
    vi.advanceTimersByTime(LIVE_DELAY_MS * 3);
    await settle();
    expect(fake.calls).toHaveLength(1);
    expect(store.state.calculation).toMatchObject({ busy: true, rewriting: 'fr', job_id: fake.calls[0].job });
    fake.calls[0].answer.resolve({ ...stored, justification: 'en français' });
    await settle();
    expect(store.state.form.result?.justification).toBe('en français');
    expect(store.state.calculation).toMatchObject({ result_language: 'fr', curve: CURVE });
    // The scenario stores the result its file holds.
    expect(store.payload().scenarios[0].result).toBe(stored);
  });

  it('lets a calculation asked for before a new language end, then asks for its answer again', async () => {
    const store = await started();
    await opened(store, [scenario({ difference: { kind: 'real', value: 0.5 } })]);
    store.flow.calculate();
    await answer_last();
    store.flow.set_value('difference', { kind: 'real', value: 0.4 });
    vi.advanceTimersByTime(LIVE_DELAY_MS);
    expect(fake.calls).toHaveLength(2);
    store.set_preferences({ language: 'fr' });
    await settle();
    expect(fake.calls).toHaveLength(2);
    await answer_last(99);
    expect(fake.calls).toHaveLength(3);
    expect(fake.calls[2].request).toEqual(store.state.form.shown_request);
    // Asked for again as a calculation is: busy, under the current job.
    expect(store.state.calculation).toMatchObject({ result_language: 'en', busy: true, rewriting: 'fr', job_id: fake.calls[2].job });
    await answer_last(99);
    expect(store.state.calculation).toMatchObject({ result_language: 'fr', busy: false, rewriting: null, job_id: null });
    expect(fake.calls).toHaveLength(3);
  });

  it('shows the progress of an answer asked for again in a new language, and a cancel keeps the answer as it was', async () => {
    const store = await started();
    await opened(store, [scenario({ difference: { kind: 'real', value: 0.5 } })]);
    store.flow.calculate();
    await answer_last();
    const english = store.state.form.result;
    store.set_preferences({ language: 'fr' });
    await settle();
    const again = fake.calls[1];
    expect(fake.api.compute.mock.calls[1][3]).toBe('fr');
    const record = { phase: 'confirm', size: 64, done: 500, total: 2000, estimate: 0.8, mc_se: 0.01 };
    again.progress!(record);
    vi.advanceTimersByTime(SLOW_AFTER_MS);
    expect(store.state.calculation).toMatchObject({ busy: true, slow: true, rewriting: 'fr', progress: record });
    store.flow.cancel();
    expect(fake.api.cancelCompute).toHaveBeenLastCalledWith(again.job);
    // Given up at once, whatever the job answers afterwards; the curve on
    // the sheet is still the one drawn in English, and says so.
    expect(store.state.calculation).toMatchObject({ result_language: 'en', curve: CURVE, curve_language: 'en', busy: false, rewriting: null, progress: null });
    expect(store.state.status).not.toBe('');
    again.answer.resolve(result_for(again.request));
    await settle();
    expect(store.state.form.result).toBe(english);
    expect(store.state.calculation.result_language).toBe('en');
    // Nothing is asked for again by itself, nor when the catalogue in the
    // new language arrives, until the page takes another language.
    vi.advanceTimersByTime(LIVE_DELAY_MS * 3);
    expect(store.flow.show_in('fr')).toBe(false);
    store.flow.language_confirmed('fr');
    await settle();
    expect(fake.calls).toHaveLength(2);
    store.set_preferences({ language: 'en' });
    await settle();
    store.set_preferences({ language: 'fr' });
    await settle();
    expect(fake.calls).toHaveLength(3);
  });

  it('keeps the answer on the sheet when it comes back with other numbers in a new language, says so and asks no more', async () => {
    const { store, held } = await asked_again_in_french();
    await answer_last(65);
    expect(store.state.form.result).toBe(held);
    expect(store.state.calculation).toMatchObject({ result_language: 'en', busy: false, curve: CURVE });
    expect(store.state.project.answered_otherwise).toEqual({ primary: { held, refusal: null } });
    expect(store.payload().scenarios[0].result).toBe(held);
    store.set_preferences({ language: 'en' });
    await settle();
    store.set_preferences({ language: 'fr' });
    await settle();
    expect(fake.calls).toHaveLength(2);
    // A calculation gives the scenario this release's answer.
    store.flow.calculate();
    await answer_last(65);
    expect(store.state.form.result).not.toBe(held);
    expect(store.state.project.answered_otherwise.primary?.held).not.toBe(store.state.form.result);
  });
  it('keeps the answer on the sheet that this release refuses in a new language, with its curve, and says why in each language', async () => {
    const { store, held } = await asked_again_in_french();
    const refused = (detail: string) => JSON.stringify({ kind: 'no_solution', quantity: 'kappa', detail });
    fake.calls[1].answer.reject(refused('la puissance visée ne dépasse pas le seuil'));
    await settle();
    expect(store.state.form.result).toBe(held);
    expect(store.state.calculation).toMatchObject({ result_language: 'en', busy: false, rewriting: null, refusal: null, curve: CURVE });
    expect(store.state.project.answered_otherwise.primary).toEqual({ held, refusal: { fr: 'la puissance visée ne dépasse pas le seuil' } });
    expect(store.payload().scenarios[0].result).toBe(held);
    // Back in English, its words in English are asked for; then nothing more.
    store.set_preferences({ language: 'en' });
    await settle();
    expect(fake.calls).toHaveLength(3);
    fake.calls[2].answer.reject(refused('the target power is not above the level'));
    await settle();
    expect(store.state.project.answered_otherwise.primary?.refusal).toEqual({
      fr: 'la puissance visée ne dépasse pas le seuil',
      en: 'the target power is not above the level',
    });
    store.set_preferences({ language: 'fr' });
    await settle();
    expect(fake.calls).toHaveLength(3);
    expect(fake.api.designCurve).toHaveBeenCalledTimes(1);
  });

  it('keeps the answer on the sheet as it stood when asking for it again is cancelled in the shell, and asks again later', async () => {
    const { store, held } = await asked_again_in_french();
    fake.calls[1].answer.reject('{"kind":"cancelled"}');
    await settle();
    expect(store.state.form.result).toBe(held);
    expect(store.state.project.answered_otherwise).toEqual({});
    store.set_preferences({ language: 'en' });
    await settle();
    store.set_preferences({ language: 'fr' });
    await settle();
    expect(fake.calls).toHaveLength(3);
  });
});

describe('opening a method', () => {
  it('gives up a simulated method calculated on opening at its first progress, and waits for Calculate', async () => {
    const store = await started({ computeOnOpen: true });
    store.flow.open_method('survival-logrank-exponential');
    expect(store.state.view).toBe('calculate');
    expect(store.state.history.entries.map((e) => e.text)).toEqual(['Opened from the catalogue']);
    await settle();
    vi.advanceTimersByTime(LIVE_DELAY_MS);
    expect(fake.calls).toHaveLength(1);
    const call = fake.calls[0];
    call.progress!({ phase: 'search', size: 40, done: 100, total: 1000, estimate: 0.4, mc_se: 0.05 });
    expect(fake.api.cancelCompute).toHaveBeenCalledWith(call.job);
    expect(store.state.calculation.notice).toBe(
      'This method simulates its answer, which takes from a few seconds to a minute. Set the assumptions, then press Calculate.',
    );
    call.progress!({ phase: 'search', size: 50, done: 200, total: 1000, estimate: 0.5, mc_se: 0.05 });
    expect(store.state.calculation.progress).toBeNull();
    call.answer.reject('{"kind":"cancelled"}');
    await settle();
    expect(store.state.status).toBe('');
    expect(store.state.calculation.live).toBe(false);
    store.flow.set_value('difference', { kind: 'real', value: 0.3 });
    vi.advanceTimersByTime(LIVE_DELAY_MS * 2);
    expect(fake.calls).toHaveLength(1);
    // Calculate runs it to the end, its progress shown.
    store.flow.calculate();
    const record = { phase: 'confirm', size: 98, done: 10, total: 100, estimate: 0.8, mc_se: 0.01 };
    fake.calls[1].progress!(record);
    expect(store.state.calculation).toMatchObject({ progress: record, trace: [record], notice: null });
    await answer_last(98);
    expect(store.state.form.result?.size.components[0].value).toBe(98);
    expect(store.state.calculation.progress).toBeNull();
  });

  it('as a new scenario keeps the one on screen and adds one at the end', async () => {
    const store = await started({ computeOnOpen: false });
    // Saved as the page saves it: the defaults in, the result of that request.
    const saved = scenario({
      alpha: { kind: 'real', value: 0.05 },
      power_target: { kind: 'real', value: 0.8 },
      difference: { kind: 'real', value: 0.5 },
    });
    await opened(store, [{ ...saved, result: result_for(saved.request) }]);
    store.open_method_as_new_scenario('means-one-sample');
    expect(store.state.form.method_id).toBe('means-one-sample');
    expect(store.state.project.on_screen_id).toBe('scenario-2');
    const [primary, added] = store.scenarios();
    expect(primary.request.method_id).toBe('means-two-sample-pooled');
    expect(primary.result).not.toBeNull();
    expect(added).toMatchObject({ id: 'scenario-2', name: 'Scenario 2', is_primary: false, result: null });
    expect(added.request.method_id).toBe('means-one-sample');
  });
});

describe('a restored result', () => {
  it('brings its curve, unless a newer answer reached the sheet first', async () => {
    const store = await started();
    const saved = scenario({
      alpha: { kind: 'real', value: 0.05 },
      power_target: { kind: 'real', value: 0.8 },
      difference: { kind: 'real', value: 0.5 },
    });
    await opened(store, [{ ...saved, result: result_for(saved.request) }]);
    expect(fake.api.designCurve).toHaveBeenCalledTimes(1);
    expect(fake.calls).toHaveLength(0);
    expect(store.state.calculation.curve).toEqual(CURVE);

    // A copy brings the curve too; calculating before it arrives makes it
    // stale.
    const late = deferred<DesignCurve>();
    fake.api.designCurve.mockImplementationOnce(() => late.promise);
    const copy_source = store.state.project.on_screen_id;
    store.add_scenario(copy_source);
    expect(fake.api.designCurve).toHaveBeenCalledTimes(2);
    store.flow.calculate();
    expect(fake.api.cancelCompute).toHaveBeenCalledWith(fake.api.designCurve.mock.calls[1][6]);
    late.resolve({ ...CURVE, operating: { n: 1, value: 0.1 } });
    await settle();
    expect(store.state.calculation.curve).toBeNull();
    await answer_last(70);
    expect(store.state.calculation.curve).toEqual(CURVE);
  });
});

describe('opening a method over entered inputs', () => {
  it("asks first, and the Design Navigator's method opens as a new scenario with its path", async () => {
    const store = await started({ computeOnOpen: false });
    await opened(store, [scenario({ difference: { kind: 'real', value: 0.5 } })]);
    const recommendation = { kind: 'recommendation', kernel_id: 'means-one-sample', title: 'One-sample mean', table_version: 3 } as const;
    store.open_recommendation(recommendation as never, store.state.navigator_answers);
    expect(store.state.opening).toMatchObject({ method_id: 'means-one-sample', reason: 'edited' });
    expect(store.state.form.method_id).toBe('means-two-sample-pooled');
    store.answer_opening('new-scenario');
    expect(store.state.opening).toBeNull();
    const [primary, added] = store.scenarios();
    expect(primary.request.values.values.difference).toEqual({ kind: 'real', value: 0.5 });
    expect(added).toMatchObject({ id: 'scenario-2', is_primary: false, navigator: { table_version: 3, recommended: 'means-one-sample' } });
    expect(store.state.history.entries.map((e) => e.text)).toEqual(['Opened from the Design Navigator']);
  });
});

describe('switching the target', () => {
  it('carries the solved size into the form, and takes it back unless it was edited', async () => {
    const store = await started();
    await opened(store, [scenario({ difference: { kind: 'real', value: 0.5 } })]);
    store.flow.calculate();
    await answer_last(64);
    store.flow.switch_target('power');
    expect(store.state.form.values.values.participants_per_arm).toEqual({ kind: 'integer', value: 64 });
    store.flow.switch_target('sample_size');
    expect(store.state.form.values.values.participants_per_arm).toBeUndefined();
    expect(store.state.calculation.target_memory).toBeNull();
  });

  it('recomputes every scenario and says how many were refused', async () => {
    const store = await started();
    const two = [scenario(), { ...scenario(), id: 'scenario-2', name: 'Scenario 2', is_primary: false }];
    await opened(store, two);
    const fresh = result_for(two[1].request, 80);
    fake.api.runScenarios.mockResolvedValueOnce([{ id: 'scenario-2', result: fresh, error: null }]);
    await store.flow.recompute_all();
    expect(fake.calls).toHaveLength(1);
    expect(store.state.project.scenarios[1].result).toEqual(fresh);
    expect(store.state.status).toBe('Recomputed 2 scenarios with engine 2.0.1.');
    fake.api.runScenarios.mockResolvedValueOnce([{ id: 'scenario-2', result: null, error: '{"kind":"no_solution"}' }]);
    await store.flow.recompute_all();
    expect(store.state.project.scenarios[1].result).toEqual(fresh);
    expect(store.state.status).toBe('Recomputed 2 scenarios with engine 2.0.1; 1 refused (open them to see why).');
  });
});
