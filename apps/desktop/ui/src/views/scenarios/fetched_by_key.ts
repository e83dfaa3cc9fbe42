// Answers the Scenarios view fetches once per key for as long as it is
// shown (a method's schema, a tile's words): a key asked for is fetched
// unless it is known or on its way, and a failed fetch is forgotten so that
// it is tried again later. The view is drawn again soon after answers
// arrive, once for many (render_soon), not once per answer.

import { useEffect, useRef } from 'preact/hooks';
import { use_render_soon } from './render_soon';

export interface Wanted<T> {
  key: string;
  fetch(): Promise<T>;
}

const LOADING = Symbol('loading');

// The answer of a key, null until it has arrived; version counts the
// answers and failures, so that what is built from them is built again.
export function use_fetched_by_key<T>(wanted: readonly Wanted<T>[]): { answer(key: string): T | null; version: number } {
  const cache = useRef(new Map<string, T | typeof LOADING>());
  const version = useRef(0);
  const render_soon = use_render_soon();
  useEffect(() => {
    for (const { key, fetch } of wanted) {
      if (cache.current.has(key)) continue;
      cache.current.set(key, LOADING);
      fetch()
        .then((answer) => cache.current.set(key, answer))
        .catch(() => cache.current.delete(key))
        .finally(() => {
          version.current += 1;
          render_soon();
        });
    }
  }, [wanted.map((w) => w.key).join('\n')]);
  const answer = (key: string): T | null => {
    const found = cache.current.get(key);
    return found === undefined || found === LOADING ? null : (found as T);
  };
  return { answer, version: version.current };
}
