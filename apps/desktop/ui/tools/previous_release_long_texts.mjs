// Writes the projects of apps/desktop/project/tests/data/long_texts as
// earlier releases write them: each release's own `ulvarn serve`, its own
// commands, and its own page in Debian's Chromium. Commit 74259808 took
// names and wordings of any length, and a project file held them; commit
// cc207f8a, the previous release, took anew what this release does (1,000
// characters of a name, 65,536 of any other text, the notes what their entry
// holds), beyond the 120 characters of a name its page lets a user type.
// This release bounds what a user types and what a save writes anew, and the
// tests check that it still opens such files, shows their long texts
// shortened, and saves them back byte for byte, seals included; and that an
// edit of a long text keeps it whole as far as a file takes it.
//
//  - typed-in-the-page.sorvelt (74259808): a method opened from a file its
//    command wrote, calculated in the page, the primary scenario renamed on
//    the Scenarios view to a name of 1,099 characters, the sentence for the
//    protocol reworded in 70,000 characters, then sealed (which saves).
//  - written-by-its-commands.sorvelt (74259808): three scenarios calculated
//    by its compute command, named in 1,001 and 1,500 characters and in 700
//    letters written with a combining accent (1,400 characters), the third
//    under an id of 1,001 characters, in a project named in 1,500
//    characters; sealed by its seal_project command and saved by
//    save_project_to.
//  - long-notes-and-names.sorvelt (cc207f8a): a scenario calculated by its
//    compute command and named in 911 characters, in a project named in
//    1,000 characters with notes of 100,000; sealed by its seal_project
//    command and saved by save_project_to.
//
// Run from apps/desktop/ui, naming the files that the release built at
// ULVARN writes:
//   git -C /work/main worktree add /work/wt/prev-release-texts 74259808
//   (cd /work/wt/prev-release-texts && BUILD_JOBS=4 scripts/build)
//   ULVARN=/work/wt/prev-release-texts/build/apps/desktop/ulvarn node tools/previous_release_long_texts.mjs \
//     typed-in-the-page written-by-its-commands
//   ULVARN=/work/prev/build/apps/desktop/ulvarn node tools/previous_release_long_texts.mjs long-notes-and-names
// The files are written where the tests read them; they are kept in git, so
// the script is not part of any test run.

import { copyFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { browser as launched, calculated, opened_in_page, pooled, serve } from './previous_release_program.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const out = join(here, '../../project/tests/data/long_texts');
const program = process.env.ULVARN;
if (!program) throw new Error('ULVARN names the previous release’s program');

// A text of exactly count characters, the words repeated.
const text_of = (words, count) => words.repeat(Math.ceil(count / words.length)).slice(0, count);

async function typed_in_the_page(server, browser, sandbox) {
  const file = 'typed-in-the-page.sorvelt';
  const payload = {
    name: 'Trial',
    scenarios: [{ id: 'primary', name: 'Primary analysis', is_primary: true, request: pooled(5), result: null }],
    created: '2026-12-20T09:00:00Z',
    notes: 'Written by the previous release.',
    seals: [],
  };
  await server.post('/__preview/save_project_to', { payload, path: file });
  const { context, page } = await opened_in_page(browser, server, file);
  await calculated(page);

  // The sentence for the protocol in the user's own words.
  const narrative = page.getByTestId('narrative');
  await narrative.getByRole('button', { name: 'Edit' }).click();
  await page.getByTestId('narrative-editor').fill(
    text_of('The trial enrols patients with moderate hypertension at twelve sites; the difference of 5 mmHg is the smallest that would change practice. ', 70_000),
  );
  await narrative.getByRole('button', { name: 'Keep this wording' }).click();
  await page.getByTestId('narrative-edited').waitFor();

  // The primary scenario renamed on the Scenarios view.
  await page.keyboard.press('Control+3');
  await page.getByTestId('scenario-name').click();
  await page.getByTestId('scenario-name-field').fill(
    text_of('Primary analysis of systolic pressure at week 12, full analysis set, pooled variance; ', 1_099),
  );
  await page.keyboard.press('Enter');
  await page.getByRole('button', { name: 'Seal the plan' }).click();
  await page.getByTestId('status-line').getByText(/^Plan sealed/).waitFor();
  await context.close();
  copyFileSync(join(sandbox, file), join(out, file));
  console.log(`wrote ${file}`);
}

async function written_by_its_commands(server, sandbox) {
  const file = 'written-by-its-commands.sorvelt';
  const scenarios = [
    { id: 'primary', name: text_of('Primary analysis, a difference of 5 mmHg; ', 1_001), is_primary: true, request: pooled(5) },
    { id: 'smaller', name: text_of('A smaller difference of 4 mmHg, as the pilot study saw it; ', 1_500), is_primary: false, request: pooled(4) },
    { id: text_of('larger-', 1_001), name: 'e\u0301'.repeat(700), is_primary: false, request: pooled(6) },
  ];
  for (const [k, scenario] of scenarios.entries()) {
    scenario.result = JSON.parse(await server.post('/__preview/compute', { request: scenario.request, jobId: `long-texts-${k}` }));
  }
  const payload = {
    name: text_of('Trial of a new antihypertensive against placebo; ', 1_500),
    scenarios,
    created: '2026-12-20T09:00:00Z',
    notes: 'Written by the previous release’s commands.',
    seals: [],
  };
  const seal = JSON.parse(await server.post('/__preview/seal_project', { payload }));
  await server.post('/__preview/save_project_to', { payload: { ...payload, seals: [seal] }, path: file });
  copyFileSync(join(sandbox, file), join(out, file));
  console.log(`wrote ${file}`);
}

async function long_notes_and_names(server, sandbox) {
  const file = 'long-notes-and-names.sorvelt';
  const request = pooled(5);
  const scenario = {
    id: 'primary',
    name: text_of('Primary analysis of systolic pressure at week 12, full analysis set; ', 911),
    is_primary: true,
    request,
    result: JSON.parse(await server.post('/__preview/compute', { request, jobId: 'long-notes' })),
  };
  const payload = {
    name: text_of('Trial of a new antihypertensive against placebo in moderate hypertension; ', 1_000),
    scenarios: [scenario],
    created: '2026-12-21T09:00:00Z',
    notes: text_of('Sites enrol patients with a systolic pressure of 140 to 179 mmHg at screening; the primary endpoint is the change at week 12. ', 100_000),
    seals: [],
  };
  const seal = JSON.parse(await server.post('/__preview/seal_project', { payload }));
  await server.post('/__preview/save_project_to', { payload: { ...payload, seals: [seal] }, path: file });
  copyFileSync(join(sandbox, file), join(out, file));
  console.log(`wrote ${file}`);
}

const writers = {
  'typed-in-the-page': (server, browser, sandbox) => typed_in_the_page(server, browser, sandbox),
  'written-by-its-commands': (server, _browser, sandbox) => written_by_its_commands(server, sandbox),
  'long-notes-and-names': (server, _browser, sandbox) => long_notes_and_names(server, sandbox),
};

async function main() {
  const wanted = process.argv.slice(2);
  const unknown = wanted.filter((name) => !(name in writers));
  if (wanted.length === 0 || unknown.length > 0) {
    throw new Error(`name the files to write, of ${Object.keys(writers).join(', ')}`);
  }
  const sandbox = mkdtempSync(join(tmpdir(), 'ulvarn-previous-'));
  const server = await serve(program, sandbox);
  const browser = await launched();
  try {
    for (const name of wanted) await writers[name](server, browser, sandbox);
  } finally {
    await browser.close();
    server.child.kill('SIGTERM');
    rmSync(sandbox, { recursive: true, force: true });
  }
}

await main();
