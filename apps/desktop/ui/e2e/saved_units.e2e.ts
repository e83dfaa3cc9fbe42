// A unit given for a value the request leaves out, saved and opened again
// through the real program: the calculation reads the default in its own
// unit, so what a save stores beside that default must be its own unit, or
// the file computes another answer than the one it holds (0.05 read as
// 0.05 % asks 153 per arm for 64). Through the commands the page sends, and
// through the page itself, from a file that holds such a request.

import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { zip_bytes, zip_entries } from './bundle_file';
import { answer_dialogs, browser_suite } from './harness';

const suite = browser_suite();

const real = (value: number) => ({ kind: 'real', value });

// A pooled two-sample size: 64 per arm at the default level 0.05 and power
// 0.8, with a unit given for one of them and no value.
function request(unit_for: string) {
  return {
    method_id: 'means-two-sample-pooled',
    modifiers: [],
    target: 'sample_size',
    values: { values: { difference: real(5), sd: real(10) }, units: { [unit_for]: 'percent' }, variants: {} },
    seed: null,
    simulation: null,
  };
}

const per_arm = (result: { size: { components: { value: number }[] } }) => result.size.components[0].value;

type Answer = { size: { components: { value: number }[] }; warnings: { message: string }[] };

async function compute(request: unknown): Promise<Answer> {
  const answer = await suite.server().command('compute', { request, jobId: crypto.randomUUID() });
  expect(answer.status, answer.text).toBe(200);
  return JSON.parse(answer.text);
}

// The primary scenario of a project file in the sandbox, as opened.
async function opened(path: string) {
  await answer_dialogs(suite.server(), [path]);
  const answer = await suite.server().command('open_project');
  expect(answer.status, answer.text).toBe(200);
  return JSON.parse(answer.text).scenarios[0];
}

describe('a unit given without its value', () => {
  it.each(['alpha', 'power_target'])('is saved beside the default of %s in the default’s own unit', async (id) => {
    const asked = request(id);
    const result = await compute(asked);
    expect(per_arm(result)).toBe(64);
    expect(result.warnings.map((w) => w.message).join(' ')).toContain(`the unit \`percent\` given for \`${id}\``);
    const payload = {
      name: 'Units',
      scenarios: [{ id: 'primary', name: 'Primary analysis', is_primary: true, request: asked, result }],
      created: null,
      notes: null,
      seals: [],
    };
    const path = `unit-without-${id}.sorvelt`;
    const saved = await suite.server().command('save_project_to', { payload, path });
    expect(saved.status, saved.text).toBe(200);
    const stored = await opened(path);
    expect(stored.request.values.values[id]).toEqual(real(id === 'alpha' ? 0.05 : 0.8));
    expect(stored.request.values.units[id]).toBe('proportion');
    // The stored request computes the stored result.
    expect(per_arm(await compute(stored.request))).toBe(per_arm(stored.result));
  });

  it('is filled in by the page in the default’s unit, which a save keeps and a reopening computes', async () => {
    const server = suite.server();
    const scenario = { id: 'primary', name: 'Primary analysis', is_primary: true, request: request('alpha'), result: null };
    const manifest = {
      schema_version: 9,
      app_version: '2.0.1',
      name: 'Units',
      notes: '',
      created: '2026-12-20T09:00:00Z',
      modified: '2026-12-20T09:00:00Z',
      scenario_order: ['primary'],
    };
    writeFileSync(
      join(server.sandbox, 'units.sorvelt'),
      zip_bytes([
        ['manifest.json', JSON.stringify(manifest)],
        ['scenarios/primary.json', JSON.stringify(scenario)],
      ]),
    );
    const { page, sent } = await suite.open_file('units.sorvelt');
    await page.getByRole('button', { name: 'Calculate', exact: true }).click();
    const headline = page.getByTestId('result-headline');
    await expect.poll(() => headline.innerText()).toBe('64');
    expect(await page.locator('[data-field="alpha"] select').inputValue()).toBe('proportion');
    expect(sent('compute').at(-1)!.args.request).toMatchObject({
      values: { values: { alpha: real(0.05) }, units: { alpha: 'proportion' } },
    });
    await page.keyboard.press('Control+s');
    await expect.poll(() => page.getByTestId('status-line').innerText()).toMatch(/^Saved to /);
    const entry = zip_entries(readFileSync(join(server.sandbox, 'units.sorvelt'))).get('scenarios/primary.json')!;
    const stored = JSON.parse(entry.toString('utf8'));
    expect(stored.request.values.values.alpha).toEqual(real(0.05));
    expect(stored.request.values.units.alpha).toBe('proportion');
    expect(per_arm(await compute(stored.request))).toBe(64);
    expect(per_arm(stored.result)).toBe(64);
  });
});
