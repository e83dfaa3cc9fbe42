// The store with fake commands, for the tests of the calculation on screen:
// a schema, answers and curves the test gives when it chooses, a project
// opened with the scenarios it gives, and the page's clock in its hands.

import { afterEach, beforeEach, vi } from 'vitest';
import type { Handler } from '../bridge/transport';
import type { ComputeRequest, ComputeResult, DesignCurve, EffectiveSchema, OpenedProject, Scenario } from '../records/records';
import { set_current_language } from '../i18n/language';
import { type Api, AppStore } from './app_store';
import { canonical_request } from './calculation_form';
import { DEFAULT_PREFERENCES, type Preferences } from './preferences';

// An answer the test gives when it chooses.
export function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((ok, fail) => {
    resolve = ok;
    reject = fail;
  });
  return { promise, resolve, reject };
}

export const SCHEMA: EffectiveSchema = {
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

export function result_for(request: ComputeRequest, n = 64): ComputeResult {
  return {
    method_id: request.method_id,
    engine_version: '2.0.1',
    target: request.target,
    size: { components: [{ axis_id: 'participants_per_arm', stage: 'analysed', value: n, exact: n - 0.4, whole: true }] },
    achieved: { power: 0.8012 },
    assumptions: [],
  };
}

export const CURVE: DesignCurve = {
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

export function fake_api() {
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

// The fake commands of the test running, fresh for each (each_test_fresh).
export let fake: ReturnType<typeof fake_api>;

export async function settle(): Promise<void> {
  for (let i = 0; i < 10; i += 1) await Promise.resolve();
}

export async function started(preferences: Partial<Preferences> = {}): Promise<AppStore> {
  const store = new AppStore(fake.api as unknown as Api, { system_language: () => 'en' }, { ...DEFAULT_PREFERENCES, ...preferences });
  store.start();
  await settle();
  return store;
}

export function scenario(values: ComputeRequest['values']['values'] = {}, result: ComputeResult | null = null): Scenario {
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

export async function opened(store: AppStore, scenarios: Scenario[]): Promise<void> {
  const project: OpenedProject = { path: '/p/Trial.sorvelt', name: 'Trial', scenarios };
  fake.api.openProject.mockResolvedValueOnce(project);
  await store.open_project_file();
  await settle();
}

// Answers the newest calculation, and lets the curve follow.
export async function answer_last(n = 64): Promise<void> {
  const call = fake.calls.at(-1)!;
  call.answer.resolve(result_for(call.request, n));
  await settle();
}

// Before each test of the file: fresh fake commands, and timers that move
// only when the test moves them; after it, the page in English again.
export function each_test_fresh(): void {
  beforeEach(() => {
    vi.useFakeTimers();
    fake = fake_api();
  });
  afterEach(() => {
    vi.useRealTimers();
    set_current_language('en');
  });
}
