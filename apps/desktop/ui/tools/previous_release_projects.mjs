// Writes the sealed projects of apps/desktop/project/tests/data/previous_release
// as the earlier releases wrote them: each release's own `ulvarn serve`, its
// own page in Debian's Chromium, a user opening a method, typing, switching
// the way a quantity is entered, calculating and sealing. The page of
// 020d2871 stored every default, the values of variants and options not in
// use and a unit beside every value; that of 74259808 computed a detectable
// slope and simulated powers that this release answers with other numbers,
// or with the same ones; that of cc207f8a answered a kappa detectable at a
// target power equal to the level, which this release refuses, and wrote
// results whose rows this release gives in other roles or without the rows
// that hold no value. The tests check that this release opens, saves and
// reopens such files with every scenario entry and seal unchanged, and shows
// the numbers they hold.
//
// Run from apps/desktop/ui against a build of the release named:
//   RELEASE=020d2871 ULVARN=/path/to/020d2871/build/apps/desktop/ulvarn node tools/previous_release_projects.mjs
//   RELEASE=74259808 ULVARN=/path/to/74259808/build/apps/desktop/ulvarn node tools/previous_release_projects.mjs
//   RELEASE=cc207f8a ULVARN=/path/to/cc207f8a/build/apps/desktop/ulvarn node tools/previous_release_projects.mjs
// The files are written where the tests read them; they are kept in git, so
// the script is not part of any test run.

import { copyFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { browser as launched, calculated, opened_in_page, serve } from './previous_release_program.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const out = join(here, '../../project/tests/data/previous_release');
const program = process.env.ULVARN;
if (!program) throw new Error('ULVARN names the previous release’s program');
const release = process.env.RELEASE;

const real = (value) => ({ kind: 'real', value });
const choice = (value) => ({ kind: 'choice', value });

// Each project: the scenarios a file first holds (saved by the program's own
// command), the primary first, then what the user does in the page before
// sealing, by release.
const releases = {};
releases['020d2871'] = [
  {
    // Vuvez's f typed, then the spread of the means chosen instead: the
    // file keeps effect_f 0.9 for the variant left.
    file: 'one-way-anova-variant-left.sorvelt',
    request: { method_id: 'anova-one-way-f', values: { effect_f: real(0.9) }, variants: { effect: 'standardised' } },
    async edit(page) {
      await page.getByLabel('Effect size expressed as').selectOption('sd_of_means');
      await page.locator('[data-field="sd_of_means"] input').fill('0.5');
    },
  },
  {
    // The variability as the method opens, the defaults of the spellings
    // not chosen stored beside it.
    file: 'between-subject-variance.sorvelt',
    request: { method_id: 'variance-between-subject', values: {}, variants: {} },
    async edit() {},
  },
  {
    // A continuous covariate: the share of a binary one is read under the
    // other option only.
    file: 'cox-regression-continuous.sorvelt',
    request: {
      method_id: 'survival-cox-regression',
      values: {
        event_rate: real(0.85),
        r_squared: real(0),
        log_hazard_ratio: real(0.9404),
        covariate: choice('continuous_normal'),
        tails: choice('one_sided'),
      },
      variants: { effect: 'log_hazard_ratio' },
    },
    async edit() {},
  },
  {
    // The control rate in percent, the effect as a difference: the
    // treated group's proportion, entered in the other variant, has a unit
    // and no value.
    file: 'two-proportions-unit-without-value.sorvelt',
    request: {
      method_id: 'proportions-two-sample-z',
      values: { p_control: real(40), difference: real(0.15) },
      units: { p_control: 'percent' },
    },
    async edit() {},
  },
  {
    // Levels in percent, with dropout.
    file: 'pooled-percent-dropout.sorvelt',
    request: {
      method_id: 'means-two-sample-pooled',
      modifiers: [{ id: 'dropout' }],
      values: { difference: real(5), sd: real(10), alpha: real(5), power_target: real(90) },
      units: { alpha: 'percent', power_target: 'percent' },
    },
    async edit(page) {
      await page.locator('[data-field="dropout_rate"] input').fill('0.15');
    },
  },
  {
    // Two scenarios: the primary and a copy with a smaller difference.
    file: 'pooled-two-scenarios.sorvelt',
    request: { method_id: 'means-two-sample-pooled', values: { difference: real(5), sd: real(10) } },
    async edit(page) {
      await calculated(page);
      await page.keyboard.press('Control+d');
      await page.locator('[data-field="difference"] input').fill('4');
    },
  },
];

releases['74259808'] = [
  {
    // A detectable slope with the outcome's total SD entered: that release
    // worked the residual SD out from the slope entered, 0.5, and detected
    // 0.282941; this one, from each slope its search tries (0.304388).
    file: 'regression-slope-detectable.sorvelt',
    request: {
      method_id: 'regression-linear-slope',
      target: 'detectable_effect',
      values: { participants: { kind: 'integer', value: 100 }, sd_y: real(1.118034) },
      variants: { variation: 'total' },
    },
    async edit() {},
  },
  {
    // A log-rank power simulated with a seed, and a copy drawn without one
    // (from the engine's own seed): each calculated, then sealed. This
    // release draws both again with the same numbers.
    file: 'logrank-simulated-power.sorvelt',
    request: {
      method_id: 'survival-logrank-exponential',
      target: 'power',
      values: { route: choice('simulation'), participants_per_arm: { kind: 'integer', value: 150 } },
      // The control arm by its proportion surviving at τ, which reads τ.
      variants: { baseline: 'survival' },
      seed: 7,
      simulation: { replications: 100000, target_mc_se: null },
    },
    also: { name: 'Scenario 2', seed: null },
    async edit(page) {
      await page.getByTestId('project-scenarios').getByRole('button', { name: /Scenario 2/ }).click();
      await answered(page);
      await page.getByTestId('project-scenarios').getByRole('button', { name: /Primary analysis/ }).click();
    },
    calculate: answered,
  },
];

releases.cc207f8a = [
  {
    // The kappa detectable by 200 subjects at a target power of 0.05, the
    // level: that release answered 0.401508 (an effect of 0.0015), this one
    // refuses it. Beside it, a copy at 80% power, which both answer alike.
    file: 'kappa-detectable-at-the-level.sorvelt',
    request: {
      method_id: 'agreement-kappa',
      target: 'detectable_effect',
      values: { participants: { kind: 'integer', value: 200 }, power_target: real(0.05) },
    },
    also: {
      name: 'Scenario 2',
      values: { values: { participants: { kind: 'integer', value: 200 }, power_target: real(0.8) }, units: {}, variants: {} },
    },
    async edit(page) {
      await page.getByTestId('project-scenarios').getByRole('button', { name: /Scenario 2/ }).click();
      await calculated(page);
      await page.getByTestId('project-scenarios').getByRole('button', { name: /Primary analysis/ }).click();
    },
  },
  {
    // PASS 420, example 2: a mean to within 2 of a known SD of 3 at 95%, in
    // an infinite population (9 subjects). That release listed the
    // population correction's convention without a value; this one leaves
    // it out, since nothing reads it without a population.
    file: 'survey-mean-infinite-population.sorvelt',
    request: {
      method_id: 'survey-mean-simple-random',
      target: 'precision',
      values: { sd: real(3), half_width_target: real(2), alpha: real(0.05) },
    },
    async edit() {},
  },
  {
    // Written through that release's own commands, as a script of its
    // commands writes a project: each result computed from its request as
    // it stands, the defaults it leaves out taken by the engine (rows of the
    // role "default"), then sealed and saved. The page fills those defaults
    // into the form, and the same answer comes back with them "entered".
    file: 'welch-defaults-taken.sorvelt',
    commands: [
      { name: 'Primary analysis', method_id: 'means-two-sample-welch', values: { difference: real(5), sd_control: real(10), sd_treatment: real(12) } },
      { name: 'Scenario 2', method_id: 'means-two-sample-pooled', values: { difference: real(5), sd: real(10) } },
    ],
  },
];

const projects = releases[release];
if (!projects) throw new Error(`RELEASE names one of ${Object.keys(releases).join(', ')}`);

// The page has calculated a simulated scenario on screen, whose answer
// comes before its curve: once it is up to date.
async function answered(page) {
  await page.getByRole('button', { name: /^(Calculate|Recalculate)$/ }).first().click();
  await page.getByTestId('result-headline').waitFor();
  await page.waitForFunction(
    () => document.querySelector('[data-testid=result-status]')?.getAttribute('data-state') === 'current',
  );
}

// A project of the scenarios given, each computed, sealed and saved by the
// release's own commands, with no page.
async function through_commands(server, project) {
  const scenarios = [];
  for (const [i, { name, method_id, values }] of project.commands.entries()) {
    const request = { method_id, modifiers: [], target: 'sample_size', values: { values, units: {}, variants: {} }, seed: null, simulation: null };
    const result = JSON.parse(await server.post('/__preview/compute', { request, jobId: `written-${i}` }));
    scenarios.push({ id: i === 0 ? 'primary' : `scenario-${i + 1}`, name, is_primary: i === 0, request, result });
  }
  // Named after its file, as the page names a project it saves.
  const name = project.file.replace(/\.sorvelt$/, '');
  const payload = { name, scenarios, created: '2026-12-20T09:00:00Z', notes: 'Written by the previous release.', seals: [] };
  const seal = JSON.parse(await server.post('/__preview/seal_project', { payload }));
  await server.post('/__preview/save_project_to', { payload: { ...payload, seals: [seal] }, path: project.file });
}

async function main() {
  const sandbox = mkdtempSync(join(tmpdir(), 'ulvarn-previous-'));
  const server = await serve(program, sandbox);
  const browser = await launched();
  try {
    for (const project of projects) {
      if (project.commands) {
        await through_commands(server, project);
        copyFileSync(join(sandbox, project.file), join(out, project.file));
        console.log(`wrote ${project.file}`);
        continue;
      }
      const { values = {}, units = {}, variants = {}, ...asked } = project.request;
      const request = { modifiers: [], target: 'sample_size', seed: null, simulation: null, ...asked, values: { values, units, variants } };
      const scenarios = [{ id: 'primary', name: 'Primary analysis', is_primary: true, request, result: null }];
      if (project.also) {
        const { name, ...changed } = project.also;
        scenarios.push({ id: 'scenario-2', name, is_primary: false, request: { ...request, ...changed }, result: null });
      }
      const payload = {
        name: 'Trial',
        scenarios,
        created: '2026-12-20T09:00:00Z',
        notes: 'Written by the previous release.',
        seals: [],
      };
      await server.post('/__preview/save_project_to', { payload, path: project.file });
      const { context, page } = await opened_in_page(browser, server, project.file);
      await project.edit(page);
      await (project.calculate ?? calculated)(page);
      await page.keyboard.press('Control+3');
      await page.getByRole('button', { name: 'Seal the plan' }).click();
      await page.getByTestId('status-line').getByText(/^Plan sealed/).waitFor();
      await context.close();
      copyFileSync(join(sandbox, project.file), join(out, project.file));
      console.log(`wrote ${project.file}`);
    }
  } finally {
    await browser.close();
    server.child.kill('SIGTERM');
    rmSync(sandbox, { recursive: true, force: true });
  }
}

await main();
