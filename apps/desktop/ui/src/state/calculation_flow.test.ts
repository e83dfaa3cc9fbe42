import { describe, expect, it, vi } from 'vitest';
import type { AssumptionRow, DesignCurve } from '../records/records';
import { DERIVED_DELAY_MS, LIVE_DELAY_MS, SLOW_AFTER_MS, derived_under } from './calculation_run';
import { CURVE, answer_last, deferred, each_test_fresh, fake, opened, result_for, scenario, settle, started } from './flow_fixture';

each_test_fresh();

// A project calculated once, whose answer has come while its curve has not.
async function answered_with_curve_pending() {
  const store = await started();
  await opened(store, [scenario({ difference: { kind: 'real', value: 0.5 } })]);
  const curve = deferred<DesignCurve>();
  fake.api.designCurve.mockReturnValueOnce(curve.promise);
  store.flow.calculate();
  await answer_last();
  return { store, curve };
}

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
    const { store, curve } = await answered_with_curve_pending();
    expect(store.state.calculation).toMatchObject({ busy: true, live: true });
    vi.advanceTimersByTime(LIVE_DELAY_MS * 3);
    expect(fake.calls).toHaveLength(1);
    curve.resolve(CURVE);
    await settle();
    expect(store.state.calculation).toMatchObject({ busy: false, curve: { points: [] } });
    expect(fake.api.designCurve).toHaveBeenCalledTimes(1);
  });

  it('keeps the answer when the engine refuses its curve, with the reason, until the next answer', async () => {
    const { store, curve } = await answered_with_curve_pending();
    curve.reject('{"kind":"invalid_parameter","param_id":"intervals_per_unit","reason":"use at most 77 sub-intervals"}');
    await settle();
    expect(store.state.form.result?.size.components[0].value).toBe(64);
    expect(store.state.calculation).toMatchObject({ busy: false, curve: null, curve_cancelled: false, curve_refusal: 'use at most 77 sub-intervals' });
    store.flow.calculate();
    await answer_last();
    await settle();
    expect(store.state.calculation).toMatchObject({ curve: { points: [] }, curve_refusal: null });
  });

  it('keeps the answer when its curve is cancelled, says so, and draws the curve again on request', async () => {
    const { store, curve } = await answered_with_curve_pending();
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
