import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { ComputeResult, EffectiveSchema, MethodSummary, OpenedProject, Recovered, Scenario } from '../records/records';
import { set_current_language } from '../i18n/language';
import { type Api, AUTOSAVE_DELAY_MS, AppStore, SEAL_CHECK_DELAY_MS, STATUS_CLEAR_MS } from './app_store';
import { project_name_over_bound } from './project_names';
import { canonical_request } from './calculation_form';
import { DEFAULT_PREFERENCES, type Preferences } from './preferences';
import { newest_seal_saved } from './project_model';

// The shell as the store sees it: every command a mock that answers at
// once, unless a test answers it otherwise.
function fake_api() {
  const schema = (method_id: string): EffectiveSchema => ({
    method_id,
    params: [{ id: 'alpha', label: 'Alpha', help: '', type: 'real', default: { kind: 'real', value: 0.05 } }],
    targets: [{ target: 'sample_size', available: true }],
    active_modifiers: [],
  });
  return {
    setLanguage: vi.fn<Api['setLanguage']>(async () => null),
    catalogue: vi.fn<Api['catalogue']>(async () => []),
    modules: vi.fn(async () => []),
    engineVersion: vi.fn(async () => '2.0.1'),
    recoveryStatus: vi.fn<Api['recoveryStatus']>(async () => null),
    setUnsaved: vi.fn(async () => null),
    effectiveSchema: vi.fn<Api['effectiveSchema']>(async (method_id: string) => schema(method_id)),
    autosave: vi.fn<Api['autosave']>(async () => '2026-03-01 10:02'),
    discardRecovery: vi.fn(async () => null),
    recover: vi.fn<Api['recover']>(),
    openProject: vi.fn<Api['openProject']>(),
    saveProject: vi.fn<Api['saveProject']>(),
    saveProjectTo: vi.fn<Api['saveProjectTo']>(),
    sealProject: vi.fn<Api['sealProject']>(),
    sealStatus: vi.fn<Api['sealStatus']>(async () => null),
    runScenarios: vi.fn<Api['runScenarios']>(async () => []),
    compute: vi.fn<Api['compute']>(async (request) => ({
      method_id: request.method_id,
      engine_version: '2.0.1',
      target: request.target,
      size: { components: [] },
    })),
    cancelCompute: vi.fn<Api['cancelCompute']>(async () => null),
    derivedValues: vi.fn<Api['derivedValues']>(async () => []),
    designCurve: vi.fn<Api['designCurve']>(async () => Promise.reject('no curve')),
  };
}

type FakeApi = ReturnType<typeof fake_api>;

function scenario(id: string, name: string, method_id = 'means-one-sample', extra: Partial<Scenario> = {}): Scenario {
  return {
    id,
    name,
    is_primary: id === 'primary',
    request: canonical_request({ method_id }),
    result: null,
    estimand: null,
    narrative: null,
    plan: null,
    navigator: null,
    ...extra,
  };
}

let api: FakeApi;
let system: 'en' | 'fr';

async function started(preferences: Partial<Preferences> = {}): Promise<AppStore> {
  const store = new AppStore(
    api as unknown as Api,
    { system_language: () => system },
    { ...DEFAULT_PREFERENCES, ...preferences },
  );
  store.start();
  await settle();
  return store;
}

// Lets the answers of the mocks arrive.
async function settle(): Promise<void> {
  for (let i = 0; i < 10; i += 1) await Promise.resolve();
}

const unsaved_sent = () => api.setUnsaved.mock.calls.map((call: unknown[]) => call[0]);

beforeEach(() => {
  vi.useFakeTimers();
  api = fake_api();
  system = 'en';
});
afterEach(() => {
  vi.useRealTimers();
  set_current_language('en');
});

async function opened_project(store: AppStore, project: Partial<OpenedProject>): Promise<void> {
  api.openProject.mockResolvedValueOnce({ path: '/p/Trial.sorvelt', name: 'Trial', scenarios: [], ...project });
  await store.open_project_file();
  await settle();
}

describe('the start', () => {
  it('says once that the project is saved, confirms the language, then loads the catalogue', async () => {
    const store = await started();
    expect(unsaved_sent()).toEqual([false]);
    expect(api.setLanguage).toHaveBeenCalledWith('en');
    expect(api.catalogue).toHaveBeenCalledTimes(1);
    expect(api.modules).toHaveBeenCalledTimes(1);
    expect(store.state.engine_version).toBe('2.0.1');
    expect(store.state.recovery_checked).toBe(true);
    expect(store.state.project.scenarios.map((s) => s.name)).toEqual(['Primary analysis']);
    expect(store.unsaved()).toBe(false);
  });

  it('counts a failed recovery check as nothing to recover, and shows a failed catalogue', async () => {
    api.recoveryStatus.mockRejectedValueOnce('the folder cannot be read');
    api.catalogue.mockRejectedValueOnce('open cancelled');
    const store = await started({ language: 'fr' });
    expect(store.state.recovery).toBeNull();
    expect(store.state.recovery_checked).toBe(true);
    expect(store.state.status).toBe('ouverture annulée');
    expect(store.state.project.scenarios[0].name).toBe('Analyse principale');
  });
});

describe('the language', () => {
  it('renames default scenario names and leaves a saved project saved', async () => {
    const store = await started();
    await opened_project(store, {
      scenarios: [scenario('primary', 'Primary analysis'), scenario('scenario-2', 'Scenario 2'), scenario('scenario-3', 'Scenario 2b')],
    });
    expect(store.unsaved()).toBe(false);
    store.set_status('something');
    store.set_preferences({ language: 'fr' });
    await settle();
    expect(store.state.project.scenarios.map((s) => s.name)).toEqual(['Analyse principale', 'Scénario 2', 'Scenario 2b']);
    expect(store.unsaved()).toBe(false);
    expect(unsaved_sent()).toEqual([false]);
    expect(api.setLanguage).toHaveBeenLastCalledWith('fr');
    expect(api.catalogue).toHaveBeenCalledTimes(2);
    expect(store.state.status).toBe('');
    // The schema of the method on screen is fetched again in the new language.
    expect(api.effectiveSchema).toHaveBeenCalledTimes(2);
    // A language is no edit: a save writes the names the file gives.
    api.saveProjectTo.mockResolvedValueOnce('/p/Trial.sorvelt');
    await store.save_current_project();
    const written = api.saveProjectTo.mock.calls[0][0].scenarios.map((s: Scenario) => s.name);
    expect(written).toEqual(['Primary analysis', 'Scenario 2', 'Scenario 2b']);
    expect(store.unsaved()).toBe(false);
  });

  it('shows a file’s default names in its own language, and keeps the file’s in saves and seal checks', async () => {
    const seal = { digest: 'ab'.repeat(32), sealed_at: '2026-03-01T09:30:00Z', document: '{}' };
    const store = await started({ language: 'fr' });
    await opened_project(store, {
      scenarios: [scenario('primary', 'Primary analysis'), scenario('scenario-2', 'Scenario 2'), scenario('scenario-3', 'Mine')],
      seals: [seal],
    });
    expect(store.scenarios().map((s) => s.name)).toEqual(['Analyse principale', 'Scénario 2', 'Mine']);
    const names = (payload: { scenarios: Scenario[] }) => payload.scenarios.map((s) => s.name);
    vi.advanceTimersByTime(SEAL_CHECK_DELAY_MS);
    await settle();
    for (const [payload] of api.sealStatus.mock.calls) expect(names(payload)).toEqual(['Primary analysis', 'Scenario 2', 'Mine']);
    api.saveProjectTo.mockResolvedValue('/p/Trial.sorvelt');
    await store.save_current_project();
    expect(names(api.saveProjectTo.mock.calls[0][0])).toEqual(['Primary analysis', 'Scenario 2', 'Mine']);
    expect(store.unsaved()).toBe(false);
    // A name the user gives is written as given.
    store.rename_scenario('scenario-2', 'Scénario 2');
    await store.save_current_project();
    expect(names(api.saveProjectTo.mock.calls[1][0])).toEqual(['Primary analysis', 'Scénario 2', 'Mine']);
  });

  it('leaves an unsaved project unsaved', async () => {
    const store = await started();
    store.set_project_name('Draft');
    store.set_preferences({ language: 'fr' });
    await settle();
    expect(store.unsaved()).toBe(true);
    expect(store.state.project.scenarios[0].name).toBe('Analyse principale');
    expect(unsaved_sent()).toEqual([false, true]);
  });

  it('follows the system while the preference is "system"', async () => {
    const store = await started();
    system = 'fr';
    store.language_may_have_changed();
    await settle();
    expect(store.state.language).toBe('fr');
    store.set_preferences({ language: 'en' });
    system = 'en';
    store.language_may_have_changed();
    expect(store.state.language).toBe('en');
  });

  it('recomputes the other scenarios whose results are not simulated', async () => {
    const result = (simulated: boolean) => ({
      method_id: 'means-one-sample',
      engine_version: '2.0.1',
      target: 'sample_size' as const,
      size: { components: [] },
      ...(simulated ? { simulation: {} } : {}),
    });
    const store = await started();
    await opened_project(store, {
      scenarios: [
        scenario('primary', 'Primary analysis', 'means-one-sample', { result: result(false) }),
        scenario('scenario-2', 'Scenario 2', 'means-one-sample', { result: result(false) }),
        scenario('scenario-3', 'Scenario 3', 'means-one-sample', { result: result(true) }),
        scenario('scenario-4', 'Scenario 4', ''),
      ],
    });
    const fresh = { ...result(false), justification: 'en français' };
    api.runScenarios.mockResolvedValueOnce([{ id: 'scenario-2', result: fresh, error: null }]);
    store.set_preferences({ language: 'fr' });
    await settle();
    expect(api.runScenarios).toHaveBeenCalledTimes(1);
    expect((api.runScenarios.mock.calls[0] as unknown[][])[0].map((pair) => (pair as string[])[0])).toEqual(['scenario-2']);
    expect(store.state.project.scenarios[1].result).toEqual(fresh);
  });
});

// The engine answers in the language the shell was last told, each answer
// a record of its own.
describe('results shown in a new language', () => {
  const seal = { digest: 'ab'.repeat(32), sealed_at: '2026-03-01T09:30:00Z', document: '{}' };
  let answered = 0;
  const result = (text: string): ComputeResult => ({
    method_id: 'means-one-sample',
    engine_version: '2.0.1',
    target: 'sample_size',
    size: { components: [] },
    justification: text,
  });
  const in_language = () => result(`${api.setLanguage.mock.calls.at(-1)?.[0] ?? 'en'} #${++answered}`);
  const texts = (scenarios: Scenario[]) => scenarios.map((s) => s.result?.justification);

  beforeEach(() => {
    answered = 0;
    api.compute.mockImplementation(async () => in_language());
    api.runScenarios.mockImplementation(async (pairs) => pairs.map(([id]) => ({ id, result: in_language(), error: null })));
  });

  async function switched_to(store: AppStore, language: 'en' | 'fr'): Promise<void> {
    store.set_preferences({ language });
    await settle();
  }

  it('leave what a project’s file holds as it was, in saves and seal checks, until a calculation the user asks for', async () => {
    const store = await started();
    const filed = [
      scenario('primary', 'Primary analysis', 'means-one-sample', { result: result('filed') }),
      scenario('scenario-2', 'Scenario 2', 'means-one-sample', { result: result('filed 2') }),
    ];
    await opened_project(store, { scenarios: structuredClone(filed), seals: [seal] });
    await switched_to(store, 'fr');
    // Shown in French, on the sheet and in the other scenario.
    expect(store.state.form.result?.justification).toBe('fr #1');
    expect(texts(store.scenarios())).toEqual(['fr #1', 'fr #2']);
    // Stored as the file holds them.
    api.sealStatus.mockClear();
    vi.advanceTimersByTime(SEAL_CHECK_DELAY_MS);
    await settle();
    expect(api.sealStatus).toHaveBeenCalled();
    for (const [payload] of api.sealStatus.mock.calls) expect(payload.scenarios).toEqual(filed);
    expect(store.unsaved()).toBe(false);
    api.saveProjectTo.mockResolvedValue('/p/Trial.sorvelt');
    await store.save_current_project();
    expect(api.saveProjectTo.mock.calls[0][0].scenarios).toEqual(filed);
    // Through any number of switches, the other scenario put on screen and back.
    await switched_to(store, 'en');
    store.switch_scenario('scenario-2');
    await settle();
    store.switch_scenario('primary');
    await settle();
    expect(texts(store.scenarios())).toEqual(['en #3', 'en #4']);
    await store.save_current_project();
    expect(api.saveProjectTo.mock.calls[1][0].scenarios).toEqual(filed);
    // A recalculation the user asks for stores its answers.
    await store.flow.recompute_all();
    await settle();
    await store.save_current_project();
    expect(texts(api.saveProjectTo.mock.calls[2][0].scenarios)).toEqual(['en #5', 'en #6']);
  });

  it.each([
    ['held nowhere stores the new ones', false, ['Analyse principale', 'fr #2']],
    ['sealed, its save cancelled, keeps its own', true, ['Primary analysis', 'en #1']],
  ])('a project %s', async (_, sealed, [name, text]) => {
    const store = await started();
    store.flow.open_method('means-one-sample');
    await settle();
    store.flow.calculate();
    await settle();
    if (sealed) {
      api.sealProject.mockResolvedValueOnce(seal);
      api.saveProject.mockRejectedValueOnce('save cancelled');
      await store.seal_plan();
      expect(store.state.project).toMatchObject({ path: null, seals: [seal] });
    }
    await switched_to(store, 'fr');
    expect(store.state.form.result?.justification).toBe('fr #2');
    const [stored] = store.payload().scenarios;
    expect([stored.name, stored.result?.justification]).toEqual([name, text]);
  });

  it('leaves a scenario calculated since its result was asked for again with that result', async () => {
    const store = await started();
    await opened_project(store, {
      scenarios: [
        scenario('primary', 'Primary analysis', 'means-one-sample', { result: result('filed') }),
        scenario('scenario-2', 'Scenario 2', 'means-one-sample', { result: result('filed 2') }),
      ],
      seals: [seal],
    });
    let answer!: (outcomes: Awaited<ReturnType<Api['runScenarios']>>) => void;
    api.runScenarios.mockImplementationOnce(() => new Promise((resolve) => (answer = resolve)));
    await switched_to(store, 'fr');
    store.switch_scenario('scenario-2');
    await settle();
    store.flow.calculate();
    await settle();
    store.switch_scenario('primary');
    await settle();
    answer([{ id: 'scenario-2', result: result('late'), error: null }]);
    await settle();
    expect(texts(store.payload().scenarios)).toEqual(['filed', 'fr #2']);
  });
});

// A project opened in a page of one language whose results a page of
// either language wrote: the engine writes a result's maturity label, as
// the catalogue's, in the language it is asked in.
describe('a project opened in the page’s language or another', () => {
  const seal = { digest: 'cd'.repeat(32), sealed_at: '2026-03-01T09:30:00Z', document: '{}' };
  const maturity = { en: 'Validated', fr: 'Validée' } as const;
  const asked_in = () => api.setLanguage.mock.calls.at(-1)?.[0] ?? 'en';
  let answered = 0;
  const result = (language: 'en' | 'fr', text: string): ComputeResult => ({
    method_id: 'means-one-sample',
    engine_version: '2.0.1',
    target: 'sample_size',
    size: { components: [] },
    justification: text,
    maturity_label: maturity[language],
  });
  const filed = (language: 'en' | 'fr') => [
    scenario('primary', 'Primary analysis', 'means-one-sample', { result: result(language, 'filed') }),
    scenario('scenario-2', 'Scenario 2', 'means-one-sample', { result: result(language, 'filed 2') }),
  ];
  const row = (language: 'en' | 'fr') =>
    ({ id: 'means-one-sample', maturity: 'validated', maturity_label: maturity[language] }) as unknown as MethodSummary;
  const texts = (scenarios: Scenario[]) => scenarios.map((s) => s.result?.justification);

  beforeEach(() => {
    answered = 0;
    api.catalogue.mockImplementation(async () => [row(asked_in())]);
    api.compute.mockImplementation(async () => result(asked_in(), `${asked_in()} #${++answered}`));
    api.runScenarios.mockImplementation(async (pairs) =>
      pairs.map(([id]) => ({ id, result: result(asked_in(), `${asked_in()} #${++answered}`), error: null })),
    );
  });

  it.each([
    ['en', 'fr', ['fr #1', 'fr #2']],
    ['fr', 'en', ['en #1', 'en #2']],
  ] as const)('written in %s, shows every answer in a %s page and stores what the file holds', async (written, page, shown) => {
    const store = await started({ language: page });
    await opened_project(store, { scenarios: filed(written), seals: [seal] });
    // The answer on the sheet and the other scenario's, asked for again.
    expect(api.compute.mock.calls.map(([request]) => request)).toEqual([filed(written)[0].request]);
    expect(api.runScenarios.mock.calls.map(([pairs]) => pairs.map(([id]) => id))).toEqual([['scenario-2']]);
    expect(texts(store.scenarios())).toEqual(shown);
    expect(store.state.calculation.result_language).toBe(page);
    // Stored, checked against the seal and saved as the file holds them.
    api.sealStatus.mockClear();
    vi.advanceTimersByTime(SEAL_CHECK_DELAY_MS);
    await settle();
    expect(api.sealStatus).toHaveBeenCalled();
    for (const [payload] of api.sealStatus.mock.calls) expect(payload.scenarios).toEqual(filed(written));
    expect(store.unsaved()).toBe(false);
    api.saveProjectTo.mockResolvedValue('/p/Trial.sorvelt');
    await store.save_current_project();
    expect(api.saveProjectTo.mock.calls[0][0].scenarios).toEqual(filed(written));
  });

  it.each(['en', 'fr'] as const)('written in the page’s language (%s), asks for nothing again', async (language) => {
    const store = await started({ language });
    await opened_project(store, { scenarios: filed(language), seals: [seal] });
    vi.advanceTimersByTime(SEAL_CHECK_DELAY_MS);
    await settle();
    expect(api.compute).not.toHaveBeenCalled();
    expect(api.runScenarios).not.toHaveBeenCalled();
    expect(texts(store.scenarios())).toEqual(['filed', 'filed 2']);
    expect(store.state.calculation.result_language).toBe(language);
  });

  it('waits for the catalogue to tell the languages apart', async () => {
    let arrive!: (rows: MethodSummary[]) => void;
    api.catalogue.mockImplementationOnce(() => new Promise((resolve) => (arrive = resolve)));
    const store = await started({ language: 'fr' });
    await opened_project(store, { scenarios: filed('en'), seals: [seal] });
    expect(api.compute).not.toHaveBeenCalled();
    expect(api.runScenarios).not.toHaveBeenCalled();
    arrive([row('fr')]);
    await settle();
    expect(api.compute).toHaveBeenCalledTimes(1);
    expect(api.runScenarios).toHaveBeenCalledTimes(1);
    expect(texts(store.scenarios())).toEqual(['fr #1', 'fr #2']);
  });

  it('opened while a switch of language waits for the shell, asks for each answer once, in the new language', async () => {
    const store = await started({ language: 'en' });
    let confirm!: () => void;
    api.setLanguage.mockImplementationOnce(async () => new Promise((resolve) => (confirm = () => resolve(null))));
    store.set_preferences({ language: 'fr' });
    await settle();
    await opened_project(store, { scenarios: filed('en'), seals: [seal] });
    expect(api.compute).not.toHaveBeenCalled();
    confirm();
    await settle();
    expect(api.compute).toHaveBeenCalledTimes(1);
    expect(api.runScenarios).toHaveBeenCalledTimes(1);
    expect(texts(store.scenarios())).toEqual(['fr #1', 'fr #2']);
    expect(store.payload().scenarios).toEqual(filed('en'));
  });

  it('shows the answers this release gives with other numbers as the file holds them, says so and asks for them no more', async () => {
    const store = await started({ language: 'fr' });
    const alpha = { param_id: 'alpha', label: 'Seuil', value: 0.05, display: '0,05', unit: null, role: 'default' };
    // The engine of the release that wrote them detected another effect.
    const held = filed('en').map((s) => ({ ...s, result: { ...s.result!, achieved: { detectable_effect: 0.282941 } } }));
    api.compute.mockImplementation(async () => ({ ...result('fr', 'fr'), achieved: { detectable_effect: 0.304388 } }));
    api.runScenarios.mockImplementation(async (pairs) =>
      pairs.map(([id]) => ({ id, result: { ...result('fr', 'fr'), achieved: { detectable_effect: 0.282941 }, assumptions: [alpha] }, error: null })),
    );
    await opened_project(store, { scenarios: structuredClone(held), seals: [seal] });
    // The sheet's answer differs in its effect; the other one has a row
    // the file's lacks.
    expect(api.compute).toHaveBeenCalledTimes(1);
    expect(api.runScenarios).toHaveBeenCalledTimes(1);
    expect(texts(store.scenarios())).toEqual(['filed', 'filed 2']);
    expect(Object.keys(store.state.project.answered_otherwise).sort()).toEqual(['primary', 'scenario-2']);
    // Through switches of language and of the scenario on screen.
    store.set_preferences({ language: 'en' });
    await settle();
    store.set_preferences({ language: 'fr' });
    await settle();
    store.switch_scenario('scenario-2');
    await settle();
    store.switch_scenario('primary');
    await settle();
    expect(api.compute).toHaveBeenCalledTimes(1);
    expect(api.runScenarios).toHaveBeenCalledTimes(1);
    expect(texts(store.scenarios())).toEqual(['filed', 'filed 2']);
    expect(store.state.project.answered_otherwise.primary.held).toBe(store.state.form.result);
    expect(store.payload().scenarios).toEqual(held);
  });

  it('shows an answer this release refuses as the file holds it, beside the others shown anew, and says why', async () => {
    const store = await started({ language: 'fr' });
    const third = scenario('scenario-3', 'Scenario 3', 'means-one-sample', { result: result('en', 'filed 3') });
    const held = [...filed('en'), third];
    const refusal = (detail: string) => JSON.stringify({ kind: 'no_solution', quantity: 'kappa', detail });
    api.runScenarios.mockImplementation(async (pairs) =>
      pairs.map(([id]) =>
        id === 'scenario-2'
          ? { id, result: null, error: refusal(`${asked_in()}: no kappa`) }
          : { id, result: result(asked_in(), `${asked_in()} #${++answered}`), error: null },
      ),
    );
    await opened_project(store, { scenarios: structuredClone(held), seals: [seal] });
    expect(texts(store.scenarios())).toEqual(['fr #1', 'filed 2', 'fr #2']);
    expect(store.state.project.answered_otherwise['scenario-2']).toEqual({ held: held[1].result, refusal: { fr: 'fr: no kappa' } });
    expect(store.payload().scenarios).toEqual(held);
    // Its words are asked for in English with the others, once.
    store.set_preferences({ language: 'en' });
    await settle();
    expect(store.state.project.answered_otherwise['scenario-2'].refusal).toEqual({ fr: 'fr: no kappa', en: 'en: no kappa' });
    store.set_preferences({ language: 'fr' });
    await settle();
    expect(api.runScenarios.mock.calls.map(([pairs]) => pairs.map(([id]) => id))).toEqual([
      ['scenario-2', 'scenario-3'],
      ['scenario-2', 'scenario-3'],
      ['scenario-3'],
    ]);
    expect(store.payload().scenarios).toEqual(held);
  });

  it('asks for a scenario put on screen again when its answer is still in another language', async () => {
    const store = await started({ language: 'fr' });
    api.runScenarios.mockRejectedValueOnce('the shell went away');
    await opened_project(store, { scenarios: filed('en'), seals: [seal] });
    expect(texts(store.scenarios())).toEqual(['fr #1', 'filed 2']);
    store.switch_scenario('scenario-2');
    await settle();
    expect(api.compute).toHaveBeenCalledTimes(2);
    expect(store.state.form.result?.justification).toBe('fr #2');
    expect(store.payload().scenarios).toEqual(filed('en'));
  });
});

describe('unsaved changes and autosave', () => {
  it('autosaves 2 s after the last change, restarting the wait at each change', async () => {
    const store = await started();
    store.set_project_name('T');
    vi.advanceTimersByTime(1500);
    store.set_project_name('Trial');
    vi.advanceTimersByTime(AUTOSAVE_DELAY_MS - 1);
    expect(api.autosave).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(api.autosave).toHaveBeenCalledTimes(1);
    const [payload, path] = api.autosave.mock.calls[0] as unknown as [{ name: string }, string | null];
    expect(payload.name).toBe('Trial');
    expect(path).toBeNull();
    await settle();
    expect(store.state.autosaved_at).toBe('2026-03-01 10:02');
    expect(unsaved_sent()).toEqual([false, true]);
    // An emptied name field makes the project untitled, and saved, again.
    store.set_project_name('');
    expect(store.state.project.name).toBeNull();
    expect(store.unsaved()).toBe(false);
    expect(store.state.autosaved_at).toBeNull();
  });

  it('makes a project saved again when its name is typed back', async () => {
    const store = await started();
    await opened_project(store, { scenarios: [scenario('primary', 'Primary analysis')] });
    store.set_project_name('Trial B');
    expect(store.unsaved()).toBe(true);
    vi.advanceTimersByTime(AUTOSAVE_DELAY_MS);
    await settle();
    expect(store.state.autosaved_at).toBe('2026-03-01 10:02');
    store.set_project_name('Trial');
    expect(store.unsaved()).toBe(false);
    expect(store.state.autosaved_at).toBeNull();
    expect(unsaved_sent()).toEqual([false, true, false]);
    vi.advanceTimersByTime(AUTOSAVE_DELAY_MS * 2);
    expect(api.autosave).toHaveBeenCalledTimes(1);
  });

  it('waits while the recovery question is open', async () => {
    api.recoveryStatus.mockResolvedValueOnce({ saved_at: '2026-03-01 10:00', path: null, name: 'Old', scenarios: 1 });
    const store = await started();
    store.set_project_name('Draft');
    vi.advanceTimersByTime(AUTOSAVE_DELAY_MS * 2);
    expect(api.autosave).not.toHaveBeenCalled();
    store.dismiss_recovery();
    expect(api.discardRecovery).toHaveBeenCalledTimes(1);
    store.set_project_name('Draft 2');
    vi.advanceTimersByTime(AUTOSAVE_DELAY_MS);
    expect(api.autosave).toHaveBeenCalledTimes(1);
  });

  it('keeps an opened project saved while the schema fills in its defaults', async () => {
    let answer: (schema: EffectiveSchema) => void = () => {};
    api.effectiveSchema.mockImplementationOnce(() => new Promise((resolve) => (answer = resolve)));
    const store = await started();
    await opened_project(store, { scenarios: [scenario('primary', 'Primary analysis')] });
    expect(store.unsaved()).toBe(false);
    answer({
      method_id: 'means-one-sample',
      params: [{ id: 'alpha', label: '', help: '', type: 'real', default: { kind: 'real', value: 0.05 } }],
      active_modifiers: [],
    });
    await settle();
    expect(store.state.form.values.values.alpha).toEqual({ kind: 'real', value: 0.05 });
    expect(store.unsaved()).toBe(false);
    expect(unsaved_sent()).toEqual([false]);
    expect(store.state.view).toBe('calculate');
  });
});

describe('the project flows', () => {
  it('open: names the project after its file and puts the primary scenario on screen', async () => {
    const store = await started();
    await opened_project(store, {
      path: '/home/u/Trial A.SORVELT',
      name: 'Stored name',
      scenarios: [scenario('scenario-2', 'Scenario 2'), scenario('primary', 'Primary analysis')],
    });
    expect(store.state.project.name).toBe('Trial A');
    expect(store.state.project.on_screen_id).toBe('primary');
    expect(store.state.status).toBe('Opened Stored name');
    await opened_project(store, { path: '/home/u/.sorvelt', name: 'Stored name', scenarios: [scenario('primary', 'P')] });
    expect(store.state.project.name).toBe('Stored name');
  });

  it.each([
    [{ intact: false, unchanged: true }, 'Opened Trial. Its seal is damaged: the sealed document does not match its seal.'],
    [{ intact: true, unchanged: false }, 'Opened Trial. Its plan has changed since it was sealed.'],
    [{ intact: true, unchanged: true }, 'Opened Trial'],
  ])('open: says as it opens a sealed project whose seal is %j', async (state, said) => {
    const store = await started();
    const seal = { digest: 'ab'.repeat(32), sealed_at: '2026-03-01T09:30:00Z', document: '{}' };
    api.sealStatus.mockResolvedValueOnce({ digest: seal.digest, sealed_at: seal.sealed_at, file: 'seals/1.json', count: 1, ...state });
    await opened_project(store, { scenarios: [scenario('primary', 'Primary analysis')], seals: [seal] });
    expect(store.state.status).toBe(said);
    expect(api.sealStatus).toHaveBeenCalledWith(expect.objectContaining({ seals: [seal] }));
  });

  it('open: changes nothing for a project without scenarios, and shows a closed dialog', async () => {
    const store = await started();
    store.set_project_name('Mine');
    await opened_project(store, { scenarios: [] });
    expect(store.state.project.name).toBe('Mine');
    api.openProject.mockRejectedValueOnce('open cancelled');
    await store.open_project_file();
    expect(store.state.status).toBe('open cancelled');
    expect(store.state.project.name).toBe('Mine');
  });

  it('open: a file that does not open is held for the page to say so, and the project stays', async () => {
    const store = await started();
    store.set_project_name('Mine');
    const project = store.state.project;
    const unopened = {
      kind: 'project_not_opened',
      file: 'cut.sorvelt',
      path: '/p/cut.sorvelt',
      cause: 'damaged',
      detail: 'project file I/O failed: Not a zip archive',
    } as const;
    api.openProject.mockRejectedValueOnce(JSON.stringify(unopened));
    await store.open_project_file();
    expect(store.state.unopened).toEqual(unopened);
    expect(store.state.project).toBe(project);
    expect(store.state.status).not.toContain('Not a zip archive');
    store.dismiss_unopened();
    expect(store.state.unopened).toBeNull();
  });

  it('open: a refusal stays while the project it names is on screen, and closes once another takes its place', async () => {
    const store = await started();
    const unopened = { kind: 'project_not_opened', file: 'cut.sorvelt', path: '/p/cut.sorvelt', cause: 'damaged', detail: 'x' } as const;
    const refused = async () => {
      api.openProject.mockRejectedValueOnce(JSON.stringify(unopened));
      await store.open_project_file();
      expect(store.state.unopened).toEqual(unopened);
    };
    await refused();
    api.openProject.mockRejectedValueOnce('open cancelled');
    await store.open_project_file();
    expect(store.state.unopened).toEqual(unopened);
    await opened_project(store, { scenarios: [scenario('primary', 'P')] });
    expect(store.state.unopened).toBeNull();
    await refused();
    store.new_project();
    expect(store.state.unopened).toBeNull();
  });

  it('save as: takes the name and path of the file chosen, and is saved', async () => {
    const store = await started();
    store.set_project_name('Draft');
    api.saveProject.mockResolvedValueOnce('/home/u/Trial A.SORVELT');
    await store.save_project_as();
    expect(store.state.project).toMatchObject({ name: 'Trial A', path: '/home/u/Trial A.SORVELT' });
    expect(store.unsaved()).toBe(false);
    expect(store.state.status).toBe('Saved to /home/u/Trial A.SORVELT');
    // Save then writes to that path.
    store.set_project_name('Trial A2');
    api.saveProjectTo.mockResolvedValueOnce('/home/u/Trial A.SORVELT');
    await store.save_current_project();
    expect(api.saveProjectTo).toHaveBeenCalledWith(expect.objectContaining({ name: 'Trial A2' }), '/home/u/Trial A.SORVELT');
    expect(store.state.project.name).toBe('Trial A2');
    expect(store.unsaved()).toBe(false);
  });

  it('save: without a file it asks where; a cancelled dialog changes nothing', async () => {
    const store = await started();
    store.set_project_name('Draft');
    api.saveProject.mockRejectedValueOnce('save cancelled');
    await store.save_current_project();
    expect(api.saveProject).toHaveBeenCalledTimes(1);
    expect(store.state.status).toBe('save cancelled');
    expect(store.unsaved()).toBe(true);
  });

  it('seal: keeps the seal and saves; a failed save leaves the project unsaved with its seal', async () => {
    const store = await started();
    const seal = { digest: 'ab'.repeat(32), sealed_at: '2026-03-01T09:30:00Z', document: '{}' };
    api.sealProject.mockResolvedValueOnce(seal);
    api.saveProject.mockResolvedValueOnce('/p/Sealed.sorvelt');
    await store.seal_plan();
    expect(store.state.project).toMatchObject({ name: 'Sealed', path: '/p/Sealed.sorvelt', seals: [seal], saved_seals: 1 });
    expect(newest_seal_saved(store.state.project)).toBe(true);
    expect(store.unsaved()).toBe(false);
    expect(store.state.status).toBe(
      `Plan sealed, seal ${seal.digest}, and saved to /p/Sealed.sorvelt. Deposit the seal where a date is recorded.`,
    );
    api.sealProject.mockResolvedValueOnce({ ...seal, digest: 'cd'.repeat(32) });
    api.saveProjectTo.mockRejectedValueOnce('the disk is full');
    await store.seal_plan();
    expect(store.state.project.seals).toHaveLength(2);
    expect(store.unsaved()).toBe(true);
    expect(store.state.status).toBe('the disk is full');
    // The file holds the first seal only, until the project is saved.
    expect(store.state.project.saved_seals).toBe(1);
    expect(newest_seal_saved(store.state.project)).toBe(false);
    api.saveProjectTo.mockResolvedValueOnce('/p/Sealed.sorvelt');
    await store.save_current_project();
    expect(newest_seal_saved(store.state.project)).toBe(true);
  });

  it('seal: a seal refused is held for the page to say why, nothing is saved, and it closes once another project opens', async () => {
    const store = await started();
    store.set_project_name('Mine');
    const project = store.state.project;
    const status = store.state.status;
    const reason =
      'with one more seal, the project takes more than 1000000 JSON values in all, the most a project file holds; ' +
      'each seal keeps a copy of every scenario and the seals made stay in the file, so to seal again remove about ' +
      '51 of its 200 scenarios, each of which takes some 196 values in its own entry and as many in the new seal; ' +
      'the notes and the name are one value each, however long';
    api.sealProject.mockRejectedValueOnce(JSON.stringify({ kind: 'plan_not_sealed', reason }));
    await store.seal_plan();
    expect(store.state.unsealed).toEqual({ kind: 'plan_not_sealed', reason });
    expect(store.state.project).toBe(project);
    expect(store.state.status).toBe(status);
    expect(api.saveProject).not.toHaveBeenCalled();
    expect(api.saveProjectTo).not.toHaveBeenCalled();
    store.dismiss_unsealed();
    expect(store.state.unsealed).toBeNull();

    // Any other failure goes to the status line, as before.
    api.sealProject.mockRejectedValueOnce('invalid args `payload` for command `seal_project`: x');
    await store.seal_plan();
    expect(store.state.unsealed).toBeNull();
    expect(store.state.status).toBe('invalid args `payload` for command `seal_project`: x');

    api.sealProject.mockRejectedValueOnce(JSON.stringify({ kind: 'plan_not_sealed', reason }));
    await store.seal_plan();
    await opened_project(store, { scenarios: [scenario('primary', 'P')] });
    expect(store.state.unsealed).toBeNull();
  });

  it('save: scenarios whose ids no file can hold are saved under fresh ids, and the status says which', async () => {
    const store = await started();
    await opened_project(store, {
      scenarios: [
        scenario('a/b', 'Slashed', 'means-one-sample', { is_primary: true }),
        scenario('p', 'First'),
        scenario('p', 'Second'),
      ],
    });
    expect(store.state.project.scenarios.map((s) => [s.id, s.name])).toEqual([
      ['scenario-1', 'Slashed'],
      ['p', 'First'],
      ['scenario-2', 'Second'],
    ]);
    expect(store.state.project.on_screen_id).toBe('scenario-1');
    expect(store.unsaved()).toBe(false);
    // Without a seal naming them the save goes ahead at once.
    api.saveProjectTo.mockResolvedValueOnce('/p/Trial.sorvelt');
    await store.save_current_project();
    expect(api.saveProjectTo.mock.calls[0][0].scenarios.map((s: Scenario) => [s.id, s.name])).toEqual([
      ['scenario-1', 'Slashed'],
      ['p', 'First'],
      ['scenario-2', 'Second'],
    ]);
    expect(store.state.status).toBe(
      'Saved to /p/Trial.sorvelt. Scenario ids that a project file cannot hold were given new ones: ' +
        'Slashed: “a/b” becomes “scenario-1”; Second: “p” becomes “scenario-2”.',
    );
    expect(store.state.project.file_ids).toEqual([]);
  });

  it('save: asks first when the newest seal froze a scenario under an id it must change', async () => {
    const store = await started();
    const document = JSON.stringify({ plan: { notes: '', scenarios: [{ id: '..' }, { id: 'b' }] } });
    const seal = { digest: 'ab'.repeat(32), sealed_at: '2026-03-01T09:30:00Z', document };
    await opened_project(store, {
      scenarios: [scenario('..', 'Dots', 'means-one-sample', { is_primary: true }), scenario('b', 'B')],
      seals: [seal],
    });
    // The seal is checked against the ids the file gives.
    vi.advanceTimersByTime(SEAL_CHECK_DELAY_MS);
    await settle();
    expect(api.sealStatus.mock.calls.at(-1)![0].scenarios.map((s: Scenario) => s.id)).toEqual(['..', 'b']);

    const declined = store.save_current_project();
    await settle();
    expect(store.state.renaming).toEqual([{ from: '..', to: 'scenario-1', name: 'Dots' }]);
    store.answer_renaming(false);
    await declined;
    expect(api.saveProjectTo).not.toHaveBeenCalled();
    expect(store.state.status).toBe('save cancelled');
    expect(store.state.renaming).toBeNull();

    api.saveProjectTo.mockResolvedValueOnce('/p/Trial.sorvelt');
    const accepted = store.save_current_project();
    await settle();
    store.answer_renaming(true);
    await accepted;
    expect(api.saveProjectTo.mock.calls[0][0].scenarios.map((s: Scenario) => s.id)).toEqual(['scenario-1', 'b']);
    // Once saved, the file holds the new ids, and the seal is checked against them.
    vi.advanceTimersByTime(SEAL_CHECK_DELAY_MS);
    await settle();
    expect(api.sealStatus.mock.calls.at(-1)![0].scenarios.map((s: Scenario) => s.id)).toEqual(['scenario-1', 'b']);
  });

  it('checks the seal 300 ms after the last change while the project holds one', async () => {
    const store = await started();
    const seal = { digest: 'ab'.repeat(32), sealed_at: '2026-03-01T09:30:00Z', document: '{}' };
    api.sealProject.mockResolvedValueOnce(seal);
    api.saveProject.mockResolvedValueOnce('/p/S.sorvelt');
    await store.seal_plan();
    const status = { digest: seal.digest, sealed_at: seal.sealed_at, file: 'seals/1.json', unchanged: true, intact: true, count: 1 };
    api.sealStatus.mockResolvedValue(status);
    vi.advanceTimersByTime(SEAL_CHECK_DELAY_MS);
    await settle();
    expect(store.state.seal_status).toEqual(status);
    const checks = api.sealStatus.mock.calls.length;
    store.set_project_name('S2');
    vi.advanceTimersByTime(SEAL_CHECK_DELAY_MS - 1);
    expect(api.sealStatus).toHaveBeenCalledTimes(checks);
    vi.advanceTimersByTime(1);
    expect(api.sealStatus).toHaveBeenCalledTimes(checks + 1);
  });

  it('new project: empty, on the start view, saved, with the recovery copy discarded', async () => {
    const store = await started();
    await opened_project(store, { scenarios: [scenario('primary', 'Primary analysis')] });
    store.set_project_name('Changed');
    store.new_project();
    expect(store.state.project).toMatchObject({ name: null, path: null, seals: [], on_screen_id: 'primary' });
    expect(store.state.form.method_id).toBeNull();
    expect(store.state.view).toBe('home');
    expect(store.unsaved()).toBe(false);
    expect(api.discardRecovery).toHaveBeenCalledTimes(1);
    expect(store.state.status).toBe('New project.');
  });

  it('recover: brings the copy back unsaved, an untitled project staying untitled', async () => {
    const recovered: Recovered = {
      saved_at: '2026-03-01 10:02',
      path: null,
      name: 'Projet sans titre',
      scenarios: [scenario('primary', 'Primary analysis'), scenario('scenario-2', 'Scenario 2')],
      created: '2026-02-01T08:00:00Z',
      notes: '',
      seals: [],
    };
    api.recoveryStatus.mockResolvedValueOnce({ saved_at: recovered.saved_at, path: null, name: recovered.name, scenarios: 2 });
    api.recover.mockResolvedValueOnce(recovered);
    const store = await started();
    expect(store.state.recovery).not.toBeNull();
    await store.recover_project();
    expect(store.state.recovery).toBeNull();
    expect(store.state.project.name).toBeNull();
    expect(store.state.project.created).toBe('2026-02-01T08:00:00Z');
    expect(store.state.view).toBe('calculate');
    expect(store.state.form.method_id).toBe('means-one-sample');
    expect(store.unsaved()).toBe(true);
    expect(store.state.status).toBe('Recovered Projet sans titre as it was at 2026-03-01 10:02. Save it to keep it.');
    store.set_preferences({ language: 'fr' });
    expect(store.payload().name).toBe('Projet sans titre');
    expect(store.unsaved()).toBe(true);
  });

  it('recover: a failure closes the question and says why', async () => {
    api.recoveryStatus.mockResolvedValueOnce({ saved_at: 'x', path: '/p/a.sorvelt', name: 'A', scenarios: 1 });
    api.recover.mockRejectedValueOnce('there is no unsaved work to recover');
    const store = await started();
    await store.recover_project();
    expect(store.state.recovery).toBeNull();
    expect(store.state.status).toBe('there is no unsaved work to recover');
  });
});

describe('scenarios', () => {
  it('add: numbers the copy past every id and name in use and puts it on screen after its source', async () => {
    const store = await started();
    await opened_project(store, {
      scenarios: [scenario('primary', 'Primary analysis'), scenario('scenario-3', 'Scenario 3')],
    });
    store.add_scenario('primary');
    expect(store.state.project.scenarios.map((s) => [s.id, s.name])).toEqual([
      ['primary', 'Primary analysis'],
      ['scenario-4', 'Scenario 4'],
      ['scenario-3', 'Scenario 3'],
    ]);
    expect(store.state.project.on_screen_id).toBe('scenario-4');
    expect(store.state.status).toBe(
      'Scenario 4 is a copy of Primary analysis: change an assumption, then compare them in Scenarios.',
    );
  });

  it('add: needs a scenario with a method', async () => {
    const store = await started();
    store.add_scenario('primary');
    expect(store.state.project.scenarios).toHaveLength(1);
  });

  it('switch: keeps the form of the scenario left and loads the one chosen', async () => {
    const store = await started();
    await opened_project(store, {
      scenarios: [scenario('primary', 'Primary analysis'), scenario('scenario-2', 'Scenario 2', 'means-two-sample-pooled')],
    });
    store.switch_scenario('scenario-2');
    expect(store.state.form.method_id).toBe('means-two-sample-pooled');
    expect(store.state.form.schema).toBeNull();
    await settle();
    expect(store.state.form.schema?.method_id).toBe('means-two-sample-pooled');
    // The primary was not edited: it stays as its file holds it, without the
    // defaults its schema filled into the form.
    expect(store.state.project.scenarios[0]).toEqual(scenario('primary', 'Primary analysis'));
    // An edit is kept when the scenario is left.
    store.flow.set_value('alpha', { kind: 'real', value: 0.01 });
    store.switch_scenario('primary');
    await settle();
    expect(store.state.project.scenarios[1].request.values.values).toEqual({ alpha: { kind: 'real', value: 0.01 } });
  });

  it('remove, rename and make primary', async () => {
    const store = await started();
    await opened_project(store, {
      scenarios: [scenario('primary', 'Primary analysis'), scenario('scenario-2', 'Scenario 2'), scenario('scenario-3', 'Scenario 3')],
    });
    store.remove_scenario('primary');
    store.remove_scenario('scenario-3');
    expect(store.state.project.scenarios.map((s) => s.id)).toEqual(['primary', 'scenario-2']);
    store.rename_scenario('scenario-2', 'High dropout');
    store.make_primary('scenario-2');
    expect(store.scenarios().map((s) => [s.name, s.is_primary])).toEqual([
      ['Primary analysis', false],
      ['High dropout', true],
    ]);
  });
});

// Texts longer than a file takes anew, which only an earlier release's file
// gives: an edit is kept whole as far as a file takes it, and beyond it the
// page holds it as typed and says so (project_name_over_bound), never cut
// by itself; a copy of a scenario does not carry such a wording, which a
// file writes back only in the scenario it was read in.
describe('long texts of an earlier release', () => {
  it('keeps an edit of a long project name or scenario name whole, and flags one a file does not take', async () => {
    const store = await started();
    const name = 'Trial of a new antihypertensive against placebo; '.repeat(31).slice(0, 1500);
    // A file named ".sorvelt" alone is named by the name it holds.
    await opened_project(store, { path: '/p/.sorvelt', name, scenarios: [scenario('primary', 'x'.repeat(1099))] });
    expect(store.state.project.name).toBe(name);
    expect(project_name_over_bound(store.state.project)).toBeNull();
    store.set_project_name(name.slice(0, -1));
    expect(store.state.project.name).toBe(name.slice(0, -1));
    expect(project_name_over_bound(store.state.project)).toEqual({ characters: 1499, limit: 1000, kept: name.slice(0, 1000) });
    // A recovery copy, which a file's bound would refuse as a save is, holds
    // the name as it was opened meanwhile: it was not written at all.
    const autosaved = () => (api.autosave.mock.calls.at(-1) as unknown as [{ name: string }])[0].name;
    vi.advanceTimersByTime(AUTOSAVE_DELAY_MS);
    expect(autosaved()).toBe(name);
    store.set_project_name(name.slice(0, 1000));
    expect(project_name_over_bound(store.state.project)).toBeNull();
    vi.advanceTimersByTime(AUTOSAVE_DELAY_MS);
    expect(autosaved()).toBe(name.slice(0, 1000));
    store.set_project_name(name);
    expect(store.unsaved()).toBe(false);

    store.rename_scenario('primary', 'x'.repeat(1000));
    expect(store.scenarios()[0].name).toBe('x'.repeat(1000));
  });

  it('gives a copy of a scenario with a wording longer than a file takes the engine’s sentence, and says so', async () => {
    const store = await started();
    const narrative = { text: 'w'.repeat(70000), generated: 'The engine.', language: 'en' };
    await opened_project(store, { scenarios: [scenario('primary', 'Primary analysis', 'means-one-sample', { narrative })] });
    store.add_scenario('primary');
    expect(store.scenarios().map((s) => s.narrative)).toEqual([narrative, null]);
    expect(store.state.status).toBe(
      'Scenario 2 is a copy of Primary analysis: change an assumption, then compare them in Scenarios. It has the engine\'s sentence for the protocol: the wording of Primary analysis, 70,000 characters, is longer than a project file takes for another scenario (65,536), and stays with Primary analysis.',
    );
    // A wording a file takes anew goes with the copy.
    store.switch_scenario('primary');
    store.set_narrative({ ...narrative, text: 'w'.repeat(65536) });
    store.add_scenario('primary');
    expect(store.scenarios().map((s) => [s.id, s.narrative?.text.length ?? null])).toEqual([
      ['primary', 65536],
      ['scenario-3', 65536],
      ['scenario-2', null],
    ]);
  });
});

// A scenario as the previous release stored it: every default, the values of
// a spelling and of an option not in use, units beside values and a unit
// without one, a result, and a seal over it.
describe('a scenario the user does not edit', () => {
  const real = (value: number) => ({ kind: 'real', value }) as const;
  const units = { default_unit: 'proportion', unit_choices: [{ id: 'proportion', label: '' }, { id: 'percent', label: '' }] };
  const simulated = [{ choice: 'route', options: ['simulation'] }];
  const schema: EffectiveSchema = {
    method_id: 'anova-one-way',
    params: [
      { id: 'alpha', label: 'Alpha', help: '', type: 'real', default: real(0.05), ...units },
      { id: 'route', label: 'Route', help: '', type: 'choice', default: { kind: 'choice', value: 'formula' } },
      { id: 'sd_between_treatment', label: 'SD', help: '', type: 'real', default: real(0.25), used_when: simulated },
      { id: 'effect_d', label: 'd', help: '', type: 'real', group: 'effect', variant: 'd', default: real(0.5) },
      { id: 'effect_f', label: 'f', help: '', type: 'real', group: 'effect', variant: 'f' },
      { id: 'dropout', label: 'Dropout', help: '', type: 'real', ...units },
    ],
    groups: [
      {
        id: 'effect',
        default_variant: 'd',
        variants: [
          { id: 'd', label: 'd', help: '', params: ['effect_d'] },
          { id: 'f', label: 'f', help: '', params: ['effect_f'] },
        ],
      },
    ],
    targets: [{ target: 'sample_size', available: true }],
    active_modifiers: [],
  };
  const stored: Scenario = scenario('primary', 'Primary analysis', 'anova-one-way', {
    request: canonical_request({
      method_id: 'anova-one-way',
      values: {
        values: {
          alpha: real(0.05),
          route: { kind: 'choice', value: 'formula' },
          sd_between_treatment: real(0.3),
          effect_d: real(0.4),
          effect_f: real(0.9),
        },
        units: { alpha: 'proportion', dropout: 'percent' },
        variants: { effect: 'd' },
      },
      simulation: { replications: 10000, target_mc_se: null },
    }),
    result: { method_id: 'anova-one-way', engine_version: '2.0.1', target: 'sample_size', size: { components: [] } },
  });
  const seal = { digest: 'ab'.repeat(32), sealed_at: '2026-03-01T09:30:00Z', document: '{}' };

  async function opened(): Promise<AppStore> {
    api.effectiveSchema.mockResolvedValue(schema);
    const store = await started();
    await opened_project(store, { scenarios: [structuredClone(stored)], seals: [seal] });
    vi.advanceTimersByTime(1000);
    await settle();
    return store;
  }

  it('is kept as its file holds it: no calculation, its seal checked on it, saved back unchanged', async () => {
    const store = await opened();
    expect(store.state.form.schema).toBe(schema);
    expect(store.state.form.values.units.dropout).toBe('percent');
    expect(api.compute).not.toHaveBeenCalled();
    expect(store.scenarios()).toEqual([stored]);
    for (const [payload] of api.sealStatus.mock.calls) expect(payload.scenarios).toEqual([stored]);
    expect(store.unsaved()).toBe(false);
    api.saveProjectTo.mockResolvedValueOnce('/p/Trial.sorvelt');
    await store.save_current_project();
    expect(api.saveProjectTo.mock.calls[0][0].scenarios).toEqual([stored]);
    // A fresh answer to the same request is stored beside the request held.
    store.flow.calculate();
    await settle();
    expect(api.compute.mock.calls[0][0].values.values).not.toHaveProperty('effect_f');
    expect(store.scenarios()[0].request).toEqual(stored.request);
    expect(store.scenarios()[0].result).toEqual(expect.objectContaining({ method_id: 'anova-one-way', size: { components: [] } }));
  });

  it('is kept while a spelling or an option chosen is chosen back', async () => {
    const store = await opened();
    store.flow.set_variant('effect', 'f');
    store.flow.set_value('route', { kind: 'choice', value: 'simulation' });
    expect(store.scenarios()[0].request).not.toEqual(stored.request);
    expect(store.scenarios()[0].result).toBeNull();
    store.flow.set_variant('effect', 'd');
    store.flow.set_value('route', { kind: 'choice', value: 'formula' });
    expect(store.scenarios()).toEqual([stored]);
  });

  it('once edited stores what the form sends and the values it typed for what it left', async () => {
    const store = await opened();
    store.flow.set_value('effect_d', real(0.45));
    expect(store.scenarios()[0].request.values).toEqual({
      // effect_f 0.9 and the SD 0.3 differ from what the form fills in by
      // itself; the unit given without a value is not kept.
      values: {
        alpha: real(0.05),
        effect_d: real(0.45),
        effect_f: real(0.9),
        route: { kind: 'choice', value: 'formula' },
        sd_between_treatment: real(0.3),
      },
      units: { alpha: 'proportion' },
      variants: { effect: 'd' },
    });
    expect(store.unsaved()).toBe(true);
    // The change is told against the request the stored answer came to
    // answer, not against every value the file held.
    store.flow.calculate();
    await settle();
    expect(store.state.history.entries.at(-1)!.text).toBe('d 0.4 → 0.45');
  });
});

describe('the status line', () => {
  it('clears a text 10 s after it was set, a newer text starting the 10 s again', async () => {
    const store = await started();
    store.set_status('first');
    vi.advanceTimersByTime(STATUS_CLEAR_MS - 1000);
    store.set_status('second');
    vi.advanceTimersByTime(STATUS_CLEAR_MS - 1);
    expect(store.state.status).toBe('second');
    vi.advanceTimersByTime(1);
    expect(store.state.status).toBe('');
  });
});
