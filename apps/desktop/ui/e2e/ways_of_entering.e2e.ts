// Every way of entering a quantity, as a user meets it in a real browser
// against the real program, in the plain (not expert) form: for each method
// of the catalogue, each variant of each of its parameterisation groups is
// chosen in its "expressed as" selector, and every value the calculation
// then asks for has a field on screen to type it into, the chosen
// variant's own fields first among them.

import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { EffectiveSchema, MethodSummary, ParamSpec, ParamValue } from '../src/records/records';
import { browser_suite, payload } from './harness';

const suite = browser_suite();

// The options each choice holds by default: a parameter read under other
// options only has no field, and is asked for by nothing.
function in_play(param: ParamSpec, schema: EffectiveSchema): boolean {
  return (param.used_when ?? []).every((setting) => {
    const held = schema.params.find((p) => p.id === setting.choice)?.default;
    return held?.kind !== 'choice' || setting.options.includes(held.value);
  });
}

// A value the parameter accepts, to let the calculation name the next one
// it asks for.
function some_value(param: ParamSpec, schema: EffectiveSchema, entered: Record<string, ParamValue>): ParamValue {
  if (param.type === 'choice') return { kind: 'choice', value: param.options![0].id };
  if (param.type === 'bool') return { kind: 'bool', value: false };
  const b = param.bounds;
  const low = param.typical?.low ?? b?.min ?? null;
  const high = param.typical?.high ?? b?.max ?? null;
  let x = low !== null && high !== null ? (low + high) / 2 : low !== null ? low + 1 : high !== null ? high - 1 : 0.5;
  if (param.type === 'integer') x = Math.max(Math.ceil(x), 2);
  if (param.type === 'vector') {
    const length_id = param.length_param;
    const length_value = length_id ? (entered[length_id] ?? schema.params.find((p) => p.id === length_id)?.default) : null;
    const n = length_value && typeof length_value.value === 'number' ? length_value.value : 2;
    return { kind: 'vector', value: Array.from({ length: n }, () => x) };
  }
  return param.type === 'integer' ? { kind: 'integer', value: x } : { kind: 'real', value: x };
}

// The ids of the parameters that have a field to type or choose in on the
// form now.
function fields_on_screen(page: Page): Promise<string[]> {
  return page
    .getByTestId('method-form')
    .locator('[data-field] input:not([disabled]), [data-field] select:not([disabled]), [data-field] [role="switch"]')
    .evaluateAll((controls) => [...new Set(controls.map((c) => c.closest('[data-field]')!.getAttribute('data-field')!))]);
}

describe('every way of entering a quantity', () => {
  it('leaves a field to type into for every value the calculation asks for', async () => {
    const server = suite.server();
    const catalogue = JSON.parse((await server.command('catalogue', {})).text) as MethodSummary[];
    const schemas: EffectiveSchema[] = [];
    for (const m of catalogue) {
      const answer = await server.command('effective_schema', { methodId: m.id, modifiers: [] });
      expect(answer.status, answer.text).toBe(200);
      schemas.push(JSON.parse(answer.text) as EffectiveSchema);
    }
    expect(catalogue).toHaveLength(190);
    // The power at a size where the method offers it: one evaluation, and
    // the size a field too; else the first target the method offers.
    const target_of = (schema: EffectiveSchema) =>
      (schema.targets ?? []).find((t) => t.available && t.target === 'power')?.target ??
      (schema.targets ?? []).find((t) => t.available)?.target ??
      'sample_size';
    // One project, a scenario per method, each under its method's id.
    const project = payload(
      'Every way',
      schemas.map((schema) => schema.method_id),
      (index) => ({ method_id: schemas[index].method_id, target: target_of(schemas[index]) }),
    );
    expect((await server.command('save_project_to', { payload: project, path: 'every-way.sorvelt' })).status).toBe(200);
    const { page } = await suite.open_file('every-way.sorvelt');
    const scenarios = page.getByTestId('project-scenarios').getByRole('button');

    let walked = 0;
    const unfilled = new Set<string>();
    for (const [index, schema] of schemas.entries()) {
      await scenarios.nth(index).click();
      await expect.poll(() => page.getByTestId('method-form').getAttribute('data-method')).toBe(schema.method_id);
      for (const group of schema.groups ?? []) {
        const selector = page.getByTestId('method-form').getByRole('combobox', { name: `${group.label ?? group.id} expressed as`, exact: true });
        const choose = async (id: string) => {
          if ((group.variants ?? []).length < 2) return;
          await selector.selectOption(id);
          await expect.poll(() => selector.inputValue()).toBe(id);
        };
        for (const variant of group.variants ?? []) {
          // One choice at a time, the other groups as the method opens.
          const chosen = { [group.id]: variant.id };
          await choose(variant.id);
          // Once the form has been drawn for the choice.
          await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
          const choice = `${schema.method_id} ${group.id}=${variant.id}`;
          walked += 1;
          const shown = new Set(await fields_on_screen(page));
          for (const id of variant.params) {
            const param = schema.params.find((p) => p.id === id);
            if (param !== undefined && in_play(param, schema) && !shown.has(id)) unfilled.add(`${choice}: ${id}`);
          }
          // What the calculation asks for under this variant, one value at
          // a time, each filled in turn to find the next.
          const entered: Record<string, ParamValue> = {};
          for (let asked = 0; asked < 40; asked++) {
            const answer = await server.command('compute', {
              request: {
                method_id: schema.method_id,
                modifiers: [],
                target: target_of(schema),
                values: { values: entered, units: {}, variants: chosen },
                seed: 1,
                simulation: schema.simulation ? { replications: schema.simulation.min_replications, target_mc_se: null } : null,
              },
              jobId: `walk-${walked}-${asked}`,
            });
            if (answer.status === 200) break;
            const error = JSON.parse(answer.text) as { kind: string; param_id?: string };
            if (error.kind !== 'missing_parameter' || error.param_id === undefined) break;
            const param = schema.params.find((p) => p.id === error.param_id);
            // A size the calculation solves for is its answer, not a field.
            const solved = param?.source?.source === 'size_axis' && target_of(schema) !== 'power';
            if (!shown.has(error.param_id) && !solved) unfilled.add(`${choice}: ${error.param_id}`);
            if (param === undefined || error.param_id in entered) break;
            entered[param.id] = some_value(param, schema, entered);
          }
        }
        await choose(group.default_variant);
      }
    }
    expect([...unfilled]).toEqual([]);
  }, 900_000);
});
