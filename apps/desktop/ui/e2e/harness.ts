// What the browser tests share: the real `ulvarn serve` in its test mode on
// a folder of its own, Debian's Chromium driven by playwright-core, the log
// of the commands the page posts, and the screenshots kept as artefacts.

import { type ChildProcess, execFileSync, spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { type Browser, type BrowserContext, type Locator, type Page, type Request, chromium } from 'playwright-core';
import { afterAll, afterEach, beforeAll, expect } from 'vitest';

const program = process.env.ULVARN ?? join(__dirname, '../../../../build/apps/desktop/ulvarn');
const artefacts = process.env.ULVARN_ARTEFACTS ?? join(__dirname, '../../../../build/artefacts/front-end');

export interface Server {
  address: string;
  origin: string;
  token: string;
  sandbox: string;
  // The process of `ulvarn serve`, where the engine computes.
  pid: number;
  // A command posted as the page posts it; the answer's status and text.
  command(name: string, args?: unknown): Promise<{ status: number; text: string }>;
  stop(): Promise<void>;
}

// `ulvarn serve` in its test mode, with the options given after its own.
export async function start_server(options: string[] = []): Promise<Server> {
  const sandbox = mkdtempSync(join(tmpdir(), 'ulvarn-e2e-'));
  const child: ChildProcess = spawn(program, ['serve', '--sandbox', sandbox, ...options], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const address = await new Promise<string>((resolve, reject) => {
    let out = '';
    child.stdout!.on('data', (chunk: Buffer) => {
      out += chunk.toString();
      const line = out.split('\n')[0];
      if (out.includes('\n')) resolve(line.trim());
    });
    child.once('exit', (code) => reject(new Error(`ulvarn serve ended with ${code}`)));
  });
  const url = new URL(address);
  const token = url.searchParams.get('token') ?? '';
  return {
    address,
    origin: url.origin,
    token,
    sandbox,
    pid: child.pid!,
    async command(name, args = {}) {
      const response = await fetch(`${url.origin}/__preview/${name}`, {
        method: 'POST',
        headers: { 'Content-Type': 'application/json', 'X-Ulvarn-Token': token },
        body: JSON.stringify(args),
      });
      return { status: response.status, text: await response.text() };
    },
    async stop() {
      const ended = new Promise((resolve) => child.once('exit', resolve));
      child.kill('SIGTERM');
      await ended;
      rmSync(sandbox, { recursive: true, force: true });
    },
  };
}

// The processor time a process has run, all its threads together, in
// seconds, as the system accounts for it (utime and stime, in its ticks of
// 1/100 s): what work costs, however busy the machine.
export function processor_seconds(pid: number): number {
  const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
  const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
  return (Number(fields[11]) + Number(fields[12])) / 100;
}

// Headless, with no network of its own; without the sandbox only as root,
// where Chromium refuses to start with it.
export function launch_browser(): Promise<Browser> {
  const flags = [
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
  ];
  if (process.getuid?.() === 0) flags.push('--no-sandbox');
  return chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args: flags });
}

export interface Posted {
  command: string;
  args: Record<string, unknown>;
  at: number;
}

export interface OpenPage {
  context: BrowserContext;
  page: Page;
  // Every command the page has posted so far, in order.
  posted: Posted[];
  sent(command: string): Posted[];
  // Script errors of the page, and what it wrote to its console as errors
  // (a command the shell refuses, status 422, is an answer, not an error).
  errors: string[];
}

export interface PageOptions {
  locale?: string;
  colorScheme?: 'light' | 'dark';
  storage?: Record<string, string>;
  // The page talks to the program as inside the desktop window (below).
  window_bridge?: boolean;
  viewport?: { width: number; height: number };
  permissions?: string[];
}

// The desktop window's side of the page's bridge, played in the browser:
// every command goes to the preview as the window would hand it to the
// shell, and the messages of the channels the page opens, which the test
// mode keeps, are taken every 50 ms and delivered as the window delivers
// them. The page then runs as it does in the window, progress included.
function play_window_bridge(token: string): void {
  const w = window as unknown as Record<string, unknown>;
  // Like the window, only the top-level frame is given the way to the shell.
  if (window !== window.top) return;
  w.__ulvarn_shell = {
    async postMessage(message: { command?: string; args?: string }) {
      if (message.command === undefined) return null;
      const response = await fetch(`/__preview/${message.command}`, {
        method: 'POST',
        headers: { 'Content-Type': 'application/json', 'X-Ulvarn-Token': token },
        body: message.args ?? '{}',
      });
      const text = await response.text();
      if (!response.ok) throw new Error(text);
      return text;
    },
  };
  setInterval(() => {
    fetch('/__test/channels', { headers: { 'X-Ulvarn-Token': token } })
      .then((response) => response.json() as Promise<{ channel: number; text: string }[]>)
      .then((messages) => {
        const deliver = w.__ulvarn_deliver as ((channel: number, text: string) => void) | undefined;
        for (const { channel, text } of messages) deliver?.(channel, text);
      })
      .catch(() => {});
  }, 50);
}

// The commands the page posts, as the page's own clock stamps them: kept in
// the page, beside what the harness sees of its requests, so that a wait
// can be ordered after the page's own timers (posted_until).
function record_posts(): void {
  const w = window as unknown as { __ulvarn_posts: { command: string; at: number }[] };
  w.__ulvarn_posts = [];
  const fetched = window.fetch.bind(window);
  window.fetch = (input: RequestInfo | URL, init?: RequestInit) => {
    // A frame without an address of its own (about:blank) resolves nothing.
    const address = URL.parse(input instanceof Request ? input.url : String(input), location.href);
    const path = address?.pathname ?? '';
    if (path.startsWith('/__preview/')) w.__ulvarn_posts.push({ command: path.slice('/__preview/'.length), at: Date.now() });
    return fetched(input, init);
  };
}

// The commands the page posted from the page-clock instant `from` (now when
// not given) until a timer of its own, due `ms` after it, fired. The page
// runs its timers in the order they fall due, so every wait of its own set
// before that instant and due within `ms` of it has run, and whatever it
// posts has been posted, however loaded the machine: the way to check that
// nothing more is sent.
export function posted_until(page: Page, ms: number, from?: number): Promise<string[]> {
  return page.evaluate(
    async ([ms, from]) => {
      const start = from ?? Date.now();
      await new Promise((resolve) => setTimeout(resolve, Math.max(0, start + ms - Date.now())));
      const posts = (window as unknown as { __ulvarn_posts: { command: string; at: number }[] }).__ulvarn_posts;
      return posts.filter((p) => p.at >= start).map((p) => p.command);
    },
    [ms, from ?? null] as const,
  );
}

// The commands the page has posted, each with the page-clock instant it was
// posted at: the clock its edits are stamped with (edit_in_page).
export function posts_in_page(page: Page): Promise<{ command: string; at: number }[]> {
  return page.evaluate(() => (window as unknown as { __ulvarn_posts: { command: string; at: number }[] }).__ulvarn_posts);
}

// How long a wait of the harness for the page allows: a ceiling for a
// loaded machine, never a pace; every wait ends on its event.
export const PAGE_WAIT_MS = 60_000;

export async function open_page(browser: Browser, server: Server, options: PageOptions = {}): Promise<OpenPage> {
  const context = await browser.newContext({
    locale: options.locale ?? 'en-GB',
    colorScheme: options.colorScheme ?? 'light',
    viewport: options.viewport ?? { width: 1280, height: 860 },
    permissions: options.permissions,
  });
  if (options.storage) {
    await context.addInitScript((entries: Record<string, string>) => {
      if (sessionStorage.getItem('seeded')) return;
      sessionStorage.setItem('seeded', '1');
      for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
    }, options.storage);
  }
  await context.addInitScript(record_posts);
  if (options.window_bridge) await context.addInitScript(play_window_bridge, server.token);
  // Every wait of a locator allows for a loaded machine.
  context.setDefaultTimeout(PAGE_WAIT_MS);
  const page = await context.newPage();
  const posted: Posted[] = [];
  page.on('request', (request) => {
    const path = new URL(request.url()).pathname;
    if (request.method() !== 'POST' || !path.startsWith('/__preview/')) return;
    const body = request.postData();
    posted.push({ command: path.slice('/__preview/'.length), args: body ? JSON.parse(body) : {}, at: Date.now() });
  });
  const errors: string[] = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error' && !message.text().includes('status of 422')) errors.push(message.text());
  });
  // A loaded machine can take a while to serve the first page; one that
  // does not load says which of its requests went unanswered.
  const unanswered = new Map<string, number>();
  const asking = (request: Request) => void unanswered.set(request.url(), Date.now());
  const answered = (request: Request) => void unanswered.delete(request.url());
  page.on('request', asking);
  page.on('requestfinished', answered);
  page.on('requestfailed', answered);
  const asked = Date.now();
  try {
    await page.goto(server.address, { timeout: PAGE_WAIT_MS });
  } catch (error) {
    const waiting = [...unanswered].map(([url, at]) => `${new URL(url).pathname} (asked after ${at - asked} ms)`);
    throw new Error(`${(error as Error).message}\nunanswered: ${waiting.join(', ') || 'none'}`);
  } finally {
    page.off('request', asking);
    page.off('requestfinished', answered);
    page.off('requestfailed', answered);
  }
  return { context, page, posted, errors, sent: (command) => posted.filter((p) => p.command === command) };
}

// Types texts into an input one after another, `gap_ms` apart, from inside
// the page: tests of a wait that restarts on every edit need the gaps the
// page sees, which the round trips of the browser protocol stretch on a
// loaded machine. Each text is one edit (an input event); the time of the
// last edit is returned, on the clock the harness stamps requests with.
export function edit_in_page(field: Locator, texts: string[], gap_ms: number): Promise<number> {
  return field.evaluate(
    async (input, [texts, gap_ms]) => {
      const element = input as HTMLInputElement;
      for (const [index, text] of texts.entries()) {
        if (index > 0) await new Promise((resolve) => setTimeout(resolve, gap_ms));
        element.value = text;
        element.dispatchEvent(new Event('input', { bubbles: true }));
      }
      return Date.now();
    },
    [texts, gap_ms] as const,
  );
}

// The successive texts of a field as its text is typed key by key.
export const keystrokes = (text: string): string[] => [...text].map((_, index) => text.slice(0, index + 1));

export async function screenshot(page: Page, name: string): Promise<void> {
  mkdirSync(artefacts, { recursive: true });
  await page.screenshot({ path: join(artefacts, `${name}.png`) });
}

// The pages of a PDF drawn by pdftoppm, kept beside the screenshots as
// name-1.png, name-2.png and so on.
export function keep_pages(pdf: string, name: string): void {
  mkdirSync(artefacts, { recursive: true });
  execFileSync('pdftoppm', ['-r', '60', '-png', pdf, join(artefacts, name)]);
}

// A project of scenarios with a method, as the page would send it: each
// scenario under its name asks for the method and target given for it
// (a one-sample mean's size by default), with no value entered.
export function payload(
  name: string,
  scenario_names: string[] = ['Primary analysis'],
  asked: (index: number) => { method_id: string; target: string } = () => ({ method_id: 'means-one-sample', target: 'sample_size' }),
) {
  return {
    name,
    scenarios: scenario_names.map((scenario, index) => ({
      id: index === 0 ? 'primary' : `scenario-${index + 1}`,
      name: scenario,
      is_primary: index === 0,
      request: {
        ...asked(index),
        modifiers: [],
        values: { values: {}, units: {}, variants: {} },
        seed: null,
        simulation: null,
      },
      result: null,
    })),
    created: null,
    notes: null,
    seals: [],
  };
}

// The answers of the seal checks the page asks for, as they arrive; one
// still on its way when the test closes the page is not read.
export function seal_answers(page: Page): { unchanged: boolean; intact: boolean }[] {
  const answers: { unchanged: boolean; intact: boolean }[] = [];
  page.on('response', (response) => {
    if (new URL(response.url()).pathname !== '/__preview/seal_status') return;
    response
      .json()
      .then((status) => answers.push(status))
      .catch(() => {});
  });
  return answers;
}

// Scripts the answers of the next dialogs the program puts up: a file name
// in the sandbox, null to close a file dialog, true or false for a question.
export async function answer_dialogs(server: Server, answers: unknown[]): Promise<void> {
  await fetch(`${server.origin}/__test/dialogs`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', 'X-Ulvarn-Token': server.token },
    body: JSON.stringify({ answers }),
  });
}

// One server (started with the options given) and one browser for a file
// of tests; each test opens its pages through `open`, which waits for the
// catalogue, and ends with no script error in any of them and without the
// recovery copy it may have left.
export function browser_suite(server_options: string[] = []) {
  let files = 0;
  let server: Server;
  let browser: Browser;
  let opened: OpenPage[] = [];
  beforeAll(async () => {
    [server, browser] = await Promise.all([start_server(server_options), launch_browser()]);
  });
  afterAll(async () => {
    await browser?.close();
    await server?.stop();
  });
  afterEach(async () => {
    const errors = opened.flatMap((o) => o.errors);
    for (const o of opened) await o.context.close();
    opened = [];
    await server.command('discard_recovery');
    expect(errors).toEqual([]);
  });
  return {
    server: () => server,
    async open(options?: Parameters<typeof open_page>[2]): Promise<OpenPage> {
      const page = await open_page(browser, server, options);
      opened.push(page);
      // The catalogue has arrived once its section shows its count.
      await page.page.locator('[data-section="catalogue"] .font-mono').waitFor();
      return page;
    },
    // Opens a project whose one scenario asks for the method with the
    // values (and the modifiers, spellings, target and simulation settings)
    // given, through the project menu and the test mode's scripted dialog.
    async open_method(
      method_id: string,
      values: Record<string, unknown>,
      options: PageOptions = {},
      modifiers: string[] = [],
      more: { variants?: Record<string, string>; target?: string; simulation?: unknown } = {},
    ): Promise<OpenPage> {
      const request = {
        method_id,
        modifiers: modifiers.map((id) => ({ id })),
        target: more.target ?? 'sample_size',
        values: { values, units: {}, variants: more.variants ?? {} },
        seed: null,
        simulation: more.simulation ?? null,
      };
      const project = {
        name: 'Trial',
        scenarios: [{ id: 'primary', name: 'Primary analysis', is_primary: true, request, result: null }],
        created: null,
        notes: null,
        seals: [],
      };
      const path = `method-${++files}.sorvelt`;
      const written = await server.command('save_project_to', { payload: project, path });
      expect(written.status, written.text).toBe(200);
      return this.open_file(path, options);
    },
    // Opens a page and then the project file at path in the sandbox, through
    // the project menu and the test mode's scripted dialog, in the page's
    // language; once its scenario's form is drawn.
    async open_file(path: string, options: PageOptions = {}): Promise<OpenPage> {
      const page = await this.open(options);
      await answer_dialogs(server, [path]);
      await page.page.getByTestId('project-menu').click();
      await page.page.getByRole('menuitem', { name: /^(Open|Ouvrir)…/ }).click();
      await page.page.getByTestId('method-form').waitFor();
      return page;
    },
  };
}
