import { describe, expect, it, vi } from 'vitest';
import type { ComputeResult, EffectiveSchema } from '../records/records';
import type { AppStore } from './app_store';
import { LIVE_DELAY_MS, SLOW_AFTER_MS } from './calculation_run';
import {
  CURVE,
  SCHEMA,
  answer_last,
  deferred,
  each_test_fresh,
  fake,
  opened,
  result_for,
  scenario,
  settle,
  started,
} from './flow_fixture';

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

each_test_fresh();

describe('the sheet in a new language', () => {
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
