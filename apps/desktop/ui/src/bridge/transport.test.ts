import { afterEach, describe, expect, it, vi } from 'vitest';
import { CommandApi } from './command_api';
import { set_current_language } from '../i18n/language';
import type { ComputeRequest } from '../records/records';
import { invoke_in_preview } from './transport';

afterEach(() => {
  vi.unstubAllGlobals();
  set_current_language('en');
});

// A fetch that records what is posted and answers with status and text.
function answering(status: number, text: string) {
  const posted: { url: string; init: RequestInit }[] = [];
  const fetcher = vi.fn(async (url: string, init: RequestInit) => {
    posted.push({ url, init });
    return new Response(text, { status });
  });
  return { posted, fetcher: fetcher as unknown as typeof fetch };
}

const request: ComputeRequest = {
  method_id: 'means-one-sample',
  modifiers: [],
  target: 'sample_size',
  values: { values: {}, units: {}, variants: {} },
  seed: null,
  simulation: null,
};

describe('the preview bridge', () => {
  it('posts the arguments as JSON to the command path, with the token, without onProgress', async () => {
    const { posted, fetcher } = answering(200, '{"ok":1}');
    const answer = await invoke_in_preview('compute', { request, jobId: 'j1', onProgress: { channel: 3 } }, fetcher, 'tk');
    expect(answer).toEqual({ ok: 1 });
    expect(posted[0].url).toBe('/__preview/compute');
    expect(posted[0].init.method).toBe('POST');
    expect(posted[0].init.headers).toEqual({ 'Content-Type': 'application/json', 'X-Ulvarn-Token': 'tk' });
    expect(JSON.parse(posted[0].init.body as string)).toEqual({ request, jobId: 'j1' });
  });

  it('rejects with the answer text when the status is not a success', async () => {
    const { fetcher } = answering(500, 'the engine stopped');
    await expect(invoke_in_preview('compute', {}, fetcher, '')).rejects.toBe('the engine stopped');
    const refused = answering(422, '{"kind":"cancelled"}');
    await expect(invoke_in_preview('compute', {}, refused.fetcher, '')).rejects.toBe('{"kind":"cancelled"}');
  });

  it('sends no body for a command without arguments', async () => {
    const { posted, fetcher } = answering(200, '"2.0.1"');
    expect(await invoke_in_preview('engine_version', undefined, fetcher, '')).toBe('2.0.1');
    expect(posted[0].init.body).toBeUndefined();
  });
});

describe('the command wrappers outside the shell', () => {
  function stub(text = 'null') {
    const { posted, fetcher } = answering(200, text);
    vi.stubGlobal('fetch', fetcher);
    const body = (index = 0) => JSON.parse((posted[index].init.body as string) ?? '{}');
    return { posted, body };
  }

  it('compute with a progress callback posts no channel and never calls the callback', async () => {
    const { body } = stub('{}');
    const progress = vi.fn();
    await CommandApi.compute(request, 'job', progress);
    expect(body()).toEqual({ request, jobId: 'job', language: 'en' });
    expect(progress).not.toHaveBeenCalled();
  });

  it('designCurve without a span sends span null; with one, lo and hi', async () => {
    const { body } = stub('{}');
    await CommandApi.designCurve('m', ['dropout'], 'power', request.values, null, null, 'j');
    expect(body()).toEqual({
      methodId: 'm',
      modifiers: [{ id: 'dropout' }],
      target: 'power',
      values: request.values,
      seed: null,
      simulation: null,
      span: null,
      jobId: 'j',
      language: 'en',
    });
    await CommandApi.designCurve('m', [], 'power', request.values, 7, null, 'j', undefined, 'fr', { lo: 10, hi: 90 });
    expect(body(1)).toMatchObject({ seed: 7, span: { lo: 10, hi: 90 }, language: 'fr' });
  });

  // Two pages of one server may show two languages: each names its own.
  it('sends the page’s language where none is given, a script’s language as given, and modifiers as id objects', async () => {
    const { body } = stub('{}');
    set_current_language('fr');
    await CommandApi.catalogue();
    expect(body(0)).toEqual({ language: 'fr' });
    await CommandApi.effectiveSchema('m', ['a', 'b']);
    expect(body(1)).toEqual({ methodId: 'm', modifiers: [{ id: 'a' }, { id: 'b' }], language: 'fr' });
    await CommandApi.reproducibleCall(request, 'python');
    expect(body(2)).toEqual({ request, language: 'python' });
    await CommandApi.runScenarios([['s1', request]]);
    expect(body(3)).toEqual({ scenarios: [['s1', request]], language: 'fr' });
    await CommandApi.derivedValues('m', [], request.values, 'power');
    expect(body(4)).toEqual({ methodId: 'm', modifiers: [], values: request.values, target: 'power', language: 'fr' });
    await CommandApi.navigatorQuestions();
    expect(body(5)).toEqual({ language: 'fr' });
    await CommandApi.compute(request, 'job', undefined, 'en');
    expect(body(6)).toEqual({ request, jobId: 'job', language: 'en' });
  });

  // The check reads the newest seal alone: a project sealed again and again
  // sends it alone, with the count of all of them.
  it('sends a seal check the newest seal alone, with the number the project holds', async () => {
    const { body } = stub();
    const seal = (n: number) => ({ digest: `d${n}`, sealed_at: `2025-03-0${n}T09:00:00Z`, document: `{"n":${n}}` });
    const payload = { name: 'Trial', scenarios: [], created: null, notes: null, seals: [seal(1), seal(2), seal(3)] };
    await CommandApi.sealStatus(payload);
    expect(body()).toEqual({ payload: { ...payload, seals: [seal(3)] }, seal_count: 3, language: 'en' });
    await CommandApi.sealStatus({ ...payload, seals: [] });
    expect(body(1)).toEqual({ payload: { ...payload, seals: [] }, seal_count: 0, language: 'en' });
  });

  it('has no menu outside the shell: onMenu and menuState succeed at once without posting', async () => {
    const { posted } = stub();
    await expect(CommandApi.onMenu(() => {})).resolves.toBeNull();
    await expect(CommandApi.menuState({ enabled: [], appearance: 'system', inspector_shown: false })).resolves.toBeNull();
    expect(posted).toEqual([]);
  });
});
