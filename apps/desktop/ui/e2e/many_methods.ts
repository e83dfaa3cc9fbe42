// A project of many methods as a planner may hold one: each scenario the
// first published example of a method (data/first_examples.json, written
// from the catalogue by FirstExamples.* of the shell's tests), calculated by
// the program and saved as the page saves a project; and the holds of the
// page's main thread, read by a timer of the page's own.

import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { expect } from 'vitest';
import type { Server } from './harness';

export interface Request {
  method_id: string;
  [key: string]: unknown;
}

export const first_examples: Request[] = JSON.parse(readFileSync(join(__dirname, 'data/first_examples.json'), 'utf8'));

// The requests of `count` scenarios of distinct methods, in the catalogue's
// order; past the last method they start again from the first.
export const of_distinct_methods = (count: number): Request[] =>
  Array.from({ length: count }, (_, i) => first_examples[i % first_examples.length]);

// Each request calculated by the program, a few at a time as the page's own
// recalculation would, then saved at path in the sandbox as one project.
export async function save_calculated(server: Server, path: string, requests: readonly Request[]): Promise<void> {
  const results: unknown[] = new Array(requests.length);
  let next = 0;
  const work = async () => {
    for (let i = next++; i < requests.length; i = next++) {
      const answer = await server.command('compute', { request: requests[i], jobId: `many-${i}`, language: 'en' });
      expect(answer.status, `${requests[i].method_id}: ${answer.text}`).toBe(200);
      results[i] = JSON.parse(answer.text);
    }
  };
  await Promise.all(Array.from({ length: 4 }, work));
  const payload = {
    name: 'Many methods',
    scenarios: requests.map((request, i) => ({
      id: i === 0 ? 'primary' : `scenario-${i + 1}`,
      name: `${i + 1}. ${request.method_id}`,
      is_primary: i === 0,
      request,
      result: results[i],
    })),
    created: null,
    notes: null,
    seals: [],
  };
  const written = await server.command('save_project_to', { payload, path });
  expect(written.status, written.text).toBe(200);
}

// Starts, or starts again, a timer of the page's own that is due every
// 50 ms: each time it fires late, the page was held for that long.
export function time_holds(page: Page): Promise<void> {
  return page.evaluate(() => {
    const w = window as unknown as { __holds: { longest: number; lost: number }; __holds_timer?: boolean };
    w.__holds = { longest: 0, lost: 0 };
    if (w.__holds_timer) return;
    w.__holds_timer = true;
    let due = performance.now() + 50;
    const tick = () => {
      const now = performance.now();
      const late = Math.max(0, now - due);
      w.__holds.longest = Math.max(w.__holds.longest, late);
      w.__holds.lost += late;
      due = now + 50;
      setTimeout(tick, 50);
    };
    setTimeout(tick, 50);
  });
}

// The browser's renderers, by process id.
async function renderers(page: Page): Promise<number[]> {
  const session = await page.context().browser()!.newBrowserCDPSession();
  const { processInfo } = (await session.send('SystemInfo.getProcessInfo')) as { processInfo: { type: string; id: number }[] };
  await session.detach();
  return processInfo.filter((p) => p.type === 'renderer').map((p) => p.id);
}

// The resident memory of the renderer that runs the page, now and at its
// peak, in MB: the largest of the browser's renderers (the others hold
// blank pages).
export async function renderer_memory(page: Page): Promise<{ now: number; peak: number }> {
  const status = (pid: number, key: string) => {
    const line = readFileSync(`/proc/${pid}/status`, 'utf8').split('\n').find((l) => l.startsWith(`${key}:`));
    return line ? Number(line.split(/\s+/)[1]) / 1024 : 0;
  };
  const all = (await renderers(page)).map((pid) => ({ now: status(pid, 'VmRSS'), peak: status(pid, 'VmHWM') }));
  return all.reduce((a, b) => (b.peak > a.peak ? b : a), { now: 0, peak: 0 });
}

// The processor time the main threads of the browser's renderers have run,
// in seconds, as the scheduler accounts for it: the page's scripts, style
// and layout, which a busy machine does not stretch (the renderers of blank
// pages add nothing).
export async function renderer_seconds(page: Page): Promise<number> {
  const ran = (pid: number) => Number(readFileSync(`/proc/${pid}/task/${pid}/schedstat`, 'utf8').split(' ')[0]) / 1e9;
  return (await renderers(page)).reduce((sum, pid) => sum + ran(pid), 0);
}

// The longest hold and the time lost in all, in milliseconds, since
// time_holds last started.
export function holds(page: Page): Promise<{ longest: number; lost: number }> {
  return page.evaluate(() => (window as unknown as { __holds: { longest: number; lost: number } }).__holds);
}
