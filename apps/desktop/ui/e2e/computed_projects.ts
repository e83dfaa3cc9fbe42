// Projects whose scenarios carry the results the program gives them, saved
// as the page saves them, for the browser tests that open them.

import { expect } from 'vitest';
import type { Server } from './harness';

const real = (value: number) => ({ kind: 'real', value });

function request(values: Record<string, unknown>) {
  return {
    method_id: 'means-two-sample-pooled',
    modifiers: [],
    target: 'sample_size',
    values: { values, units: {}, variants: {} },
    seed: null,
    simulation: null,
  };
}

// Two scenarios with the results the program gives them, as the page sends
// the project; their texts in the language given, else the program's.
export async function computed_payload(server: Server, language?: 'en' | 'fr') {
  const requests = [
    request({ difference: real(5), sd: real(10), alpha: real(0.05), power_target: real(0.8) }),
    request({ difference: real(4), sd: real(10), alpha: real(0.05), power_target: real(0.8) }),
  ];
  const results = await Promise.all(
    requests.map(async (r, i) => {
      const answer = await server.command('compute', { request: r, jobId: `restored-${i}`, language });
      expect(answer.status, answer.text).toBe(200);
      return JSON.parse(answer.text);
    }),
  );
  const names = ['Primary analysis', 'Smaller difference'];
  return {
    name: 'Trial',
    scenarios: requests.map((r, i) => ({
      id: i === 0 ? 'primary' : 'scenario-2',
      name: names[i],
      is_primary: i === 0,
      request: r,
      result: results[i],
    })),
    created: null,
    notes: null,
    seals: [] as unknown[],
  };
}

// The same project saved at path, as the page saves it; its results.
export async function computed_project(server: Server, path: string, language?: 'en' | 'fr') {
  const project = await computed_payload(server, language);
  const written = await server.command('save_project_to', { payload: project, path });
  expect(written.status, written.text).toBe(200);
  return project.scenarios.map((s) => s.result);
}
